// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How many different walks go along all arrows, exactly and at every size the lists take:
// as sequences of arrows, so parallel arrows and loops count as different arrows, the same
// way Wegzaehler counts the walks through edges. The ways from one letter are numbered in a
// fixed order: at each letter the free arrows out by index.
//
// Along arrows the count has a formula (the BEST theorem): a balanced graph in one piece has
//     ec(G) = t(G) · ∏ (raus(v) − 1)!
// Euler circuits, each counted once however it is turned round, where t(G) is the number of
// spanning trees whose arrows all lead towards one fixed letter (the same for every letter
// in a balanced graph) and the product runs over the letters the arrows touch. t(G) is a
// determinant of the graph's Laplacian with that letter's row and column struck out,
// computed exactly by fraction-free (Bareiss) elimination.
//
// The walks from a letter s follow from it:
// - balanced graph: a circuit passes s raus(s) times, and cut open at each passage it is a
//   different sequence starting at s (its arrows are all different, so no two cuts agree):
//   ec(G) · raus(s) walks. Those that begin with one given arrow out of s: ec(G), as every
//   circuit holds that arrow once.
// - an Euler path from s to e: with an extra arrow e → s every such path closes to one
//   circuit and every circuit opens at the extra arrow to one path: ec(G + e→s) walks.
// - otherwise none.
// Browsing counts the walks that begin with each arrow by the same formula on what is left
// after it, so finding way number k, or the number of a way, takes at each step one
// determinant for every letter the walk can go to next but one (the last one's share is
// what is left; where the letters balance, every arrow out begins ec(G) walks and none is
// needed), whatever the size of the count.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "graph/ganzzahl.h"
#include "graph/graph.h"
#include "graph/wegzahl.h"

namespace eulerkreis {

class Pfeilzaehler {
public:
    explicit Pfeilzaehler(const TGraph& g);

    // The walks along all arrows that start at `start` (0 for a letter no arrow names). Always
    // exact: Genau is true.
    [[nodiscard]] Wegzahl Zaehle(Buchstabe start);

    // The Euler circuits of the whole graph, each counted once however it is turned round
    // (ec(G) above); 0 when there is none, 1 without arrows.
    [[nodiscard]] Ganzzahl Kreise();

    // The walk with number `nummer` (1-based) among those from `start`, as a trail with its
    // arrows; false when there is no such number.
    bool Weg(Buchstabe start, const Ganzzahl& nummer, TWeg& weg);

    // The number of the walk that takes `kanten` (arrow indexes) from `start`; 0 when they are
    // not a walk along all arrows from there.
    [[nodiscard]] Ganzzahl Nummer(Buchstabe start, const std::vector<int>& kanten);

private:
    // The walks from `bei` along the arrows left.
    [[nodiscard]] Ganzzahl Rest(int bei);
    // ec of the arrows left, which must be balanced.
    [[nodiscard]] Ganzzahl KreiseDesRests();
    // For each arrow left out of `bei`, in index order, the walks through the rest that begin
    // with it; `alle` is their sum (Rest(bei)).
    void WegeJePfeil(int bei, const Ganzzahl& alle, std::vector<std::pair<int, Ganzzahl>>& wege);
    void Nimm(int kante);
    void GibZurueck(int kante);
    int Beginne(Buchstabe start);
    [[nodiscard]] int& Vielfach(int von, int nach) {
        return vielfach_[von * anzBuchstaben_ + nach];
    }

    int anzBuchstaben_ = 0;
    int anzKanten_ = 0;
    std::vector<Buchstabe> buchstabe_;         // by letter id
    std::vector<int> anfang_, ende_;           // by arrow index
    std::vector<std::vector<int>> kantenAus_;  // each letter's arrows out by index
    // What is left as the walk goes: arrows from each letter to each, arrows out and in.
    std::vector<int> vielfach_;
    std::vector<int> raus_, rein_;
    std::vector<bool> benutzt_;
    int uebrig_ = 0;
    std::unordered_map<int, Wegzahl> ergebnis_;  // each start's count, once counted
};

namespace detail {

// The determinant of the n × n matrix `a` (row by row), exactly, by Bareiss' fraction-free
// elimination: in 64-bit words while every entry fits, else (or with `nurGanzzahl`) in
// Ganzzahl. Exposed for the tests of both ways.
[[nodiscard]] Ganzzahl Determinante(const std::vector<std::int64_t>& a, int n,
                                    bool nurGanzzahl = false);

}  // namespace detail

}  // namespace eulerkreis
