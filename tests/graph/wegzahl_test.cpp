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
    if (static_cast<int>(weg.size()) == g.AnzKanten) {
        wege.push_back(weg);
        return;
    }
    for (int k = 0; k < g.AnzKanten; ++k) {
        const TKante& e = g.Kanten[k];
        if (benutzt[k] || (e.Anfang != hier && e.Ende != hier)) {
            continue;
        }
        benutzt[k] = true;
        weg.push_back(k);
        AlleWege(g, e.Anfang == hier ? e.Ende : e.Anfang, benutzt, weg, wege);
        weg.pop_back();
        benutzt[k] = false;
    }
}

std::vector<std::vector<int>> AlleWege(const TGraph& g, Buchstabe start) {
    std::vector<bool> benutzt(g.AnzKanten);
    std::vector<int> weg;
    std::vector<std::vector<int>> wege;
    AlleWege(g, start, benutzt, weg, wege);
    return wege;
}

TEST(Wegzahl, CountOrderAndNumbersAgainstListingOnRandomMultigraphs) {
    std::mt19937 zufall(4411);
    int mitWegen = 0;
    for (int runde = 0; runde < 300; ++runde) {
        const TGraph g = ZufallsMultigraph(zufall, 8);
        Wegzaehler zaehler(g);
        for (int i = 0; i < g.AnzKnoten; ++i) {
            const Buchstabe start = g.Knoten[i];
            const std::vector<std::vector<int>> wege = AlleWege(g, start);
            const Wegzahl zahl = zaehler.Zaehle(start);
            ASSERT_TRUE(zahl.Genau);
            ASSERT_EQ(zahl.Anzahl, wege.size()) << "round " << runde;
            for (std::size_t n = 0; n < wege.size(); ++n) {
                TWeg weg;
                ASSERT_TRUE(zaehler.Weg(start, n + 1, weg));
                EXPECT_EQ(std::vector<int>(weg.KanteJeSchritt.begin(),
                                           weg.KanteJeSchritt.begin() + weg.Anzahl),
                          wege[n]);
                EXPECT_EQ(weg.Schritte[0].Von, start);
                EXPECT_EQ(zaehler.Nummer(start, wege[n]), n + 1);
            }
            TWeg weg;
            EXPECT_FALSE(zaehler.Weg(start, wege.size() + 1, weg));
            mitWegen += wege.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(mitWegen, 200);
}

TEST(Wegzahl, TheHouseHas44FromEachOddNode) {
    const TGraph haus = Gelesen(Z({U"A", U"B", U"C", U"D", U"E"}),
                                Z({U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"}));
    Wegzaehler zaehler(haus);
    std::uint64_t alle = 0;
    for (const Buchstabe b : std::u32string(U"ABCDE")) {
        alle += zaehler.Zaehle(b).Anzahl;
    }
    EXPECT_EQ(zaehler.Zaehle(U'A').Anzahl, 44U);
    EXPECT_EQ(zaehler.Zaehle(U'B').Anzahl, 44U);
    EXPECT_EQ(alle, 88U);
    EXPECT_EQ(zaehler.Zaehle(U'Z').Anzahl, 0U);
    EXPECT_EQ(zaehler.Nummer(U'A', {0, 1, 2}), 0U) << "not through all edges";
}

TEST(Wegzahl, PastTheBudgetALowerBoundAndNoWays) {
    const TGraph k5 = Gelesen(
        Z({U"A"}), Z({U"AB", U"AC", U"AD", U"AE", U"BC", U"BD", U"BE", U"CD", U"CE", U"DE"}));
    const std::uint64_t genau = Wegzaehler(k5).Zaehle(U'A').Anzahl;
    Wegzaehler knapp(k5, 20);
    const Wegzahl zahl = knapp.Zaehle(U'A');
    EXPECT_FALSE(zahl.Genau);
    EXPECT_LE(zahl.Anzahl, genau);
    TWeg weg;
    EXPECT_FALSE(knapp.Weg(U'A', 1, weg));
    EXPECT_EQ(knapp.Nummer(U'A', {0, 4, 1, 2, 7, 3, 5, 8, 9, 6}), 0U);
}

}  // namespace
}  // namespace eulerkreis::testing
