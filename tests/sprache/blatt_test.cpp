// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's solutions in words: the degrees, the answer with its reason, one walk and
// the count of walks, for the known figures; and along arrows, in German and in English.
#include <gtest/gtest.h>

#include <functional>

#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "graph/pfeilpost.h"
#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

// Solves figures and compares the worksheet's sentences about them with fixed texts. A graph goes
// through Loese, or LoesePfeile when its lines are arrows; the finding and the walk in the result
// are then worded by the functions in sprache and converted by U32 for comparison. The figures
// without direction are checked in German only. The arrow cases are kept as functions in one table
// that is run twice, first in German and then in English, so the order of the two loops matters.
TGraph GraphVon(Beispiel name) {
    const Beispielgraph& b = BeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

// One figure for each kind of answer: a path with two fixed ends, a circuit, too many odd nodes,
// and separate pieces.
TEST(Blatt, TheAnswersOfTheKnownFigures) {
    struct Fall {
        Beispiel beispiel;
        std::u32string_view antwort;
    };
    // The two triangles have only even degrees, so their "Nein" must come from the pieces and not
    // from a count of odd nodes. In the house A and B are the odd ones, which is why the answer
    // can name both ends.
    const Fall faelle[] = {
        {Beispiel::HausVomNikolaus,
         U"Ja, aber nur von A nach B oder umgekehrt. Genau diese beiden Knoten haben einen "
         U"ungeraden Grad."},
        {Beispiel::Dreieck,
         U"Ja, und du kommst dort an, wo du angefangen hast. Alle Grade sind gerade, also "
         U"kannst du bei jedem Knoten anfangen."},
        {Beispiel::Koenigsberg,
         U"Nein: 4 Knoten haben einen ungeraden Grad (A, B, C, D). Für einen Zug dürfen es "
         U"höchstens zwei sein."},
        {Beispiel::ZweiDreiecke, U"Nein: Die Kanten bilden 2 Teile, die nicht zusammenhängen."},
    };
    for (const Fall& f : faelle) {
        // The example is a scoped enum, which does not convert to an integer by itself, so a
        // failure names its row by the enum's number.
        SCOPED_TRACE(static_cast<int>(f.beispiel));
        EXPECT_EQ(U32(sprache::Antwort(Loese(GraphVon(f.beispiel)))), f.antwort);
    }
    // Without edges the answer is neither yes nor no; it must not fall into the circuit's sentence
    // merely because no degree is odd.
    EXPECT_EQ(U32(sprache::Antwort(Loese(TGraph{}))),
              U"Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.");
}

// The house is solved once, and its finding and walk are worded apart.
TEST(Blatt, DegreesWalkAndCount) {
    const Loesung haus = Loese(GraphVon(Beispiel::HausVomNikolaus));
    // The degrees add up to 3 + 3 + 4 + 4 + 2 = 16, twice the 8 edges of the house.
    EXPECT_EQ(U32(sprache::Grade(haus.Befund)), U"Grade: A 3, B 3, C 4, D 4, E 2.");
    // A finding without nodes gives an empty text, not a lone "Grade:" with nothing after it.
    EXPECT_EQ(U32(sprache::Grade(Diagnose{})), U"");
    const std::u32string weg = U32(sprache::EinWeg(haus.Weg));
    // Which of the many walks is shown is left open; only the start at A is fixed. The failure
    // message narrows each character to one byte, so letters stay readable but the dashes do not.
    EXPECT_TRUE(weg.starts_with(U"Ein Weg: A–")) << std::string(weg.begin(), weg.end());
    // Each of the 8 edges adds a dash and a letter, and a full stop ends the sentence: 10 + 2 × 8
    // + 1 = 27 characters.
    EXPECT_EQ(weg.size(), std::u32string_view(U"Ein Weg: A").size() + 2 * 8 + 1);
    // The counts are handed in, not computed here, so these lines check only the wording: the
    // plural, "genau einen" for 1, and dots between groups of three digits for a large number.
    EXPECT_EQ(U32(sprache::Anzahl(U'A', 44)), U"Von A aus gibt es 44 Wege.");
    EXPECT_EQ(U32(sprache::Anzahl(U'A', 1)), U"Von A aus gibt es genau einen Weg.");
    EXPECT_EQ(U32(sprache::Anzahl(U'A', Ganzzahl("36288000"))),
              U"Von A aus gibt es 36.288.000 Wege.");
    EXPECT_EQ(U32(sprache::Aufgabennummer(3, QStringLiteral("Der Stern"))),
              U"Aufgabe 3: Der Stern");
}

// Overload for the examples made of arrows. The result is the same TGraph as for edges; the
// direction, from the first letter of a line to the second, counts only in the functions that work
// along arrows.
TGraph GraphVon(Pfeilbeispiel name) {
    const Pfeilbeispielgraph& b = PfeilbeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

// A figure of arrows gets its answers along them: in and out for the degrees, the letters
// that do not balance, a chain of steps, the arrows driven more than once and how often.
TEST(Blatt, AlongArrowsInGermanAndInEnglish) {
    // The sentence is a function and not a finished QString, because it has to be made anew once
    // the language has changed.
    struct Fall {
        const char* name;
        std::function<QString()> satz;
        std::u32string_view deutsch;
        std::u32string_view englisch;
    };
    // Static, so that the lambdas in the table can use the graphs without capturing them.
    static const TGraph stadt = GraphVon(Pfeilbeispiel::Stadt);
    static const TGraph dreieck = Gelesen(Z({U"A", U"B", U"C"}), Z({U"AB", U"BC", U"CA"}));
    // A to B four times, back once: the way back driven twice more.
    static const TGraph hin = Gelesen(Z({U"A", U"B"}), Z({U"AB", U"AB", U"AB", U"AB", U"BA"}));
    const Fall faelle[] = {
        {"Path", [] { return sprache::Antwort(LoesePfeile(stadt)); },
         U"Ja, aber nur von K nach P. Bei K führt ein Pfeil mehr hinaus als hinein, bei P einer "
         U"mehr hinein als hinaus.",
         U"Yes, but only from K to P. At K one more arrow goes out than in, at P one more goes in "
         U"than out."},
        {"Circuit", [] { return sprache::Antwort(LoesePfeile(dreieck)); },
         U"Ja, und du kommst dort an, wo du angefangen hast. Bei jedem Knoten führen gleich viele "
         U"Pfeile hinein wie hinaus, also kannst du bei jedem Knoten anfangen.",
         U"Yes, and you end where you started. At every node as many arrows go in as out, so you "
         U"can start at any node."},
        {"NotBalanced",
         [] {
             // A has two arrows out and none in, C two in and none out, B is balanced. Only two
             // nodes are off, as in a path, but each by 2 instead of 1, so the answer is still no.
             return sprache::Antwort(LoesePfeile(Gelesen(Z({U"A"}), Z({U"AB", U"AC", U"BC"}))));
         },
         U"Nein: Bei 2 Knoten führen nicht gleich viele Pfeile hinein wie hinaus (A, C). Für "
         U"einen Zug darf nur bei einem Knoten ein Pfeil mehr hinausführen und nur bei einem "
         U"einer mehr hinein.",
         U"No: At 2 nodes the arrows in and out are not the same number (A, C). One stroke allows "
         U"only one node with one more arrow out and only one with one more arrow in."},
        {"Pieces",
         [] {
             // Both pairs of arrows are balanced in themselves, which leaves the pieces as the
             // only reason.
             return sprache::Antwort(
                 LoesePfeile(Gelesen(Z({U"A"}), Z({U"AB", U"BA", U"CD", U"DC"}))));
         },
         U"Nein: Die Pfeile bilden 2 Teile, die nicht zusammenhängen.",
         U"No: The arrows form 2 pieces that are not connected."},
        {"InAndOut", [] { return sprache::Grade(LoesePfeile(hin).Befund); },
         U"Pfeile: A 1 rein, 4 raus; B 4 rein, 1 raus.", U"Arrows: A 1 in, 4 out; B 4 in, 1 out."},
        {"Steps", [] { return sprache::EinWeg(LoesePfeile(dreieck).Weg, true); },
         U"Ein Weg: A → B → C → A.", U"One way: A → B → C → A."},
        {"DrivenMoreThanOnce",
         [] {
             // The town can be drawn from K to P; a round trip has to come back from P to K by way
             // of M, which repeats these two arrows.
             return sprache::PfeilDoppeltLoesung(stadt,
                                                 DoppeltGehenPfeile(stadt, Ziel::Eulerkreis));
         },
         U"Du läufst 2 Pfeile mehr als einmal ab: M → K, P → M.",
         U"You walk 2 arrows more than once: M → K, P → M."},
        {"ThreeTimes",
         [] { return sprache::PfeilDoppeltLoesung(hin, DoppeltGehenPfeile(hin, Ziel::Eulerweg)); },
         U"Du läufst 1 Pfeil mehr als einmal ab: B → A (3-mal).",
         U"You walk 1 arrow more than once: B → A (3 times)."},
        {"NoWayThere",
         [] {
             // Neither B nor C has an arrow leading out, so whichever is reached first ends the
             // walk.
             const TGraph g = Gelesen(Z({U"A"}), Z({U"AB", U"AC"}));
             return sprache::PfeilDoppeltLoesung(g, DoppeltGehenPfeile(g, Ziel::Eulerweg));
         },
         U"Das geht nicht: Zwischen B und C führt in keiner Richtung ein Weg entlang der Pfeile. "
         U"Kein Weg läuft alle Pfeile ab.",
         U"That is not possible: no way along the arrows leads from B to C or from C to B. No "
         U"walk covers all arrows."},
        {"NoWayBack",
         [] {
             // The arrows form a path from A to C, but the goal asked for is the circuit, and from
             // B nothing leads back to A.
             const TGraph g = Gelesen(Z({U"A"}), Z({U"AB", U"BC"}));
             return sprache::PfeilDoppeltLoesung(g, DoppeltGehenPfeile(g, Ziel::Eulerkreis));
         },
         U"Das geht nicht: Von B kommst du entlang der Pfeile nicht nach A. Kein Weg läuft alle "
         U"Pfeile ab.",
         U"That is not possible: along the arrows you cannot get from B to A. No walk covers all "
         U"arrows."},
        {"NothingMore",
         [] {
             // The same town with the walk as its goal needs no repeated arrow, so the sentence
             // turns into "Keine".
             return sprache::PfeilDoppeltLoesung(stadt, DoppeltGehenPfeile(stadt, Ziel::Eulerweg));
         },
         U"Keine: Du kannst die Figur schon in einem Zug zeichnen.",
         U"None: you can already draw the figure in one stroke."},
        {"OneMissing",
         [] { return sprache::PfeilFehltLoesung(ErgaenzePfeile(stadt, Ziel::Eulerkreis)); },
         U"Es fehlt 1 Pfeil, zum Beispiel P → K.", U"1 arrow is missing, for example P → K."},
        {"ThreeMissing",
         [] { return sprache::PfeilFehltLoesung(ErgaenzePfeile(hin, Ziel::Eulerkreis)); },
         U"Es fehlen 3 Pfeile, zum Beispiel B → A, B → A, B → A.",
         U"3 arrows are missing, for example B → A, B → A, B → A."},
        {"Task", [] { return sprache::Aufgabe(true); },
         U"Kannst du die Figur in einem Zug zeichnen, jeden Pfeil in seiner Richtung? Wenn ja: Wo "
         U"musst du anfangen?",
         U"Can you draw the figure in one stroke, each arrow its own way? If so: Where must you "
         U"start?"},
        {"TaskTwice", [] { return sprache::Aufgabensatz(sprache::Aufgabenart::Doppelt, true); },
         U"Lauf alle Pfeile in einem Zug ab, jeden in seiner Richtung. Welche Pfeile musst du "
         U"dafür mehr als einmal ablaufen?",
         U"Walk all arrows in one stroke, each its own way. Which arrows must you walk more than "
         U"once?"},
    };
    // Runs before the switch to English; the name in the trace tells which row failed, as the loop
    // itself would not.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(U32(f.satz()), f.deutsch);
    }
    // From here on the same functions must answer in English. The object has a name so that it
    // lives through the whole second loop; an unnamed temporary would be gone at the end of this
    // line.
    const AufEnglisch englisch;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(U32(f.satz()), f.englisch);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
