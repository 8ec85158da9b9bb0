// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Where the drawing of the graph puts things, computed without painting: the letters on a
// circle (or where the caller fixed them), every edge as one curve between two node rims
// (straight, bent apart from its parallel edges, or a loop), and the labels' spots.
#pragma once

#include <QRectF>
#include <span>

#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

// Nodes in input order clockwise around a circle, starting at the top, except those the
// caller fixed; node size, fonts and line width follow the room, so that the picture reads
// alike at every size. Edges and labels follow the nodes' actual places. Edges whose
// indexes are outside the node input come out as empty curves at the centre. `zoom` makes
// nodes, letters, marks and lines that many times larger (a projector's back row).
[[nodiscard]] Zeichnungslage LegeZeichnung(std::span<const KnotenEingabe> knoten,
                                           std::span<const KantenEingabe> kanten,
                                           const QRectF& leinwand, const FesteOrte& festeLagen = {},
                                           double zoom = 1);

}  // namespace eulerkreis::zeichnung
