// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The shortest pairing against every pairing (up to 12 letters) and against the pairing over
// subsets that "Doppelt gehen" used before (up to 16), on seeded random distances.
#include "graph/paarung.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

namespace eulerkreis::testing {
namespace {

using Abstaende = std::vector<std::vector<int>>;
constexpr int Unendlich = std::numeric_limits<int>::max() / 4;

int Laenge(const Abstaende& d, const std::vector<std::pair<int, int>>& paare) {
    int summe = 0;
    for (const auto& [i, j] : paare) {
        summe += d[i][j];
    }
    return summe;
}

// Every pairing of the letters in `frei`: the least total.
int KuerzesteDurchProbieren(const Abstaende& d, std::vector<bool>& frei, int offen) {
    if (offen == 0) {
        return 0;
    }
    const int i = static_cast<int>(std::find(frei.begin(), frei.end(), true) - frei.begin());
    frei[i] = false;
    int beste = Unendlich;
    for (std::size_t j = i + 1; j < frei.size(); ++j) {
        if (frei[j]) {
            frei[j] = false;
            beste = std::min(beste, d[i][j] + KuerzesteDurchProbieren(d, frei, offen - 2));
            frei[j] = true;
        }
    }
    frei[i] = true;
    return beste;
}

// The least total with two letters left out (einPaarFrei), or none.
int KuerzesteDurchProbieren(const Abstaende& d, bool einPaarFrei) {
    const int n = static_cast<int>(d.size());
    std::vector<bool> frei(n, true);
    if (!einPaarFrei) {
        return KuerzesteDurchProbieren(d, frei, n);
    }
    int beste = Unendlich;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            frei[i] = frei[j] = false;
            beste = std::min(beste, KuerzesteDurchProbieren(d, frei, n - 2));
            frei[i] = frei[j] = true;
        }
    }
    return beste;
}

// The pairing over subsets, O(2^n n): the least total for each even subset, always pairing
// its lowest letter. Exact, but past 16 letters too slow for a click.
int KuerzesteUeberTeilmengen(const Abstaende& d, bool einPaarFrei) {
    const int n = static_cast<int>(d.size());
    const std::uint32_t voll = (1U << n) - 1;
    std::vector<int> kosten(std::size_t{1} << n, Unendlich);
    kosten[0] = 0;
    for (std::uint32_t m = 1; m <= voll; ++m) {
        if (std::popcount(m) % 2 != 0) {
            continue;
        }
        const int i = std::countr_zero(m);
        for (int j = i + 1; j < n; ++j) {
            if ((m >> j & 1U) != 0) {
                kosten[m] = std::min(kosten[m], kosten[m & ~(1U << i) & ~(1U << j)] + d[i][j]);
            }
        }
    }
    if (!einPaarFrei) {
        return kosten[voll];
    }
    int beste = Unendlich;
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            beste = std::min(beste, kosten[voll & ~(1U << i) & ~(1U << j)]);
        }
    }
    return beste;
}

// Distances of n letters: shortest walks in a random connected graph (a metric, as
// "Doppelt gehen" has), or any symmetric weights (the matching needs no metric).
Abstaende Zufallsabstaende(std::mt19937& zufall, int n, bool metrisch, int hoechstens) {
    Abstaende d(n, std::vector<int>(n, 0));
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            d[i][j] = d[j][i] = 1 + static_cast<int>(zufall() % hoechstens);
        }
    }
    if (metrisch) {
        for (int k = 0; k < n; ++k) {
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    d[i][j] = std::min(d[i][j], d[i][k] + d[k][j]);
                }
            }
        }
    }
    return d;
}

// Every letter in exactly one pair (two left out with einPaarFrei), each pair ascending.
void PruefePaarung(const std::vector<std::pair<int, int>>& paare, int n, bool einPaarFrei) {
    std::vector<int> mal(n);
    for (const auto& [i, j] : paare) {
        ASSERT_LT(i, j);
        ++mal[i];
        ++mal[j];
    }
    EXPECT_EQ(std::count(mal.begin(), mal.end(), 1), einPaarFrei ? n - 2 : n);
    EXPECT_EQ(std::count(mal.begin(), mal.end(), 0), einPaarFrei ? 2 : 0);
}

TEST(Paarung, LeastAgainstEveryPairingUpTo12Letters) {
    std::mt19937 zufall(3301);
    for (int runde = 0; runde < 600; ++runde) {
        const int n = 2 + 2 * static_cast<int>(zufall() % 6);
        const bool metrisch = runde % 2 == 0;
        // Few distinct distances make many ties, where a blossom's bookkeeping goes wrong.
        const Abstaende d = Zufallsabstaende(zufall, n, metrisch, runde % 3 == 0 ? 3 : 40);
        for (const bool einPaarFrei : {false, true}) {
            const auto paare = detail::KuerzestePaarung(d, einPaarFrei);
            PruefePaarung(paare, n, einPaarFrei);
            EXPECT_EQ(Laenge(d, paare), KuerzesteDurchProbieren(d, einPaarFrei))
                << "round " << runde << ", " << n << " letters";
        }
    }
}

TEST(Paarung, LeastAgainstThePairingOverSubsetsUpTo16Letters) {
    std::mt19937 zufall(1616);
    for (int runde = 0; runde < 60; ++runde) {
        const int n = 14 + 2 * (runde % 2);
        const Abstaende d = Zufallsabstaende(zufall, n, runde % 4 < 2, runde % 3 == 0 ? 4 : 60);
        for (const bool einPaarFrei : {false, true}) {
            const auto paare = detail::KuerzestePaarung(d, einPaarFrei);
            PruefePaarung(paare, n, einPaarFrei);
            EXPECT_EQ(Laenge(d, paare), KuerzesteUeberTeilmengen(d, einPaarFrei))
                << "round " << runde;
        }
    }
}

TEST(Paarung, EqualAnswersAreTheSameOnEveryCall) {
    // Six letters at distance 1 from each other: 15 pairings, all equally short.
    const Abstaende gleich(6, {1, 1, 1, 1, 1, 1});
    const auto erste = detail::KuerzestePaarung(gleich, false);
    for (int mal = 0; mal < 3; ++mal) {
        EXPECT_EQ(detail::KuerzestePaarung(gleich, false), erste);
    }
    EXPECT_EQ(erste, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {4, 5}}));
    // With a pair left open, the open ends are the earliest letters.
    EXPECT_EQ(detail::KuerzestePaarung(gleich, true),
              (std::vector<std::pair<int, int>>{{2, 3}, {4, 5}}));
}

}  // namespace
}  // namespace eulerkreis::testing
