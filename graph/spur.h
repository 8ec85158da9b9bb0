// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Internal to the core: the trail of the rotating search and the search's walk itself, one
// rule shared by the search along edges (suchen.cpp) and the one along arrows (pfeile.cpp).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "graph/graph.h"
#include "graph/kantenindex.h"
#include "graph/suchzug.h"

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

// What follows works on either index of the letters (Kantenindex for edges, the arrows'
// own): both number the letters and give each edge's or arrow's ends and each id's letter.

// The first listed node that an edge touches, else the first end of the first edge. Along
// balanced arrows a letter that an arrow touches is one that an arrow leaves.
template <class Index>
BuchstabenId Startbuchstabe(const TGraph& g, const Index& index) {
    for (int i = 0; i < KnotenImGraph(g); ++i) {
        if (const int id = index.IdVon(g.Knoten[i]); id >= 0) {
            return static_cast<BuchstabenId>(id);
        }
    }
    return index.Anfang(0);
}

template <class Index>
void Uebertrage(const Spur& spur, const Index& index, TWeg& W) {
    W.Anzahl = spur.Anzahl();
    spur.FuerJeden([&](int i, Spur::Schritt s) {
        W.Schritte[i] = {index.BuchstabeVon(s.von), index.BuchstabeVon(s.nach)};
        W.KanteJeSchritt[i] = s.kante;
    });
}

// Tells the observer of a move, with the trail as it is now.
template <class Index>
void Melde(Suchbeobachter& beobachter, Suchzug& zug, const Spur& spur, const Index& index) {
    Uebertrage(spur, index, zug.Weg);
    beobachter.Zug(zug);
}

// The rule: from `aktuell`, always the unwalked edge (or arrow) with the highest index; when
// stuck, the trail is rotated left until it ends at a letter with one, and the walk goes on
// from there. `frei` holds what is left: HoechsteFreie(b) (that edge out of b, or -1),
// HatFreie(b), and Nimm(k, b), which walks k from b and returns where it leads. Tells
// `beobachter` of each move when there is one. False when the walk is stuck where no
// rotation helps: then some edges do not hang together with the start.
template <class Index, class Frei>
bool GeheRund(const Index& index, Frei& frei, BuchstabenId aktuell, Suchbeobachter* beobachter,
              Spur& spur) {
    for (int gegangen = 0; gegangen < index.AnzKanten();) {
        if (const int k = frei.HoechsteFreie(aktuell); k >= 0) {
            const BuchstabenId dort = frei.Nimm(k, aktuell);
            spur.Anhaengen({aktuell, dort, static_cast<std::uint8_t>(k)});
            ++gegangen;
            if (beobachter) {
                Suchzug zug;
                zug.Kante = k;
                zug.Schritt = {index.BuchstabeVon(aktuell), index.BuchstabeVon(dort)};
                Melde(*beobachter, zug, spur, index);
            }
            aktuell = dort;
            continue;
        }
        if (beobachter) {
            Suchzug zug;
            zug.Art = Zugart::Festgefahren;
            zug.Bei = index.BuchstabeVon(aktuell);
            Melde(*beobachter, zug, spur, index);
        }
        const int drehungen =
            spur.DrehungenBis([&](Spur::Schritt s) { return frei.HatFreie(s.nach); });
        if (drehungen == 0) {
            return false;  // no step ends where the walk could go on: it never would
        }
        spur.RotiereLinks(drehungen);
        aktuell = spur.Letzter().nach;
        if (beobachter) {
            Suchzug zug;
            zug.Art = Zugart::Drehung;
            zug.Bei = index.BuchstabeVon(aktuell);
            zug.Drehungen = drehungen;
            Melde(*beobachter, zug, spur, index);
        }
    }
    return true;
}

}  // namespace eulerkreis::detail
