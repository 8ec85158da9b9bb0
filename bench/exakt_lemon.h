// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// "Doppelt gehen" done with LEMON, for the comparison only; kept apart because it is built
// as C++17.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace eulerkreis::bench {

// The edges to walk twice as a LEMON user would find them: a ListGraph of the letters,
// lemon::Bfs from every odd letter, a FullGraph on the odd letters (two more at distance 0
// from all for a walk with free ends) and lemon::MaxWeightedPerfectMatching on the negated
// distances, then each pair's walk back along the Bfs tree. Returns the edges' indexes,
// ascending; the graph's edges must hang together.
std::vector<int> LemonDoppeltGehen(const TGraph& g, bool einPaarFrei);

}  // namespace eulerkreis::bench
