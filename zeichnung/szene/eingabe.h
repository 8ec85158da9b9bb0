// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's input from the core's graph: the letters in the diagnosis' order, and the
// graph's edges between them.
#pragma once

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

[[nodiscard]] Grapheingabe EingabeAus(const TGraph& g, const Diagnose& d);

}  // namespace eulerkreis::zeichnung
