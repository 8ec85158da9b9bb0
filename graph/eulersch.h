// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the topic is about, beyond "yes" or "no": where a walk through all edges can start,
// and how a graph without an Euler circuit becomes one, either by walking some edges a
// second time (the postman's round trip) or by adding the fewest new edges.
//
// Letters come in the order of the diagnosis (listed nodes first, then the letters only
// edges name), edges by their 0-based index in TGraph::Kanten; every choice among equal
// answers follows these orders, so the answers do not change between runs.
#pragma once

#include <string>
#include <vector>

#include "graph/bruecken.h"
#include "graph/graph.h"

namespace eulerkreis {

// Where a walk through the unwalked edges (or arrows) can start.
enum class Startart {
    OhneKanten,       // no edge left: nothing to walk
    Ueberall,         // every degree even (arrows: every letter as many in as out) and one
                      // piece: at any letter, ending there again
    ZweiUngerade,     // one piece with exactly two odd letters: only at one of them
    ZuVieleUngerade,  // one piece, but more than two letters are odd: nowhere
    InTeilen,         // the edges fall into pieces: nowhere
    // Along arrows only:
    NurAmAnfang,     // one piece, Anfang has one arrow more out than in, Ende one more in
                     // than out, every other letter balances: only at Anfang, ending at Ende
    Unausgeglichen,  // one piece, but the arrows in and out differ otherwise: nowhere
};

struct Startmoeglichkeiten {
    Startart Art = Startart::OhneKanten;
    // Odd letters of the unwalked edges, in diagnosis order; along arrows the letters whose
    // unwalked arrows in and out differ in number.
    std::vector<Buchstabe> Ungerade;
    int AnzTeile = 0;                 // pieces of the unwalked edges
    std::vector<Buchstabe> Beruehrt;  // letters the unwalked edges touch, diagnosis order
    bool Pfeile = false;              // made by Pfeilstartwahl
    // Startart::NurAmAnfang: where the walk must start and where it then ends.
    Buchstabe Anfang = KeinBuchstabe;
    Buchstabe Ende = KeinBuchstabe;

    // True when a walk through all the unwalked edges can start at x.
    [[nodiscard]] bool ErlaubtBei(Buchstabe x) const;
};

// The start of a walk through the edges that `gegangen` leaves unwalked (all by default).
[[nodiscard]] Startmoeglichkeiten Startwahl(const TGraph& g, const Gegangen& gegangen = {});
// The same along the arrows: the kinds Ueberall, NurAmAnfang, Unausgeglichen, InTeilen or
// OhneKanten, the pieces taken as if the arrows were edges. ErlaubtBei(x) is then true
// exactly when PfeilwegMoeglich(g, gegangen, x) is and an unwalked arrow is left.
[[nodiscard]] Startmoeglichkeiten Pfeilstartwahl(const TGraph& g, const Gegangen& gegangen = {});

// What the two answers aim at: a closed walk, or one whose start and end may differ.
enum class Ziel { Eulerkreis, Eulerweg };

// "Doppelt gehen": the fewest edges to walk a second time so that one walk covers every
// edge, for any number of odd letters: the odd letters paired by a shortest pairing over
// their distances (graph/paarung.h), each pair joined by a shortest walk. Only for edges that
// hang together; Moeglich is false for edges in pieces.
//
// Where several answers are as short, the one shown is fixed by the orders above: the
// pairing's search takes the odd letters in diagnosis order, and each pair's walk takes the
// edge with the lowest index wherever several are as short.
struct Doppelkanten {
    bool Moeglich = false;
    std::vector<int> Kanten;  // the edges to walk twice, ascending; each at most once
};

[[nodiscard]] Doppelkanten DoppeltGehen(const TGraph& g, Ziel ziel);

// "Ergänzen": the fewest new edges between letters of the graph (parallel edges allowed)
// after which the walk exists, joining pieces too. Each new edge joins two different
// letters; empty when nothing is missing.
[[nodiscard]] std::vector<TKante> Ergaenzen(const TGraph& g, Ziel ziel);

// True when the graph with the given extra edges has a closed walk (Eulerkreis) or a walk
// (Eulerweg) through all edges; for the answers' checks.
[[nodiscard]] bool ErfuelltZiel(const TGraph& g, const std::vector<TKante>& dazu, Ziel ziel);

}  // namespace eulerkreis
