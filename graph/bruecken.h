// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Bridges of the edges still to walk, and whether all of them can still be walked in one
// trail from a given letter. The practice mode asks both before every move.
#pragma once

#include <bitset>

#include "graph/graph.h"

namespace eulerkreis {

// Which edges of a graph are walked: bit k for edge k (0-based, as in TGraph::Kanten).
using Gegangen = std::bitset<MaxKanten>;

// True when edge k is unwalked and removing it from the unwalked edges leaves its two
// endpoints with no unwalked way between them. A loop is never a bridge, nor is an edge
// with an unwalked parallel twin. A walked edge or an index outside the graph is none.
[[nodiscard]] bool IstBruecke(const TGraph& g, const Gegangen& gegangen, int kante);

// True when the unwalked edges can all be walked in one trail that starts at letter x:
// they hang together with x, and either every letter has even degree in them or exactly
// two are odd and x is one of them. With no unwalked edge left, the answer is true.
[[nodiscard]] bool GanzerWegMoeglich(const TGraph& g, const Gegangen& gegangen, Buchstabe x);

}  // namespace eulerkreis
