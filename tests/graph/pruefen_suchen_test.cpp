// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The Euler test and the circuit search on the graphs where their rules show.
#include <gtest/gtest.h>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;

std::u32string ZehnmalDerRing() {
    std::u32string text;
    for (int i = 0; i < 10; ++i) {
        text += U"AJ-JI-IH-HG-GF-FE-ED-DC-CB-BA-";
    }
    return text;
}

Zeilen ZehnRingeAusZehnKanten() {
    Zeilen kanten;
    for (int i = 0; i < 10; ++i) {
        for (auto k : {U"AB", U"BC", U"CD", U"DE", U"EF", U"FG", U"GH", U"HI", U"IJ", U"JA"}) {
            kanten.emplace_back(k);
        }
    }
    return kanten;
}

struct Fall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    // The printed circuit, or nullopt when no Euler circuit exists.
    std::optional<std::u32string> kreis;
    // The runs of rotations on the way, each by its length.
    std::vector<int> drehungen{};
};

class EulerFall : public ::testing::TestWithParam<Fall> {};

TEST_P(EulerFall, TestAndSearchAgree) {
    const Fall& fall = GetParam();
    const TGraph g = Gelesen(fall.knoten, fall.kanten);
    EXPECT_EQ(PruefeEulerkreis(g), fall.kreis.has_value());
    EXPECT_EQ(Gefunden(g), fall.kreis);
    if (fall.kreis) {
        EXPECT_TRUE(ZuegeFolgenDerRegel(g));
    }
    std::vector<int> drehungen;
    for (const Suchzug& zug : ZeichneSucheAuf(g)) {
        if (zug.Art == Zugart::Drehung) {
            drehungen.push_back(zug.Drehungen);
        }
    }
    EXPECT_EQ(drehungen, fall.drehungen);
}

INSTANTIATE_TEST_SUITE_P(
    Graphen, EulerFall,
    ::testing::Values(
        Fall{"Sample", BeispielKnoten(), BeispielKanten(), U"AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"},
        Fall{"NoEdges", BeispielKnoten(), Z({}), U""}, Fall{"NoNodesNoEdges", Z({}), Z({}), U""},
        Fall{"SingleLoopCountsTwice", Z({U"A"}), Z({U"AA"}), U"AA-"},
        Fall{"LoopsPlusOddEdge", Z({U"A", U"B"}), Z({U"AA", U"AB", U"BB"}), std::nullopt},
        Fall{"LoopWalkedFirstByHighestIndex", Z({U"A", U"B"}), Z({U"AB", U"BA", U"AA"}),
             U"AA-AB-BA-"},
        Fall{"HigherIndexFirstAgainstTypedOrder", Z({U"A", U"B"}), Z({U"BA", U"AB"}), U"AB-BA-"},
        Fall{"OpenPath", Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}), std::nullopt},
        Fall{"TwoOddNodes", Z({U"A", U"B", U"C", U"D"}), Z({U"AB", U"BC", U"BD"}), std::nullopt},
        Fall{"TwoSeparateTriangles", Z({U"A", U"B", U"C", U"D", U"E", U"F"}),
             Z({U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"}), std::nullopt},
        Fall{"OneRotation",
             Z({U"A", U"B", U"C", U"D", U"E"}),
             Z({U"CD", U"DE", U"EC", U"AB", U"BC", U"CA"}),
             U"CB-BA-AC-CE-ED-DC-",
             {1}},
        Fall{"TwoRotations",
             Z({U"A", U"P", U"Q", U"Z"}),
             Z({U"QZ", U"ZQ", U"QA", U"PQ", U"AP"}),
             U"QA-AP-PQ-QZ-ZQ-",
             {2}},
        Fall{"UnlistedLettersWalked", Z({U"A"}), Z({U"AX", U"XA"}), U"AX-XA-"},
        Fall{"UnlistedLetterOfOddDegree", Z({U"A"}), Z({U"AX", U"AY"}), std::nullopt},
        Fall{"UnlistedOddLettersWithEmptyNodeList", Z({}), Z({U"AB"}), std::nullopt},
        Fall{"IsolatedFirstNodeIsPassedOver", Z({U"Z", U"A", U"B"}), Z({U"AB", U"BA"}), U"AB-BA-"},
        Fall{"NoListedNodeTouchedStartsAtFirstEndpoint", Z({U"Z"}), Z({U"BA", U"AB"}), U"BA-AB-"},
        Fall{"NonAsciiLetters", Z({U"Ä"}), Z({U"ÄΩ", U"ΩÄ"}), U"ÄΩ-ΩÄ-"},
        Fall{"HundredEdges", Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J"}),
             ZehnRingeAusZehnKanten(), ZehnmalDerRing()}),
    NameDesFalls);

// Parallel edges are told apart: the two BC edges are walked in turn, the higher first.
TEST(SucheEulerkreis, EachStepNamesTheEdgeItWalked) {
    TWeg w;
    ASSERT_TRUE(SucheEulerkreis(Gelesen(BeispielKnoten(), BeispielKanten()), w));
    const std::vector<int> kanten(w.KanteJeSchritt.begin(), w.KanteJeSchritt.begin() + w.Anzahl);
    EXPECT_EQ(kanten, (std::vector<int>{3, 9, 8, 2, 1, 7, 6, 5, 4, 0}));
}

struct Aufzeichnung final : Suchbeobachter {
    std::vector<Suchzug> zuege;
    void Zug(const Suchzug& zug) override { zuege.push_back(zug); }
};

// Watching changes nothing about the answer; a search that gives up ends stuck.
TEST(SucheEulerkreis, AnObserverSeesWhereTheSearchGivesUp) {
    const TGraph zweiDreiecke =
        Gelesen(Z({U"A", U"D"}), Z({U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"}));
    Aufzeichnung aufzeichnung;
    TWeg w;
    w.Anzahl = 7;
    EXPECT_FALSE(SucheEulerkreis(zweiDreiecke, w, &aufzeichnung));
    EXPECT_EQ(w.Anzahl, 0);
    ASSERT_EQ(aufzeichnung.zuege.size(), 4U);
    EXPECT_EQ(aufzeichnung.zuege.back().Art, Zugart::Festgefahren);
    EXPECT_EQ(aufzeichnung.zuege.back().Bei, U'A');
    EXPECT_EQ(WegAlsText(aufzeichnung.zuege.back().Weg), U"AC-CB-BA-");

    const TGraph ungerade = Gelesen(Z({U"A"}), Z({U"AB"}));
    EXPECT_TRUE(ZeichneSucheAuf(ungerade).empty());

    const TGraph beispiel = Gelesen(BeispielKnoten(), BeispielKanten());
    TWeg ohne;
    ASSERT_TRUE(SucheEulerkreis(beispiel, ohne));
    aufzeichnung.zuege.clear();
    ASSERT_TRUE(SucheEulerkreis(beispiel, w, &aufzeichnung));
    EXPECT_TRUE(GleicheWege(w, ohne));
    EXPECT_EQ(aufzeichnung.zuege.size(), 10U);
}

// The form keeps one graph for its life; a reading with fewer nodes must not let the
// search start at a letter that an earlier reading left behind the count.
TEST(SucheEulerkreis, NeverStartsAtALetterLeftFromAnEarlierReading) {
    TGraph g = Gelesen(Z({U"B"}), Z({U"AB", U"BA"}));
    ASSERT_EQ(Gefunden(g), U"BA-AB-");
    ASSERT_TRUE(LiesGraph(Z({}), Z({U"AB", U"BA"}), g).Ok());
    EXPECT_EQ(Gefunden(g), U"AB-BA-");
}

// A record filled by other code may hold any counts; nothing is read past the arrays.
TEST(SucheEulerkreis, CountsOutsideTheCapacityAreClamped) {
    TGraph g = Gelesen(BeispielKnoten(), BeispielKanten());
    g.AnzKnoten = 1000;
    g.AnzKanten = -5;
    EXPECT_TRUE(PruefeEulerkreis(g));
    EXPECT_EQ(Gefunden(g), U"");
    g.AnzKanten = 1000;
    EXPECT_EQ(PruefeEulerkreis(g), Gefunden(g).has_value());
}

}  // namespace
}  // namespace eulerkreis::testing
