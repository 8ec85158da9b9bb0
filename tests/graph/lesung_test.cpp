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
