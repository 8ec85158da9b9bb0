// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The kinds of task a worksheet asks about a figure, and their sentences (context "Blatt"):
// the task as the pupil reads it, and the answers of "Doppelt gehen" and "Ergänzen" as its
// solution. The core finds the answers (graph/eulersch.h); the words are made here.
#pragma once

#include <QString>
#include <vector>

#include "graph/eulersch.h"
#include "graph/graph.h"

namespace eulerkreis::sprache {

enum class Aufgabenart {
    InEinemZug,  // can it be drawn in one stroke, and where to start
    Anfang,      // where a walk must start and where it ends
    Weg,         // draw the walk in, numbering its edges
    Doppelt,     // which edges a walk through all of them takes twice
    Fehlt,       // which edges to add so that one stroke draws it
};
inline constexpr Aufgabenart Aufgabenarten[] = {Aufgabenart::InEinemZug, Aufgabenart::Anfang,
                                                Aufgabenart::Weg, Aufgabenart::Doppelt,
                                                Aufgabenart::Fehlt};

// The task's sentence for the kinds other than InEinemZug, whose sentence is the
// solution's (Aufgabe()).
[[nodiscard]] QString Aufgabensatz(Aufgabenart art);

// The solution of "Welche Kanten doppelt?": the edges a walk through every edge takes a
// second time (`doppelt` from DoppeltGehen(g, Ziel::Eulerweg)); `teile` for edges in pieces.
[[nodiscard]] QString DoppeltLoesung(const TGraph& g, const Doppelkanten& doppelt, int teile);
// The solution of "Welche Kante fehlt?": the new edges after which one stroke draws it.
[[nodiscard]] QString FehltLoesung(const std::vector<TKante>& dazu);

}  // namespace eulerkreis::sprache
