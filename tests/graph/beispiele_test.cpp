// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The prepared examples: each reads, gives its known answer, places every node apart from
// the others, and survives being saved and opened.
#include "graph/beispiele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

TEST(Beispiele, HaveTheirKnownAnswers) {
    const std::map<Beispiel, bool> erwartet{
        {Beispiel::Start, true},
        {Beispiel::HausVomNikolaus, false},  // two corners of odd degree
        {Beispiel::Koenigsberg, false},
        {Beispiel::Dreieck, true},
        {Beispiel::ZweiDreiecke, false},  // even degrees, but not one piece
        {Beispiel::SchleifeUndParallele, true},
        {Beispiel::Vollstaendig5, true},
        {Beispiel::SackgasseUndDrehung, true},
        {Beispiel::OffenerBriefumschlag, false},  // a path from A to B
        {Beispiel::Stern, true},
        {Beispiel::Doppelhaus, false},  // a path from A to C
        {Beispiel::Sanduhr, true},
        {Beispiel::GeschlossenerBriefumschlag, false},  // four odd corners
    };
    std::map<Beispiel, bool> gefunden;
    for (const Beispielgraph& b : Beispiele()) {
        TGraph g;
        ASSERT_TRUE(LiesGraph(b.Inhalt.Knoten, b.Inhalt.Kanten, g).Ok());
        gefunden[b.Name] = PruefeEulerkreis(g);
    }
    EXPECT_EQ(gefunden, erwartet);
}

// The example made for "Suche zeigen" must make the search work: two dead ends, two
// rotations.
TEST(Beispiele, TheSearchMeetsDeadEndsAndRotates) {
    const Beispielgraph& b = BeispielNamens(Beispiel::SackgasseUndDrehung);
    TGraph g;
    ASSERT_TRUE(LiesGraph(b.Inhalt.Knoten, b.Inhalt.Kanten, g).Ok());
    const std::vector<Suchzug> zuege = ZeichneSucheAuf(g);
    EXPECT_EQ(std::count_if(zuege.begin(), zuege.end(),
                            [](const Suchzug& z) { return z.Art == Zugart::Drehung; }),
              2);
}

TEST(Beispiele, FirstIsTheWindowsSample) {
    const Dateiinhalt& erstes = Beispiele().front().Inhalt;
    EXPECT_EQ(erstes.Knoten, BeispielKnoten());
    EXPECT_EQ(erstes.Kanten, BeispielKanten());
}

TEST(Beispiele, PlaceEveryNodeOnceAndApart) {
    for (std::size_t n = 0; n < Beispiele().size(); ++n) {
        SCOPED_TRACE("example " + std::to_string(n));
        const Beispielgraph& b = Beispiele()[n];
        ASSERT_EQ(b.Inhalt.Orte.size(), b.Inhalt.Knoten.size());
        for (std::size_t i = 0; i < b.Inhalt.Knoten.size(); ++i) {
            const Ort& l = b.Inhalt.Orte[i];
            EXPECT_EQ(l.Knoten, b.Inhalt.Knoten[i][0]);
            EXPECT_TRUE(l.X >= 0 && l.X <= 1 && l.Y >= 0 && l.Y <= 1);
            for (std::size_t j = 0; j < i; ++j) {
                const Ort& k = b.Inhalt.Orte[j];
                EXPECT_GT(std::hypot(l.X - k.X, l.Y - k.Y), 0.15);
            }
        }
    }
}

TEST(Beispiele, SaveAndOpenUnchanged) {
    for (const Beispielgraph& b : Beispiele()) {
        const auto gelesen = LiesDatei(SchreibeDatei(b.Inhalt));
        ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(gelesen));
        EXPECT_EQ(std::get<Dateiinhalt>(gelesen), b.Inhalt);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
