// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The walk as the drawing shows it: each step on its own edge, walked the right way round,
// so that the drawn walk is one unbroken line from the start back to the start.
#include <gtest/gtest.h>

#include <set>

#include "zeichnung/szene/anzeige.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;  // names each case in the test list

struct Kreisfall {
    const char* name;
    Zeilen knoten, kanten;
};

class GezeichneterWeg : public ::testing::TestWithParam<Kreisfall> {};

TEST_P(GezeichneterWeg, IsOneUnbrokenWalkOverEveryEdgeOnce) {
    zeichnung::Listenstand stand;
    ASSERT_TRUE(stand.Lies(GetParam().knoten, GetParam().kanten));
    TWeg weg;
    ASSERT_TRUE(SucheEulerkreis(stand.Graph(), weg));
    const zeichnung::GezeichneterWeg kreis =
        zeichnung::GezeichneterWegAus(stand.Graph(), stand.Befund(), weg);
    const auto& kanten = stand.Eingabe().Kanten;
    ASSERT_EQ(kreis.Schritte(), static_cast<int>(kanten.size()));
    std::set<int> gegangen;
    int hier = kreis.Start;
    for (int s = 0; s < kreis.Schritte(); ++s) {
        const int k = kreis.KanteJeSchritt[s];
        ASSERT_GE(k, 0) << s;
        EXPECT_TRUE(gegangen.insert(k).second) << "edge " << k << " walked twice";
        const auto [von, nach] = kanten[k];
        const bool vorwaerts = kreis.Vorwaerts[s];
        EXPECT_EQ(vorwaerts ? von : nach, hier) << "step " << s << " does not start where "
                                                << "the last one ended";
        hier = vorwaerts ? nach : von;
    }
    EXPECT_EQ(hier, kreis.Start);
}

INSTANTIATE_TEST_SUITE_P(Graphen, GezeichneterWeg,
                         ::testing::Values(Kreisfall{"Beispiel", BeispielKnoten(),
                                                     BeispielKanten()},
                                           // Parallel edges typed either way round, and a loop.
                                           Kreisfall{"ParalleleGegenlaeufig", Z({U"A", U"B", U"C"}),
                                                     Z({U"AB", U"BA", U"BA", U"AB", U"BC", U"CB",
                                                        U"CA", U"AC", U"CC"})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eulerkreis::testing
