// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Where the drawing puts things: inside the room at every size, parallel edges apart,
// loops outside their node, numbers and degree marks clear of what they could hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "zeichnung/geometrie/leinwand.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Kantenform;
using zeichnung::Kantenlage;
using zeichnung::Zeichnungslage;

// Straight-line distance in canvas units. The name also exists as a value in `zeichnung`, so the
// last test has to write `zeichnung::Abstand` to get that one instead of this function.
double Abstand(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The sample plus what makes the layout work: two loops, a triple edge, unlisted letters.
const Zeilen& SchwereKanten() {
    // Built once, on the first call. Tests take the address of the returned list, so it has to
    // outlive the call.
    static const Zeilen z = [] {
        // A copy, so the additions below leave the shared sample as it is for the other tests.
        Zeilen kanten = BeispielKanten();
        for (auto k : {U"AA", U"AA", U"DE", U"ED", U"XY", U"YF", U"FX", U"FF"}) {
            kanten.emplace_back(k);
        }
        return kanten;
    }();
    return z;
}

// Tests a disc of radius `rand` around `p`, or just the point when `rand` is 0. The tolerance
// absorbs rounding and also lets a point on the corner of a room of zero size count as inside.
bool Innen(const QRectF& raum, QPointF p, double rand = 0) {
    constexpr double Toleranz = 1e-6;
    return p.x() - rand >= raum.left() - Toleranz && p.x() + rand <= raum.right() + Toleranz &&
           p.y() - rand >= raum.top() - Toleranz && p.y() + rand <= raum.bottom() + Toleranz;
}

// The parameter is the canvas size; the list of sizes stands at the instantiation below.
class Groessen : public ::testing::TestWithParam<QSizeF> {};

TEST_P(Groessen, EverythingStaysInsideTheRoomAndNodesDoNotTouch) {
    // The origin is away from (0, 0), so a layout that uses only the width and height and forgets
    // the canvas position fails here.
    const QRectF leinwand(QPointF(3, 5), GetParam());
    for (const Zeilen* kanten : {&BeispielKanten(), &SchwereKanten()}) {
        const Zeichnungslage z = Gelegt(Eingabe(BeispielKnoten(), *kanten), leinwand);
        // `QRectF::contains` returns false for a rectangle without extent, so an empty room needs
        // the second condition.
        ASSERT_TRUE(leinwand.contains(z.Raum) || z.Raum.isEmpty());
        // Asserted before the loops because a negative radius would make the containment and
        // distance checks below easier to pass.
        ASSERT_TRUE(std::isfinite(z.Radius) && z.Radius >= 0);
        for (std::size_t i = 0; i < z.Knoten.size(); ++i) {
            EXPECT_TRUE(Innen(z.Raum, z.Knoten[i].Mitte, z.Radius)) << "node " << i;
            EXPECT_TRUE(Innen(z.Raum, z.Knoten[i].Gradmarke, 0)) << "degree of node " << i;
            for (std::size_t j = 0; j < i; ++j) {
                // Two circles may touch, since their centres are then exactly two radii apart; the
                // small allowance is for rounding.
                EXPECT_GE(Abstand(z.Knoten[i].Mitte, z.Knoten[j].Mitte), 2 * z.Radius - 1e-9)
                    << "nodes " << j << " and " << i;
            }
        }
        for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
            const Kantenlage& kante = z.Kanten[k];
            if (kante.Form == Kantenform::Schleife) {
                // A loop bulges away from its node, so it is sampled along its length. For other
                // edges only the number's position is checked here.
                for (double t = 0; t <= 1; t += 0.05) {
                    EXPECT_TRUE(Innen(z.Raum, kante.PunktBei(t))) << "loop " << k << " at " << t;
                }
            }
            // Measured against the whole canvas, not `z.Raum`: a number may lie in the margin
            // between the two, but not off the canvas.
            EXPECT_TRUE(Innen(leinwand, kante.Nummer)) << "number of edge " << k;
        }
    }
}

// From no area at all through a few pixels to very large, with a tall narrow canvas and an
// extremely flat one, where width and height pull the layout in different directions.
INSTANTIATE_TEST_SUITE_P(VonNichtsBisRiesig, Groessen,
                         ::testing::Values(QSizeF(0, 0), QSizeF(1, 1), QSizeF(12, 9),
                                           QSizeF(60, 300), QSizeF(232, 260), QSizeF(400, 290),
                                           QSizeF(5000, 3000), QSizeF(20000, 150)));

TEST(Layout, ManyLettersStayApartOnTheCircle) {
    Zeilen kanten;
    for (char32_t b = U'a'; b <= U'z'; ++b) {
        // Pairs a small letter with its capital, so `c` gives the edge `cC`; the 26 edges bring in
        // 52 different letters.
        kanten.push_back({b, static_cast<char32_t>(b - U'a' + U'A')});
    }
    const Zeichnungslage z = Gelegt(Eingabe(BeispielKnoten(), kanten), QRectF(0, 0, 400, 290));
    // Six letters are listed. The edges add all 26 small letters and the 20 capitals not yet
    // listed, 52 nodes in total.
    ASSERT_EQ(z.Knoten.size(), 6u + 26 + 20);
    EXPECT_GT(z.Radius, 2);
    for (std::size_t i = 1; i < z.Knoten.size(); ++i) {
        EXPECT_GE(Abstand(z.Knoten[i].Mitte, z.Knoten[i - 1].Mitte), 2 * z.Radius);
        EXPECT_TRUE(Innen(z.Raum, z.Knoten[i].Mitte, z.Radius));
    }
    // Listed letters come first and those known only from edges are appended, so the two ends of
    // the list show one of each kind.
    EXPECT_TRUE(z.Knoten[0].Gelistet);
    EXPECT_FALSE(z.Knoten.back().Gelistet);
}

// Each curve runs from its first letter's rim to its second letter's rim, whichever way
// the edge was typed.
void ErwarteVonRandZuRand(const Zeichnungslage& z, const zeichnung::Grapheingabe& e) {
    // Edge `k` of the layout belongs to edge `k` of the input. `Von` and `Nach` are used as node
    // indices unchecked, so call this only with input whose ends all exist. For a loop both ends
    // are tested against the same rim.
    for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
        const auto& punkte = z.Kanten[k].Punkte;
        EXPECT_NEAR(Abstand(punkte[0], z.Knoten[e.Kanten[k].Von].Mitte), z.Radius, 1e-6) << k;
        EXPECT_NEAR(Abstand(punkte[3], z.Knoten[e.Kanten[k].Nach].Mitte), z.Radius, 1e-6) << k;
    }
}

// A letter placed by hand keeps its place, in units of the room, at every size; the others
// stay on the circle, and edges and the degree mark follow the moved letter.
TEST(Layout, AFixedLetterKeepsItsPlaceAndItsEdgesFollow) {
    const auto eingabe = Eingabe(BeispielKnoten(), SchwereKanten());  // A has two loops
    const zeichnung::FesteOrte fest = {QPointF(0.2, 0.7), std::nullopt, QPointF(0.5, 0.5)};
    for (const QRectF leinwand : {QRectF(0, 0, 400, 300), QRectF(10, 20, 700, 500)}) {
        const Zeichnungslage frei =
            zeichnung::LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand);
        const Zeichnungslage z =
            zeichnung::LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand, fest);
        EXPECT_NEAR(Abstand(z.Knoten[0].Mitte, z.AufLeinwand({0.2, 0.7})), 0, 1e-9);
        EXPECT_NEAR(Abstand(z.Knoten[2].Mitte, z.Raum.center()), 0, 1e-9);
        EXPECT_NEAR(Abstand(z.ImRaum(z.Knoten[0].Mitte), QPointF(0.2, 0.7)), 0, 1e-9);
        for (const std::size_t frei_ : {std::size_t{1}, std::size_t{3}, z.Knoten.size() - 1}) {
            EXPECT_EQ(z.Knoten[frei_].Mitte, frei.Knoten[frei_].Mitte) << frei_;
        }
        EXPECT_NE(z.Knoten[0].Mitte, frei.Knoten[0].Mitte);
        ErwarteVonRandZuRand(z, eingabe);
        EXPECT_LT(Abstand(z.Knoten[0].Gradmarke, z.Knoten[0].Mitte), 2 * z.Radius);
        EXPECT_LT(Abstand(z.Knoten[2].Gradmarke, z.Knoten[2].Mitte), 2 * z.Radius);
        // A's loops leave it away from the room's centre, as they do on the circle.
        for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
            if (eingabe.Kanten[k].Von == 0 && eingabe.Kanten[k].Nach == 0) {
                EXPECT_EQ(z.Kanten[k].Form, Kantenform::Schleife);
                EXPECT_GT(QPointF::dotProduct(z.Kanten[k].Schleifenrichtung,
                                              z.Knoten[0].Mitte - z.Raum.center()),
                          0);
                EXPECT_LT(Abstand(z.Kanten[k].PunktBei(0), z.Knoten[0].Mitte), z.Radius + 1e-6);
            }
        }
    }
}

// Places keep their proportions on a canvas of any shape: one scale across and down, the
// square of places centred in the room. The house (0.6 wide, 0.8 high) is no bungalow on a
// wide canvas and no tower on a tall one.
TEST(Layout, PlacesKeepTheirProportionsOnEveryCanvas) {
    const auto eingabe = Eingabe({U"A", U"B", U"C", U"D", U"E"},
                                 {U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"});
    const zeichnung::FesteOrte haus = {QPointF(0.2, 0.9), QPointF(0.8, 0.9), QPointF(0.8, 0.45),
                                       QPointF(0.2, 0.45), QPointF(0.5, 0.1)};
    for (const QRectF leinwand :
         {QRectF(0, 0, 600, 245), QRectF(0, 0, 245, 600), QRectF(10, 20, 400, 400)}) {
        const Zeichnungslage z =
            zeichnung::LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand, haus);
        QRectF box(z.Knoten[0].Mitte, z.Knoten[0].Mitte);
        for (const auto& k : z.Knoten) {
            box.setLeft(std::min(box.left(), k.Mitte.x()));
            box.setRight(std::max(box.right(), k.Mitte.x()));
            box.setTop(std::min(box.top(), k.Mitte.y()));
            box.setBottom(std::max(box.bottom(), k.Mitte.y()));
        }
        EXPECT_NEAR(box.width() / box.height(), 0.6 / 0.8, 1e-9) << leinwand.width();
        EXPECT_NEAR(box.center().x(), z.Raum.center().x(), 1e-9);
        EXPECT_NEAR(z.Feld.width(), std::min(z.Raum.width(), z.Raum.height()), 1e-9);
        EXPECT_NEAR(Abstand(z.ImRaum(z.Knoten[4].Mitte), QPointF(0.5, 0.1)), 0, 1e-9);
    }
}

TEST(Layout, ParallelEdgesGetDistinctArcs) {
    // The edges are typed in both directions on purpose: they share one bundle, yet each must
    // still start at its own first letter.
    const auto eingabe = Eingabe(Z({U"A", U"B"}), Z({U"AB", U"BA", U"AB", U"BA"}));
    const Zeichnungslage z = Gelegt(eingabe, QRectF(0, 0, 400, 300));
    ErwarteVonRandZuRand(z, eingabe);
    for (std::size_t i = 0; i < z.Kanten.size(); ++i) {
        EXPECT_EQ(z.Kanten[i].Form, Kantenform::Bogen) << "an even bundle has no middle line";
        for (std::size_t j = 0; j < i; ++j) {
            // The bends alone would not settle it: if they were counted from each edge's own
            // direction, an `AB` and a `BA` edge could have opposite values and still lie on one
            // curve. Hence the second check on the middles.
            EXPECT_GT(std::abs(z.Kanten[i].Biegung - z.Kanten[j].Biegung), z.Radius) << i << j;
            // Distinct where it shows: the curves' middles lie apart.
            EXPECT_GT(Abstand(z.Kanten[i].PunktBei(0.5), z.Kanten[j].PunktBei(0.5)), z.Radius);
        }
    }
    const auto drei = Eingabe(Z({U"A", U"B"}), Z({U"AB", U"BA", U"AB"}));
    const Zeichnungslage mitMitte = Gelegt(drei, QRectF(0, 0, 400, 300));
    ErwarteVonRandZuRand(mitMitte, drei);
    // With three edges the one at index 1 is the middle of the bundle and runs straight, although
    // it is typed the other way round from its neighbours.
    EXPECT_EQ(mitMitte.Kanten[1].Form, Kantenform::Gerade);
}

// Parallel edges bend towards the room's centre, so between two letters placed near a
// border (or a corner) 2, 3 or 4 of them stay inside the room, as on the circle.
TEST(Layout, ParallelEdgesBetweenLettersNearTheBorderStayInside) {
    struct Fall {
        const char* wo;
        QPointF a, b;  // in units of the room
    };
    const Fall faelle[] = {
        {"top", {0.1, 0.03}, {0.9, 0.03}},      {"bottom", {0.15, 0.97}, {0.85, 0.97}},
        {"left", {0.03, 0.2}, {0.03, 0.8}},     {"right", {0.97, 0.1}, {0.97, 0.6}},
        {"corner", {0.03, 0.35}, {0.35, 0.03}}, {"short", {0.45, 0.03}, {0.6, 0.03}},
    };
    const QRectF leinwand(0, 0, 400, 300);
    for (const Fall& f : faelle) {
        for (int m = 2; m <= 4; ++m) {
            Zeilen kanten(static_cast<std::size_t>(m), U"AB");
            const auto eingabe = Eingabe(Z({U"A", U"B", U"C"}), kanten);
            const Zeichnungslage z =
                zeichnung::LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand, {f.a, f.b});
            double draussen = 0;  // how far the farthest point lies outside
            for (int k = 0; k < m; ++k) {
                for (double t = 0; t <= 1; t += 0.05) {
                    const QPointF p = z.Kanten[k].PunktBei(t);
                    draussen = std::max({draussen, z.Raum.left() - p.x(), p.x() - z.Raum.right(),
                                         z.Raum.top() - p.y(), p.y() - z.Raum.bottom()});
                }
            }
            EXPECT_LT(draussen, 1e-6) << f.wo << ", " << m << " edges";
        }
    }
}

TEST(Layout, LoopsLeaveTheirNodeOutwardsInDistinctDirections) {
    const auto eingabe = Eingabe(BeispielKnoten(), Z({U"AB", U"CC", U"CC", U"CC", U"DD"}));
    const Zeichnungslage z = Gelegt(eingabe, QRectF(0, 0, 400, 300));
    ErwarteVonRandZuRand(z, eingabe);
    // Edge 0 is the plain `AB`; edges 1 to 3 are the loops at C and edge 4 is the one at D.
    for (int k = 1; k <= 4; ++k) {
        const Kantenlage& schleife = z.Kanten[k];
        ASSERT_EQ(schleife.Form, Kantenform::Schleife);
        const auto& knoten = z.Knoten[eingabe.Kanten[k].Von];
        // The middle of the loop must reach more than half a radius beyond the rim, or it would
        // hardly show next to the node.
        EXPECT_GT(Abstand(schleife.PunktBei(0.5), knoten.Mitte), 1.5 * z.Radius);
        // For unit vectors 0.3 corresponds to about 72 degrees, so the three loops at C may fan
        // out but not turn back inwards.
        EXPECT_GT(QPointF::dotProduct(schleife.Schleifenrichtung, knoten.Aussen), 0.3);
    }
    EXPECT_NEAR(QPointF::dotProduct(z.Kanten[4].Schleifenrichtung, z.Knoten[3].Aussen), 1, 1e-9)
        << "a single loop points straight outwards";
    for (int k = 1; k <= 3; ++k) {
        for (int j = 1; j < k; ++j) {
            EXPECT_GT(Abstand(z.Kanten[k].PunktBei(0.5), z.Kanten[j].PunktBei(0.5)), z.Radius)
                << "loops " << j << " and " << k;
        }
    }
}

// Distance from p to the curve, sampled finely enough for a few pixels' accuracy.
double AbstandZurKante(QPointF p, const Kantenlage& kante) {
    double naechster = 1e9;
    for (int i = 0; i <= 200; ++i) {
        naechster = std::min(naechster, Abstand(p, kante.PunktBei(i / 200.0)));
    }
    return naechster;
}

// In the sample the three diameters all cross at the centre, where their numbers would
// pile up; the numbers must find spots of their own. In the crowded graph some may be
// left out, but those shown must not cover each other or a node.
TEST(Layout, StepNumbersAndDegreeMarksHideNothing) {
    for (const Zeilen* kanten : {&BeispielKanten(), &SchwereKanten()}) {
        const Zeichnungslage z = Gelegt(Eingabe(BeispielKnoten(), *kanten), QRectF(0, 0, 400, 300));
        // Compares addresses, not contents, which works because `BeispielKanten` hands out the
        // same object on each call.
        const bool beispiel = kanten == &BeispielKanten();
        for (std::size_t k = 0; k < z.Kanten.size(); ++k) {
            const Kantenlage& kante = z.Kanten[k];
            // `NummerBei` is the curve parameter at which the number sits, so position and
            // parameter must agree.
            EXPECT_LT(Abstand(kante.Nummer, kante.PunktBei(kante.NummerBei)), 1e-9);
            EXPECT_TRUE(kante.NummerPasst || !beispiel) << "edge " << k;
            // An edge whose number is left out skips the loop altogether; for the others only
            // earlier numbers that are shown count. With a small font size of 10, two numbers must
            // be at least 17 apart.
            for (std::size_t j = 0; j < k && kante.NummerPasst; ++j) {
                if (z.Kanten[j].NummerPasst) {
                    EXPECT_GE(Abstand(kante.Nummer, z.Kanten[j].Nummer), 1.7 * z.Kleinschrift)
                        << "numbers of edges " << j << " and " << k;
                }
            }
            for (const auto& knoten : z.Knoten) {
                if (kante.NummerPasst) {
                    EXPECT_GE(Abstand(kante.Nummer, knoten.Mitte), z.Radius + 0.8 * z.Kleinschrift);
                }
                // Checked for every node against every edge, including edges whose number is left
                // out, because their curves are there all the same.
                EXPECT_GT(AbstandZurKante(knoten.Gradmarke, kante), 0.8 * z.Kleinschrift)
                    << "a degree mark lies on edge " << k;
            }
        }
    }
}

TEST(Layout, CrowdedNumbersAreLeftOutRatherThanPiledUp) {
    Zeilen kanten;
    for (int i = 0; i < 50; ++i) {
        kanten.emplace_back(i % 2 ? U"AB" : U"BA");
    }
    const auto eingabe = Eingabe(Z({U"A", U"B"}), kanten);
    const Zeichnungslage eng = Gelegt(eingabe, QRectF(0, 0, 150, 150));
    std::vector<QPointF> gezeigt;
    for (const Kantenlage& kante : eng.Kanten) {
        if (kante.NummerPasst) {
            for (const QPointF& p : gezeigt) {
                EXPECT_GE(Abstand(kante.Nummer, p), 1.7 * eng.Kleinschrift);
            }
            gezeigt.push_back(kante.Nummer);
        }
    }
    // At least one number must be missing on the small canvas; otherwise the spacing check above
    // would not have shown that crowded numbers are dropped.
    EXPECT_LT(gezeigt.size(), eng.Kanten.size());
    // The same 50 edges on a canvas 20 times as wide and high: with enough space no number may be
    // dropped.
    const Zeichnungslage weit = Gelegt(eingabe, QRectF(0, 0, 3000, 3000));
    EXPECT_TRUE(std::all_of(weit.Kanten.begin(), weit.Kanten.end(),
                            [](const Kantenlage& k) { return k.NummerPasst; }));
}

// The walk is drawn part by part, so a part must start and end where the curve is.
TEST(Layout, PartsOfACurveFollowTheCurve) {
    const Zeichnungslage z =
        Gelegt(Eingabe(BeispielKnoten(), SchwereKanten()), QRectF(0, 0, 400, 300));
    for (const Kantenlage& kante : z.Kanten) {
        // The whole curve, a part from the start, one from the middle and one up to the end.
        for (const auto& [von, bis] : {std::pair{0.0, 1.0}, {0.0, 0.3}, {0.25, 0.8}, {0.6, 1.0}}) {
            const QPainterPath teil = kante.Stueck(von, bis);
            EXPECT_LT(Abstand(teil.pointAtPercent(0), kante.PunktBei(von)), 1e-6);
            EXPECT_LT(Abstand(teil.pointAtPercent(1), kante.PunktBei(bis)), 1e-6);
            // The halfway point of the part need not lie at the parameter halfway between `von`
            // and `bis`, so it is compared with the nearest point of the curve, to within one
            // pixel.
            EXPECT_LT(AbstandZurKante(teil.pointAtPercent(0.5), kante), 1.0);
        }
        EXPECT_NEAR(std::hypot(kante.RichtungBei(0.3).x(), kante.RichtungBei(0.3).y()), 1, 1e-9);
        // `Laenge` may be an approximation: on a path 200 long it can be off by up to 10.
        EXPECT_NEAR(kante.Laenge(), kante.Pfad().length(), 0.05 * kante.Pfad().length());
    }
}

TEST(Layout, EdgesWithUnknownLettersDoNotBreakTheLayout) {
    const std::vector<zeichnung::KnotenEingabe> knoten(2);
    // Only the first edge has two existing ends; index 7 is past the two nodes and -1 is before
    // them.
    const std::vector<zeichnung::KantenEingabe> kanten = {{0, 1}, {0, 7}, {-1, 0}};
    const Zeichnungslage z = zeichnung::LegeZeichnung(knoten, kanten, QRectF(0, 0, 200, 200));
    ASSERT_EQ(z.Kanten.size(), 3u);
    // These are the ends whose node does exist. They too are expected at the room's centre, so one
    // unknown end moves the known end there as well, while the edge keeps its place in the list.
    EXPECT_LT(Abstand(z.Kanten[1].Punkte[0], z.Raum.center()), 1e-9);
    EXPECT_LT(Abstand(z.Kanten[2].Punkte[3], z.Raum.center()), 1e-9);
}

TEST(Layout, TheCanvasLeavesRoomForTheTextLine) {
    EXPECT_EQ(zeichnung::Leinwand(QSizeF(400, 330), 40),
              QRectF(0, 0, 400, 330 - 40 - 2 * zeichnung::Abstand));
    // The text line is higher than the whole area here, and the height must stop at 0 instead of
    // going negative.
    EXPECT_EQ(zeichnung::Leinwand(QSizeF(0, 20), 40), QRectF(0, 0, 0, 0));
}

}  // namespace
}  // namespace eulerkreis::testing
