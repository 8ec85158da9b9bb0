// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Following a walk in the drawing: the frames of the played circuit, the Euler path and the
// replayed search as the text line names them, the user's own walk picked in the drawing,
// the keys, and the items screen readers see.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>

#include "graph/wegzahl.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Auswahl;
using zeichnung::GraphZeichnung;
using zeichnung::Szene;

// Two triangles joined by the bridge CD: from C, CD burns the bridge while CA is free.
Zeilen BrueckeKnoten() {
    return Z({U"A", U"B", U"C", U"D", U"E", U"F"});
}
// Tests name these edges by position: AB is 0, BC 1, CA 2, CD 3, DE 4, EF 5 and FD 6. C and D have
// degree 3 and the other nodes degree 2, so a walk over all seven edges has to start at C or D and
// end at the other. Reordering the list would change what the picks below mean.
Zeilen BrueckeKanten() {
    return Z({U"AB", U"BC", U"CA", U"CD", U"DE", U"EF", U"FD"});
}

// Fixture for tests that drive one drawing through its scene or its keys. GoogleTest builds a new
// object for each test, so no playback, pick or practice walk carries over from one test to the
// next.
class Wiedergabe : public ::testing::Test {
protected:
    Wiedergabe() { w.resize(400, 330); }

    // SetzeListen on its own takes effect only after a pause, so the check follows to have the
    // graph ready when this returns. The check also leaves its own result behind: a graph with an
    // Euler path but no circuit ends up ready to play that path.
    void Zeige(const Zeilen& knoten, const Zeilen& kanten, bool pfeile = false) {
        w.Szene().SetzeListen(knoten, kanten, pfeile);
        w.Szene().MarkierePruefung();  // reads the lists at once
    }
    // Asked of the scene at each use and handed out as const, so tests see the playback as it is
    // now and can change it only through the scene or the keys.
    const Ablauf& Lauf() const { return w.Szene().Wiedergegeben().Ablauf(); }
    // The key goes straight to the widget, so playback keys work in a window that was never shown.
    // Tests that check focus have to show and activate it themselves.
    void Taste(Qt::Key taste) { QTest::keyClick(&w, taste); }

    GraphZeichnung w;
};

// Frame 0 is the drawing before the first step, so a circuit of 10 steps has its end at frame 10
// and the frame number equals the steps walked. Steht is a node's index: step 3, F → D, leaves the
// walker at 3 for D, and step 4, D → A, at 0 for A.
TEST_F(Wiedergabe, StepsThroughTheCircuitByHandForwardsAndBack) {
    Zeige(BeispielKnoten(), BeispielKanten());
    w.Szene().MarkiereKreis();
    ASSERT_TRUE(Lauf().Spielt());
    // One call serves both ways. MarkiereKreis has already set the circuit playing, so this one
    // pauses it.
    w.Szene().SpieleOderHalte();
    EXPECT_FALSE(Lauf().Spielt());
    w.Szene().ZumAnfang();
    EXPECT_EQ(w.Szene().Textzeile(), u"Eulerkreis in 10 Schritten, Start und Ziel: A.");
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 0);
    EXPECT_EQ(w.Szene().Inhalt().Steht, 0)
        << "before the first step the walker stands at the start";
    for (int i = 0; i < 4; ++i) {
        w.Szene().Weiter();
    }
    EXPECT_EQ(w.Szene().Textzeile(), u"Schritt 4 von 10: D → A.");
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 4);
    EXPECT_EQ(w.Szene().Inhalt().Markiert, 3) << "the step shown is marked on its edge";
    EXPECT_EQ(w.Szene().Inhalt().Steht, 0) << "the walker stands at A, where the step arrived";
    w.Szene().Zurueck();
    EXPECT_EQ(w.Szene().Textzeile(), u"Schritt 3 von 10: F → D.");
    EXPECT_EQ(w.Szene().Inhalt().Steht, 3) << "back at D";
    w.Szene().ZumEnde();
    EXPECT_EQ(w.Szene().Textzeile(), u"Schritt 10 von 10: B → A.");
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 10);
    w.Szene().Weiter();
    EXPECT_EQ(Lauf().Aktuell(), 10) << "no step past the end";
}

// Two edges make the shortest circuit with two different nodes: three frames, so playing from the
// start needs just two changes of frame.
TEST_F(Wiedergabe, PlayingRunsToTheEndAtThePaceChosen) {
    Zeige(Z({U"A", U"B"}), Z({U"AB", U"BA"}));
    w.Szene().MarkiereKreis();
    w.Szene().SpieleOderHalte();  // pause
    // Pace 4 has to pick the last entry of Geschwindigkeiten, which the check of MsProBild below
    // confirms. A table of another length would need another number here.
    w.Szene().SetzeTempo(4);
    w.Szene().ZumAnfang();
    w.Szene().SpieleOderHalte();
    EXPECT_TRUE(Lauf().Spielt());
    EXPECT_EQ(Lauf().MsProBild(), Ablauf::Geschwindigkeiten.back());
    // Waiting this way runs the event loop, without which no timer would move the playback on.
    // Playback has to stop by itself at the last frame; three seconds is the limit, not the
    // expected time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Lauf().Spielt(); }, 3000));
    EXPECT_TRUE(Lauf().AmEnde());
    EXPECT_EQ(w.Szene().Textzeile(), u"Schritt 2 von 2: B → A.");
    w.Szene().SpieleOderHalte();
    EXPECT_TRUE(Lauf().Spielt()) << "play at the end starts over";
    EXPECT_EQ(Lauf().Aktuell(), 0);
}

TEST_F(Wiedergabe, TheEulerPathIsReadyToPlayAfterTheCheck) {
    // The house of Nikolaus: A and B are odd.
    Zeige(Z({U"A", U"B", U"C", U"D", U"E"}),
          Z({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"}));
    EXPECT_EQ(w.Szene().Modus(), Szene::Betrieb::Abspielen);
    // Eight edges give nine frames, because the view before the first step counts as one.
    EXPECT_EQ(Lauf().AnzBilder(), 9);
    EXPECT_FALSE(Lauf().Spielt()) << "the check plays nothing by itself";
    // Kept as a value of its own, so moving to the end below does not change what is compared
    // here.
    const zeichnung::Bildinhalt vorher = w.Szene().Inhalt();
    EXPECT_EQ(vorher.Start, 0);
    EXPECT_EQ(vorher.Ende, 1);
    EXPECT_EQ(vorher.Fortschritt, 0);
    EXPECT_FALSE(vorher.Grade.empty()) << "the degrees stay shown";
    w.Szene().ZumEnde();
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 8);
    EXPECT_TRUE(w.Szene().Textzeile().startsWith(u"Schritt 8 von 8: "))
        << w.Szene().Textzeile().toStdString();
    // A and B are the only odd nodes, so a path that starts at A must arrive at B.
    EXPECT_TRUE(w.Szene().Textzeile().endsWith(u"→ B."));

    // D and E are the only odd nodes here, so the degrees alone would allow a path. It fails
    // because the triangle ABC and the edge DE do not hang together. The start and end shown for
    // the house must go as well, and -1 stands for no start.
    Zeige(BeispielKnoten(), Z({U"AB", U"BC", U"CA", U"DE"}));
    EXPECT_EQ(w.Szene().Modus(), Szene::Betrieb::Zeichnen) << "two pieces: no path";
    EXPECT_EQ(w.Szene().Inhalt().Start, -1);
}

TEST_F(Wiedergabe, TheSearchIsReplayedUntilItsCircuit) {
    // From A the search first walks A → C → B → A and is stuck, while C still has the edges to D
    // and E. Moving the first step, AC, to the end turns AC-CB-BA into CB-BA-AC, which begins and
    // ends at C and can take in the second triangle.
    Zeige(Z({U"A", U"B", U"C", U"D", U"E"}), Z({U"CD", U"DE", U"EC", U"AB", U"BC", U"CA"}));
    w.Szene().ZeigeSuche();
    EXPECT_EQ(w.Szene().Textzeile(), u"Start bei A.");
    EXPECT_FALSE(Lauf().Spielt());
    QStringList texte;
    // Weiter moves one frame at a time, so every sentence after the opening one is collected. The
    // checks below ask only whether a sentence occurs, not at which frame.
    while (!Lauf().AmEnde()) {
        w.Szene().Weiter();
        texte.append(w.Szene().Textzeile());
    }
    EXPECT_TRUE(texte.contains(u"Sackgasse bei A: Dort ist keine Kante mehr frei."))
        << texte.join(u" | ").toStdString();
    EXPECT_TRUE(
        texte.contains(u"Bei C sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei C "
                       u"beginnt. Dafür wandert 1 Schritt vom Anfang ans Ende. Jetzt ist CB-BA-AC- "
                       u"der Weg."));
    // The last frame is the circuit the button prints, drawn whole along its edges.
    TWeg gefunden;
    // The search is run directly on the same lists, so its edge numbers can be compared with those
    // the scene shows. The assertion ends the test if no circuit is found, before the result is
    // read.
    ASSERT_TRUE(SucheEulerkreis(
        Gelesen(Z({U"A", U"B", U"C", U"D", U"E"}), Z({U"CD", U"DE", U"EC", U"AB", U"BC", U"CA"})),
        gefunden));
    const zeichnung::Bildinhalt ende = w.Szene().Inhalt();
    EXPECT_EQ(ende.Fortschritt, 6);
    // Just the first six entries are compared, one for each edge of the graph.
    EXPECT_EQ(ende.KanteJeSchritt, std::vector<int>(gefunden.KanteJeSchritt.begin(),
                                                    gefunden.KanteJeSchritt.begin() + 6));
    w.Szene().ZumAnfang();
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 0);
}

// Practice picks are moves, not an edit's target: whichever way the walk ends, nothing
// stays picked for Delete to remove.
struct Uebungsende {
    // It also becomes the end of the generated test's name, so it must be unique and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer: a lambda without captures converts to it, one with captures does
    // not. What an ending needs has to come through the drawing passed in.
    void (*beende)(GraphZeichnung&);
    // GoogleTest finds this through the argument's type and prints the name in its messages
    // instead of the raw bytes.
    friend void PrintTo(const Uebungsende& e, std::ostream* os) { *os << e.name; }
};

// Wiedergabe is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class EndeDerUebung : public Wiedergabe, public ::testing::WithParamInterface<Uebungsende> {};

TEST_P(EndeDerUebung, LeavesNothingPicked) {
    Zeige(BrueckeKnoten(), BrueckeKanten());
    w.Szene().BeginneUebung();
    w.Szene().Waehle(Auswahl::Knoten(2));
    w.Szene().Waehle(Auswahl::Kante(2));
    // The walk has gone from C to A along CA, so AB is the only edge left to move along. The
    // assertion below makes sure that something is picked, or the checks at the end would prove
    // nothing.
    w.Szene().UebungTipp();  // the tip picks the edge it names
    ASSERT_FALSE(w.Szene().AktuelleAuswahl().Leer());
    GetParam().beende(w);
    EXPECT_FALSE(w.Szene().ImUebungsmodus());
    EXPECT_TRUE(w.Szene().AktuelleAuswahl().Leer());
    EXPECT_TRUE(w.Szene().Inhalt().Gewaehlt.Leer()) << "nothing ringed either";
}

// C and D are odd, so this graph has no Euler circuit. Asking for the circuit or the search must
// end the practice and clear the pick all the same.
INSTANTIATE_TEST_SUITE_P(
    JedesEnde, EndeDerUebung,
    ::testing::Values(Uebungsende{"Beenden", [](GraphZeichnung& z) { z.Szene().BeendeUebung(); }},
                      Uebungsende{"Pruefung",
                                  [](GraphZeichnung& z) { z.Szene().MarkierePruefung(); }},
                      Uebungsende{"Kreis", [](GraphZeichnung& z) { z.Szene().MarkiereKreis(); }},
                      Uebungsende{"Suche", [](GraphZeichnung& z) { z.Szene().ZeigeSuche(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A walk picked in the drawing: each pick with the sentence it gets.
struct Zug {
    Auswahl wahl;
    const char16_t* text;  // the start of the text line after the pick
};

TEST_F(Wiedergabe, TheOwnWalkIsJudgedPickByPick) {
    Zeige(BrueckeKnoten(), BrueckeKanten());
    w.Szene().BeginneUebung();
    ASSERT_TRUE(w.Szene().ImUebungsmodus());
    EXPECT_EQ(w.Szene().Modus(), Szene::Betrieb::Ueben);
    // Each row starts from where the rows above have led, so their order matters. CD comes twice:
    // at first it draws a warning, as the triangle ABC would be left behind unwalked; once CA, AB
    // and BC are used, the same edge is simply taken. Refused and warned picks leave the count of
    // edges as it was.
    const Zug zuege[] = {
        {Auswahl::Kante(0), u"Wähle zuerst einen Startknoten."},
        {Auswahl::Knoten(2), u"Du bist bei C. Noch 7 Kanten."},
        {Auswahl::Kante(0), u"Diese Kante hängt nicht an C."},
        {Auswahl::Kante(3),
         u"Vorsicht: Nach dieser Kante kannst du nicht mehr alle Kanten ablaufen."},
        {Auswahl::Kante(2), u"Du bist bei A. Noch 6 Kanten."},  // the warning is not taken
        {Auswahl::Kante(2), u"Diese Kante ist schon benutzt."},
        {Auswahl::Knoten(4), u"Du bist bei A. Noch 6 Kanten."},  // a node mid-walk moves nothing
        {Auswahl::Kante(0), u"Du bist bei B."},
        {Auswahl::Kante(1), u"Du bist bei C."},
        {Auswahl::Kante(3), u"Du bist bei D."},
        {Auswahl::Kante(4), u"Du bist bei E."},
        {Auswahl::Kante(5), u"Du bist bei F."},
        {Auswahl::Kante(6),
         u"Geschafft! Du hast alle Kanten abgelaufen, von C nach D: ein Eulerweg."},
    };
    for (const Zug& zug : zuege) {
        w.Szene().Waehle(zug.wahl);
        EXPECT_TRUE(w.Szene().Textzeile().startsWith(QString::fromUtf16(zug.text)))
            << w.Szene().Textzeile().toStdString();
    }
    // The chain writes each step in the direction walked, with a dash after every step, the last
    // one too.
    EXPECT_EQ(w.Szene().UebungsKette(), u"CA-AB-BC-CD-DE-EF-FD-");
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 7);
    EXPECT_EQ(w.Szene().Inhalt().Start, 2);
    EXPECT_EQ(w.Szene().Inhalt().Ende, 3) << "the walk's end is ringed";
    // Only the last step, F → D, goes, which puts the walk back at F with one edge free and the
    // sentence in the singular.
    w.Szene().UebungZurueck();
    EXPECT_EQ(w.Szene().UebungsKette(), u"CA-AB-BC-CD-DE-EF-");
    EXPECT_EQ(w.Szene().Textzeile(), u"Du bist bei F. Noch 1 Kante.");
    w.Szene().BeendeUebung();
    EXPECT_FALSE(w.Szene().ImUebungsmodus());
    EXPECT_EQ(w.Szene().Inhalt().Fortschritt, 0);
}

TEST_F(Wiedergabe, AWarnedBridgeIsTakenWhenPickedAgainAndTheTipLeadsOn) {
    Zeige(BrueckeKnoten(), BrueckeKanten());
    w.Szene().BeginneUebung();
    w.Szene().Waehle(Auswahl::Knoten(2));
    w.Szene().UebungTipp();
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Kante(1)) << "the tip is picked in the drawing";
    EXPECT_TRUE(w.Szene().Textzeile().startsWith(u"Tipp: Nimm die Kante von C nach B"));
    // The first pick of the bridge only warns and the second one right after it takes the step. In
    // the test above, another edge picked in between let the warning lapse.
    w.Szene().Waehle(Auswahl::Kante(3));
    ASSERT_TRUE(w.Szene().Textzeile().startsWith(u"Vorsicht"));
    w.Szene().Waehle(Auswahl::Kante(3));
    EXPECT_EQ(w.Szene().UebungsKette(), u"CD-");
    w.Szene().Waehle(Auswahl::Kante(4));
    w.Szene().Waehle(Auswahl::Kante(5));
    w.Szene().Waehle(Auswahl::Kante(6));
    EXPECT_TRUE(w.Szene().Textzeile().startsWith(u"Du steckst bei D fest"))
        << w.Szene().Textzeile().toStdString();
    // Four calls undo the four steps CD, DE, EF and FD. C is still the start after that, so the
    // invitation to choose a start returns only with a fifth call.
    w.Szene().UebungZurueck();
    w.Szene().UebungZurueck();
    w.Szene().UebungZurueck();
    w.Szene().UebungZurueck();
    EXPECT_EQ(w.Szene().UebungsKette(), u"");
    w.Szene().UebungZurueck();  // takes back the start
    EXPECT_EQ(w.Szene().Textzeile(),
              u"Nur C und D haben einen ungeraden Grad. Starte bei einem von "
              u"beiden, dann endest du beim anderen. Wähle einen Startknoten.");
    // Nothing here makes the scene read the lists at once, so the walk ends only after the pause
    // that follows an edit; the wait lets that pause run out.
    w.Szene().SetzeListen(BrueckeKnoten(), Z({U"AB", U"BA"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Szene().ImUebungsmodus(); }, 2000))
        << "an edit ends the own walk";
}

// Along arrows: the arrow C → D is the tail of the path from C, B → C points at the start.
TEST_F(Wiedergabe, AlongArrowsOnlyTheArrowsOutAreMoves) {
    // C has two arrows out and one in, D one in and none out, so a path over all arrows starts at
    // C and ends at D. The positions are A → B 0, B → C 1, C → A 2 and C → D 3.
    Zeige(Z({U"A", U"B", U"C", U"D"}), Z({U"AB", U"BC", U"CA", U"CD"}), true);
    w.Szene().BeginneUebung();
    const Zug zuege[] = {
        {Auswahl::Knoten(3), u"Bei D führt kein Pfeil hinaus."},
        {Auswahl::Knoten(2), u"Du bist bei C. Noch 4 Pfeile."},
        {Auswahl::Kante(1), u"Dieser Pfeil zeigt nach C. Du kannst ihn nur von B aus ablaufen."},
        {Auswahl::Kante(0), u"Dieser Pfeil führt von A nach B, du bist aber bei C."},
        {Auswahl::Kante(3),
         u"Vorsicht: Nach diesem Pfeil kannst du nicht mehr alle Pfeile ablaufen. Wähle ihn "
         u"noch einmal, wenn du ihn trotzdem benutzen willst."},
        {Auswahl::Kante(2), u"Du bist bei A. Noch 3 Pfeile."},
        {Auswahl::Kante(0), u"Du bist bei B. Noch 2 Pfeile."},
        {Auswahl::Kante(1), u"Du bist bei C. Noch 1 Pfeil."},
        // One way only along the arrows, where the same edges would walk two.
        {Auswahl::Kante(3),
         u"Geschafft! Du hast alle Pfeile abgelaufen, von C nach D: ein Eulerweg. Das war Weg 1 "
         u"von 1. Das ist dein erster Weg."},
    };
    for (const Zug& zug : zuege) {
        w.Szene().Waehle(zug.wahl);
        // The whole sentence is compared here, not just its beginning as in the walk without
        // arrows, so every row must give the full text.
        EXPECT_EQ(w.Szene().Textzeile(), QString::fromUtf16(zug.text));
        if (zug.wahl == Auswahl::Knoten(2)) {
            // The keys go through the arrows out of C alone, not B → C nor A → B.
            EXPECT_EQ(w.Szene().NaechstesZielRundum(true), Auswahl::Kante(2));
            // SetzeAuswahl moves only the pick and takes no step, so the rows that follow still
            // start from C with four arrows. From the last move, NaechstesZiel gives an empty
            // pick, where NaechstesZielRundum would go round.
            w.Szene().SetzeAuswahl(Auswahl::Kante(2));
            EXPECT_EQ(w.Szene().NaechstesZiel(true), Auswahl::Kante(3));
            w.Szene().SetzeAuswahl(Auswahl::Kante(3));
            EXPECT_EQ(w.Szene().NaechstesZiel(true), Auswahl{});
        }
    }
    EXPECT_EQ(w.Szene().UebungsKette(), u"CA-AB-BC-CD-");

    // "Selbst versuchen": the tips bring the arrows in and out, the start, then the next arrow;
    // until then the arrow into a dead end is taken without a word.
    w.Szene().BeginneUebung(zeichnung::Hilfe::Keine);
    w.Szene().Waehle(Auswahl::Knoten(2));
    w.Szene().Waehle(Auswahl::Kante(3));
    EXPECT_EQ(w.Szene().UebungsKette(), u"CD-");
    w.Szene().UebungZurueck();
    const char16_t* tipps[] = {
        u"Tipp: An jedem Knoten steht jetzt, wie viele Pfeile hineinführen und wie viele hinaus.",
        u"Nur bei C führt ein Pfeil mehr hinaus als hinein. Starte dort, dann endest du bei D.",
        u"Tipp: Nimm den Pfeil von C nach A.",
    };
    // Each call goes one stage further, so the tips must be asked for in this order. After the
    // third, the arrow C → D that went through without a word above draws the warning.
    for (const char16_t* tipp : tipps) {
        w.Szene().UebungTipp();
        EXPECT_EQ(w.Szene().Textzeile(), QString::fromUtf16(tipp));
    }
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Kante(2));
    w.Szene().Waehle(Auswahl::Kante(3));
    EXPECT_TRUE(w.Szene().Textzeile().startsWith(u"Vorsicht: Nach diesem Pfeil"));
}

TEST_F(Wiedergabe, AClickInPracticeModeIsAMove) {
    Zeige(Z({U"A", U"B"}), Z({U"AB", U"BA"}));
    w.Szene().BeginneUebung();
    // The places come from the scene's own layout, so the click lands on the node wherever the
    // drawing puts it.
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.Szene().Lage().Knoten[0].Mitte.toPoint());
    EXPECT_EQ(w.Szene().Textzeile(), u"Du bist bei A. Noch 2 Kanten.");
    // BA is walked first, against its written order, and AB second. The two parallel edges allow
    // two circuits from A, and this order is the one counted as way 2.
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.Szene().Lage().Kanten[1].Nummer.toPoint());
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.Szene().Lage().Kanten[0].Nummer.toPoint());
    EXPECT_EQ(w.Szene().Textzeile(),
              u"Geschafft! Du hast alle Kanten abgelaufen und bist wieder bei A: "
              u"ein Eulerkreis. Das war Weg 2 von 2. Das ist dein erster "
              u"Weg.");
}

TEST_F(Wiedergabe, KeysPlayStepAndTabWalksThroughTheItems) {
    Zeige(BeispielKnoten(), BeispielKanten());
    w.Szene().MarkiereKreis();
    Taste(Qt::Key_Space);
    EXPECT_FALSE(Lauf().Spielt());
    Taste(Qt::Key_Home);
    EXPECT_EQ(Lauf().Aktuell(), 0);
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Right);
    EXPECT_EQ(Lauf().Aktuell(), 2);
    Taste(Qt::Key_Left);
    EXPECT_EQ(Lauf().Aktuell(), 1);
    Taste(Qt::Key_End);
    EXPECT_TRUE(Lauf().AmEnde());
    Taste(Qt::Key_Space);
    EXPECT_TRUE(Lauf().Spielt());

    // Down and Up inside the drawing: nodes, then edges, and round past either end; the
    // walk shown stays where it is.
    w.show();
    // Showing a window takes effect through events, and a widget has the keyboard focus only in an
    // active window, so both are waited for before focus is checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w.hasFocus());
    // Read only now, because the walk has been playing since the last Space and the wait above
    // lets its timer run. A number taken earlier could already be out of date.
    const int bild = Lauf().Aktuell();
    Taste(Qt::Key_Down);
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Knoten(0));
    // From node 0, five presses reach node 5, the last one, and the sixth goes on to edge 0.
    for (int i = 0; i < 6; ++i) {
        Taste(Qt::Key_Down);
    }
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Kante(0));
    Taste(Qt::Key_Up);
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Knoten(5));
    w.Szene().SetzeAuswahl(Auswahl::Knoten(0));
    Taste(Qt::Key_Up);
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Kante(9))
        << "Up from the first goes round to the last";
    EXPECT_EQ(Lauf().Aktuell(), bild);
}

TEST_F(Wiedergabe, ScreenReadersSeeEveryNodeAndEdge) {
    Zeige(BeispielKnoten(), BeispielKanten());
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(zugang, nullptr);
    QStringList namen;
    for (int i = 0; i < zugang->childCount(); ++i) {
        QAccessibleInterface* kind = zugang->child(i);
        ASSERT_NE(kind, nullptr);
        // Parent, child and index must agree in both directions, since a screen reader finds its
        // way by all three.
        EXPECT_EQ(kind->parent(), zugang);
        EXPECT_EQ(zugang->indexOfChild(kind), i);
        // Every child is an item, so the count Orca says is the count of items.
        EXPECT_EQ(kind->role(), QAccessible::ListItem);
        namen.append(kind->text(QAccessible::Name));
        EXPECT_FALSE(kind->rect().isEmpty());
    }
    // Six nodes and ten edges, nodes first, so the first edge stands at index 6.
    ASSERT_EQ(namen.size(), 16);
    EXPECT_EQ(namen.front(), u"Knoten A, Grad 4");
    EXPECT_EQ(namen[6], u"Kante 1 zwischen A und B");
    EXPECT_EQ(namen.back(), u"Kante 10 zwischen E und F");
    // The node's place on screen is where it is drawn.
    QAccessibleInterface* a = zugang->child(zugang->childCount() - 16);
    // Accessible rectangles are in screen coordinates, while the layout is in the widget's own,
    // hence the mapping.
    EXPECT_TRUE(a->rect().contains(w.mapToGlobal(w.Szene().Lage().Knoten[0].Mitte.toPoint())));
    w.Szene().SetzeAuswahl(Auswahl::Knoten(0));
    // The interface was fetched before the pick was made, so its state has to be read from the
    // scene at the time of asking.
    EXPECT_TRUE(a->state().selected);
}

// The item the keyboard moves to is the one a screen reader is told has the focus.
TEST_F(Wiedergabe, TheKeyboardsItemIsTheAccessibleFocus) {
    Zeige(BeispielKnoten(), BeispielKanten());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setFocus(Qt::TabFocusReason);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&w);
    Taste(Qt::Key_Down);
    Taste(Qt::Key_Down);
    QAccessibleInterface* fokus = zugang->focusChild();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->text(QAccessible::Name), u"Knoten B, Grad 4");
    EXPECT_TRUE(fokus->state().focused);
    EXPECT_EQ(zugang->child(zugang->indexOfChild(fokus)), fokus);
    // Without the keyboard focus the item stops being focused but stays selected: the pick belongs
    // to the scene, the focus to the widget.
    w.clearFocus();
    EXPECT_FALSE(fokus->state().focused);
    EXPECT_TRUE(fokus->state().selected);
}

}  // namespace
}  // namespace eulerkreis::testing

namespace eulerkreis::zeichnung {
namespace {

Zeilen HausKnoten() {
    // Inside eulerkreis, plain testing means eulerkreis::testing, where Z lives. GoogleTest's own
    // namespace therefore needs the leading colons, as in the fixture below.
    return testing::Z({U"A", U"B", U"C", U"D", U"E"});
}
// The positions are AB 0, BC 1, CD 2, DA 3, AC 4, BD 5, CE 6 and DE 7. A and B have degree 3, C
// and D degree 4 and E degree 2.
Zeilen HausKanten() {
    return testing::Z({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"});
}

// Fixture that starts each test in practice on the house, with no start chosen yet. The counter
// reads the same lists as the scene, so the edge numbers of its ways can be picked in the drawing
// as they are.
class Haus : public ::testing::Test {
protected:
    Haus() {
        w.resize(400, 330);
        w.Szene().SetzeListen(HausKnoten(), HausKanten());
        w.Szene().MarkierePruefung();
        w.Szene().BeginneUebung();
    }
    // Walks way `nummer` from A, as the core numbers the ways, pick by pick.
    void GeheWeg(unsigned long nummer) {
        TWeg weg;
        // A failed assertion leaves only this helper, not the test that called it; the test then
        // goes on without the walk.
        ASSERT_TRUE(zaehler.Weg(U'A', nummer, weg));
        // The start has to come first, as an edge picked before it is not walked. On a way that
        // covers all edges no step draws a warning, so one pick for each edge is enough.
        w.Szene().Waehle(Auswahl::Knoten(0));
        for (int i = 0; i < weg.Anzahl; ++i) {
            w.Szene().Waehle(Auswahl::Kante(weg.KanteJeSchritt[i]));
        }
    }
    GraphZeichnung w;
    Wegzaehler zaehler{testing::Gelesen(HausKnoten(), HausKanten())};
};

TEST_F(Haus, ThePupilIsToldWhereToStartAndWhenAWayIsNew) {
    EXPECT_TRUE(w.Szene().Textzeile().startsWith(u"Nur A und B haben einen ungeraden Grad."));
    // E is even, so no walk over all edges can start there. It is accepted as a start with an
    // explanation, and so has to be taken back before the next way is walked from A.
    w.Szene().Waehle(Auswahl::Knoten(4));
    EXPECT_TRUE(
        w.Szene().Textzeile().startsWith(u"Von E aus kannst du nicht alle Kanten ablaufen. Nur A "
                                         u"und B haben einen ungeraden Grad."))
        << w.Szene().Textzeile().toStdString();
    w.Szene().UebungZurueck();  // the start E taken back

    GeheWeg(1);
    EXPECT_TRUE(w.Szene().Textzeile().endsWith(u"Das war Weg 1 von 44. Das ist dein erster Weg."))
        << w.Szene().Textzeile().toStdString();
    w.Szene().BeendeUebung();
    w.Szene().BeginneUebung();  // the ways found stay while the graph does
    GeheWeg(17);
    EXPECT_TRUE(w.Szene().Textzeile().endsWith(
        u"Das war Weg 17 von 44. Du hast jetzt 2 verschiedene Wege gefunden."))
        << w.Szene().Textzeile().toStdString();
    w.Szene().BeendeUebung();
    w.Szene().BeginneUebung();
    GeheWeg(1);
    EXPECT_TRUE(
        w.Szene().Textzeile().endsWith(u"Das war Weg 1 von 44. Diesen Weg hattest du schon."));

    // A changed graph starts the count anew.
    Zeilen mehr = HausKanten();
    // One more edge AB makes A and B even. Each change is taken in at once; otherwise the house
    // could be set again before the scene had read the changed graph, and the count would have no
    // reason to start anew.
    mehr.push_back(U"AB");
    w.Szene().SetzeListen(HausKnoten(), mehr);
    w.Szene().FolgeSofort();
    w.Szene().SetzeListen(HausKnoten(), HausKanten());
    w.Szene().FolgeSofort();
    w.Szene().BeginneUebung();
    // Way 17 was already found before the change, so being told it is the first shows that the old
    // finds are gone, although the graph is the same again.
    GeheWeg(17);
    EXPECT_TRUE(w.Szene().Textzeile().endsWith(u"Das ist dein erster Weg."))
        << w.Szene().Textzeile().toStdString();
}

TEST_F(Haus, TheTipsHaloGoesWithZurueck) {
    w.Szene().Waehle(Auswahl::Knoten(0));
    w.Szene().Waehle(Auswahl::Kante(0));  // A → B
    w.Szene().UebungTipp();
    // Only the kind of pick matters, whichever edge the tip names from B.
    ASSERT_EQ(w.Szene().AktuelleAuswahl().Was, Auswahl::Art::Kante);
    w.Szene().UebungZurueck();
    EXPECT_TRUE(w.Szene().AktuelleAuswahl().Leer()) << "the tip named a move from B";
}

TEST_F(Haus, UpAndDownGoOnlyThroughTheNextMoves) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.setFocus(Qt::TabFocusReason);
    // Before the start: the nodes.
    std::vector<Auswahl> besucht;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&w, Qt::Key_Down);
        besucht.push_back(w.Szene().AktuelleAuswahl());
    }
    EXPECT_EQ(besucht,
              (std::vector<Auswahl>{Auswahl::Knoten(0), Auswahl::Knoten(1), Auswahl::Knoten(2),
                                    Auswahl::Knoten(3), Auswahl::Knoten(4)}));
    w.Szene().Waehle(Auswahl::Knoten(0));  // at A: A–B, D–A and A–C
    // The pick is cleared so that Down begins at the first move; the walk itself stays at A.
    w.Szene().SetzeAuswahl({});
    besucht.clear();
    // Four presses for three moves, so the last one shows the way round from edge 4 to edge 0.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&w, Qt::Key_Down);
        besucht.push_back(w.Szene().AktuelleAuswahl());
    }
    EXPECT_EQ(besucht, (std::vector<Auswahl>{Auswahl::Kante(0), Auswahl::Kante(3),
                                             Auswahl::Kante(4), Auswahl::Kante(0)}))
        << "past the last move round to the first, never an edge that is no move";
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(w.Szene().AktuelleAuswahl(), Auswahl::Kante(4));
}

}  // namespace
}  // namespace eulerkreis::zeichnung
