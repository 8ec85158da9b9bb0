// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The head of an arrow: where a curve that ends on a node's rim gets its filled triangle,
// and where the line under it stops, so that the line's end never shows past the tip.
#pragma once

#include <QPointF>

#include "zeichnung/geometrie/kurve.h"
#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

struct Pfeilspitze {
    QPointF Spitze;  // on the curve, just outside the rim of the node it enters
    QPointF Links, Rechts;
    double LinieBis = 1;  // the curve's parameter where the line under the head ends
};

// How long a head is in this layout: in proportion to the lines, so it grows with the zoom
// as they do, and at least as large as paper asks for (Zeichnungslage::Pfeil).
[[nodiscard]] double Pfeillaenge(const Zeichnungslage& z);

// The head at the end of `kurve` (its last point on the rim), `laenge` long and three
// quarters of that wide; the tip stands `rand` back along the curve, on the rim's outside.
[[nodiscard]] Pfeilspitze SpitzeAm(const Kubik& kurve, double laenge, double rand = 0);

// The head of edge `kante` in `z`, its tip clear of the rim's line; shorter on a short curve.
[[nodiscard]] Pfeilspitze SpitzeDerKante(const Zeichnungslage& z, const Kantenlage& kante);

}  // namespace eulerkreis::zeichnung
