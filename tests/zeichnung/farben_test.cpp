// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's colours: walked edges and marks stand out from the drawing's ground in
// every palette, and the numbers on the marks stay readable.
#include <gtest/gtest.h>

#include <QPalette>

#include "zeichnung/malen/kontrast.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;  // names each case in the test list

using zeichnung::Kontrast;

TEST(Kontrast, FollowsTheRelativeLuminanceFormula) {
    struct Fall {
        QColor a, b;
        double kontrast;
    };
    for (const Fall& f : {Fall{Qt::black, Qt::white, 21.0}, Fall{Qt::white, Qt::black, 21.0},
                          Fall{QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
                          Fall{QColor(0x2a, 0x82, 0xda), QColor(0x2a, 0x2a, 0x2a), 3.63},
                          Fall{Qt::red, Qt::red, 1.0}}) {
        EXPECT_NEAR(Kontrast(f.a, f.b), f.kontrast, 0.01) << f.a.name().toStdString();
    }
}

TEST(Kontrast, AColourIsMovedOnlyAsFarAsNeeded) {
    const QColor grund(0x2a, 0x2a, 0x2a);
    const QColor genug(0x2a, 0x82, 0xda);
    EXPECT_EQ(zeichnung::MitKontrast(genug, grund, 3), genug);
    const QColor blau(0x1d, 0x3f, 0x7a);
    ASSERT_LT(Kontrast(blau, grund), 2);
    const QColor heller = zeichnung::MitKontrast(blau, grund, 3);
    EXPECT_GE(Kontrast(heller, grund), 3);
    EXPECT_LT(Kontrast(heller, grund), 3.1) << "not pushed all the way to white";
    EXPECT_GT(heller.blue(), heller.red()) << "still blue";
    const QColor gelb = zeichnung::MitKontrast(QColor(0xff, 0xe0, 0x60), Qt::white, 3);
    EXPECT_GE(Kontrast(gelb, Qt::white), 3);
}

// A copier keeps only the grey of each colour (its luma).
QColor Grau(const QColor& farbe) {
    const int g = qGray(farbe.rgb());
    return {g, g, g};
}

// On paper every mark keeps 3:1 against the white, in colour and as grey, and the walked
// edges stay apart from the unwalked ones on a greyscale copy.
TEST(Papierfarben, EveryMarkReadsOnWhiteInColourAndInGrey) {
    const zeichnung::Farben f = zeichnung::Farben::Papier();
    EXPECT_EQ(f.Grund, QColor(Qt::white));
    EXPECT_EQ(f.Rahmen, f.Grund) << "no frame on paper";
    for (const QColor& c : {f.Kante, f.Blass, f.Akzent, f.Warnung, f.Text}) {
        EXPECT_GE(Kontrast(c, f.Grund), 3.0) << c.name().toStdString();
        EXPECT_GE(Kontrast(Grau(c), f.Grund), 3.0) << c.name().toStdString() << " as grey";
    }
    EXPECT_GE(Kontrast(Grau(f.Akzent), Grau(f.Blass)), 2.0);
    EXPECT_GE(Kontrast(f.AufAkzent, f.Akzent), 4.5);
    EXPECT_GE(Kontrast(f.AufWarnung, f.Warnung), 4.5);
}

QPalette Palette(QColor fenster, QColor grund, QColor text, QColor hervor, QColor aufHervor) {
    QPalette p;
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Highlight, hervor);
    p.setColor(QPalette::HighlightedText, aufHervor);
    return p;
}

struct Palettenfall {
    const char* name;
    QPalette palette;
};

class Palettenfarben : public ::testing::TestWithParam<Palettenfall> {};

TEST_P(Palettenfarben, WalkedEdgesAndMarksStandOutAndTheirNumbersRead) {
    const zeichnung::Farben f = zeichnung::Farben::Aus(GetParam().palette);
    EXPECT_EQ(f.Grund, GetParam().palette.color(QPalette::Base));
    EXPECT_GE(Kontrast(f.Akzent, f.Grund), 3.0) << f.Akzent.name().toStdString();
    EXPECT_GE(Kontrast(f.Warnung, f.Grund), 3.0) << f.Warnung.name().toStdString();
    // The edges not yet walked are lines that carry meaning too, quieter but not gone.
    EXPECT_GE(Kontrast(f.Blass, f.Grund), 3.0) << f.Blass.name().toStdString();
    EXPECT_GE(Kontrast(f.Zweimal, f.Grund), 3.0) << f.Zweimal.name().toStdString();
    EXPECT_GE(Kontrast(f.Neu, f.Grund), 3.0) << f.Neu.name().toStdString();
    EXPECT_NE(f.Zweimal, f.Neu);
    EXPECT_GE(Kontrast(f.AufAkzent, f.Akzent), 4.5);
    EXPECT_GE(Kontrast(f.AufWarnung, f.Warnung), 4.5);
}

INSTANTIATE_TEST_SUITE_P(
    Paletten, Palettenfarben,
    ::testing::Values(
        Palettenfall{"Hell", Palette(QColor(0xef, 0xef, 0xef), Qt::white, Qt::black,
                                     QColor(0x30, 0x8c, 0xc6), Qt::white)},
        Palettenfall{"Dunkel", Palette(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a),
                                       Qt::white, QColor(0x2a, 0x82, 0xda), Qt::black)},
        // A dark theme whose highlight is a deep blue, too dark on its ground as it comes.
        Palettenfall{"DunkelTiefblau", Palette(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29),
                                               Qt::white, QColor(0x1d, 0x3f, 0x7a), Qt::white)},
        Palettenfall{"KontrastSchwarz",
                     Palette(Qt::black, Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black)},
        Palettenfall{"KontrastWeiss",
                     Palette(Qt::white, Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white)},
        // A light ground with a pale highlight that would vanish on it.
        Palettenfall{"HellBlass",
                     Palette(QColor(0xf6, 0xf5, 0xf4), Qt::white, QColor(0x24, 0x1f, 0x31),
                             QColor(0x99, 0xc1, 0xf1), Qt::black)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eulerkreis::testing
