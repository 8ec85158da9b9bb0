// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// "Doppelt gehen" and "Ergänzen" along arrows against exhaustive searches: the shortest walk
// along every arrow by a search over every letter and set of arrows driven, the fewest new
// arrows by trying every multiset of them.
#include "graph/pfeilpost.h"

#include <gtest/gtest.h>

#include <random>

#include "graph/pfeile.h"
#include "graph_test_support.h"
#include "pfeile_probieren.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

// The fewest arrows driven by a walk along all arrows (closed for a round trip), by a
// breadth-first search over (letter, arrows driven so far); -1 when there is none.
int KuerzesteFahrt(const TGraph& g, Ziel ziel) {
    const std::vector<Buchstabe> buchstaben = PfeilBuchstaben(g);
    if (g.AnzKanten == 0) {
        return 0;
    }
    const int alle = (1 << g.AnzKanten) - 1;
    const auto index = [&](Buchstabe b) {
        return static_cast<int>(std::find(buchstaben.begin(), buchstaben.end(), b) -
                                buchstaben.begin());
    };
    int beste = -1;
    // A round trip from each letter back to it; free ends from all letters at once.
    const int laeufe = ziel == Ziel::Eulerkreis ? static_cast<int>(buchstaben.size()) : 1;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        std::vector<int> abstand(buchstaben.size() << g.AnzKanten, -1);
        std::vector<int> schlange;
        for (std::size_t b = 0; b < buchstaben.size(); ++b) {
            if (ziel == Ziel::Eulerweg || static_cast<int>(b) == lauf) {
                abstand[b << g.AnzKanten] = 0;
                schlange.push_back(static_cast<int>(b << g.AnzKanten));
            }
        }
        for (std::size_t i = 0; i < schlange.size(); ++i) {
            const int zustand = schlange[i];
            const int hier = zustand >> g.AnzKanten;
            const int gefahren = zustand & alle;
            if (gefahren == alle && (ziel == Ziel::Eulerweg || hier == lauf)) {
                if (beste < 0 || abstand[zustand] < beste) {
                    beste = abstand[zustand];
                }
                break;
            }
            for (int k = 0; k < g.AnzKanten; ++k) {
                if (index(g.Kanten[k].Anfang) != hier) {
                    continue;
                }
                const int weiter = (index(g.Kanten[k].Ende) << g.AnzKanten) | gefahren | (1 << k);
                if (abstand[weiter] < 0) {
                    abstand[weiter] = abstand[zustand] + 1;
                    schlange.push_back(weiter);
                }
            }
        }
    }
    return beste;
}

// Some walk along the arrows leads from x to y (x itself included).
bool Erreicht(const TGraph& g, Buchstabe x, Buchstabe y) {
    std::vector<Buchstabe> erreicht{x};
    for (std::size_t i = 0; i < erreicht.size(); ++i) {
        for (int k = 0; k < g.AnzKanten; ++k) {
            if (g.Kanten[k].Anfang == erreicht[i] &&
                std::find(erreicht.begin(), erreicht.end(), g.Kanten[k].Ende) == erreicht.end()) {
                erreicht.push_back(g.Kanten[k].Ende);
            }
        }
    }
    return std::find(erreicht.begin(), erreicht.end(), y) != erreicht.end();
}

TEST(PfeileDoppeltGehen, ShortestAgainstSearchingEveryWalkOnRandomMultigraphs) {
    std::mt19937 zufall(2527);
    int mitMehr = 0, dreimal = 0, unmoeglich = 0;
    for (int runde = 0; runde < 1000; ++runde) {
        SCOPED_TRACE(::testing::Message() << "round " << runde);
        // Half of them a closed walk with one or two arrows more: walks along all arrows
        // exist, but only by driving some again.
        TGraph g = runde % 2 == 0 ? ZufallsPfeilrunde(zufall, 5) : ZufallsPfeilgraph(zufall, 7);
        if (runde % 2 == 0) {
            const std::vector<Buchstabe> auf = PfeilBuchstaben(g);
            for (int mehr = auf.empty() ? 0 : 1 + static_cast<int>(zufall() % 2); mehr > 0;
                 --mehr) {
                g.Kanten[g.AnzKanten++] = {auf[zufall() % auf.size()], auf[zufall() % auf.size()]};
            }
        }
        for (const Ziel ziel : {Ziel::Eulerkreis, Ziel::Eulerweg}) {
            const Pfeilfahrt fahrt = DoppeltGehenPfeile(g, ziel);
            const int kuerzeste = KuerzesteFahrt(g, ziel);
            ASSERT_EQ(fahrt.Moeglich, kuerzeste >= 0) << [&] {
                std::string s;
                for (int k = 0; k < g.AnzKanten; ++k) {
                    s += static_cast<char>(g.Kanten[k].Anfang);
                    s += static_cast<char>(g.Kanten[k].Ende);
                    s += ' ';
                }
                return s + (ziel == Ziel::Eulerweg ? "weg" : "kreis");
            }();
            if (!fahrt.Moeglich) {
                // The two letters named show why: no way between them as asked.
                EXPECT_FALSE(Erreicht(g, fahrt.Von, fahrt.Nach));
                EXPECT_EQ(fahrt.AuchZurueck, !Erreicht(g, fahrt.Nach, fahrt.Von));
                EXPECT_NE(fahrt.Von, fahrt.Nach);
                EXPECT_TRUE(fahrt.Fahrt.empty());
                ++unmoeglich;
                continue;
            }
            EXPECT_EQ(fahrt.Von, KeinBuchstabe);
            ASSERT_EQ(static_cast<int>(fahrt.Mehr.size()), g.AnzKanten);
            EXPECT_EQ(g.AnzKanten + fahrt.AnzMehr(), kuerzeste);
            // The walk drives each arrow 1 + Mehr times, one after the other.
            ASSERT_EQ(static_cast<int>(fahrt.Fahrt.size()), g.AnzKanten + fahrt.AnzMehr());
            std::vector<int> gefahren(g.AnzKanten);
            for (std::size_t i = 0; i < fahrt.Fahrt.size(); ++i) {
                const int k = fahrt.Fahrt[i];
                ++gefahren[k];
                if (i > 0) {
                    EXPECT_EQ(g.Kanten[fahrt.Fahrt[i - 1]].Ende, g.Kanten[k].Anfang);
                }
            }
            for (int k = 0; k < g.AnzKanten; ++k) {
                EXPECT_EQ(gefahren[k], 1 + fahrt.Mehr[k]);
                dreimal += fahrt.Mehr[k] >= 2 ? 1 : 0;
            }
            if (ziel == Ziel::Eulerkreis && !fahrt.Fahrt.empty()) {
                EXPECT_EQ(g.Kanten[fahrt.Fahrt.back()].Ende, g.Kanten[fahrt.Fahrt[0]].Anfang);
            }
            mitMehr += fahrt.AnzMehr() > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(mitMehr, 200);
    EXPECT_GT(dreimal, 10);
    EXPECT_GT(unmoeglich, 200);
}

// Three arrows A -> B and only one way back, B -> C -> A: the round trip drives the way back
// three times, the walk with free ends twice.
TEST(PfeileDoppeltGehen, AnArrowDrivenThreeTimes) {
    const TGraph g = Gelesen(Z({U"A", U"B", U"C"}), Z({U"AB", U"AB", U"AB", U"BC", U"CA"}));
    const Pfeilfahrt fahrt = DoppeltGehenPfeile(g, Ziel::Eulerkreis);
    ASSERT_TRUE(fahrt.Moeglich);
    EXPECT_EQ(fahrt.Mehr, (std::vector<int>{0, 0, 0, 2, 2}));
    const Pfeilfahrt offen = DoppeltGehenPfeile(g, Ziel::Eulerweg);
    EXPECT_EQ(offen.Mehr, (std::vector<int>{0, 0, 0, 1, 1}));
    // A one-way street: no way back from B, and with a second one from C, no way between B
    // and C at all.
    const Pfeilfahrt einbahn =
        DoppeltGehenPfeile(Gelesen(Z({U"A", U"B"}), Z({U"AB"})), Ziel::Eulerkreis);
    EXPECT_FALSE(einbahn.Moeglich);
    EXPECT_EQ(einbahn.Von, U'B');
    EXPECT_EQ(einbahn.Nach, U'A');
    const Pfeilfahrt gabel =
        DoppeltGehenPfeile(Gelesen(Z({U"A", U"B", U"C"}), Z({U"AB", U"AC"})), Ziel::Eulerweg);
    EXPECT_FALSE(gabel.Moeglich);
    EXPECT_EQ(gabel.Von, U'B');
    EXPECT_EQ(gabel.Nach, U'C');
    EXPECT_TRUE(gabel.AuchZurueck);
    // Every letter reaches or is reached by every other, but E is left three times and can
    // never be reached again: one free end does not make up for it.
    const Pfeilfahrt quelle = DoppeltGehenPfeile(
        Gelesen(Z({U"C", U"D", U"E"}), Z({U"EC", U"DC", U"CD", U"EC", U"EC"})), Ziel::Eulerweg);
    EXPECT_FALSE(quelle.Moeglich);
    EXPECT_EQ(quelle.Von, U'C');
    EXPECT_EQ(quelle.Nach, U'E');
    EXPECT_FALSE(quelle.AuchZurueck);
}

// The walk asked for exists, by listing every walk.
bool HatFahrt(const TGraph& g, Ziel ziel) {
    if (g.AnzKanten == 0) {
        return true;
    }
    for (const Buchstabe b : PfeilBuchstaben(g)) {
        for (const std::vector<int>& weg : AllePfeilwege(g, b)) {
            if (ziel == Ziel::Eulerweg || g.Kanten[weg.back()].Ende == b) {
                return true;
            }
        }
    }
    return false;
}

TEST(PfeileErgaenzen, FewestAgainstEveryMultisetOfNewArrowsOnRandomMultigraphs) {
    std::mt19937 zufall(2528);
    int mitAntwort = 0;
    for (int runde = 0; runde < 300; ++runde) {
        SCOPED_TRACE(::testing::Message() << "round " << runde);
        const TGraph g =
            runde % 4 == 0 ? ZufallsPfeilrunde(zufall, 5) : ZufallsPfeilgraph(zufall, 5);
        std::vector<TKante> paare;  // every ordered pair of the graph's letters, loops too
        const Pfeildiagnose d = DiagnosePfeile(g);
        for (const Pfeilbefund& a : d.Knoten) {
            for (const Pfeilbefund& b : d.Knoten) {
                paare.push_back({a.Name, b.Name});
            }
        }
        for (const Ziel ziel : {Ziel::Eulerkreis, Ziel::Eulerweg}) {
            const std::vector<TKante> neu = ErgaenzePfeile(g, ziel);
            const int wenigste = WenigsteDurchProbieren(
                g, paare, 3, [ziel](const TGraph& h) { return HatFahrt(h, ziel); });
            if (wenigste < 0) {
                EXPECT_GT(neu.size(), 3U);
            } else {
                EXPECT_EQ(static_cast<int>(neu.size()), wenigste);
            }
            if (g.AnzKanten + neu.size() <= 9) {
                EXPECT_TRUE(HatFahrt(Mit(g, neu), ziel));
            }
            EXPECT_TRUE(ErfuelltPfeilziel(g, neu, ziel));
            EXPECT_EQ(ErfuelltPfeilziel(g, {}, ziel), neu.empty());
            for (const TKante& e : neu) {
                EXPECT_NE(e.Anfang, e.Ende);
            }
            mitAntwort += neu.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(mitAntwort, 200);
}

}  // namespace
}  // namespace eulerkreis::testing
