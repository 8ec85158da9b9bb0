// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The diagnosis behind the drawing: degrees, odd letters, pieces, the Euler path and the
// German finding, on hand-picked graphs and against brute force on random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "graph/diagnose.h"
#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

using testing::PrintTo;

// One row of the case table: a graph as node and edge lines, and what its diagnosis must say. The
// lists run in parallel: grade[i] is the degree of the letter reihenfolge[i], while teile[k]
// belongs to the edge on line k of kanten. The test body reads the graph, diagnoses it once and
// compares field by field.
struct Fall {
    const char* name;
    Zeilen knoten;
    Zeilen kanten;
    std::u32string reihenfolge;  // the letters in the diagnosis' order
    std::u32string ungelistet;   // those of them that only edges name
    std::vector<int> grade;      // in the same order
    // Pieces are numbered from 0 in the order the edges first reach them: AB, CD, DE, EC, BA gives
    // 0, 1, 1, 1, 0.
    std::vector<int> teile;      // the piece of each edge
    // A piece number, not a size; -1 without edges. On a tie the lower number is expected, as with
    // the two triangles of three edges each, where it is 0.
    int groesstesTeil;
};

class DiagnoseFall : public ::testing::TestWithParam<Fall> {};

TEST_P(DiagnoseFall, DegreesPiecesAndFinding) {
    const Fall& fall = GetParam();
    const TGraph g = Gelesen(fall.knoten, fall.kanten);
    const Diagnose d = DiagnoseEulerkreis(g);
    std::u32string reihenfolge;
    std::u32string ungelistet;
    std::vector<int> grade;
    for (const Knotenbefund& k : d.Knoten) {
        reihenfolge += k.Name;
        // Gathers the unlisted letters in the diagnosis' own order, so a wrong flag and a wrong
        // position both show.
        ungelistet += k.Gelistet ? U"" : std::u32string(1, k.Name);
        grade.push_back(k.Grad);
    }
    EXPECT_EQ(reihenfolge, fall.reihenfolge);
    EXPECT_EQ(ungelistet, fall.ungelistet);
    EXPECT_EQ(grade, fall.grade);
    EXPECT_EQ(d.TeilDerKante, fall.teile);
    // The count follows from the table: the highest piece number plus one. Without edges
    // max_element would return end(), which must not be dereferenced, hence the 0.
    EXPECT_EQ(d.AnzTeile,
              fall.teile.empty() ? 0 : *std::max_element(fall.teile.begin(), fall.teile.end()) + 1);
    EXPECT_EQ(d.GroesstesTeil, fall.groesstesTeil);
    // The table holds no verdict of its own; the diagnosis has to agree with PruefeEulerkreis on
    // the same graph.
    EXPECT_EQ(d.HatEulerkreis(), PruefeEulerkreis(g));
}

// A loop adds two to its letter's degree: with AA, AB, BB both letters get 2 + 1 = 3 and stay odd.
// A listed node without edges keeps degree 0 and belongs to no piece, and a node listed twice
// appears once, at its first place.
INSTANTIATE_TEST_SUITE_P(
    Graphen, DiagnoseFall,
    ::testing::Values(
        Fall{"Sample",
             BeispielKnoten(),
             BeispielKanten(),
             U"ABCDEF",
             U"",
             {4, 4, 4, 2, 4, 2},
             std::vector<int>(10, 0),
             0},
        Fall{"NoEdges", Z({U"A", U"B"}), Z({}), U"AB", U"", {0, 0}, {}, -1},
        Fall{"LoopCountsTwice", Z({U"A"}), Z({U"AA"}), U"A", U"", {2}, {0}, 0},
        Fall{"OpenPath",
             Z({U"A", U"B", U"C"}),
             Z({U"AB", U"BC"}),
             U"ABC",
             U"",
             {1, 2, 1},
             {0, 0},
             0},
        Fall{"LoopsOnAnOddPair",
             Z({U"A", U"B"}),
             Z({U"AA", U"AB", U"BB"}),
             U"AB",
             U"",
             {3, 3},
             {0, 0, 0},
             0},
        Fall{"TwoTriangles",
             Z({U"A", U"B", U"C", U"D", U"E", U"F"}),
             Z({U"AB", U"BC", U"CA", U"DE", U"EF", U"FD"}),
             U"ABCDEF",
             U"",
             {2, 2, 2, 2, 2, 2},
             {0, 0, 0, 1, 1, 1},
             0},
        Fall{"OddAndApart",
             Z({U"A", U"B", U"C", U"D"}),
             Z({U"AB", U"CD"}),
             U"ABCD",
             U"",
             {1, 1, 1, 1},
             {0, 1},
             0},
        Fall{"BiggestPieceComesLater",
             Z({U"A", U"B", U"C", U"D", U"E"}),
             Z({U"AB", U"CD", U"DE", U"EC", U"BA"}),
             U"ABCDE",
             U"",
             {2, 2, 2, 2, 2},
             {0, 1, 1, 1, 0},
             1},
        Fall{"StarHasFourOddLetters",
             Z({U"A", U"B", U"C", U"D"}),
             Z({U"AB", U"AC", U"AD"}),
             U"ABCD",
             U"",
             {3, 1, 1, 1},
             {0, 0, 0},
             0},
        // Listed nodes keep the list order even when the edges name them the other way
        // round; unlisted letters follow in the order the edges first name them.
        Fall{"UnlistedLettersFollowInEdgeOrder",
             Z({U"B", U"A"}),
             Z({U"XA", U"AY", U"YB"}),
             U"BAXY",
             U"XY",
             {1, 2, 1, 2},
             {0, 0, 0},
             0},
        Fall{"DuplicateAndIsolatedNodes",
             Z({U"A", U"B", U"A", U"Z"}),
             Z({U"AB", U"BA"}),
             U"ABZ",
             U"",
             {2, 2, 0},
             {0, 0},
             0},
        Fall{"SpaceIsShownVisibly", Z({U"A"}), Z({U" A"}), U"A ", U" ", {1, 1}, {0}, 0}));

TEST(Sichtbar, InvisibleLettersGetASign) {
    EXPECT_EQ(Sichtbar(U'A'), U"A");
    EXPECT_EQ(Sichtbar(U'ä'), U"ä");
    EXPECT_EQ(Sichtbar(U'😀'), U"😀");
    EXPECT_EQ(Sichtbar(U' '), U"␣");
    EXPECT_EQ(Sichtbar(U'\u00A0'), U"␣");
    // Control characters, then a lone surrogate, then the number just past Unicode's last code
    // point 0x10FFFF. They are given as numbers because a character literal cannot hold the last
    // two.
    for (const Buchstabe b : {Buchstabe{0}, Buchstabe{9}, Buchstabe{0x7F}, Buchstabe{0x9F},
                              Buchstabe{0xD800}, Buchstabe{0x110000}}) {
        EXPECT_EQ(Sichtbar(b), U"\uFFFD") << static_cast<std::uint32_t>(b);
    }
}

// Records filled by hand, not by the reading, may carry counts outside their arrays.
TEST(Diagnose, CountsOutsideTheArraysAreClamped) {
    TGraph g = Gelesen(Z({U"A"}), Z({U"AB"}));
    g.AnzKnoten = 1000;
    g.AnzKanten = 1000;
    const Diagnose d = DiagnoseEulerkreis(g);
    EXPECT_EQ(d.TeilDerKante.size(), std::size_t{MaxKanten});
    g.AnzKnoten = -3;
    g.AnzKanten = -3;
    TWeg w;
    // A leftover count, so that the check for 0 below proves that a failed search resets the walk.
    w.Anzahl = 7;
    EXPECT_FALSE(SucheEulerweg(g, w));
    EXPECT_EQ(w.Anzahl, 0);
    EXPECT_TRUE(DiagnoseEulerkreis(g).Knoten.empty());
}

TEST(Eulerweg, HundredEdgesFromOneOddLetterToTheOther) {
    TGraph g = Gelesen(Z({U"A", U"B", U"C"}), Z({U"AB"}));
    // Starts at 1 to keep AB as edge 0. The stored direction alternates between BC and CB, so the
    // search must walk edges against the way they are written as well.
    for (int k = 1; k < MaxKanten; ++k) {
        g.Kanten[k] = k % 2 ? TKante{U'B', U'C'} : TKante{U'C', U'B'};
    }
    g.AnzKanten = MaxKanten;  // AB, then 99 edges between B and C: A and C are odd
    TWeg w;
    ASSERT_TRUE(SucheEulerweg(g, w));
    EXPECT_EQ(w.Anzahl, MaxKanten);
    // The reverse walk from C to A would be an Euler path too; the test pins the direction,
    // starting at the odd letter that comes first.
    EXPECT_EQ(w.Schritte[0].Von, U'A');
    EXPECT_EQ(w.Schritte[MaxKanten - 1].Nach, U'C');
}

// ---- Random multigraphs against brute force -------------------------------------------

// Tries every order of the edges from every start; fine for up to ~8 edges.
bool SchliesseWeg(const Kanten& kanten, std::vector<bool>& benutzt, Buchstabe start, Buchstabe hier,
                  int rest) {
    // With all edges used, only a walk ending away from its start counts: a closed one is a
    // circuit, not an open path.
    if (rest == 0) {
        return hier != start;
    }
    for (std::size_t k = 0; k < kanten.size(); ++k) {
        if (!benutzt[k] && (kanten[k].Anfang == hier || kanten[k].Ende == hier)) {
            benutzt[k] = true;
            // For a loop both ends equal hier, so the walk stays where it is and still uses up the
            // edge.
            const Buchstabe weiter = kanten[k].Anfang == hier ? kanten[k].Ende : kanten[k].Anfang;
            const bool gefunden = SchliesseWeg(kanten, benutzt, start, weiter, rest - 1);
            // Released before the result is looked at, so benutzt is all false again after success
            // and failure alike. The caller relies on this, as it shares one vector among all
            // starts.
            benutzt[k] = false;
            if (gefunden) {
                return true;
            }
        }
    }
    return false;
}

// The ends of the edges are the only starts worth trying, since a path begins on an edge. Without
// edges any_of yields false: there is no open path.
bool HatOffenenEulerwegDurchProbieren(const Kanten& kanten) {
    std::vector<bool> benutzt(kanten.size());
    return std::any_of(kanten.begin(), kanten.end(), [&](const TKante& k) {
        const int rest = static_cast<int>(kanten.size());
        return SchliesseWeg(kanten, benutzt, k.Anfang, k.Anfang, rest) ||
               SchliesseWeg(kanten, benutzt, k.Ende, k.Ende, rest);
    });
}

// Edge i and edge j hang together: the closure of "share a letter" (Warshall).
std::vector<std::vector<bool>> Zusammenhang(const Kanten& kanten) {
    const std::size_t n = kanten.size();
    std::vector<std::vector<bool>> verbunden(n, std::vector<bool>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            const TKante& a = kanten[i];
            const TKante& b = kanten[j];
            // An edge shares its letters with itself, so the diagonal is true, which the
            // comparison of an edge's piece with itself needs.
            verbunden[i][j] = a.Anfang == b.Anfang || a.Anfang == b.Ende || a.Ende == b.Anfang ||
                              a.Ende == b.Ende;
        }
    }
    // The middle edge m must be the outermost loop: after round m, all chains whose inner edges
    // are among 0 to m are known. With AB, BC, CD, edges 0 and 2 share no letter and are joined in
    // round m = 1.
    for (std::size_t m = 0; m < n; ++m) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                verbunden[i][j] = verbunden[i][j] || (verbunden[i][m] && verbunden[m][j]);
            }
        }
    }
    return verbunden;
}

::testing::AssertionResult IstEulerweg(const TWeg& w, const Kanten& kanten, Buchstabe von,
                                       Buchstabe nach) {
    // Comes first because the steps are indexed by Anzahl below. There must be at least one edge,
    // or Anzahl - 1 would be -1; the caller asks only after a path between two odd letters was
    // found.
    if (w.Anzahl != static_cast<int>(kanten.size())) {
        return ::testing::AssertionFailure() << w.Anzahl << " steps for " << kanten.size();
    }
    // Direction matters here: a correct path walked from nach to von is refused.
    if (w.Schritte[0].Von != von || w.Schritte[w.Anzahl - 1].Nach != nach) {
        return ::testing::AssertionFailure() << "does not run between the two odd letters";
    }
    for (int i = 0; i + 1 < w.Anzahl; ++i) {
        if (w.Schritte[i].Nach != w.Schritte[i + 1].Von) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " does not meet the next";
        }
    }
    return GehtJedeKanteEinmal(w, kanten);
}

TEST(DiagnoseEigenschaften, AgreesWithBruteForceOnRandomMultigraphs) {
    // The fixed seed makes each run draw the same graphs, so a reported case number can be found
    // again.
    std::mt19937 zufall(20261223);
    int mitWeg = 0;
    for (int versuch = 0; versuch < 20000; ++versuch) {
        const TGraph g = ZufallsGraph(zufall, U"ABCDXa", 5, 8);
        const Kanten kanten = KantenVon(g);
        const Diagnose d = DiagnoseEulerkreis(g);

        for (const Knotenbefund& k : d.Knoten) {
            int grad = 0;  // a loop meets both tests, so it counts twice
            for (const TKante& e : kanten) {
                grad += (e.Anfang == k.Name) + (e.Ende == k.Name);
            }
            ASSERT_EQ(k.Grad, grad) << "case " << versuch;
        }
        // The degree check above sees only letters the diagnosis lists; this one catches a letter
        // of an edge that it left out.
        for (const TKante& e : kanten) {
            ASSERT_GE(d.IndexVon(e.Anfang), 0) << "case " << versuch;
            ASSERT_GE(d.IndexVon(e.Ende), 0) << "case " << versuch;
        }
        const auto verbunden = Zusammenhang(kanten);
        for (std::size_t i = 0; i < kanten.size(); ++i) {
            for (std::size_t j = 0; j < kanten.size(); ++j) {
                // Compares only whether two edges share a piece number, so the closure needs no
                // numbering of its own.
                ASSERT_EQ(d.TeilDerKante[i] == d.TeilDerKante[j], verbunden[i][j])
                    << "case " << versuch;
            }
        }
        ASSERT_EQ(d.HatEulerkreis(), PruefeEulerkreis(g)) << "case " << versuch;

        const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
        TWeg w;
        const bool gefunden = SucheEulerweg(g, w);
        // Exactly two odd letters: a triangle has none, so it has a circuit but no open path, and
        // the search must say no. This line uses the diagnosis' own counts, the next one the
        // independent brute force.
        ASSERT_EQ(gefunden, ungerade.size() == 2 && d.AnzTeile == 1) << "case " << versuch;
        ASSERT_EQ(gefunden, HatOffenenEulerwegDurchProbieren(kanten)) << "case " << versuch;
        if (gefunden) {
            ++mitWeg;
            // ungerade[0] is the expected start and ungerade[1] the end, so the search and the
            // diagnosis must order the odd letters alike.
            ASSERT_TRUE(IstEulerweg(w, kanten, ungerade[0], ungerade[1])) << "case " << versuch;
        } else {
            ASSERT_EQ(w.Anzahl, 0) << "case " << versuch;
        }
    }
    // Guards the generator: paths must be common, or the loop proves little.
    EXPECT_GT(mitWeg, 2000);
}

}  // namespace
}  // namespace eulerkreis::testing
