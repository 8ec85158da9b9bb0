// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Prepared graphs for the "Beispiel laden" menu, each laid out like its usual picture.
#pragma once

#include <string>
#include <vector>

#include "graph/datei.h"

namespace eulerkreis {

struct Beispielgraph {
    std::u32string Titel;  // German, as the menu shows it
    Dateiinhalt Inhalt;    // the lists and a place in 0..1 for every listed node
};

// In the menu's order; the first is the graph the window shows at start.
[[nodiscard]] const std::vector<Beispielgraph>& Beispiele();

}  // namespace eulerkreis
