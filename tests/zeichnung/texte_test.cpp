// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's own words in German and, through the catalogue, in English: the counts of
// the text line in both their forms, the names screen readers hear with their letters,
// speech's words for a dash and an arrow, and a bar whose English takes no more room.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QSlider>
#include <cctype>
#include <map>
#include <string>

#include "../graph/graph_test_support.h"
#include "sprache/sprache.h"
#include "zeichnung/szene/szene.h"
#include "zeichnung/szene/texte.h"
#include "zeichnung/widgets/ablaufleiste.h"
#include "zeichnung/widgets/ansage.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung/widgets/zugang.h"

namespace eulerkreis::testing {
namespace {

using sprache::Sprache;

// Speaks `sprache` while it lives; the tests around it speak German again afterwards.
class Sprachwahl {
public:
    explicit Sprachwahl(Sprache sprache) : geladen_(sprache::Installiere(sprache)) {}
    Sprachwahl(const Sprachwahl&) = delete;
    Sprachwahl& operator=(const Sprachwahl&) = delete;
    ~Sprachwahl() { sprache::Installiere(Sprache::Deutsch); }
    [[nodiscard]] bool Geladen() const { return geladen_; }

private:
    bool geladen_;
};

// The scene with these lists taken in at once, as after a pause in typing.
void Lies(zeichnung::Szene& szene, const Zeilen& knoten, const Zeilen& kanten) {
    szene.SetzeListen(knoten, kanten);
    szene.FolgeSofort();
}

struct Uebersichtsfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    const char16_t* deutsch;
    const char16_t* englisch;
};

void PrintTo(const Uebersichtsfall& fall, std::ostream* os) {
    *os << fall.name;
}

class Uebersicht : public ::testing::TestWithParam<Uebersichtsfall> {};

// One node and one edge take the singular, none and several the plural, each count on its
// own; the letters only edges name follow as a comma list.
TEST_P(Uebersicht, CountsInTheirFormAndTheUnlistedLetters) {
    const Uebersichtsfall& fall = GetParam();
    zeichnung::Szene szene;
    Lies(szene, fall.knoten, fall.kanten);
    EXPECT_EQ(szene.Textzeile(), fall.deutsch);
    {
        const Sprachwahl englisch(Sprache::Englisch);
        ASSERT_TRUE(englisch.Geladen());
        Lies(szene, Z({U"Q"}), {});  // other lists between, so the text line is written anew
        Lies(szene, fall.knoten, fall.kanten);
        EXPECT_EQ(szene.Textzeile(), fall.englisch);
    }
    Lies(szene, Z({U"Q"}), {});
    Lies(szene, fall.knoten, fall.kanten);
    EXPECT_EQ(szene.Textzeile(), fall.deutsch) << "German again, with its singular";
}

INSTANTIATE_TEST_SUITE_P(
    BeideSprachen, Uebersicht,
    ::testing::Values(
        Uebersichtsfall{"nichts", {}, {}, u"0 Knoten, 0 Kanten.", u"0 nodes, 0 edges."},
        Uebersichtsfall{"einzeln", Z({U"A"}), Z({U"AA"}), u"1 Knoten, 1 Kante.",
                        u"1 node, 1 edge."},
        Uebersichtsfall{"ein Knoten, zwei Kanten", Z({U"A"}), Z({U"AA", U"AA"}),
                        u"1 Knoten, 2 Kanten.", u"1 node, 2 edges."},
        Uebersichtsfall{"zwei Knoten, eine Kante", Z({U"A", U"B"}), Z({U"AB"}),
                        u"2 Knoten, 1 Kante.", u"2 nodes, 1 edge."},
        Uebersichtsfall{"ungelistet", Z({U"A"}), Z({U"AX", U"AY"}),
                        u"1 Knoten, 2 Kanten. Nicht in der Liste der Knoten: X, Y.",
                        u"1 node, 2 edges. Not in the list of nodes: X, Y."}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// What a screen reader hears of each item: the letters and counts in their places.
TEST(Zugangsnamen, NameNodesEdgesAndLoopsInBothLanguages) {
    zeichnung::GraphZeichnung w;
    Lies(w.Szene(), Z({U"A", U"B"}), Z({U"AB", U"BA", U"AA"}));
    const auto namen = [&] {
        return QStringList{w.accessibleName(), zeichnung::ZugangsnameKnoten(w.Szene(), 0),
                           zeichnung::ZugangsnameKnoten(w.Szene(), 1),
                           zeichnung::ZugangsnameKante(w.Szene(), 1),
                           zeichnung::ZugangsnameKante(w.Szene(), 2)};
    };
    EXPECT_EQ(
        namen(),
        (QStringList{QStringLiteral("Zeichnung des Graphen"), QStringLiteral("Knoten A, Grad 4"),
                     QStringLiteral("Knoten B, Grad 2"), QStringLiteral("Kante 2 zwischen B und A"),
                     QStringLiteral("Kante 3, Schleife an A")}));
    const Sprachwahl englisch(Sprache::Englisch);
    ASSERT_TRUE(englisch.Geladen());
    zeichnung::GraphZeichnung englische;
    Lies(englische.Szene(), Z({U"A", U"B"}), Z({U"AB", U"BA", U"AA"}));
    EXPECT_EQ(englische.accessibleName(), u"Drawing of the graph");
    EXPECT_EQ(zeichnung::ZugangsnameKnoten(englische.Szene(), 0), u"Node A, degree 4");
    EXPECT_EQ(zeichnung::ZugangsnameKante(englische.Szene(), 1), u"Edge 2 between B and A");
    EXPECT_EQ(zeichnung::ZugangsnameKante(englische.Szene(), 2), u"Edge 3, loop at A");
}

// With arrows the names tell the way, from the line's first letter to its second, and each
// letter's arrows in and out; a loop is an arrow too.
TEST(Zugangsnamen, ArrowsTellTheirWayAndTheLettersInAndOut) {
    const auto namen = [](zeichnung::GraphZeichnung& w) {
        w.Szene().SetzeListen(Z({U"A", U"B"}), Z({U"AB", U"BA", U"BA", U"AA"}), true);
        w.Szene().FolgeSofort();
        return QStringList{
            zeichnung::ZugangsnameKnoten(w.Szene(), 0), zeichnung::ZugangsnameKnoten(w.Szene(), 1),
            zeichnung::ZugangsnameKante(w.Szene(), 1), zeichnung::ZugangsnameKante(w.Szene(), 3)};
    };
    zeichnung::GraphZeichnung w;
    EXPECT_EQ(namen(w), (QStringList{QStringLiteral("Knoten A, 3 Pfeile hinein, 2 hinaus"),
                                     QStringLiteral("Knoten B, 1 Pfeil hinein, 2 hinaus"),
                                     QStringLiteral("Pfeil 2 von B nach A"),
                                     QStringLiteral("Pfeil 4, Schleife an A")}));
    EXPECT_EQ(zeichnung::texte::Pfeilgradmarke(2, 1), u"2 rein\n1 raus");
    const Sprachwahl englisch(Sprache::Englisch);
    ASSERT_TRUE(englisch.Geladen());
    zeichnung::GraphZeichnung englische;
    EXPECT_EQ(namen(englische), (QStringList{QStringLiteral("Node A, 3 arrows in, 2 out"),
                                             QStringLiteral("Node B, 1 arrow in, 2 out"),
                                             QStringLiteral("Arrow 2 from B to A"),
                                             QStringLiteral("Arrow 4, loop at A")}));
    EXPECT_EQ(zeichnung::texte::Pfeilgradmarke(2, 1), u"2 in\n1 out");
}

// Speech reads an edge's dash and a step's arrow in the language shown, and leaves out the
// English quotation marks as it does the German ones.
TEST(FuersOhr, ReadsDashesAndArrowsInTheLanguageShown) {
    EXPECT_EQ(zeichnung::FuersOhr(QStringLiteral("Die Kante A–B. Schritt 2 von 3: B → C.")),
              u"Die Kante A und B. Schritt 2 von 3: B nach C.");
    const Sprachwahl englisch(Sprache::Englisch);
    ASSERT_TRUE(englisch.Geladen());
    EXPECT_EQ(
        zeichnung::FuersOhr(QStringLiteral("The edge A–B – then “Find Euler circuit”. B → C.")),
        u"The edge A and B, then Find Euler circuit. B to C.");
    EXPECT_EQ(zeichnung::FuersOhr(QStringLiteral("You’re at A.")), u"You’re at A.")
        << "the apostrophe stays";
}

// Each control of the bar by its object name: its caption, tooltip and name for screen
// readers, and the width its row asks for.
struct Leistentext {
    QStringList texte;
    int zeilenbreite = 0;
};

std::map<QString, Leistentext> Leiste(Sprache sprache) {
    const Sprachwahl wahl(sprache);
    EXPECT_TRUE(wahl.Geladen());
    zeichnung::GraphZeichnung zeichnung;
    zeichnung::Ablaufleiste leiste(&zeichnung);
    Lies(zeichnung.Szene(), Z({U"A", U"B", U"C"}), Z({U"AB", U"BC", U"CA"}));
    zeichnung.Szene().MarkiereKreis();  // plays: the play button reads "Anhalten"
    std::map<QString, Leistentext> gelesen;
    QList<QWidget*> knoepfe;
    for (QAbstractButton* k : leiste.findChildren<QAbstractButton*>()) {
        knoepfe.append(k);
    }
    knoepfe.append(leiste.findChild<QSlider*>());
    for (QWidget* k : knoepfe) {
        const auto* taste = qobject_cast<QAbstractButton*>(k);
        gelesen[k->objectName()] = {
            {taste ? taste->text() : QString(), k->toolTip(), k->accessibleName()},
            k->parentWidget()->sizeHint().width()};
    }
    return gelesen;
}

// Every word of the bar comes from the catalogue (none stays German), and an English row
// asks for no more room than the German one.
TEST(Leiste, SpeaksEnglishInNoMoreRoom) {
    const std::map<QString, Leistentext> deutsch = Leiste(Sprache::Deutsch);
    const std::map<QString, Leistentext> englisch = Leiste(Sprache::Englisch);
    ASSERT_EQ(deutsch.size(), englisch.size());
    EXPECT_EQ(deutsch.at(QStringLiteral("Abspielen")).texte.at(2), u"Anhalten");
    EXPECT_EQ(englisch.at(QStringLiteral("Abspielen")).texte.at(2), u"Pause");
    EXPECT_EQ(englisch.at(QStringLiteral("SelbstVersuchen")).texte.at(0), u"Try it yourself");
    for (const auto& [name, de] : deutsch) {
        const Leistentext& en = englisch.at(name);
        for (int i = 0; i < de.texte.size(); ++i) {
            if (!de.texte[i].isEmpty()) {
                EXPECT_NE(en.texte[i], de.texte[i]) << name.toStdString() << " " << i;
                EXPECT_FALSE(en.texte[i].isEmpty()) << name.toStdString() << " " << i;
            }
        }
        EXPECT_LE(en.zeilenbreite, de.zeilenbreite) << name.toStdString();
    }
}

}  // namespace
}  // namespace eulerkreis::testing
