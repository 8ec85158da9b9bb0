// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A click's whole handler in the real window on the largest graph it takes (ten nodes, a
// ten-cycle listed ten times), side by side with the core doing the same job on the same
// lines. The handler must stay far below one frame (16 ms); the ratio to the core shows
// what reading the lists off the screen and writing the output field add.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>

#include "dokument/zeilen.h"
#include "graph/graph.h"
#include "ui/unit1.h"

using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;

namespace {

using eulerkreis::Zeilen;

const QString Ja = QStringLiteral("Ja, es gibt einen Eulerkreis!");
constexpr int AnzKanten = 100;

Zeilen KnotenZeilen() {
    return {U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J"};
}

Zeilen KantenZeilen() {
    const Zeilen zyklus{U"AB", U"BC", U"CD", U"DE", U"EF", U"FG", U"GH", U"HI", U"IJ", U"JA"};
    Zeilen zeilen;
    while (zeilen.size() < AnzKanten) {
        zeilen.insert(zeilen.end(), zyklus.begin(), zyklus.end());
    }
    return zeilen;
}

QString AlsListentext(const Zeilen& zeilen) {
    QString text;
    for (const auto& zeile : zeilen) {
        text += QString::fromStdU32String(zeile) + QLatin1Char('\n');
    }
    return text;
}

// The window lives for the whole run, as it does for a user clicking again and again.
TForm1* Fenster = nullptr;

void FuelleListen() {
    Fenster->M_Knoten->setPlainText(AlsListentext(KnotenZeilen()));
    Fenster->M_Kanten->setPlainText(AlsListentext(KantenZeilen()));
}

// A trail over all edges prints as three characters a step ("AB-").
bool AusgabeIstKreis() {
    return Fenster->T_Ausgabe->text().size() == 3 * AnzKanten;
}
bool AusgabeIstJa() {
    return Fenster->T_Ausgabe->text() == Ja;
}

using Handler = void (TForm1::*)();

// Fills the lists and clicks once; false (and the case skipped) when the answer is wrong.
bool ErsterKlickRichtig(benchmark::State& state, Handler handler, bool (*richtig)()) {
    FuelleListen();
    (Fenster->*handler)();
    if (!richtig()) {
        state.SkipWithError("the window shows the wrong answer");
        return false;
    }
    return true;
}

void Klick(benchmark::State& state, Handler handler, bool (*richtig)()) {
    if (!ErsterKlickRichtig(state, handler, richtig)) {
        return;
    }
    for (auto _ : state) {
        (Fenster->*handler)();
    }
}

// The first click after the lists were filled: the blocks below the visible part of each
// list have no layout yet, so the handler lays out all of them.
void ErsterKlick(benchmark::State& state, Handler handler, bool (*richtig)()) {
    if (!ErsterKlickRichtig(state, handler, richtig)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        FuelleListen();
        state.ResumeTiming();
        (Fenster->*handler)();
    }
}

// The click and the repaint of the whole window that follows it.
void KlickMitBild(benchmark::State& state, Handler handler, bool (*richtig)()) {
    if (!ErsterKlickRichtig(state, handler, richtig)) {
        return;
    }
    for (auto _ : state) {
        (Fenster->*handler)();
        Fenster->repaint();
    }
}

// Only the lines as the two lists show them, the window's own share of a click.
void ListenLesen(benchmark::State& state) {
    FuelleListen();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            eulerkreis::dokument::ZeilenWieAngezeigt(*Fenster->M_Knoten->document()));
        benchmark::DoNotOptimize(
            eulerkreis::dokument::ZeilenWieAngezeigt(*Fenster->M_Kanten->document()));
    }
}

// The fullest lists a paste leaves: an edge list of 64 KiB in short lines, or the longest
// line it takes.
QString VolleKurzeZeilen() {
    return QStringLiteral("AB\n").repeated(Listenfeld::MaxZeichen / 3);
}
QString LaengsteZeile() {
    return QString(Listenfeld::MaxZeilenlaenge, u'A');
}

// Reading an edge list of 64 KiB in short lines: every line, as a click did before, against
// only the lines the reading can take.
void VolleListeLesen(benchmark::State& state, int gefuellte) {
    Fenster->M_Kanten->setPlainText(VolleKurzeZeilen());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            eulerkreis::dokument::ZeilenWieAngezeigt(*Fenster->M_Kanten->document(), gefuellte));
    }
}

// The first click after such a list was set, with its layout: what a user waits for.
void VolleListeErsterKlick(benchmark::State& state, QString (*liste)()) {
    const QString kanten = liste();
    for (auto _ : state) {
        state.PauseTiming();
        FuelleListen();
        state.ResumeTiming();
        Fenster->M_Kanten->setPlainText(kanten);
        Fenster->B_SucheWegClick();
        QApplication::processEvents();
    }
}

// The core-only click: read, test and walk on the same lines, with the graph record
// kept from click to click as the window keeps it.
void Kern(benchmark::State& state) {
    const Zeilen knoten = KnotenZeilen();
    const Zeilen kanten = KantenZeilen();
    eulerkreis::TGraph graph;
    for (auto _ : state) {
        const bool gelesen = eulerkreis::LiesGraph(knoten, kanten, graph).Ok();
        const bool ja = eulerkreis::PruefeEulerkreis(graph);
        eulerkreis::TWeg weg;
        const bool gefunden = eulerkreis::SucheEulerkreis(graph, weg);
        benchmark::DoNotOptimize(gelesen && ja && gefunden);
        benchmark::DoNotOptimize(weg);
    }
}

BENCHMARK(Kern)->Name("Kern/LiesPruefeSuche");
BENCHMARK(ListenLesen)->Name("Fenster/ListenLesen");
BENCHMARK_CAPTURE(Klick, Button1Click, &TForm1::Button1Click, AusgabeIstJa)
    ->Name("Fenster/Button1Click");
BENCHMARK_CAPTURE(Klick, B_SucheWegClick, &TForm1::B_SucheWegClick, AusgabeIstKreis)
    ->Name("Fenster/B_SucheWegClick");
BENCHMARK_CAPTURE(ErsterKlick, Button1Click, &TForm1::Button1Click, AusgabeIstJa)
    ->Name("Fenster/Button1Click/erster");
BENCHMARK_CAPTURE(ErsterKlick, B_SucheWegClick, &TForm1::B_SucheWegClick, AusgabeIstKreis)
    ->Name("Fenster/B_SucheWegClick/erster");
BENCHMARK_CAPTURE(KlickMitBild, B_SucheWegClick, &TForm1::B_SucheWegClick, AusgabeIstKreis)
    ->Name("Fenster/B_SucheWegClick/mit_Neuzeichnen");

BENCHMARK_CAPTURE(VolleListeLesen, alle, eulerkreis::dokument::AlleZeilen)
    ->Name("Fenster/VolleListe/alle_Zeilen_lesen");
BENCHMARK_CAPTURE(VolleListeLesen, gezaehlte, eulerkreis::MaxKanten + 1)
    ->Name("Fenster/VolleListe/101_Zeilen_lesen");
BENCHMARK_CAPTURE(VolleListeErsterKlick, kurz, VolleKurzeZeilen)
    ->Name("Fenster/VolleListe/kurze_Zeilen/setzen_und_klicken")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VolleListeErsterKlick, lang, LaengsteZeile)
    ->Name("Fenster/VolleListe/laengste_Zeile/setzen_und_klicken")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto fenster = std::make_unique<TForm1>();
    fenster->show();
    QApplication::processEvents();
    Fenster = fenster.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
