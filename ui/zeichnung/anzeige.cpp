/*
 * Matches the steps of a circuit with the graph's edges, and gathers what one paint needs into a
 * Bildinhalt. InhaltFuer takes labels and degrees from the reading and the circuit from the
 * Anzeige. Neither function keeps state between calls.
 */
#include "anzeige.h"

#include <QString>
#include <algorithm>

namespace eulerkreis::zeichnung {

// The search names each step by its two letters only. Parallel edges are interchangeable,
// so each step takes an unused edge between its letters, the highest index first.
Kreisweg OrdneKreisZu(const TGraph& g, const Diagnose& d, const TWeg& weg) {
    Kreisweg kreis;
    std::vector<bool> vergeben(g.AnzKanten);
    for (int s = 0; s < weg.Anzahl; ++s) {
        const TSchritt schritt = weg.Schritte[s];
        int gewaehlt = -1;
        for (int k = g.AnzKanten - 1; k >= 0 && gewaehlt < 0; --k) {
            const TKante kante = g.Kanten[k];
            const bool passt =
                std::minmax(kante.Anfang, kante.Ende) == std::minmax(schritt.Von, schritt.Nach);
            // With edges 0 = AB and 1 = BA, the steps A to B and B to A take edge 1, then edge 0,
            // both walked against their stored direction.
            gewaehlt = !vergeben[k] && passt ? k : -1;
        }
        if (gewaehlt >= 0) {
            vergeben[gewaehlt] = true;
        }
        // A step without a free edge is entered as -1, so both lists keep one entry per step.
        kreis.KanteJeSchritt.push_back(gewaehlt);
        kreis.Vorwaerts.push_back(gewaehlt >= 0 && g.Kanten[gewaehlt].Anfang == schritt.Von);
    }
    kreis.Start = weg.Anzahl > 0 ? d.IndexVon(weg.Schritte[0].Von) : -1;
    return kreis;
}

Bildinhalt InhaltFuer(const Listenstand& stand, const Anzeige& anzeige, double fortschritt) {
    const Diagnose& d = stand.Befund();
    Bildinhalt inhalt;
    for (const Knotenbefund& k : d.Knoten) {
        inhalt.Beschriftungen.push_back(QString::fromStdU32String(Sichtbar(k.Name)));
    }
    inhalt.Verblasst = !stand.Lesbar();
    // Markierung::Keine matches neither branch, so the fields for marks keep their defaults.
    if (anzeige.Art == Markierung::Pruefung) {
        for (const Knotenbefund& k : d.Knoten) {
            inhalt.Grade.push_back(k.Grad);
        }
        for (const int teil : d.TeilDerKante) {
            inhalt.Abseits.push_back(teil != d.GroesstesTeil);
        }
    } else if (anzeige.Art == Markierung::Kreis) {
        inhalt.KanteJeSchritt = anzeige.Kreis.KanteJeSchritt;
        inhalt.Vorwaerts = anzeige.Kreis.Vorwaerts;
        inhalt.Start = anzeige.Kreis.Start;
        inhalt.Fortschritt = fortschritt;
    }
    return inhalt;
}

}  // namespace eulerkreis::zeichnung
