// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The LEMON side of "Doppelt gehen". LEMON 1.3 uses allocator members that C++20 removed,
// so this file alone is compiled as C++17.
#include "exakt_lemon.h"

#include <lemon/bfs.h>
#include <lemon/full_graph.h>
#include <lemon/list_graph.h>
#include <lemon/matching.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace eulerkreis::bench {

// Turns the graph into a minimum-cost pairing problem and reads the doubled edges back out of the
// solution. Degrees pick the odd letters, a search from each gives the distances, the matching
// decides who pairs with whom, and the search trees supply the paths. One index i ties these
// together: ungerade[i], suchen[i] and node i of voll mean the same letter.
std::vector<int> LemonDoppeltGehen(const TGraph& g, bool einPaarFrei) {
    using Graph = lemon::ListGraph;
    Graph graph;
    std::unordered_map<Buchstabe, Graph::Node> knotenVon;
    Graph::EdgeMap<int> indexDerKante(graph);
    const auto knoten = [&](Buchstabe b) {
        const auto [it, neu] = knotenVon.try_emplace(b);
        if (neu) {
            it->second = graph.addNode();
        }
        return it->second;
    };
    for (int k = 0; k < g.AnzKanten; ++k) {
        const Graph::Edge e = graph.addEdge(knoten(g.Kanten[k].Anfang), knoten(g.Kanten[k].Ende));
        indexDerKante[e] = k;
    }
    std::vector<Graph::Node> ungerade;
    for (Graph::NodeIt v(graph); v != lemon::INVALID; ++v) {
        int grad = 0;
        for (Graph::IncEdgeIt e(graph, v); e != lemon::INVALID; ++e) {
            // A loop adds an even amount, so it cannot change whether a letter is odd.
            grad += graph.u(e) == graph.v(e) ? 2 : 1;
        }
        if (grad % 2 != 0) {
            ungerade.push_back(v);
        }
    }
    const int n = static_cast<int>(ungerade.size());
    if (n == 0 || (einPaarFrei && n == 2)) {
        return {};
    }
    std::vector<std::unique_ptr<lemon::Bfs<Graph>>> suchen;
    for (const Graph::Node v : ungerade) {
        suchen.push_back(std::make_unique<lemon::Bfs<Graph>>(graph));
        suchen.back()->run(v);
    }
    // The two extra nodes each absorb one odd letter at no cost: with n = 4, alle is 6 and just
    // one real pair is left to join.
    const int alle = einPaarFrei ? n + 2 : n;
    lemon::FullGraph voll(alle);
    lemon::FullGraph::EdgeMap<int> gewicht(voll);
    for (lemon::FullGraph::EdgeIt e(voll); e != lemon::INVALID; ++e) {
        const int i = voll.index(voll.u(e));
        const int j = voll.index(voll.v(e));
        if (i < n && j < n) {
            gewicht[e] = -suchen[i]->dist(ungerade[j]);
        } else {
            // With alle = 6 this is -24 * MaxKanten, while three pairs at real distances cost at
            // most 3 * MaxKanten.
            gewicht[e] = i < n || j < n ? 0 : -4 * MaxKanten * alle;  // the two extra: never
        }
    }
    lemon::MaxWeightedPerfectMatching<lemon::FullGraph, lemon::FullGraph::EdgeMap<int>> paarung(
        voll, gewicht);
    paarung.run();
    std::vector<bool> doppelt(g.AnzKanten);
    for (int i = 0; i < n; ++i) {
        const int j = voll.index(paarung.mate(voll(i)));
        // Each pair appears from both ends, so only the smaller index handles it.
        if (j <= i || j >= n) {
            continue;
        }
        for (Graph::Node hier = ungerade[j]; hier != ungerade[i];) {
            const Graph::Arc a = suchen[i]->predArc(hier);
            const int k = indexDerKante[a];
            // Toggled, because passing an edge two extra times leaves every parity as it was.
            doppelt[k] = !doppelt[k];
            hier = graph.source(a);
        }
    }
    std::vector<int> kanten;
    for (int k = 0; k < g.AnzKanten; ++k) {
        if (doppelt[k]) {
            kanten.push_back(k);
        }
    }
    return kanten;
}

}  // namespace eulerkreis::bench
