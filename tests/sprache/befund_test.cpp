// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the finding of the test says in German, byte for byte as the window has always said
// it: the reason, the pieces, the Euler path, the found circuit, the warnings, the answers.
#include <gtest/gtest.h>

#include "graph/beispiele.h"
#include "graph/eulersch.h"
#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;

// Turns small graphs into the German sentences about them and compares each result with a fixed
// UTF-32 text, so a changed dash, space or letter order fails. Graphs come either from a built-in
// example through GraphVon or from node and edge lines spelled out in the case, and both ways go
// through Gelesen. The findings run as parameterised cases; the circuit's length, the warnings and
// the answers about repeated or added edges are checked inside single tests. Many sentences name a
// path or the chosen edges, so they also pin which solution the search picks, not just its
// wording.
TGraph GraphVon(Beispiel name) {
    const Beispielgraph& b = BeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

// A row of the findings table: the node lines and edge lines as typed, and the complete sentence
// expected. gtest accepts only unique names made of letters, digits and underscores for the cases,
// so a new row should keep its name to that form.
struct Befundfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    std::u32string befund;
};

// Holds no state of its own; it only ties the row type to the suite, and gtest builds a new one
// for each row.
class Befundsatz : public ::testing::TestWithParam<Befundfall> {};

// Reads the lines afresh for each row, so the rules of reading are under test as well: a node
// listed twice, or a letter that only the edges name, shows up in the sentence.
TEST_P(Befundsatz, SaysTheFindingInOneLine) {
    EXPECT_EQ(Befundtext(Gelesen(GetParam().knoten, GetParam().kanten)), GetParam().befund);
}

// The degrees decide the sentence. In LoopsOnAnOddPair the loop AA adds 2 to A and AB adds 1, so A
// has 3, as does B: two odd nodes, hence a path from A to B. OddAndApart has four nodes of degree
// 1 in two pieces, so both complaints appear, odd degrees first, and no path is offered. In
// DuplicateAndIsolatedNodes the second A adds nothing, and Z, without an edge, does not count as a
// piece. SpaceIsShownVisibly starts at A although the edge names the space first, because A is
// listed.
INSTANTIATE_TEST_SUITE_P(
    Graphen, Befundsatz,
    ::testing::Values(
        Befundfall{"Sample", BeispielKnoten(), BeispielKanten(),
                   U"Alle Grade sind gerade, und alle Kanten hängen zusammen."},
        Befundfall{"NoEdges", Z({U"A", U"B"}), Z({}), U"Ohne Kanten ist der Eulerkreis leer."},
        Befundfall{"LoopCountsTwice", Z({U"A"}), Z({U"AA"}),
                   U"Alle Grade sind gerade, und alle Kanten hängen zusammen."},
        Befundfall{"OpenPath", Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}),
                   U"Ungerader Grad: A, C. Für einen Eulerkreis müssen alle Grade gerade sein. "
                   U"Aber der Weg AB-BC- ist ein Eulerweg "
                   U"von A nach C."},
        Befundfall{"LoopsOnAnOddPair", Z({U"A", U"B"}), Z({U"AA", U"AB", U"BB"}),
                   U"Ungerader Grad: A, B. Für einen Eulerkreis müssen alle Grade gerade sein. "
                   U"Aber der Weg "
                   U"AA-AB-BB- ist ein Eulerweg von A nach B."},
        Befundfall{"TwoTriangles", Z({U"A", U"B", U"C", U"D", U"E", U"F"}),
                   Z({U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"}), U"Die Kanten bilden 2 Teile."},
        Befundfall{
            "OddAndApart", Z({U"A", U"B", U"C", U"D"}), Z({U"AB", U"CD"}),
            U"Ungerader Grad: A, B, C, D. Für einen Eulerkreis müssen alle Grade gerade sein. Die "
            U"Kanten bilden 2 Teile."},
        Befundfall{"BiggestPieceComesLater", Z({U"A", U"B", U"C", U"D", U"E"}),
                   Z({U"AB", U"CD", U"DE", U"EC", U"BA"}), U"Die Kanten bilden 2 Teile."},
        Befundfall{
            "StarHasFourOddLetters", Z({U"A", U"B", U"C", U"D"}), Z({U"AB", U"AC", U"AD"}),
            U"Ungerader Grad: A, B, C, D. Für einen Eulerkreis müssen alle Grade gerade sein."},
        // Listed nodes keep the list order even when the edges name them the other way
        // round; unlisted letters follow in the order the edges first name them.
        Befundfall{"UnlistedLettersFollowInEdgeOrder", Z({U"B", U"A"}), Z({U"XA", U"AY", U"YB"}),
                   U"Ungerader Grad: B, X. Für einen Eulerkreis müssen alle Grade gerade sein. "
                   U"Aber der Weg BY-YA-AX- ist ein "
                   U"Eulerweg von B nach X."},
        Befundfall{"DuplicateAndIsolatedNodes", Z({U"A", U"B", U"A", U"Z"}), Z({U"AB", U"BA"}),
                   U"Alle Grade sind gerade, und alle Kanten hängen zusammen."},
        Befundfall{"SpaceIsShownVisibly", Z({U"A"}), Z({U" A"}),
                   U"Ungerader Grad: A, ␣. Für einen Eulerkreis müssen alle Grade gerade sein. "
                   U"Aber der Weg A␣- ist ein Eulerweg "
                   U"von A nach ␣."}),
    NameDesFalls);

// An untouched TWeg stands for a graph without edges. The same variable then serves both searches,
// so a search has to replace the old walk: after the loop's 1 step the sample must give 10, not
// 11. The searches are asserted because the text after them reads what they filled in.
TEST(Kreistext, LengthAndStart) {
    TWeg w;
    EXPECT_EQ(Kreistext(w), U"Ohne Kanten ist der Eulerkreis leer.");
    ASSERT_TRUE(SucheEulerkreis(Gelesen(Z({U"A"}), Z({U"AA"})), w));
    EXPECT_EQ(Kreistext(w), U"Eulerkreis in 1 Schritt, Start und Ziel: A.");
    ASSERT_TRUE(SucheEulerkreis(Gelesen(BeispielKnoten(), BeispielKanten()), w));
    EXPECT_EQ(Kreistext(w), U"Eulerkreis in 10 Schritten, Start und Ziel: A.");
}

using enum Hinweisart;

// The warnings are built by hand instead of being found in a graph, so a failure here points to
// the wording and not to the detection.
TEST(Hinweistext, NamesTheListTheLinesAndTheLetters) {
    struct Fall {
        Hinweis hinweis;
        std::u32string text;
    };
    // Each warning gives its kind, the list, the line numbers and the letters concerned, which
    // stay empty where the sentence names none. One line number gives the singular, two the
    // plural: "Kante in Zeile 1" against "Kanten in den Zeilen 2, 7". Umbruch appears for both
    // lists because the German ending changes with the noun, "eigener Knoten" but "eigene Kante".
    const Fall faelle[] = {
        {{Trennzeichen, Liste::Kanten, {1}, {}},
         U"Warnung, Kante in Zeile 1: Das zweite Zeichen ist ein Leer- oder Trennzeichen und "
         U"zählt als Knoten."},
        {{Schreibweise, Liste::Kanten, {2, 7}, {U'a', U'b'}},
         U"Warnung, Kanten in den Zeilen 2, 7: Nur in Groß- und Kleinschreibung anders als ein "
         U"Knoten: a, b."},
        {{NurInKanten, Liste::Kanten, {4}, {U'X', U' '}},
         U"Warnung, Kante in Zeile 4: Nicht in der Liste der Knoten: X, ␣."},
        {{Umbruch, Liste::Knoten, {3}, {}},
         U"Warnung, Knoten in Zeile 3: Rest einer umbrochenen Zeile, zählt als eigener Knoten."},
        {{Umbruch, Liste::Kanten, {5, 6}, {}},
         U"Warnung, Kanten in den Zeilen 5, 6: Rest einer umbrochenen Zeile, zählt als eigene "
         U"Kante."},
        {{DoppelterKnoten, Liste::Knoten, {4}, {U'A'}},
         U"Warnung, Knoten in Zeile 4: Schon weiter oben aufgeführt: A."},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Hinweistext(fall.hinweis), fall.text);
    }
}

// The two answers' sentences: one or more edges, none for the walk, edges in pieces.
TEST(Eulersch, TheAnswersSentencesTable) {
    struct Fall {
        Beispiel beispiel;
        std::u32string_view doppelt, ergaenzen;
    };
    // Königsberg has four odd nodes: a round trip must pair them all, which takes 2 edges, while a
    // walk may leave two as its ends and needs 1. The house has only A and B odd, so 1 and 0. The
    // two triangles are even but apart: repeating edges cannot bridge the gap, one new edge joins
    // them into a path, and a second leads back.
    const Fall faelle[] = {
        {Beispiel::Koenigsberg,
         U"Für einen Rundweg läufst du 2 Kanten zweimal ab (A–C, B–D). Für einen Weg mit "
         U"anderem Ende reicht 1 (C–D).",
         U"Mit 2 neuen Kanten (A–B, C–D) gibt es einen Eulerkreis. Mit 1 neuen Kante (C–D) "
         U"gibt es einen Eulerweg."},
        {Beispiel::HausVomNikolaus,
         U"Für einen Rundweg läufst du 1 Kante zweimal ab (A–B). Für einen Weg mit anderem "
         U"Ende musst du keine zweimal ablaufen.",
         U"Mit 1 neuen Kante (A–B) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon."},
        {Beispiel::ZweiDreiecke,
         U"Die Kanten bilden 2 Teile. Auch mit Umwegen kannst du nicht alle Kanten ablaufen. "
         U"„Ergänzen“ verbindet die Teile.",
         U"Mit 2 neuen Kanten (A–D, D–A) gibt es einen Eulerkreis. Mit 1 neuen Kante (A–D) "
         U"gibt es einen Eulerweg."},
    };
    for (const Fall& f : faelle) {
        // The last argument is 2 in each row, yet only the sentence for the two triangles speaks
        // of pieces; for the connected figures the number must leave no trace in the text.
        const TGraph g = GraphVon(f.beispiel);
        EXPECT_EQ(DoppeltGehenText(g, DoppeltGehen(g, Ziel::Eulerkreis),
                                   DoppeltGehen(g, Ziel::Eulerweg), 2),
                  f.doppelt);
        EXPECT_EQ(ErgaenzenText(Ergaenzen(g, Ziel::Eulerkreis), Ergaenzen(g, Ziel::Eulerweg)),
                  f.ergaenzen);
    }
    // More than one edge twice for the walk too: the verb's plural. A star of six rays has
    // six odd ends; the walk joins two pairs of them, each through the middle.
    const TGraph stern = Gelesen(Z({U"A"}), Z({U"AB", U"AC", U"AD", U"AE", U"AF", U"AG"}));
    // The six odd ends form three pairs for the round trip, two rays each, so 3 × 2 = 6 edges; the
    // walk leaves one pair open and needs 2 × 2 = 4.
    const std::u32string mehrere = DoppeltGehenText(stern, DoppeltGehen(stern, Ziel::Eulerkreis),
                                                    DoppeltGehen(stern, Ziel::Eulerweg), 1);
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix. The list in brackets is left open, because several pairings of the rays are equally
    // short.
    EXPECT_EQ(mehrere.rfind(U"Für einen Rundweg läufst du 6 Kanten zweimal ab (", 0), 0U);
    EXPECT_NE(mehrere.find(U". Für einen Weg mit anderem Ende reichen 4 ("), std::u32string::npos);
}

}  // namespace
}  // namespace eulerkreis::testing
