// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The LEMON side of the benchmark along arrows, compiled as C++17 (see lemon_klick.cpp).
#include "pfeile_lemon.h"

#include <benchmark/benchmark.h>

#include <lemon/euler.h>
#include <lemon/list_graph.h>

#include <unordered_map>

namespace eulerkreis::bench {

// Nodes come from the arrow lines alone; the node list only picks where the walk starts.
int LemonPfeilklick(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen) {
    using Digraph = lemon::ListDigraph;
    Digraph g;
    std::unordered_map<Buchstabe, Digraph::Node> knotenVon;
    auto knoten = [&](Buchstabe b) {
        // One lookup serves both cases: a new letter gets an empty entry that addNode fills at
        // once, a known one its existing node, so "AB" and "BC" share B.
        const auto [it, neu] = knotenVon.try_emplace(b);
        if (neu) {
            it->second = g.addNode();
        }
        return it->second;
    };
    for (const std::u32string& zeile : kantenZeilen) {
        if (zeile.size() >= 2) {
            g.addArc(knoten(zeile[0]), knoten(zeile[1]));
        }
    }
    const bool ja = lemon::eulerian(g);
    benchmark::DoNotOptimize(ja);
    // Past this test the walk covers every arrow, so the count below equals their number: "AB",
    // "BC", "CA" give 3.
    if (!ja) {
        return -1;
    }
    Digraph::Node start = lemon::INVALID;
    for (const std::u32string& zeile : knotenZeilen) {
        if (zeile.empty()) {
            continue;
        }
        // A listed letter without arrows has no map entry and is passed over: A, B with "BC", "CB"
        // starts at B.
        if (const auto it = knotenVon.find(zeile[0]); it != knotenVon.end()) {
            start = it->second;
            break;
        }
    }
    int schritte = 0;
    for (lemon::DiEulerIt<Digraph> it(g, start); it != lemon::INVALID; ++it) {
        Digraph::Arc bogen = it;
        benchmark::DoNotOptimize(bogen);
        ++schritte;
    }
    return schritte;
}

}  // namespace eulerkreis::bench
