// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What lies under a point of the drawing: a node, or the edge whose curve passes nearest.
// Parallel edges and loops are separate curves, so each can be hit on its own.
#pragma once

#include <QPointF>

#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

// A node when the point lies on its disc (the topmost, that is the last drawn, on overlap);
// otherwise the edge nearest to the point if its curve passes within `toleranz` pixels;
// otherwise nothing.
[[nodiscard]] Auswahl TrefferBei(const Zeichnungslage& lage, QPointF punkt, double toleranz = 5);

// The distance from the point to the edge's curve, closely enough to pick an edge.
[[nodiscard]] double AbstandZurKante(const Kantenlage& kante, QPointF punkt);

}  // namespace eulerkreis::zeichnung
