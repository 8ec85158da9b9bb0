// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One click of "Finde Eulerkreis" along arrows, side by side with LEMON's DiEulerIt on the
// same lines: read the lists, test for an Euler circuit along the arrows, walk it to its
// end. And the exact count of ways on "Das Zahlenschloss" (all 100 codes 00..99 as arrows
// between the digits) with one step of browsing, each against a frame of 16 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "benchgraphen.h"
#include "graph/graph.h"
#include "graph/pfeile.h"
#include "graph/pfeilzahl.h"
#include "lemon_klick.h"

namespace {

using eulerkreis::Zeilen;
using namespace eulerkreis::bench;

// A small town's one-way streets with a circuit: ten arrows over six corners.
const Fall& Rundkurs() {
    static const Fall fall{{U"A", U"B", U"C", U"D", U"E", U"F"},
                           {U"AB", U"BC", U"CA", U"AD", U"DE", U"EA", U"BF", U"FC", U"CE", U"EB"}};
    return fall;
}

// The ten-cycle listed ten times, now one way round: 100 arrows.
const Fall& ZehnmalZehnPfeile() {
    return ZehnmalZehn();
}

// The lock: the digits as letters, every two-digit code as an arrow from its first digit
// to its second.
const Fall& Zahlenschloss() {
    static const Fall fall = [] {
        Fall f;
        for (char32_t a = U'0'; a <= U'9'; ++a) {
            f.knoten.push_back({a});
            for (char32_t b = U'0'; b <= U'9'; ++b) {
                f.kanten.push_back({a, b});
            }
        }
        return f;
    }();
    return fall;
}

// The doubled path of the edge benchmark: each pair of lines "xy", "yx" is a way there and
// back, so its arrows balance; the search rotates most here too.
const Fall& DoppelterPfadPfeile() {
    return DoppelterPfad();
}

[[gnu::noinline]] int UnserPfeilklick(const Fall& fall, eulerkreis::TGraph& graph) {
    if (!eulerkreis::LiesGraph(fall.knoten, fall.kanten, graph).Ok()) {
        return -1;
    }
    const bool ja = eulerkreis::PruefePfeilkreis(graph);
    benchmark::DoNotOptimize(ja);
    eulerkreis::TWeg weg;
    const bool gefunden = eulerkreis::SuchePfeilkreis(graph, weg);
    benchmark::DoNotOptimize(weg);
    return gefunden ? weg.Anzahl : -1;
}

bool BeideFindenKreis(const Fall& fall) {
    eulerkreis::TGraph graph;
    const int kanten = static_cast<int>(fall.kanten.size());
    return UnserPfeilklick(fall, graph) == kanten &&
           LemonPfeilklick(fall.knoten, fall.kanten) == kanten;
}

void Pfeile(benchmark::State& state, const Fall& (*fall)()) {
    if (!BeideFindenKreis(fall())) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    eulerkreis::TGraph graph;
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnserPfeilklick(fall(), graph));
    }
}

void Lemon(benchmark::State& state, const Fall& (*fall)()) {
    if (!BeideFindenKreis(fall())) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(LemonPfeilklick(fall().knoten, fall().kanten));
    }
}

eulerkreis::TGraph Schloss() {
    eulerkreis::TGraph g;
    if (!eulerkreis::LiesGraph(Zahlenschloss().knoten, Zahlenschloss().kanten, g).Ok()) {
        std::abort();
    }
    return g;
}

// A new counter and the count from "0", as the window does when it first asks.
void Zaehlen(benchmark::State& state) {
    const eulerkreis::TGraph g = Schloss();
    for (auto _ : state) {
        eulerkreis::Pfeilzaehler zaehler(g);
        benchmark::DoNotOptimize(zaehler.Zaehle(U'0'));
    }
}

// One step of browsing: way number k (from the middle of the count) unranked, and the
// number of a way ranked back, each from a counter that has counted already.
void Blaettern(benchmark::State& state) {
    const eulerkreis::TGraph g = Schloss();
    eulerkreis::Pfeilzaehler zaehler(g);
    const eulerkreis::Ganzzahl mitte = zaehler.Zaehle(U'0').Anzahl / 2 + 12345;
    eulerkreis::TWeg weg;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zaehler.Weg(U'0', mitte, weg));
    }
    if (zaehler.Nummer(U'0', std::vector<int>(weg.KanteJeSchritt.begin(),
                                              weg.KanteJeSchritt.begin() + weg.Anzahl)) != mitte) {
        state.SkipWithError("the number does not come back");
    }
}

// The most letters a browsing step meets: 50 letters, each with two arrows out and two in
// (two random rounds through all of them), so that nearly every step has a choice and every
// choice a determinant of 49 x 49.
eulerkreis::TGraph FuenfzigKreuzungen() {
    std::mt19937 zufall(50);
    std::vector<int> runde(50);
    std::iota(runde.begin(), runde.end(), 0);
    eulerkreis::TGraph g;
    const auto name = [](int i) {
        return static_cast<eulerkreis::Buchstabe>(i < 26 ? U'A' + i : U'a' + (i - 26));
    };
    g.Knoten[g.AnzKnoten++] = name(0);
    for (int mal = 0; mal < 2; ++mal) {
        std::shuffle(runde.begin(), runde.end(), zufall);
        for (int i = 0; i < 50; ++i) {
            g.Kanten[g.AnzKanten++] = {name(runde[i]), name(runde[(i + 1) % 50])};
        }
    }
    return g;
}

void BlaetternFuenfzig(benchmark::State& state) {
    const eulerkreis::TGraph g = FuenfzigKreuzungen();
    if (!eulerkreis::PruefePfeilkreis(g)) {
        state.SkipWithError("no circuit");
        return;
    }
    eulerkreis::Pfeilzaehler zaehler(g);
    const eulerkreis::Ganzzahl mitte = zaehler.Zaehle(U'A').Anzahl / 2 + 1;
    eulerkreis::TWeg weg;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zaehler.Weg(U'A', mitte, weg));
    }
}

void Nummer(benchmark::State& state) {
    const eulerkreis::TGraph g = Schloss();
    eulerkreis::Pfeilzaehler zaehler(g);
    eulerkreis::TWeg weg;
    zaehler.Weg(U'0', zaehler.Zaehle(U'0').Anzahl / 3, weg);
    const std::vector<int> kanten(weg.KanteJeSchritt.begin(),
                                  weg.KanteJeSchritt.begin() + weg.Anzahl);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zaehler.Nummer(U'0', kanten));
    }
}

BENCHMARK_CAPTURE(Pfeile, Rundkurs, Rundkurs);
BENCHMARK_CAPTURE(Lemon, Rundkurs, Rundkurs);
BENCHMARK_CAPTURE(Pfeile, ZehnmalZehn, ZehnmalZehnPfeile);
BENCHMARK_CAPTURE(Lemon, ZehnmalZehn, ZehnmalZehnPfeile);
BENCHMARK_CAPTURE(Pfeile, Zahlenschloss, Zahlenschloss);
BENCHMARK_CAPTURE(Lemon, Zahlenschloss, Zahlenschloss);
BENCHMARK_CAPTURE(Pfeile, DoppelterPfad, DoppelterPfadPfeile);
BENCHMARK_CAPTURE(Lemon, DoppelterPfad, DoppelterPfadPfeile);
BENCHMARK(Zaehlen)->Unit(benchmark::kMicrosecond);
BENCHMARK(Blaettern)->Unit(benchmark::kMicrosecond);
BENCHMARK(Nummer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BlaetternFuenfzig)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
