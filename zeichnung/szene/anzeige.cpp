// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/anzeige.h"

#include <QString>

#include "zeichnung/szene/texte.h"

namespace eulerkreis::zeichnung {

// Turns a walk and the state of the lists into plain data for the painter. GezeichneterWegAus
// translates a walk's letters into node indexes of the diagnosis, and InhaltFuer joins that walk
// with the labels and marks in a Bildinhalt. The per-step lists keep equal length, so one step
// number fits them all.
GezeichneterWeg GezeichneterWegAus(const TGraph& g, const Diagnose& d, const TWeg& weg) {
    GezeichneterWeg kreis;
    for (int s = 0; s < weg.Anzahl; ++s) {
        const int k = weg.KanteJeSchritt[s];
        const bool bekannt = k >= 0 && k < g.AnzKanten;
        // An unknown edge becomes -1 rather than being skipped, so later steps keep their numbers.
        kreis.KanteJeSchritt.push_back(bekannt ? k : -1);
        kreis.Vorwaerts.push_back(bekannt && g.Kanten[k].Anfang == weg.Schritte[s].Von);
        kreis.Ankunft.push_back(d.IndexVon(weg.Schritte[s].Nach));
    }
    kreis.Start = weg.Anzahl > 0 ? d.IndexVon(weg.Schritte[0].Von) : -1;
    // A walk A-B, B-C gets C as its Ende; A-B, B-A returns to its start and keeps -1.
    if (weg.Anzahl > 0 && weg.Schritte[weg.Anzahl - 1].Nach != weg.Schritte[0].Von) {
        kreis.Ende = d.IndexVon(weg.Schritte[weg.Anzahl - 1].Nach);
    }
    return kreis;
}

int GezeichneterWeg::StehtNach(int schritte) const {
    if (schritte <= 0) {
        return Start;
    }
    // With three arrivals, 3 steps give Ankunft[2] and 4 steps give -1.
    return schritte <= static_cast<int>(Ankunft.size()) ? Ankunft[schritte - 1] : -1;
}

void GradeInsBild(const Diagnose& d, Bildinhalt& inhalt) {
    for (const Knotenbefund& k : d.Knoten) {
        // inhalt.Pfeile must be set before the call, since it picks the list to fill.
        if (inhalt.Pfeile) {
            inhalt.Pfeilgrade.push_back({k.Rein, k.Raus, texte::Pfeilgradmarke(k.Rein, k.Raus)});
        } else {
            inhalt.Grade.push_back(k.Grad);
        }
    }
}

Bildinhalt InhaltFuer(const Listenstand& stand, const Anzeige& anzeige, double fortschritt,
                      int markiert) {
    const Diagnose& d = stand.Befund();
    Bildinhalt inhalt;
    for (const Knotenbefund& k : d.Knoten) {
        inhalt.Beschriftungen.push_back(QString::fromStdU32String(Sichtbar(k.Name)));
    }
    inhalt.Verblasst = !stand.Lesbar();
    inhalt.Pfeile = stand.Pfeile();
    if (anzeige.Art == Markierung::Pruefung) {
        GradeInsBild(d, inhalt);
        for (const int teil : d.TeilDerKante) {
            inhalt.Abseits.push_back(teil != d.GroesstesTeil);
        }
    }
    inhalt.Zweimal = anzeige.Zweimal;
    inhalt.Neu = anzeige.Neu;
    // Without a start there is no walk to copy, and the painter keeps Bildinhalt's defaults.
    if (anzeige.Art != Markierung::Keine && anzeige.Weg.Start >= 0) {
        inhalt.KanteJeSchritt = anzeige.Weg.KanteJeSchritt;
        inhalt.Vorwaerts = anzeige.Weg.Vorwaerts;
        inhalt.Start = anzeige.Weg.Start;
        inhalt.Ende = anzeige.Weg.Ende;
        inhalt.Fortschritt = fortschritt;
        inhalt.Markiert = markiert;
    }
    return inhalt;
}

}  // namespace eulerkreis::zeichnung
