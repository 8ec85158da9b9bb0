// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Properties over many random multigraphs, checked against code written independently
// of the core: a brute-force search for an Euler circuit, and the walk-and-rotate rule
// carried out literally, which the search's trail, its edges and its recorded moves follow.
#include <gtest/gtest.h>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

TEST(Eigenschaften, VerdictMatchesBruteForceAndEveryCircuitIsAnEulerCircuit) {
    std::mt19937 zufall(20261222);
    int mitKreis = 0;
    for (int versuch = 0; versuch < 20000; ++versuch) {
        const TGraph g = ZufallsGraph(zufall, U"ABCDaÄ", MaxKnoten, 8);
        const bool erwartet = HatEulerkreisDurchProbieren(KantenVon(g));
        ASSERT_EQ(PruefeEulerkreis(g), erwartet) << "case " << versuch;
        TWeg w;
        ASSERT_EQ(SucheEulerkreis(g, w), erwartet) << "case " << versuch;
        if (erwartet) {
            ++mitKreis;
            ASSERT_TRUE(IstEulerkreis(w, KantenVon(g))) << "case " << versuch;
            ASSERT_TRUE(ZuegeFolgenDerRegel(g)) << "case " << versuch;
        }
    }
    // Guards the generator: both answers must be common, or the loop proves little.
    EXPECT_GT(mitKreis, 2000);
    EXPECT_LT(mitKreis, 18000);
}

TEST(Eigenschaften, LargeCircuitsFollowTheRuleToTheLetter) {
    std::mt19937 zufall(4711);
    for (int versuch = 0; versuch < 3000; ++versuch) {
        const int anzKanten = 1 + static_cast<int>(zufall() % MaxKanten);
        const int anzBuchstaben = 1 + static_cast<int>(zufall() % 12);
        const TGraph g = ZufallsKreis(zufall, anzKanten, anzBuchstaben);
        TWeg w;
        ASSERT_TRUE(SucheEulerkreis(g, w)) << "case " << versuch;
        ASSERT_TRUE(IstEulerkreis(w, KantenVon(g))) << "case " << versuch;
        ASSERT_TRUE(ZuegeFolgenDerRegel(g)) << "case " << versuch;
    }
}

}  // namespace
}  // namespace eulerkreis::testing
