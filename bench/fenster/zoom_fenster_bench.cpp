// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The projector zoom of the whole widened window on a 100-edge graph, beside a plain
// repaint of the same window measured in the same run: one step (Ctrl+Plus, then Ctrl+Minus
// on the next round) until the window shows it: its size scaled, the form's controls and
// fonts at the new size, the drawing laid out anew and everything painted. It must fit in one
// frame of 16 ms. Counters: ZuBild16ms (a step per frame), ZuNeuMalen (a step per plain
// repaint of the window) and ZuZeichnungNeuMalen (per repaint of the drawing alone, as
// werkbank_bench's BM_NurNeuMalen does it), both timed in the same loop. The printed page of the
// same graph, as a PDF, for its share of a second.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "breites_fenster.h"
#include "ui/ansichtsbefehle.h"
#include "ui/bildbefehle.h"
#include "ui/unit1.h"
#include "zeichnung/widgets/arbeitsblatt.h"
#include "zeichnung/widgets/graphzeichnung.h"


namespace {

using Fenster = eulerkreis::bench::BreitesFenster;

// Ten nodes and 100 edges, the most the lists take.
std::unique_ptr<Fenster> fenster;

Fenster& DasFenster() {
    const bool neu = !fenster;
    Fenster& f = eulerkreis::bench::DasFenster(fenster, 100);
    if (neu) {
        QApplication::processEvents();
    }
    return f;
}

using Uhr = std::chrono::steady_clock;

// The yardstick: the whole window painted once more, unchanged (grab() paints it at once).
void BM_FensterNeuMalen(benchmark::State& state) {
    Fenster& f = DasFenster();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.form.grab());
    }
}
BENCHMARK(BM_FensterNeuMalen)->Unit(benchmark::kMillisecond);

// One zoom step of the whole window, shown; every round also one plain repaint, timed
// apart, for the ratio.
void BM_ZoomschrittFenster(benchmark::State& state) {
    Fenster& f = DasFenster();
    Uhr::duration zoom{}, malen{}, zeichnung{};
    std::int64_t i = 0;
    for (auto _ : state) {
        const auto start = Uhr::now();
        (i++ % 2 == 0 ? f.form.Ansichtsbefehle->AktionGroesser
                      : f.form.Ansichtsbefehle->AktionKleiner)
            ->trigger();
        QApplication::processEvents();  // the window's new size
        benchmark::DoNotOptimize(f.form.grab());
        const auto mitte = Uhr::now();
        benchmark::DoNotOptimize(f.form.grab());
        const auto danach = Uhr::now();
        benchmark::DoNotOptimize(f.zeichnung->grab());
        zeichnung += Uhr::now() - danach;
        malen += danach - mitte;
        zoom += mitte - start;
    }
    if (f.zeichnung->Szene().Lage().Kanten.size() != 100) {
        state.SkipWithError("the graph is not the 100-edge one");
    }
    const double schritte = static_cast<double>(state.iterations());
    const double schritt = std::chrono::duration<double>(zoom).count() / schritte;
    state.counters["ZuBild16ms"] = schritt / 0.016;
    state.counters["ZuNeuMalen"] =
        schritt / (std::chrono::duration<double>(malen).count() / schritte);
    state.counters["ZuZeichnungNeuMalen"] =
        schritt / (std::chrono::duration<double>(zeichnung).count() / schritte);
}
BENCHMARK(BM_ZoomschrittFenster)->Unit(benchmark::kMillisecond);

// Ctrl+P's page of the same graph, written as a PDF.
void BM_Druckseite(benchmark::State& state) {
    Fenster& f = DasFenster();
    QTemporaryDir ordner;
    for (auto _ : state) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(QStringLiteral("seite.pdf")));
        benchmark::DoNotOptimize(f.form.Bildbefehle->DruckeAuf(drucker));
    }
}
BENCHMARK(BM_Druckseite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenster.reset();
    return 0;
}
