// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the program says along the arrows, in German and in English, singular and plural:
// the finding, the two answers, the combination lock and an arrow for the ear.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "graph/pfeilbeispiele.h"
#include "graph/pfeile.h"
#include "graph/pfeilpost.h"
#include "saetze_probe.h"
#include "sprache/beispielname.h"
#include "sprache/pfeilbefund.h"

namespace eulerkreis::testing {
namespace {

// Checks what is said about graphs whose lines are arrows, in German and in English. Small helpers
// chain the search along the arrows to the function that words its result, and one table of named
// cases calls them for both languages. The combination lock is then tested by its meaning: the
// keys are cut out of the sentence, and each pair of neighbouring keys is counted as a code.
// Further cases make sure that graphs which are no lock give no text, and that the examples' names
// do not collide.
TGraph Pfeile(std::initializer_list<std::u32string_view> knoten,
              std::initializer_list<std::u32string_view> pfeile) {
    return Gelesen(Z(knoten), Z(pfeile));
}

// Goes through the same reading as the hand-written graphs, so an example's node order shapes its
// sentences in the same way.
TGraph GraphVon(Pfeilbeispiel name) {
    const Pfeilbeispielgraph& b = PfeilbeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

// The text takes the graph as well as its diagnosis; making both from one argument keeps them from
// being mixed up.
QString Befund(const TGraph& g) {
    return sprache::Pfeilbefundtext(g, DiagnosePfeile(g));
}

// The round trip comes first and the open walk second, the order in which the sentence speaks of
// them. Both results must belong to the graph passed along.
QString Doppelt(const TGraph& g) {
    return sprache::PfeilDoppeltGehenText(g, DoppeltGehenPfeile(g, Ziel::Eulerkreis),
                                          DoppeltGehenPfeile(g, Ziel::Eulerweg));
}

// Same order of goals as in Doppelt: the circuit's new arrows first, then the path's.
QString Ergaenzt(const TGraph& g) {
    return sprache::PfeilErgaenzenText(ErgaenzePfeile(g, Ziel::Eulerkreis),
                                       ErgaenzePfeile(g, Ziel::Eulerweg));
}

// Uses EXPECT because a fatal gtest assertion may stand only in a function returning void. If
// there is no circuit, the failure is recorded and the caller goes on with whatever the search
// left behind.
TWeg Kreis(const TGraph& g) {
    TWeg w;
    EXPECT_TRUE(SuchePfeilkreis(g, w));
    return w;
}

// Only for graphs that have a circuit, since Kreis reports a failure otherwise; the graphs that
// are no lock are therefore tested without this helper.
QString Schloss(const TGraph& g) {
    return sprache::Schlosstext(g, Kreis(g));
}

// One sentence in both languages. The function runs once per language, so it must depend on
// nothing that the first run changes.
struct Fall {
    const char* name;
    std::function<QString()> satz;
    std::u32string_view deutsch;
    std::u32string_view englisch;
};

// The table is built before main starts, when there is no application object yet. Wrapping each
// sentence in a function delays its making until the test runs, after main has set up what the
// plural forms need.
const Fall Faelle[] = {
    // The finding.
    {"NoArrows",
     [] {
         // Two nodes without an arrow get the sentence for the empty circuit, not one about
         // missing connections.
         return Befund(Pfeile({U"A", U"B"}, {}));
     },
     U"Ohne Kanten ist der Eulerkreis leer.", U"Without edges, the Euler circuit is empty."},
    {"Circuit",
     [] {
         // The loop AA counts once out of A and once into it, so A has two each way and stays
         // balanced.
         return Befund(Pfeile({U"A"}, {U"AB", U"BC", U"CA", U"AA"}));
     },
     U"An jedem Knoten führen gleich viele Pfeile hinein wie hinaus, und alle Pfeile hängen "
     U"zusammen.",
     U"At every node as many arrows go in as out, and all arrows are connected."},
    // The path goes along the arrows, from C to A, though A is listed first.
    {"PathAgainstTheListOrder",
     [] {
         // C has one arrow more out and A one more in, B is even: exactly the pattern of an open
         // path, so the sentence goes on to name it.
         return Befund(Pfeile({U"A", U"B", U"C"}, {U"BA", U"CB"}));
     },
     U"Mehr Pfeile hinein als hinaus: A (1 mehr). Mehr Pfeile hinaus als hinein: C (1 mehr). Für "
     U"einen Eulerkreis müssen an jedem Knoten gleich viele Pfeile hinein- wie hinausführen. Aber "
     U"der Weg CB-BA- ist ein Eulerweg von C nach A.",
     U"More arrows in than out: A (1 more). More arrows out than in: C (1 more). For an Euler "
     U"circuit, as many arrows must go in as out at every node. But the path CB-BA- is an Euler "
     U"path from C to A."},
    // Even degrees as edges, but not balanced as arrows.
    {"ParallelArrowsOneWay",
     [] {
         // A difference of 2 at each end is too much for a path, so the sentence stops after the
         // condition for a circuit.
         return Befund(Pfeile({U"A", U"B"}, {U"AB", U"AB"}));
     },
     U"Mehr Pfeile hinein als hinaus: B (2 mehr). Mehr Pfeile hinaus als hinein: A (2 mehr). Für "
     U"einen Eulerkreis müssen an jedem Knoten gleich viele Pfeile hinein- wie hinausführen.",
     U"More arrows in than out: B (2 more). More arrows out than in: A (2 more). For an Euler "
     U"circuit, as many arrows must go in as out at every node."},
    {"StarOut",
     [] {
         // The surpluses of the two lists must match: 3 more out at A against 1 + 1 + 1 more in at
         // B, C and D.
         return Befund(Pfeile({U"A"}, {U"AB", U"AC", U"AD"}));
     },
     U"Mehr Pfeile hinein als hinaus: B (1 mehr), C (1 mehr), D (1 mehr). Mehr Pfeile hinaus als "
     U"hinein: A (3 mehr). Für einen Eulerkreis müssen an jedem Knoten gleich viele Pfeile "
     U"hinein- wie hinausführen.",
     U"More arrows in than out: B (1 more), C (1 more), D (1 more). More arrows out than in: A (3 "
     U"more). For an Euler circuit, as many arrows must go in as out at every node."},
    {"BalancedInPieces",
     [] {
         // With every node balanced, the finding consists of the pieces alone.
         return Befund(Pfeile({U"A"}, {U"AB", U"BA", U"CD", U"DC"}));
     },
     U"Die Pfeile bilden 2 Teile.", U"The arrows form 2 pieces."},
    {"UnbalancedInPieces",
     [] {
         // Both faults are reported, the balance first. The arrows would allow a path in each
         // piece, but none is offered, since no single one covers both.
         return Befund(Pfeile({U"A"}, {U"AB", U"CD"}));
     },
     U"Mehr Pfeile hinein als hinaus: B (1 mehr), D (1 mehr). Mehr Pfeile hinaus als hinein: A (1 "
     U"mehr), C (1 mehr). Für einen Eulerkreis müssen an jedem Knoten gleich viele Pfeile hinein- "
     U"wie hinausführen. Die Pfeile bilden 2 Teile.",
     U"More arrows in than out: B (1 more), D (1 more). More arrows out than in: A (1 more), C (1 "
     U"more). For an Euler circuit, as many arrows must go in as out at every node. The arrows "
     U"form 2 pieces."},
    // "Doppelt gehen".
    {"TownTwoArrowsTwice", [] { return Doppelt(GraphVon(Pfeilbeispiel::Stadt)); },
     U"Für einen Rundweg läufst du 2 Pfeile zweimal ab (M → K, P → M). Für einen Weg mit anderem "
     U"Ende musst du keinen Pfeil zweimal ablaufen.",
     U"For a round trip you walk 2 arrows twice (M → K, P → M). For a path with another end, you "
     U"walk no arrow twice."},
    {"OneArrowTwice",
     [] {
         // A has two arrows out and one in, so one more way back closes the round trip: B to A a
         // second time. The open walk A, B, A, B already uses each arrow once.
         return Doppelt(Pfeile({U"A"}, {U"AB", U"AB", U"BA"}));
     },
     U"Für einen Rundweg läufst du 1 Pfeil zweimal ab (B → A). Für einen Weg mit anderem Ende "
     U"musst du keinen Pfeil zweimal ablaufen.",
     U"For a round trip you walk 1 arrow twice (B → A). For a path with another end, you walk no "
     U"arrow twice."},
    // Two more out of A than into it: the way back B → C → A is driven twice more.
    {"ArrowsThreeTimes",
     [] {
         // For the round trip both arrows of the way back are walked 1 + 2 = 3 times, which makes
         // 2 × 2 = 4 extra steps. The open walk may end at B with one return less, so there each
         // is walked only twice.
         return Doppelt(Pfeile({U"A"}, {U"AB", U"AB", U"AB", U"BC", U"CA"}));
     },
     U"Für einen Rundweg läufst du 2 Pfeile mehrmals ab (B → C 3-mal, C → A 3-mal). Das sind 4 "
     U"Schritte mehr. Für einen Weg mit anderem Ende läufst du 2 Pfeile zweimal ab (B → C, C → "
     U"A).",
     U"For a round trip you walk 2 arrows more than once (B → C 3 times, C → A 3 times). That "
     U"makes 4 more steps. For a path with another end, you walk 2 arrows twice (B → C, C → A)."},
    {"AlreadyACircuit",
     [] {
         // When the round trip is free, the part about a path with another end is dropped.
         return Doppelt(Pfeile({U"A"}, {U"AB", U"BA"}));
     },
     U"Für einen Rundweg musst du keinen Pfeil zweimal ablaufen.",
     U"For a round trip, you walk no arrow twice."},
    {"NoWayBack",
     [] {
         // The round trip fails, but A to B to C is a path, so the second half of the answer still
         // stands.
         return Doppelt(Pfeile({U"A", U"B", U"C"}, {U"AB", U"BC"}));
     },
     U"Von B kommst du entlang der Pfeile nicht nach A. Darum kannst du auf keinem Rundweg alle "
     U"Pfeile ablaufen. Für einen Weg mit anderem Ende musst du keinen Pfeil zweimal ablaufen.",
     U"Along the arrows you cannot get from B to A. So you cannot walk all arrows on a round "
     U"trip. For a path with another end, you walk no arrow twice."},
    {"PiecesNeitherWay",
     [] {
         // Neither arrow can be reached from the other, so both directions are named and the open
         // walk is ruled out too.
         return Doppelt(Pfeile({U"A"}, {U"AB", U"CD"}));
     },
     U"Von A kommst du entlang der Pfeile nicht nach C und von C nicht nach A. Darum kannst du "
     U"auch mit Umwegen nicht alle Pfeile ablaufen.",
     U"Along the arrows you cannot get from A to C, nor from C to A. So even with detours you "
     U"cannot walk all arrows."},
    // B is reached twice and never left: a second walk would have to end there.
    {"TwoArrowsOneWayNoWalk",
     [] {
         return Doppelt(Pfeile({U"A"}, {U"AB", U"AB"}));
     },
     U"Von B kommst du entlang der Pfeile nicht nach A. Darum kannst du auch mit Umwegen nicht "
     U"alle Pfeile ablaufen.",
     U"Along the arrows you cannot get from B to A. So even with detours you cannot walk all "
     U"arrows."},
    // "Ergänzen".
    {"OneNewArrowAndAPathAlready", [] { return Ergaenzt(Pfeile({U"A"}, {U"AB"})); },
     U"Mit 1 neuen Pfeil (B → A) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon.",
     U"With 1 new arrow (B → A) there is an Euler circuit. There is an Euler path already."},
    {"NewArrows",
     [] {
         // Three arrows leave A and none returns, so the circuit needs three back. For a path two
         // are enough: A then has 3 out and 2 in, and B stays as the end.
         return Ergaenzt(Pfeile({U"A"}, {U"AB", U"AC", U"AD"}));
     },
     U"Mit 3 neuen Pfeilen (B → A, C → A, D → A) gibt es einen Eulerkreis. Mit 2 neuen Pfeilen "
     U"(C → A, D → A) gibt es einen Eulerweg.",
     U"With 3 new arrows (B → A, C → A, D → A) there is an Euler circuit. With 2 new arrows (C → "
     U"A, D → A) there is an Euler path."},
    // The combination locks.
    {"LockOfThreeDigits", [] { return Schloss(GraphVon(Pfeilbeispiel::DreiZiffern)); },
     U"Tippe 0221201100 (10 Tasten): So probierst du alle 9 Codes mit zwei Ziffern aus 0, 1, 2.",
     U"Press 0221201100 (10 keys): That tries all 9 two-digit codes made of 0, 1, 2."},
    {"LockOfTwoDigitsListedBackwards",
     [] {
         // The keys start with 5, which is listed first, while the sentence sorts its digits to 1,
         // 5. The keys 51155 hold the pairs 51, 11, 15 and 55: 4 codes, 5 keys.
         return Schloss(Pfeile({U"5", U"1"}, {U"55", U"51", U"15", U"11"}));
     },
     U"Tippe 51155 (5 Tasten): So probierst du alle 4 Codes mit zwei Ziffern aus 1, 5.",
     U"Press 51155 (5 keys): That tries all 4 two-digit codes made of 1, 5."},
    // The examples' names.
    {"LockName", [] { return sprache::Beispielname(Pfeilbeispiel::Zahlenschloss); },
     U"Das Zahlenschloss", U"The combination lock"},
    {"TownName", [] { return sprache::Beispielname(Pfeilbeispiel::Stadt); },
     U"Die Einbahnstraßen der Stadt", U"The one-way streets of the town"},
};

// All German sentences are checked before the switch, because the English object stays in force
// until the end of the test.
TEST(Pfeilsaetze, InGermanAndInEnglish) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(U32(f.satz()), f.deutsch);
    }
    // Needs a name to last through the loop below.
    const AufEnglisch englisch;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(U32(f.satz()), f.englisch);
    }
}

// The keys of the lock's sentence, as a text of digits.
// The keys of the sentence "Tippe 0011021220 2 (11 Tasten): …", without the spaces that
// group them by ten.
std::u32string Tasten(const std::u32string& satz) {
    // Starts after the first space, that is, behind "Tippe ". Both searches expect the German
    // sentence; in another form of it the positions would have to be found anew.
    const std::size_t anfang = satz.find(U' ') + 1;
    // Cuts at the space with the bracket and not at the next space, which may only separate two
    // groups of keys.
    std::u32string tasten = satz.substr(anfang, satz.find(U" (", anfang) - anfang);
    std::erase(tasten, U' ');
    return tasten;
}

// The keys are the circuit's start and each step's end: every code of two digits is the pair
// of two keys in a row exactly once, and so the keys are one more than the codes.
TEST(Schlosstext, EveryCodeOnceInTheKeys) {
    // One lock with ten digits and one with three, so both the grouped and the ungrouped form of
    // the keys pass through Tasten.
    for (const Pfeilbeispiel name : {Pfeilbeispiel::Zahlenschloss, Pfeilbeispiel::DreiZiffern}) {
        const TGraph g = GraphVon(name);
        const std::u32string tasten = Tasten(U32(Schloss(g)));
        SCOPED_TRACE(std::string(tasten.begin(), tasten.end()));
        // Stops the test if the length is wrong. With nine arrows there must be 10 keys, which
        // give 9 neighbouring pairs.
        ASSERT_EQ(tasten.size(), static_cast<std::size_t>(KantenImGraph(g)) + 1);
        std::set<std::u32string> codes;
        // Stops one key before the end so that each pair is complete. The last key does not wrap
        // round to the first: the circuit ends where it starts, and that key is already written
        // out.
        for (std::size_t i = 0; i + 1 < tasten.size(); ++i) {
            codes.insert(tasten.substr(i, 2));
        }
        // There are as many pairs as arrows, so the set reaches this size only if no pair occurs
        // twice.
        EXPECT_EQ(codes.size(), static_cast<std::size_t>(KantenImGraph(g)));
    }
    // With all ten digits the sentence ends after "zwei Ziffern", without listing them as the
    // smaller locks do.
    const std::u32string zehn = U32(Schloss(GraphVon(Pfeilbeispiel::Zahlenschloss)));
    EXPECT_NE(zehn.find(U" (101 Tasten): So probierst du alle 100 Codes mit zwei Ziffern."),
              std::u32string::npos);
    // Ten groups of ten keys and the last one.
    const std::u32string gruppen = zehn.substr(6, zehn.find(U" (") - 6);
    // 101 keys make ten full groups and one single key, so there are 10 spaces between them. The
    // next two checks fix the first space after the tenth key and the last one just before the
    // final key.
    EXPECT_EQ(std::count(gruppen.begin(), gruppen.end(), U' '), 10);
    EXPECT_EQ(gruppen.find(U' '), 10u);
    EXPECT_EQ(gruppen.rfind(U' '), gruppen.size() - 2);
}

// A row without an expected text, because all of them must yield the same empty one.
struct KeinSchloss {
    const char* name;
    Zeilen knoten;
    Zeilen pfeile;
};

// Carries the row type for the suite; there is nothing to set up.
class KeinSchlosstext : public ::testing::TestWithParam<KeinSchloss> {};

// Anything short of every code once is no lock, even when it has a circuit.
TEST_P(KeinSchlosstext, SaysNothing) {
    // Calls the search directly instead of through Kreis and leaves its answer unchecked: the text
    // must stay empty whatever the search reports.
    const TGraph g = Gelesen(GetParam().knoten, GetParam().pfeile);
    TWeg kreis;
    SuchePfeilkreis(g, kreis);
    EXPECT_EQ(U32(sprache::Schlosstext(g, kreis)), U"");
}

// The arrows of each row are balanced and connected, so the silence cannot come from a missing
// circuit. CodeTwice has four arrows, the right number for two digits, but only the codes 01 and
// 10, so counting arrows is not enough. UnlistedDigit also has four, yet uses a 2 that is not in
// the list. The last row would be a whole lock for 0 and 1 if X were not listed.
INSTANTIATE_TEST_SUITE_P(
    Graphen, KeinSchlosstext,
    ::testing::Values(KeinSchloss{"Letters", Z({U"A", U"B"}), Z({U"AA", U"AB", U"BA", U"BB"})},
                      KeinSchloss{"OneDigit", Z({U"0"}), Z({U"00"})},
                      KeinSchloss{"CodeMissing", Z({U"0", U"1"}), Z({U"01", U"10", U"11"})},
                      KeinSchloss{"CodeTwice", Z({U"0", U"1"}), Z({U"01", U"10", U"01", U"10"})},
                      KeinSchloss{"UnlistedDigit", Z({U"0", U"1"}),
                                  Z({U"00", U"01", U"12", U"20"})},
                      KeinSchloss{"ListedLetterWithoutArrows", Z({U"0", U"1", U"X"}),
                                  Z({U"00", U"01", U"10", U"11"})}),
    NameDesFalls);

// The graph itself is a proper lock, as its case in the table above shows; only the walk is empty.
// So the text has to look at the walk as well as at the arrows.
TEST(Schlosstext, NothingWithoutTheWholeCircuit) {
    EXPECT_EQ(U32(sprache::Schlosstext(GraphVon(Pfeilbeispiel::DreiZiffern), TWeg{})), U"");
}

// Each example with arrows has a name of its own in each language.
TEST(Pfeilbeispielname, EveryExampleItsOwnNameInBothLanguages) {
    // One set takes the names of both languages, so a name that is the same in German and English
    // counts as a collision too.
    std::set<std::u32string> namen;
    for (const Pfeilbeispielgraph& b : Pfeilbeispiele()) {
        namen.insert(U32(sprache::Beispielname(b)));
    }
    // Has to come after the German names are collected, or both loops would gather the same ones.
    const AufEnglisch englisch;
    for (const Pfeilbeispielgraph& b : Pfeilbeispiele()) {
        namen.insert(U32(sprache::Beispielname(b)));
    }
    // A single empty name would pass the count below as one more distinct entry, so it is ruled
    // out separately.
    EXPECT_FALSE(namen.contains(U""));
    // For n examples the set must hold 2 × n names; each repetition, within a language or across
    // the two, makes it smaller.
    EXPECT_EQ(namen.size(), 2 * Pfeilbeispiele().size());
}

}  // namespace
}  // namespace eulerkreis::testing
