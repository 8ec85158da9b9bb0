// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/uebung.h"

#include <gtest/gtest.h>

#include <random>

#include "graph_test_support.h"
#include "pfeile_probieren.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

// The node list names just A; the other letters come in through the edges, which may use letters
// the list lacks. An empty edge list gives a graph without edges.
TGraph AusKanten(std::initializer_list<std::u32string_view> kanten) {
    return Gelesen(Z({U"A"}), Z(kanten));
}

// The value must differ from every index the table tries as an edge, -1 included, since a row uses
// -1 to ask for an edge that does not exist.
constexpr int Zurueck = -100;  // a move in the table that takes back the last edge

struct Zug {
    int kante;
    Urteil urteil;  // for Zurueck: Erlaubt when something was taken back, else KeineKante
};

// The lists do not own their elements, which live as long as the table whose braces they were
// written in; a Fall built in a function and returned would be left with dangling lists. The state
// and the chain are those after the last move.
struct Fall {
    const char* name;
    std::initializer_list<std::u32string_view> kanten;
    Buchstabe start;
    std::initializer_list<Zug> zuege;
    Stand stand;
    std::u32string kette;
    bool pfeile = false;  // the edges are arrows
};

TEST(Uebung, MovesTable) {
    using enum Urteil;
    // In the triangle with a tail, C–D first (edge 3) strands the walk at D with three edges left,
    // hence Warnung; after the undo, edges 1, 0 and 2 lead back to C, and the same edge 3, now the
    // last one, is plain Erlaubt.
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
        {"an arrow is walked only from its start",
         {U"AB", U"BA"},
         U'A',
         {{1, GegenPfeil}, {0, Erlaubt}, {0, SchonGegangen}, {1, Erlaubt}},
         Stand::Eulerkreis,
         U"AB-BA-",
         true},
        {"round a triangle of arrows: one leads elsewhere, one points here",
         {U"AB", U"BC", U"CA"},
         U'A',
         {{1, NichtHier}, {2, GegenPfeil}, {0, Erlaubt}, {1, Erlaubt}, {2, Erlaubt}},
         Stand::Eulerkreis,
         U"AB-BC-CA-",
         true},
        {"a loop of arrows first; leaving it first warns",
         {U"AA", U"AB"},
         U'A',
         {{1, Warnung}, {Zurueck, Erlaubt}, {0, Erlaubt}, {1, Erlaubt}},
         Stand::Eulerweg,
         U"AA-AB-",
         true},
        {"parallel and opposite arrows",
         {U"AB", U"AB", U"BA"},
         U'A',
         {{2, GegenPfeil}, {1, Erlaubt}, {0, GegenPfeil}, {2, Erlaubt}, {0, Erlaubt}},
         Stand::Eulerweg,
         U"AB-BA-AB-",
         true},
        {"stuck where no arrow leads out, with arrows left",
         {U"AB", U"AC", U"CA"},
         U'A',
         {{0, Warnung}, {1, NichtHier}},
         Stand::Festgefahren,
         U"AB-",
         true},
        {"what the edges walk from A, the arrows cannot: no warning where nothing helps",
         {U"AB", U"CB"},
         U'A',
         {{1, NichtHier}, {0, Erlaubt}, {1, GegenPfeil}},
         Stand::Festgefahren,
         U"AB-",
         true},
    };
    for (const auto& f : faelle) {
        Uebung u(AusKanten(f.kanten), f.pfeile);
        ASSERT_TRUE(u.Beginne(f.start)) << f.name;
        // Undos count as moves too, so the number in a failure message is the position in the
        // row's list, from 1.
        int schritt = 0;
        for (const Zug& z : f.zuege) {
            ++schritt;
            // The marker goes to the undo and skips the rest, where it would be tested as an edge
            // index. The undo answers with a bool, so the row's Erlaubt stands for true and
            // KeineKante for false.
            if (z.kante == Zurueck) {
                EXPECT_EQ(u.Zurueck(), z.urteil == Urteil::Erlaubt)
                    << f.name << ", move " << schritt;
                continue;
            }
            // Asking must come before walking: once Gehe has taken edge 0, asking about edge 0
            // would give SchonGegangen. Both must give the same verdict.
            EXPECT_EQ(u.Pruefe(z.kante), z.urteil) << f.name << ", move " << schritt;
            const std::size_t vorher = u.Kanten().size();
            EXPECT_EQ(u.Gehe(z.kante), z.urteil) << f.name << ", move " << schritt;
            // A warning does not hold the move back, so it adds an edge just as Erlaubt does;
            // every other verdict must leave the walk at its old length.
            const bool zieht = z.urteil == Erlaubt || z.urteil == Warnung;
            EXPECT_EQ(u.Kanten().size(), vorher + (zieht ? 1 : 0))
                << f.name << ", move " << schritt;
        }
        EXPECT_EQ(u.Zustand(), f.stand) << f.name;
        EXPECT_EQ(u.AlsKette(), f.kette) << f.name;
        const TWeg w = u.AlsWeg();
        // The array in the record has room beyond the walk, so only its first Anzahl entries are
        // compared.
        EXPECT_EQ(std::vector<int>(w.KanteJeSchritt.begin(), w.KanteJeSchritt.begin() + w.Anzahl),
                  u.Kanten())
            << f.name;
        // With no step taken the walk stands at its start; the test for empty also keeps back()
        // from being called on an empty list.
        EXPECT_EQ(u.Hier(), u.Schritte().empty() ? f.start : u.Schritte().back().Nach) << f.name;
    }
}

TEST(Uebung, StartIsChosenFirstAndOnlyWhereAnEdgeIs) {
    Uebung u(AusKanten({U"AB", U"BC"}));
    EXPECT_EQ(u.Zustand(), Stand::OhneStart);
    // Before a start is chosen even an existing edge is refused, with a verdict of its own, and
    // there is no tip.
    EXPECT_EQ(u.Gehe(0), Urteil::OhneStart);
    EXPECT_EQ(u.Tipp(), -1);
    EXPECT_FALSE(u.Beginne(U'Z'));
    // A refused start leaves none set, rather than the letter that was asked for.
    EXPECT_EQ(u.Start(), KeinBuchstabe);
    ASSERT_TRUE(u.Beginne(U'A'));
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);
    // Choosing again starts over.
    ASSERT_TRUE(u.Beginne(U'C'));
    // The walk A–B is gone and the start is now C, so edge 1, typed BC, is walked backwards and
    // gives CB.
    EXPECT_EQ(u.AlsKette(), U"");
    EXPECT_EQ(u.Gehe(1), Urteil::Erlaubt);
    EXPECT_EQ(u.AlsKette(), U"CB-");

    Uebung leer(AusKanten({}));
    // A is in the node list here, but being listed is not enough: no edge touches it.
    EXPECT_FALSE(leer.Beginne(U'A'));

    // Along arrows a start needs an arrow out.
    Uebung pfeile(AusKanten({U"AB", U"BC"}), true);
    // C is touched by the arrow from B, but that one leads in; B has the arrow to C and is
    // accepted.
    EXPECT_FALSE(pfeile.Beginne(U'C'));
    EXPECT_EQ(pfeile.Start(), KeinBuchstabe);
    EXPECT_TRUE(pfeile.Beginne(U'B'));
}

// The house from E: no walk through all edges is possible, so no edge is warned about,
// although C–E is a bridge of nothing and D–E neither; the words say why instead.
TEST(Uebung, NoWarningWhereNoChoiceCanSaveTheWalk) {
    // A and B have three edges each, and C, D and E an even number, so a walk through all edges
    // has to begin at A or B. From E it is lost before the first move.
    Uebung u(AusKanten({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"}));
    ASSERT_TRUE(u.Beginne(U'E'));
    ASSERT_EQ(u.Gehe(6), Urteil::Erlaubt);  // E–C
    ASSERT_EQ(u.Gehe(1), Urteil::Erlaubt);  // C–B
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);  // B–A
    ASSERT_EQ(u.Gehe(3), Urteil::Erlaubt);  // A–D; left: C–D, A–C, B–D, D–E
    // D–E is the last edge left at E, so it is a bridge, and other edges are still free at D. A
    // rule that looked at bridges alone would warn here.
    EXPECT_TRUE(IstBruecke(u.Graph(), u.GegangeneKanten(), 7));
    EXPECT_EQ(u.Pruefe(7), Urteil::Erlaubt) << "D–E cuts nothing a walk could still reach";
}

// The random graphs of both kinds, and the brute force that walks them.
struct Art {
    const char* name;
    bool pfeile;
    TGraph (*zufall)(std::mt19937&, int);
    // The walked edges and the letter where the walk stands go in; the answer is whether all
    // remaining edges can still be walked from there.
    bool (*allesMoeglich)(const TGraph&, std::bitset<MaxKanten>, Buchstabe);
    int mindestTipps, mindestWarnungen;  // guards the generator: both must be common
};

// Arrows: half of them round trips with one arrow perhaps dropped, which random arrows
// alone would rarely give a walk through.
TGraph ZufallsPfeile(std::mt19937& zufall, int maxKanten) {
    return zufall() % 2 ? ZufallsPfeilrunde(zufall, maxKanten)
                        : ZufallsPfeilgraph(zufall, maxKanten);
}

// Flag, generator and brute force of a row belong together: KannAllesGehen takes an edge from
// either end, so on arrows it would call walks possible that run against them.
const Art Arten[] = {
    {"edges", false, ZufallsMultigraph, KannAllesGehen, 1000, 200},
    {"arrows", true, ZufallsPfeile, KannAllePfeileGehen, 4000, 500},
};

// On random multigraphs, from random points of random walks: the tip exists exactly when a
// full walk is still possible, and leads to one; when it is, the warning comes exactly
// before the moves after which it is not. Along arrows, only an arrow out of where the walk
// stands can be taken, and one that points here is refused as such.
TEST(Uebung, TipAndWarningAgreeWithBruteForce) {
    for (const Art& art : Arten) {
        SCOPED_TRACE(art.name);
        // The fixed seed gives the same graphs and moves on each run, so a reported case can be
        // found again. An extra draw anywhere shifts all the cases after it.
        std::mt19937 zufall(2212);
        int tipps = 0;
        int warnungen = 0;
        for (int versuch = 0; versuch < 2000; ++versuch) {
            const TGraph g = art.zufall(zufall, 8);
            // An edge is drawn next by a remainder of the edge count, which must not be zero.
            // ZufallsMultigraph makes at least one edge, but the test does not rely on that for
            // both kinds.
            if (g.AnzKanten == 0) {
                continue;
            }
            Uebung u(g, art.pfeile);
            const TKante& erste = g.Kanten[zufall() % g.AnzKanten];
            // An arrow's start has an arrow out by definition, while its end may have none and be
            // refused; for plain edges either end will do.
            ASSERT_TRUE(u.Beginne(art.pfeile ? erste.Anfang : erste.Ende));
            // Twelve moves on at most eight edges leave room for undos and for walking on after
            // them.
            for (int zug = 0; zug < 12; ++zug) {
                const Buchstabe hier = u.Hier();
                // With no edge left KannAllesGehen answers true, as nothing remains to be walked,
                // but there is no tip to give then; the count keeps the two in step.
                const bool moeglich =
                    u.AnzUebrig() > 0 && art.allesMoeglich(g, u.GegangeneKanten(), hier);
                const int tipp = u.Tipp();
                ASSERT_EQ(tipp >= 0, moeglich) << "case " << versuch << ", move " << zug;
                if (tipp >= 0) {
                    ++tipps;
                    // The tip is tried on a copy, so that the walk under test stays where it is
                    // for the checks below.
                    Uebung probe = u;
                    ASSERT_EQ(probe.Gehe(tipp), Urteil::Erlaubt) << "case " << versuch;
                    ASSERT_TRUE(art.allesMoeglich(g, probe.GegangeneKanten(), probe.Hier()))
                        << "case " << versuch << ", move " << zug;
                }
                std::vector<int> frei;
                for (int k = 0; k < g.AnzKanten; ++k) {
                    const Urteil urteil = u.Pruefe(k);
                    const TKante& e = g.Kanten[k];
                    // Whether the edge can be left from here, walked or not. A loop at this letter
                    // counts for both kinds, since its Anfang is here.
                    const bool ab = e.Anfang == hier || (!art.pfeile && e.Ende == hier);
                    if (!u.GegangeneKanten()[k] && !ab) {
                        // For plain edges an end here would have made `ab` true, so those reaching
                        // this point do not touch the letter; an arrow may still end here, and
                        // that has to be told apart.
                        ASSERT_EQ(urteil, art.pfeile && e.Ende == hier ? Urteil::GegenPfeil
                                                                       : Urteil::NichtHier)
                            << "case " << versuch << ", move " << zug << ", edge " << k;
                        // A refused move must give the same verdict as the question did and leave
                        // the walk unchanged.
                        Uebung probe = u;
                        ASSERT_EQ(probe.Gehe(k), urteil);
                        ASSERT_EQ(probe.Kanten(), u.Kanten());
                    }
                    if (urteil != Urteil::Erlaubt && urteil != Urteil::Warnung) {
                        continue;
                    }
                    ASSERT_TRUE(ab);
                    frei.push_back(k);
                    // Where no choice keeps a full walk possible, none is warned about.
                    ASSERT_TRUE(moeglich || urteil != Urteil::Warnung)
                        << "case " << versuch << ", move " << zug << ", edge " << k;
                    // When the full walk was already lost, a warning is ruled out above; here it
                    // must come exactly when this edge is what loses it.
                    if (moeglich) {
                        Uebung probe = u;
                        probe.Gehe(k);
                        const bool bleibt =
                            art.allesMoeglich(g, probe.GegangeneKanten(), probe.Hier());
                        ASSERT_EQ(urteil == Urteil::Warnung, !bleibt)
                            << "case " << versuch << ", move " << zug << ", edge " << k;
                        warnungen += !bleibt;
                    }
                }
                // With edges left, being stuck must mean that no edge was found free. A finished
                // walk has other states, which the move table covers.
                if (u.AnzUebrig() > 0) {
                    ASSERT_EQ(u.Zustand(), frei.empty() ? Stand::Festgefahren : Stand::Unterwegs);
                }
                // A stuck or finished walk has no free edge to draw from and must step back;
                // otherwise about one move in six is an undo. At the start that undo changes
                // nothing.
                if (frei.empty() || zufall() % 6 == 0) {
                    u.Zurueck();
                } else {
                    // Warned edges are drawn as well, which is how the walk gets into positions
                    // where no full walk remains.
                    u.Gehe(frei[zufall() % frei.size()]);
                }
            }
        }
        EXPECT_GT(tipps, art.mindestTipps);
        EXPECT_GT(warnungen, art.mindestWarnungen);
    }
}

// Following the tips from a start that allows a full walk always walks every edge.
TEST(Uebung, FollowingTheTipsCompletesTheWalk) {
    for (const Art& art : Arten) {
        SCOPED_TRACE(art.name);
        std::mt19937 zufall(99);
        int gelaufen = 0;
        for (int versuch = 0; versuch < 2000; ++versuch) {
            const TGraph g = art.zufall(zufall, 10);
            if (g.AnzKanten == 0) {
                continue;
            }
            // This letter has an edge or arrow leading out in both kinds, so the start must be
            // accepted.
            const Buchstabe start = g.Kanten[0].Anfang;
            Uebung u(g, art.pfeile);
            ASSERT_TRUE(u.Beginne(start));
            // The empty set means no edge walked yet. Starts without a full walk are left out,
            // because no tip is due there.
            if (!art.allesMoeglich(g, {}, start)) {
                continue;
            }
            // The tip is -1 both when all edges are walked and when no full walk remains, so the
            // loop's end proves nothing by itself; the count of edges left decides.
            for (int k = u.Tipp(); k >= 0; k = u.Tipp()) {
                ASSERT_EQ(u.Gehe(k), Urteil::Erlaubt) << "case " << versuch;
            }
            ASSERT_EQ(u.AnzUebrig(), 0) << "case " << versuch;
            EXPECT_EQ(u.Zustand(), u.Hier() == start ? Stand::Eulerkreis : Stand::Eulerweg);
            ++gelaufen;
        }
        // Without this floor the test would pass even if nearly every graph had been skipped.
        EXPECT_GT(gelaufen, 500);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
