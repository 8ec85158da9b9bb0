// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The click along arrows done with LEMON; kept apart because it is built as C++17.
#pragma once

#include "graph/graph.h"

namespace eulerkreis::bench {

// The same job along arrows, the way a LEMON user would write it: a ListDigraph node for
// each letter an arrow names (found through a hash map), one arc per line from its first
// letter to its second, the test with lemon::eulerian() and the circuit walked with
// lemon::DiEulerIt from the first listed node that an arrow touches. Returns the number of
// steps, or -1 when there is no circuit.
int LemonPfeilklick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen);

}  // namespace eulerkreis::bench
