// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What one click of the practice mode costs beside one click of "Finde Eulerkreis" on the
// same graph: judging every edge from the start (as a drawing would to mark the allowed
// ones), one tip from the start, and a whole walk taken by following the tips.
#include <benchmark/benchmark.h>

#include "benchgraphen.h"
#include "graph/graph.h"
#include "graph/uebung.h"

namespace {

using namespace eulerkreis;

TGraph Gelesen(const Zeilen& knoten, const Zeilen& kanten) {
    TGraph g;
    if (!LiesGraph(knoten, kanten, g).Ok()) {
        std::abort();
    }
    return g;
}

TGraph Beispiel() {
    return Gelesen(bench::Beispiel().knoten, bench::Beispiel().kanten);
}

TGraph ZehnmalZehn() {
    return Gelesen(bench::ZehnmalZehn().knoten, bench::ZehnmalZehn().kanten);
}

void Suche(benchmark::State& state, TGraph (*graph)()) {
    const TGraph g = graph();
    for (auto _ : state) {
        TWeg w;
        benchmark::DoNotOptimize(SucheEulerkreis(g, w));
        benchmark::DoNotOptimize(w);
    }
}

void AlleKantenBeurteilen(benchmark::State& state, TGraph (*graph)()) {
    Uebung u(graph());
    u.Beginne(u.Graph().Kanten[0].Anfang);
    for (auto _ : state) {
        for (int k = 0; k < u.AnzKanten(); ++k) {
            benchmark::DoNotOptimize(u.Pruefe(k));
        }
    }
}

void EinTipp(benchmark::State& state, TGraph (*graph)()) {
    Uebung u(graph());
    u.Beginne(u.Graph().Kanten[0].Anfang);
    for (auto _ : state) {
        benchmark::DoNotOptimize(u.Tipp());
    }
}

void GanzerWegNachTipps(benchmark::State& state, TGraph (*graph)()) {
    Uebung u(graph());
    for (auto _ : state) {
        u.Beginne(u.Graph().Kanten[0].Anfang);
        for (int k = u.Tipp(); k >= 0; k = u.Tipp()) {
            u.Gehe(k);
        }
        benchmark::DoNotOptimize(u.AnzUebrig());
    }
}

BENCHMARK_CAPTURE(Suche, Beispiel, Beispiel);
BENCHMARK_CAPTURE(AlleKantenBeurteilen, Beispiel, Beispiel);
BENCHMARK_CAPTURE(EinTipp, Beispiel, Beispiel);
BENCHMARK_CAPTURE(GanzerWegNachTipps, Beispiel, Beispiel);
BENCHMARK_CAPTURE(Suche, ZehnmalZehn, ZehnmalZehn);
BENCHMARK_CAPTURE(AlleKantenBeurteilen, ZehnmalZehn, ZehnmalZehn);
BENCHMARK_CAPTURE(EinTipp, ZehnmalZehn, ZehnmalZehn);
BENCHMARK_CAPTURE(GanzerWegNachTipps, ZehnmalZehn, ZehnmalZehn);

}  // namespace

BENCHMARK_MAIN();
