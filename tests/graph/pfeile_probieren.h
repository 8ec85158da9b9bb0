// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Brute force for arrows, written without the core: random directed multigraphs and a
// listing of every walk along the arrows.
#pragma once

#include <gtest/gtest.h>

#include <bitset>
#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis::testing {

// Up to `maxKanten` arrows over a few letters, so that loops, parallel and opposite arrows,
// letters only arrows name and separate pieces are all common.
inline TGraph ZufallsPfeilgraph(std::mt19937& zufall, int maxKanten) {
    static const std::u32string alphabet = U"ABCDE";
    const std::size_t anzBuchstaben = 2 + zufall() % (alphabet.size() - 1);
    auto buchstabe = [&] { return alphabet[zufall() % anzBuchstaben]; };
    TGraph g;
    // Sometimes not every letter is listed, sometimes in another order.
    g.AnzKnoten = static_cast<int>(anzBuchstaben - zufall() % 2);
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = alphabet[(i + zufall() % 2) % anzBuchstaben];
    }
    g.AnzKanten = static_cast<int>(zufall() % (maxKanten + 1));
    for (int k = 0; k < g.AnzKanten; ++k) {
        g.Kanten[k] = {buchstabe(), buchstabe()};
        if (k > 0 && zufall() % 4 == 0) {
            // A parallel or an opposite arrow of the one before.
            const TKante vorige = g.Kanten[k - 1];
            g.Kanten[k] = zufall() % 2 ? vorige : TKante{vorige.Ende, vorige.Anfang};
        }
    }
    return g;
}

// A random closed walk of up to `maxKanten` arrows over two to four letters, its arrows then
// shuffled, and every other time one arrow dropped: graphs with an Euler circuit or path,
// with loops and parallel arrows, which random arrows alone rarely give.
inline TGraph ZufallsPfeilrunde(std::mt19937& zufall, int maxKanten) {
    const int anzBuchstaben = 2 + static_cast<int>(zufall() % 3);
    auto buchstabe = [&] { return static_cast<Buchstabe>(U'A' + zufall() % anzBuchstaben); };
    TGraph g;
    g.AnzKnoten = anzBuchstaben;
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = static_cast<Buchstabe>(U'A' + i);
    }
    const int anzKanten = 1 + static_cast<int>(zufall() % maxKanten);
    const Buchstabe start = buchstabe();
    Buchstabe hier = start;
    for (int k = 0; k < anzKanten; ++k) {
        const Buchstabe weiter = k + 1 == anzKanten ? start : buchstabe();
        g.Kanten[k] = {hier, weiter};
        hier = weiter;
    }
    g.AnzKanten = anzKanten - static_cast<int>(zufall() % 2);
    std::shuffle(g.Kanten.begin(), g.Kanten.begin() + g.AnzKanten, zufall);
    return g;
}

// Every walk along all arrows from `hier`, as its arrows, the free arrows tried by index.
inline void AllePfeilwege(const TGraph& g, Buchstabe hier, std::vector<bool>& benutzt,
                          std::vector<int>& weg, std::vector<std::vector<int>>& wege) {
    if (static_cast<int>(weg.size()) == g.AnzKanten) {
        wege.push_back(weg);
        return;
    }
    for (int k = 0; k < g.AnzKanten; ++k) {
        if (benutzt[k] || g.Kanten[k].Anfang != hier) {
            continue;
        }
        benutzt[k] = true;
        weg.push_back(k);
        AllePfeilwege(g, g.Kanten[k].Ende, benutzt, weg, wege);
        weg.pop_back();
        benutzt[k] = false;
    }
}

inline std::vector<std::vector<int>> AllePfeilwege(const TGraph& g, Buchstabe start) {
    std::vector<bool> benutzt(g.AnzKanten);
    std::vector<int> weg;
    std::vector<std::vector<int>> wege;
    AllePfeilwege(g, start, benutzt, weg, wege);
    return wege;
}

// Whether some order of the unwalked arrows is one trail from `hier`: tries them all.
inline bool KannAllePfeileGehen(const TGraph& g, std::bitset<MaxKanten> gegangen, Buchstabe hier) {
    bool rest = false;
    for (int k = 0; k < g.AnzKanten; ++k) {
        if (gegangen[k]) {
            continue;
        }
        rest = true;
        if (g.Kanten[k].Anfang != hier) {
            continue;
        }
        gegangen.set(k);
        if (KannAllePfeileGehen(g, gegangen, g.Kanten[k].Ende)) {
            return true;
        }
        gegangen.reset(k);
    }
    return !rest;
}

// The letters the arrows name, in the order they first name them.
inline std::vector<Buchstabe> PfeilBuchstaben(const TGraph& g) {
    std::vector<Buchstabe> buchstaben;
    for (int k = 0; k < g.AnzKanten; ++k) {
        for (const Buchstabe b : {g.Kanten[k].Anfang, g.Kanten[k].Ende}) {
            if (std::find(buchstaben.begin(), buchstaben.end(), b) == buchstaben.end()) {
                buchstaben.push_back(b);
            }
        }
    }
    return buchstaben;
}

// Each step goes along the arrow it names, in its direction, each step begins where the
// one before ended, and every arrow is walked exactly once.
inline ::testing::AssertionResult GehtJedenPfeilEinmal(const TWeg& w, const TGraph& g) {
    if (w.Anzahl != g.AnzKanten) {
        return ::testing::AssertionFailure() << w.Anzahl << " steps for " << g.AnzKanten;
    }
    std::vector<bool> gegangen(g.AnzKanten);
    for (int i = 0; i < w.Anzahl; ++i) {
        const int k = w.KanteJeSchritt[i];
        if (k < 0 || k >= g.AnzKanten || gegangen[k]) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " names arrow " << k;
        }
        gegangen[k] = true;
        if (w.Schritte[i].Von != g.Kanten[k].Anfang || w.Schritte[i].Nach != g.Kanten[k].Ende) {
            return ::testing::AssertionFailure()
                   << "step " << i + 1 << " does not go along arrow " << k;
        }
        if (i > 0 && w.Schritte[i - 1].Nach != w.Schritte[i].Von) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " does not follow on";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace eulerkreis::testing
