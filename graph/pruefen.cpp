// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/graph.h"
#include "graph/kantenindex.h"

namespace eulerkreis {

bool PruefeEulerkreis(TGraph G) {
    return detail::Kantenindex(G).HatEulerkreis();
}

}  // namespace eulerkreis
