// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The count of walks along the arrows by the BEST theorem, their order and their numbers,
// against listing every walk and against the closed formula of the de Bruijn graphs.
#include "graph/pfeilzahl.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "graph_test_support.h"
#include "pfeile_probieren.h"

namespace eulerkreis::testing {
namespace {

std::vector<int> KantenDes(const TWeg& weg) {
    return {weg.KanteJeSchritt.begin(), weg.KanteJeSchritt.begin() + weg.Anzahl};
}

TEST(Pfeilzahl, CountOrderAndNumbersAgainstListingOnRandomMultigraphs) {
    std::mt19937 zufall(2526);
    int mitWegen = 0;
    for (int runde = 0; runde < 1200; ++runde) {
        SCOPED_TRACE(::testing::Message() << "round " << runde);
        const TGraph g =
            runde % 2 == 0 ? ZufallsPfeilgraph(zufall, 8) : ZufallsPfeilrunde(zufall, 8);
        Pfeilzaehler zaehler(g);
        std::vector<Buchstabe> starts = PfeilBuchstaben(g);
        starts.push_back(U'Z');  // named by no arrow
        for (const Buchstabe start : starts) {
            // A letter no arrow names has no walk, as for edges (not even an empty one).
            const std::vector<std::vector<int>> wege =
                start == U'Z' ? std::vector<std::vector<int>>{} : AllePfeilwege(g, start);
            const Wegzahl zahl = zaehler.Zaehle(start);
            ASSERT_TRUE(zahl.Genau);
            ASSERT_EQ(zahl.Anzahl, wege.size()) << [&] {
                std::string s;
                for (int k = 0; k < g.AnzKanten; ++k) {
                    s += static_cast<char>(g.Kanten[k].Anfang);
                    s += static_cast<char>(g.Kanten[k].Ende);
                    s += ' ';
                }
                return s + " from " + static_cast<char>(start);
            }();
            for (std::size_t n = 0; n < wege.size(); ++n) {
                TWeg weg;
                ASSERT_TRUE(zaehler.Weg(start, n + 1, weg));
                EXPECT_EQ(KantenDes(weg), wege[n]);
                EXPECT_TRUE(GehtJedenPfeilEinmal(weg, g));
                EXPECT_EQ(weg.Schritte[0].Von, start);
                EXPECT_EQ(zaehler.Nummer(start, wege[n]), n + 1);
            }
            TWeg weg;
            EXPECT_FALSE(zaehler.Weg(start, wege.size() + 1, weg));
            EXPECT_FALSE(zaehler.Weg(start, 0, weg));
            mitWegen += wege.empty() ? 0 : 1;
        }
        // Not a walk: the arrows in index order (rarely one), or one arrow short.
        std::vector<int> folge(g.AnzKanten);
        std::iota(folge.begin(), folge.end(), 0);
        if (g.AnzKanten > 0 && !starts.empty()) {
            const Buchstabe start = g.Kanten[0].Anfang;
            const auto alle = AllePfeilwege(g, start);
            const bool istWeg = std::find(alle.begin(), alle.end(), folge) != alle.end();
            EXPECT_EQ(zaehler.Nummer(start, folge) != 0, istWeg);
            folge.pop_back();
            EXPECT_EQ(zaehler.Nummer(start, folge), 0);
        }
        // The circuits, each once however it is turned: the closed walks from any letter
        // over its arrows out (each circuit passes it that often).
        Ganzzahl kreise = g.AnzKanten == 0 ? 1 : 0;
        for (const Buchstabe start : PfeilBuchstaben(g)) {
            const auto alle = AllePfeilwege(g, start);
            const int raus = static_cast<int>(
                std::count_if(g.Kanten.begin(), g.Kanten.begin() + g.AnzKanten,
                              [start](const TKante& k) { return k.Anfang == start; }));
            if (!alle.empty() && g.Kanten[alle[0].back()].Ende == start) {
                kreise = Ganzzahl(alle.size()) / raus;
                EXPECT_EQ(alle.size() % raus, 0U);
            }
        }
        EXPECT_EQ(zaehler.Kreise(), kreise);
    }
    EXPECT_GT(mitWegen, 1000);
}

// The de Bruijn graph B(k, n): a letter for each word of n - 1 symbols out of k, an arrow for
// each word of n symbols, from its first n - 1 symbols to its last n - 1.
TGraph DeBruijn(int k, int n) {
    int buchstaben = 1;
    for (int i = 0; i + 1 < n; ++i) {
        buchstaben *= k;
    }
    TGraph g;
    g.AnzKnoten = std::min(buchstaben, MaxKnoten);
    const auto name = [](int wort) { return static_cast<Buchstabe>(U'0' + wort); };
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = name(i);
    }
    for (int wort = 0; wort < buchstaben; ++wort) {
        for (int symbol = 0; symbol < k; ++symbol) {
            g.Kanten[g.AnzKanten++] = {name(wort), name((wort * k + symbol) % buchstaben)};
        }
    }
    return g;
}

// B(k, n) has (k!)^(k^(n-1)) / k^n de Bruijn sequences, read round a circle: one for each of
// its Euler circuits, as its arrows are the words and a circuit reads each once. The walks
// from a letter are k times as many (a circuit passes each letter k times).
TEST(Pfeilzahl, DeBruijnGraphsAgainstTheirClosedFormula) {
    const std::pair<int, int> faelle[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 2},
                                          {3, 3}, {3, 4}, {4, 2}, {4, 3}, {5, 2}, {10, 2}};
    for (const auto& [k, n] : faelle) {
        SCOPED_TRACE(::testing::Message() << "B(" << k << ", " << n << ")");
        const TGraph g = DeBruijn(k, n);
        Ganzzahl buchstaben, woerter, fakultaet, folgen;
        mpz_ui_pow_ui(buchstaben.get_mpz_t(), k, n - 1);
        mpz_ui_pow_ui(woerter.get_mpz_t(), k, n);
        mpz_fac_ui(fakultaet.get_mpz_t(), k);
        mpz_pow_ui(folgen.get_mpz_t(), fakultaet.get_mpz_t(), buchstaben.get_ui());
        ASSERT_EQ(folgen % woerter, 0);
        folgen /= woerter;
        Pfeilzaehler zaehler(g);
        EXPECT_EQ(zaehler.Kreise(), folgen);
        EXPECT_EQ(zaehler.Zaehle(U'0').Anzahl, folgen * k);
        // The first, the last and a way in the middle, and their numbers back.
        for (const Ganzzahl& nummer :
             {Ganzzahl(1), Ganzzahl(folgen * k), Ganzzahl(folgen * k / 3 + 1)}) {
            TWeg weg;
            ASSERT_TRUE(zaehler.Weg(U'0', nummer, weg));
            EXPECT_TRUE(GehtJedenPfeilEinmal(weg, g));
            EXPECT_EQ(weg.Schritte[weg.Anzahl - 1].Nach, U'0');
            EXPECT_EQ(zaehler.Nummer(U'0', KantenDes(weg)), nummer);
        }
    }
}

// The lock: ten digits, all 100 two-digit codes. Without the arrow 0 -> 9 it is an Euler path
// from 9 to 0, and each such path is a circuit of the lock opened at that arrow.
TEST(Pfeilzahl, TheLockAndItsPathWithOneCodeLess) {
    const TGraph schloss = DeBruijn(10, 2);
    ASSERT_EQ(schloss.AnzKanten, MaxKanten);
    Pfeilzaehler zaehler(schloss);
    const Ganzzahl kreise = zaehler.Kreise();
    EXPECT_EQ(kreise.get_str(), "3959408661224251932438755707826684577630388224000000000000000000");
    TGraph ohne = schloss;
    const auto it =
        std::find_if(ohne.Kanten.begin(), ohne.Kanten.begin() + ohne.AnzKanten,
                     [](const TKante& k) { return k.Anfang == U'0' && k.Ende == U'9'; });
    std::rotate(it, it + 1, ohne.Kanten.begin() + ohne.AnzKanten);
    --ohne.AnzKanten;
    Pfeilzaehler pfad(ohne);
    EXPECT_EQ(pfad.Kreise(), 0);
    EXPECT_EQ(pfad.Zaehle(U'9').Anzahl, kreise);
    EXPECT_EQ(pfad.Zaehle(U'0').Anzahl, 0);
    TWeg weg;
    ASSERT_TRUE(pfad.Weg(U'9', kreise, weg));
    EXPECT_TRUE(GehtJedenPfeilEinmal(weg, ohne));
    EXPECT_EQ(weg.Schritte[weg.Anzahl - 1].Nach, U'0');
    EXPECT_EQ(pfad.Nummer(U'9', KantenDes(weg)), kreise);
}

TEST(Pfeilzahl, DeterminantsInWordsAgreeWithWholeNumbers) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 300; ++runde) {
        const int n = static_cast<int>(zufall() % 9);
        // Small entries, zeros common (pivots to swap); every tenth round near 2^28, where
        // products outgrow 64 bits but minors of 3 x 3 do not, and near 2^40, where the words
        // overflow and the whole numbers take over.
        const std::int64_t gross = runde % 10 == 0   ? (std::int64_t{1} << 40)
                                   : runde % 10 == 5 ? (std::int64_t{1} << 28)
                                                     : 3;
        std::vector<std::int64_t> a(static_cast<std::size_t>(n) * n);
        for (auto& x : a) {
            x = zufall() % 3 == 0 ? 0
                                  : static_cast<std::int64_t>(zufall() % (2 * gross + 1)) - gross;
        }
        EXPECT_EQ(detail::Determinante(a, n), detail::Determinante(a, n, true))
            << "round " << runde;
    }
    // A known one, with a zero pivot first: det [[0, 2], [3, 4]] = -6.
    EXPECT_EQ(detail::Determinante({0, 2, 3, 4}, 2), -6);
    EXPECT_EQ(detail::Determinante({0, 2, 3, 4}, 2, true), -6);
    EXPECT_EQ(detail::Determinante({}, 0), 1);
    // Laplace expansion over permutations as a third opinion on 5 x 5 matrices.
    for (int runde = 0; runde < 50; ++runde) {
        std::vector<std::int64_t> a(25);
        for (auto& x : a) {
            x = static_cast<std::int64_t>(zufall() % 11) - 5;
        }
        std::array<int, 5> p{0, 1, 2, 3, 4};
        Ganzzahl summe = 0;
        do {
            int vertauscht = 0;
            for (int i = 0; i < 5; ++i) {
                for (int j = i + 1; j < 5; ++j) {
                    vertauscht += p[i] > p[j] ? 1 : 0;
                }
            }
            Ganzzahl produkt = vertauscht % 2 ? -1 : 1;
            for (int i = 0; i < 5; ++i) {
                produkt *= static_cast<long>(a[i * 5 + p[i]]);
            }
            summe += produkt;
        } while (std::next_permutation(p.begin(), p.end()));
        EXPECT_EQ(detail::Determinante(a, 5), summe);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
