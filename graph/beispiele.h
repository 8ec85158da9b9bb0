// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Prepared graphs for the "Beispiel laden" menu, each laid out like its usual picture.
// Their names are words, and words belong to the language layer: the core names each
// example by a key, and sprache::Beispielname says it in the language shown.
#pragma once

#include <vector>

#include "graph/datei.h"

namespace eulerkreis {

// In the menu's order.
enum class Beispiel {
    Start,  // the graph the window starts with
    HausVomNikolaus,
    Koenigsberg,
    Dreieck,
    ZweiDreiecke,
    SchleifeUndParallele,
    Vollstaendig5,
    SackgasseUndDrehung,
    OffenerBriefumschlag,
    GeschlossenerBriefumschlag,
    Stern,
    Doppelhaus,
    Sanduhr,
};

struct Beispielgraph {
    Beispiel Name;
    Dateiinhalt Inhalt;  // the lists and a place in 0..1 for every listed node
};

// In the menu's order; the first is the graph the window shows at start.
[[nodiscard]] const std::vector<Beispielgraph>& Beispiele();

// The one example of that name.
[[nodiscard]] const Beispielgraph& BeispielNamens(Beispiel name);

}  // namespace eulerkreis
