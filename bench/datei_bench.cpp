// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Opening .euler files at the size limit: the largest file the program writes and reads
// (both lists full, the most places and comments), beside refusing a file one byte too
// large, writing the largest content and the check before a save. Each must stay within
// one frame (16 ms), the check below 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "graph/datei.h"

namespace {

using eulerkreis::Dateiinhalt;
using eulerkreis::MaxDateigroesse;

// The largest content a file holds: both lists full, in lines of the widest letters (three
// bytes each), as many places as a file takes, each for another letter (the check for a
// letter placed twice sees all of them), and the comments at their limit.
const Dateiinhalt& GroessterInhalt() {
    static const Dateiinhalt inhalt = [] {
        Dateiinhalt i;
        const std::u32string zeile(eulerkreis::MaxZeilenlaenge - 1, U'\u4E00');
        while ((i.Kanten.size() + 1) * eulerkreis::MaxZeilenlaenge <=
               eulerkreis::MaxListenzeichen) {
            i.Kanten.push_back(zeile);
        }
        i.Knoten = i.Kanten;
        for (std::size_t k = 0; k < eulerkreis::MaxOrte; ++k) {
            i.Orte.push_back({static_cast<eulerkreis::Buchstabe>(0x4E00 + k), 0.5, 0.25});
        }
        i.Kommentare.push_back(
            {eulerkreis::Abteilung::Keine, 0,
             U"#" + std::u32string(eulerkreis::MaxKommentarbytes / 3 - 1, U'ä')});
        return i;
    }();
    return inhalt;
}

const std::string& GroessteDatei() {
    static const std::string datei = eulerkreis::SchreibeDatei(GroessterInhalt());
    return datei;
}

void Lesen(benchmark::State& state) {
    if (!std::holds_alternative<Dateiinhalt>(eulerkreis::LiesDatei(GroessteDatei()))) {
        state.SkipWithError("the largest file does not open");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::LiesDatei(GroessteDatei()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * GroessteDatei().size()));
    state.counters["Bytes"] = static_cast<double>(GroessteDatei().size());
}

void ZuGross(benchmark::State& state) {
    const std::string datei(MaxDateigroesse + 1, '\n');
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::LiesDatei(datei));
    }
}

void Schreiben(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::SchreibeDatei(GroessterInhalt()));
    }
}

// The check before a save that nothing is written that would not open.
void Grenzen(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::PruefeGrenzen(GroessterInhalt()));
    }
}

BENCHMARK(Lesen)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZuGross)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schreiben)->Unit(benchmark::kMicrosecond);
BENCHMARK(Grenzen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
