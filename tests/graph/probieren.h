// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Checks by brute force for the bridges, the practice mode and the repairs, written without
// the core: random small multigraphs, a union-find count of pieces, a search of every trail,
// and the fewest extra edges by trying every choice of them.
#pragma once

#include <algorithm>
#include <bitset>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis::testing {

// Up to `maxKanten` edges over a few letters, so that loops, parallel edges, bridges and
// separate pieces are all common.
inline TGraph ZufallsMultigraph(std::mt19937& zufall, int maxKanten) {
    static const std::u32string alphabet = U"ABCDE";
    const std::size_t anzBuchstaben = 2 + zufall() % (alphabet.size() - 1);
    auto buchstabe = [&] { return alphabet[zufall() % anzBuchstaben]; };
    TGraph g;
    g.AnzKnoten = static_cast<int>(anzBuchstaben);
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = alphabet[i];
    }
    g.AnzKanten = 1 + static_cast<int>(zufall() % maxKanten);
    for (int k = 0; k < g.AnzKanten; ++k) {
        g.Kanten[k] = {buchstabe(), buchstabe()};
    }
    return g;
}

// How many pieces the unwalked edges form, edge `ohne` left out, counting every letter an
// edge names (so a letter left with no edge is a piece of its own).
inline int AnzStuecke(const TGraph& g, const std::bitset<MaxKanten>& gegangen, int ohne) {
    std::vector<Buchstabe> buchstaben;
    for (int k = 0; k < g.AnzKanten; ++k) {
        for (const Buchstabe b : {g.Kanten[k].Anfang, g.Kanten[k].Ende}) {
            if (std::find(buchstaben.begin(), buchstaben.end(), b) == buchstaben.end()) {
                buchstaben.push_back(b);
            }
        }
    }
    std::vector<int> vater(buchstaben.size());
    std::iota(vater.begin(), vater.end(), 0);
    auto wurzel = [&](int i) {
        while (vater[i] != i) {
            i = vater[i];
        }
        return i;
    };
    auto index = [&](Buchstabe b) {
        return static_cast<int>(std::find(buchstaben.begin(), buchstaben.end(), b) -
                                buchstaben.begin());
    };
    int stuecke = static_cast<int>(buchstaben.size());
    for (int k = 0; k < g.AnzKanten; ++k) {
        if (k == ohne || gegangen[k]) {
            continue;
        }
        const int a = wurzel(index(g.Kanten[k].Anfang));
        const int b = wurzel(index(g.Kanten[k].Ende));
        if (a != b) {
            vater[a] = b;
            --stuecke;
        }
    }
    return stuecke;
}

// Whether some order of the unwalked edges is one trail from `hier`: tries them all.
inline bool KannAllesGehen(const TGraph& g, std::bitset<MaxKanten> gegangen, Buchstabe hier) {
    bool rest = false;
    for (int k = 0; k < g.AnzKanten; ++k) {
        if (gegangen[k]) {
            continue;
        }
        rest = true;
        const TKante& e = g.Kanten[k];
        if (e.Anfang != hier && e.Ende != hier) {
            continue;
        }
        gegangen.set(k);
        if (KannAllesGehen(g, gegangen, e.Anfang == hier ? e.Ende : e.Anfang)) {
            return true;
        }
        gegangen.reset(k);
    }
    return !rest;
}

// The graph with extra edges (or arrows) appended.
inline TGraph Mit(TGraph g, const std::vector<TKante>& dazu) {
    for (const TKante& e : dazu) {
        g.Kanten[g.AnzKanten++] = e;
    }
    return g;
}

// The fewest extra edges, each from `auswahl` (repeats allowed), after which `erfuellt`
// holds for the graph with them; -1 beyond `bis`. Every multiset of each size is tried.
template <class Bedingung>
int WenigsteDurchProbieren(const TGraph& g, const std::vector<TKante>& auswahl, int bis,
                           Bedingung erfuellt) {
    for (int anzahl = 0; anzahl <= bis; ++anzahl) {
        std::vector<std::size_t> wahl(anzahl, 0);  // non-decreasing: a multiset
        while (true) {
            std::vector<TKante> dazu;
            for (const std::size_t i : wahl) {
                dazu.push_back(auswahl[i]);
            }
            if (erfuellt(Mit(g, dazu))) {
                return anzahl;
            }
            int stelle = anzahl - 1;
            while (stelle >= 0 && wahl[stelle] + 1 == auswahl.size()) {
                --stelle;
            }
            if (stelle < 0) {
                break;
            }
            ++wahl[stelle];
            for (int i = stelle + 1; i < anzahl; ++i) {
                wahl[i] = wahl[stelle];
            }
        }
    }
    return -1;
}

}  // namespace eulerkreis::testing
