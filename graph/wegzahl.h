// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How many different walks go through all edges: as sequences of edges, so parallel edges
// and loops count as different edges and a walk read backwards is another walk. The ways
// from one letter are numbered in a fixed order: at each letter the free edges by index.
//
// The count is shared by walks that reach the same letter with the same edges left, so the
// school graphs (das Haus vom Nikolaus: 44 from each odd node) need a few hundred states.
// A budget of states bounds the time; past it the count is a lower bound.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "graph/graph.h"
#include "graph/kantenindex.h"

namespace eulerkreis {

struct Wegzahl {
    std::uint64_t Anzahl = 0;
    bool Genau = true;  // false: the budget ran out (or the count passed 2^64), "mindestens"
};

class Wegzaehler {
public:
    // About 2 ms per thousand states on a graph of the lists' largest size (100 edges), so
    // the whole budget stays under one frame.
    static constexpr int StandardBudget = 4000;

    explicit Wegzaehler(const TGraph& g, int budget = StandardBudget);

    // The walks through all edges that start at `start` (0 for a letter no edge names).
    [[nodiscard]] Wegzahl Zaehle(Buchstabe start);

    // The walk with number `nummer` (1-based) among those from `start`, as a trail with its
    // edges; false when the count is not exact or there is no such number.
    bool Weg(Buchstabe start, std::uint64_t nummer, TWeg& weg);

    // The number of the walk that takes `kanten` (edge indexes) from `start`; 0 when they
    // are not a walk through all edges or the count is not exact.
    [[nodiscard]] std::uint64_t Nummer(Buchstabe start, const std::vector<int>& kanten);

private:
    struct Schluessel {
        std::uint64_t unten = 0;  // edges 0..63 left
        std::uint64_t oben = 0;   // edges 64..99 left
        int bei = 0;
        bool operator==(const Schluessel&) const = default;
    };
    struct Streuung {
        std::size_t operator()(const Schluessel& s) const {
            return static_cast<std::size_t>((s.unten * 0x9E3779B97F4A7C15ULL) ^
                                            (s.oben * 0xC2B2AE3D27D4EB4FULL) ^
                                            static_cast<std::uint64_t>(s.bei));
        }
    };

    [[nodiscard]] Wegzahl Zaehle(Schluessel s);
    [[nodiscard]] bool Aussichtslos(const Schluessel& s) const;
    [[nodiscard]] static bool Frei(const Schluessel& s, int k) {
        return k < 64 ? (s.unten >> k & 1U) != 0 : (s.oben >> (k - 64) & 1U) != 0;
    }
    static void Nimm(Schluessel& s, int k) {
        (k < 64 ? s.unten : s.oben) &= ~(std::uint64_t{1} << (k < 64 ? k : k - 64));
    }
    [[nodiscard]] int Gegenueber(int kante, int bei) const {
        return index_.Anfang(kante) == bei ? index_.Ende(kante) : index_.Anfang(kante);
    }
    [[nodiscard]] Schluessel Anfang(int bei) const;
    // The state after walking free edge k from where `s` stands.
    [[nodiscard]] Schluessel Ueber(Schluessel s, int k) const {
        Nimm(s, k);
        s.bei = Gegenueber(k, s.bei);
        return s;
    }

    detail::Kantenindex index_;
    std::vector<std::vector<int>> kantenBei_;  // each letter's edges by index, a loop once
    int budget_;
    std::unordered_map<Schluessel, std::uint64_t, Streuung> gezaehlt_;
};

// After a walk through all edges (texte.cpp): "Das war Weg 17 von 44." and whether it is new
// among the `gefunden` different ways found so far (this one included); empty without a
// number or an exact count.
[[nodiscard]] std::u32string Wegfundtext(std::uint64_t nummer, const Wegzahl& zahl, int gefunden,
                                         bool neu);

// The count for the playback bar (texte.cpp): "Weg 17 von 44 ab A" for way `nummer`, "44 Wege
// ab A" without a number, and past the budget "Mehr als 4000 Wege ab A": every state the
// budget left unexplored still has a walk, so the true count is larger than the one reached.
[[nodiscard]] std::u32string Wegzahltext(Buchstabe start, std::uint64_t nummer,
                                         const Wegzahl& zahl);

}  // namespace eulerkreis
