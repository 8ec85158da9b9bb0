// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Where the labels go once nodes and edges lie: each letter's degree mark, and each edge's
// step number.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <span>
#include <vector>

#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

// Fills in every node's Gradmarke and every edge's Nummer, NummerBei and NummerPasst.
void LegeBeschriftung(Zeichnungslage& z, std::span<const KantenEingabe> kanten);

// The boxes of in and out beside the nodes when the edges are arrows, of the sizes given by
// node: larger than a degree's mark, each is pushed out from its node along its mark's
// direction until clear of the node's rim, and turned to another side, in steps of a
// sixteenth of a turn, where it would leave the room or cover another node or a box placed
// before it (ten letters on a circle, as in the lock). Where no side is free it keeps its
// own, pulled inside the room.
[[nodiscard]] std::vector<QRectF> LegePfeilgradmarken(const Zeichnungslage& z,
                                                      std::span<const QSizeF> groessen);

}  // namespace eulerkreis::zeichnung
