// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What one click of the practice mode costs beside one click of "Finde Eulerkreis" on the
// same graph: judging every edge from the start (as a drawing would to mark the allowed
// ones), one tip from the start, and a whole walk taken by following the tips. Beside them
// what the widened window computes only when asked, each to stay under one frame (16 ms):
// the count of ways with the number of the circuit found, and the two answers to "Wie wird
// er eulersch?", on the largest lists and on lists as large with all ten nodes odd.
#include <benchmark/benchmark.h>

#include "benchgraphen.h"
#include "graph/eulersch.h"
#include "graph/graph.h"
#include "graph/uebung.h"
#include "graph/wegzahl.h"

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

// 100 edges on ten nodes, every one of odd degree: the ten-clique twice, one edge from each
// node to the next, and a loop at every second node. The most odd letters the answers pair.
TGraph ZehnUngerade() {
    const std::u32string n = U"ABCDEFGHIJ";
    Zeilen knoten, kanten;
    for (const char32_t a : n) {
        knoten.push_back(std::u32string(1, a));
    }
    for (int mal = 0; mal < 2; ++mal) {
        for (std::size_t i = 0; i < n.size(); ++i) {
            for (std::size_t j = i + 1; j < n.size(); ++j) {
                kanten.push_back({n[i], n[j]});
            }
        }
    }
    for (std::size_t i = 0; i < n.size(); i += 2) {
        kanten.push_back({n[i], n[i + 1]});
        kanten.push_back({n[i], n[i]});
    }
    return Gelesen(knoten, kanten);
}

// On the graph with an Euler path from A where there is no circuit.
void WegeZaehlen(benchmark::State& state, TGraph (*graph)()) {
    const TGraph g = graph();
    TWeg w;
    if (!SucheEulerkreis(g, w)) {
        w.Anzahl = 0;
    }
    std::vector<int> kanten(w.KanteJeSchritt.begin(), w.KanteJeSchritt.begin() + w.Anzahl);
    const Buchstabe start = w.Anzahl > 0 ? w.Schritte[0].Von : g.Kanten[0].Anfang;
    for (auto _ : state) {
        Wegzaehler z(g);
        benchmark::DoNotOptimize(z.Zaehle(start));
        benchmark::DoNotOptimize(z.Nummer(start, kanten));
    }
}

void DoppeltGehenBeide(benchmark::State& state, TGraph (*graph)()) {
    const TGraph g = graph();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoppeltGehen(g, Ziel::Eulerkreis));
        benchmark::DoNotOptimize(DoppeltGehen(g, Ziel::Eulerweg));
    }
}

void ErgaenzenBeide(benchmark::State& state, TGraph (*graph)()) {
    const TGraph g = graph();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ergaenzen(g, Ziel::Eulerkreis));
        benchmark::DoNotOptimize(Ergaenzen(g, Ziel::Eulerweg));
    }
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

BENCHMARK_CAPTURE(WegeZaehlen, ZehnmalZehn, ZehnmalZehn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, ZehnUngerade, ZehnUngerade)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DoppeltGehenBeide, ZehnmalZehn, ZehnmalZehn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DoppeltGehenBeide, ZehnUngerade, ZehnUngerade)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ErgaenzenBeide, ZehnmalZehn, ZehnmalZehn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ErgaenzenBeide, ZehnUngerade, ZehnUngerade)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
