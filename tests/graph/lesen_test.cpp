// Reading the two lists: which characters are taken, what is skipped, what is refused.
#include <gtest/gtest.h>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;

std::u32string Knotenbuchstaben(const TGraph& g) {
    return {g.Knoten.begin(), g.Knoten.begin() + g.AnzKnoten};
}

std::vector<std::u32string> Kantenpaare(const TGraph& g) {
    std::vector<std::u32string> paare;
    for (int k = 0; k < g.AnzKanten; ++k) {
        paare.push_back({g.Kanten[k].Anfang, g.Kanten[k].Ende});
    }
    return paare;
}

TEST(LiesGraph, ReadsTheSampleListsInOrder) {
    const TGraph g = Gelesen(BeispielKnoten(), BeispielKanten());
    EXPECT_EQ(Knotenbuchstaben(g), U"ABCDEF");
    EXPECT_EQ(Kantenpaare(g), (std::vector<std::u32string>{U"AB", U"AC", U"AD", U"AE", U"BC", U"BC",
                                                           U"BE", U"CE", U"DF", U"EF"}));
}

struct Lesefall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    std::u32string erwarteteKnoten;
    std::vector<std::u32string> erwarteteKanten;
};

class LiesGraphFall : public ::testing::TestWithParam<Lesefall> {};

TEST_P(LiesGraphFall, TakesOnlyTheLeadingCharacters) {
    const Lesefall& fall = GetParam();
    const TGraph g = Gelesen(fall.knoten, fall.kanten);
    EXPECT_EQ(Knotenbuchstaben(g), fall.erwarteteKnoten);
    EXPECT_EQ(Kantenpaare(g), fall.erwarteteKanten);
}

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

struct Fehlerfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    LeseErgebnis erwartet;
    std::u32string text;
};

class LiesGraphFehler : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(LiesGraphFehler, NamesTheLineAndLeavesTheGraphUntouched) {
    const Fehlerfall& fall = GetParam();
    TGraph g = Gelesen(BeispielKnoten(), BeispielKanten());
    const TGraph vorher = g;

    const LeseErgebnis e = LiesGraph(fall.knoten, fall.kanten, g);

    EXPECT_EQ(e.Fehler, fall.erwartet.Fehler);
    EXPECT_EQ(e.InListe, fall.erwartet.InListe);
    EXPECT_EQ(e.Zeile, fall.erwartet.Zeile);
    EXPECT_EQ(Fehlertext(e), fall.text);
    EXPECT_EQ(Knotenbuchstaben(g), Knotenbuchstaben(vorher));
    EXPECT_EQ(Kantenpaare(g), Kantenpaare(vorher));
}

const Zeilen ElfKnoten = Z({U"A", U"B", U"C", U"D", U"", U"E", U"F", U"G", U"H", U"I", U"J", U"K"});

INSTANTIATE_TEST_SUITE_P(
    Zeilen, LiesGraphFehler,
    ::testing::Values(Fehlerfall{"OneCharacterEdge",
                                 Z({U"A"}),
                                 Z({U"AB", U"", U"A"}),
                                 {Lesefehler::NurEinKnoten, Liste::Kanten, 3},
                                 U"Die Kante in Zeile 3 nennt nur einen Knoten."},
                      Fehlerfall{"ElevenNodes",
                                 ElfKnoten,
                                 Z({U"AB"}),
                                 {Lesefehler::ZuVieleKnoten, Liste::Knoten, 12},
                                 U"Höchstens 10 Knoten sind erlaubt (Zeile 12)."},
                      Fehlerfall{"HundredAndOneEdges",
                                 Z({U"A"}),
                                 Zeilen(101, U"AB"),
                                 {Lesefehler::ZuVieleKanten, Liste::Kanten, 101},
                                 U"Höchstens 100 Kanten sind erlaubt (Zeile 101)."},
                      Fehlerfall{"TabStartsNodeLine",
                                 Z({U"A", U"\tB"}),
                                 Z({}),
                                 {Lesefehler::Steuerzeichen, Liste::Knoten, 2},
                                 U"Der Knoten in Zeile 2 enthält ein Steuerzeichen."},
                      Fehlerfall{"NulAsSecondEndpoint",
                                 Z({U"A"}),
                                 Z({std::u32string_view(U"A\0", 2)}),
                                 {Lesefehler::Steuerzeichen, Liste::Kanten, 1},
                                 U"Die Kante in Zeile 1 enthält ein Steuerzeichen."},
                      Fehlerfall{"LoneDeleteCharacter",
                                 Z({U"A"}),
                                 Z({U"AA", U"\x7f"}),
                                 {Lesefehler::Steuerzeichen, Liste::Kanten, 2},
                                 U"Die Kante in Zeile 2 enthält ein Steuerzeichen."},
                      // The node list is read first, so its error is the one reported.
                      Fehlerfall{"NodeErrorBeforeEdgeError",
                                 Z({U"\x85"}),
                                 Z({U"A"}),
                                 {Lesefehler::Steuerzeichen, Liste::Knoten, 1},
                                 U"Der Knoten in Zeile 1 enthält ein Steuerzeichen."}),
    NameDesFalls);

}  // namespace
}  // namespace eulerkreis::testing
