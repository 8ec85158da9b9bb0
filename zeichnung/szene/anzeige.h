// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the drawing shows on top of the plain graph: nothing, the Euler test's marks, or a
// circuit's walk. The scene owns one Anzeige; playing and editing change it, and the widget
// paints what InhaltFuer makes of it.
#pragma once

#include <utility>
#include <vector>

#include "graph/graph.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/szene/listenstand.h"

namespace eulerkreis::zeichnung {

enum class Markierung { Keine, Pruefung, Kreis };

// A walk (a circuit or an Euler path) as the drawing walks it: per step the edge it takes (an index
// into the input edges, or -1) and whether it walks that edge from its curve's start to its end.
struct GezeichneterWeg {
    std::vector<int> KanteJeSchritt;
    std::vector<bool> Vorwaerts;
    int Start = -1;            // node index where the walk starts, or -1
    int Ende = -1;             // node index where an Euler path ends; -1 for a circuit
    std::vector<int> Ankunft;  // per step the node index it arrives at; may be empty

    // Where the walker stands after `schritte` whole steps, or -1 when that is not known.
    [[nodiscard]] int StehtNach(int schritte) const;

    [[nodiscard]] int Schritte() const { return static_cast<int>(KanteJeSchritt.size()); }
};

struct Anzeige {
    Markierung Art = Markierung::Keine;
    // The walk: a circuit while Art is Kreis; with the check, the Euler path when there is one.
    GezeichneterWeg Weg;
    // An answer to "Wie wird er eulersch?" (see Bildinhalt): edges to walk twice, new edges
    // as node index pairs.
    std::vector<int> Zweimal;
    std::vector<std::pair<int, int>> Neu;
};

// The walk of `weg` over the graph's edges, its start as an index of the diagnosis.
[[nodiscard]] GezeichneterWeg GezeichneterWegAus(const TGraph& g, const Diagnose& d,
                                                 const TWeg& weg);

// Each letter's degree on its badge, or with arrows (inhalt.Pfeile) its arrows in and out.
void GradeInsBild(const Diagnose& d, Bildinhalt& inhalt);

// What to paint for the lists read, the marks asked for, and `fortschritt` steps of the
// walk (see Bildinhalt::Fortschritt); `markiert` is the step whose edge is marked, or -1.
[[nodiscard]] Bildinhalt InhaltFuer(const Listenstand& stand, const Anzeige& anzeige,
                                    double fortschritt, int markiert = -1);

}  // namespace eulerkreis::zeichnung
