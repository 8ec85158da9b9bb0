// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The practice mode's sentences in German: where to start, the judgement of an edge, where
// the walk stands, the tip.
#include <gtest/gtest.h>

#include "graph/uebung.h"
#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

// Builds a practice graph from edges alone. The node list names just A; the other letters enter
// through the edges, in the order they first appear, which is why a sentence below lists A, C, B
// und D for edges that start AC, AC, BC. The position of an edge in the braces, counted from 0, is
// the number that Gehe and Pruefe take, so reordering a list changes what the moves in a test
// mean.
TGraph AusKanten(std::initializer_list<std::u32string_view> kanten) {
    return Gelesen(Z({U"A"}), Z(kanten));
}

// Walks one graph without arrows from the first hint to the finished path, then starts again and
// goes wrong on purpose. The sentences depend on the state the earlier calls left behind, so the
// order of the statements matters.
TEST(Uebung, SentencesNameTheLetters) {
    // Edges 0 to 3 give the degrees A 2, B 2, C 3 and D 1. C and D are the odd ones, so a full
    // walk has to run between them; edge 3, CD, is a bridge that must come last when starting from
    // C.
    Uebung u(AusKanten({U"AB", U"BC", U"CA", U"CD"}));
    EXPECT_EQ(Tipptext(u),
              U"Nur C und D haben einen ungeraden Grad. Starte bei einem von "
              U"beiden, dann endest du beim anderen.");
    // Before a start is picked, the standing is the tip plus the request to choose one. Comparing
    // against Tipptext itself ties the two sentences together instead of repeating the wording.
    EXPECT_EQ(Standtext(u), Tipptext(u) + U" Wähle einen Startknoten.");
    EXPECT_EQ(KeinStarttext(U'Z'), U"An Z hängt keine Kante.");
    ASSERT_TRUE(u.Beginne(U'C'));
    ASSERT_EQ(u.Gehe(1), Urteil::Erlaubt);  // now at B
    // Pruefe judges an edge without walking it: after the four checks here the walk still stands
    // at B with 3 edges left. The checks cover an edge elsewhere (CD), a used one (BC), a number
    // past the end (7), and an allowed one (AB), whose judgement is an empty sentence.
    EXPECT_EQ(Urteilstext(u, u.Pruefe(3)), U"Diese Kante hängt nicht an B.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(1)), U"Diese Kante ist schon benutzt.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(7)), U"Diese Kante gibt es nicht.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(0)), U"");
    EXPECT_EQ(Standtext(u), U"Du bist bei B. Noch 3 Kanten.");
    // At B the edge BC is used, so AB is the one way on, and the tip names it from where the walk
    // stands: from B to A, not in the order the letters were written.
    EXPECT_EQ(Tipptext(u), U"Tipp: Nimm die Kante von B nach A.");
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);
    ASSERT_EQ(u.Gehe(2), Urteil::Erlaubt);  // back at C, the bridge and nothing else left
    // One edge left takes the singular Kante, where the standing at B had the plural with 3.
    EXPECT_EQ(Standtext(u), U"Du bist bei C. Noch 1 Kante.");
    ASSERT_EQ(u.Gehe(3), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(u),
              U"Geschafft! Du hast alle Kanten abgelaufen, von C nach D: ein Eulerweg.");
    EXPECT_EQ(Tipptext(u), U"Du hast schon alle Kanten abgelaufen.");

    // Starting again drops the finished walk and frees its edges. The next sentence shows it:
    // after a single move 3 of the 4 edges are left, not none.
    ASSERT_TRUE(u.Beginne(U'C'));
    // Taking the bridge first leaves the triangle AB, BC, CA behind with no way back from D. The
    // answer is a warning, not a refusal: the move is carried out, and the next sentences speak
    // from D.
    EXPECT_EQ(u.Gehe(3), Urteil::Warnung);
    EXPECT_EQ(Urteilstext(u, Urteil::Warnung),
              U"Vorsicht: Nach dieser Kante kannst du nicht mehr alle Kanten ablaufen.");
    EXPECT_EQ(Standtext(u),
              U"Du steckst bei D fest: Dort ist keine Kante mehr frei. Noch 3 Kanten sind "
              U"übrig.");
    EXPECT_EQ(Tipptext(u),
              U"Bei D ist keine Kante mehr frei. Mit „Zurück“ nimmst du Kanten "
              U"zurück.");

    // Two separate edges. The move from A to B is plainly allowed although CD stays out of reach,
    // because no full walk existed before it that the move could spoil. One edge left also needs
    // the singular verb ist, where the case above has sind.
    Uebung getrennt(AusKanten({U"AB", U"CD"}));
    ASSERT_TRUE(getrennt.Beginne(U'A'));
    ASSERT_EQ(getrennt.Gehe(0), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(getrennt),
              U"Du steckst bei B fest: Dort ist keine Kante mehr frei. Noch 1 Kante ist übrig.");

    // Two parallel edges between A and B. Without arrows both can be walked from either end, so
    // edge 1, written BA, is taken first from A and edge 0 leads back. Ending where it began makes
    // the sentence say Eulerkreis instead of Eulerweg.
    Uebung kreis(AusKanten({U"AB", U"BA"}));
    ASSERT_TRUE(kreis.Beginne(U'A'));
    ASSERT_EQ(kreis.Gehe(1), Urteil::Erlaubt);
    ASSERT_EQ(kreis.Gehe(0), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(kreis),
              U"Geschafft! Du hast alle Kanten abgelaufen und bist wieder bei "
              U"A: ein Eulerkreis.");
}

// Along arrows the same walk speaks of arrows: a move against an arrow, or by one that
// neither starts nor ends here, is refused with the arrow's letters; stuck where no arrow
// leads out, with both forms of the count.
TEST(Uebung, AlongArrowsTheSentencesNameTheArrows) {
    // The second argument turns the edges into arrows from the first letter to the second. C then
    // has two arrows out and one in, D has one in and none out, and A and B balance. A full walk
    // must therefore start at C and end at D, where the version without arrows left the choice
    // between the two.
    Uebung u(AusKanten({U"AB", U"BC", U"CA", U"CD"}), true);
    EXPECT_EQ(Tipptext(u),
              U"Nur bei C führt ein Pfeil mehr hinaus als hinein. Starte dort, dann endest du "
              U"bei D.");
    EXPECT_EQ(Standtext(u), Tipptext(u) + U" Wähle einen Startknoten.");
    // D has an arrow leading in, so it is not without edges, but none leads out. The flag picks
    // the sentence that says this rather than the one about a node with no edge.
    EXPECT_EQ(KeinStarttext(U'D', true), U"Bei D führt kein Pfeil hinaus.");
    ASSERT_TRUE(u.Beginne(U'C'));
    // The edge number goes in twice: Pruefe needs it for the judgement, and Urteilstext needs it
    // to name the arrow's two letters. Arrow 1 runs from B to C and the walk stands at C, so it is
    // refused as pointing here; arrow 0 runs from A to B and does not touch C at all.
    EXPECT_EQ(Urteilstext(u, u.Pruefe(1), 1),
              U"Dieser Pfeil zeigt nach C. Du kannst ihn nur von B aus ablaufen.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(0), 0),
              U"Dieser Pfeil führt von A nach B, du bist aber bei C.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(7), 7), U"Diesen Pfeil gibt es nicht.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(3), 3),
              U"Vorsicht: Nach diesem Pfeil kannst du nicht mehr alle Pfeile ablaufen.");
    // Still 4 arrows left after four checks, one of them a warning: judging moved nothing.
    EXPECT_EQ(Standtext(u), U"Du bist bei C. Noch 4 Pfeile.");
    EXPECT_EQ(Tipptext(u), U"Tipp: Nimm den Pfeil von C nach A.");
    // The move that was only judged above is now made. D has no arrow out, so the walk is stuck
    // there with the other three arrows left.
    ASSERT_EQ(u.Gehe(3), Urteil::Warnung);
    EXPECT_EQ(Standtext(u),
              U"Du steckst bei D fest: Dort führt kein Pfeil mehr hinaus. Noch 3 Pfeile sind "
              U"übrig.");
    EXPECT_EQ(Tipptext(u),
              U"Bei D führt kein Pfeil mehr hinaus. Mit „Zurück“ nimmst du Pfeile zurück.");
    // Undo brings the walk back to C and frees arrow 3 again. The loop then goes round C, A, B, C
    // by arrows 2, 0 and 1, which leaves the arrow to D for the end.
    ASSERT_TRUE(u.Zurueck());
    for (const int k : {2, 0, 1}) {
        ASSERT_EQ(u.Gehe(k), Urteil::Erlaubt);
    }
    // Arrow 2 starts at C, where the walk stands again, so its direction fits; the reason it is
    // refused is that it has been walked.
    EXPECT_EQ(Urteilstext(u, u.Pruefe(2), 2), U"Dieser Pfeil ist schon benutzt.");
    EXPECT_EQ(Standtext(u), U"Du bist bei C. Noch 1 Pfeil.");
    ASSERT_EQ(u.Gehe(3), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(u),
              U"Geschafft! Du hast alle Pfeile abgelaufen, von C nach D: ein Eulerweg.");
    EXPECT_EQ(Tipptext(u), U"Du hast schon alle Pfeile abgelaufen.");

    // The one full walk here is C, A, B. Starting at A uses AB, ends at B and leaves CA behind,
    // which gives the singular form of the arrows left.
    Uebung einer(AusKanten({U"AB", U"CA"}), true);
    ASSERT_TRUE(einer.Beginne(U'A'));
    ASSERT_EQ(einer.Gehe(0), Urteil::Erlaubt);  // no walk from A: nothing to warn about
    EXPECT_EQ(Standtext(einer),
              U"Du steckst bei B fest: Dort führt kein Pfeil mehr hinaus. Noch 1 Pfeil ist übrig.");

    // The same two letters as the circuit without arrows, but the order is now fixed: from A only
    // arrow 0 leads out, and arrow 1 brings the walk back.
    Uebung kreis(AusKanten({U"AB", U"BA"}), true);
    ASSERT_TRUE(kreis.Beginne(U'A'));
    ASSERT_EQ(kreis.Gehe(0), Urteil::Erlaubt);
    ASSERT_EQ(kreis.Gehe(1), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(kreis),
              U"Geschafft! Du hast alle Pfeile abgelaufen und bist wieder bei A: ein Eulerkreis.");
}

// Where to start, before and after a start is picked and mid-walk, on a table: all even,
// two odd (the house), more odd, pieces; a start that cannot work, and a walk that went wrong.
struct StartFall {
    const char* name;
    // An initializer_list does not own its elements; copying one, as the house cases do with h,
    // shares the same array. That array has to live until the loop below is done.
    std::initializer_list<std::u32string_view> kanten;
    Buchstabe start;  // 0: no start picked
    // The edges to walk after the start, as positions in kanten. In the house, {6} means CE.
    std::initializer_list<int> zuege;
    // Tip and standing are both written out in full, since how they differ is part of the test:
    // with no start the standing adds a request to choose one, at an untouched start that cannot
    // work the two are equal, and mid-walk the standing puts the current node in front.
    std::u32string_view tipp;
    std::u32string_view stand;
    // Last and with a default, so that the rows without arrows can leave it out.
    bool pfeile = false;  // the edges are arrows
};

// Runs each row of the table on a fresh practice: pick the start if there is one, make the moves,
// then compare tip and standing. A new kind of hint needs a new row, not new code.
TEST(Uebung, TeachesTheStartTable) {
    using testing::PrintTo;
    // A and B have degree 3, C and D degree 4, E degree 2, so A and B are the places to start.
    // Walking CE from E leaves A 3, B 3, C 3 and E 1: four odd nodes, as the third house row says.
    const std::u32string_view haus[] = {U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"};
    const auto h = std::initializer_list<std::u32string_view>{haus[0], haus[1], haus[2], haus[3],
                                                              haus[4], haus[5], haus[6], haus[7]};
    // The mid-walk rows depend on what is left. Walking AE, EF, FA leaves C and D odd while the
    // walk stands at A. In the square with a tail, EA then AB leaves BC, CD, DA and, apart from
    // them, EF. With arrows, A to B leaves B and C with one more out and A and D with one more in.
    // Walking AB before the loops AA and BB leaves two loops that do not touch.
    const StartFall faelle[] = {
        {"all even",
         {U"AB", U"BC", U"CA"},
         0,
         {},
         U"Jeder Knoten hat einen geraden Grad. Starte, wo du willst: Du kommst dort wieder an.",
         U"Jeder Knoten hat einen geraden Grad. Starte, wo du willst: Du kommst dort wieder an. "
         U"Wähle einen Startknoten."},
        {"house before the start",
         h,
         0,
         {},
         U"Nur A und B haben einen ungeraden Grad. Starte bei einem von beiden, dann endest du "
         U"beim anderen.",
         U"Nur A und B haben einen ungeraden Grad. Starte bei einem von beiden, dann endest du "
         U"beim anderen. Wähle einen Startknoten."},
        {"house from E",
         h,
         U'E',
         {},
         U"Von E aus kannst du nicht alle Kanten ablaufen. Nur A und B haben einen ungeraden Grad. "
         U"Starte lieber bei A oder B, oder probier es trotzdem von hier.",
         U"Von E aus kannst du nicht alle Kanten ablaufen. Nur A und B haben einen ungeraden Grad. "
         U"Starte lieber bei A oder B, oder probier es trotzdem von hier."},
        {"house from E, one edge on",
         h,
         U'E',
         {6},
         U"Von hier aus kannst du nicht mehr alle Kanten ablaufen. A, B, C und E haben noch einen "
         U"ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende. Mit „Zurück“ nimmst du "
         U"Kanten zurück.",
         U"Du bist bei C. Von hier aus kannst du nicht mehr alle Kanten ablaufen. A, B, C und E "
         U"haben noch einen ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende. Mit "
         U"„Zurück“ nimmst du Kanten zurück."},
        {"two odd left, but elsewhere",
         {U"AE", U"EF", U"FA", U"AB", U"BC", U"CA", U"CD"},
         U'A',
         {0, 1, 2},
         U"Von hier aus kannst du nicht mehr alle Kanten ablaufen. Nur C und D haben noch einen "
         U"ungeraden Grad, du bist aber bei A. Mit „Zurück“ nimmst du Kanten zurück.",
         U"Du bist bei A. Von hier aus kannst du nicht mehr alle Kanten ablaufen. Nur C und D "
         U"haben "
         U"noch einen ungeraden Grad, du bist aber bei A. Mit „Zurück“ nimmst du Kanten zurück."},
        {"four odd",
         {U"AC", U"AC", U"BC", U"BC", U"AD", U"BD", U"CD"},
         0,
         {},
         U"Du kannst nicht alle Kanten ablaufen, egal wo du startest. A, C, B und D haben einen "
         U"ungeraden Grad. Erlaubt "
         U"sind höchstens 2: Start und Ende.",
         U"Du kannst nicht alle Kanten ablaufen, egal wo du startest. A, C, B und D haben einen "
         U"ungeraden Grad. Erlaubt "
         U"sind höchstens 2: Start und Ende. Wähle trotzdem einen Startknoten und probier es."},
        {"pieces, a start picked",
         {U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"},
         U'A',
         {},
         U"Du kannst nicht alle Kanten ablaufen, egal wo du startest. Die Kanten bilden 2 Teile, "
         U"und "
         U"kein Weg kommt von einem zum anderen. Probier trotzdem, wie weit du kommst.",
         U"Du kannst nicht alle Kanten ablaufen, egal wo du startest. Die Kanten bilden 2 Teile, "
         U"und "
         U"kein Weg kommt von einem zum anderen. Probier trotzdem, wie weit du kommst."},
        {"a square with a tail: the rest in pieces",
         {U"AB", U"BC", U"CD", U"DA", U"AE", U"EF"},
         U'E',
         {4, 0},
         U"Von hier aus kannst du nicht mehr alle Kanten ablaufen. Die übrigen Kanten bilden 2 "
         U"Teile, "
         U"und kein Weg kommt von einem zum anderen. Mit „Zurück“ nimmst du Kanten zurück.",
         U"Du bist bei B. Von hier aus kannst du nicht mehr alle Kanten ablaufen. Die übrigen "
         U"Kanten "
         U"bilden 2 Teile, und kein Weg kommt von einem zum anderen. Mit „Zurück“ nimmst du "
         U"Kanten zurück."},
        {"arrows, in as many as out everywhere",
         {U"AB", U"BC", U"CA"},
         0,
         {},
         U"Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus. Starte, wo du willst: "
         U"Du kommst dort wieder an.",
         U"Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus. Starte, wo du willst: "
         U"Du kommst dort wieder an. Wähle einen Startknoten.",
         true},
        {"arrows from the wrong start",
         {U"AB", U"BC", U"CA", U"CD"},
         U'A',
         {},
         U"Von A aus kannst du nicht alle Pfeile ablaufen. Nur bei C führt ein Pfeil mehr hinaus "
         U"als hinein. Starte lieber dort, oder probier es trotzdem von hier.",
         U"Von A aus kannst du nicht alle Pfeile ablaufen. Nur bei C führt ein Pfeil mehr hinaus "
         U"als hinein. Starte lieber dort, oder probier es trotzdem von hier.",
         true},
        {"arrows that do not balance",
         {U"AB", U"AB"},
         0,
         {},
         U"Du kannst nicht alle Pfeile ablaufen, egal wo du startest. Bei A und B führen "
         U"ungleich viele Pfeile hinein und hinaus. Erlaubt ist nur: am Start 1 Pfeil mehr "
         U"hinaus, am Ende 1 Pfeil mehr hinein.",
         U"Du kannst nicht alle Pfeile ablaufen, egal wo du startest. Bei A und B führen "
         U"ungleich viele Pfeile hinein und hinaus. Erlaubt ist nur: am Start 1 Pfeil mehr "
         U"hinaus, am Ende 1 Pfeil mehr hinein. Wähle trotzdem einen Startknoten und probier es.",
         true},
        {"arrows in pieces, a start picked",
         {U"AB", U"BA", U"CD", U"DC"},
         U'A',
         {},
         U"Du kannst nicht alle Pfeile ablaufen, egal wo du startest. Die Pfeile bilden 2 Teile, "
         U"und kein Weg kommt von einem zum anderen. Probier trotzdem, wie weit du kommst.",
         U"Du kannst nicht alle Pfeile ablaufen, egal wo du startest. Die Pfeile bilden 2 Teile, "
         U"und kein Weg kommt von einem zum anderen. Probier trotzdem, wie weit du kommst.",
         true},
        {"arrows: a loop walked, the start of the rest elsewhere",
         {U"AA", U"AB", U"BC", U"CA", U"CD"},
         U'A',
         {0},
         U"Von hier aus kannst du nicht mehr alle Pfeile ablaufen. Nur bei C führt noch ein Pfeil "
         U"mehr hinaus als hinein, du bist aber bei A. Mit „Zurück“ nimmst du Pfeile zurück.",
         U"Du bist bei A. Von hier aus kannst du nicht mehr alle Pfeile ablaufen. Nur bei C führt "
         U"noch ein Pfeil mehr hinaus als hinein, du bist aber bei A. Mit „Zurück“ nimmst du "
         U"Pfeile zurück.",
         true},
        {"arrows: one step from the wrong start, the rest does not balance",
         {U"AB", U"BC", U"CA", U"CD"},
         U'A',
         {0},
         U"Von hier aus kannst du nicht mehr alle Pfeile ablaufen. Bei A, B, C und D führen noch "
         U"ungleich viele Pfeile hinein und hinaus. Erlaubt ist nur: am Start 1 Pfeil mehr "
         U"hinaus, am Ende 1 Pfeil mehr hinein. Mit „Zurück“ nimmst du Pfeile zurück.",
         U"Du bist bei B. Von hier aus kannst du nicht mehr alle Pfeile ablaufen. Bei A, B, C und "
         U"D führen noch ungleich viele Pfeile hinein und hinaus. Erlaubt ist nur: am Start 1 "
         U"Pfeil mehr hinaus, am Ende 1 Pfeil mehr hinein. Mit „Zurück“ nimmst du Pfeile zurück.",
         true},
        {"arrows: the rest in pieces",
         {U"AA", U"AB", U"BB"},
         U'A',
         {1},
         U"Von hier aus kannst du nicht mehr alle Pfeile ablaufen. Die übrigen Pfeile bilden 2 "
         U"Teile, und kein Weg kommt von einem zum anderen. Mit „Zurück“ nimmst du Pfeile "
         U"zurück.",
         U"Du bist bei B. Von hier aus kannst du nicht mehr alle Pfeile ablaufen. Die übrigen "
         U"Pfeile bilden 2 Teile, und kein Weg kommt von einem zum anderen. Mit „Zurück“ nimmst "
         U"du Pfeile zurück.",
         true},
    };
    for (const StartFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebung u(AusKanten(f.kanten), f.pfeile);
        // Zero stands for no start, so the practice stays as built and the hint before the choice
        // is tested.
        if (f.start != 0) {
            // A fatal assertion leaves the whole test, so the rows after a bad start are not run.
            ASSERT_TRUE(u.Beginne(f.start));
        }
        for (const int k : f.zuege) {
            const Urteil urteil = u.Gehe(k);
            // Both verdicts mean the step was taken. Any other would leave the walk where it was,
            // and the sentences would then be compared for a position the row does not mean.
            // Warnings have to pass, because several rows go wrong deliberately.
            ASSERT_TRUE(urteil == Urteil::Erlaubt || urteil == Urteil::Warnung);
        }
        EXPECT_EQ(Tipptext(u), f.tipp);
        EXPECT_EQ(Standtext(u), f.stand);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
