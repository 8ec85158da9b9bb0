// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Why a graph has no Euler circuit, in detail: the degree of every letter, the pieces the
// edges fall into, and the Euler path that exists instead when exactly two letters are odd.
// The drawing of the graph shows all of this; sprache/befund.h says it in one line.
#pragma once

#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/texte.h"

namespace eulerkreis {

// One letter of the graph.
struct Knotenbefund {
    Buchstabe Name = KeinBuchstabe;
    bool Gelistet = false;  // in the node list; otherwise only an edge names it
    int Grad = 0;           // edge ends at this letter, so a loop adds 2
    // When the edges are arrows (Pfeile): the arrows that point here and those that start
    // here; a loop adds one of each. 0 for edges.
    int Rein = 0;
    int Raus = 0;
    bool Pfeile = false;

    [[nodiscard]] bool Ungerade() const { return Grad % 2 != 0; }
    // A walk leaves this letter as often as it arrives: an even degree, or along arrows as
    // many in as out.
    [[nodiscard]] bool Ausgeglichen() const { return Pfeile ? Rein == Raus : !Ungerade(); }
};

struct Diagnose {
    // Every listed node in list order (a letter listed twice appears once, where it is
    // first listed), then the letters that only edges name, in the order the edges first
    // name them. The drawing places the letters in this order.
    std::vector<Knotenbefund> Knoten;

    // For each edge 0 .. AnzKanten-1 the piece (connected group of edges) it belongs to.
    // Pieces are numbered in the order of their first edge, so edge 0 lies in piece 0.
    std::vector<int> TeilDerKante;
    int AnzTeile = 0;

    // The piece with the most edges, the earliest one on a tie; -1 without edges. Edges
    // outside it are the ones a circuit through most of the graph cannot reach.
    int GroesstesTeil = -1;
    // The edges are arrows (see pfeile.h): the letters carry Rein and Raus, and the pieces are
    // those of the arrows taken as edges.
    bool Pfeile = false;

    // The index of letter b in Knoten, or -1.
    [[nodiscard]] int IndexVon(Buchstabe b) const;
    // The letters of odd degree, in the order of Knoten.
    [[nodiscard]] std::vector<Buchstabe> UngeradeBuchstaben() const;
    // The letters that are not balanced (odd ones for edges), in the order of Knoten.
    [[nodiscard]] std::vector<Buchstabe> UnausgeglicheneBuchstaben() const;
    // The same answer as PruefeEulerkreis (PruefePfeilkreis for arrows): every letter
    // balanced and at most one piece.
    [[nodiscard]] bool HatEulerkreis() const;
};

// With `pfeile`, the edges are read as arrows: each letter gets its Rein and Raus as well
// (DiagnosePfeile adds what only arrows have).
[[nodiscard]] Diagnose DiagnoseEulerkreis(const TGraph& g, bool pfeile = false);

// When exactly two letters have odd degree and all edges hang together: an Euler path
// from the first odd letter (in the order of the diagnosis) to the other one, taking at
// each letter the unwalked edge with the highest index, like the circuit search. Returns
// false with an empty trail in every other case.
bool SucheEulerweg(TGraph G, TWeg& W);
// The same, for a graph whose diagnosis `d` is already at hand.
bool SucheEulerweg(const TGraph& G, const Diagnose& d, TWeg& W);

}  // namespace eulerkreis
