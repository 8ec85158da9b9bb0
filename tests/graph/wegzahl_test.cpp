// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The count of ways, their order and their numbers, against listing every walk.
#include "graph/wegzahl.h"

#include <gtest/gtest.h>

#include <random>

#include "graph_test_support.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

// Every walk through all edges from `hier`, as its edges, the free edges tried by index.
void AlleWege(const TGraph& g, Buchstabe hier, std::vector<bool>& benutzt, std::vector<int>& weg,
              std::vector<std::vector<int>>& wege) {
    // All edges are used, so the walk is complete and is copied out; `weg` itself goes on being
    // changed by the callers.
    if (static_cast<int>(weg.size()) == g.AnzKanten) {
        wege.push_back(weg);
        return;
    }
    // Trying the edges by rising index lists the walks in lexicographic order of their edge
    // indices. The test below compares position by position, so the order matters as much as the
    // set.
    for (int k = 0; k < g.AnzKanten; ++k) {
        const TKante& e = g.Kanten[k];
        // A loop passes this test once, not once per direction, so it adds one choice and not two.
        if (benutzt[k] || (e.Anfang != hier && e.Ende != hier)) {
            continue;
        }
        // Both lists are shared by the whole recursion, so the mark and the entry must be taken
        // back after the call, or the next edge would be tried with this one still used.
        benutzt[k] = true;
        weg.push_back(k);
        AlleWege(g, e.Anfang == hier ? e.Ende : e.Anfang, benutzt, weg, wege);
        weg.pop_back();
        benutzt[k] = false;
    }
}

std::vector<std::vector<int>> AlleWege(const TGraph& g, Buchstabe start) {
    // The list can grow like a factorial: eight parallel edges give 8! = 40320 walks from either
    // end. That is why the random graphs stay at eight edges.
    std::vector<bool> benutzt(g.AnzKanten);
    std::vector<int> weg;
    std::vector<std::vector<int>> wege;
    AlleWege(g, start, benutzt, weg, wege);
    return wege;
}

// Up to `maxKanten` edges among two or three letters: many parallel edges and loops, whose
// copies the count takes as one class.
TGraph DichterMultigraph(std::mt19937& zufall, int maxKanten) {
    TGraph g;
    g.AnzKnoten = 2 + static_cast<int>(zufall() % 2);
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = U"ABC"[i];
    }
    g.AnzKanten = 1 + static_cast<int>(zufall() % maxKanten);
    for (int k = 0; k < g.AnzKanten; ++k) {
        // Both ends come from the same two or three letters. With two there are just three kinds
        // of edge, AA, AB and BB, so four or more edges must repeat a kind.
        g.Kanten[k] = {g.Knoten[zufall() % g.AnzKnoten], g.Knoten[zufall() % g.AnzKnoten]};
    }
    return g;
}

TEST(Wegzahl, CountOrderAndNumbersAgainstListingOnRandomMultigraphs) {
    std::mt19937 zufall(4411);
    int mitWegen = 0;
    for (int runde = 0; runde < 500; ++runde) {
        // Three rounds in five take the looser graphs, two the dense ones.
        const TGraph g =
            runde % 5 < 3 ? ZufallsMultigraph(zufall, 8) : DichterMultigraph(zufall, 8);
        // One counter serves all starts of the graph, so an answer for one letter must not disturb
        // that for the next.
        Wegzaehler zaehler(g);
        for (int i = 0; i < g.AnzKnoten; ++i) {
            const Buchstabe start = g.Knoten[i];
            const std::vector<std::vector<int>> wege = AlleWege(g, start);
            const Wegzahl zahl = zaehler.Zaehle(start);
            ASSERT_TRUE(zahl.Genau);
            ASSERT_EQ(zahl.Anzahl, wege.size()) << "round " << runde;
            for (std::size_t n = 0; n < wege.size(); ++n) {
                TWeg weg;
                // Ways are numbered from 1 and the list from 0, hence n + 1. Nummer must lead back
                // to the same number.
                ASSERT_TRUE(zaehler.Weg(start, n + 1, weg));
                EXPECT_EQ(std::vector<int>(weg.KanteJeSchritt.begin(),
                                           weg.KanteJeSchritt.begin() + weg.Anzahl),
                          wege[n]);
                EXPECT_EQ(weg.Schritte[0].Von, start);
                EXPECT_EQ(zaehler.Nummer(start, wege[n]), n + 1);
            }
            TWeg weg;
            // The number after the last is refused; for a start without any way that is already
            // number 1.
            EXPECT_FALSE(zaehler.Weg(start, wege.size() + 1, weg));
            // Past a tiny budget, a count below the true one ("Mehr als").
            const Wegzahl knapp = Wegzaehler(g, 2).Zaehle(start);
            // A small graph may be done within a budget of 2, and then its count must be the true
            // one; otherwise it must lie strictly below.
            if (!knapp.Genau) {
                EXPECT_LT(knapp.Anzahl, Ganzzahl(wege.size())) << "round " << runde;
            } else {
                EXPECT_EQ(knapp.Anzahl, Ganzzahl(wege.size())) << "round " << runde;
            }
            mitWegen += wege.empty() ? 0 : 1;
        }
    }
    // Counts starts with at least one way, so that the test cannot pass on empty lists alone.
    EXPECT_GT(mitWegen, 350);
}

TEST(Wegzahl, TheHouseHas44FromEachOddNode) {
    const TGraph haus = Gelesen(Z({U"A", U"B", U"C", U"D", U"E"}),
                                Z({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"}));
    Wegzaehler zaehler(haus);
    Ganzzahl alle = 0;
    for (const Buchstabe b : std::u32string(U"ABCDE")) {
        alle += zaehler.Zaehle(b).Anzahl;
    }
    EXPECT_EQ(zaehler.Zaehle(U'A').Anzahl, 44U);
    EXPECT_EQ(zaehler.Zaehle(U'B').Anzahl, 44U);
    // The sum over all five letters is 44 + 44, so C, D and E, which have an even number of edges,
    // add nothing.
    EXPECT_EQ(alle, 88U);
    EXPECT_EQ(zaehler.Zaehle(U'Z').Anzahl, 0U);
    EXPECT_EQ(zaehler.Nummer(U'A', {0, 1, 2}), 0U) << "not through all edges";
}

TEST(Wegzahl, PastTheBudgetALowerBoundAndNoWays) {
    // Five letters, each joined to each: four edges at every letter, so full walks from A exist
    // and the true count is above zero.
    const TGraph k5 = Gelesen(
        Z({U"A"}), Z({U"AB", U"AC", U"AD", U"AE", U"BC", U"BD", U"BE", U"CD", U"CE", U"DE"}));
    const Ganzzahl genau = Wegzaehler(k5).Zaehle(U'A').Anzahl;
    Wegzaehler knapp(k5, 20);
    const Wegzahl zahl = knapp.Zaehle(U'A');
    EXPECT_FALSE(zahl.Genau);
    EXPECT_LT(zahl.Anzahl, genau);
    TWeg weg;
    // Even the first way is refused, although the lower bound is given.
    EXPECT_FALSE(knapp.Weg(U'A', 1, weg));
    EXPECT_EQ(knapp.Nummer(U'A', {0, 4, 1, 2, 7, 3, 5, 8, 9, 6}), 0U);
}

// Graphs whose ways a count over sets of edges could not reach, each counted exactly.
TEST(Wegzahl, ParallelEdgesAndLoopsCountedExactly) {
    // From A every unused copy is free at each step, so n parallel edges have n! ways: 12 give
    // 479001600.
    const auto parallel = [](int n) {
        Zeilen kanten(n, U"AB");
        return Gelesen(Z({U"A", U"B"}), kanten);
    };
    // Six triangles on the same three letters, and a path of 51 letters with every edge
    // doubled (walked out and back, one of two copies at each edge: 2^50).
    Zeilen dreiecke, pfad;
    for (int i = 0; i < 6; ++i) {
        dreiecke.insert(dreiecke.end(), {U"AB", U"BC", U"CA"});
    }
    const std::u32string buchstaben = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy";
    for (std::size_t i = 0; i + 1 < buchstaben.size(); ++i) {
        const std::u32string kante{buchstaben[i], buchstaben[i + 1]};
        // Each neighbouring pair goes in twice: 51 letters make 50 pairs and 100 edges.
        pfad.insert(pfad.end(), {kante, kante});
    }
    struct Fall {
        const char* name;
        TGraph g;
        Buchstabe start;
        Ganzzahl anzahl;
    };
    // 100! is far beyond any built-in integer, so GMP computes the expected value.
    Ganzzahl hundertFakultaet;
    mpz_fac_ui(hundertFakultaet.get_mpz_t(), 100);
    // The loop and the edge have one way: the loop has to come first, since after A–B nothing
    // leads back to A.
    const Fall faelle[] = {
        {"16 edges on five letters",
         Gelesen(Z({U"A"}), Z({U"BA", U"AB", U"BD", U"CE", U"DE", U"CB", U"AC", U"DC", U"EB", U"EB",
                               U"EB", U"CE", U"AB", U"BA", U"BA", U"BC"})),
         U'D', Ganzzahl("36288000")},
        {"12 parallel edges", parallel(12), U'A', Ganzzahl("479001600")},
        {"six triangles", Gelesen(Z({U"A"}), dreiecke), U'A', Ganzzahl("4338634752000")},
        {"the double path", Gelesen(Z({U"A"}), pfad), U'A', Ganzzahl(1) << 50},
        {"100 parallel edges", parallel(100), U'A', hundertFakultaet},
        {"a loop and an edge", Gelesen(Z({U"A"}), Z({U"AA", U"AB"})), U'A', 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Wegzaehler zaehler(f.g);
        const Wegzahl zahl = zaehler.Zaehle(f.start);
        EXPECT_TRUE(zahl.Genau);
        EXPECT_EQ(zahl.Anzahl, f.anzahl);
        // The last way and the first, and their numbers back.
        for (const Ganzzahl& nummer : {Ganzzahl(1), f.anzahl}) {
            TWeg weg;
            // Listing is out of reach at these sizes, so the two ends of the numbering stand in
            // for it. Where the count is 1 both are the same way.
            ASSERT_TRUE(zaehler.Weg(f.start, nummer, weg));
            EXPECT_EQ(
                zaehler.Nummer(f.start, std::vector<int>(weg.KanteJeSchritt.begin(),
                                                         weg.KanteJeSchritt.begin() + weg.Anzahl)),
                nummer);
        }
    }
}

}  // namespace
}  // namespace eulerkreis::testing
