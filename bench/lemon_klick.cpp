// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The LEMON side of the benchmarks. LEMON 1.3 uses allocator members that C++20 removed,
// so this file alone is compiled as C++17.
#include "lemon_klick.h"

#include <benchmark/benchmark.h>

#include <lemon/euler.h>
#include <lemon/list_graph.h>

#include <unordered_map>

namespace eulerkreis::bench {

namespace {

// The click with LEMON's graph type `G` and its Euler iterator `Kreis`: the graph built from
// the lists, the test, and the walk from the first listed node; `verbinde` adds one edge or
// arrow.
template <typename G, template <typename> class Kreis, typename Verbinde>
int Klick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen, Verbinde verbinde) {
    G g;
    std::unordered_map<Buchstabe, typename G::Node> knotenVon;
    auto knoten = [&](Buchstabe b) {
        const auto [it, neu] = knotenVon.try_emplace(b);
        if (neu) {
            it->second = g.addNode();
        }
        return it->second;
    };
    for (const std::u32string& zeile : kantenZeilen) {
        if (zeile.size() >= 2) {
            verbinde(g, knoten(zeile[0]), knoten(zeile[1]));
        }
    }
    const bool ja = lemon::eulerian(g);
    benchmark::DoNotOptimize(ja);
    if (!ja) {
        return -1;
    }
    typename G::Node start = lemon::INVALID;
    for (const std::u32string& zeile : knotenZeilen) {
        if (zeile.empty()) {
            continue;
        }
        if (const auto it = knotenVon.find(zeile[0]); it != knotenVon.end()) {
            start = it->second;
            break;
        }
    }
    int schritte = 0;
    for (Kreis<G> it(g, start); it != lemon::INVALID; ++it) {
        typename G::Arc bogen = it;
        benchmark::DoNotOptimize(bogen);
        ++schritte;
    }
    return schritte;
}

// How one line joins its two nodes. Not lambdas inside the two functions below: their names
// would hold those functions' names, and the instruction count (befehle_zaehlen.sh) toggles
// its collection on every function so named.
struct AlsKante {
    void operator()(lemon::ListGraph& g, lemon::ListGraph::Node a, lemon::ListGraph::Node b) const {
        g.addEdge(a, b);
    }
};
struct AlsPfeil {
    void operator()(lemon::ListDigraph& g, lemon::ListDigraph::Node a,
                    lemon::ListDigraph::Node b) const {
        g.addArc(a, b);
    }
};

}  // namespace

// Each keeps its result past the call, so the call is no jump out of it: the instruction
// count (befehle_zaehlen.sh) collects inside these two functions only.
int LemonKlick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen) {
    int schritte = Klick<lemon::ListGraph, lemon::EulerIt>(knotenZeilen, kantenZeilen, AlsKante{});
    benchmark::DoNotOptimize(schritte);
    return schritte;
}

int LemonPfeilklick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen) {
    int schritte =
        Klick<lemon::ListDigraph, lemon::DiEulerIt>(knotenZeilen, kantenZeilen, AlsPfeil{});
    benchmark::DoNotOptimize(schritte);
    return schritte;
}

}  // namespace eulerkreis::bench
