// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How many different walks go through all edges: as sequences of edges, so parallel edges
// and loops count as different edges and a walk read backwards is another walk. The ways
// from one letter are numbered in a fixed order: at each letter the free edges by index.
//
// The count runs over the edges left as a multiset: parallel edges (and loops at the same
// letter) are one class with a number of copies left, and a step along a class counts its
// ways once, times the copies left. Walks that reach the same letter with the same copies
// left share their count, and a rest that cannot be walked from where the walk stands (it
// falls apart, or has the wrong odd letters) counts 0 at once. Twelve parallel edges need 12
// states instead of 4096, so the lists' graphs are counted exactly, in whole numbers of any
// size. A budget of states, never a clock, bounds the work: the same lists give the same
// answer on every machine, and past the budget the count is a lower bound.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "graph/ganzzahl.h"
#include "graph/graph.h"

namespace eulerkreis {

struct Wegzahl {
    Ganzzahl Anzahl = 0;
    bool Genau = true;  // false: the budget ran out; the true count is larger than Anzahl
};

class Wegzaehler {
public:
    // States counted at most: the slowest graphs known (the complete graphs on 7 and 9
    // nodes) stay within one frame (16 ms) on the benchmark's machine (bench/exakt.md).
    static constexpr int StandardBudget = 30000;

    explicit Wegzaehler(const TGraph& g, int budget = StandardBudget);

    // The walks through all edges that start at `start` (0 for a letter no edge names).
    [[nodiscard]] Wegzahl Zaehle(Buchstabe start);

    // The walk with number `nummer` (1-based) among those from `start`, as a trail with its
    // edges; false when the count is not exact or there is no such number.
    bool Weg(Buchstabe start, const Ganzzahl& nummer, TWeg& weg);

    // The number of the walk that takes `kanten` (edge indexes) from `start`; 0 when they
    // are not a walk through all edges or the count is not exact.
    [[nodiscard]] Ganzzahl Nummer(Buchstabe start, const std::vector<int>& kanten);

private:
    // The copies left of every class as one number in mixed radix: class c has the place
    // value stelle_[c] and the digits 0 .. its copies. At most 2^100 (one copy each of 100
    // classes), so it fits 128 bits.
    __extension__ using Rest = unsigned __int128;
    // The counts of the states seen, by letter and rest: open addressing, at most half full,
    // the counts in a list of their own (a chained map spent a third of the time looking).
    class Tafel {
    public:
        [[nodiscard]] const Ganzzahl* Finde(Rest rest, int bei) const;
        void Lege(Rest rest, int bei, Ganzzahl&& anzahl);

    private:
        struct Platz {
            Rest rest = 0;
            int bei = 0;
            int wert = 0;  // 1 + the index in werte_; 0: empty
        };
        [[nodiscard]] std::size_t Erster(Rest rest, int bei) const;
        std::vector<Platz> plaetze_;
        std::vector<Ganzzahl> werte_;
    };

    // Adds `faktor` times the walks from `bei` through the copies in uebrig_ (whose number
    // is `rest`) to `summe`; false when the budget ran out on the way (`summe` then grew by
    // a lower bound).
    bool Addiere(int bei, Rest rest, unsigned long faktor, Ganzzahl& summe);
    [[nodiscard]] bool Aussichtslos(int bei) const;
    // After one copy of `klasse` was taken from `bei` to `dort` (Nimm): no walk through the
    // rest from `dort`.
    [[nodiscard]] bool Sackgasse(int bei, int klasse, int dort);
    void Nimm(int klasse, int bei, int dort);
    void GibZurueck(int klasse, int bei, int dort);  // undoes Nimm
    [[nodiscard]] int Gegenueber(int klasse, int bei) const {
        return ende_[klasse][0] == bei ? ende_[klasse][1] : ende_[klasse][0];
    }
    // From the start with every copy left; the walk's letter id, or -1.
    int Beginne(Buchstabe start);

    int anzBuchstaben_ = 0;
    int anzKanten_ = 0;
    std::vector<Buchstabe> buchstabe_;          // by letter id
    std::vector<int> klasseDerKante_;           // by edge index
    std::vector<std::array<int, 2>> ende_;      // each class's two letters
    std::vector<std::uint8_t> kopien_;          // each class's copies
    std::vector<Rest> stelle_;                  // each class's place value in a Rest
    std::vector<std::vector<int>> klassenBei_;  // each letter's classes, a loop class once
    std::vector<std::vector<int>> kantenBei_;   // each letter's edges by index, a loop once
    std::vector<std::uint8_t> uebrig_;          // the copies left of each class, as walked
    std::vector<int> anBuchstabe_;              // the copies left at each letter, a loop once
    std::vector<int> besucht_;                  // Sackgasse's marks, marke_ for this look
    std::vector<int> stapel_;
    int marke_ = 0;
    Rest alle_ = 0;  // every copy left
    int budget_;
    Tafel gezaehlt_;
    std::unordered_map<int, Wegzahl> ergebnis_;  // each start's count, once counted
};

}  // namespace eulerkreis
