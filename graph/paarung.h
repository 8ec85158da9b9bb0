// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Internal to the core: the least total distance of a pairing of letters (a minimum-weight
// perfect matching on a complete graph), for "Doppelt gehen". Edmonds' blossom algorithm with
// dual variables, O(n^3) for n letters: exact for every number of odd letters the lists give.
#pragma once

#include <utility>
#include <vector>

namespace eulerkreis::detail {

// Pairs the n letters (n even) whose distances `abstand` (n x n, symmetric, non-negative)
// gives so that the sum of the pairs' distances is the least; with `einPaarFrei`, two
// letters stay unpaired (n >= 2), the two whose leaving out saves the most. Each pair as
// (i, j) with i < j, ascending by i.
//
// Among several least pairings the one returned depends on the letters' order only, never
// on chance: with `einPaarFrei` the two left open are the earliest (the least sum of their
// positions); the rest is the first least pairing the search completes, growing its trees
// from the letters in ascending order and trying their partners in ascending order.
[[nodiscard]] std::vector<std::pair<int, int>> KuerzestePaarung(
    const std::vector<std::vector<int>>& abstand, bool einPaarFrei);

}  // namespace eulerkreis::detail
