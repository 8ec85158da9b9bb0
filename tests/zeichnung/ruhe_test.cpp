// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A drawing that keeps still and clear: lone edges straight unless a node is in the way,
// parallel edges within a bounded fan, marks inside the room and off each other, a new
// letter's place off every node and edge, and the zoom for a projector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "zeichnung/geometrie/freiraum.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Kantenform;
using zeichnung::Zeichnungslage;

double Abstand(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

Zeichnungslage Lege(const Zeilen& knoten, const Zeilen& kanten, const zeichnung::FesteOrte& fest,
                    double zoom = 1, QRectF leinwand = QRectF(0, 0, 500, 400)) {
    const auto e = Eingabe(knoten, kanten);
    return zeichnung::LegeZeichnung(e.Knoten, e.Kanten, leinwand, fest, zoom);
}

// The house arranged by hand, its walls upright: every edge is the only one between its
// nodes and none passes through a node, so all are straight, at every size.
TEST(Ruhe, TheHousesWallsStayStraight) {
    const zeichnung::FesteOrte haus = {QPointF(0.2, 0.95), QPointF(0.8, 0.95), QPointF(0.8, 0.45),
                                       QPointF(0.2, 0.45), QPointF(0.5, 0.02)};
    for (const QRectF leinwand : {QRectF(0, 0, 500, 400), QRectF(0, 0, 500, 310)}) {
        const Zeichnungslage z =
            Lege(Z({U"A", U"B", U"C", U"D", U"E"}),
                 Z({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"}), haus, 1, leinwand);
        for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
            EXPECT_EQ(z.Kanten[k].Form, Kantenform::Gerade) << k;
        }
    }
}

// A lone edge whose line would run through another node goes round it.
TEST(Ruhe, ALoneEdgeBendsRoundANodeInItsWay) {
    const Zeichnungslage z = Lege(Z({U"A", U"B", U"C"}), Z({U"AC", U"AB"}),
                                  {QPointF(0.1, 0.5), QPointF(0.5, 0.52), QPointF(0.9, 0.5)});
    EXPECT_EQ(z.Kanten[0].Form, Kantenform::Bogen);
    EXPECT_EQ(z.Kanten[1].Form, Kantenform::Gerade);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_GT(Abstand(z.Kanten[0].PunktBei(i / 40.0), z.Knoten[1].Mitte), 1.2 * z.Radius) << i;
    }
}

// Ten edges between two nodes far apart fan out no wider than a few node sizes.
TEST(Ruhe, ParallelEdgesFanWithinABoundedWidth) {
    Zeilen kanten;
    for (int i = 0; i < 10; ++i) {
        kanten.emplace_back(U"AB");
    }
    const Zeichnungslage z =
        Lege(Z({U"A", U"B"}), kanten, {QPointF(0.05, 0.5), QPointF(0.95, 0.5)});
    double tief = 1e9;
    double hoch = -1e9;
    for (const auto& kante : z.Kanten) {
        tief = std::min(tief, kante.Biegung);
        hoch = std::max(hoch, kante.Biegung);
    }
    EXPECT_GT(hoch - tief, z.Radius) << "parallel edges must still stand apart";
    EXPECT_LE(hoch - tief, 6 * z.Radius + 1e-9);
}

// A node at the room's top keeps its degree mark inside the room; two nodes side by side
// get marks that do not cover each other; no step number covers a degree mark.
TEST(Ruhe, MarksStayInsideAndApart) {
    const Zeichnungslage z =
        Lege(Z({U"A", U"B", U"C", U"D"}), Z({U"AB", U"BC", U"CD", U"DA", U"AC", U"AC"}),
             {QPointF(0.5, 0), QPointF(0.9, 0.5), QPointF(0.5, 0.9), QPointF(0.56, 0.9)});
    const double halb = 0.8 * z.Kleinschrift;
    for (std::size_t i = 0; i < z.Knoten.size(); ++i) {
        const QPointF p = z.Knoten[i].Gradmarke;
        EXPECT_TRUE(z.Raum.adjusted(halb, halb, -halb, -halb).contains(p)) << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(Abstand(p, z.Knoten[j].Gradmarke), 1.8 * z.Kleinschrift - 1e-6) << i << j;
        }
        for (const auto& kante : z.Kanten) {
            if (kante.NummerPasst) {
                EXPECT_GE(Abstand(kante.Nummer, p), 1.8 * z.Kleinschrift - 1e-6) << i;
            }
        }
    }
}

// Four corners and their two diagonals: the centre is farthest from the nodes, yet it is the
// crossing. The new place keeps clear of both lines, and of the nodes.
TEST(Ruhe, ANewLettersPlaceKeepsClearOfNodesEdgesAndCrossings) {
    const std::vector<QPointF> ecken = {{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}};
    const std::vector<QLineF> diagonalen = {{ecken[0], ecken[2]}, {ecken[1], ecken[3]}};
    const QPointF ort = zeichnung::FreierOrt(ecken, diagonalen);
    for (const QLineF& d : diagonalen) {
        const QPointF n = d.normalVector().unitVector().p2() - d.p1();
        EXPECT_GT(std::abs(QPointF::dotProduct(ort - d.p1(), n)), 0.15)
            << ort.x() << "," << ort.y();
    }
    for (const QPointF& e : ecken) {
        EXPECT_GT(Abstand(ort, e), 0.2);
    }
    EXPECT_EQ(zeichnung::FreierOrt({}, {}), QPointF(0.5, 0.5)) << "an empty room: its centre";
}

// Zoomed, the nodes, letters, marks and lines grow by the factor; the places stay.
TEST(Ruhe, ZoomScalesNodesMarksAndLines) {
    const QRectF gross(0, 0, 900, 800);
    const Zeichnungslage eins = Lege(BeispielKnoten(), BeispielKanten(), {}, 1, gross);
    const Zeichnungslage zwei = Lege(BeispielKnoten(), BeispielKanten(), {}, 2, gross);
    EXPECT_DOUBLE_EQ(zwei.Radius, 2 * eins.Radius);
    EXPECT_DOUBLE_EQ(zwei.Schrift, 2 * eins.Schrift);
    EXPECT_DOUBLE_EQ(zwei.Kleinschrift, 2 * eins.Kleinschrift);
    EXPECT_DOUBLE_EQ(zwei.Strich, 2 * eins.Strich);
}

}  // namespace
}  // namespace eulerkreis::testing
