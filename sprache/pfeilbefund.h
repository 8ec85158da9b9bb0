// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the core finds along the arrows, in words (context "Pfeile"): the finding after the
// check, the two answers "Doppelt gehen" and "Ergänzen", and what a circuit of a combination
// lock means. Arrows in prose are written as the steps
// of a walk are ("A → B"), edges with an en dash ("A–B"). The sentences that edges and arrows
// share come from befund.h, so each is one translation.
#pragma once

#include <QString>
#include <vector>

#include "graph/graph.h"
#include "graph/pfeile.h"
#include "graph/pfeilpost.h"

namespace eulerkreis::sprache {

// The finding as one line: a short confirmation when there is an Euler circuit along the
// arrows; otherwise which nodes have more arrows in than out and which more out than in (and
// by how many), the rule, the pieces, and the Euler path when there is one.
[[nodiscard]] QString Pfeilbefundtext(const TGraph& g, const Pfeildiagnose& d);

// "Doppelt gehen" along the arrows: which arrows a round trip (`kreis`) and a walk with free
// ends (`weg`) drive more than once and how often; where one is impossible, the two nodes
// that show why.
[[nodiscard]] QString PfeilDoppeltGehenText(const TGraph& g, const Pfeilfahrt& kreis,
                                            const Pfeilfahrt& weg);

// "Ergänzen" along the arrows: the new arrows for a circuit and for a path.
[[nodiscard]] QString PfeilErgaenzenText(const std::vector<TKante>& kreis,
                                         const std::vector<TKante>& weg);

// What the circuit `kreis` means when the graph is a combination lock: every listed node is a
// digit, there are at least two of them, and the arrows are every ordered pair of those digits
// exactly once (loops too). Then the keys to press, and that they try every code of two
// digits. Empty for any other graph, or when `kreis` does not walk every arrow.
[[nodiscard]] QString Schlosstext(const TGraph& g, const TWeg& kreis);

// Arrows in prose, as the steps of a walk are written: "A → B, C → D".
[[nodiscard]] QString Pfeilliste(const std::vector<TKante>& pfeile);

}  // namespace eulerkreis::sprache
