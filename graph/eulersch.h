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

// Where a walk through the unwalked edges can start.
enum class Startart {
    OhneKanten,       // no edge left: nothing to walk
    Ueberall,         // every degree even and one piece: at any letter, ending there again
    ZweiUngerade,     // one piece with exactly two odd letters: only at one of them
    ZuVieleUngerade,  // one piece, but more than two letters are odd: nowhere
    InTeilen,         // the edges fall into pieces: nowhere
};

struct Startmoeglichkeiten {
    Startart Art = Startart::OhneKanten;
    std::vector<Buchstabe> Ungerade;  // odd letters of the unwalked edges, in diagnosis order
    int AnzTeile = 0;                 // pieces of the unwalked edges
    std::vector<Buchstabe> Beruehrt;  // letters the unwalked edges touch, diagnosis order

    // True when a walk through all the unwalked edges can start at x.
    [[nodiscard]] bool ErlaubtBei(Buchstabe x) const;
};

// The start of a walk through the edges that `gegangen` leaves unwalked (all by default).
[[nodiscard]] Startmoeglichkeiten Startwahl(const TGraph& g, const Gegangen& gegangen = {});

// German sentences (texte.cpp). Where a walk through all edges can start, or why nowhere
// ("Nur A und B haben einen ungeraden Grad. Starte bei einem von beiden, ...").
[[nodiscard]] std::u32string Starttext(const Startmoeglichkeiten& w);
// A start from which no walk goes through all edges: why, and the right starts.
[[nodiscard]] std::u32string FalscherStarttext(const Startmoeglichkeiten& w, Buchstabe start);
// Mid-walk at `hier`, the edges left in `rest`: that no walk through them is possible any
// more, and why.
[[nodiscard]] std::u32string Auswegtext(const Startmoeglichkeiten& rest, Buchstabe hier);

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

// One sentence for each answer (texte.cpp), the closed walk and the walk at once: "Für einen
// Rundweg läufst du 2 Kanten zweimal ab (A–B, C–D), für einen Weg mit anderem Ende nur 1
// (A–B)." For edges in pieces, that no walk covers them and "Ergänzen" joins them.
[[nodiscard]] std::u32string DoppeltGehenText(const TGraph& g, const Doppelkanten& kreis,
                                              const Doppelkanten& weg, int anzTeile);
[[nodiscard]] std::u32string ErgaenzenText(const std::vector<TKante>& kreis,
                                           const std::vector<TKante>& weg);

// True when the graph with the given extra edges has a closed walk (Eulerkreis) or a walk
// (Eulerweg) through all edges; for the answers' checks.
[[nodiscard]] bool ErfuelltZiel(const TGraph& g, const std::vector<TKante>& dazu, Ziel ziel);

}  // namespace eulerkreis
