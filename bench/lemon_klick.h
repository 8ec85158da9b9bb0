// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The click of the benchmarks done with LEMON, along edges and along arrows; kept apart
// because it is built as C++17.
#pragma once

#include "graph/graph.h"

namespace eulerkreis::bench {

// The same job done the way a LEMON user would write it: a ListGraph node for each letter
// that an edge names, found through a hash map, the test with lemon::eulerian() and the
// circuit walked with lemon::EulerIt from the first listed node that touches an edge.
// Lines are read as the core reads them, minus its error checks. Returns the number of
// steps, or -1 when there is no circuit.
int LemonKlick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen);
// The same with every edge line an arrow (DiEulerIt).
int LemonPfeilklick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen);

}  // namespace eulerkreis::bench
