// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The workbench's costs in the widened window, each beside a plain repaint of the drawing
// measured in the same run: a mouse edit on a 100-edge graph until the drawing shows it
// (the line edit in the list, the drawing read and laid out anew, painted), which must fit
// in one frame of 16 ms; and opening the largest .euler file the window takes, and
// refusing one a byte larger, which must each stay under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "breites_fenster.h"
#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "graph/datei.h"
#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/unit1.h"
#include "ui/werkbank.h"
#include "zeichnung/widgets/graphzeichnung.h"

using eulerkreis::ui::Listenfeld;

namespace {

using eulerkreis::MaxDateigroesse;

using Fenster = eulerkreis::bench::BreitesFenster;

// Ten nodes and 99 edges (one more is the most the lists take).
std::unique_ptr<Fenster> fenster;

Fenster& DasFenster() {
    return eulerkreis::bench::DasFenster(fenster, 99);
}

// The yardstick: the drawing painted once more, unchanged (grab() paints it at once).
void BM_NurNeuMalen(benchmark::State& state) {
    Fenster& f = DasFenster();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.zeichnung->grab());
    }
}
BENCHMARK(BM_NurNeuMalen)->Unit(benchmark::kMillisecond);

// The 100th edge added as a drag from A to B does, and taken back by Ctrl+Z on the
// drawing: two mouse edits per round, each shown at once.
void BM_MausBearbeitung100Kanten(benchmark::State& state) {
    Fenster& f = DasFenster();
    for (auto _ : state) {
        f.form.Werkbank->NeueKante(U'A', U'B');
        benchmark::DoNotOptimize(f.zeichnung->grab());
        f.form.Dokument->Verlauf().undo();
        benchmark::DoNotOptimize(f.zeichnung->grab());
    }
    if (f.zeichnung->Szene().Lage().Kanten.size() != 99) {
        state.SkipWithError("the edit did not come back");
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_MausBearbeitung100Kanten)->Unit(benchmark::kMillisecond);

QString Datei(const QTemporaryDir& ordner, const char* name, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(QString::fromLatin1(name));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return pfad;
}

// The most the lists hold as a graph, each line with long trailing text, and a comment up
// to the limit of a file's comments.
QByteArray GroessteDatei() {
    const QByteArray rest = " über die Brücke ";
    QByteArray text;
    while (text.size() < 500) {
        text += rest;
    }
    QByteArray d = "[Knoten]\n";
    for (char c = 'A'; c <= 'J'; ++c) {
        d += c + text + '\n';
    }
    d += "[Kanten]\n";
    for (int i = 0; i < 100; ++i) {
        d += "AB" + text.left(100) + '\n';
    }
    d += "[Lage]\n#";
    d += QByteArray(static_cast<qsizetype>(eulerkreis::MaxKommentarbytes) - 2, 'x') + '\n';
    return d;
}

void BM_OeffneGroessteDatei(benchmark::State& state) {
    Fenster& f = DasFenster();
    QTemporaryDir ordner;
    const QString pfad = Datei(ordner, "gross.euler", GroessteDatei());
    for (auto _ : state) {
        if (eulerkreis::dokument::Oeffne(*f.form.Dokument, pfad)) {
            state.SkipWithError("the largest file was refused");
            break;
        }
        benchmark::DoNotOptimize(f.zeichnung->grab());
    }
}
BENCHMARK(BM_OeffneGroessteDatei)->Unit(benchmark::kMillisecond);

void BM_LehneZuGrosseDateiAb(benchmark::State& state) {
    Fenster& f = DasFenster();
    QTemporaryDir ordner;
    const QString pfad = Datei(
        ordner, "zu_gross.euler",
        GroessteDatei() +
            QByteArray(static_cast<qsizetype>(MaxDateigroesse) + 1 - GroessteDatei().size(), '\n'));
    for (auto _ : state) {
        if (!eulerkreis::dokument::Oeffne(*f.form.Dokument, pfad)) {
            state.SkipWithError("a file too large was opened");
            break;
        }
    }
}
BENCHMARK(BM_LehneZuGrosseDateiAb)->Unit(benchmark::kMillisecond);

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
