// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's tests reuse the core tests' graphs and read them the way the widget does.
#pragma once

#include "../graph/graph_test_support.h"
#include "graph/diagnose.h"
#include "zeichnung/geometrie/lage.h"
#include "zeichnung/szene/eingabe.h"

namespace eulerkreis::testing {

inline zeichnung::Grapheingabe Eingabe(const Zeilen& knoten, const Zeilen& kanten) {
    const TGraph g = Gelesen(knoten, kanten);
    return zeichnung::EingabeAus(g, DiagnoseEulerkreis(g));
}

inline zeichnung::Zeichnungslage Gelegt(const zeichnung::Grapheingabe& eingabe,
                                        const QRectF& raum) {
    return zeichnung::LegeZeichnung(eingabe.Knoten, eingabe.Kanten, raum);
}

}  // namespace eulerkreis::testing
