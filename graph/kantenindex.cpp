// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/kantenindex.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace eulerkreis::detail {

Kantenindex::Kantenindex(const TGraph& g)
    : anzKanten_(KantenImGraph(g)),
      // More than 4 slots per edge, as an edge brings at most 2 new letters.
      platzBits_(std::bit_width(static_cast<unsigned>(4 * anzKanten_ + 1))) {
    static_assert((1 << std::bit_width(4u * MaxKanten + 1)) <= MaxPlaetze);
    std::fill_n(idPlusEins_.begin(), 1 << platzBits_, 0);
    for (int k = 0; k < anzKanten_; ++k) {
        anfang_[k] = Aufnehmen(g.Kanten[k].Anfang);
        ende_[k] = Aufnehmen(g.Kanten[k].Ende);
    }
}

int Kantenindex::Platz(Buchstabe b) const {
    // Fibonacci hashing spreads neighbouring code points over the table.
    auto platz =
        static_cast<int>((static_cast<std::uint32_t>(b) * 2654435769u) >> (32 - platzBits_));
    const int maske = (1 << platzBits_) - 1;
    while (idPlusEins_[platz] != 0 && schluessel_[platz] != b) {
        platz = (platz + 1) & maske;
    }
    return platz;
}

BuchstabenId Kantenindex::Aufnehmen(Buchstabe b) {
    const int platz = Platz(b);
    if (idPlusEins_[platz] == 0) {
        schluessel_[platz] = b;
        buchstaben_[anzBuchstaben_] = b;
        idPlusEins_[platz] = static_cast<std::uint8_t>(++anzBuchstaben_);
    }
    return static_cast<BuchstabenId>(idPlusEins_[platz] - 1);
}

int Kantenindex::IdVon(Buchstabe b) const {
    const int platz = Platz(b);
    return idPlusEins_[platz] == 0 ? -1 : idPlusEins_[platz] - 1;
}

namespace {

// Union-find over letter ids; the sizes are tiny, so path halving alone is enough.
struct Teile {
    std::array<BuchstabenId, MaxBuchstaben> vorgaenger{};  // only the first n are used

    explicit Teile(int n) { std::iota(vorgaenger.begin(), vorgaenger.begin() + n, 0); }

    BuchstabenId Wurzel(BuchstabenId x) {
        while (vorgaenger[x] != x) {
            x = vorgaenger[x] = vorgaenger[vorgaenger[x]];
        }
        return x;
    }
    // Returns true when the two were in different pieces.
    bool Verbinde(BuchstabenId a, BuchstabenId b) {
        a = Wurzel(a);
        b = Wurzel(b);
        vorgaenger[a] = b;
        return a != b;
    }
};

}  // namespace

bool Kantenindex::AlleGerade() const {
    std::array<bool, MaxBuchstaben> ungerade{};
    for (int k = 0; k < anzKanten_; ++k) {
        ungerade[anfang_[k]] = !ungerade[anfang_[k]];
        ungerade[ende_[k]] = !ungerade[ende_[k]];
    }
    return std::none_of(ungerade.begin(), ungerade.begin() + anzBuchstaben_,
                        [](bool u) { return u; });
}

bool Kantenindex::HatEulerkreis() const {
    if (!AlleGerade()) {
        return false;
    }
    // Every letter here is named by an edge, so one piece of letters is one piece of edges.
    // Once all letters are one piece, the remaining edges cannot change that.
    Teile teile(anzBuchstaben_);
    int stuecke = anzBuchstaben_;
    for (int k = 0; k < anzKanten_ && stuecke > 1; ++k) {
        stuecke -= teile.Verbinde(anfang_[k], ende_[k]) ? 1 : 0;
    }
    return stuecke <= 1;
}

int Kantenindex::TeileDerKanten(std::array<int, MaxKanten>& teilDerKante) const {
    Teile teile(anzBuchstaben_);
    for (int k = 0; k < anzKanten_; ++k) {
        teile.Verbinde(anfang_[k], ende_[k]);
    }
    // Number the pieces by their first edges, through the root of each edge's letters.
    std::array<int, MaxBuchstaben> teilDerWurzel;
    teilDerWurzel.fill(-1);
    int anzTeile = 0;
    for (int k = 0; k < anzKanten_; ++k) {
        int& teil = teilDerWurzel[teile.Wurzel(anfang_[k])];
        if (teil < 0) {
            teil = anzTeile++;
        }
        teilDerKante[k] = teil;
    }
    return anzTeile;
}

}  // namespace eulerkreis::detail
