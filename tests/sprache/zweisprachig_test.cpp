// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every kind of finding said in German and in English, singular and plural: the table runs
// each sentence once under German, the source, and once with English installed.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "graph/beispiele.h"
#include "graph/eulersch.h"
#include "saetze_probe.h"
#include "sprache/beispielname.h"

namespace eulerkreis::testing {
namespace {

// Turns a built-in example into a graph by passing its node and edge lists through the same
// reading helper as the hand-written graphs.
TGraph GraphVon(Beispiel name) {
    const Beispielgraph& b = BeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

// Lists just A as a node and lets the edges bring in the others. With A first, the circuits in the
// table start and end there.
TGraph AusKanten(std::initializer_list<std::u32string_view> kanten) {
    return Gelesen(Z({U"A"}), Z(kanten));
}

// Finds the circuit of a graph that must have one. The check is EXPECT and not ASSERT, because a
// fatal assertion returns without a value and so does not compile in a function that returns
// something; on failure the caller still gets w as the search left it.
TWeg Kreis(const TGraph& g) {
    TWeg w;
    EXPECT_TRUE(SucheEulerkreis(g, w));
    return w;
}

// The practice after `zuege` from `start`, along arrows with `pfeile`.
Uebung Geuebt(std::initializer_list<std::u32string_view> kanten, Buchstabe start,
              std::initializer_list<int> zuege, bool pfeile = false) {
    Uebung u(AusKanten(kanten), pfeile);
    // A refused start is reported but does not stop the function, for the same reason as in Kreis:
    // it returns a value.
    EXPECT_TRUE(u.Beginne(start));
    for (const int k : zuege) {
        // The verdict is not looked at, so a move that is refused goes unnoticed here and shows
        // only as a wrong sentence in the table. The numbers are positions in kanten, and the
        // moves must fit together: {0, 1} on AB, BC, CA from A goes to B and then to C.
        u.Gehe(k);
    }
    return u;
}

// The sentence for one frame of the recorded search. Frame 0 is the start, and dead ends and
// rotations count as frames of their own, so a frame number is not a step number once the search
// has been stuck.
QString Suchbild(std::initializer_list<std::u32string_view> knoten,
                 std::initializer_list<std::u32string_view> kanten, int bild) {
    return sprache::Suchtext(ZeichneSucheAuf(Gelesen(Z(knoten), Z(kanten))), bild);
}

// One finding with its sentence in both languages. The name identifies the row in a failure
// message.
struct Fall {
    const char* name;
    // A function and not a finished string: the sentence has to be built anew under whichever
    // language is installed at the moment of the call. A stored QString would keep the language it
    // was made in, and the English pass would compare German text.
    std::function<QString()> satz;
    std::u32string_view deutsch;
    std::u32string_view englisch;
};

// Shared by several rows. They stand at namespace scope, so the lambdas can use them without
// capturing, and above the table in the same file, so they are built before it.
const TGraph Haus = GraphVon(Beispiel::HausVomNikolaus);
const TGraph Koenigsberg = GraphVon(Beispiel::Koenigsberg);
const TGraph Dreiecke = GraphVon(Beispiel::ZweiDreiecke);

// Rows may be added, but the place of CircuitOfOneStep is fixed: the end of the first test below
// reads it by its index, 7. A row put in before it shifts that index. Sentences with a count come
// in pairs where possible, one for the singular and one for the plural, since the two languages
// form them differently.
const Fall Faelle[] = {
    // The reading.
    {"EdgeWithOneNode",
     [] {
         return sprache::Fehlertext({Lesefehler::NurEinKnoten, Liste::Kanten, 3});
     },
     U"Zeile 3: Kante mit nur einem Knoten.", U"Line 3: edge with only one node."},
    {"TooManyEdges",
     [] {
         return sprache::Fehlertext({Lesefehler::ZuVieleKanten, Liste::Kanten, 101});
     },
     U"Zeile 101: mehr als 100 Kanten.", U"Line 101: more than 100 edges."},
    {"InvisibleCharacter",
     [] {
         return sprache::Fehlertext({Lesefehler::Steuerzeichen, Liste::Knoten, 2});
     },
     U"Zeile 2: unsichtbares Zeichen.", U"Line 2: invisible character."},
    // The finding.
    {"NoEdges", [] { return sprache::Befundtext(AusKanten({})); },
     U"Ohne Kanten ist der Eulerkreis leer.", U"Without edges, the Euler circuit is empty."},
    {"AllEven",
     [] {
         // A triangle: every node has degree 2 and the edges hang together, so both conditions for
         // a circuit are met.
         return sprache::Befundtext(AusKanten({U"AB", U"BC", U"CA"}));
     },
     U"Alle Grade sind gerade, und alle Kanten hängen zusammen.",
     U"All degrees are even, and all edges are connected."},
    {"OddWithAPath", [] { return sprache::Befundtext(AusKanten({U"AB"})); },
     U"Ungerader Grad: A, B. Für einen Eulerkreis müssen alle Grade gerade sein. Aber der Weg "
     U"AB- ist ein Eulerweg von A nach B.",
     U"Odd degree: A, B. For an Euler circuit, every degree must be even. But the path AB- is "
     U"an Euler path from A to B."},
    {"Pieces", [] { return sprache::Befundtext(Dreiecke); }, U"Die Kanten bilden 2 Teile.",
     U"The edges form 2 pieces."},
    {"CircuitOfOneStep", [] { return sprache::Kreistext(Kreis(AusKanten({U"AA"}))); },
     U"Eulerkreis in 1 Schritt, Start und Ziel: A.", U"Euler circuit in 1 step, start and end: A."},
    {"CircuitOfThreeSteps",
     [] {
         return sprache::Kreistext(Kreis(AusKanten({U"AB", U"BC", U"CA"})));
     },
     U"Eulerkreis in 3 Schritten, Start und Ziel: A.",
     U"Euler circuit in 3 steps, start and end: A."},
    // The warnings.
    {"WarningOneLine",
     [] {
         // One line number in the list gives the singular, Kante in Zeile 4. The next row has two
         // numbers, 2 and 7, and switches to the plural with a comma between them.
         return sprache::Hinweistext({Hinweisart::NurInKanten, Liste::Kanten, {4}, {U'X'}});
     },
     U"Warnung, Kante in Zeile 4: Nicht in der Liste der Knoten: X.",
     U"Warning, edge in line 4: Not in the list of nodes: X."},
    {"WarningTwoLines",
     [] {
         return sprache::Hinweistext({Hinweisart::Schreibweise, Liste::Kanten, {2, 7}, {U'a'}});
     },
     U"Warnung, Kanten in den Zeilen 2, 7: Nur in Groß- und Kleinschreibung anders als ein "
     U"Knoten: a.",
     U"Warning, edges in lines 2, 7: Differs from a node only in upper and lower case: a."},
    {"WarningNodeLines",
     [] {
         // No letters are given, so the sentence ends with a full stop instead of a colon and a
         // list.
         return sprache::Hinweistext({Hinweisart::Umbruch, Liste::Knoten, {3, 4}, {}});
     },
     U"Warnung, Knoten in den Zeilen 3, 4: Rest einer umbrochenen Zeile, zählt als eigener "
     U"Knoten.",
     U"Warning, nodes in lines 3, 4: Rest of a wrapped line, counts as a node of its own."},
    {"WarningNodeLine",
     [] {
         return sprache::Hinweistext({Hinweisart::DoppelterKnoten, Liste::Knoten, {4}, {U'A'}});
     },
     U"Warnung, Knoten in Zeile 4: Schon weiter oben aufgeführt: A.",
     U"Warning, node in line 4: Already listed further up: A."},
    // The two answers.
    {"TwiceOneEdge",
     [] {
         // The house has two odd nodes, A and B. Walking A–B twice makes both even, which allows a
         // round trip; a path may keep two odd ends and so needs no repeat. The last argument is
         // the number of pieces.
         return sprache::DoppeltGehenText(Haus, DoppeltGehen(Haus, Ziel::Eulerkreis),
                                          DoppeltGehen(Haus, Ziel::Eulerweg), 1);
     },
     U"Für einen Rundweg läufst du 1 Kante zweimal ab (A–B). Für einen Weg mit anderem Ende "
     U"musst du keine zweimal ablaufen.",
     U"For a round trip you walk 1 edge twice (A–B). For a path with another end, you walk "
     U"none twice."},
    {"TwiceTwoEdges",
     [] {
         // With four odd nodes a round trip has to pair up all of them, here A–C and B–D. A path
         // needs one pair fewer: after C–D, the nodes A and B stay odd and become its ends.
         return sprache::DoppeltGehenText(Koenigsberg, DoppeltGehen(Koenigsberg, Ziel::Eulerkreis),
                                          DoppeltGehen(Koenigsberg, Ziel::Eulerweg), 1);
     },
     U"Für einen Rundweg läufst du 2 Kanten zweimal ab (A–C, B–D). Für einen Weg mit anderem "
     U"Ende reicht 1 (C–D).",
     U"For a round trip you walk 2 edges twice (A–C, B–D). For a path with another end, 1 is "
     U"enough (C–D)."},
    {"TwiceInPieces",
     [] {
         // With 2 pieces the repeated edges no longer matter to the sentence, since a detour
         // cannot cross from one piece to the other. It points to adding edges instead.
         return sprache::DoppeltGehenText(Dreiecke, DoppeltGehen(Dreiecke, Ziel::Eulerkreis),
                                          DoppeltGehen(Dreiecke, Ziel::Eulerweg), 2);
     },
     U"Die Kanten bilden 2 Teile. Auch mit Umwegen kannst du nicht alle Kanten ablaufen. "
     U"„Ergänzen“ verbindet die Teile.",
     U"The edges form 2 pieces. Even with detours you cannot walk all edges. “Add edges” joins "
     U"the pieces."},
    {"NewEdges",
     [] {
         // Again two pairs for the circuit and one for the path, so a single sentence shows both
         // the plural and the singular of the new edges.
         return sprache::ErgaenzenText(Ergaenzen(Koenigsberg, Ziel::Eulerkreis),
                                       Ergaenzen(Koenigsberg, Ziel::Eulerweg));
     },
     U"Mit 2 neuen Kanten (A–B, C–D) gibt es einen Eulerkreis. Mit 1 neuen Kante (C–D) gibt es "
     U"einen Eulerweg.",
     U"With 2 new edges (A–B, C–D) there is an Euler circuit. With 1 new edge (C–D) there is an "
     U"Euler path."},
    {"NewEdgeAndAPathAlready",
     [] {
         // Nothing has to be added for a path in the house, and the empty second list turns into
         // the statement that there is one already.
         return sprache::ErgaenzenText(Ergaenzen(Haus, Ziel::Eulerkreis),
                                       Ergaenzen(Haus, Ziel::Eulerweg));
     },
     U"Mit 1 neuen Kante (A–B) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon.",
     U"With 1 new edge (A–B) there is an Euler circuit. There is an Euler path already."},
    // A file's faults and an edit's refusals.
    {"NotUtf8",
     [] { return sprache::Dateifehlertext({.Art = Dateifehlerart::NichtUtf8, .Zeile = 2}); },
     U"Zeile 2 ist nicht in UTF-8 geschrieben.", U"Line 2 is not written in UTF-8."},
    {"UnknownSectionQuoted",
     [] {
         // The heading holds U+202E, which switches the text after it to right-to-left, and 100
         // letters. The sentence must quote it without that character and cut short with an
         // ellipsis, so that a strange file can neither turn the message around nor make it
         // endless.
         return sprache::Dateifehlertext({.Art = Dateifehlerart::UnbekannteAbteilung,
                                          .Zeile = 2,
                                          .Kopf = U"[\u202E" + std::u32string(100, U'x')});
     },
     U"Zeile 2 nennt die unbekannte Abteilung „[xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…“. "
     U"Bekannt sind [Knoten], [Kanten], [Pfeile] und [Lage].",
     U"Line 2 names the unknown section “[xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…”. The known "
     U"ones are [Knoten], [Kanten], [Pfeile] and [Lage]."},
    {"ListTooLong",
     [] {
         // The designated initializers set only what this fault needs. It concerns a whole list,
         // so the row gives no line and the sentence names the list. The limit 65536 is grouped in
         // each language's own way, with a dot or a comma.
         return sprache::Dateifehlertext(
             {.Art = Dateifehlerart::ListeZuLang, .InListe = Liste::Kanten});
     },
     U"Die Liste der Kanten ist länger als 65.536 Zeichen, die eine Liste hält.",
     U"The list of edges is longer than the 65,536 characters a list holds."},
    {"PlaceTwice",
     [] {
         return sprache::Dateifehlertext(
             {.Art = Dateifehlerart::DoppelterOrt, .Zeile = 6, .Knoten = U'A'});
     },
     U"Die Lage von „A“ steht in Zeile 6 ein zweites Mal.",
     U"The place of “A” comes a second time in line 6."},
    {"NoRoomForNodes",
     [] { return sprache::Ablehnungstext({.Ablehnung = Ablehnungsgrund::KeinPlatzFuerKnoten}); },
     U"Mehr als 10 Knoten passen nicht in die Liste. Entferne erst einen.",
     U"No more than 10 nodes fit in the list. Remove one first."},
    {"NoRoomForCharacters",
     [] {
         return sprache::Ablehnungstext(
             {.Ablehnung = Ablehnungsgrund::KeinPlatzFuerZeichen, .InListe = Liste::Kanten});
     },
     U"Mehr als 65.536 Zeichen passen nicht in die Liste der Kanten. Kürze sie erst.",
     U"No more than 65,536 characters fit in the list of edges. Shorten it first."},
    // The practice.
    {"StartAtOneOfTwo", [] { return sprache::Starttext(Startwahl(Haus)); },
     U"Nur A und B haben einen ungeraden Grad. Starte bei einem von beiden, dann endest du beim "
     U"anderen.",
     U"Only A and B have an odd degree. Start at one of them, and you end at the other."},
    {"EdgesLeft",
     [] {
         // After AB the walk is at B with BC and CA left, the plural. The next row also walks BC
         // and has one edge left, the singular.
         return sprache::Standtext(Geuebt({U"AB", U"BC", U"CA"}, U'A', {0}));
     },
     U"Du bist bei B. Noch 2 Kanten.", U"You are at B. 2 edges left."},
    {"EdgeLeft",
     [] {
         return sprache::Standtext(Geuebt({U"AB", U"BC", U"CA"}, U'A', {0, 1}));
     },
     U"Du bist bei C. Noch 1 Kante.", U"You are at C. 1 edge left."},
    {"StuckOneLeft",
     [] {
         // A star around A, entered from B and left towards C: C has no other edge, so the walk is
         // stuck there with AD over. The next row adds AE to get two left over and the plural
         // verb.
         return sprache::Standtext(Geuebt({U"AB", U"AC", U"AD"}, U'B', {0, 1}));
     },
     U"Du steckst bei C fest: Dort ist keine Kante mehr frei. Noch 1 Kante ist übrig.",
     U"You are stuck at C: No edge is free there. 1 edge is still left."},
    {"StuckTwoLeft",
     [] {
         return sprache::Standtext(Geuebt({U"AB", U"AC", U"AD", U"AE"}, U'B', {0, 1}));
     },
     U"Du steckst bei C fest: Dort ist keine Kante mehr frei. Noch 2 Kanten sind übrig.",
     U"You are stuck at C: No edge is free there. 2 edges are still left."},
    {"Tip",
     [] {
         return sprache::Tipptext(Geuebt({U"AB", U"BC", U"CA"}, U'A', {0}));
     },
     U"Tipp: Nimm die Kante von B nach C.", U"Tip: Take the edge from B to C."},
    {"ArrowsStartAtTheOneOut",
     [] {
         // C has two arrows out and one in, D one in and none out. Unlike the house, where either
         // odd node will do, the arrows fix which of the two is the start.
         return sprache::Starttext(Pfeilstartwahl(AusKanten({U"AB", U"BC", U"CA", U"CD"})));
     },
     U"Nur bei C führt ein Pfeil mehr hinaus als hinein. Starte dort, dann endest du bei D.",
     U"Only at C does one more arrow lead out than in. Start there, and you end at D."},
    {"ArrowsLeft",
     [] {
         return sprache::Standtext(Geuebt({U"AB", U"BC", U"CA"}, U'A', {0}, true));
     },
     U"Du bist bei B. Noch 2 Pfeile.", U"You are at B. 2 arrows left."},
    {"ArrowLeft",
     [] {
         return sprache::Standtext(Geuebt({U"AB", U"BC", U"CA"}, U'A', {0, 1}, true));
     },
     U"Du bist bei C. Noch 1 Pfeil.", U"You are at C. 1 arrow left."},
    {"StuckOneArrowLeft",
     [] {
         // From A the arrow leads to B, which has none out, and CA stays behind. The next row
         // lists CA twice to leave two arrows and get the plural.
         return sprache::Standtext(Geuebt({U"AB", U"CA"}, U'A', {0}, true));
     },
     U"Du steckst bei B fest: Dort führt kein Pfeil mehr hinaus. Noch 1 Pfeil ist übrig.",
     U"You are stuck at B: No arrow leads out of it any more. 1 arrow is still left."},
    {"StuckTwoArrowsLeft",
     [] {
         return sprache::Standtext(Geuebt({U"AB", U"CA", U"CA"}, U'A', {0}, true));
     },
     U"Du steckst bei B fest: Dort führt kein Pfeil mehr hinaus. Noch 2 Pfeile sind übrig.",
     U"You are stuck at B: No arrow leads out of it any more. 2 arrows are still left."},
    {"AgainstTheArrow",
     [] {
         // No moves: the walk stands at A, and arrow 2 runs from C to A, so it can be reached only
         // at its wrong end.
         const Uebung u = Geuebt({U"AB", U"BC", U"CA"}, U'A', {}, true);
         return sprache::Urteilstext(u, u.Pruefe(2), 2);
     },
     U"Dieser Pfeil zeigt nach A. Du kannst ihn nur von C aus ablaufen.",
     U"This arrow points to A. You can only walk it from C."},
    {"ArrowWarning",
     [] {
         // Taking AB first would leave the loop AA behind with no way back from B. Only judged,
         // not walked; the verdict is a warning because the loop first and then AB would have
         // worked.
         const Uebung u = Geuebt({U"AA", U"AB"}, U'A', {}, true);
         return sprache::Urteilstext(u, u.Pruefe(1), 1);
     },
     U"Vorsicht: Nach diesem Pfeil kannst du nicht mehr alle Pfeile ablaufen.",
     U"Careful: After this arrow you can no longer walk all arrows."},
    {"ArrowsInPieces",
     [] {
         // At each node as many arrows lead in as out, so the balance alone would allow a circuit.
         // The loop at C shares no node with A and B and counts as a second piece, which is what
         // rules it out.
         return sprache::Starttext(Pfeilstartwahl(AusKanten({U"AB", U"BA", U"CC"})));
     },
     U"Du kannst nicht alle Pfeile ablaufen, egal wo du startest. Die Pfeile bilden 2 Teile, "
     U"und kein Weg kommt von einem zum anderen.",
     U"You cannot walk all arrows, wherever you start. The arrows form 2 pieces, and no path "
     U"gets from one to another."},
    {"FirstWay",
     [] {
         // The count of ways found picks the sentence: 1 gives the first way, and the next row,
         // with 3, gives the number of different ways.
         return sprache::Wegfundtext(3, {44, true}, 1, true);
     },
     U"Das war Weg 3 von 44. Das ist dein erster Weg.",
     U"That was way 3 of 44. This is your first way."},
    {"ThirdWay",
     [] {
         return sprache::Wegfundtext(3, {44, true}, 3, true);
     },
     U"Das war Weg 3 von 44. Du hast jetzt 3 verschiedene Wege gefunden.",
     U"That was way 3 of 44. You have now found 3 different ways."},
    {"OneWay",
     [] {
         return sprache::Wegzahltext(U'A', 0, {1, true});
     },
     U"1 Weg ab A", U"1 way from A"},
    {"ManyWays",
     [] {
         return sprache::Wegzahltext(U'A', 0, {36288000, true});
     },
     U"36.288.000 Wege ab A", U"36,288,000 ways from A"},
    // The playback.
    {"Step",
     [] {
         // Frame 1 is the first step, and it goes to C although AB is listed first. The expected
         // text therefore pins the order in which the search takes edges, too.
         return sprache::Schritttext(Kreis(AusKanten({U"AB", U"BC", U"CA"})), 1);
     },
     U"Schritt 1 von 3: A → C.", U"Step 1 of 3: A → C."},
    {"DeadEnd",
     [] {
         // Frames 0 to 3 are the start and three steps back to A, so frame 4 is the dead end. The
         // next row asks for frame 5, where the walk is turned by one step.
         return Suchbild({U"A", U"B", U"C", U"D", U"E"}, {U"CD", U"DE", U"EC", U"AB", U"BC", U"CA"},
                         4);
     },
     U"Sackgasse bei A: Dort ist keine Kante mehr frei.",
     U"Dead end at A: no edge is free there any more."},
    {"OneRotation",
     [] {
         return Suchbild({U"A", U"B", U"C", U"D", U"E"}, {U"CD", U"DE", U"EC", U"AB", U"BC", U"CA"},
                         5);
     },
     U"Bei C sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei C beginnt. Dafür "
     U"wandert 1 Schritt vom Anfang ans Ende. Jetzt ist CB-BA-AC- der Weg.",
     U"There are still free edges at C. So the search turns the path until it starts at C. For "
     U"that, 1 step moves from the start to the end. Now CB-BA-AC- is the path."},
    {"TwoRotations",
     [] {
         // Here the walk must be turned by two steps to begin at Q. Both fall into frame 5, and
         // the count brings the plural verb in each language.
         return Suchbild({U"A", U"P", U"Q", U"Z"}, {U"QZ", U"ZQ", U"QA", U"PQ", U"AP"}, 5);
     },
     U"Bei Q sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei Q beginnt. Dafür "
     U"wandern 2 Schritte vom Anfang ans Ende. Jetzt ist QA-AP-PQ- der Weg.",
     U"There are still free edges at Q. So the search turns the path until it starts at Q. For "
     U"that, 2 steps move from the start to the end. Now QA-AP-PQ- is the path."},
    // The worksheet.
    {"FourOdd", [] { return sprache::Antwort(Loese(Koenigsberg)); },
     U"Nein: 4 Knoten haben einen ungeraden Grad (A, B, C, D). Für einen Zug dürfen es höchstens "
     U"zwei sein.",
     U"No: 4 nodes have an odd degree (A, B, C, D). One stroke allows two at most."},
    {"TwoPieces", [] { return sprache::Antwort(Loese(Dreiecke)); },
     U"Nein: Die Kanten bilden 2 Teile, die nicht zusammenhängen.",
     U"No: The edges form 2 pieces that are not connected."},
    // The examples' names.
    {"HouseOfSantaClaus", [] { return sprache::Beispielname(Beispiel::HausVomNikolaus); },
     U"Das Haus vom Nikolaus", U"The house of Santa Claus"},
    {"StartingExample", [] { return sprache::Beispielname(Beispiel::Start); }, U"Das Startbeispiel",
     U"The starting example"},
    {"ExactlyOneWay", [] { return sprache::Anzahl(U'A', 1); },
     U"Von A aus gibt es genau einen Weg.", U"From A there is exactly one way."},
    {"FortyFourWays", [] { return sprache::Anzahl(U'A', 44); }, U"Von A aus gibt es 44 Wege.",
     U"From A there are 44 ways."},
    {"Degrees", [] { return sprache::Grade(DiagnoseEulerkreis(AusKanten({U"AB"}))); },
     U"Grade: A 1, B 1.", U"Degrees: A 1, B 1."},
};

// Goes through the table twice, calling the same functions both times, so a difference in the
// result can come only from the installed language.
TEST(Zweisprachig, EveryFindingInGermanAndInEnglish) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(U32(f.satz()), f.deutsch);
    }
    {
        // Held by a named object in a block of its own: English lasts until the closing brace,
        // where the destructor installs German again for the check after it. Without a name the
        // object would be gone at the end of this line.
        const AufEnglisch englisch;
        for (const Fall& f : Faelle) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(U32(f.satz()), f.englisch);
        }
    }
    // And German again, with its plural forms.
    EXPECT_EQ(U32(Faelle[7].satz()), Faelle[7].deutsch);
}

// Every example has a name of its own in each language, and English has its own words for
// each: a name the catalogue lacks would show in German.
TEST(Zweisprachig, EveryExampleHasItsOwnName) {
    // A set keeps equal names once, so its size reaches the number of examples only if no two
    // share a name.
    std::set<std::u32string> deutsch;
    for (const Beispielgraph& b : Beispiele()) {
        deutsch.insert(U32(sprache::Beispielname(b)));
    }
    EXPECT_EQ(deutsch.size(), Beispiele().size());
    // A single empty name would still count as distinct, so it has to be ruled out separately.
    EXPECT_FALSE(deutsch.contains(U""));
    // No block this time: English stays until the test ends. The German names must therefore be
    // collected before this line.
    const AufEnglisch englisch;
    // Starts from the German names and adds the English ones. An English name equal to a German
    // one, or to another English one, adds nothing, so one missing translation already leaves the
    // total one short of twice the examples.
    std::set<std::u32string> beide = deutsch;
    for (const Beispielgraph& b : Beispiele()) {
        beide.insert(U32(sprache::Beispielname(b)));
    }
    EXPECT_EQ(beide.size(), 2 * Beispiele().size());
}

}  // namespace
}  // namespace eulerkreis::testing
