// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Reading the two lists: which characters are taken, what is skipped, what is refused.
#include <gtest/gtest.h>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;

// The letters of the node list as one string, cut at AnzKnoten. Whatever stands in Knoten beyond
// that count does not take part in a comparison.
std::u32string Knotenbuchstaben(const TGraph& g) {
    return {g.Knoten.begin(), g.Knoten.begin() + g.AnzKnoten};
}

// One two-letter string per edge, in the order the edges were read. Direction and repeats survive,
// so AX and XA would compare as different and a doubled edge shows up twice.
std::vector<std::u32string> Kantenpaare(const TGraph& g) {
    std::vector<std::u32string> paare;
    for (int k = 0; k < g.AnzKanten; ++k) {
        // The braces matter: they build a string of these two characters, whereas parentheses
        // would mean a count and a fill character.
        paare.push_back({g.Kanten[k].Anfang, g.Kanten[k].Ende});
    }
    return paare;
}

// BC stands twice in the sample, and both entries must come back as separate edges at their own
// places.
TEST(LiesGraph, ReadsTheSampleListsInOrder) {
    const TGraph g = Gelesen(BeispielKnoten(), BeispielKanten());
    EXPECT_EQ(Knotenbuchstaben(g), U"ABCDEF");
    EXPECT_EQ(Kantenpaare(g), (std::vector<std::u32string>{U"AB", U"AC", U"AD", U"AE", U"BC", U"BC",
                                                           U"BE", U"CE", U"DF", U"EF"}));
}

// A pair of lists that must be read without an error. erwarteteKnoten holds one character per node
// line taken, erwarteteKanten one two-letter string per edge line taken; skipped lines leave no
// trace in either.
struct Lesefall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    std::u32string erwarteteKnoten;
    std::vector<std::u32string> erwarteteKanten;
};

class LiesGraphFall : public ::testing::TestWithParam<Lesefall> {};

// Gelesen itself fails the test when the reading reports an error, so the comparisons here need to
// check just the result.
TEST_P(LiesGraphFall, TakesOnlyTheLeadingCharacters) {
    const Lesefall& fall = GetParam();
    const TGraph g = Gelesen(fall.knoten, fall.kanten);
    EXPECT_EQ(Knotenbuchstaben(g), fall.erwarteteKnoten);
    EXPECT_EQ(Kantenpaare(g), fall.erwarteteKanten);
}

// An edge is the first two characters of its line, whatever they are: "AB x" gives AB, but "A-B"
// gives A and the hyphen. The last case fills both lists exactly to capacity, and its eleventh
// node line is empty, so it must not count as an eleventh node.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, LiesGraphFall,
    ::testing::Values(
        Lesefall{"RestOfLineIgnored", Z({U"Alpha"}), Z({U"AB x", U"A-B"}), U"A", {U"AB", U"A-"}},
        Lesefall{"CaseMatters", Z({U"a", U"A"}), Z({U"aA"}), U"aA", {U"aA"}},
        Lesefall{"EmptyLinesAndTrailingBreakSkipped",
                 Z({U"", U"A", U"", U"B", U""}),
                 Z({U"", U"AB", U"", U""}),
                 U"AB",
                 {U"AB"}},
        Lesefall{"DuplicatesAndUnlistedLettersKept",
                 Z({U"A", U"A"}),
                 Z({U"AX", U"AX"}),
                 U"AA",
                 {U"AX", U"AX"}},
        Lesefall{"NonAsciiLetterIsOneNode",
                 Z({U"Ä", U"ß", U"Ω"}),
                 Z({U"ÄΩ", U"ßÄ", U"😀A"}),
                 U"ÄßΩ",
                 {U"ÄΩ", U"ßÄ", U"😀A"}},
        Lesefall{"SpaceIsALetterLikeAnyOther", Z({U" "}), Z({U"A "}), U" ", {U"A "}},
        Lesefall{"TenNodesAndHundredEdgesFit",
                 Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J", U""}),
                 Zeilen(100, U"AB"), U"ABCDEFGHIJ", std::vector<std::u32string>(100, U"AB")}),
    NameDesFalls);

// Lists that must be refused. erwartet names the kind of error, the list it is in and the line,
// counted from 1 with empty lines included.
struct Fehlerfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    LeseErgebnis erwartet;
};

class LiesGraphFehler : public ::testing::TestWithParam<Fehlerfall> {};

// The graph starts out holding the sample rather than being empty, so that a refused reading which
// had already stored some letters or reset a count would show up as a difference.
TEST_P(LiesGraphFehler, NamesTheLineAndLeavesTheGraphUntouched) {
    const Fehlerfall& fall = GetParam();
    TGraph g = Gelesen(BeispielKnoten(), BeispielKanten());
    // The copy has to be taken before the call below, which writes its result into g.
    const TGraph vorher = g;

    const LeseErgebnis e = LiesGraph(fall.knoten, fall.kanten, g);

    EXPECT_EQ(e.Fehler, fall.erwartet.Fehler);
    EXPECT_EQ(e.InListe, fall.erwartet.InListe);
    EXPECT_EQ(e.Zeile, fall.erwartet.Zeile);
    EXPECT_EQ(Knotenbuchstaben(g), Knotenbuchstaben(vorher));
    EXPECT_EQ(Kantenpaare(g), Kantenpaare(vorher));
}

const Zeilen ElfKnoten = Z({U"A", U"B", U"C", U"D", U"", U"E", U"F", U"G", U"H", U"I", U"J", U"K"});

// The NUL case passes its length explicitly, because a plain literal would end at the NUL and
// arrive as the one-letter line "A", which is a different error.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, LiesGraphFehler,
    ::testing::Values(Fehlerfall{"OneCharacterEdge",
                                 Z({U"A"}),
                                 Z({U"AB", U"", U"A"}),
                                 {Lesefehler::NurEinKnoten, Liste::Kanten, 3}},
                      Fehlerfall{"ElevenNodes",
                                 ElfKnoten,
                                 Z({U"AB"}),
                                 {Lesefehler::ZuVieleKnoten, Liste::Knoten, 12}},
                      Fehlerfall{"HundredAndOneEdges",
                                 Z({U"A"}),
                                 Zeilen(101, U"AB"),
                                 {Lesefehler::ZuVieleKanten, Liste::Kanten, 101}},
                      Fehlerfall{"TabStartsNodeLine",
                                 Z({U"A", U"\tB"}),
                                 Z({}),
                                 {Lesefehler::Steuerzeichen, Liste::Knoten, 2}},
                      Fehlerfall{"NulAsSecondEndpoint",
                                 Z({U"A"}),
                                 Z({std::u32string_view(U"A\0", 2)}),
                                 {Lesefehler::Steuerzeichen, Liste::Kanten, 1}},
                      Fehlerfall{"LoneDeleteCharacter",
                                 Z({U"A"}),
                                 Z({U"AA", U"\x7f"}),
                                 {Lesefehler::Steuerzeichen, Liste::Kanten, 2}},
                      // A tab pushes the rest of its line onto the next line on screen, so a
                      // line with one is refused wherever the tab stands, in both lists.
                      Fehlerfall{"TabAfterNodeLetter",
                                 Z({U"A\t", U"B"}),
                                 Z({}),
                                 {Lesefehler::Steuerzeichen, Liste::Knoten, 1}},
                      Fehlerfall{"TabAfterEdgeLetters",
                                 Z({U"A"}),
                                 Z({U"AA", U"AB\t", U"CD"}),
                                 {Lesefehler::Steuerzeichen, Liste::Kanten, 2}},
                      // The node list is read first, so its error is the one reported.
                      Fehlerfall{"NodeErrorBeforeEdgeError",
                                 Z({U"\x85"}),
                                 Z({U"A"}),
                                 {Lesefehler::Steuerzeichen, Liste::Knoten, 1}}),
    NameDesFalls);

// Format characters show as nothing at all in a list, like control characters, so they are
// refused the same way as a node letter and as either letter of an edge. Letters next to
// them in the table, and visible ones that look alike, are read as usual.
TEST(LiesGraph, RefusesInvisibleFormatCharactersAndOnlyThose) {
    struct Fall {
        Buchstabe b;
        bool unsichtbar;
    };
    // The accepted characters sit right at the edges of refused ones: U+00AC and U+00AE enclose
    // U+00AD, U+200A comes just before U+200B, and U+E0080 just after U+E007F. A range that is one
    // too wide or too narrow fails here.
    const Fall faelle[] = {
        {U'\u200B', true},  {U'\u00AD', true},  {U'\uFEFF', true},      {U'\u200E', true},
        {U'\u200F', true},  {U'\u202E', true},  {U'\u2066', true},      {U'\u2069', true},
        {U'\u061C', true},  {U'\u2060', true},  {U'\U000E0001', true},  {U'\U000E007F', true},
        {U'\u00AC', false}, {U'\u00AE', false}, {U'\u200A', false},     {U'\u2010', false},
        {U'\u2065', false}, {U'\uFEFE', false}, {U'\U000E0002', false}, {U'\U000E0080', false},
    };
    for (const Fall& fall : faelle) {
        const std::u32string b(1, fall.b);
        const Lesefehler erwartet =
            fall.unsichtbar ? Lesefehler::Steuerzeichen : Lesefehler::Keiner;
        TGraph g;
        // Adds the code point as a number to failures in this round of the loop, since the
        // character itself may print as nothing.
        SCOPED_TRACE(static_cast<std::uint32_t>(fall.b));
        EXPECT_EQ(LiesGraph(Z({b}), Z({}), g).Fehler, erwartet);
        EXPECT_EQ(LiesGraph(Z({U"A"}), Z({b + U"A"}), g).Fehler, erwartet);
        EXPECT_EQ(LiesGraph(Z({U"A"}), Z({U"A" + b}), g).Fehler, erwartet);
        // Alone on an edge line the character breaks two rules at once if it is invisible, and
        // then Steuerzeichen must win over the missing second letter. A visible one is merely an
        // edge with one letter.
        EXPECT_EQ(LiesGraph(Z({U"A"}), Z({b}), g).Fehler,
                  fall.unsichtbar ? Lesefehler::Steuerzeichen : Lesefehler::NurEinKnoten);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
