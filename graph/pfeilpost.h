// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The two repairs for arrows, as eulersch.h has them for edges.
//
// "Doppelt gehen": the shortest walk along every arrow, some arrows driven more than once
// (along arrows, one may have to be driven three times or more). Letters with more arrows in
// than out must be left again by extra drives, letters with more out than in reached again:
// the extra drives are a flow from the first to the second, each unit along a shortest way,
// and the least total is a minimum-cost flow. It is found by successive shortest paths
// (Bellman–Ford on the residual network between those letters): at most 100 units over at
// most a few dozen letters, exact, in a few lines, and without a library in the core (LEMON's
// network simplex would do the same; the core depends on no graph library).
//
// "Ergänzen": the fewest new arrows after which the walk exists, joining pieces too.
#pragma once

#include <vector>

#include "graph/eulersch.h"
#include "graph/graph.h"

namespace eulerkreis {

struct Pfeilfahrt {
    bool Moeglich = false;
    // Not possible: two letters (the first such pair in the order of the diagnosis) that
    // show why: no way along the arrows leads from Von to Nach, and with AuchZurueck none
    // from Nach to Von either. For a round trip, Nach is a letter that Von cannot reach. For
    // free ends, two letters neither of which reaches the other when there are such; else a
    // letter with more arrows in than out that cannot reach a letter with more out than in,
    // where more walks would have to arrive than one free end allows. KeinBuchstabe when
    // possible.
    Buchstabe Von = KeinBuchstabe;
    Buchstabe Nach = KeinBuchstabe;
    bool AuchZurueck = false;
    // Possible: for each arrow 0 .. AnzKanten-1 how many times it is driven more than once;
    // where parallel arrows are as good, the one with the lowest index.
    std::vector<int> Mehr;
    // Possible: the whole walk as arrow indexes in driving order (each arrow 1 + Mehr times);
    // from the first letter of the diagnosis for a round trip, from the only letter it can
    // start at for a walk (the first of the diagnosis when that is any).
    std::vector<int> Fahrt;

    [[nodiscard]] int AnzMehr() const;
};

[[nodiscard]] Pfeilfahrt DoppeltGehenPfeile(const TGraph& g, Ziel ziel);

// The fewest new arrows, each between two different letters of the graph, after which the
// arrows have an Euler circuit (Eulerkreis) or at least an Euler path (Eulerweg). Empty when
// nothing is missing or there are no arrows.
[[nodiscard]] std::vector<TKante> ErgaenzePfeile(const TGraph& g, Ziel ziel);

// True when the arrows with the extra ones have an Euler circuit (Eulerkreis) or an Euler
// circuit or path (Eulerweg).
[[nodiscard]] bool ErfuelltPfeilziel(const TGraph& g, const std::vector<TKante>& dazu, Ziel ziel);

}  // namespace eulerkreis
