// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Editing the lists by whole lines: what is appended where, what a removal takes away,
// and that nothing else in the lists moves or changes.
#include "graph/bearbeitung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "graph/datei.h"
#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

struct Bearbeitungsfall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    std::function<Listenbearbeitung(const Zeilen&, const Zeilen&)> bearbeite;
    Zeilen knotenDanach;
    Zeilen kantenDanach;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it the
// output would show the raw bytes of the struct.
void PrintTo(const Bearbeitungsfall& fall, std::ostream* os) {
    *os << fall.name;
}

// The instantiated cases run under the prefix "Zeilen/", so the plain TEST cases below that also
// use the name Bearbeitung form a suite of their own and do not clash with this fixture.
class Bearbeitung : public ::testing::TestWithParam<Bearbeitungsfall> {};

TEST_P(Bearbeitung, ChangesExactlyTheseLines) {
    const Bearbeitungsfall& fall = GetParam();
    const Listenbearbeitung b = fall.bearbeite(fall.knoten, fall.kanten);
    ASSERT_FALSE(b.Abgelehnt());
    Zeilen knoten = fall.knoten;
    Zeilen kanten = fall.kanten;
    WendeAn(b.Aenderungen, knoten, kanten);
    EXPECT_EQ(knoten, fall.knotenDanach);
    EXPECT_EQ(kanten, fall.kantenDanach);
    // The edited lists still read: an edit never makes the lists refuse.
    TGraph g;
    EXPECT_TRUE(LiesGraph(knoten, kanten, g).Ok());
}

auto Knoten() {
    // Both lists are passed on because a letter is taken as soon as either names it: with node A
    // and edges BC and DA the new node is E.
    return [](const Zeilen& kn, const Zeilen& ka) { return NeuerKnoten(kn, ka); };
}
auto Kante(Buchstabe a, Buchstabe b) {
    // Captures by value, since the callable is stored in the table and runs after this call has
    // returned. The node list is ignored: an edge is appended even where no node line names its
    // ends, as in LoopAppended.
    return [=](const Zeilen&, const Zeilen& ka) { return NeueKante(ka, a, b); };
}
auto OhneKante(int k) {
    // k counts from 0 and skips empty lines: in "", AB, "", "BC x", CA the value 1 means "BC x",
    // although that is line index 3.
    return [=](const Zeilen&, const Zeilen& ka) { return EntferneKante(ka, k); };
}
auto OhneKnoten(Buchstabe x) {
    return [=](const Zeilen& kn, const Zeilen& ka) { return EntferneKnoten(kn, ka, x); };
}

// One node below the limit of ten. One case lets NeuerKnoten add J to it, and the refusal test
// adds J itself to stand at the limit.
const Zeilen Neun = Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I"});

// Each row gives both lists before and after, so a list the edit must leave alone is checked as
// well. An edge line names a node only by its first two characters: removing B takes "xB" and the
// unfinished "B" but leaves "AC B". The last argument turns the name into the test's name, so
// names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Bearbeitung,
    ::testing::Values(
        // Appending: right after the last line with text, as typed there.
        Bearbeitungsfall{"NodeIntoEmptyList", {}, {}, Knoten(), Z({U"A"}), {}},
        Bearbeitungsfall{"NodeIntoEmptyText", Z({U""}), {}, Knoten(), Z({U"A", U""}), {}},
        Bearbeitungsfall{"NodeKeepsFinalBreak",
                         Z({U"A", U"B", U""}),
                         {},
                         Knoten(),
                         Z({U"A", U"B", U"C", U""}),
                         {}},
        Bearbeitungsfall{
            "NodeAfterLineWithoutBreak", Z({U"A", U"B"}), {}, Knoten(), Z({U"A", U"B", U"C"}), {}},
        Bearbeitungsfall{"NodeBeforeTrailingEmptyLines",
                         Z({U"A", U"", U"Bert x", U"", U""}),
                         {},
                         Knoten(),
                         Z({U"A", U"", U"Bert x", U"C", U"", U""}),
                         {}},
        Bearbeitungsfall{"NodeSkipsLettersOfEdges", Z({U"A"}), Z({U"BC x", U"DA"}), Knoten(),
                         Z({U"A", U"E"}), Z({U"BC x", U"DA"})},
        Bearbeitungsfall{"NodeIgnoresTrailingTextAndCase", Z({U"Abc", U"b"}), Z({U"aB"}), Knoten(),
                         Z({U"Abc", U"b", U"C"}), Z({U"aB"})},
        Bearbeitungsfall{"NodeAtNineOfTenFits",
                         Neun,
                         {},
                         Knoten(),
                         Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J"}),
                         {}},
        Bearbeitungsfall{"EdgeAppended", Z({U"A", U"B"}), Z({U"AB", U""}), Kante(U'B', U'A'),
                         Z({U"A", U"B"}), Z({U"AB", U"BA", U""})},
        Bearbeitungsfall{
            "LoopAppended", {}, Z({U"AB x"}), Kante(U'B', U'B'), {}, Z({U"AB x", U"BB"})},
        Bearbeitungsfall{"ParallelEdgeAppended",
                         {},
                         Z({U"AB", U"", U""}),
                         Kante(U'A', U'B'),
                         {},
                         Z({U"AB", U"AB", U"", U""})},
        Bearbeitungsfall{"EdgeAtNinetyNineFits",
                         {},
                         Zeilen(99, U"AB"),
                         Kante(U'C', U'D'),
                         {},
                         [] {
                             // Builds 99 copies of AB with CD after them, the hundredth edge,
                             // which the limit still admits.
                             Zeilen z(99, U"AB");
                             z.push_back(U"CD");
                             return z;
                         }()},
        // Removing an edge: the k-th non-empty line, parallel edges told apart.
        Bearbeitungsfall{"EdgeCountsOnlyNonEmptyLines",
                         {},
                         Z({U"", U"AB", U"", U"BC x", U"CA"}),
                         OhneKante(1),
                         {},
                         Z({U"", U"AB", U"", U"CA"})},
        Bearbeitungsfall{"SecondOfParallelEdges",
                         {},
                         Z({U"BC", U"BC 2", U"BC"}),
                         OhneKante(1),
                         {},
                         Z({U"BC", U"BC"})},
        Bearbeitungsfall{
            "LastEdgeWithoutBreak", {}, Z({U"AB", U"BC"}), OhneKante(1), {}, Z({U"AB"})},
        Bearbeitungsfall{
            "EdgeOutOfRangeChangesNothing", {}, Z({U"AB"}), OhneKante(1), {}, Z({U"AB"})},
        // Removing a node: its node lines and every edge line naming it, nothing else.
        Bearbeitungsfall{"NodeWithItsEdges", BeispielKnoten(), BeispielKanten(), OhneKnoten(U'B'),
                         Z({U"A", U"C", U"D", U"E", U"F"}),
                         Z({U"AC", U"AD", U"AE", U"CE", U"DF", U"EF"})},
        Bearbeitungsfall{"NodeWithLoopDuplicatesAndTrailingText",
                         Z({U"A", U"", U"Bea", U"B", U"C", U""}),
                         Z({U"BB", U"AB x", U"", U"CA", U"B", U"xB", U"AC B"}), OhneKnoten(U'B'),
                         Z({U"A", U"", U"C", U""}), Z({U"", U"CA", U"AC B"})},
        Bearbeitungsfall{"UnlistedNodeNamedOnlyByEdges", Z({U"A"}), Z({U"AX", U"XA"}),
                         OhneKnoten(U'X'), Z({U"A"}), Z({})},
        Bearbeitungsfall{"OtherCaseStays", Z({U"a", U"A"}), Z({U"aA", U"aa"}), OhneKnoten(U'A'),
                         Z({U"a"}), Z({U"aa"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bearbeitung, NewNodeReportsItsLetter) {
    // The gap between A and C is filled first; the new letter is not simply the one after the
    // last.
    EXPECT_EQ(NeuerKnoten(Z({U"A", U"C"}), Z({})).NeuerBuchstabe, U'B');
}

TEST(Bearbeitung, NewNodeGoesBeyondZWhenCapitalsAreUsed) {
    Zeilen kanten;
    // Steps by two because each edge uses up two letters: AB, CD and so on to YZ take all 26
    // capitals in 13 lines.
    for (char32_t b = U'A'; b <= U'Z'; b += 2) {
        // The braces make a line of two letters, not a count and a fill character.
        kanten.push_back({b, static_cast<char32_t>(b + 1)});
    }
    EXPECT_EQ(FreierBuchstabe({}, kanten), U'a');
    for (char32_t b = U'a'; b <= U'z'; b += 2) {
        kanten.push_back({b, static_cast<char32_t>(b + 1)});
    }
    // After z the choice goes on at À and hands out none of the signs that lie between them in
    // Unicode.
    EXPECT_EQ(FreierBuchstabe({}, kanten), U'À');
    kanten.push_back(U"ÀÁ");
    // À and Á are taken by an edge and  by a node line, so both lists must be looked at to arrive
    // at Ã.
    EXPECT_EQ(FreierBuchstabe(Z({U"Â"}), kanten), U'Ã');
}

TEST(Bearbeitung, RefusesBeyondTheLimitsAndChangesNothing) {
    Zeilen zehn = Neun;
    zehn.push_back(U"J");
    zehn.push_back(U"");  // empty lines do not count
    const Listenbearbeitung knoten = NeuerKnoten(zehn, {});
    EXPECT_EQ(knoten.Ablehnung, Ablehnungsgrund::KeinPlatzFuerKnoten);
    EXPECT_TRUE(knoten.Aenderungen.empty());

    Zeilen hundert(100, U"AB");
    hundert.insert(hundert.begin(), U"");
    const Listenbearbeitung kante = NeueKante(hundert, U'A', U'A');
    EXPECT_EQ(kante.Ablehnung, Ablehnungsgrund::KeinPlatzFuerKanten);
    EXPECT_TRUE(kante.Aenderungen.empty());
}

// Typing may fill a list up to its limit; an edit by mouse then may not pass it, or the list
// would no longer save. `zeichen` characters as typed: lines of 4000 and a final line break,
// the first character of the first line `erstes` (a letter beyond U+FFFF counts twice).
Zeilen Gefuellt(std::size_t zeichen, char32_t erstes = U'x') {
    Zeilen zeilen;
    for (std::size_t rest = zeichen; rest > 0;) {
        const std::size_t laenge = std::min<std::size_t>(rest, 4001) - 1;
        zeilen.push_back(std::u32string(laenge, U'x'));
        rest -= laenge + 1;
    }
    if (erstes >= 0x10000) {
        zeilen.front().replace(0, 2, 1, erstes);
    }
    zeilen.push_back(U"");
    return zeilen;
}

TEST(Bearbeitung, ALineFitsOnlyWithinTheListsCharacters) {
    struct Fall {
        const char* name;
        Zeilen knoten, kanten;
        std::function<Listenbearbeitung(const Zeilen&, const Zeilen&)> bearbeite;
        std::optional<Liste> ablehnung;  // the list refused for its characters; none: taken
    };
    const std::optional<Liste> kanten = Liste::Kanten;
    const std::optional<Liste> knoten = Liste::Knoten;
    const std::vector<Fall> faelle{
        // "AB" and its line break
        {"EdgeFillsTheList", {}, Gefuellt(MaxListenzeichen - 3), Kante(U'A', U'B'), std::nullopt},
        {"EdgePassesTheList", {}, Gefuellt(MaxListenzeichen - 2), Kante(U'A', U'B'), kanten},
        {"LoopPassesTheList", {}, Gefuellt(MaxListenzeichen - 2), Kante(U'A', U'A'), kanten},
        {"EdgePassesByALetterBeyondBmp",
         {},
         Gefuellt(MaxListenzeichen - 2, U'𝔸'),
         Kante(U'A', U'B'),
         kanten},
        {"EdgeIntoAFullList", {}, Gefuellt(MaxListenzeichen), Kante(U'A', U'B'), kanten},
        // "A" and its line break, among empty lines (n of them hold n - 1 line breaks)
        {"NodeFillsTheList", Zeilen(MaxListenzeichen - 1), {}, Knoten(), std::nullopt},
        {"NodePassesTheList", Zeilen(MaxListenzeichen), {}, Knoten(), knoten},
        // a full edge list holds no node back
        {"NodeBesideAFullEdgeList", {}, Gefuellt(MaxListenzeichen), Knoten(), std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Listenbearbeitung b = fall.bearbeite(fall.knoten, fall.kanten);
        EXPECT_EQ(b.Ablehnung,
                  fall.ablehnung ? Ablehnungsgrund::KeinPlatzFuerZeichen : Ablehnungsgrund::Keiner);
        if (b.Abgelehnt()) {
            EXPECT_EQ(b.InListe, *fall.ablehnung);
            EXPECT_TRUE(b.Aenderungen.empty());
            EXPECT_EQ(b.NeuerBuchstabe, KeinBuchstabe);
            continue;
        }
        Zeilen kn = fall.knoten;
        Zeilen ka = fall.kanten;
        WendeAn(b.Aenderungen, kn, ka);
        EXPECT_LE(Listenzeichen(kn), MaxListenzeichen);
        EXPECT_LE(Listenzeichen(ka), MaxListenzeichen);
        // and the file takes it
        Dateiinhalt inhalt;
        inhalt.Knoten = kn;
        inhalt.Kanten = ka;
        EXPECT_FALSE(PruefeGrenzen(inhalt).has_value());
    }
}

// The window applies the edits to its documents one after another: removals come from the
// bottom up, edge list first, so each index is the line's index in the untouched list.
TEST(Bearbeitung, RemovalsComeFromTheBottomUp) {
    const Listenbearbeitung b =
        EntferneKnoten(Z({U"A", U"B", U"A"}), Z({U"AB", U"BC", U"CA"}), U'A');
    const std::vector<Zeilenaenderung> erwartet{
        {Liste::Kanten, 2, Aenderungsart::Entfernen, {}},
        {Liste::Kanten, 0, Aenderungsart::Entfernen, {}},
        {Liste::Knoten, 2, Aenderungsart::Entfernen, {}},
        {Liste::Knoten, 0, Aenderungsart::Entfernen, {}},
    };
    EXPECT_EQ(b.Aenderungen, erwartet);
}

}  // namespace
}  // namespace eulerkreis::testing
