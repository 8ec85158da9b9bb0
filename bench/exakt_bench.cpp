// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The two exact answers of "Wie wird er eulersch?" and "Wie viele Wege?": "Doppelt gehen"
// side by side with LEMON's matching at every number of odd letters from 2 to the most the
// lists give (100), and the count of ways on the largest lists against its frame (16 ms)
// and on random classroom graphs (how many it counts exactly within its budget).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <random>

#include "exakt_lemon.h"
#include "graph/eulersch.h"
#include "graph/graph.h"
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

// 200 letters that can name nodes, none of them a control or a combining character.
Buchstabe Buchstabe_(int i) {
    return static_cast<Buchstabe>(i < 26 ? U'A' + i : i < 52 ? U'a' + (i - 26) : 0x100 + i);
}

int Ungerade(const TGraph& g) {
    std::map<Buchstabe, int> grad;
    for (int k = 0; k < g.AnzKanten; ++k) {
        ++grad[g.Kanten[k].Anfang];
        ++grad[g.Kanten[k].Ende];
    }
    int n = 0;
    for (const auto& [b, d] : grad) {
        n += d % 2;
    }
    return n;
}

// A connected graph of 100 edges with exactly `ungerade` odd letters: a random tree on
// letters that only edges name, then random edges among them, searched over sizes and
// seeds; 100 odd letters only a star has (all at distance 2: ties everywhere).
TGraph MitUngeraden(int ungerade) {
    if (ungerade == 100) {
        Zeilen kanten;
        for (int i = 1; i <= 100; ++i) {
            kanten.push_back({Buchstabe_(0), Buchstabe_(i)});
        }
        return Gelesen({U"A"}, kanten);
    }
    for (unsigned saat = 1;; ++saat) {
        std::mt19937 zufall(saat);
        const int buchstaben = 2 + static_cast<int>(zufall() % 100);
        Zeilen kanten;
        for (int i = 1; i < buchstaben; ++i) {
            kanten.push_back({Buchstabe_(static_cast<int>(zufall() % i)), Buchstabe_(i)});
        }
        while (kanten.size() < 100) {
            kanten.push_back({Buchstabe_(static_cast<int>(zufall() % buchstaben)),
                              Buchstabe_(static_cast<int>(zufall() % buchstaben))});
        }
        const TGraph g = Gelesen({U"A"}, kanten);
        if (Ungerade(g) == ungerade) {
            return g;
        }
    }
}

void DoppeltGehenBeide(benchmark::State& state) {
    const TGraph g = MitUngeraden(static_cast<int>(state.range(0)));
    for (const Ziel ziel : {Ziel::Eulerkreis, Ziel::Eulerweg}) {
        if (DoppeltGehen(g, ziel).Kanten.size() !=
            bench::LemonDoppeltGehen(g, ziel == Ziel::Eulerweg).size()) {
            state.SkipWithError("not as few as LEMON's");
            return;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoppeltGehen(g, Ziel::Eulerkreis));
        benchmark::DoNotOptimize(DoppeltGehen(g, Ziel::Eulerweg));
    }
}

void LemonDoppeltGehenBeide(benchmark::State& state) {
    const TGraph g = MitUngeraden(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::LemonDoppeltGehen(g, false));
        benchmark::DoNotOptimize(bench::LemonDoppeltGehen(g, true));
    }
}

const std::vector<std::int64_t> UngeradeZahlen = {2, 4, 8, 12, 16, 24, 32, 48, 64, 100};

BENCHMARK(DoppeltGehenBeide)->ArgsProduct({UngeradeZahlen})->Unit(benchmark::kMicrosecond);
BENCHMARK(LemonDoppeltGehenBeide)->ArgsProduct({UngeradeZahlen})->Unit(benchmark::kMicrosecond);

// ---- The count of ways -------------------------------------------------------------------

// The largest lists, each counted as the window does: the count from the walk's start and
// the number of the walk found.
TGraph ZehnmalZehn() {
    Zeilen kanten;
    for (int mal = 0; mal < 10; ++mal) {
        for (const char32_t* k :
             {U"AB", U"BC", U"CD", U"DE", U"EF", U"FG", U"GH", U"HI", U"IJ", U"JA"}) {
            kanten.push_back(k);
        }
    }
    return Gelesen({U"A"}, kanten);
}
// Ten nodes, every pair twice and a loop at each: 55 classes, every degree even.
TGraph ZehnDoppeltVoll() {
    Zeilen kanten;
    for (int mal = 0; mal < 2; ++mal) {
        for (int i = 0; i < 10; ++i) {
            for (int j = i + 1; j < 10; ++j) {
                kanten.push_back({Buchstabe_(i), Buchstabe_(j)});
            }
        }
    }
    for (int i = 0; i < 10; ++i) {
        kanten.push_back({Buchstabe_(i), Buchstabe_(i)});
    }
    return Gelesen({U"A"}, kanten);
}
// 50 letters in a ring, each joined to the next and the one after: 100 classes of one edge.
TGraph Ringe() {
    Zeilen kanten;
    for (int i = 0; i < 50; ++i) {
        kanten.push_back({Buchstabe_(i), Buchstabe_((i + 1) % 50)});
        kanten.push_back({Buchstabe_(i), Buchstabe_((i + 2) % 50)});
    }
    return Gelesen({U"A"}, kanten);
}
// The complete graphs on 7 and 9 nodes (21 and 36 edges, every degree even): few edges,
// but every step a choice among many.
TGraph Vollstaendig(int n) {
    Zeilen kanten;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            kanten.push_back({Buchstabe_(i), Buchstabe_(j)});
        }
    }
    return Gelesen({U"A"}, kanten);
}
TGraph K7() {
    return Vollstaendig(7);
}
TGraph K9() {
    return Vollstaendig(9);
}
// A path of 51 letters with every edge doubled: 2^50 ways.
TGraph DoppelterPfad() {
    Zeilen kanten;
    for (int i = 0; i < 50; ++i) {
        kanten.push_back({Buchstabe_(i), Buchstabe_(i + 1)});
        kanten.push_back({Buchstabe_(i), Buchstabe_(i + 1)});
    }
    return Gelesen({U"A"}, kanten);
}
// 100 parallel edges: 100! ways.
TGraph HundertParallele() {
    return Gelesen({U"A"}, Zeilen(100, U"AB"));
}

void WegeZaehlen(benchmark::State& state, TGraph (*graph)()) {
    const TGraph g = graph();
    TWeg w;
    if (!SucheEulerkreis(g, w)) {
        state.SkipWithError("no circuit");
        return;
    }
    const std::vector<int> kanten(w.KanteJeSchritt.begin(), w.KanteJeSchritt.begin() + w.Anzahl);
    bool genau = false;
    for (auto _ : state) {
        Wegzaehler z(g);
        genau = z.Zaehle(w.Schritte[0].Von).Genau;
        benchmark::DoNotOptimize(z.Nummer(w.Schritte[0].Von, kanten));
    }
    state.counters["genau"] = genau ? 1 : 0;
}

BENCHMARK_CAPTURE(WegeZaehlen, ZehnmalZehn, ZehnmalZehn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, ZehnDoppeltVoll, ZehnDoppeltVoll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, Ringe, Ringe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, K7, K7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, K9, K9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, DoppelterPfad, DoppelterPfad)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WegeZaehlen, HundertParallele, HundertParallele)->Unit(benchmark::kMillisecond);

// Random classroom graphs: 3 to 10 nodes, 4 to 20 edges between different nodes, with or
// without parallel edges, each with a walk through all edges (others drawn again), counted
// from a start of the walk. Counters: the share counted exactly within the budget, and the
// share that a count without budget finishes within 10 ms (the aim: the budget reaches at
// least as many).
std::vector<std::pair<TGraph, Buchstabe>> Klassengraphen(bool parallel, int anzahl) {
    std::mt19937 zufall(parallel ? 2207 : 2208);
    std::vector<std::pair<TGraph, Buchstabe>> graphen;
    while (static_cast<int>(graphen.size()) < anzahl) {
        const int n = 3 + static_cast<int>(zufall() % 8);
        const int m = 4 + static_cast<int>(zufall() % 17);
        Zeilen knoten, kanten;
        for (int i = 0; i < n; ++i) {
            knoten.push_back({Buchstabe_(i)});
        }
        int versuche = 0;
        while (static_cast<int>(kanten.size()) < m && ++versuche < 1000) {
            const int a = static_cast<int>(zufall() % n);
            const int b = static_cast<int>(zufall() % n);
            const std::u32string kante{Buchstabe_(std::min(a, b)), Buchstabe_(std::max(a, b))};
            if (a != b &&
                (parallel || std::find(kanten.begin(), kanten.end(), kante) == kanten.end())) {
                kanten.push_back(kante);
            }
        }
        const TGraph g = Gelesen(knoten, kanten);
        const Startmoeglichkeiten w = Startwahl(g);
        if (w.Art == Startart::Ueberall || w.Art == Startart::ZweiUngerade) {
            graphen.emplace_back(g, w.Art == Startart::Ueberall ? w.Beruehrt[0] : w.Ungerade[0]);
        }
    }
    return graphen;
}

void Klassenzimmer(benchmark::State& state) {
    const auto graphen = Klassengraphen(state.range(0) != 0, 1000);
    int genau = 0, inZehnMs = 0;
    for (auto _ : state) {
        genau = inZehnMs = 0;
        for (const auto& [g, start] : graphen) {
            genau += Wegzaehler(g).Zaehle(start).Genau ? 1 : 0;
            const auto beginn = std::chrono::steady_clock::now();
            const bool fertig = Wegzaehler(g, 1 << 22).Zaehle(start).Genau;
            inZehnMs +=
                fertig && std::chrono::steady_clock::now() - beginn < std::chrono::milliseconds(10)
                    ? 1
                    : 0;
        }
    }
    state.counters["genau_prozent"] = genau / 10.0;
    state.counters["ohne_budget_in_10ms_prozent"] = inZehnMs / 10.0;
}

BENCHMARK(Klassenzimmer)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
