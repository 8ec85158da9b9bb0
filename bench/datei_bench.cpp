// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Opening .euler files at the size limit: the largest file the reader takes, in the two
// shapes that make it work hardest, beside refusing a file one byte too large and writing
// the largest file back. Each reading must stay far below 50 ms, the pause a user notices.
#include <benchmark/benchmark.h>

#include <string>

#include "graph/datei.h"

namespace {

using eulerkreis::MaxDateigroesse;

// Fills the file up to exactly MaxDateigroesse with a comment line.
std::string Aufgefuellt(std::string datei) {
    datei += "#" + std::string(MaxDateigroesse - datei.size() - 2, 'x') + "\n";
    return datei;
}

// The most the lists hold: 10 nodes and 100 edges, every line with long trailing text of
// umlauts and emoji (decoded byte by byte), up to the limit.
const std::string& VolleListen() {
    static const std::string datei = [] {
        const std::string rest = " über die Brücke 😀 ";
        const std::size_t laenge = (MaxDateigroesse - 64) / 110 / rest.size() * rest.size();
        std::string text;
        while (text.size() < laenge) {
            text += rest;
        }
        std::string d = "[Knoten]\n";
        for (char c = 'A'; c <= 'J'; ++c) {
            d += std::string(1, c) + text + "\n";
        }
        d += "[Kanten]\n";
        for (int i = 0; i < 100; ++i) {
            d += "AB" + text + "\n";
        }
        return Aufgefuellt(d + "[Lage]\n");
    }();
    return datei;
}

// As many places as fit, each for another letter: the check for a letter placed twice
// sees thousands of them.
const std::string& VieleLagen() {
    static const std::string datei = [] {
        std::string d = "[Knoten]\n[Kanten]\n[Lage]\n";
        for (char32_t c = 0x4E00; d.size() < MaxDateigroesse - 32; ++c) {
            // CJK letters: three bytes each in UTF-8.
            d += static_cast<char>(0xE0 | (c >> 12));
            d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            d += static_cast<char>(0x80 | (c & 0x3F));
            d += " 0.5 0.25\n";
        }
        return Aufgefuellt(d);
    }();
    return datei;
}

bool Geoeffnet(const std::string& datei) {
    return datei.size() == MaxDateigroesse &&
           std::holds_alternative<eulerkreis::TDateiInhalt>(eulerkreis::LiesDatei(datei));
}

void Lesen(benchmark::State& state, const std::string& (*datei)()) {
    if (!Geoeffnet(datei())) {
        state.SkipWithError("the largest file does not open");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::LiesDatei(datei()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * datei().size()));
}

void ZuGross(benchmark::State& state) {
    const std::string datei = VolleListen() + "\n";
    if (!std::holds_alternative<eulerkreis::TDateiFehler>(eulerkreis::LiesDatei(datei))) {
        state.SkipWithError("a file one byte too large opens");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::LiesDatei(datei));
    }
}

void Schreiben(benchmark::State& state) {
    const auto inhalt = std::get<eulerkreis::TDateiInhalt>(eulerkreis::LiesDatei(VolleListen()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::SchreibeDatei(inhalt));
    }
}

BENCHMARK_CAPTURE(Lesen, VolleListen, VolleListen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lesen, VieleLagen, VieleLagen)->Unit(benchmark::kMicrosecond);
BENCHMARK(ZuGross)->Unit(benchmark::kMicrosecond);
BENCHMARK(Schreiben)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
