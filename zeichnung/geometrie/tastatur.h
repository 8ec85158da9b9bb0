// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Moving the keyboard's focus item through the drawing: first nothing (the drawing as a
// whole), then every node, then every edge, in input order.
#pragma once

#include "zeichnung/geometrie/auswahl.h"

namespace eulerkreis::zeichnung {

// The item after (or before) `jetzt` among `knoten` nodes and `kanten` edges; nothing
// (Leer()) past either end, where the focus leaves the drawing.
[[nodiscard]] inline Auswahl NaechstesZiel(Auswahl jetzt, int knoten, int kanten, bool vor) {
    // Positions: 0 = nothing, 1..knoten = nodes, then the edges.
    int stelle = 0;
    if (jetzt.Was == Auswahl::Art::Knoten && jetzt.Index < knoten) {
        stelle = 1 + jetzt.Index;
    } else if (jetzt.Was == Auswahl::Art::Kante && jetzt.Index < kanten) {
        stelle = 1 + knoten + jetzt.Index;
    }
    const int ende = knoten + kanten;
    stelle += vor ? 1 : -1;
    if (stelle <= 0 || stelle > ende) {
        return {};
    }
    return stelle <= knoten ? Auswahl::Knoten(stelle - 1) : Auswahl::Kante(stelle - 1 - knoten);
}

// The last item, where Shift+Tab enters the drawing.
[[nodiscard]] inline Auswahl LetztesZiel(int knoten, int kanten) {
    return kanten > 0 ? Auswahl::Kante(kanten - 1)
                      : (knoten > 0 ? Auswahl::Knoten(knoten - 1) : Auswahl{});
}

}  // namespace eulerkreis::zeichnung
