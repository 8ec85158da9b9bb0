// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Arrows in the picture: each head's tip at the rim of the node the arrow enters, at every
// zoom; arrows both ways between two letters bent apart; the heads painted in their line's
// colour, and nothing of them while the edges are no arrows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "graph/pfeilbeispiele.h"
#include "zeichnung/geometrie/beschriftung.h"
#include "zeichnung/geometrie/pfeilspitze.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Kantenlage;
using zeichnung::Pfeilspitze;
using zeichnung::Zeichnungslage;

const QRectF Raum(0, 0, 480, 360);

// A and B side by side and far apart, C below; the lines as given.
Zeichnungslage Lage(const Zeilen& kanten, double zoom) {
    const zeichnung::Grapheingabe e = Eingabe(Z({U"A", U"B", U"C"}), kanten);
    const zeichnung::FesteOrte orte{QPointF(0.1, 0.4), QPointF(0.9, 0.4), QPointF(0.5, 0.9)};
    return zeichnung::LegeZeichnung(e.Knoten, e.Kanten, Raum, orte, zoom);
}

double Abstand(QPointF a, QPointF b) {
    return QLineF(a, b).length();
}

// Which side of the line from A to B a point lies on.
double Seite(const Zeichnungslage& z, QPointF p) {
    const QPointF a = z.Knoten[0].Mitte;
    const QPointF d = z.Knoten[1].Mitte - a;
    return d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x());
}

struct Kopffall {
    const char* name;
    Zeilen kanten;
    std::vector<int> nach;  // per line, the node the arrow enters
};

class Kopf : public ::testing::TestWithParam<std::tuple<Kopffall, double>> {};

TEST_P(Kopf, TipSitsOnTheRimOfTheNodeEnteredAndGrowsWithTheZoom) {
    const auto& [fall, zoom] = GetParam();
    const Zeichnungslage z = Lage(fall.kanten, zoom);
    const double laenge = zeichnung::Pfeillaenge(z);
    for (std::size_t k = 0; k < fall.kanten.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "line " << k);
        const Pfeilspitze s = zeichnung::SpitzeDerKante(z, z.Kanten[k]);
        const QPointF mitte = z.Knoten[static_cast<std::size_t>(fall.nach[k])].Mitte;
        // On the rim's outside, where the widest rim line ends.
        EXPECT_GE(Abstand(s.Spitze, mitte), z.Radius);
        EXPECT_LE(Abstand(s.Spitze, mitte), z.Radius + 1.5 * z.Strich);
        // Its base lies back along the arrow, and it points into the node.
        const QPointF basis = (s.Links + s.Rechts) / 2;
        EXPECT_LE(Abstand(basis, s.Spitze), laenge + 1e-6);
        EXPECT_GT(Abstand(basis, s.Spitze), 4 * z.Strich);
        EXPECT_GT(Abstand(basis, mitte), Abstand(s.Spitze, mitte));
        EXPECT_LT(s.LinieBis, 1);
        EXPECT_LT(Abstand(z.Kanten[k].PunktBei(s.LinieBis), s.Spitze), laenge);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zoom, Kopf,
    ::testing::Combine(::testing::Values(Kopffall{"OneWay", Z({U"AB"}), {1}},
                                         Kopffall{"BothWays", Z({U"AB", U"BA"}), {1, 0}},
                                         Kopffall{"ParallelAndBack",
                                                  Z({U"AB", U"AB", U"BA", U"CA"}),
                                                  {1, 1, 0, 0}},
                                         Kopffall{"Loop", Z({U"CC", U"AC"}), {2, 2}}),
                       ::testing::Values(1.0, 3.0)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == 1.0 ? "_zoom1" : "_zoom3");
    });

TEST(Pfeile, HeadsGrowWithTheZoomLikeTheLines) {
    const Zeichnungslage eins = Lage(Z({U"AB"}), 1);
    const Zeichnungslage drei = Lage(Z({U"AB"}), 3);
    EXPECT_NEAR(zeichnung::Pfeillaenge(drei) / zeichnung::Pfeillaenge(eins),
                drei.Strich / eins.Strich, 1e-9);
}

// AB and BA are one pair of letters: bent to either side, so neither head hides the other;
// a second AB gets a bend of its own.
TEST(Pfeile, ArrowsBothWaysAreBentToDifferentSides) {
    const Zeichnungslage z = Lage(Z({U"AB", U"BA"}), 1);
    const double hin = Seite(z, z.Kanten[0].PunktBei(0.5));
    const double her = Seite(z, z.Kanten[1].PunktBei(0.5));
    EXPECT_LT(hin * her, 0);
    const Zeichnungslage drei = Lage(Z({U"AB", U"BA", U"AB"}), 1);
    std::vector<double> biegungen;
    for (const Kantenlage& k : drei.Kanten) {
        biegungen.push_back(std::round(Seite(drei, k.PunktBei(0.5))));
    }
    std::sort(biegungen.begin(), biegungen.end());
    EXPECT_EQ(std::adjacent_find(biegungen.begin(), biegungen.end()), biegungen.end());
}

// Painted: a point inside the head, off the line's own width, takes the head's colour; with
// the edges no arrows it stays the ground. A walked arrow's head is the walk's colour.
struct Malfall {
    const char* name;
    bool pfeile;
    bool gegangen;
    QColor zeichnung::Farben::*farbe;
};

class GemalterPfeil : public ::testing::TestWithParam<Malfall> {};

TEST_P(GemalterPfeil, HeadIsPaintedInItsLinesColourOnlyForArrows) {
    const Malfall& fall = GetParam();
    const Zeichnungslage z = Lage(Z({U"AB"}), 2);
    zeichnung::Bildinhalt inhalt;
    inhalt.Beschriftungen = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    inhalt.Pfeile = fall.pfeile;
    if (fall.gegangen) {
        inhalt.KanteJeSchritt = {0};
        inhalt.Vorwaerts = {true};
        inhalt.Fortschritt = 1;
    }
    const zeichnung::Farben farben = zeichnung::Farben::Aus(QPalette(Qt::white));
    QImage bild(Raum.size().toSize(), QImage::Format_ARGB32);
    bild.fill(Qt::magenta);
    QPainter maler(&bild);
    zeichnung::Male(maler, Raum, z, inhalt, farben, QFont());
    maler.end();
    const Pfeilspitze s = zeichnung::SpitzeDerKante(z, z.Kanten[0]);
    const QPointF innen = s.Spitze * 0.3 + s.Links * 0.6 + s.Rechts * 0.1;
    const QPointF gegenueber = s.Spitze * 0.3 + s.Rechts * 0.6 + s.Links * 0.1;
    for (const QPointF p : {innen, gegenueber}) {
        EXPECT_EQ(bild.pixel(p.toPoint()), (farben.*fall.farbe).rgb()) << p.x() << ", " << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Farben, GemalterPfeil,
    ::testing::Values(Malfall{"Arrow", true, false, &zeichnung::Farben::Kante},
                      Malfall{"WalkedArrow", true, true, &zeichnung::Farben::Akzent},
                      Malfall{"Edge", false, false, &zeichnung::Farben::Grund},
                      Malfall{"WalkedEdge", false, true, &zeichnung::Farben::Grund}),
    [](const auto& info) { return std::string(info.param.name); });

// An arrow driven twice more is dashed once, its mark saying how often.
TEST(Pfeile, AnArrowDrivenMoreThanOnceAgainCarriesItsCount) {
    const Zeichnungslage z = Lage(Z({U"AB"}), 2);
    const zeichnung::Farben farben = zeichnung::Farben::Aus(QPalette(Qt::white));
    const auto male = [&](std::vector<int> zweimal) {
        zeichnung::Bildinhalt inhalt;
        inhalt.Pfeile = true;
        inhalt.Zweimal = std::move(zweimal);
        QImage bild(Raum.size().toSize(), QImage::Format_ARGB32);
        bild.fill(Qt::magenta);
        QPainter maler(&bild);
        zeichnung::Male(maler, Raum, z, inhalt, farben, QFont());
        maler.end();
        // Below the mark's text, off the level line.
        return bild.pixel((z.Kanten[0].Nummer + QPointF(0, 0.6 * z.Kleinschrift)).toPoint());
    };
    EXPECT_EQ(male({0, 0}), farben.Zweimal.rgb());
    EXPECT_EQ(male({0}), farben.Grund.rgb());
}

// The boxes of in and out are larger than a degree's mark: on the lock's ten letters in a
// circle, in the room beside the lists and at zoom 2 in a larger one, none covers another,
// another node, or its own node's rim, and all stay in the room.
TEST(Pfeile, TheBoxesOfInAndOutCoverNothing) {
    const Dateiinhalt& schloss = PfeilbeispielNamens(Pfeilbeispiel::Zahlenschloss).Inhalt;
    const zeichnung::Grapheingabe e = Eingabe(schloss.Knoten, schloss.Kanten);
    for (const auto& [raum, zoom] :
         {std::pair{QRectF(0, 0, 470, 260), 1.0}, std::pair{QRectF(0, 0, 700, 480), 2.0}}) {
        SCOPED_TRACE(::testing::Message() << "zoom " << zoom);
        const Zeichnungslage z = zeichnung::LegeZeichnung(e.Knoten, e.Kanten, raum, {}, zoom);
        // "10 rein" over "10 raus" at the marks' size.
        const std::vector<QSizeF> groessen(z.Knoten.size(),
                                           QSizeF(3.6 * z.Kleinschrift, 2.2 * z.Kleinschrift));
        const std::vector<QRectF> marken = zeichnung::LegePfeilgradmarken(z, groessen);
        ASSERT_EQ(marken.size(), z.Knoten.size());
        for (std::size_t i = 0; i < marken.size(); ++i) {
            EXPECT_TRUE(z.Raum.contains(marken[i])) << i;
            for (std::size_t j = 0; j < marken.size(); ++j) {
                const QPointF m = z.Knoten[j].Mitte;
                const QPointF naechster(std::clamp(m.x(), marken[i].left(), marken[i].right()),
                                        std::clamp(m.y(), marken[i].top(), marken[i].bottom()));
                EXPECT_GE(Abstand(naechster, m), z.Radius) << i << " on node " << j;
                if (j > i) {
                    EXPECT_FALSE(marken[i].intersects(marken[j])) << i << " and " << j;
                }
            }
        }
    }
}

}  // namespace
}  // namespace eulerkreis::testing
