// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The prepared graphs with arrows: what each is for, and that each is a file that opens.
#include "graph/pfeilbeispiele.h"

#include <gtest/gtest.h>

#include <set>

#include "graph/pfeile.h"
#include "graph/pfeilpost.h"
#include "graph/pfeilzahl.h"
#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

const Pfeilbeispielgraph& Beispiel(Pfeilbeispiel name) {
    return PfeilbeispielNamens(name);
}

TEST(Pfeilbeispiele, EachIsAFileOfArrowsThatOpensAsWritten) {
    ASSERT_EQ(Pfeilbeispiele().size(), 3U);
    int nummer = 0;
    for (const Pfeilbeispiel name :
         {Pfeilbeispiel::Zahlenschloss, Pfeilbeispiel::DreiZiffern, Pfeilbeispiel::Stadt}) {
        EXPECT_EQ(Pfeilbeispiele()[nummer++].Name, name);
        EXPECT_EQ(PfeilbeispielNamens(name).Name, name);
    }
    for (const Pfeilbeispielgraph& b : Pfeilbeispiele()) {
        SCOPED_TRACE(static_cast<int>(b.Name));
        EXPECT_TRUE(b.Inhalt.Pfeile);
        EXPECT_FALSE(PruefeGrenzen(b.Inhalt));
        const auto gelesen = LiesDatei(SchreibeDatei(b.Inhalt), Pfeilabteilung::Lesen);
        ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(gelesen));
        EXPECT_EQ(std::get<Dateiinhalt>(gelesen), b.Inhalt);
        const TGraph g = Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
        for (int i = 0; i < g.AnzKnoten; ++i) {
            EXPECT_TRUE(std::any_of(b.Inhalt.Orte.begin(), b.Inhalt.Orte.end(),
                                    [&](const Ort& o) { return o.Knoten == g.Knoten[i]; }));
        }
    }
}

// The circuit found is the key presses: its first digit, then each step's second, and every
// code of two digits comes up once among any two presses in a row.
TEST(Pfeilbeispiele, TheLocksCircuitTriesEveryCodeOnce) {
    for (const auto& [name, ziffern] :
         {std::pair{Pfeilbeispiel::Zahlenschloss, 10}, std::pair{Pfeilbeispiel::DreiZiffern, 3}}) {
        const Pfeilbeispielgraph& b = Beispiel(name);
        const TGraph g = Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
        ASSERT_EQ(g.AnzKanten, ziffern * ziffern);
        ASSERT_TRUE(PruefePfeilkreis(g));
        TWeg w;
        ASSERT_TRUE(SuchePfeilkreis(g, w));
        std::u32string tasten{w.Schritte[0].Von};
        for (int i = 0; i < w.Anzahl; ++i) {
            tasten.push_back(w.Schritte[i].Nach);
        }
        EXPECT_EQ(static_cast<int>(tasten.size()), ziffern * ziffern + 1);
        std::set<std::u32string> codes;
        for (std::size_t i = 0; i + 1 < tasten.size(); ++i) {
            codes.insert(tasten.substr(i, 2));
        }
        EXPECT_EQ(static_cast<int>(codes.size()), ziffern * ziffern);
    }
    // The small lock: (3!)^3 / 9 = 24 circuits, each passing 0 three times.
    Pfeilzaehler klein(Gelesen(Beispiel(Pfeilbeispiel::DreiZiffern).Inhalt.Knoten,
                               Beispiel(Pfeilbeispiel::DreiZiffern).Inhalt.Kanten));
    EXPECT_EQ(klein.Kreise(), 24);
    EXPECT_EQ(klein.Zaehle(U'0').Anzahl, 72);
}

TEST(Pfeilbeispiele, TheTownHasNoCircuitAndTheSweeperDrivesTwoStreetsTwice) {
    const Pfeilbeispielgraph& b = Beispiel(Pfeilbeispiel::Stadt);
    const TGraph g = Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
    const Pfeildiagnose d = DiagnosePfeile(g);
    EXPECT_EQ(d.Art, Pfeilart::Weg);
    EXPECT_EQ(d.Start, U'K');
    EXPECT_EQ(d.Ende, U'P');
    const Pfeilfahrt runde = DoppeltGehenPfeile(g, Ziel::Eulerkreis);
    ASSERT_TRUE(runde.Moeglich);
    // Post → Markt → Kirche again.
    EXPECT_EQ(runde.Mehr, (std::vector<int>{0, 1, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(runde.Fahrt.size(), 10U);
    EXPECT_EQ(ErgaenzePfeile(g, Ziel::Eulerkreis).size(), 1U);
}

}  // namespace
}  // namespace eulerkreis::testing
