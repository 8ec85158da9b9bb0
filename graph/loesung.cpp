// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/loesung.h"

#include "graph/pfeile.h"
#include "graph/pfeilzahl.h"

namespace eulerkreis {

// Builds the whole answer for a graph: diagnosis first, then the kind of answer, then a walk in
// the two kinds that allow one, and last the count from that walk's first letter. The order of the
// tests decides the answer, so two pieces with four odd nodes give Teile and not Ungerade. The
// arrow variant takes the same path with arrow diagnosis, search and count.
Loesung Loese(const TGraph& g, int budget) {
    Loesung l;
    l.Befund = DiagnoseEulerkreis(g);
    const Diagnose& d = l.Befund;
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    if (KantenImGraph(g) == 0) {
        l.Antwort = Antwortart::Leer;
    } else if (d.AnzTeile > 1) {
        l.Antwort = Antwortart::Teile;
    } else if (ungerade.size() > 2) {
        l.Antwort = Antwortart::Ungerade;
    } else if (ungerade.empty()) {
        l.Antwort = Antwortart::Kreis;
        SucheEulerkreis(g, l.Weg);
    } else {
        l.Antwort = Antwortart::Weg;
        SucheEulerweg(g, d, l.Weg);
    }
    if (l.Weg.Anzahl > 0) {
        const Wegzahl wege = Wegzaehler(g, budget).Zaehle(l.Weg.Schritte[0].Von);
        if (wege.Genau) {
            l.Anzahl = wege.Anzahl;
        }
    }
    return l;
}

Loesung LoesePfeile(const TGraph& g) {
    Loesung l;
    const Pfeildiagnose d = DiagnosePfeile(g);
    // Keeps only the Diagnose part; Art, Start and Ende stay in d, which the search below needs.
    l.Befund = d;
    if (KantenImGraph(g) == 0) {
        l.Antwort = Antwortart::Leer;
    } else if (d.AnzTeile > 1) {
        l.Antwort = Antwortart::Teile;
    } else if (d.Art == Pfeilart::Kreis) {
        l.Antwort = Antwortart::Kreis;
        SuchePfeilkreis(g, l.Weg);
    } else if (d.Art == Pfeilart::Weg) {
        l.Antwort = Antwortart::Weg;
        SuchePfeilweg(g, d, l.Weg);
    } else {
        // Keiner also stands for several pieces, but those were answered above, so here the
        // letters do not balance.
        l.Antwort = Antwortart::Ungerade;
    }
    if (l.Weg.Anzahl > 0) {
        l.Anzahl = Pfeilzaehler(g).Zaehle(l.Weg.Schritte[0].Von).Anzahl;
    }
    return l;
}

}  // namespace eulerkreis
