// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One click of "Finde Eulerkreis" as the core does it, side by side with the graph library
// LEMON doing the same job from the same lines: read the node and edge lines, test for an
// Euler circuit, walk it to its end.
#include <benchmark/benchmark.h>

#include <string>

#include "graph/graph.h"
#include "graph/suchzug.h"
#include "lemon_klick.h"

namespace {

using eulerkreis::Zeilen;
using eulerkreis::bench::LemonKlick;

struct Fall {
    Zeilen knoten;
    Zeilen kanten;
};

Zeilen Wiederholt(const Zeilen& zeilen, int mal) {
    Zeilen ergebnis;
    for (int i = 0; i < mal; ++i) {
        ergebnis.insert(ergebnis.end(), zeilen.begin(), zeilen.end());
    }
    return ergebnis;
}

// The graph the window shows at start.
const Fall& Beispiel() {
    static const Fall fall{{U"A", U"B", U"C", U"D", U"E", U"F"},
                           {U"AB", U"AC", U"AD", U"AE", U"BC", U"BC", U"BE", U"CE", U"DF", U"EF"}};
    return fall;
}

// The largest graph the window takes: a ten-cycle listed ten times over.
const Fall& ZehnmalZehn() {
    static const Fall fall{
        {U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J"},
        Wiederholt({U"AB", U"BC", U"CD", U"DE", U"EF", U"FG", U"GH", U"HI", U"IJ", U"JA"}, 10)};
    return fall;
}

// The slowest graph found for the search: the path A-B-...-y with every edge doubled, the
// far end listed first. Each dead end turns up only after the trail has been rotated
// almost all the way round: 2401 rotations for 100 steps. Found by bench/schlimmster_fall
// (`schlimmster_fall 1 0 pfad` prints it); annealing from random graphs reached about 1350
// and annealing from this one found nothing slower.
const Fall& DoppelterPfad() {
    static const Fall fall{
        {U"A"},
        {U"xy", U"yx", U"wx", U"xw", U"vw", U"wv", U"uv", U"vu", U"tu", U"ut", U"st", U"ts", U"rs",
         U"sr", U"qr", U"rq", U"pq", U"qp", U"op", U"po", U"no", U"on", U"mn", U"nm", U"lm", U"ml",
         U"kl", U"lk", U"jk", U"kj", U"ij", U"ji", U"hi", U"ih", U"gh", U"hg", U"fg", U"gf", U"ef",
         U"fe", U"de", U"ed", U"cd", U"dc", U"bc", U"cb", U"ab", U"ba", U"Za", U"aZ", U"YZ", U"ZY",
         U"XY", U"YX", U"WX", U"XW", U"VW", U"WV", U"UV", U"VU", U"TU", U"UT", U"ST", U"TS", U"RS",
         U"SR", U"QR", U"RQ", U"PQ", U"QP", U"OP", U"PO", U"NO", U"ON", U"MN", U"NM", U"LM", U"ML",
         U"KL", U"LK", U"JK", U"KJ", U"IJ", U"JI", U"HI", U"IH", U"GH", U"HG", U"FG", U"GF", U"EF",
         U"FE", U"DE", U"ED", U"CD", U"DC", U"BC", U"CB", U"AB", U"BA"}};
    return fall;
}

// The slowest graph known for the search: the path A-B-...-x with every edge doubled, a loop
// at each end, the far end's loop first and node A listed: 2450 rotations for 100 steps.
const Fall& DoppelterPfadMitSchlaufen() {
    static const Fall fall = [] {
        const std::u32string pfad = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";
        Fall f{{U"A"}, {{pfad.back(), pfad.back()}}};
        for (std::size_t i = pfad.size() - 1; i > 0; --i) {
            f.kanten.push_back({pfad[i - 1], pfad[i]});
            f.kanten.push_back({pfad[i - 1], pfad[i]});
        }
        f.kanten.push_back(U"AA");
        return f;
    }();
    return fall;
}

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
