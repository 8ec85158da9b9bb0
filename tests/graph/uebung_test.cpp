// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/uebung.h"

#include <gtest/gtest.h>

#include <random>

#include "graph_test_support.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

TGraph AusKanten(std::initializer_list<std::u32string_view> kanten) {
    return Gelesen(Z({U"A"}), Z(kanten));
}

constexpr int Zurueck = -100;  // a move in the table that takes back the last edge

struct Zug {
    int kante;
    Urteil urteil;  // for Zurueck: Erlaubt when something was taken back, else KeineKante
};

struct Fall {
    const char* name;
    std::initializer_list<std::u32string_view> kanten;
    Buchstabe start;
    std::initializer_list<Zug> zuege;
    Stand stand;
    std::u32string kette;
};

TEST(Uebung, MovesTable) {
    using enum Urteil;
    const Fall faelle[] = {
        {"a loop is one step and no bridge",
         {U"AA", U"AB"},
         U'A',
         {{0, Erlaubt}, {1, Erlaubt}},
         Stand::Eulerweg,
         U"AA-AB-"},
        {"burning a bridge with a loop still free warns, and the move is made",
         {U"AA", U"AB"},
         U'A',
         {{1, Warnung}},
         Stand::Festgefahren,
         U"AB-"},
        {"stuck after a bridge, undo, then round the triangle; the last bridge is no warning",
         {U"AB", U"BC", U"CA", U"CD"},
         U'C',
         {{3, Warnung}, {Zurueck, Erlaubt}, {1, Erlaubt}, {0, Erlaubt}, {2, Erlaubt}, {3, Erlaubt}},
         Stand::Eulerweg,
         U"CB-BA-AC-CD-"},
        {"parallel edges are no bridge; a bridge beside them warns",
         {U"AB", U"BA", U"BC"},
         U'B',
         {{2, Warnung}, {Zurueck, Erlaubt}, {0, Erlaubt}, {1, Erlaubt}, {2, Erlaubt}},
         Stand::Eulerweg,
         U"BA-AB-BC-"},
        {"wrong letter, walked twice, no such edge",
         {U"AB", U"BC", U"CA"},
         U'A',
         {{1, NichtHier},
          {0, Erlaubt},
          {0, SchonGegangen},
          {3, KeineKante},
          {-1, KeineKante},
          {1, Erlaubt},
          {2, Erlaubt}},
         Stand::Eulerkreis,
         U"AB-BC-CA-"},
        {"an edge is walked against its typed order",
         {U"AB", U"BA"},
         U'A',
         {{1, Erlaubt}, {0, Erlaubt}},
         Stand::Eulerkreis,
         U"AB-BA-"},
        {"undo with nothing walked keeps the start",
         {U"AB", U"BA"},
         U'B',
         {{Zurueck, KeineKante}, {0, Erlaubt}},
         Stand::Unterwegs,
         U"BA-"},
        {"stuck at the start with edges left elsewhere",
         {U"AB", U"BA", U"CD", U"DC"},
         U'A',
         {{0, Erlaubt}, {1, Erlaubt}, {2, NichtHier}},
         Stand::Festgefahren,
         U"AB-BA-"},
    };
    for (const auto& f : faelle) {
        Uebung u(AusKanten(f.kanten));
        ASSERT_TRUE(u.Beginne(f.start)) << f.name;
        int schritt = 0;
        for (const Zug& z : f.zuege) {
            ++schritt;
            if (z.kante == Zurueck) {
                EXPECT_EQ(u.Zurueck(), z.urteil == Urteil::Erlaubt)
                    << f.name << ", move " << schritt;
                continue;
            }
            EXPECT_EQ(u.Pruefe(z.kante), z.urteil) << f.name << ", move " << schritt;
            const std::size_t vorher = u.Kanten().size();
            EXPECT_EQ(u.Gehe(z.kante), z.urteil) << f.name << ", move " << schritt;
            const bool zieht = z.urteil == Erlaubt || z.urteil == Warnung;
            EXPECT_EQ(u.Kanten().size(), vorher + (zieht ? 1 : 0))
                << f.name << ", move " << schritt;
        }
        EXPECT_EQ(u.Zustand(), f.stand) << f.name;
        EXPECT_EQ(u.AlsKette(), f.kette) << f.name;
        const TWeg w = u.AlsWeg();
        EXPECT_EQ(std::vector<int>(w.KanteJeSchritt.begin(), w.KanteJeSchritt.begin() + w.Anzahl),
                  u.Kanten())
            << f.name;
        EXPECT_EQ(u.Hier(), u.Schritte().empty() ? f.start : u.Schritte().back().Nach) << f.name;
    }
}

TEST(Uebung, StartIsChosenFirstAndOnlyWhereAnEdgeIs) {
    Uebung u(AusKanten({U"AB", U"BC"}));
    EXPECT_EQ(u.Zustand(), Stand::OhneStart);
    EXPECT_EQ(u.Gehe(0), Urteil::OhneStart);
    EXPECT_EQ(u.Tipp(), -1);
    EXPECT_FALSE(u.Beginne(U'Z'));
    EXPECT_EQ(u.Start(), KeinBuchstabe);
    ASSERT_TRUE(u.Beginne(U'A'));
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);
    // Choosing again starts over.
    ASSERT_TRUE(u.Beginne(U'C'));
    EXPECT_EQ(u.AlsKette(), U"");
    EXPECT_EQ(u.Gehe(1), Urteil::Erlaubt);
    EXPECT_EQ(u.AlsKette(), U"CB-");

    Uebung leer(AusKanten({}));
    EXPECT_FALSE(leer.Beginne(U'A'));
}

TEST(Uebung, SentencesNameTheLetters) {
    Uebung u(AusKanten({U"AB", U"BC", U"CA", U"CD"}));
    EXPECT_EQ(Standtext(u), U"Wähle zuerst einen Startknoten.");
    EXPECT_EQ(Tipptext(u), U"Wähle zuerst einen Startknoten.");
    EXPECT_EQ(KeinStarttext(U'Z'), U"Bei Z beginnt keine Kante.");
    ASSERT_TRUE(u.Beginne(U'C'));
    ASSERT_EQ(u.Gehe(1), Urteil::Erlaubt);  // now at B
    EXPECT_EQ(Urteilstext(u, u.Pruefe(3)), U"Diese Kante beginnt nicht bei B.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(1)), U"Diese Kante ist schon gegangen.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(7)), U"Diese Kante gibt es nicht.");
    EXPECT_EQ(Urteilstext(u, u.Pruefe(0)), U"");
    EXPECT_EQ(Standtext(u), U"Du bist bei B. Noch 3 Kanten.");
    EXPECT_EQ(Tipptext(u), U"Tipp: nimm die Kante von B nach A.");
    ASSERT_EQ(u.Gehe(0), Urteil::Erlaubt);
    ASSERT_EQ(u.Gehe(2), Urteil::Erlaubt);  // back at C, the bridge and nothing else left
    EXPECT_EQ(Standtext(u), U"Du bist bei C. Noch 1 Kante.");
    ASSERT_EQ(u.Gehe(3), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(u),
              U"Geschafft! Du bist alle Kanten gegangen, von C nach D: ein Eulerweg.");
    EXPECT_EQ(Tipptext(u), U"Alle Kanten sind schon gegangen.");

    ASSERT_TRUE(u.Beginne(U'C'));
    EXPECT_EQ(u.Gehe(3), Urteil::Warnung);
    EXPECT_EQ(Urteilstext(u, Urteil::Warnung),
              U"Vorsicht: nach dieser Kante kommst du nicht mehr zu allen Kanten.");
    EXPECT_EQ(Standtext(u),
              U"Du steckst bei D fest: dort ist keine Kante mehr frei, aber 3 Kanten sind noch "
              U"übrig.");
    EXPECT_EQ(Tipptext(u), U"Von hier aus kommst du nicht mehr durch alle Kanten.");

    Uebung getrennt(AusKanten({U"AB", U"CD"}));
    ASSERT_TRUE(getrennt.Beginne(U'A'));
    ASSERT_EQ(getrennt.Gehe(0), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(getrennt),
              U"Du steckst bei B fest: dort ist keine Kante mehr frei, aber 1 Kante ist noch "
              U"übrig.");

    Uebung kreis(AusKanten({U"AB", U"BA"}));
    ASSERT_TRUE(kreis.Beginne(U'A'));
    ASSERT_EQ(kreis.Gehe(1), Urteil::Erlaubt);
    ASSERT_EQ(kreis.Gehe(0), Urteil::Erlaubt);
    EXPECT_EQ(Standtext(kreis),
              U"Geschafft! Du bist alle Kanten gegangen und wieder bei A: ein Eulerkreis.");
}

// On random multigraphs, from random points of random walks: the tip exists exactly when a
// full walk is still possible, and leads to one; when it is, the warning comes exactly
// before the moves after which it is not.
TEST(Uebung, TipAndWarningAgreeWithBruteForce) {
    std::mt19937 zufall(2212);
    int tipps = 0;
    int warnungen = 0;
    for (int versuch = 0; versuch < 2000; ++versuch) {
        const TGraph g = ZufallsMultigraph(zufall, 8);
        Uebung u(g);
        ASSERT_TRUE(u.Beginne(g.Kanten[zufall() % g.AnzKanten].Ende));
        for (int zug = 0; zug < 12; ++zug) {
            const Buchstabe hier = u.Hier();
            const bool moeglich = u.AnzUebrig() > 0 && KannAllesGehen(g, u.GegangeneKanten(), hier);
            const int tipp = u.Tipp();
            ASSERT_EQ(tipp >= 0, moeglich) << "case " << versuch << ", move " << zug;
            if (tipp >= 0) {
                ++tipps;
                Uebung probe = u;
                ASSERT_EQ(probe.Gehe(tipp), Urteil::Erlaubt) << "case " << versuch;
                ASSERT_TRUE(KannAllesGehen(g, probe.GegangeneKanten(), probe.Hier()))
                    << "case " << versuch << ", move " << zug;
            }
            std::vector<int> frei;
            for (int k = 0; k < g.AnzKanten; ++k) {
                const Urteil urteil = u.Pruefe(k);
                if (urteil != Urteil::Erlaubt && urteil != Urteil::Warnung) {
                    continue;
                }
                frei.push_back(k);
                if (moeglich) {
                    Uebung probe = u;
                    probe.Gehe(k);
                    const bool bleibt = KannAllesGehen(g, probe.GegangeneKanten(), probe.Hier());
                    ASSERT_EQ(urteil == Urteil::Warnung, !bleibt)
                        << "case " << versuch << ", move " << zug << ", edge " << k;
                    warnungen += !bleibt;
                }
            }
            if (frei.empty() || zufall() % 6 == 0) {
                u.Zurueck();
            } else {
                u.Gehe(frei[zufall() % frei.size()]);
            }
        }
    }
    // Guards the generator: tips and warnings must both be common.
    EXPECT_GT(tipps, 1000);
    EXPECT_GT(warnungen, 200);
}

// Following the tips from a start that allows a full walk always walks every edge.
TEST(Uebung, FollowingTheTipsCompletesTheWalk) {
    std::mt19937 zufall(99);
    for (int versuch = 0; versuch < 2000; ++versuch) {
        const TGraph g = ZufallsMultigraph(zufall, 10);
        const Buchstabe start = g.Kanten[0].Anfang;
        Uebung u(g);
        ASSERT_TRUE(u.Beginne(start));
        if (!KannAllesGehen(g, {}, start)) {
            continue;
        }
        for (int k = u.Tipp(); k >= 0; k = u.Tipp()) {
            ASSERT_EQ(u.Gehe(k), Urteil::Erlaubt) << "case " << versuch;
        }
        ASSERT_EQ(u.AnzUebrig(), 0) << "case " << versuch;
        EXPECT_EQ(u.Zustand(), u.Hier() == start ? Stand::Eulerkreis : Stand::Eulerweg);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
