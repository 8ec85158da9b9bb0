// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Prepared graphs whose edges are arrows (Dateiinhalt::Pfeile), for the one-way streets: a
// list of their own, so that the examples of the undirected menu stay as they are.
#pragma once

#include <vector>

#include "graph/beispiele.h"

namespace eulerkreis {

// In the menu's order. Each holds arrows, its lists within the lists' limits, and a place in
// 0..1 for every listed node.
// - "Das Zahlenschloss": the digits 0..9 and every two-digit code 00..99 as an arrow from
//   its first digit to its second, exactly the lists' limits (10 nodes, 100 edge lines). An
//   Euler circuit is the 101 key presses that try every code once.
// - "Ein Schloss mit drei Ziffern": the same with the digits 0, 1, 2 (9 arrows), small
//   enough to walk by hand.
// - "Einbahnstraßen in der Stadt": six places joined by one-way streets; no circuit (the
//   Kirche is left once more than reached, the Post reached once more than left), so the
//   street sweeper drives two streets twice.
[[nodiscard]] const std::vector<Beispielgraph>& Pfeilbeispiele();

}  // namespace eulerkreis
