// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The document's one history: what a step costs (a typed key, a mouse edit, a move), what
// walking back and forth through a long history costs, and the memory 10,000 steps hold.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QTextCursor>

#include "dokument/dokument.h"
#include "dokument/zeilen.h"

namespace {

using eulerkreis::dokument::Dokument;

// The bytes the heap hands out now.
std::size_t Belegt() {
    return mallinfo2().uordblks;
}

// 10,000 steps as a user makes them: runs of typed keys in both lists, mouse edits of
// whole lines, and moves, in turn.
void MacheSchritte(Dokument& d, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        switch (i % 4) {
            case 0: {
                QTextCursor cursor(&d.Kanten());
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(QStringLiteral("x"));
                break;
            }
            case 1: {
                QTextCursor cursor(&d.Knoten());
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(QStringLiteral("y"));
                break;
            }
            case 2: {
                const auto kanten = eulerkreis::dokument::LogischeZeilen(d.Kanten());
                const auto b = eulerkreis::NeueKante(kanten, U'A', U'B');
                d.Bearbeite(QStringLiteral("Kante"), b.Aenderungen, d.Orte());
                break;
            }
            default: {
                auto orte = d.Orte();
                orte[U'A'] = QPointF((i % 97) / 97.0, 0.5);
                d.Bearbeite(QStringLiteral("Verschieben"), {}, orte);
                break;
            }
        }
        // Keep the lists within a graph's size, as the lists' limits would.
        if (i % 400 == 399) {
            d.Beginne(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
        }
    }
}

void BM_SchrittUndRueckgaengig(benchmark::State& state) {
    Dokument d;
    d.Beginne(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\n"));
    for (auto _ : state) {
        MacheSchritte(d, 4);
        for (int i = 0; i < 4; ++i) {
            d.Verlauf().undo();
        }
    }
    state.SetItemsProcessed(8 * state.iterations());
}
BENCHMARK(BM_SchrittUndRueckgaengig);

// 10,000 steps: the heap they hold (counter "MiB") must stay under 10 MiB.
void BM_ZehntausendSchritte(benchmark::State& state) {
    double mib = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<Dokument>();
        d->Beginne(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
        d->Verlauf().clear();
        const std::size_t vorher = Belegt();
        state.ResumeTiming();
        // Typed keys in turn in both lists (each a step of its own), a move every third.
        for (int i = 0; i < 10'000; ++i) {
            QTextCursor cursor(i % 2 ? &d->Knoten() : &d->Kanten());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(i % 20 < 2 ? QStringLiteral("\n") : QStringLiteral("z"));
            if (i % 3 == 0) {
                auto orte = d->Orte();
                orte[U'A'] = QPointF((i % 97) / 97.0, 0.5);
                d->Bearbeite(QStringLiteral("Verschieben"), {}, orte);
            }
        }
        state.PauseTiming();
        mib = static_cast<double>(Belegt() - vorher) / (1024.0 * 1024.0);
        if (d->Verlauf().count() < 10'000) {
            state.SkipWithError("fewer than 10,000 steps were recorded");
        }
        if (mib >= 10) {
            state.SkipWithError("10,000 steps hold 10 MiB or more");
        }
        d.reset();
        state.ResumeTiming();
    }
    state.counters["MiB"] = mib;
}
BENCHMARK(BM_ZehntausendSchritte)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GanzZurueckUndVor(benchmark::State& state) {
    Dokument d;
    d.Beginne(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
    MacheSchritte(d, 399);
    for (auto _ : state) {
        while (d.Verlauf().canUndo()) {
            d.Verlauf().undo();
        }
        while (d.Verlauf().canRedo()) {
            d.Verlauf().redo();
        }
    }
    state.SetItemsProcessed(2 * d.Verlauf().count() * state.iterations());
}
BENCHMARK(BM_GanzZurueckUndVor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
