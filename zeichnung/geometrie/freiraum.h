// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Where a new node goes when the user has arranged the picture: clear of every node and of
// every edge, crossings included, in units of the room (0..1 across each side).
#pragma once

#include <QLineF>
#include <QPointF>
#include <span>

namespace eulerkreis::zeichnung {

// The point of a fine grid over the room farthest from every node in `knoten` and from
// every edge in `kanten` (taken as the straight line between its nodes). A point on an edge
// or a crossing is as taken as a node; an empty room gives its centre.
[[nodiscard]] QPointF FreierOrt(std::span<const QPointF> knoten, std::span<const QLineF> kanten);

}  // namespace eulerkreis::zeichnung
