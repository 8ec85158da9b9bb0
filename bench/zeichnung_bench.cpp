// What the live drawing costs: painting a 100-edge graph into an image, next to painting a
// bare widget of the same size, plain, with the check's marks and with the whole circuit
// numbered; and the layout alone, which runs on every resize and every edit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QVariantAnimation>

#include "eingabe.h"
#include "graphzeichnung.h"
#include "lage.h"

namespace {

using eulerkreis::Zeilen;

constexpr QSize Groesse(400, 330);

const Zeilen& ZehnKnoten() {
    static const Zeilen z = [] {
        Zeilen knoten;
        for (char32_t b = U'A'; b <= U'J'; ++b) {
            knoten.emplace_back(1, b);
        }
        return knoten;
    }();
    return z;
}

// Every pair of the ten letters twice, and a loop at each: 100 edges, all degrees even.
const Zeilen& HundertKanten() {
    static const Zeilen z = [] {
        Zeilen kanten;
        for (char32_t a = U'A'; a <= U'J'; ++a) {
            for (char32_t b = a + 1; b <= U'J'; ++b) {
                kanten.push_back({a, b});
                kanten.push_back({b, a});
            }
            kanten.push_back({a, a});
        }
        return kanten;
    }();
    return z;
}

void Male(QWidget& widget, benchmark::State& state) {
    QImage bild(widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void BM_LeeresWidget(benchmark::State& state) {
    QWidget widget;
    widget.resize(Groesse);
    Male(widget, state);
}

enum class Zustand { Schlicht, Pruefung, Kreis };

void BM_Zeichnung(benchmark::State& state, Zustand zustand) {
    eulerkreis::zeichnung::GraphZeichnung zeichnung;
    zeichnung.resize(Groesse);
    zeichnung.SetzeListen(ZehnKnoten(), HundertKanten());
    if (zustand == Zustand::Schlicht) {
        QEventLoop warten;  // the pause after typing
        QTimer::singleShot(300, &warten, &QEventLoop::quit);
        warten.exec();
    } else if (zustand == Zustand::Pruefung) {
        zeichnung.MarkierePruefung();
    } else {
        zeichnung.MarkiereKreis();
        auto* animation = zeichnung.findChild<QVariantAnimation*>();
        animation->setCurrentTime(animation->duration());  // the walk played to its end
    }
    Male(zeichnung, state);
}

void BM_Layout(benchmark::State& state) {
    eulerkreis::TGraph g;
    (void)eulerkreis::LiesGraph(ZehnKnoten(), HundertKanten(), g);
    const auto eingabe = eulerkreis::zeichnung::EingabeAus(g, eulerkreis::DiagnoseEulerkreis(g));
    for (auto _ : state) {
        benchmark::DoNotOptimize(eulerkreis::zeichnung::LegeZeichnung(
            eingabe.Knoten, eingabe.Kanten, QRectF(QPointF(), QSizeF(Groesse))));
    }
}

BENCHMARK(BM_LeeresWidget)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Schlicht, Zustand::Schlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Pruefung, Zustand::Pruefung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Kreis, Zustand::Kreis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
