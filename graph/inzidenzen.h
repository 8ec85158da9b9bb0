// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Internal to the core: each letter's edges, for the walks that always take the unwalked
// edge with the highest index (the circuit search and the Euler path).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "graph/kantenindex.h"

namespace eulerkreis::detail {

// Each letter's edges in increasing index order (a loop once), in one flat array, and
// which of them are walked.
class Inzidenzen {
public:
    explicit Inzidenzen(const Kantenindex& kantenindex) {
        const int n = kantenindex.AnzBuchstaben();
        std::fill_n(frei_.begin(), n, 0);
        std::fill_n(benutzt_.begin(), kantenindex.AnzKanten(), false);
        for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
            ++frei_[kantenindex.Anfang(k)];
            if (kantenindex.Ende(k) != kantenindex.Anfang(k)) {
                ++frei_[kantenindex.Ende(k)];
            }
        }
        beginn_[0] = 0;
        for (int b = 0; b < n; ++b) {
            beginn_[b + 1] = static_cast<std::uint8_t>(beginn_[b] + frei_[b]);
            oben_[b] = beginn_[b];  // filled upwards, then used as the top of the stack
        }
        for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
            kanten_[oben_[kantenindex.Anfang(k)]++] = static_cast<std::uint8_t>(k);
            if (kantenindex.Ende(k) != kantenindex.Anfang(k)) {
                kanten_[oben_[kantenindex.Ende(k)]++] = static_cast<std::uint8_t>(k);
            }
        }
    }

    // The unwalked edge with the highest index at letter b, or -1. Walked edges are
    // dropped for good: once walked, an edge never qualifies again.
    int HoechsteFreie(BuchstabenId b) {
        while (oben_[b] > beginn_[b] && benutzt_[kanten_[oben_[b] - 1]]) {
            --oben_[b];
        }
        return oben_[b] > beginn_[b] ? kanten_[oben_[b] - 1] : -1;
    }

    bool HatFreie(BuchstabenId b) const { return frei_[b] > 0; }

    void Benutze(int kante, BuchstabenId anfang, BuchstabenId ende) {
        benutzt_[kante] = true;
        --frei_[anfang];
        if (ende != anfang) {
            --frei_[ende];
        }
    }

private:
    // Filled up to the counts before they are read: clearing them whole costs a third
    // more time on a click of a small graph. 8-bit offsets: at most 2 * MaxKanten = 200.
    std::array<std::uint8_t, MaxBuchstaben + 1> beginn_;
    std::array<std::uint8_t, MaxBuchstaben> oben_;
    std::array<std::uint8_t, MaxBuchstaben> frei_;  // unwalked edges per letter
    std::array<std::uint8_t, 2 * MaxKanten> kanten_;
    std::array<bool, MaxKanten> benutzt_;
};

}  // namespace eulerkreis::detail
