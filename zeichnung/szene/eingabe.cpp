// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/eingabe.h"

#include <algorithm>

namespace eulerkreis::zeichnung {

// Turns graph and diagnosis into the layout's input: nodes in the diagnosis' order and edges as
// index pairs into it, the edge count clamped before the array is read.
Grapheingabe EingabeAus(const TGraph& g, const Diagnose& d) {
    Grapheingabe eingabe;
    for (const Knotenbefund& k : d.Knoten) {
        eingabe.Knoten.push_back({k.Gelistet});
    }
    for (int k = 0; k < std::clamp<int>(g.AnzKanten, 0, MaxKanten); ++k) {
        eingabe.Kanten.push_back({d.IndexVon(g.Kanten[k].Anfang), d.IndexVon(g.Kanten[k].Ende)});
    }
    return eingabe;
}

}  // namespace eulerkreis::zeichnung
