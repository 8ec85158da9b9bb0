// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/bruecken.h"

#include <gtest/gtest.h>

#include <random>

#include "graph_test_support.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

// Checks IstBruecke and GanzerWegMoeglich against small hand-made tables and then against brute
// force on random multigraphs. Both take a graph and the set of edges already walked, which count
// as gone. The tables build the graph from edge lines and the set from edge indices, so an index
// is the position of the line in its row. The random test gets its expected answers by counting
// pieces and by trying trails, and demands agreement for each edge and for five starting letters.
TGraph AusKanten(std::initializer_list<std::u32string_view> kanten) {
    return Gelesen(Z({U"A"}), Z(kanten));
}

Gegangen Gegangene(std::initializer_list<int> kanten) {
    Gegangen g;
    for (const int k : kanten) {
        g.set(k);
    }
    return g;
}

// The initializer_list members do not own their elements. They stay valid because the rows are
// built in braces inside a local array, so a row must not be copied out and kept beyond the test.
struct BrueckenFall {
    const char* name;
    std::initializer_list<std::u32string_view> kanten;
    std::initializer_list<int> gegangen;
    int kante;
    bool bruecke;
};

TEST(Bruecken, Table) {
    // A walked edge can turn another into a bridge: AB, BC, CA is a cycle without bridges, but
    // once edge 2 is walked only the path A-B-C is left and edge 0 becomes one.
    const BrueckenFall faelle[] = {
        {"single edge", {U"AB"}, {}, 0, true},
        {"loop", {U"AA", U"AB"}, {}, 0, false},
        {"parallel twin", {U"AB", U"BA"}, {}, 0, false},
        {"twin walked", {U"AB", U"BA"}, {1}, 0, true},
        {"edge of a triangle", {U"AB", U"BC", U"CA"}, {}, 1, false},
        {"triangle with a tail", {U"AB", U"BC", U"CA", U"CD"}, {}, 3, true},
        {"cycle broken by a walked edge", {U"AB", U"BC", U"CA"}, {2}, 0, true},
        {"walked edge is none", {U"AB"}, {0}, 0, false},
        {"index past the edges", {U"AB"}, {}, 1, false},
        {"negative index", {U"AB"}, {}, -1, false},
        {"two triangles joined by one edge",
         {U"AB", U"BC", U"CA", U"CD", U"DE", U"EF", U"FD"},
         {},
         3,
         true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(IstBruecke(AusKanten(f.kanten), Gegangene(f.gegangen), f.kante), f.bruecke)
            << f.name;
    }
}

struct WegFall {
    const char* name;
    std::initializer_list<std::u32string_view> kanten;
    std::initializer_list<int> gegangen;
    Buchstabe von;
    bool moeglich;
};

TEST(GanzerWeg, Table) {
    // The free edges must form one piece with no odd letter or exactly two, and the walk must then
    // start at an odd one. AB and BC leave A and C odd, so C works and B does not. With nothing
    // left to walk the answer is true even from Z, which no edge names.
    const WegFall faelle[] = {
        {"all walked", {U"AB"}, {0}, U'Z', true},
        {"even, from any letter on it", {U"AB", U"BC", U"CA"}, {}, U'B', true},
        {"odd pair, from one end", {U"AB", U"BC"}, {}, U'C', true},
        {"odd pair, from the middle", {U"AB", U"BC"}, {}, U'B', false},
        {"four odd letters", {U"AB", U"AC", U"AD"}, {}, U'A', false},
        {"two pieces", {U"AB", U"BA", U"CD", U"DC"}, {}, U'A', false},
        {"letter without free edges", {U"AB", U"BC"}, {0}, U'A', false},
        {"letter no edge names", {U"AB", U"BA"}, {}, U'Z', false},
        {"loop alone", {U"AA"}, {}, U'A', true},
        {"loop keeps the degree even", {U"AA", U"AB", U"BA"}, {}, U'B', true},
        {"after the tail, from where it ends", {U"AB", U"BC", U"CA", U"CD"}, {3}, U'C', true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GanzerWegMoeglich(AusKanten(f.kanten), Gegangene(f.gegangen), f.von), f.moeglich)
            << f.name;
    }
}

// Random multigraphs with random walked edges: a bridge is exactly an edge whose removal
// splits a piece, and a full walk is possible exactly when some trail finds one.
TEST(Bruecken, AgreeWithBruteForceOnRandomMultigraphs) {
    // The fixed seed gives the same sequence on each run, so the case number in a failure message
    // finds the same graph again.
    std::mt19937 zufall(1736);
    int bruecken = 0;
    int moeglich = 0;
    for (int versuch = 0; versuch < 4000; ++versuch) {
        const TGraph g = ZufallsMultigraph(zufall, 8);
        Gegangen gegangen;
        for (int k = 0; k < g.AnzKanten; ++k) {
            gegangen[k] = zufall() % 4 == 0;
        }
        // The -1 leaves out no further edge, which gives the count of pieces that each edge is
        // measured against.
        const int stuecke = AnzStuecke(g, gegangen, -1);
        for (int k = 0; k < g.AnzKanten; ++k) {
            const bool erwartet = !gegangen[k] && AnzStuecke(g, gegangen, k) > stuecke;
            ASSERT_EQ(IstBruecke(g, gegangen, k), erwartet) << "case " << versuch << " edge " << k;
            // The bool adds 0 or 1, which counts the cases with a positive answer for the check at
            // the end.
            bruecken += erwartet;
        }
        for (const Buchstabe x : std::u32string_view(U"ABCDE")) {
            const bool erwartet = KannAllesGehen(g, gegangen, x);
            ASSERT_EQ(GanzerWegMoeglich(g, gegangen, x), erwartet)
                << "case " << versuch << " from " << static_cast<char>(x);
            moeglich += erwartet;
        }
    }
    // Guards the generator: both answers must turn up often.
    EXPECT_GT(bruecken, 1000);
    EXPECT_GT(moeglich, 1000);
}

}  // namespace
}  // namespace eulerkreis::testing
