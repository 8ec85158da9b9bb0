// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The test along the arrows, its reasons, the search and the Euler path, against listing
// every walk and against the search rule carried out literally.
#include "graph/pfeile.h"

#include <gtest/gtest.h>

#include <random>

#include "graph/diagnose.h"
#include "graph_test_support.h"
#include "pfeile_probieren.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

// The circuit search on g finds a closed walk along every arrow, exactly the literal rule's,
// and its recorded moves replay to it.
::testing::AssertionResult SucheFolgtDerRegel(const TGraph& g) {
    // The caller must pass a graph that has a circuit, since a search that finds none counts as a
    // failure here.
    TWeg w;
    if (!SuchePfeilkreis(g, w)) {
        return ::testing::AssertionFailure() << "no circuit found";
    }
    if (auto ok = GehtJedenPfeilEinmal(w, g); !ok) {
        return ok;
    }
    // An empty walk has no last step: without the test for Anzahl the index would be -1. A walk of
    // one step closes only if it is a loop.
    if (w.Anzahl > 0 && w.Schritte[w.Anzahl - 1].Nach != w.Schritte[0].Von) {
        return ::testing::AssertionFailure() << "the walk does not close";
    }
    const WoertlicherLauf lauf = WoertlicheSuche(g, true);
    if (auto gleich = GleicheWege(w, lauf.Weg); !gleich) {
        return ::testing::AssertionFailure() << "against the literal rule: " << gleich.message();
    }
    // Filled while the recorded moves are replayed. The moves come from a call of their own on g,
    // so they must lead to the w found above.
    std::vector<int> drehungen;
    if (auto ok = ZuegeErgebenWeg(ZeichnePfeilsucheAuf(g), w, drehungen); !ok) {
        return ok;
    }
    // Equal walks are not enough: two searches may reach the same walk by different rotations, so
    // the runs are compared as well.
    if (drehungen != lauf.Drehungen) {
        return ::testing::AssertionFailure() << "the runs of rotations differ from the rule's";
    }
    return ::testing::AssertionSuccess();
}

TEST(Pfeile, TestReasonsSearchAndPathAgainstEveryWalkOnRandomMultigraphs) {
    // The fixed seed gives the same draws on each run, so the round named in a failure can be
    // found again. One draw more or less changes the graphs of the rounds after it.
    std::mt19937 zufall(2525);
    int kreise = 0, wege = 0, keine = 0;
    for (int runde = 0; runde < 1500; ++runde) {
        SCOPED_TRACE(::testing::Message() << "round " << runde);
        const TGraph g =
            runde % 3 == 0 ? ZufallsPfeilrunde(zufall, 7) : ZufallsPfeilgraph(zufall, 7);
        const Pfeildiagnose d = DiagnosePfeile(g);

        // The letters in the order of the undirected diagnosis, arrows counted one by one.
        const Diagnose ungerichtet = DiagnoseEulerkreis(g);
        // An ASSERT, because the loop below uses one index for both lists.
        ASSERT_EQ(d.Knoten.size(), ungerichtet.Knoten.size());
        for (std::size_t i = 0; i < d.Knoten.size(); ++i) {
            const Pfeilbefund& k = d.Knoten[i];
            EXPECT_EQ(k.Name, ungerichtet.Knoten[i].Name);
            EXPECT_EQ(k.Gelistet, ungerichtet.Knoten[i].Gelistet);
            // A loop counts once on each side: AA alone gives A one arrow in and one out, so it
            // never upsets the balance.
            int rein = 0, raus = 0;
            for (int p = 0; p < g.AnzKanten; ++p) {
                rein += g.Kanten[p].Ende == k.Name ? 1 : 0;
                raus += g.Kanten[p].Anfang == k.Name ? 1 : 0;
            }
            EXPECT_EQ(k.Rein, rein);
            EXPECT_EQ(k.Raus, raus);
        }
        // Without its listed letters the copy has no pieces made of a lone letter. With A, B, C
        // listed and the single arrow AB, one part is expected, not two.
        TGraph nurPfeile = g;
        nurPfeile.AnzKnoten = 0;
        EXPECT_EQ(d.AnzTeile, g.AnzKanten == 0 ? 0 : AnzStuecke(nurPfeile, {}, -1));
        // Direction plays no role for the parts, so the undirected diagnosis must put each arrow
        // in the same one.
        EXPECT_EQ(d.TeilDerKante, ungerichtet.TeilDerKante);
        int mehrRein = 0, mehrRaus = 0;
        for (const Pfeilueberhang& u : d.MehrRein()) {
            const Pfeilbefund& k = d.Knoten[d.IndexVon(u.Name)];
            EXPECT_EQ(u.Um, k.Rein - k.Raus);
            mehrRein += u.Um;
        }
        for (const Pfeilueberhang& u : d.MehrRaus()) {
            const Pfeilbefund& k = d.Knoten[d.IndexVon(u.Name)];
            EXPECT_EQ(u.Um, k.Raus - k.Rein);
            mehrRaus += u.Um;
        }
        // Each arrow adds one to Rein somewhere and one to Raus somewhere, so the surpluses of
        // both kinds have the same sum.
        EXPECT_EQ(mehrRein, mehrRaus);
        // A balanced letter listed with Um 0 would pass the loops and the sums above; only the
        // number of entries gives it away.
        EXPECT_EQ(d.MehrRein().size() + d.MehrRaus().size(),
                  static_cast<std::size_t>(
                      std::count_if(d.Knoten.begin(), d.Knoten.end(),
                                    [](const Pfeilbefund& k) { return !k.Ausgeglichen(); })));

        // Every walk along all arrows, from every letter: closed ones and open ones.
        bool geschlossen = false, offen = false, endenStimmen = true;
        // A walk is a list of arrow indexes, and its last letter is the Ende of its last arrow.
        // That needs at least one arrow in each walk listed.
        for (const Buchstabe start : PfeilBuchstaben(g)) {
            for (const std::vector<int>& weg : AllePfeilwege(g, start)) {
                const Buchstabe ende = g.Kanten[weg.back()].Ende;
                if (ende == start) {
                    geschlossen = true;
                } else {
                    offen = true;
                    // One open walk with other ends turns this false for the rest of the round;
                    // without open walks it stays true.
                    endenStimmen = endenStimmen && start == d.Start && ende == d.Ende;
                }
            }
        }
        // The listing alone decides: AB, BA has a closed walk and gives Kreis, AB alone an open
        // one and gives Weg, AB, CD none and gives Keiner. A graph without arrows counts as Kreis.
        const Pfeilart soll = g.AnzKanten == 0 || geschlossen ? Pfeilart::Kreis
                              : offen                         ? Pfeilart::Weg
                                                              : Pfeilart::Keiner;
        ASSERT_EQ(d.Art, soll);
        EXPECT_EQ(PruefePfeilkreis(g), soll == Pfeilart::Kreis);
        // The same letters moved beyond U+0080, where the test takes another way.
        TGraph weit = g;
        // U'A' (0x41) becomes U'α' (0x3B1). One shift for all keeps equal letters equal, so the
        // answer must stay. The listed letters are not moved and need not match an arrow any more,
        // which must not matter either.
        for (int k = 0; k < weit.AnzKanten; ++k) {
            weit.Kanten[k].Anfang += 0x370;
            weit.Kanten[k].Ende += 0x370;
        }
        EXPECT_EQ(PruefePfeilkreis(weit), soll == Pfeilart::Kreis);
        EXPECT_TRUE(endenStimmen) << "an open walk between other letters than the ends";
        if (soll != Pfeilart::Weg) {
            EXPECT_EQ(d.Start, KeinBuchstabe);
            EXPECT_EQ(d.Ende, KeinBuchstabe);
        }

        TWeg kreis;
        if (soll == Pfeilart::Kreis) {
            EXPECT_TRUE(SucheFolgtDerRegel(g));
            ++kreise;
        } else {
            // A search that fails must also leave the walk empty, not half filled.
            EXPECT_FALSE(SuchePfeilkreis(g, kreis));
            EXPECT_EQ(kreis.Anzahl, 0);
        }
        TWeg pfad;
        if (soll == Pfeilart::Weg) {
            // An ASSERT, because the first and last steps are read below. An open walk was listed,
            // so there is at least one.
            ASSERT_TRUE(SuchePfeilweg(g, pfad));
            EXPECT_TRUE(GehtJedenPfeilEinmal(pfad, g));
            EXPECT_EQ(pfad.Schritte[0].Von, d.Start);
            EXPECT_EQ(pfad.Schritte[pfad.Anzahl - 1].Nach, d.Ende);
            ++wege;
        } else {
            // A circuit is refused here too: SuchePfeilweg answers only for walks with two
            // different ends. Hence keine is counted only for Keiner, as the circuits also pass
            // through this branch.
            EXPECT_FALSE(SuchePfeilweg(g, pfad));
            EXPECT_EQ(pfad.Anzahl, 0);
            keine += soll == Pfeilart::Keiner ? 1 : 0;
        }
    }
    // Each kind of answer turns up often enough to mean something.
    EXPECT_GT(kreise, 150);
    EXPECT_GT(wege, 150);
    EXPECT_GT(keine, 150);
}

// A random closed walk along arrows of up to 100 steps, its arrows shuffled: the search
// must rotate in many ways, and still follow the rule to the letter.
TEST(Pfeile, TheSearchFollowsTheRuleOnLargeCircuits) {
    std::mt19937 zufall(99);
    for (int runde = 0; runde < 300; ++runde) {
        // From 1 to MaxKanten, so the arrows fit the array. With a single letter they are all
        // loops.
        const int anzKanten = 1 + static_cast<int>(zufall() % MaxKanten);
        const int anzBuchstaben = 1 + static_cast<int>(zufall() % 12);
        // Plain letters, Greek ones, and both mixed (the search has a table of its own for
        // letters below U+0080).
        const int art = runde % 3;
        auto buchstabe = [&] {
            const int i = static_cast<int>(zufall() % anzBuchstaben);
            // In the mixed rounds even i stay plain and odd ones turn Greek: 0, 1, 2 give A, β, C.
            // No two i share a letter.
            const bool griechisch = art == 1 || (art == 2 && i % 2 == 1);
            return static_cast<Buchstabe>((griechisch ? U'α' : U'A') + i);
        };
        TGraph g;
        // The listed letters are drawn independently of the arrows, so they may repeat, touch no
        // arrow or be absent altogether.
        g.AnzKnoten = static_cast<int>(zufall() % (MaxKnoten + 1));
        for (int i = 0; i < g.AnzKnoten; ++i) {
            g.Knoten[i] = buchstabe();
        }
        const Buchstabe start = buchstabe();
        Buchstabe hier = start;
        for (int k = 0; k < anzKanten; ++k) {
            // The last arrow returns to start, so each letter is left as often as it is entered
            // and all arrows hang together. With one arrow this is a loop.
            const Buchstabe weiter = k + 1 == anzKanten ? start : buchstabe();
            g.Kanten[k] = {hier, weiter};
            hier = weiter;
        }
        g.AnzKanten = anzKanten;
        // Only the arrows in use are shuffled, not the unused rest of the array. The standard does
        // not fix how std::shuffle draws, so the order may differ between libraries.
        std::shuffle(g.Kanten.begin(), g.Kanten.begin() + anzKanten, zufall);
        ASSERT_TRUE(PruefePfeilkreis(g)) << "round " << runde;
        EXPECT_TRUE(SucheFolgtDerRegel(g)) << "round " << runde;
    }
}

TEST(Pfeile, TheReasonsOfSmallGraphs) {
    struct Fall {
        const char* name;
        Zeilen knoten, kanten;
        Pfeilart art;
        // Compared as whole lists, so the order of the entries counts too.
        std::vector<Pfeilueberhang> rein, raus;
        int teile;
        std::u32string kreis;  // the search's chain, where there is a circuit
    };
    // In "by two" A has three arrows out and one in, a surplus of 2, where a path allows only 1.
    // In "two circles apart" each letter is balanced and only the second part rules out a circuit.
    const Fall faelle[] = {
        {"a triangle along the arrows",
         Z({U"A", U"B", U"C"}),
         Z({U"AB", U"BC", U"CA"}),
         Pfeilart::Kreis,
         {},
         {},
         1,
         U"AB-BC-CA-"},
        // Balanced for edges (every degree even), but B only receives.
        {"a triangle against itself",
         Z({U"A", U"B", U"C"}),
         Z({U"AB", U"BC", U"AC"}),
         Pfeilart::Keiner,
         {{U'C', 2}},
         {{U'A', 2}},
         1,
         U""},
        {"a one-way street",
         Z({U"A", U"B"}),
         Z({U"AB"}),
         Pfeilart::Weg,
         {{U'B', 1}},
         {{U'A', 1}},
         1,
         U""},
        {"there and back",
         Z({U"A", U"B"}),
         Z({U"AB", U"BA"}),
         Pfeilart::Kreis,
         {},
         {},
         1,
         U"AB-BA-"},
        {"a loop", Z({U"A"}), Z({U"AA"}), Pfeilart::Kreis, {}, {}, 1, U"AA-"},
        {"two circles apart",
         Z({U"A", U"B", U"C", U"D"}),
         Z({U"AB", U"BA", U"CD", U"DC"}),
         Pfeilart::Keiner,
         {},
         {},
         2,
         U""},
        {"by two",
         Z({U"A", U"B"}),
         Z({U"AB", U"AB", U"AB", U"BA"}),
         Pfeilart::Keiner,
         {{U'B', 2}},
         {{U'A', 2}},
         1,
         U""},
        {"no arrows", Z({U"A"}), {}, Pfeilart::Kreis, {}, {}, 0, U""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph g = Gelesen(f.knoten, f.kanten);
        const Pfeildiagnose d = DiagnosePfeile(g);
        EXPECT_EQ(d.Art, f.art);
        EXPECT_EQ(d.MehrRein(), f.rein);
        EXPECT_EQ(d.MehrRaus(), f.raus);
        EXPECT_EQ(d.AnzTeile, f.teile);
        TWeg w;
        if (SuchePfeilkreis(g, w)) {
            EXPECT_EQ(WegAlsText(w), f.kreis);
        }
    }
    // Fall has no fields for the ends, so the one-way street is diagnosed once more: A has the
    // arrow out and starts, B has the arrow in and ends.
    const Pfeildiagnose einbahn = DiagnosePfeile(Gelesen(Z({U"A", U"B"}), Z({U"AB"})));
    EXPECT_EQ(einbahn.Start, U'A');
    EXPECT_EQ(einbahn.Ende, U'B');
}

TEST(Pfeile, PracticeKnowsWhetherTheRestCanStillBeWalked) {
    std::mt19937 zufall(2530);
    int ja = 0, nein = 0;
    for (int runde = 0; runde < 600; ++runde) {
        SCOPED_TRACE(::testing::Message() << "round " << runde);
        const TGraph g =
            runde % 2 == 0 ? ZufallsPfeilrunde(zufall, 7) : ZufallsPfeilgraph(zufall, 7);
        Gegangen gegangen;
        for (int k = 0; k < g.AnzKanten; ++k) {
            // Only every third round marks arrows as gone, each with a chance of one in three; the
            // marked ones need not form a walk. The other rounds draw nothing here and ask about
            // the whole graph.
            gegangen[k] = runde % 3 == 1 && zufall() % 3 == 0;
        }
        std::vector<Buchstabe> buchstaben = PfeilBuchstaben(g);
        // A letter that no arrow names is asked about as well.
        buchstaben.push_back(U'Z');
        for (const Buchstabe x : buchstaben) {
            const bool soll = KannAllePfeileGehen(g, gegangen, x);
            EXPECT_EQ(PfeilwegMoeglich(g, gegangen, x), soll) << static_cast<char>(x);
            (soll ? ja : nein) += 1;
        }
    }
    // These count letters, not rounds: each round adds one answer for each letter asked about.
    EXPECT_GT(ja, 500);
    EXPECT_GT(nein, 500);
}

}  // namespace
}  // namespace eulerkreis::testing
