// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The likely typing slips the window warns about: which lines are found, which are not, and
// the German warning that names them. The reading itself stays untouched by all of this.
#include <gtest/gtest.h>

#include "graph/hinweise.h"
#include "graph_test_support.h"

namespace eulerkreis {
// A failing case prints the warning's kind, list, lines and letters (non-ASCII as '?').
static void PrintTo(const Hinweis& h, std::ostream* os) {
    *os << "{kind " << static_cast<int>(h.Art) << ", list " << static_cast<int>(h.InListe)
        << ", lines";
    for (const int z : h.Zeilen) {
        *os << ' ' << z;
    }
    *os << ", letters ";
    for (const char32_t c : h.Buchstaben) {
        *os << (c < 0x80 ? static_cast<char>(c) : '?');
    }
    *os << '}';
}
}  // namespace eulerkreis

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;

struct Hinweisfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    Umbrueche umbrueche;
    std::vector<Hinweis> erwartet;
};

class FindeHinweiseFall : public ::testing::TestWithParam<Hinweisfall> {};

TEST_P(FindeHinweiseFall, FindsTheSlipsAndNothingElse) {
    const Hinweisfall& fall = GetParam();
    EXPECT_EQ(FindeHinweise(fall.knoten, fall.kanten, fall.umbrueche), fall.erwartet);
}

using enum Hinweisart;
const Zeilen AB = Z({U"A", U"B"});

INSTANTIATE_TEST_SUITE_P(
    Zeilen, FindeHinweiseFall,
    ::testing::Values(
        Hinweisfall{"SampleHasNone", BeispielKnoten(), BeispielKanten(), {}, {}},
        Hinweisfall{"SpaceAndSeparatorsAsSecondLetter",
                    AB,
                    Z({U"A B", U"AB", U"A-B", U"", U"A;B", U"A,B", U"A/B", U"A\u00A0B"}),
                    {},
                    {{Trennzeichen, Liste::Kanten, {1, 3, 5, 6, 7, 8}, {}}}},
        Hinweisfall{"SeparatorAfterTheSecondLetterIsFine", AB, Z({U"AB-", U"AB x"}), {}, {}},
        Hinweisfall{"LowerCaseOfListedNodes",
                    AB,
                    Z({U"ab", U"AB", U"bA", U"Ab"}),
                    {},
                    {{Schreibweise, Liste::Kanten, {1, 3, 4}, {U'a', U'b'}}}},
        Hinweisfall{"CaseOutsideAscii",
                    Z({U"Ä", U"Ω", U"Ж"}),
                    Z({U"äω", U"жÄ"}),
                    {},
                    {{Schreibweise, Liste::Kanten, {1, 2}, {U'ä', U'ω', U'ж'}}}},
        Hinweisfall{"LetterOnlyEdgesName",
                    AB,
                    Z({U"AX", U"BA", U"YX", U"ß1"}),
                    {},
                    {{NurInKanten, Liste::Kanten, {1, 3, 4}, {U'X', U'Y', U'ß', U'1'}}}},
        // Without a node list every letter is unlisted; that is no slip worth a warning.
        Hinweisfall{"NoNodeListNoUnlistedWarning", Z({}), Z({U"ab", U"XY"}), {}, {}},
        Hinweisfall{"WrappedPiecesInBothLists",
                    Z({U"A", U"B", U"C"}),
                    Z({U"AB", U"BC", U"CA"}),
                    {{3}, {2, 3}},
                    {{Umbruch, Liste::Knoten, {3}, {}}, {Umbruch, Liste::Kanten, {2, 3}, {}}}},
        Hinweisfall{"RepeatedNodeLetter",
                    Z({U"Anna", U"B", U"", U"Alex", U"a", U"B"}),
                    Z({U"AB"}),
                    {},
                    {{DoppelterKnoten, Liste::Knoten, {4, 6}, {U'A', U'B'}}}},
        // Only lines the reading takes are looked at: the eleventh node line and the 101st
        // edge line are refused by the reading, not warned about.
        Hinweisfall{"BeyondTheCapacitiesNothingIsLookedAt",
                    Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J", U"A"}),
                    [] {
                        Zeilen z(100, U"AB");
                        z.push_back(U"A B");
                        return z;
                    }(),
                    {{11}, {101}},
                    {}},
        Hinweisfall{"KindsInFixedOrder",
                    Z({U"A", U"B", U"A"}),
                    Z({U"A B", U"ab", U"AX"}),
                    {{}, {3}},
                    {{Trennzeichen, Liste::Kanten, {1}, {}},
                     {Schreibweise, Liste::Kanten, {2}, {U'a', U'b'}},
                     {NurInKanten, Liste::Kanten, {3}, {U'X'}},
                     {Umbruch, Liste::Kanten, {3}, {}},
                     {DoppelterKnoten, Liste::Knoten, {3}, {U'A'}}}}),
    NameDesFalls);

// Warnings never change the answer: a slip is read exactly as the reading rule says.
TEST(FindeHinweise, TheSlipIsStillReadAsTyped) {
    const TGraph g = Gelesen(AB, Z({U"A B"}));
    ASSERT_EQ(g.AnzKanten, 1);
    EXPECT_EQ(g.Kanten[0].Ende, U' ');
    EXPECT_FALSE(PruefeEulerkreis(g));
}

}  // namespace
}  // namespace eulerkreis::testing
