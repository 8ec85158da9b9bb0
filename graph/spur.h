// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Internal to the core: the trail of the rotating search, shared by the search along edges
// (suchen.cpp) and the one along arrows (pfeile.cpp).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "graph/graph.h"
#include "graph/kantenindex.h"

namespace eulerkreis::detail {

// The trail so far, in two runs of one array: it reads from `kopf_` to the array's end,
// then from the array's start up to `fuss_`. A new last step goes in at `fuss_`, so walking
// moves nothing; rotating left moves the rotated steps from the front run behind the back
// one, at most the whole trail for a whole run of rotations.
class Spur {
public:
    struct Schritt {
        BuchstabenId von;
        BuchstabenId nach;
        std::uint8_t kante;
    };

    int Anzahl() const { return fuss_ + (MaxSchritte - kopf_); }
    void Anhaengen(Schritt s) { plaetze_[fuss_++] = s; }  // fuss_ < kopf_ while there is room
    // How many single left rotations bring a step that `passt` to the end of the trail:
    // one more than the place of the first such step, or 0 when there is none.
    template <class Bedingung>
    int DrehungenBis(Bedingung passt) const {
        const auto anfang = plaetze_.begin();
        const auto kopf = anfang + kopf_;
        const auto ende = plaetze_.end();
        if (const auto it = std::find_if(kopf, ende, passt); it != ende) {
            return static_cast<int>(it - kopf) + 1;
        }
        const auto fuss = anfang + fuss_;
        if (const auto it = std::find_if(anfang, fuss, passt); it != fuss) {
            return static_cast<int>((ende - kopf) + (it - anfang)) + 1;
        }
        return 0;
    }
    // Moves the first n steps (0 < n <= Anzahl) behind the last, in their order.
    void RotiereLinks(int n) {
        const int vorne = MaxSchritte - kopf_;
        if (n <= vorne) {
            // The first n steps of the front run go behind the back run (the two may touch).
            std::copy(plaetze_.begin() + kopf_, plaetze_.begin() + kopf_ + n,
                      plaetze_.begin() + fuss_);
            kopf_ += n;
            fuss_ += n;
            return;
        }
        // The whole front run goes behind, and with it the back run's first n - vorne
        // steps: what stays in front is the rest of the back run, put before the front run.
        const int bleibt = n - vorne;
        std::copy_backward(plaetze_.begin() + bleibt, plaetze_.begin() + fuss_,
                           plaetze_.begin() + kopf_);
        kopf_ -= fuss_ - bleibt;
        fuss_ = bleibt;
    }
    Schritt Letzter() const { return fuss_ > 0 ? plaetze_[fuss_ - 1] : plaetze_.back(); }
    Schritt operator[](int i) const {
        const int vorne = MaxSchritte - kopf_;
        return i < vorne ? plaetze_[kopf_ + i] : plaetze_[i - vorne];
    }
    // Calls f(i, step) for every step in trail order: the two runs one after the other,
    // without telling them apart at every step.
    template <class F>
    void FuerJeden(F f) const {
        int i = 0;
        for (int p = kopf_; p < MaxSchritte; ++p) {
            f(i++, plaetze_[p]);
        }
        for (int p = 0; p < fuss_; ++p) {
            f(i++, plaetze_[p]);
        }
    }

private:
    std::array<Schritt, MaxSchritte> plaetze_{};
    int kopf_ = MaxSchritte;  // the front run is empty until a rotation makes one
    int fuss_ = 0;
};

}  // namespace eulerkreis::detail
