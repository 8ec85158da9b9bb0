// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/uebung.h"

#include <gtest/gtest.h>

#include <random>

#include "graph_test_support.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

// Walks graphs edge by edge in the practice mode and checks its verdicts, states and German
// sentences, first on tables of moves, then on random multigraphs. A round takes a graph, picks a
// start with Beginne, moves on with Gehe and steps back with Zurueck. Edges go by their place in
// the list, from 0, so the order of a row's edges fixes what its move numbers mean. Only A is
// listed as a node here; other letters come in through the edges. For the random graphs
// KannAllesGehen tells, without the practice code, whether a full walk is still open.
TGraph AusKanten(std::initializer_list<std::u32string_view> kanten) {
    return Gelesen(Z({U"A"}), Z(kanten));
}

// Must differ from the edge numbers the table tries, and -1 is one of them: it stands there for an
// edge that does not exist.
constexpr int Zurueck = -100;  // a move in the table that takes back the last edge

// The edge number may lie outside the list on purpose: with three edges, 3 and -1 both have to
// give KeineKante.
struct Zug {
    int kante;
    Urteil urteil;  // for Zurueck: Erlaubt when something was taken back, else KeineKante
};

// The lists own nothing: they view arrays that live as long as the table they are written in, so a
// row must not outlive it. State and chain are compared once, after the last move.
struct Fall {
    const char* name;
    std::initializer_list<std::u32string_view> kanten;
    Buchstabe start;
    std::initializer_list<Zug> zuege;
    Stand stand;
    // One "XY-" per step in the direction walked, so an edge typed AB but walked from B shows as
    // BA-.
    std::u32string kette;
};

TEST(Uebung, MovesTable) {
    using enum Urteil;
    // The triangle row from C: edge 3 leads to D and leaves AB, BC and CA out of reach, hence the
    // warning. After the undo, edges 1, 0 and 2 go C-B-A-C, and edge 3 is now plainly allowed,
    // since taking it leaves nothing behind.
    const Fall faelle[] = {
        {"a loop is one step and no bridge",
         {U"AA", U"AB"},
         U'A',
         {{0, Erlaubt}, {1, Erlaubt}},
         Stand::Eulerweg,
         U"AA-AB-"},
        {"burning a bridge with a loop still free warns, and the move is made",
         {U"AA", U"AB"},
         U'A',
         {{1, Warnung}},
         Stand::Festgefahren,
         U"AB-"},
        {"stuck after a bridge, undo, then round the triangle; the last bridge is no warning",
         {U"AB", U"BC", U"CA", U"CD"},
         U'C',
         {{3, Warnung}, {Zurueck, Erlaubt}, {1, Erlaubt}, {0, Erlaubt}, {2, Erlaubt}, {3, Erlaubt}},
         Stand::Eulerweg,
         U"CB-BA-AC-CD-"},
        {"parallel edges are no bridge; a bridge beside them warns",
         {U"AB", U"BA", U"BC"},
         U'B',
         {{2, Warnung}, {Zurueck, Erlaubt}, {0, Erlaubt}, {1, Erlaubt}, {2, Erlaubt}},
         Stand::Eulerweg,
         U"BA-AB-BC-"},
        {"wrong letter, walked twice, no such edge",
         {U"AB", U"BC", U"CA"},
         U'A',
         {{1, NichtHier},
          {0, Erlaubt},
          {0, SchonGegangen},
          {3, KeineKante},
          {-1, KeineKante},
          {1, Erlaubt},
          {2, Erlaubt}},
         Stand::Eulerkreis,
         U"AB-BC-CA-"},
        {"an edge is walked against its typed order",
         {U"AB", U"BA"},
         U'A',
         {{1, Erlaubt}, {0, Erlaubt}},
         Stand::Eulerkreis,
         U"AB-BA-"},
        {"undo with nothing walked keeps the start",
         {U"AB", U"BA"},
         U'B',
         {{Zurueck, KeineKante}, {0, Erlaubt}},
         Stand::Unterwegs,
         U"BA-"},
        {"stuck at the start with edges left elsewhere",
         {U"AB", U"BA", U"CD", U"DC"},
         U'A',
         {{0, Erlaubt}, {1, Erlaubt}, {2, NichtHier}},
         Stand::Festgefahren,
         U"AB-BA-"},
    };
    for (const auto& f : faelle) {
        Uebung u(AusKanten(f.kanten));
        // A refused start ends the whole test, not just this row, because the moves after it would
        // mean nothing.
        ASSERT_TRUE(u.Beginne(f.start)) << f.name;
        int schritt = 0;
        for (const Zug& z : f.zuege) {
            // Counts from 1 and before the branch, so that undos count too and the number in a
            // message is the move's place in the row.
            ++schritt;
            // Has to come before Pruefe, which would take -100 for the number of an edge.
            if (z.kante == Zurueck) {
                EXPECT_EQ(u.Zurueck(), z.urteil == Urteil::Erlaubt)
                    << f.name << ", move " << schritt;
                continue;
            }
            // Asked before the move: once Gehe has walked the edge, the answer would be
            // SchonGegangen.
            EXPECT_EQ(u.Pruefe(z.kante), z.urteil) << f.name << ", move " << schritt;
            const std::size_t vorher = u.Kanten().size();
            EXPECT_EQ(u.Gehe(z.kante), z.urteil) << f.name << ", move " << schritt;
            // A warning does not hold the move back. Only a refusal must leave the list of walked
            // edges at its old length.
            const bool zieht = z.urteil == Erlaubt || z.urteil == Warnung;
            EXPECT_EQ(u.Kanten().size(), vorher + (zieht ? 1 : 0))
                << f.name << ", move " << schritt;
        }
        EXPECT_EQ(u.Zustand(), f.stand) << f.name;
        EXPECT_EQ(u.AlsKette(), f.kette) << f.name;
        // The step array has a fixed size and only its first Anzahl entries belong to the walk, so
        // just these are compared.
        const TWeg w = u.AlsWeg();
        EXPECT_EQ(std::vector<int>(w.KanteJeSchritt.begin(), w.KanteJeSchritt.begin() + w.Anzahl),
                  u.Kanten())
            << f.name;
        // back() needs at least one step; a row whose moves were all taken back would have to
        // stand at its start again.
        EXPECT_EQ(u.Hier(), u.Schritte().empty() ? f.start : u.Schritte().back().Nach) << f.name;
    }
}

TEST(Uebung, StartIsChosenFirstAndOnlyWhereAnEdgeIs) {
    Uebung u(AusKanten({U"AB", U"BC"}));
    EXPECT_EQ(u.Zustand(), Stand::OhneStart);
    // Edge 0 exists and is free, yet the missing start is what the verdict names.
    EXPECT_EQ(u.Gehe(0), Urteil::OhneStart);
    EXPECT_EQ(u.Tipp(), -1);
    // No edge touches Z, so the choice is refused and the start stays unset.
    EXPECT_FALSE(u.Beginne(U'Z'));
    EXPECT_EQ(u.Start(), KeinBuchstabe);
    ASSERT_TRUE(u.Beginne(U'A'));
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);
    // Choosing again starts over.
    ASSERT_TRUE(u.Beginne(U'C'));
    EXPECT_EQ(u.AlsKette(), U"");
    // Edge 1 is typed BC and gets walked from C, which makes the chain CB-. That it is allowed and
    // stands alone also shows that the earlier step over edge 0 is gone.
    EXPECT_EQ(u.Gehe(1), Urteil::Erlaubt);
    EXPECT_EQ(u.AlsKette(), U"CB-");

    // A is a listed node here, but with no edge at it that is not enough for a start.
    Uebung leer(AusKanten({}));
    EXPECT_FALSE(leer.Beginne(U'A'));
}

TEST(Uebung, SentencesNameTheLetters) {
    // A triangle with a tail: C has degree 3 and D has degree 1, A and B have 2. Full walks
    // therefore run between C and D, and CD is the bridge.
    Uebung u(AusKanten({U"AB", U"BC", U"CA", U"CD"}));
    EXPECT_EQ(Tipptext(u),
              U"Nur C und D haben einen ungeraden Grad. Starte bei einem von "
              U"beiden, dann endest du beim anderen.");
    EXPECT_EQ(Standtext(u), Tipptext(u) + U" Wähle einen Startknoten.");
    EXPECT_EQ(KeinStarttext(U'Z'), U"An Z hängt keine Kante.");
    ASSERT_TRUE(u.Beginne(U'C'));
    ASSERT_EQ(u.Gehe(1), Urteil::Erlaubt);  // now at B
    EXPECT_EQ(Urteilstext(u, u.Pruefe(3)), U"Diese Kante hängt nicht an B.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(1)), U"Diese Kante ist schon benutzt.");
    // The four edges are numbered 0 to 3, so 7 names none.
    EXPECT_EQ(Urteilstext(u, u.Pruefe(7)), U"Diese Kante gibt es nicht.");
    // An allowed move has nothing to explain, so its sentence is empty.
    EXPECT_EQ(Urteilstext(u, u.Pruefe(0)), U"");
    EXPECT_EQ(Standtext(u), U"Du bist bei B. Noch 3 Kanten.");
    // At B the edge BC is used up and AB is left, so the tip names it in walking direction, from B
    // to A.
    EXPECT_EQ(Tipptext(u), U"Tipp: Nimm die Kante von B nach A.");
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);
    ASSERT_EQ(u.Gehe(2), Urteil::Erlaubt);  // back at C, the bridge and nothing else left
    EXPECT_EQ(Standtext(u), U"Du bist bei C. Noch 1 Kante.");
    ASSERT_EQ(u.Gehe(3), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(u),
              U"Geschafft! Du hast alle Kanten abgelaufen, von C nach D: ein Eulerweg.");
    EXPECT_EQ(Tipptext(u), U"Du hast schon alle Kanten abgelaufen.");

    // Starting again drops the finished walk. Taking the bridge first now strands the three edges
    // of the triangle.
    ASSERT_TRUE(u.Beginne(U'C'));
    EXPECT_EQ(u.Gehe(3), Urteil::Warnung);
    // The verdict is handed in as a constant because Pruefe would now call edge 3 already walked.
    EXPECT_EQ(Urteilstext(u, Urteil::Warnung),
              U"Vorsicht: Nach dieser Kante kommst du nicht mehr zu allen Kanten.");
    EXPECT_EQ(Standtext(u),
              U"Du steckst bei D fest: Dort ist keine Kante mehr frei, aber 3 Kanten sind noch "
              U"übrig.");
    EXPECT_EQ(Tipptext(u),
              U"Bei D ist keine Kante mehr frei. Mit „Zurück“ nimmst du Kanten "
              U"zurück.");

    // Leaves exactly one edge over, for the singular form. The step draws no warning, since no
    // walk from A could have covered both pieces.
    Uebung getrennt(AusKanten({U"AB", U"CD"}));
    ASSERT_TRUE(getrennt.Beginne(U'A'));
    ASSERT_EQ(getrennt.Gehe(0), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(getrennt),
              U"Du steckst bei B fest: Dort ist keine Kante mehr frei, aber 1 Kante ist noch "
              U"übrig.");

    // The walk ends where it began, which asks for the circuit's sentence and not the one naming
    // two ends.
    Uebung kreis(AusKanten({U"AB", U"BA"}));
    ASSERT_TRUE(kreis.Beginne(U'A'));
    ASSERT_EQ(kreis.Gehe(1), Urteil::Erlaubt);
    ASSERT_EQ(kreis.Gehe(0), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(kreis),
              U"Geschafft! Du hast alle Kanten abgelaufen und bist wieder bei "
              U"A: ein Eulerkreis.");
}

// Where to start, before and after a start is picked and mid-walk, on a table: all even,
// two odd (the house), more odd, pieces; a start that cannot work, and a walk that went wrong.
struct StartFall {
    const char* name;
    std::initializer_list<std::u32string_view> kanten;
    Buchstabe start;  // 0: no start picked
    std::initializer_list<int> zuege;
    std::u32string_view tipp;
    // Differs from the tip by its frame: before a start an invitation to choose one follows, after
    // a move "Du bist bei ..." comes first, and with a start but no move the two are equal.
    std::u32string_view stand;
};

TEST(Uebung, TeachesTheStartTable) {
    using testing::PrintTo;
    // Odd degrees are at A and B, 3 each; C and D have 4 and E has 2.
    const std::u32string_view haus[] = {U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"};
    const auto h = std::initializer_list<std::u32string_view>{haus[0], haus[1], haus[2], haus[3],
                                                              haus[4], haus[5], haus[6], haus[7]};
    // Degrees count only the edges left. The house from E after edge 6 (CE) has A 3, B 3, C 3 and
    // E 1, so four odd letters are named, in the order the edges first mention them. In the last
    // row, edges 4 and 0 leave BC, CD, DA and EF: A, B, E and F are odd as well, but the sentence
    // expected is the one about the 2 pieces.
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
         U"Von E aus kommst du nicht durch alle Kanten. Nur A und B haben einen ungeraden Grad. "
         U"Starte lieber bei A oder B, oder probier es trotzdem von hier.",
         U"Von E aus kommst du nicht durch alle Kanten. Nur A und B haben einen ungeraden Grad. "
         U"Starte lieber bei A oder B, oder probier es trotzdem von hier."},
        {"house from E, one edge on",
         h,
         U'E',
         {6},
         U"Von hier aus kommst du nicht mehr durch alle Kanten. A, B, C und E haben noch einen "
         U"ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende. Mit „Zurück“ nimmst du "
         U"Kanten zurück.",
         U"Du bist bei C. Von hier aus kommst du nicht mehr durch alle Kanten. A, B, C und E "
         U"haben noch einen ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende. Mit "
         U"„Zurück“ nimmst du Kanten zurück."},
        {"two odd left, but elsewhere",
         {U"AE", U"EF", U"FA", U"AB", U"BC", U"CA", U"CD"},
         U'A',
         {0, 1, 2},
         U"Von hier aus kommst du nicht mehr durch alle Kanten. Nur C und D haben noch einen "
         U"ungeraden Grad, du bist aber bei A. Mit „Zurück“ nimmst du Kanten zurück.",
         U"Du bist bei A. Von hier aus kommst du nicht mehr durch alle Kanten. Nur C und D haben "
         U"noch einen ungeraden Grad, du bist aber bei A. Mit „Zurück“ nimmst du Kanten zurück."},
        {"four odd",
         {U"AC", U"AC", U"BC", U"BC", U"AD", U"BD", U"CD"},
         0,
         {},
         U"Kein Weg kommt durch alle Kanten. A, C, B und D haben einen ungeraden Grad. Erlaubt "
         U"sind höchstens 2: Start und Ende.",
         U"Kein Weg kommt durch alle Kanten. A, C, B und D haben einen ungeraden Grad. Erlaubt "
         U"sind höchstens 2: Start und Ende. Wähle trotzdem einen Startknoten und probier es."},
        {"pieces, a start picked",
         {U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"},
         U'A',
         {},
         U"Kein Weg kommt durch alle Kanten, egal wo du startest. Die Kanten bilden 2 Teile, und "
         U"kein Weg kommt von einem zum anderen. Probier trotzdem, wie weit du kommst.",
         U"Kein Weg kommt durch alle Kanten, egal wo du startest. Die Kanten bilden 2 Teile, und "
         U"kein Weg kommt von einem zum anderen. Probier trotzdem, wie weit du kommst."},
        {"a square with a tail: the rest in pieces",
         {U"AB", U"BC", U"CD", U"DA", U"AE", U"EF"},
         U'E',
         {4, 0},
         U"Von hier aus kommst du nicht mehr durch alle Kanten. Die übrigen Kanten bilden 2 Teile, "
         U"und kein Weg kommt von einem zum anderen. Mit „Zurück“ nimmst du Kanten zurück.",
         U"Du bist bei B. Von hier aus kommst du nicht mehr durch alle Kanten. Die übrigen Kanten "
         U"bilden 2 Teile, und kein Weg kommt von einem zum anderen. Mit „Zurück“ nimmst du "
         U"Kanten zurück."},
    };
    for (const StartFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Uebung u(AusKanten(f.kanten));
        // Without this call the exercise stays without a start, which is the state the rows with 0
        // are about.
        if (f.start != 0) {
            ASSERT_TRUE(u.Beginne(f.start));
        }
        for (const int k : f.zuege) {
            // Makes sure that the row's moves join up; whether one is allowed or warned about is
            // not the matter here.
            ASSERT_NE(u.Gehe(k), Urteil::NichtHier);
        }
        EXPECT_EQ(Tipptext(u), f.tipp);
        EXPECT_EQ(Standtext(u), f.stand);
    }
}

// The house from E: no walk through all edges is possible, so no edge is warned about,
// although C–E is a bridge of nothing and D–E neither; the words say why instead.
TEST(Uebung, NoWarningWhereNoChoiceCanSaveTheWalk) {
    Uebung u(AusKanten({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"}));
    ASSERT_TRUE(u.Beginne(U'E'));
    ASSERT_EQ(u.Gehe(6), Urteil::Erlaubt);  // E–C
    ASSERT_EQ(u.Gehe(1), Urteil::Erlaubt);  // C–B
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);  // B–A
    ASSERT_EQ(u.Gehe(3), Urteil::Erlaubt);  // A–D; left: C–D, A–C, B–D, D–E
    // With C–D, A–C, B–D and D–E left, A, B, D and E are odd, so no walk from D can take them all.
    // IstBruecke looks at the edges alone and still says yes; the verdict also depends on whether
    // there was a full walk to lose.
    EXPECT_TRUE(IstBruecke(u.Graph(), u.GegangeneKanten(), 7));
    EXPECT_EQ(u.Pruefe(7), Urteil::Erlaubt) << "D–E cuts nothing a walk could still reach";
}

// On random multigraphs, from random points of random walks: the tip exists exactly when a
// full walk is still possible, and leads to one; when it is, the warning comes exactly
// before the moves after which it is not.
TEST(Uebung, TipAndWarningAgreeWithBruteForce) {
    // A fixed seed, and letters drawn by remainder instead of a library distribution, make a case
    // number in a failure message lead to the same graph again.
    std::mt19937 zufall(2212);
    int tipps = 0;
    int warnungen = 0;
    for (int versuch = 0; versuch < 2000; ++versuch) {
        const TGraph g = ZufallsMultigraph(zufall, 8);
        Uebung u(g);
        // Taking an end of a random edge guarantees a letter that has an edge; a letter from the
        // node list might have none and be refused.
        ASSERT_TRUE(u.Beginne(g.Kanten[zufall() % g.AnzKanten].Ende));
        // More rounds than the at most 8 edges, so that walks also reach their end or a dead end
        // and go back from there.
        for (int zug = 0; zug < 12; ++zug) {
            const Buchstabe hier = u.Hier();
            // With no edge left the search answers true, but there is nothing to tip; the first
            // condition keeps the two sides comparable.
            const bool moeglich = u.AnzUebrig() > 0 && KannAllesGehen(g, u.GegangeneKanten(), hier);
            const int tipp = u.Tipp();
            ASSERT_EQ(tipp >= 0, moeglich) << "case " << versuch << ", move " << zug;
            if (tipp >= 0) {
                ++tipps;
                // The tip is tried on a copy, because the checks below still need the walk at its
                // present point.
                Uebung probe = u;
                ASSERT_EQ(probe.Gehe(tipp), Urteil::Erlaubt) << "case " << versuch;
                ASSERT_TRUE(KannAllesGehen(g, probe.GegangeneKanten(), probe.Hier()))
                    << "case " << versuch << ", move " << zug;
            }
            // Holds the moves that can be made, warned ones included, so that the random walk also
            // strays into positions with no full walk.
            std::vector<int> frei;
            for (int k = 0; k < g.AnzKanten; ++k) {
                const Urteil urteil = u.Pruefe(k);
                if (urteil != Urteil::Erlaubt && urteil != Urteil::Warnung) {
                    continue;
                }
                frei.push_back(k);
                // Where no choice keeps a full walk possible, none is warned about.
                ASSERT_TRUE(moeglich || urteil != Urteil::Warnung)
                    << "case " << versuch << ", move " << zug << ", edge " << k;
                if (moeglich) {
                    Uebung probe = u;
                    probe.Gehe(k);
                    const bool bleibt = KannAllesGehen(g, probe.GegangeneKanten(), probe.Hier());
                    // Holds in both directions: a harmful move without a warning fails, and so
                    // does a warning before a harmless move.
                    ASSERT_EQ(urteil == Urteil::Warnung, !bleibt)
                        << "case " << versuch << ", move " << zug << ", edge " << k;
                    warnungen += !bleibt;
                }
            }
            // The empty case must be tested first, as the other branch takes a remainder by the
            // size. Otherwise about one round in six goes back; with nothing walked yet that
            // changes nothing.
            if (frei.empty() || zufall() % 6 == 0) {
                u.Zurueck();
            } else {
                u.Gehe(frei[zufall() % frei.size()]);
            }
        }
    }
    // Guards the generator: tips and warnings must both be common.
    EXPECT_GT(tipps, 1000);
    EXPECT_GT(warnungen, 200);
}

// Following the tips from a start that allows a full walk always walks every edge.
TEST(Uebung, FollowingTheTipsCompletesTheWalk) {
    std::mt19937 zufall(99);
    for (int versuch = 0; versuch < 2000; ++versuch) {
        const TGraph g = ZufallsMultigraph(zufall, 10);
        const Buchstabe start = g.Kanten[0].Anfang;
        Uebung u(g);
        ASSERT_TRUE(u.Beginne(start));
        // The empty set means that no edge is walked yet. Starts without a full walk are skipped,
        // as the tips promise nothing there.
        if (!KannAllesGehen(g, {}, start)) {
            continue;
        }
        // Ends because an allowed step uses up an edge and Tipp gives -1 when none is left. It
        // would give -1 on a lost walk too, which is why the count of edges left is checked
        // afterwards.
        for (int k = u.Tipp(); k >= 0; k = u.Tipp()) {
            ASSERT_EQ(u.Gehe(k), Urteil::Erlaubt) << "case " << versuch;
        }
        ASSERT_EQ(u.AnzUebrig(), 0) << "case " << versuch;
        EXPECT_EQ(u.Zustand(), u.Hier() == start ? Stand::Eulerkreis : Stand::Eulerweg);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
