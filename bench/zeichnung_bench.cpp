// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the live drawing costs: painting a 100-edge graph into an image, next to painting a
// bare widget of the same size, plain, with the check's marks, with the whole circuit
// numbered and faded (lists that cannot be read); the painting routine alone next to a
// minimal routine that paints the same paths, ellipses, marks and texts with its fonts
// prepared up front, and the two in turns; and the layout alone, which runs on every
// resize and every edit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "graph/pfeile.h"
#include "sprache/beispielname.h"
#include "zeichnung/geometrie/lage.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/szene/eingabe.h"
#include "zeichnung/szene/szene.h"
#include "zeichnung/widgets/arbeitsblatt.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace {

using eulerkreis::Zeilen;
using eulerkreis::zeichnung::Bildinhalt;
using eulerkreis::zeichnung::Farben;
using eulerkreis::zeichnung::GraphZeichnung;
using eulerkreis::zeichnung::Kantenform;
using eulerkreis::zeichnung::Kantenlage;
using eulerkreis::zeichnung::Knotenlage;
using eulerkreis::zeichnung::Zeichnungslage;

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

enum class Zustand { Schlicht, Pruefung, Kreis, Schritt, Verblasst };

void Warte() {
    QEventLoop warten;  // the pause after typing
    QTimer::singleShot(300, &warten, &QEventLoop::quit);
    warten.exec();
}

// A drawing of the 100 edges in the given state, the walk played to its end.
std::unique_ptr<GraphZeichnung> Gezeichnet(Zustand zustand) {
    auto zeichnung = std::make_unique<GraphZeichnung>();
    zeichnung->resize(Groesse);
    zeichnung->Szene().SetzeListen(ZehnKnoten(), HundertKanten());
    if (zustand == Zustand::Schlicht) {
        Warte();
    } else if (zustand == Zustand::Verblasst) {
        // Half an edge typed after the 100: the lists cannot be read, the last graph shows
        // faded.
        Warte();
        Zeilen kanten = HundertKanten();
        kanten.emplace_back(1, U'A');
        zeichnung->Szene().SetzeListen(ZehnKnoten(), kanten);
        Warte();
    } else if (zustand == Zustand::Pruefung) {
        zeichnung->Szene().MarkierePruefung();
    } else {
        zeichnung->Szene().MarkiereKreis();
        auto* animation = zeichnung->findChild<QVariantAnimation*>();
        animation->setCurrentTime(animation->duration());
        if (zustand == Zustand::Schritt) {
            // Paused half-way by hand: the step shown is haloed.
            zeichnung->Szene().ZumAnfang();
            for (int i = 0; i < 50; ++i) {
                zeichnung->Szene().Weiter();
            }
        }
    }
    return zeichnung;
}

// The faded state must really be faded, and only it, or its figures mean nothing.
bool ImZustand(const Bildinhalt& inhalt, Zustand zustand, benchmark::State& state) {
    if (inhalt.Verblasst != (zustand == Zustand::Verblasst)) {
        state.SkipWithError("the drawing is not in the state asked for");
        return false;
    }
    return true;
}

void BM_Zeichnung(benchmark::State& state, Zustand zustand) {
    Male(*Gezeichnet(zustand), state);
}

// The drawing's painting routine on its own, into an image of the widget's size.
void BM_Malen(benchmark::State& state, Zustand zustand) {
    const auto zeichnung = Gezeichnet(zustand);
    const Bildinhalt inhalt = zeichnung->Szene().Inhalt();
    if (!ImZustand(inhalt, zustand, state)) {
        return;
    }
    const Farben farben = Farben::Aus(zeichnung->palette());
    QImage bild(Groesse, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter maler(&bild);
        eulerkreis::zeichnung::Male(maler, QRectF(QPointF(), QSizeF(Groesse)),
                                    zeichnung->Szene().Lage(), inhalt, farben, zeichnung->font());
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

struct Schriften {
    QFont knoten, marke;
    QFontMetricsF metrik;
};

void MinimaleMarke(QPainter& p, QPointF mitte, const QString& text, const Schriften& s,
                   const Zeichnungslage& z, const QColor& grund, const QColor& schrift,
                   const QColor& rand) {
    const double hoehe = z.Kleinschrift * 1.6;
    const double breite = std::max(hoehe, s.metrik.horizontalAdvance(text) + z.Kleinschrift * 0.7);
    const QRectF rahmen(mitte - QPointF(breite, hoehe) / 2, QSizeF(breite, hoehe));
    p.setPen(QPen(rand, std::max(1.0, z.Strich * 0.8)));
    p.setBrush(grund);
    p.drawRoundedRect(rahmen, hoehe / 2, hoehe / 2);
    p.setPen(schrift);
    p.setFont(s.marke);
    p.drawText(rahmen, Qt::AlignCenter, text);
}

// The same primitives as the drawing, with no decisions beyond which pen to take; for the
// faded drawing the same primitives unfaded, so that its ratio is all that fading costs.
void MinimalMalen(QPainter& p, const QRectF& leinwand, const Zeichnungslage& z,
                  const Bildinhalt& inhalt, const Farben& f, const Schriften& s) {
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setPen(QPen(f.Rahmen, 1));
    p.setBrush(f.Grund);
    p.drawRoundedRect(leinwand.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setClipRect(leinwand);
    std::vector<int> schrittJeKante(z.Kanten.size(), -1);
    for (std::size_t i = 0; i < inhalt.KanteJeSchritt.size(); ++i) {
        schrittJeKante[inhalt.KanteJeSchritt[i]] = static_cast<int>(i);
    }
    QPen gestrichelt(f.Warnung, z.Strich * 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    gestrichelt.setDashPattern({3, 2});
    const QPen gegangen(f.Akzent, z.Strich * 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen kante(f.Kante, z.Strich, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const double pfeil = std::max(3.0, 0.34 * z.Radius);
    if (inhalt.Markiert >= 0) {
        QColor halo = f.Akzent;
        halo.setAlphaF(0.35f);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(halo, z.Strich * 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(z.Kanten[inhalt.KanteJeSchritt[inhalt.Markiert]].Pfad());
    }
    for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
        const Kantenlage& lage = z.Kanten[k];
        const bool abseits = k < inhalt.Abseits.size() && inhalt.Abseits[k];
        p.setBrush(Qt::NoBrush);
        const bool weit = schrittJeKante[k] >= 0 && schrittJeKante[k] < inhalt.Fortschritt;
        p.setPen(weit ? gegangen : abseits ? gestrichelt : kante);
        p.drawPath(lage.Pfad());
        if (weit && lage.Form != Kantenform::Schleife) {
            const QPointF r = lage.RichtungBei(0.7) * pfeil;
            const QPointF q(-r.y(), r.x());
            const QPointF m = lage.PunktBei(0.7);
            const QPointF ecken[] = {m + r * 0.6, m - r * 0.6 + q * 0.55, m - r * 0.6 - q * 0.55};
            p.setPen(Qt::NoPen);
            p.setBrush(f.Akzent);
            p.drawPolygon(ecken, 3);
        }
    }
    const double r = z.Radius;
    for (std::size_t i = 0; i < z.Knoten.size(); ++i) {
        const Knotenlage& knoten = z.Knoten[i];
        const bool ungerade = i < inhalt.Grade.size() && inhalt.Grade[i] % 2 != 0;
        p.setPen(QPen(ungerade ? f.Warnung : f.Kante, z.Strich * (ungerade ? 2 : 1.2),
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(f.Fuellung);
        p.drawEllipse(knoten.Mitte, r, r);
        if (static_cast<int>(i) == inhalt.Start) {
            p.setPen(QPen(f.Akzent, 2 * z.Strich));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(knoten.Mitte, r + 2.6 * z.Strich, r + 2.6 * z.Strich);
        }
        p.setPen(f.Text);
        p.setFont(s.knoten);
        p.drawText(QRectF(knoten.Mitte - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                   inhalt.Beschriftungen[i]);
    }
    for (std::size_t i = 0; i < inhalt.Grade.size(); ++i) {
        MinimaleMarke(p, z.Knoten[i].Gradmarke, QString::number(inhalt.Grade[i]), s, z, f.Blass,
                      f.Text, f.Grund);
    }
    for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
        if (schrittJeKante[k] >= 0 && schrittJeKante[k] < inhalt.Fortschritt &&
            z.Kanten[k].NummerPasst) {
            MinimaleMarke(p, z.Kanten[k].Nummer, QString::number(schrittJeKante[k] + 1), s, z,
                          f.Akzent, f.AufAkzent, f.Grund);
        }
    }
    p.restore();
}

Schriften VorbereiteteSchriften(const GraphZeichnung& zeichnung) {
    const Zeichnungslage& z = zeichnung.Szene().Lage();
    QFont knoten = zeichnung.font();
    knoten.setPixelSize(std::max(1, qRound(z.Schrift)));
    knoten.setWeight(QFont::DemiBold);
    QFont marke = knoten;
    marke.setPixelSize(std::max(1, qRound(z.Kleinschrift)));
    return {knoten, marke, QFontMetricsF(marke)};
}

void BM_Minimal(benchmark::State& state, Zustand zustand) {
    const auto zeichnung = Gezeichnet(zustand);
    const Bildinhalt inhalt = zeichnung->Szene().Inhalt();
    const Farben farben = Farben::Aus(zeichnung->palette());
    const Schriften schriften = VorbereiteteSchriften(*zeichnung);
    QImage bild(Groesse, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter maler(&bild);
        MinimalMalen(maler, QRectF(QPointF(), QSizeF(Groesse)), zeichnung->Szene().Lage(), inhalt,
                     farben, schriften);
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// Both routines in turns into the same image, each iteration timing one of each, so that
// the machine's load falls on both alike: the counter Verhaeltnis is the drawing's time
// over the minimal routine's. The image has `skala` device pixels to the widget's pixel.
void BM_Verhaeltnis(benchmark::State& state, Zustand zustand, double skala = 1) {
    using Uhr = std::chrono::steady_clock;
    const auto zeichnung = Gezeichnet(zustand);
    const Bildinhalt inhalt = zeichnung->Szene().Inhalt();
    if (!ImZustand(inhalt, zustand, state)) {
        return;
    }
    const Farben farben = Farben::Aus(zeichnung->palette());
    const Schriften schriften = VorbereiteteSchriften(*zeichnung);
    const QRectF leinwand{QPointF(), QSizeF(Groesse)};
    QImage bild((QSizeF(Groesse) * skala).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(skala);
    Uhr::duration malen{}, minimal{};
    auto messe = [&](Uhr::duration& summe, auto&& routine) {
        const auto anfang = Uhr::now();
        QPainter maler(&bild);
        routine(maler);
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
        summe += Uhr::now() - anfang;
    };
    auto male = [&](QPainter& maler) {
        eulerkreis::zeichnung::Male(maler, leinwand, zeichnung->Szene().Lage(), inhalt, farben,
                                    zeichnung->font());
    };
    auto minimal_ = [&](QPainter& maler) {
        MinimalMalen(maler, leinwand, zeichnung->Szene().Lage(), inhalt, farben, schriften);
    };
    bool zuerstMalen = true;
    for (auto _ : state) {
        if (zuerstMalen) {
            messe(malen, male);
            messe(minimal, minimal_);
        } else {
            messe(minimal, minimal_);
            messe(malen, male);
        }
        zuerstMalen = !zuerstMalen;
    }
    state.counters["Verhaeltnis"] = std::chrono::duration<double>(malen).count() /
                                    std::chrono::duration<double>(minimal).count();
}

// One step of the playback as the key Right makes it: the frame set, the text line laid
// out, the widget painted; next to painting the same widget without a step, in turns.
// Counters: the step's time over the paint's, and over a 16 ms frame.
void BM_Abspielschritt(benchmark::State& state) {
    using Uhr = std::chrono::steady_clock;
    const auto zeichnung = Gezeichnet(Zustand::Schritt);
    QImage bild(Groesse, QImage::Format_ARGB32_Premultiplied);
    Uhr::duration schritt{}, malen{};
    std::int64_t schritte = 0;
    for (auto _ : state) {
        auto anfang = Uhr::now();
        if (zeichnung->Szene().Wiedergegeben().Ablauf().AmEnde()) {
            zeichnung->Szene().ZumAnfang();
        } else {
            zeichnung->Szene().Weiter();
        }
        zeichnung->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
        schritt += Uhr::now() - anfang;
        anfang = Uhr::now();
        zeichnung->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
        malen += Uhr::now() - anfang;
        ++schritte;
    }
    const double jeSchritt = std::chrono::duration<double>(schritt).count() / schritte;
    state.counters["ZuMalen"] = std::chrono::duration<double>(schritt).count() /
                                std::chrono::duration<double>(malen).count();
    state.counters["ZuBild16ms"] = jeSchritt / 0.016;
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

// One frame of what a teacher does in front of the class, on the 100 edges with the walk
// numbered: a zoom step (Ctrl+Plus, then Ctrl+Minus), a resize as when the bar's row
// appears (the drawing's own room stays, the window grows by a row), and a drag's preview
// frame, each laid out and painted. Counter: the frame's time over 16 ms.
template <typename Tue>
void Bildwechsel(benchmark::State& state, Tue&& tue) {
    using Uhr = std::chrono::steady_clock;
    const auto zeichnung = Gezeichnet(Zustand::Kreis);
    QImage bild(Groesse, QImage::Format_ARGB32_Premultiplied);
    Uhr::duration zeit{};
    std::int64_t bilder = 0;
    for (auto _ : state) {
        const auto anfang = Uhr::now();
        tue(*zeichnung, bilder);
        zeichnung->render(&bild);
        benchmark::DoNotOptimize(bild.constBits());
        zeit += Uhr::now() - anfang;
        ++bilder;
    }
    state.counters["ZuBild16ms"] = std::chrono::duration<double>(zeit).count() / bilder / 0.016;
}

void BM_Zoomschritt(benchmark::State& state) {
    Bildwechsel(state, [](GraphZeichnung& z, std::int64_t i) {
        if (i % 2 == 0) {
            z.Vergroessere();
        } else {
            z.Verkleinere();
        }
    });
}

void BM_GroesseMitLeiste(benchmark::State& state) {
    Bildwechsel(state, [](GraphZeichnung& z, std::int64_t i) {
        z.resize(i % 2 == 0 ? Groesse + QSize(120, 40) : Groesse);
    });
}

void BM_Ziehvorschau(benchmark::State& state) {
    Bildwechsel(state, [](GraphZeichnung& z, std::int64_t i) {
        eulerkreis::zeichnung::Ziehvorschau v;
        v.Was = eulerkreis::zeichnung::Ziehvorschau::Art::Kante;
        v.Von = 0;
        v.Nach = 1 + static_cast<int>(i % 9);
        z.Szene().SetzeZiehvorschau(v);
    });
}

// A worksheet of 8 figures (the examples, round again where there are fewer) with its
// solutions, written as a PDF, each kind of task in turn (the edges to walk twice and to
// add are searched for their kinds). Counter: the time over one second.
void BM_Arbeitsblatt8(benchmark::State& state) {
    QTemporaryDir ordner;
    const auto& beispiele = eulerkreis::Beispiele();
    std::vector<eulerkreis::zeichnung::Aufgabe> aufgaben;
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& b = beispiele[i % beispiele.size()];
        const auto& arten = eulerkreis::sprache::Aufgabenarten;
        aufgaben.push_back({eulerkreis::sprache::Beispielname(b).toStdU32String(), b.Inhalt,
                            arten[i % std::size(arten)]});
    }
    const QString pfad = ordner.filePath(QStringLiteral("blatt.pdf"));
    double sekunden = 0;
    std::int64_t laeufe = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        if (!eulerkreis::zeichnung::SchreibeArbeitsblatt(aufgaben, pfad,
                                                         QPageSize(QPageSize::A4))) {
            state.SkipWithError("the worksheet was not written");
            return;
        }
        sekunden +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        ++laeufe;
    }
    state.counters["ZuSekunde"] = sekunden / laeufe;
}

// "Das Zahlenschloss" read as arrows, its circuit played as "Finde" plays it.
void SpieleSchloss(eulerkreis::zeichnung::Szene& szene, eulerkreis::TWeg& kreis) {
    const auto& inhalt =
        eulerkreis::PfeilbeispielNamens(eulerkreis::Pfeilbeispiel::Zahlenschloss).Inhalt;
    szene.SetzeListen(inhalt.Knoten, inhalt.Kanten, true);
    szene.FolgeSofort();
    if (!eulerkreis::SuchePfeilkreis(szene.Stand().Graph(), kreis)) {
        std::abort();
    }
    szene.MarkiereKreis(kreis);
}

// "Wie viele Wege?" on the lock: the circuit played anew (which forgets the count), then
// counted along the arrows, (10!)^10 / 10 ways, with the number of the one played. Counter:
// the share of a 16 ms frame.
void BM_PfeilwegeZaehlen(benchmark::State& state) {
    eulerkreis::zeichnung::Szene szene;
    eulerkreis::TWeg kreis;
    SpieleSchloss(szene, kreis);
    double sekunden = 0;
    std::int64_t laeufe = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        szene.MarkiereKreis(kreis);
        szene.ZaehleWege();
        sekunden +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        ++laeufe;
    }
    if (!szene.HatNachbarweg(true) && !szene.HatNachbarweg(false)) {
        state.SkipWithError("the lock has no way to step to");
    }
    state.counters["ZuBild16ms"] = sekunden / laeufe / 0.016;
}

// One step of browsing those ways as the bar's arrow makes it: the next way unranked (back
// where the end is reached), made the walk to play, its sentence written. Counter: the share
// of a 16 ms frame.
void BM_PfeilwegSchritt(benchmark::State& state) {
    eulerkreis::zeichnung::Szene szene;
    eulerkreis::TWeg kreis;
    SpieleSchloss(szene, kreis);
    szene.ZaehleWege();
    bool vor = true;
    double sekunden = 0;
    std::int64_t laeufe = 0;
    for (auto _ : state) {
        const auto anfang = std::chrono::steady_clock::now();
        if (!szene.HatNachbarweg(vor)) {
            vor = !vor;
        }
        szene.ZeigeNachbarweg(vor);
        benchmark::DoNotOptimize(szene.Textzeile());
        sekunden +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        ++laeufe;
    }
    state.counters["ZuBild16ms"] = sekunden / laeufe / 0.016;
}

BENCHMARK(BM_LeeresWidget)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Schlicht, Zustand::Schlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Pruefung, Zustand::Pruefung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Kreis, Zustand::Kreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Zeichnung, Verblasst, Zustand::Verblasst)->Unit(benchmark::kMicrosecond);
// Side by side, so that their ratio holds on a busy machine.
BENCHMARK_CAPTURE(BM_Malen, Schlicht, Zustand::Schlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Minimal, Schlicht, Zustand::Schlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Malen, Pruefung, Zustand::Pruefung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Minimal, Pruefung, Zustand::Pruefung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Malen, Kreis, Zustand::Kreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Minimal, Kreis, Zustand::Kreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Malen, Verblasst, Zustand::Verblasst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Minimal, Verblasst, Zustand::Verblasst)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Schlicht, Zustand::Schlicht)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Pruefung, Zustand::Pruefung)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Kreis, Zustand::Kreis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Schritt, Zustand::Schritt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Verblasst, Zustand::Verblasst)->Unit(benchmark::kMicrosecond);
// On a screen of 1.5 and 2 device pixels to the pixel.
BENCHMARK_CAPTURE(BM_Verhaeltnis, Schlicht_x1_5, Zustand::Schlicht, 1.5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Verblasst_x1_5, Zustand::Verblasst, 1.5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Schlicht_x2, Zustand::Schlicht, 2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Verhaeltnis, Verblasst_x2, Zustand::Verblasst, 2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Abspielschritt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zoomschritt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroesseMitLeiste)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Ziehvorschau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Arbeitsblatt8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PfeilwegeZaehlen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PfeilwegSchritt)->Unit(benchmark::kMicrosecond);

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
