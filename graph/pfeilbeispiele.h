// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Prepared graphs whose edges are arrows (Dateiinhalt::Pfeile), for the one-way streets: a
// list of their own, so that the examples of the undirected menu stay as they are.
#pragma once

#include <vector>

#include "graph/datei.h"

namespace eulerkreis {

// The prepared graphs with arrows, in the menu's order. Like the undirected examples they
// are named by a key; the language layer says the name.
enum class Pfeilbeispiel {
    // "Das Zahlenschloss": the digits 0..9 and every two-digit code 00..99 as an arrow from
    // its first digit to its second, exactly the lists' limits (10 nodes, 100 edge lines).
    // An Euler circuit is the 101 key presses that try every code once.
    Zahlenschloss,
    // "Das Schloss mit drei Ziffern": the same with the digits 0, 1, 2 (9 arrows), small
    // enough to walk by hand.
    DreiZiffern,
    // "Die Einbahnstraßen der Stadt": six places joined by one-way streets, B (Bahnhof), M
    // (Markt), K (Kirche), R (Rathaus), S (Schule), P (Post); no circuit (K is left once more
    // than reached, P reached once more than left), so the street sweeper drives two streets
    // twice.
    Stadt,
};

struct Pfeilbeispielgraph {
    Pfeilbeispiel Name;
    Dateiinhalt Inhalt;  // with Pfeile set, a place in 0..1 for every listed node
};

[[nodiscard]] const std::vector<Pfeilbeispielgraph>& Pfeilbeispiele();

// The one example with arrows of that name.
[[nodiscard]] const Pfeilbeispielgraph& PfeilbeispielNamens(Pfeilbeispiel name);

}  // namespace eulerkreis
