// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The one reading of the lists that every view shows: what it holds, the last good graph
// kept while the lines do not read, and what it works out only when asked.
#include <gtest/gtest.h>

#include "graph/lesung.h"

namespace eulerkreis {
namespace {

TEST(Lesung, HoldsTheGraphTheFindingAndTheSlipsOfItsLines) {
    const Lesung l({U"A", U"B", U"C"}, {U"AB", U"BC", U"A-C", U"AX"}, Umbrueche{{}, {2}});
    ASSERT_TRUE(l.Ok());
    EXPECT_EQ(l.Graph().AnzKanten, 4);
    EXPECT_EQ(l.Befund().Knoten.size(), 5u);  // "-" and X too
    ASSERT_EQ(l.Hinweise().size(), 3u);
    EXPECT_EQ(l.Hinweise()[0].Art, Hinweisart::Trennzeichen);
    EXPECT_EQ(l.Hinweise()[1].Art, Hinweisart::NurInKanten);
    EXPECT_EQ(l.Hinweise()[1].Buchstaben, std::vector<Buchstabe>{U'X'});
    EXPECT_EQ(l.Hinweise()[2].Art, Hinweisart::Umbruch);
    EXPECT_EQ(l.Hinweise()[2].Zeilen, std::vector<int>{2});
    EXPECT_TRUE(l.GleicheZeilen({U"A", U"B", U"C"}, {U"AB", U"BC", U"A-C", U"AX"}));
}

// The same lines as edges and as arrows: every answer the reading gives goes along the
// arrows when they are arrows.
TEST(Lesung, ReadsTheSameLinesAsEdgesOrAsArrows) {
    struct Fall {
        Zeilen kanten;
        bool kreisKanten, kreisPfeile;
        const char32_t* wegPfeile;  // the arrows' Euler path's ends, or nullptr
    };
    const Fall faelle[] = {
        {{U"AB", U"BA"}, true, true, nullptr},   {{U"AB", U"AB"}, true, false, nullptr},
        {{U"AB", U"BC"}, false, false, U"AC"},   {{U"BA", U"CB"}, false, false, U"CA"},
        {{U"AB", U"CB"}, false, false, nullptr},
    };
    for (const Fall& f : faelle) {
        const Lesung kanten({U"A", U"B", U"C"}, f.kanten);
        const Lesung pfeile({U"A", U"B", U"C"}, f.kanten, {}, nullptr, true);
        EXPECT_FALSE(kanten.Pfeile());
        ASSERT_TRUE(pfeile.Pfeile());
        EXPECT_EQ(kanten.Befund().HatEulerkreis(), f.kreisKanten);
        EXPECT_EQ(pfeile.Befund().HatEulerkreis(), f.kreisPfeile);
        EXPECT_TRUE(pfeile.Befund().Pfeile);
        EXPECT_EQ(pfeile.Pfeilbefund().HatEulerkreis(), f.kreisPfeile);
        EXPECT_EQ(pfeile.Suchzuege().empty(), !f.kreisPfeile);
        EXPECT_EQ(pfeile.Suchzuege().size(),
                  f.kreisPfeile ? ZeichnePfeilsucheAuf(pfeile.Graph()).size() : 0u);
        ASSERT_EQ(pfeile.Eulerweg().has_value(), f.wegPfeile != nullptr);
        if (f.wegPfeile) {
            const TWeg& weg = *pfeile.Eulerweg();
            EXPECT_EQ(weg.Schritte[0].Von, f.wegPfeile[0]);
            EXPECT_EQ(weg.Schritte[weg.Anzahl - 1].Nach, f.wegPfeile[1]);
        }
        // The repairs are the arrows' ones.
        EXPECT_TRUE(
            ErfuelltPfeilziel(pfeile.Graph(), pfeile.Ergaenzt(Ziel::Eulerkreis), Ziel::Eulerkreis));
        EXPECT_EQ(pfeile.Ergaenzt(Ziel::Eulerkreis).size(),
                  ErgaenzePfeile(pfeile.Graph(), Ziel::Eulerkreis).size());
        EXPECT_EQ(pfeile.PfeilGefahren(Ziel::Eulerkreis).Mehr,
                  DoppeltGehenPfeile(pfeile.Graph(), Ziel::Eulerkreis).Mehr);
        // The same lines read the other way are other lines to the views.
        EXPECT_FALSE(pfeile.GleicheZeilen(pfeile.Knotenzeilen(), f.kanten));
        EXPECT_TRUE(pfeile.GleicheZeilen(pfeile.Knotenzeilen(), f.kanten, true));
    }
}

TEST(Lesung, LinesThatDoNotReadKeepTheLastGoodGraph) {
    const Lesung gut({U"A", U"B"}, {U"AB", U"BA"});
    const Lesung halb({U"A", U"B"}, {U"AB", U"BA", U"A"}, {}, &gut);
    EXPECT_FALSE(halb.Ok());
    EXPECT_EQ(halb.Ergebnis().Fehler, Lesefehler::NurEinKnoten);
    EXPECT_EQ(halb.Ergebnis().Zeile, 3);
    EXPECT_EQ(halb.Graph().AnzKanten, 2);
    EXPECT_TRUE(halb.Befund().HatEulerkreis());
    EXPECT_TRUE(halb.Hinweise().empty());
    EXPECT_TRUE(halb.Suchzuege().empty());
    EXPECT_FALSE(halb.Eulerweg());
    // Without an earlier reading there is no graph to keep.
    EXPECT_EQ(Lesung({}, {U"A"}).Graph().AnzKanten, 0);
}

TEST(Lesung, WorksOutThePathAndTheSearchWhenAskedAndKeepsThem) {
    const Lesung haus({U"A", U"B", U"C", U"D", U"E"},
                      {U"AB", U"BC", U"CD", U"DA", U"AC", U"BD", U"CE", U"DE"});
    ASSERT_TRUE(haus.Eulerweg());
    EXPECT_EQ(haus.Eulerweg()->Anzahl, 8);
    EXPECT_EQ(&haus.Eulerweg(), &haus.Eulerweg());
    EXPECT_TRUE(haus.Suchzuege().empty());  // two odd letters: no circuit to search

    // Königsberg's answers: the same as asked of the core, worked out once.
    const Lesung koenigsberg({U"A", U"B", U"C", U"D"},
                             {U"AC", U"AC", U"BC", U"BC", U"AD", U"BD", U"CD"});
    const Doppelkanten& doppelt = koenigsberg.DoppeltGegangen(Ziel::Eulerkreis);
    EXPECT_EQ(doppelt.Kanten, DoppeltGehen(koenigsberg.Graph(), Ziel::Eulerkreis).Kanten);
    EXPECT_EQ(doppelt.Kanten.size(), 2u);
    EXPECT_EQ(&doppelt, &koenigsberg.DoppeltGegangen(Ziel::Eulerkreis));
    EXPECT_EQ(koenigsberg.DoppeltGegangen(Ziel::Eulerweg).Kanten.size(), 1u);
    EXPECT_EQ(koenigsberg.Ergaenzt(Ziel::Eulerkreis).size(), 2u);
    EXPECT_EQ(koenigsberg.Ergaenzt(Ziel::Eulerweg).size(), 1u);

    const Lesung dreieck({U"A", U"B", U"C"}, {U"AB", U"BC", U"CA"});
    EXPECT_FALSE(dreieck.Eulerweg());
    ASSERT_FALSE(dreieck.Suchzuege().empty());
    EXPECT_EQ(dreieck.Suchzuege().back().Weg.Anzahl, 3);
}

}  // namespace
}  // namespace eulerkreis
