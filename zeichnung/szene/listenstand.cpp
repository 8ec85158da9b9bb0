// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/listenstand.h"

namespace eulerkreis::zeichnung {

bool Listenstand::Lies(const Zeilen& knoten, const Zeilen& kanten) {
    if (knoten == knoten_ && kanten == kanten_) {
        return false;
    }
    knoten_ = knoten;
    kanten_ = kanten;
    lesung_ = LiesGraph(knoten_, kanten_, graph_);  // keeps the last good graph on failure
    if (lesung_.Ok()) {
        diagnose_ = DiagnoseEulerkreis(graph_);
        eingabe_ = EingabeAus(graph_, diagnose_);
    }
    return true;
}

}  // namespace eulerkreis::zeichnung
