// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing widget as the window uses it: lists handed in on every edit, the two marks,
// the played circuit, and what ends up on screen and for screen readers.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVariantAnimation>

#include "paletten.h"
#include "sprache/befund.h"
#include "zeichnung/geometrie/leinwand.h"
#include "zeichnung/geometrie/treffer.h"
#include "zeichnung/malen/kontrast.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

class Zeichnung : public ::testing::Test {
protected:
    Zeichnung() { w.resize(400, 330); }

    // Hands in the lists and waits until the drawing has followed.
    void Zeige(const Zeilen& knoten, const Zeilen& kanten) {
        const QString vorher = w.Szene().Textzeile();
        w.Szene().SetzeListen(knoten, kanten);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Szene().Textzeile() != vorher; }, 2000));
    }

    QVariantAnimation& Animation() {
        return *w.findChild<QVariantAnimation*>(QStringLiteral("Kreisanimation"));
    }
    QLabel& Textzeile() { return *w.findChild<QLabel*>(QStringLiteral("Textzeile")); }

    zeichnung::GraphZeichnung w;
};

// Typing: lists that read are drawn in the next frame; a line half typed leaves the last
// graph as it was (not faded) until a pause in typing.
TEST_F(Zeichnung, FollowsReadableListsAtOnceAndUnreadableOnesAfterAPause) {
    EXPECT_EQ(w.Szene().Textzeile(), u"0 Knoten, 0 Kanten.");
    w.Szene().SetzeListen(Z({U"A"}), Z({U"AB"}));
    w.Szene().SetzeListen(BeispielKnoten(), Z({U"AX"}));
    QCoreApplication::processEvents();
    const QString gelesen = QStringLiteral("6 Knoten, 1 Kante. Nicht in der Liste der Knoten: X.");
    EXPECT_EQ(w.Szene().Textzeile(), gelesen);

    w.Szene().SetzeListen(BeispielKnoten(), Z({U"AX", U"A"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Szene().Textzeile(), gelesen) << "a half-typed edge waits";
    EXPECT_FALSE(w.Szene().Inhalt().Verblasst);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Szene().Inhalt().Verblasst; }, 2000));

    w.Szene().SetzeListen(BeispielKnoten(), BeispielKanten());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Szene().Textzeile(), u"6 Knoten, 10 Kanten.");
    EXPECT_FALSE(w.Szene().Inhalt().Verblasst);
}

struct Lesefall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
};

void PrintTo(const Lesefall& fall, std::ostream* os) {
    *os << fall.name;
}

class Unlesbar : public Zeichnung, public ::testing::WithParamInterface<Lesefall> {};

// The same sentence the buttons show, whichever way the drawing is asked.
TEST_P(Unlesbar, ListsThatCannotBeReadShowTheReadingError) {
    const Lesefall& fall = GetParam();
    TGraph g;
    const QString fehler = sprache::Fehlertext(LiesGraph(fall.knoten, fall.kanten, g));
    ASSERT_FALSE(fehler.isEmpty());
    Zeige(BeispielKnoten(), BeispielKanten());
    Zeige(fall.knoten, fall.kanten);
    EXPECT_EQ(w.Szene().Textzeile(), fehler);
    w.Szene().MarkierePruefung();
    EXPECT_EQ(w.Szene().Textzeile(), fehler);
    w.Szene().MarkiereKreis();
    EXPECT_EQ(w.Szene().Textzeile(), fehler);
    EXPECT_EQ(Animation().state(), QAbstractAnimation::Stopped);
}

INSTANTIATE_TEST_SUITE_P(Fehler, Unlesbar,
                         ::testing::Values(Lesefall{"HalfAnEdge", BeispielKnoten(),
                                                    Z({U"AB", U"A"})},
                                           Lesefall{"ElevenNodes",
                                                    Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G",
                                                       U"H", U"I", U"J", U"K"}),
                                                    BeispielKanten()},
                                           Lesefall{"ControlCharacter", Z({U"A", U"\t"}), Z({})}));

struct Befundfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    std::u32string text;
};

void PrintTo(const Befundfall& fall, std::ostream* os) {
    *os << fall.name;
}

class Pruefung : public Zeichnung, public ::testing::WithParamInterface<Befundfall> {};

// Asked right after an edit: the check reads the lists at once, not after the pause.
TEST_P(Pruefung, TheCheckGivesItsReasonRightAway) {
    const Befundfall& fall = GetParam();
    w.Szene().SetzeListen(fall.knoten, fall.kanten);
    w.Szene().MarkierePruefung();
    EXPECT_EQ(w.Szene().Textzeile(), AlsText(fall.text));
}

INSTANTIATE_TEST_SUITE_P(
    Graphen, Pruefung,
    ::testing::Values(
        Befundfall{"Sample", BeispielKnoten(), BeispielKanten(),
                   U"Alle Grade sind gerade, und alle Kanten hängen zusammen."},
        Befundfall{"OpenPath", Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}),
                   U"Ungerader Grad: A, C. Für einen Eulerkreis müssen alle Grade gerade sein. "
                   U"Aber der Weg AB-BC- ist ein Eulerweg von A nach C."},
        Befundfall{"TwoTriangles", BeispielKnoten(), Z({U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"}),
                   U"Die Kanten bilden 2 Teile."},
        Befundfall{"Both", Z({U"A", U"B", U"C", U"D"}), Z({U"AB", U"CD"}),
                   U"Ungerader Grad: A, B, C, D. Für einen Eulerkreis müssen alle Grade gerade "
                   U"sein. Die Kanten bilden 2 Teile."}));

TEST_F(Zeichnung, AnEditClearsTheMarksButTheSameListsKeepThem) {
    Zeige(Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}));
    w.Szene().MarkierePruefung();
    const QString befund = w.Szene().Textzeile();
    ASSERT_TRUE(befund.startsWith(u"Ungerader Grad"));
    w.Szene().SetzeListen(Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}));
    QTest::qWait(400);
    EXPECT_EQ(w.Szene().Textzeile(), befund);
    Zeige(Z({U"A", U"B", U"C"}), Z({U"AB", U"BC", U"CA"}));
    EXPECT_EQ(w.Szene().Textzeile(), u"3 Knoten, 3 Kanten.");
    // The same lines read as arrows are another reading: the marks go, and they are arrows.
    w.Szene().MarkierePruefung();
    w.Szene().SetzeListen(Z({U"A", U"B", U"C"}), Z({U"AB", U"BC", U"CA"}), true);
    w.Szene().FolgeSofort();
    EXPECT_EQ(w.Szene().Textzeile(), u"3 Knoten, 3 Pfeile.");
}

TEST_F(Zeichnung, TheCircuitIsPlayedStepByStepWithoutBlocking) {
    w.Szene().SetzeListen(BeispielKnoten(), BeispielKanten());
    w.Szene().MarkiereKreis();
    EXPECT_EQ(w.Szene().Textzeile(), u"Eulerkreis in 10 Schritten, Start und Ziel: A.");
    // MarkiereKreis has returned while the walk is still being played.
    ASSERT_EQ(Animation().state(), QAbstractAnimation::Running);
    const int jeSchritt = Animation().duration() / 10;
    EXPECT_GE(jeSchritt, 200) << "too fast to follow";
    EXPECT_LE(jeSchritt, 1000) << "too slow to wait for";

    Animation().setCurrentTime(Animation().duration());
    ASSERT_EQ(Animation().state(), QAbstractAnimation::Stopped);
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(Animation().state(), QAbstractAnimation::Running) << "a click replays the walk";
    EXPECT_LT(Animation().currentTime(), jeSchritt);

    Zeige(BeispielKnoten(), Z({U"AB", U"BA"}));
    EXPECT_EQ(Animation().state(), QAbstractAnimation::Stopped) << "an edit ends the play";
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(Animation().state(), QAbstractAnimation::Stopped) << "nothing left to replay";
}

TEST_F(Zeichnung, WithoutACircuitTheSearchExplainsWhy) {
    w.Szene().SetzeListen(Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}));
    w.Szene().MarkiereKreis();
    EXPECT_EQ(w.Szene().Textzeile(),
              u"Ungerader Grad: A, C. Für einen Eulerkreis müssen alle Grade gerade sein. Aber "
              u"der Weg AB-BC- ist ein Eulerweg von A nach C.");
    EXPECT_EQ(Animation().state(), QAbstractAnimation::Stopped);
}

TEST_F(Zeichnung, ScreenReadersGetTheNameAndTheTextLine) {
    Zeige(BeispielKnoten(), BeispielKanten());
    w.Szene().MarkierePruefung();
    EXPECT_EQ(w.accessibleName(), u"Zeichnung des Graphen");
    EXPECT_EQ(w.accessibleDescription(), w.Szene().Textzeile());
    QAccessibleInterface* zeile = QAccessible::queryAccessibleInterface(&Textzeile());
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->text(QAccessible::Name), w.Szene().Textzeile());
    // Tab reaches it, and so does a click.
    EXPECT_EQ(w.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w.minimumSizeHint(), QSize(0, 0));
}

// A click anywhere on the drawing, empty room included, gives it the keys, and a frame in
// the accent shows that it has them. Pictures taken of it carry no frame.
TEST(Fokus, AClickOnEmptyRoomTakesTheKeysAndAFrameShowsIt) {
    QWidget fenster;
    auto* feld = new QLineEdit(&fenster);
    auto* z = new zeichnung::GraphZeichnung(&fenster);
    feld->setGeometry(0, 0, 400, 30);
    z->setGeometry(0, 30, 400, 330);
    fenster.resize(400, 360);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    feld->setFocus();
    ASSERT_TRUE(feld->hasFocus());
    z->Szene().SetzeListen(BeispielKnoten(), BeispielKanten());
    z->Szene().FolgeSofort();
    const QImage ohne = z->grab().toImage();
    const QImage bildOhne = zeichnung::Bildschirmbild(*z, 1);

    const QPoint leer(z->width() - 4, 4);  // a corner of the canvas, far from every node
    ASSERT_TRUE(zeichnung::TrefferBei(z->Szene().Lage(), leer).Leer());
    QTest::mouseClick(z, Qt::LeftButton, {}, leer);
    EXPECT_TRUE(z->hasFocus());
    const QImage mit = z->grab().toImage();
    ASSERT_EQ(mit.size(), ohne.size());
    const int mitte = static_cast<int>(zeichnung::Leinwand(z->size(), 60).center().y());
    for (const QPoint p : {QPoint(2, mitte), QPoint(z->width() - 3, mitte), QPoint(200, 2)}) {
        EXPECT_GE(zeichnung::Kontrast(mit.pixelColor(p), ohne.pixelColor(p)),
                  zeichnung::MindestKontrast)
            << "the frame at " << p.x() << "," << p.y();
    }
    EXPECT_EQ(zeichnung::Bildschirmbild(*z, 1), bildOhne) << "no frame in the picture";
    EXPECT_EQ(z->Szene().AktuelleAuswahl(), zeichnung::Auswahl{}) << "the click picked nothing";
}

// ---- What is painted --------------------------------------------------------------------

double FarbAbstand(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

class Gemalt : public Zeichnung, public ::testing::WithParamInterface<bool> {
protected:
    Gemalt() {
        if (GetParam()) {
            w.setPalette(DunklePalette());
        }
    }

    QImage Bild() {
        QImage bild(w.size(), QImage::Format_ARGB32);
        bild.fill(Qt::magenta);
        w.render(&bild);
        return bild;
    }

    // Where the widget laid out the graph it was given.
    zeichnung::Zeichnungslage Lage(const Zeilen& knoten, const Zeilen& kanten) {
        return Gelegt(Eingabe(knoten, kanten), zeichnung::Leinwand(w.size(), Textzeile().height()));
    }

    zeichnung::Farben Farben() const { return zeichnung::Farben::Aus(w.palette()); }

    // The screen's paint with kept pixels, first taken anew and then from the store, against
    // the same paint as vectors, at several device pixel ratios.
    void PruefeBehaltenGleichVektoren(const zeichnung::Zeichnungslage& z,
                                      const zeichnung::Bildinhalt& inhalt) {
        const QRectF leinwand = zeichnung::Leinwand(w.size(), Textzeile().height());
        for (const double skala : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(::testing::Message() << "device pixel ratio " << skala);
            auto male = [&](zeichnung::Bildvorrat* vorrat) {
                QImage bild((QSizeF(w.size()) * skala).toSize(),
                            QImage::Format_ARGB32_Premultiplied);
                bild.setDevicePixelRatio(skala);
                bild.fill(w.palette().color(QPalette::Window));
                QPainter maler(&bild);
                zeichnung::Male(maler, leinwand, z, inhalt, Farben(), w.font(), vorrat);
                maler.end();
                return bild;
            };
            const QImage vektoren = male(nullptr);
            zeichnung::Bildvorrat vorrat;
            const QImage neu = male(&vorrat);
            const QImage behalten = male(&vorrat);
            int abweichend = 0, groesste = 0;
            for (int y = 0; y < vektoren.height(); ++y) {
                for (int x = 0; x < vektoren.width(); ++x) {
                    const QRgb v = vektoren.pixel(x, y);
                    for (const QImage* bild : {&neu, &behalten}) {
                        const QRgb b = bild->pixel(x, y);
                        const int abstand =
                            std::max({std::abs(qRed(v) - qRed(b)), std::abs(qGreen(v) - qGreen(b)),
                                      std::abs(qBlue(v) - qBlue(b))});
                        abweichend += abstand > 1 ? 1 : 0;
                        groesste = std::max(groesste, abstand);
                    }
                }
            }
            EXPECT_EQ(abweichend, 0) << "largest difference " << groesste;
        }
    }

    // The pixels in a disc around `mitte` that stand out from `grund`, and their centroid.
    struct Tinte {
        int anzahl = 0;
        QPointF schwerpunkt;
    };
    static Tinte TinteIn(const QImage& bild, QPointF mitte, double radius, const QColor& grund) {
        Tinte t;
        for (int y = int(mitte.y() - radius); y <= int(mitte.y() + radius); ++y) {
            for (int x = int(mitte.x() - radius); x <= int(mitte.x() + radius); ++x) {
                const QPointF p(x + 0.5, y + 0.5);
                if (std::hypot(p.x() - mitte.x(), p.y() - mitte.y()) <= radius &&
                    FarbAbstand(bild.pixelColor(x, y), grund) > 200) {
                    ++t.anzahl;
                    t.schwerpunkt += p;
                }
            }
        }
        if (t.anzahl > 0) {
            t.schwerpunkt /= t.anzahl;
        }
        return t;
    }

    // How many points around the node's rim have (nearly) the given colour.
    static int RandIn(const QImage& bild, const zeichnung::Zeichnungslage& z, int knoten,
                      const QColor& farbe) {
        int treffer = 0;
        for (int grad = 0; grad < 360; grad += 10) {
            const double w = grad * 3.14159265 / 180;
            const QPointF p = z.Knoten[knoten].Mitte + QPointF(std::cos(w), std::sin(w)) * z.Radius;
            treffer += FarbAbstand(bild.pixelColor(p.toPoint()), farbe) < 60 ? 1 : 0;
        }
        return treffer;
    }
};

// Each letter's ink sits inside its node circle, centred where the layout put the node,
// in both a light and a dark palette.
TEST_P(Gemalt, NodeLabelsAreInkedWhereTheLayoutPutThem) {
    Zeige(BeispielKnoten(), BeispielKanten());
    const QImage bild = Bild();
    const auto z = Lage(BeispielKnoten(), BeispielKanten());
    const QColor fuellung = Farben().Fuellung;
    ASSERT_EQ(z.Knoten.size(), 6u);
    for (std::size_t i = 0; i < z.Knoten.size(); ++i) {
        const QPointF mitte = z.Knoten[i].Mitte;
        const Tinte tinte = TinteIn(bild, mitte, 0.7 * z.Radius, fuellung);
        EXPECT_GT(tinte.anzahl, 0.05 * 3.14 * 0.49 * z.Radius * z.Radius) << "node " << i;
        EXPECT_LT(std::abs(tinte.schwerpunkt.x() - mitte.x()), 0.15 * z.Radius) << "node " << i;
        EXPECT_LT(std::abs(tinte.schwerpunkt.y() - mitte.y()), 0.2 * z.Radius) << "node " << i;
    }
    // Outside the circle of nodes the canvas is bare.
    const QPointF ecke = z.Raum.topLeft() + QPointF(z.Radius, z.Radius);
    EXPECT_EQ(TinteIn(bild, ecke, 0.7 * z.Radius, Farben().Grund).anzahl, 0);
}

// A letter given a place of its own is painted there, and keeps that place, in units of
// the room, when the widget grows.
TEST_P(Gemalt, AFixedLetterIsPaintedAtItsPlaceAtEverySize) {
    Zeige(BeispielKnoten(), BeispielKanten());
    const QPointF platz(0.15, 0.85);
    w.Szene().SetzeFesteOrte({platz});
    for (const QSize groesse : {QSize(400, 330), QSize(560, 420)}) {
        w.resize(groesse);
        const QImage bild = Bild();  // a hidden widget is laid out anew when it is painted
        const zeichnung::Zeichnungslage& z = w.Szene().Lage();
        const QPointF mitte = z.AufLeinwand(platz);
        EXPECT_NEAR(z.Knoten[0].Mitte.x(), mitte.x(), 1e-9);
        EXPECT_NEAR(z.Knoten[0].Mitte.y(), mitte.y(), 1e-9);
        const QColor fuellung = Farben().Fuellung;
        EXPECT_LT(
            FarbAbstand(bild.pixelColor((mitte + QPointF(0.8 * z.Radius, 0)).toPoint()), fuellung),
            30)
            << "no node circle at the fixed place";
        EXPECT_GT(TinteIn(bild, mitte, 0.7 * z.Radius, fuellung).anzahl, 0)
            << "no letter at the fixed place";
        // Where A stood on the circle, at the top, there is no node any more.
        const auto frei = Lage(BeispielKnoten(), BeispielKanten());
        EXPECT_EQ(TinteIn(bild, frei.Knoten[0].Mitte, 0.4 * z.Radius, Farben().Grund).anzahl, 0);
    }
}

TEST_P(Gemalt, OddNodesAreMarkedInTheWarningColour) {
    const Zeilen knoten = Z({U"A", U"B", U"C"});
    const Zeilen kanten = Z({U"AB", U"BC"});
    Zeige(knoten, kanten);
    const auto z = Lage(knoten, kanten);
    const QColor warnung = Farben().Warnung;
    EXPECT_EQ(RandIn(Bild(), z, 0, warnung), 0) << "no marks before the check";
    w.Szene().MarkierePruefung();
    const QImage bild = Bild();
    // The finding may take more lines than the overview did, and the graph the room left.
    const zeichnung::Zeichnungslage& geprueft = w.Szene().Lage();
    EXPECT_GT(RandIn(bild, geprueft, 0, warnung), 20);
    EXPECT_EQ(RandIn(bild, geprueft, 1, warnung), 0);
    EXPECT_GT(RandIn(bild, geprueft, 2, warnung), 20);
}

TEST_P(Gemalt, ThePlayedCircuitColoursTheWalkedEdgesOnly) {
    Zeige(BeispielKnoten(), BeispielKanten());
    w.Szene().MarkiereKreis();
    const auto z = Lage(BeispielKnoten(), BeispielKanten());
    const QColor akzent = Farben().Akzent;
    // The search walks AE first, then EF; CE comes sixth.
    auto eingefaerbt = [&](const QImage& bild, int kante) {
        // On the side away from the step number and its arrow.
        const auto& lage = z.Kanten[kante];
        const QPointF p = lage.PunktBei(lage.NummerBei < 0.5 ? 0.85 : 0.15);
        return FarbAbstand(bild.pixelColor(p.toPoint()), akzent) < 60;
    };
    Animation().pause();
    Animation().setCurrentTime(Animation().duration() * 3 / 20);  // one and a half steps
    const QImage mitten = Bild();
    EXPECT_TRUE(eingefaerbt(mitten, 3));
    EXPECT_FALSE(eingefaerbt(mitten, 7));
    Animation().setCurrentTime(Animation().duration());
    const QImage fertig = Bild();
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(eingefaerbt(fertig, k)) << "edge " << k;
    }
}

// The picked node gets a ring and the picked edge a halo in the accent colour; an edit of
// the lists drops the pick, since its index would name another node or edge.
TEST_P(Gemalt, ThePickIsRingedOrHaloedAndAnEditDropsIt) {
    const Zeilen knoten = Z({U"A", U"B", U"C"});
    const Zeilen kanten = Z({U"AB", U"BC"});
    Zeige(knoten, kanten);
    const auto z = Lage(knoten, kanten);
    const QColor akzent = Farben().Akzent;
    auto ringTreffer = [&](const QImage& bild, int i) {
        int treffer = 0;
        for (int grad = 0; grad < 360; grad += 5) {
            const double bogen = grad * 3.14159265 / 180;
            const QPointF p = z.Knoten[i].Mitte +
                              QPointF(std::cos(bogen), std::sin(bogen)) * (z.Radius + 5 * z.Strich);
            treffer += FarbAbstand(bild.pixelColor(p.toPoint()), akzent) < 90 ? 1 : 0;
        }
        return treffer;
    };
    auto neben = [&](const QImage& bild, int k) {
        const QPointF richtung = z.Kanten[k].RichtungBei(0.3);
        const QPointF p =
            z.Kanten[k].PunktBei(0.3) + QPointF(-richtung.y(), richtung.x()) * (2 * z.Strich);
        return FarbAbstand(bild.pixelColor(p.toPoint()), Farben().Grund);
    };
    const QImage ohne = Bild();
    EXPECT_EQ(ringTreffer(ohne, 1), 0);

    std::vector<zeichnung::Auswahl> gemeldet;
    QObject::connect(&w, &zeichnung::GraphZeichnung::AuswahlGeaendert,
                     [&](zeichnung::Auswahl a) { gemeldet.push_back(a); });
    w.Szene().SetzeAuswahl(zeichnung::Auswahl::Knoten(1));
    EXPECT_GT(ringTreffer(Bild(), 1), 10);
    EXPECT_EQ(ringTreffer(Bild(), 0), 0);

    // A picked edge is outlined dotted at the band's rim; the step the playback shows fills
    // the band. Painted alike, the keyboard's place and the walk's would read as one.
    auto aussen = [&](const QImage& bild, int k, double abstand) {
        int treffer = 0;
        for (int i = 1; i < 20; ++i) {
            const double t = 0.2 + 0.03 * i;
            const QPointF richtung = z.Kanten[k].RichtungBei(t);
            const QPointF p = z.Kanten[k].PunktBei(t) +
                              QPointF(-richtung.y(), richtung.x()) * (abstand * z.Strich);
            treffer += FarbAbstand(bild.pixelColor(p.toPoint()), Farben().Grund) > 40 ? 1 : 0;
        }
        return treffer;
    };
    w.Szene().SetzeAuswahl(zeichnung::Auswahl::Kante(1));
    const QImage halo = Bild();
    EXPECT_GT(aussen(halo, 1, 3), 4) << "no outline beside the picked edge";
    EXPECT_EQ(aussen(halo, 0, 3), 0) << "an outline beside an edge not picked";
    EXPECT_LT(neben(halo, 1), 40) << "the picked edge's band is filled like the step's halo";
    {
        QImage schritt(w.size(), QImage::Format_ARGB32);
        schritt.fill(Farben().Grund);
        QPainter maler(&schritt);
        zeichnung::Bildinhalt inhalt = w.Szene().Inhalt();
        inhalt.Gewaehlt = {};
        inhalt.KanteJeSchritt = {0, 1};
        inhalt.Vorwaerts = {true, true};
        inhalt.Start = 0;
        inhalt.Fortschritt = 2;
        inhalt.Markiert = 1;
        zeichnung::Male(maler, zeichnung::Leinwand(w.size(), Textzeile().height()), z, inhalt,
                        Farben(), w.font());
        maler.end();
        EXPECT_GT(neben(schritt, 1), 40) << "the step's halo fills its band";
    }

    Zeige(knoten, Z({U"AB", U"BC", U"CA"}));
    EXPECT_TRUE(w.Szene().AktuelleAuswahl().Leer());
    ASSERT_EQ(gemeldet.size(), 3u);
    EXPECT_TRUE(gemeldet.back().Leer());
}

// While a walk is played, the node where the walker stands is marked: a tinted ring just
// outside it, at that node only.
TEST_P(Gemalt, TheWalkersNodeIsMarkedWhilePlayed) {
    const Zeilen knoten = Z({U"A", U"B", U"C"});
    const Zeilen kanten = Z({U"AB", U"BC", U"CA"});
    Zeige(knoten, kanten);
    const auto z = Lage(knoten, kanten);
    auto male = [&](int steht) {
        QImage bild(w.size(), QImage::Format_ARGB32);
        bild.fill(Farben().Grund);
        QPainter maler(&bild);
        zeichnung::Bildinhalt inhalt = w.Szene().Inhalt();
        inhalt.KanteJeSchritt = {0, 1, 2};
        inhalt.Vorwaerts = {true, true, true};
        inhalt.Start = 0;
        inhalt.Fortschritt = 1;
        inhalt.Steht = steht;
        zeichnung::Male(maler, zeichnung::Leinwand(w.size(), Textzeile().height()), z, inhalt,
                        Farben(), w.font());
        return bild;
    };
    // Points on a ring just outside node i, clear of its edges' ends.
    auto ring = [&](const QImage& bild, int i) {
        int getoent = 0;
        for (int grad = 0; grad < 360; grad += 10) {
            const double bogen = grad * 3.14159265 / 180;
            const QPointF p = z.Knoten[i].Mitte +
                              QPointF(std::cos(bogen), std::sin(bogen)) * (z.Radius + 2 * z.Strich);
            getoent += FarbAbstand(bild.pixelColor(p.toPoint()), Farben().Grund) > 20 ? 1 : 0;
        }
        return getoent;
    };
    const QImage ohne = male(-1);
    const QImage bei1 = male(1);
    EXPECT_GT(ring(bei1, 1), ring(ohne, 1) + 20) << "no mark around the walker's node";
    EXPECT_EQ(ring(bei1, 0), ring(ohne, 0)) << "a mark around another node";
}

// Lists that cannot be read leave the last graph on screen, faded as one picture: each pixel
// of the canvas lies as far from the ground as the unfaded drawing's, times the fade, at
// any device pixel ratio. Lines painted faded one by one would darken where they cross
// or meet a node; a layer set off by a pixel, or scaled, would miss the unfaded lines.
TEST_P(Gemalt, UnreadableListsFadeTheLastGraphAsOnePicture) {
    constexpr double Blaesse = 0.35;
    const double skalen[] = {1.0, 1.5, 2.0};
    auto bilder = [&] {
        std::vector<QImage> b;
        for (const double skala : skalen) {
            b.push_back(zeichnung::Bildschirmbild(w, skala));
        }
        return b;
    };
    Zeige(BeispielKnoten(), BeispielKanten());
    const std::vector<QImage> klar = bilder();
    Zeilen halbeKante = BeispielKanten();
    halbeKante.push_back(Z({U"A"})[0]);
    Zeige(BeispielKnoten(), halbeKante);
    const std::vector<QImage> blass = bilder();
    const QColor grund = Farben().Grund;
    const QRectF leinwand = zeichnung::Leinwand(w.size(), Textzeile().height());
    for (std::size_t i = 0; i < std::size(skalen); ++i) {
        const double skala = skalen[i];
        SCOPED_TRACE(::testing::Message() << "device pixel ratio " << skala);
        ASSERT_EQ(blass[i].size(), klar[i].size());
        const QRect innen = QRectF(leinwand.topLeft() * skala, leinwand.size() * skala)
                                .toAlignedRect()
                                .adjusted(6, 6, -6, -6);  // inside the rounded frame
        int gezeichnet = 0, abweichend = 0;
        double groessteAbweichung = 0;
        for (int y = innen.top(); y <= innen.bottom(); ++y) {
            for (int x = innen.left(); x <= innen.right(); ++x) {
                const QColor k = klar[i].pixelColor(x, y);
                const QColor b = blass[i].pixelColor(x, y);
                gezeichnet += FarbAbstand(k, grund) > 60 ? 1 : 0;
                double abweichung = 0;
                for (const auto kanal : {&QColor::red, &QColor::green, &QColor::blue}) {
                    const double soll =
                        (grund.*kanal)() + Blaesse * ((k.*kanal)() - (grund.*kanal)());
                    abweichung = std::max(abweichung, std::abs((b.*kanal)() - soll));
                }
                groessteAbweichung = std::max(groessteAbweichung, abweichung);
                abweichend += abweichung > 3 ? 1 : 0;
            }
        }
        EXPECT_GT(gezeichnet, 2000 * skala * skala) << "too little drawn to compare";
        EXPECT_EQ(abweichend, 0) << "largest difference " << groessteAbweichung;
    }
    Zeige(BeispielKnoten(), BeispielKanten());
    EXPECT_EQ(bilder(), klar) << "once the lists read again, the graph is clear";
}

// The screen's paint copies the ground and the nodes' discs from pixels it kept; they must be
// the pixels that painting them as vectors gives, at every device pixel ratio, for every kind
// of node (odd, start, end, not listed), when taken anew and when taken from the store. Only
// where an antialiased rim lies over something else may the blending of the kept pixels round
// a channel by one step the other way.
TEST_P(Gemalt, KeptPixelsAreThePixelsPaintedDirectly) {
    struct Fall {
        Zeilen knoten, kanten;
        int start, ende;
    };
    // Every kind of node once; then many alike, which share kept pixels where they lie at
    // the same fraction of a device pixel, and only there.
    const Fall faelle[] = {{Z({U"A", U"B", U"C"}), Z({U"AB", U"BC", U"CD", U"DA", U"AC"}), 0, 2},
                           {Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H"}),
                            Z({U"AB", U"BC", U"CD", U"DE", U"EF", U"FG", U"GH", U"HA"}), -1, -1}};
    for (const Fall& fall : faelle) {
        Zeige(fall.knoten, fall.kanten);
        const auto z = Lage(fall.knoten, fall.kanten);
        zeichnung::Bildinhalt inhalt = w.Szene().Inhalt();
        inhalt.Start = fall.start;
        inhalt.Ende = fall.ende;
        PruefeBehaltenGleichVektoren(z, inhalt);
    }
}

INSTANTIATE_TEST_SUITE_P(HellUndDunkel, Gemalt, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dunkel" : "Hell"; });

}  // namespace
}  // namespace eulerkreis::testing
