// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One click of "Finde Eulerkreis" as the core does it, side by side with the graph library
// LEMON doing the same job from the same lines: read the node and edge lines, test for an
// Euler circuit, walk it to its end.
#include <benchmark/benchmark.h>

#include <string>

#include "benchgraphen.h"
#include "graph/graph.h"
#include "graph/suchzug.h"
#include "lemon_klick.h"

namespace {

using eulerkreis::Zeilen;
using eulerkreis::bench::LemonKlick;
using namespace eulerkreis::bench;

// The steps of the circuit the core finds, or -1 when it finds none. Kept out of line, as
// LemonKlick is, so that callgrind can count the instructions of one click.
[[gnu::noinline]] int UnserKlick(const Fall& fall, eulerkreis::TGraph& graph) {
    if (!eulerkreis::LiesGraph(fall.knoten, fall.kanten, graph).Ok()) {
        return -1;
    }
    const bool ja = eulerkreis::PruefeEulerkreis(graph);
    benchmark::DoNotOptimize(ja);
    eulerkreis::TWeg weg;
    const bool gefunden = eulerkreis::SucheEulerkreis(graph, weg);
    benchmark::DoNotOptimize(weg);
    return gefunden ? weg.Anzahl : -1;
}

// Both sides must find a circuit over every edge, or the figures compare different work.
bool BeideFindenKreis(const Fall& fall) {
    eulerkreis::TGraph graph;
    const int kanten = static_cast<int>(fall.kanten.size());
    return UnserKlick(fall, graph) == kanten && LemonKlick(fall.knoten, fall.kanten) == kanten;
}

void Eulerkreis(benchmark::State& state, const Fall& (*fall)()) {
    if (!BeideFindenKreis(fall())) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    // The window keeps its graph record from click to click.
    eulerkreis::TGraph graph;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnserKlick(fall(), graph));
    }
}

void Lemon(benchmark::State& state, const Fall& (*fall)()) {
    if (!BeideFindenKreis(fall())) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(LemonKlick(fall().knoten, fall().kanten));
    }
}

// Recording every move of the search with the trail after each, as a replay of the search
// needs it, beside the search alone on the same graph.
void Aufzeichnung(benchmark::State& state, const Fall& (*fall)(), int drehungen) {
    eulerkreis::TGraph graph;
    if (!eulerkreis::LiesGraph(fall().knoten, fall().kanten, graph).Ok()) {
        state.SkipWithError("the lines do not read");
        return;
    }
    int gezaehlt = 0;
    for (const eulerkreis::Suchzug& zug : eulerkreis::ZeichneSucheAuf(graph)) {
        gezaehlt += zug.Art == eulerkreis::Zugart::Drehung ? zug.Drehungen : 0;
    }
    if (gezaehlt != drehungen) {
        state.SkipWithError("not the rotations the graph is known for");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::ZeichneSucheAuf(graph));
    }
}

void NurSuche(benchmark::State& state, const Fall& (*fall)()) {
    eulerkreis::TGraph graph;
    if (!eulerkreis::LiesGraph(fall().knoten, fall().kanten, graph).Ok()) {
        state.SkipWithError("the lines do not read");
        return;
    }
    for (auto _ : state) {
        eulerkreis::TWeg weg;
        benchmark::DoNotOptimize(eulerkreis::SucheEulerkreis(graph, weg));
        benchmark::DoNotOptimize(weg);
    }
}

BENCHMARK_CAPTURE(Eulerkreis, Beispiel, Beispiel);
BENCHMARK_CAPTURE(Lemon, Beispiel, Beispiel);
BENCHMARK_CAPTURE(Eulerkreis, ZehnmalZehn, ZehnmalZehn);
BENCHMARK_CAPTURE(Lemon, ZehnmalZehn, ZehnmalZehn);
BENCHMARK_CAPTURE(Eulerkreis, DoppelterPfad, DoppelterPfad);
BENCHMARK_CAPTURE(Lemon, DoppelterPfad, DoppelterPfad);
BENCHMARK_CAPTURE(Eulerkreis, DoppelterPfadMitSchlaufen, DoppelterPfadMitSchlaufen);
BENCHMARK_CAPTURE(Lemon, DoppelterPfadMitSchlaufen, DoppelterPfadMitSchlaufen);
BENCHMARK_CAPTURE(NurSuche, DoppelterPfadMitSchlaufen, DoppelterPfadMitSchlaufen);
BENCHMARK_CAPTURE(Aufzeichnung, DoppelterPfadMitSchlaufen, DoppelterPfadMitSchlaufen, 2450)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
