// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing with its bar, driven as a user drives them: buttons clicked, the pace slider
// moved, keys pressed in the drawing, and what the text line, the picture and screen
// readers then show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QtMath>
#include <cmath>

#include "zeichnung/widgets/ablaufleiste.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Ablaufleiste;
using zeichnung::GraphZeichnung;
using zeichnung::Szene;

class MitLeiste : public ::testing::Test {
protected:
    MitLeiste() : zeichnung(new GraphZeichnung(&fenster)), leiste(new Ablaufleiste(zeichnung)) {
        auto* spalte = new QVBoxLayout(&fenster);
        spalte->addWidget(zeichnung, 1);
        spalte->addWidget(leiste);
        fenster.resize(560, 520);
    }
    void Zeige(const Zeilen& knoten, const Zeilen& kanten) {
        zeichnung->Szene().SetzeListen(knoten, kanten);
        zeichnung->Szene().FolgeSofort();
    }
    QAbstractButton* Knopf(const char* name) const {
        auto* knopf = leiste->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(knopf, nullptr) << name;
        return knopf;
    }
    QSlider* Tempo() const { return leiste->findChild<QSlider*>(QStringLiteral("Tempo")); }
    QString Textzeile() const {
        return zeichnung->findChild<QLabel*>(QStringLiteral("Textzeile"))->text();
    }
    const Ablauf& Lauf() const { return zeichnung->Szene().Wiedergegeben().Ablauf(); }

    QWidget fenster;
    GraphZeichnung* zeichnung;
    Ablaufleiste* leiste;
};

// ---- The text line and the picture agree while a walk plays --------------------------------

// Every time the picture changes during a walk, the step the text line names is the step
// the picture has reached; the pairs that disagree are kept.
class Gleichlauf {
public:
    explicit Gleichlauf(GraphZeichnung& z) {
        const QLabel* zeile = z.findChild<QLabel*>(QStringLiteral("Textzeile"));
        QObject::connect(&z.Szene(), &Szene::BildGeaendert, &z, [zeile, &z, this] {
            static const QRegularExpression schritt(QStringLiteral("^Schritt (\\d+) von"));
            const QRegularExpressionMatch treffer = schritt.match(zeile->text());
            const int gezeichnet = static_cast<int>(std::floor(z.Szene().Inhalt().Fortschritt));
            if (treffer.hasMatch() && treffer.captured(1).toInt() != gezeichnet) {
                abweichungen.append(zeile->text() +
                                    QStringLiteral(" / gezeichnet: %1").arg(gezeichnet));
            }
        });
    }
    QStringList abweichungen;
};

TEST_F(MitLeiste, TheTextLineNamesTheStepTheDrawingShowsWhenThePaceChanges) {
    fenster.show();
    Zeige(BeispielKnoten(), BeispielKanten());
    Gleichlauf gleichlauf(*zeichnung);
    Tempo()->setValue(0);  // slowest: a step a second
    zeichnung->Szene().MarkiereKreis();
    Knopf("WieVieleWege")->click();
    Knopf("VorigerWeg")->click();  // the way before the one found, played from its start
    ASSERT_TRUE(Lauf().Spielt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lauf().Aktuell() >= 2; }, 5000));
    QTest::keyClick(Tempo(), Qt::Key_End);  // the fastest pace, mid-walk
    EXPECT_TRUE(Lauf().Spielt()) << Textzeile().toStdString();
    EXPECT_LE(Lauf().Aktuell(), 3) << "the pace changes, not the step";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Lauf().Spielt(); }, 5000));
    EXPECT_TRUE(Textzeile().startsWith(u"Schritt 10 von 10"));
    EXPECT_TRUE(gleichlauf.abweichungen.isEmpty())
        << gleichlauf.abweichungen.join(u'\n').toStdString();
}

}  // namespace
}  // namespace eulerkreis::testing

namespace eulerkreis::testing {
namespace {

// Two triangles joined by the bridge CD: from C, CD burns the bridge while CA is free.
Zeilen Bruecke() {
    return Z({U"A", U"B", U"C", U"D", U"E", U"F"});
}
Zeilen BrueckeKanten() {
    return Z({U"AB", U"BC", U"CA", U"CD", U"DE", U"EF", U"FD"});
}

// Walks by the keys alone: Down until `ziel` is picked, then `taste` on it.
void Waehle(GraphZeichnung& z, zeichnung::Auswahl ziel, Qt::Key taste = Qt::Key_Return) {
    for (int i = 0; i < 16 && z.Szene().AktuelleAuswahl() != ziel; ++i) {
        QTest::keyClick(&z, Qt::Key_Down);
    }
    ASSERT_EQ(z.Szene().AktuelleAuswahl(), ziel);
    QTest::keyClick(&z, taste);
}

// What a screen reader hears for node `i`.
QString Zugangsname(GraphZeichnung& z, int i) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&z);
    return zugang->child(i)->text(QAccessible::Name);
}

using zeichnung::Auswahl;

// "Selbst versuchen" tells nothing the pupil is to find out: no degree (badges, screen
// readers), no start, no warning before the bridge. Each "Tipp" gives one help more.
TEST_F(MitLeiste, SelbstVersuchenTellsNothingUntilEachTipGivesOneHelpMore) {
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    Zeige(Bruecke(), BrueckeKanten());
    Knopf("SelbstVersuchen")->click();
    ASSERT_TRUE(zeichnung->hasFocus());
    EXPECT_EQ(Textzeile(), u"Wähle einen Startknoten. Hilfe bekommst du mit „Tipp“.");
    EXPECT_TRUE(zeichnung->Szene().Inhalt().Grade.empty()) << "no badges";
    EXPECT_EQ(Zugangsname(*zeichnung, 2), u"Knoten C");

    Waehle(*zeichnung, Auswahl::Knoten(2));
    EXPECT_EQ(Textzeile(), u"Du bist bei C. Noch 7 Kanten.");
    Waehle(*zeichnung, Auswahl::Kante(3));  // the bridge C–D, taken without a warning
    EXPECT_EQ(zeichnung->Szene().UebungsKette(), u"CD-");
    EXPECT_EQ(Textzeile(), u"Du bist bei D. Noch 6 Kanten.") << "no word that the walk fails";
    Knopf("UebungZurueck")->click();

    // The tips, one after another: what the text line says, whether the badges show and
    // what a screen reader hears for C.
    struct Hilfe {
        const char16_t* text;
        bool grade;
        const char16_t* knoten;
    };
    const Hilfe hilfen[] = {
        {u"Tipp: An jedem Knoten steht jetzt sein Grad. Er zählt die Kanten, die an ihm hängen.",
         true, u"Knoten C, Grad 3"},
        {u"Nur C und D haben einen ungeraden Grad. Starte bei einem von beiden, dann endest du "
         u"beim anderen.",
         true, u"Knoten C, Grad 3"},
        {u"Tipp: Nimm die Kante von C nach B.", true, u"Knoten C, Grad 3"},
    };
    for (const Hilfe& hilfe : hilfen) {
        Knopf("Tipp")->click();
        EXPECT_EQ(Textzeile(), QString::fromUtf16(hilfe.text));
        EXPECT_EQ(!zeichnung->Szene().Inhalt().Grade.empty(), hilfe.grade);
        EXPECT_EQ(Zugangsname(*zeichnung, 2), QString::fromUtf16(hilfe.knoten));
    }
    EXPECT_EQ(zeichnung->Szene().AktuelleAuswahl(), Auswahl::Kante(1)) << "the edge is picked";
    // With all help given, the bridge is warned about.
    zeichnung->setFocus(Qt::TabFocusReason);
    Waehle(*zeichnung, Auswahl::Kante(3));
    EXPECT_TRUE(Textzeile().startsWith(u"Vorsicht:")) << Textzeile().toStdString();
    EXPECT_EQ(zeichnung->Szene().UebungsKette(), u"");
}

// "Mit Hilfe versuchen" shows it all at once, as the walk by hand always did.
TEST_F(MitLeiste, MitHilfeVersuchenShowsTheDegreesAndTheStartAtOnce) {
    Zeige(Bruecke(), BrueckeKanten());
    Knopf("MitHilfeVersuchen")->click();
    EXPECT_TRUE(Textzeile().startsWith(u"Nur C und D haben einen ungeraden Grad."));
    EXPECT_EQ(zeichnung->Szene().Inhalt().Grade, (std::vector<int>{2, 2, 3, 3, 2, 2}));
    EXPECT_EQ(Zugangsname(*zeichnung, 2), u"Knoten C, Grad 3");
    Knopf("Tipp")->click();
    EXPECT_TRUE(Textzeile().startsWith(u"Nur C und D")) << "before the start: where to start";
}

// After the walk has ended, done or stuck, "Noch einmal" begins it anew on the same graph,
// with the help it was begun with and none of the tips given.
TEST_F(MitLeiste, NochEinmalBeginsTheWalkAnewOnceItHasEnded) {
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    Zeige(Bruecke(), BrueckeKanten());
    Knopf("SelbstVersuchen")->click();
    QAbstractButton* nochEinmal = Knopf("NochEinmal");
    EXPECT_FALSE(nochEinmal->isVisible()) << "not while the walk goes on";
    const std::vector<int> festgefahren{3, 4, 5, 6};        // C–D, round D–E–F: stuck at D
    const std::vector<int> geschafft{2, 0, 1, 3, 4, 5, 6};  // C–A, A–B, B–C, then D–E–F
    for (const std::vector<int>& kanten : {festgefahren, geschafft}) {
        Knopf("Tipp")->click();  // the degrees, forgotten by the walk begun anew
        zeichnung->setFocus(Qt::TabFocusReason);
        Waehle(*zeichnung, Auswahl::Knoten(2));
        for (const int k : kanten) {
            Waehle(*zeichnung, Auswahl::Kante(k));
        }
        ASSERT_TRUE(nochEinmal->isVisible()) << Textzeile().toStdString();
        nochEinmal->click();
        EXPECT_TRUE(zeichnung->Szene().ImUebungsmodus());
        EXPECT_TRUE(zeichnung->hasFocus()) << "the keys pick in the drawing again";
        EXPECT_EQ(zeichnung->Szene().UebungsKette(), u"");
        EXPECT_EQ(Textzeile(), u"Wähle einen Startknoten. Hilfe bekommst du mit „Tipp“.");
        EXPECT_TRUE(zeichnung->Szene().Inhalt().Grade.empty());
        EXPECT_FALSE(nochEinmal->isVisible());
    }
}

// Space picks in the own walk as Enter does; outside it, it plays and pauses.
TEST_F(MitLeiste, SpacePicksInTheOwnWalk) {
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    Zeige(Bruecke(), BrueckeKanten());
    Knopf("MitHilfeVersuchen")->click();
    Waehle(*zeichnung, Auswahl::Knoten(2), Qt::Key_Space);
    EXPECT_EQ(Textzeile(), u"Du bist bei C. Noch 7 Kanten.");
    Waehle(*zeichnung, Auswahl::Kante(2), Qt::Key_Space);
    EXPECT_EQ(zeichnung->Szene().UebungsKette(), u"CA-");
    Knopf("UebungBeenden")->click();
    zeichnung->Szene().MarkiereKreis();
    ASSERT_FALSE(Lauf().Spielt());  // no circuit here: the check's Euler path waits
    Knopf("SchrittWeiter")->click();
    zeichnung->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zeichnung, Qt::Key_Space);
    EXPECT_TRUE(Lauf().Spielt());
}

// Whether the picture shows the warning colour on the band around edge `k`: a few points a
// little beside the line, along its length.
bool Warnfarbe(GraphZeichnung& z, int k) {
    const QImage bild = z.grab().toImage();
    const zeichnung::Kantenlage& kante = z.Szene().Lage().Kanten[static_cast<std::size_t>(k)];
    const double abstand = 2 * z.Szene().Lage().Strich;
    const QColor warnung = zeichnung::Farben::Aus(z.palette()).Warnung;
    const double dpr = bild.devicePixelRatio();
    for (double t = 0.2; t <= 0.8; t += 0.02) {
        const QPointF p = kante.Pfad().pointAtPercent(t);
        const double winkel = qDegreesToRadians(kante.Pfad().angleAtPercent(t) + 90);
        const QPointF daneben = p + abstand * QPointF(std::cos(winkel), -std::sin(winkel));
        const QColor farbe = bild.pixelColor((daneben * dpr).toPoint());
        // A tint of the warning colour over the ground: its hue, more red than blue.
        if (farbe.saturation() > 40 && std::abs(farbe.hue() - warnung.hue()) < 20) {
            return true;
        }
    }
    return false;
}

// The warned edge has a band of its own; "Zurück" takes it and the keyboard's pick away,
// so no dotted outline stays where the warning was.
TEST_F(MitLeiste, AWarnedEdgeIsBandedAndZurueckClearsBandAndOutline) {
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    Zeige(Bruecke(), BrueckeKanten());
    Knopf("MitHilfeVersuchen")->click();
    Waehle(*zeichnung, Auswahl::Knoten(2));
    EXPECT_FALSE(Warnfarbe(*zeichnung, 3));
    Waehle(*zeichnung, Auswahl::Kante(3));  // the bridge C–D while C–A and B–C are free
    ASSERT_TRUE(Textzeile().startsWith(u"Vorsicht:"));
    EXPECT_TRUE(Warnfarbe(*zeichnung, 3)) << "the warning has a look of its own";
    EXPECT_EQ(zeichnung->Szene().Inhalt().Gewaehlt, Auswahl::Kante(3));
    Knopf("UebungZurueck")->click();  // takes back the start
    EXPECT_TRUE(zeichnung->Szene().Inhalt().Gewaehlt.Leer()) << "no dotted outline stays";
    EXPECT_FALSE(Warnfarbe(*zeichnung, 3));
}

}  // namespace
}  // namespace eulerkreis::testing
