// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Internal to the core: the edges of a graph with each letter mapped to a small dense id,
// so that the test, the search and the diagnosis keep their per-letter state in plain
// arrays.
#pragma once

#include <array>
#include <cstdint>

#include "graph/graph.h"

namespace eulerkreis::detail {

// At most two new letters per edge.
inline constexpr int MaxBuchstaben = 2 * MaxKanten;
using BuchstabenId = std::uint8_t;
static_assert(MaxBuchstaben <= 256, "letter ids must fit in a byte");

class Kantenindex {
public:
    explicit Kantenindex(const TGraph& g);

    int AnzKanten() const { return anzKanten_; }
    int AnzBuchstaben() const { return anzBuchstaben_; }
    BuchstabenId Anfang(int kante) const { return anfang_[kante]; }
    BuchstabenId Ende(int kante) const { return ende_[kante]; }
    Buchstabe BuchstabeVon(BuchstabenId id) const { return buchstaben_[id]; }

    // The id of a letter that some edge names, or -1.
    int IdVon(Buchstabe b) const;

    // Every letter has even degree (a loop adding 2).
    bool AlleGerade() const;
    // Every letter has even degree and all edges form one piece.
    bool HatEulerkreis() const;

    // The piece (connected group of edges) of each edge 0 .. AnzKanten-1, numbered in the
    // order of their first edges; returns the number of pieces.
    int TeileDerKanten(std::array<int, MaxKanten>& teilDerKante) const;

private:
    // Open addressing with at least twice as many slots as letters. The table is sized to
    // the edges, so that a small graph clears only a small part of it.
    static constexpr int MaxPlaetze = 512;
    int Platz(Buchstabe b) const;
    BuchstabenId Aufnehmen(Buchstabe b);

    // The arrays are written up to the counts before they are read; only the slots of the
    // table in use are cleared. Clearing them all would make a click on a small graph take
    // a third longer.
    int anzKanten_ = 0;
    int anzBuchstaben_ = 0;
    int platzBits_ = 0;
    std::array<BuchstabenId, MaxKanten> anfang_;
    std::array<BuchstabenId, MaxKanten> ende_;
    std::array<Buchstabe, MaxBuchstaben> buchstaben_;
    std::array<Buchstabe, MaxPlaetze> schluessel_;     // read only where idPlusEins_ is set
    std::array<std::uint8_t, MaxPlaetze> idPlusEins_;  // 0 marks a free slot
};

}  // namespace eulerkreis::detail
