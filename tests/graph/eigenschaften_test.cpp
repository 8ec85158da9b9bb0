// Properties over many random multigraphs, checked against code written independently
// of the core: a brute-force search for an Euler circuit, and the walk-and-rotate rule
// carried out literally (scan every edge for each choice, move the whole trail to rotate).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

using Kanten = std::vector<TKante>;

Kanten KantenVon(const TGraph& g) {
    return {g.Kanten.begin(), g.Kanten.begin() + g.AnzKanten};
}

bool SchliesseKreis(const Kanten& kanten, std::vector<bool>& benutzt, Buchstabe start,
                    Buchstabe hier, int rest) {
    if (rest == 0) {
        return hier == start;
    }
    for (std::size_t k = 0; k < kanten.size(); ++k) {
        if (benutzt[k] || (kanten[k].Anfang != hier && kanten[k].Ende != hier)) {
            continue;
        }
        benutzt[k] = true;
        const Buchstabe weiter = kanten[k].Anfang == hier ? kanten[k].Ende : kanten[k].Anfang;
        if (SchliesseKreis(kanten, benutzt, start, weiter, rest - 1)) {
            return true;
        }
        benutzt[k] = false;
    }
    return false;
}

// Tries every order of edges from the first edge's endpoint; fine for up to ~9 edges.
bool HatEulerkreisDurchProbieren(const Kanten& kanten) {
    if (kanten.empty()) {
        return true;
    }
    std::vector<bool> benutzt(kanten.size());
    const Buchstabe start = kanten[0].Anfang;
    return SchliesseKreis(kanten, benutzt, start, start, static_cast<int>(kanten.size()));
}

// The search rule step by step, as a person would carry it out on paper.
std::u32string WoertlicheSuche(const TGraph& g) {
    const Kanten kanten = KantenVon(g);
    if (kanten.empty()) {
        return U"";
    }
    Buchstabe aktuell = kanten[0].Anfang;
    for (int i = g.AnzKnoten - 1; i >= 0; --i) {
        for (const TKante& k : kanten) {
            if (k.Anfang == g.Knoten[i] || k.Ende == g.Knoten[i]) {
                aktuell = g.Knoten[i];
            }
        }
    }
    std::vector<bool> benutzt(kanten.size());
    std::vector<TSchritt> weg;
    for (int runde = 0; runde < 100000 && std::count(benutzt.begin(), benutzt.end(), false) > 0;
         ++runde) {
        int gewaehlt = -1;
        for (std::size_t k = 0; k < kanten.size(); ++k) {
            if (!benutzt[k] && (kanten[k].Anfang == aktuell || kanten[k].Ende == aktuell)) {
                gewaehlt = static_cast<int>(k);
            }
        }
        if (gewaehlt >= 0) {
            const TKante& k = kanten[gewaehlt];
            const Buchstabe anderer = aktuell == k.Ende ? k.Anfang : k.Ende;
            weg.push_back({aktuell, anderer});
            benutzt[gewaehlt] = true;
            aktuell = anderer;
        } else {
            std::rotate(weg.begin(), weg.begin() + 1, weg.end());
            aktuell = weg.back().Nach;
        }
    }
    TWeg w;
    w.Anzahl = static_cast<int>(weg.size());
    std::copy(weg.begin(), weg.end(), w.Schritte.begin());
    return WegAlsText(w);
}

// A closed walk that uses every edge exactly once, in either direction.
::testing::AssertionResult IstEulerkreis(const TWeg& w, const Kanten& kanten) {
    if (w.Anzahl != static_cast<int>(kanten.size())) {
        return ::testing::AssertionFailure() << w.Anzahl << " steps for " << kanten.size();
    }
    std::multimap<std::pair<Buchstabe, Buchstabe>, int> offen;
    for (const TKante& k : kanten) {
        offen.emplace(std::minmax(k.Anfang, k.Ende), 0);
    }
    for (int i = 0; i < w.Anzahl; ++i) {
        const TSchritt& s = w.Schritte[i];
        if (s.Nach != w.Schritte[(i + 1) % w.Anzahl].Von) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " does not meet the next";
        }
        const auto it = offen.find(std::minmax(s.Von, s.Nach));
        if (it == offen.end()) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " walks no unused edge";
        }
        offen.erase(it);
    }
    return ::testing::AssertionSuccess();
}

// Letters from a small alphabet so that loops, parallel edges and unlisted letters are
// common; node lists with duplicates, isolated letters, or none at all.
TGraph ZufallsGraph(std::mt19937& zufall, int maxKanten) {
    static const std::u32string alphabet = U"ABCDaÄ";
    auto buchstabe = [&] { return alphabet[zufall() % alphabet.size()]; };
    TGraph g;
    g.AnzKnoten = static_cast<int>(zufall() % (MaxKnoten + 1));
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = buchstabe();
    }
    g.AnzKanten = static_cast<int>(zufall() % (maxKanten + 1));
    for (int k = 0; k < g.AnzKanten; ++k) {
        g.Kanten[k] = {buchstabe(), buchstabe()};
    }
    return g;
}

// A random closed walk, its edges then shuffled: always an Euler circuit of a connected
// graph, with up to 100 edges, so the search has to rotate in many different ways.
TGraph ZufallsKreis(std::mt19937& zufall, int anzKanten, int anzBuchstaben) {
    auto buchstabe = [&] { return static_cast<Buchstabe>(U'A' + zufall() % anzBuchstaben); };
    TGraph g;
    g.AnzKnoten = 1 + static_cast<int>(zufall() % MaxKnoten);
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = buchstabe();
    }
    const Buchstabe start = buchstabe();
    Buchstabe hier = start;
    for (int k = 0; k < anzKanten; ++k) {
        const Buchstabe weiter = k + 1 == anzKanten ? start : buchstabe();
        g.Kanten[k] = zufall() % 2 ? TKante{hier, weiter} : TKante{weiter, hier};
        hier = weiter;
    }
    g.AnzKanten = anzKanten;
    std::shuffle(g.Kanten.begin(), g.Kanten.begin() + anzKanten, zufall);
    return g;
}

TEST(Eigenschaften, VerdictMatchesBruteForceAndEveryCircuitIsAnEulerCircuit) {
    std::mt19937 zufall(20261222);
    int mitKreis = 0;
    for (int versuch = 0; versuch < 20000; ++versuch) {
        const TGraph g = ZufallsGraph(zufall, 8);
        const bool erwartet = HatEulerkreisDurchProbieren(KantenVon(g));
        ASSERT_EQ(PruefeEulerkreis(g), erwartet) << "case " << versuch;
        TWeg w;
        ASSERT_EQ(SucheEulerkreis(g, w), erwartet) << "case " << versuch;
        if (erwartet) {
            ++mitKreis;
            ASSERT_TRUE(IstEulerkreis(w, KantenVon(g))) << "case " << versuch;
            ASSERT_EQ(WegAlsText(w), WoertlicheSuche(g)) << "case " << versuch;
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
        ASSERT_EQ(WegAlsText(w), WoertlicheSuche(g)) << "case " << versuch;
    }
}

}  // namespace
}  // namespace eulerkreis::testing
