// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/loesung.h"

namespace eulerkreis {

Loesung Loese(const TGraph& g, int budget) {
    const Diagnose d = DiagnoseEulerkreis(g);
    Loesung l;
    l.Grade = texte::Grade(d);
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    if (KantenImGraph(g) == 0) {
        l.Antwort = texte::AntwortLeer();
    } else if (d.AnzTeile > 1) {
        l.Antwort = texte::AntwortTeile(d.AnzTeile);
    } else if (ungerade.size() > 2) {
        l.Antwort = texte::AntwortUngerade(d);
    } else if (ungerade.empty()) {
        l.Antwort = texte::AntwortKreis();
        SucheEulerkreis(g, l.Weg);
    } else {
        l.Antwort = texte::AntwortWeg(ungerade[0], ungerade[1]);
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

}  // namespace eulerkreis
