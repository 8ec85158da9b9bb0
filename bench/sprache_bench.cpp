// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What a language costs at start: installing its catalogues (the program's own and Qt's) and
// the numbers' locale, beside translating one sentence, in one run.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "sprache/sprache.h"

namespace {

using eulerkreis::sprache::Installiere;
using eulerkreis::sprache::Sprache;

// Each round switches away and back, so the language measured is loaded anew.
void BM_SpracheLaden(benchmark::State& state) {
    const Sprache sprache = state.range(0) == 0 ? Sprache::Deutsch : Sprache::Englisch;
    const Sprache andere = sprache == Sprache::Deutsch ? Sprache::Englisch : Sprache::Deutsch;
    for (auto _ : state) {
        state.PauseTiming();
        Installiere(andere);
        state.ResumeTiming();
        if (!Installiere(sprache)) {
            state.SkipWithError("catalogue not loaded");
        }
    }
    state.SetLabel(sprache == Sprache::Deutsch ? "German: plural forms + qtbase_de"
                                               : "English: all texts, no Qt catalogue");
}
BENCHMARK(BM_SpracheLaden)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EinSatz(benchmark::State& state) {
    Installiere(Sprache::Englisch);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QCoreApplication::translate("TForm1", "Finde Eulerkreis"));
    }
}
BENCHMARK(BM_EinSatz)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
