// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Where a walk can start, and the two ways to make a graph Eulerian, against brute force:
// every start tried by walking, every multiset of extra edges up to the answer's size.
#include "graph/eulersch.h"

#include <gtest/gtest.h>

#include <random>

#include "graph/beispiele.h"
#include "graph/pfeile.h"
#include "graph_test_support.h"
#include "pfeile_probieren.h"
#include "probieren.h"

namespace eulerkreis::testing {
namespace {

TGraph GraphVon(Beispiel name) {
    const Beispielgraph& b = BeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

// The walk asked for exists, by trying every order of the edges from every letter.
bool WegDurchProbieren(const TGraph& g, Ziel ziel) {
    if (ziel == Ziel::Eulerkreis) {
        return HatEulerkreisDurchProbieren(KantenVon(g));
    }
    if (g.AnzKanten == 0) {
        return true;
    }
    for (int k = 0; k < g.AnzKanten; ++k) {
        for (const Buchstabe b : {g.Kanten[k].Anfang, g.Kanten[k].Ende}) {
            if (KannAllesGehen(g, {}, b)) {
                return true;
            }
        }
    }
    return false;
}

// Euler's condition, counted here without the core: one piece of edges, and no odd letter
// (a circuit) or at most two (a walk).
bool NachEuler(const TGraph& g, Ziel ziel) {
    if (g.AnzKanten == 0) {
        return true;
    }
    std::vector<Buchstabe> ungerade;
    for (int k = 0; k < g.AnzKanten; ++k) {
        for (const Buchstabe b : {g.Kanten[k].Anfang, g.Kanten[k].Ende}) {
            const auto it = std::find(ungerade.begin(), ungerade.end(), b);
            it == ungerade.end() ? ungerade.push_back(b) : (void)ungerade.erase(it);
        }
    }
    // A piece of its own for every letter left alone counts too: only the edges' letters.
    TGraph nurKanten = g;
    nurKanten.AnzKnoten = 0;
    const int stuecke = AnzStuecke(nurKanten, {}, -1);
    return stuecke == 1 && (ungerade.empty() || (ziel == Ziel::Eulerweg && ungerade.size() == 2));
}

TEST(Startwahl, EveryStartAgreesWithWalkingOnRandomMultigraphs) {
    std::mt19937 zufall(1511);
    for (int runde = 0; runde < 400; ++runde) {
        const TGraph g = ZufallsMultigraph(zufall, 7);
        Gegangen gegangen;
        for (int k = 0; k < g.AnzKanten; ++k) {
            gegangen[k] = runde % 2 == 1 && zufall() % 3 == 0;
        }
        const Startmoeglichkeiten w = Startwahl(g, gegangen);
        for (int i = 0; i < g.AnzKnoten; ++i) {
            const Buchstabe x = g.Knoten[i];
            const bool beruehrt =
                std::find(w.Beruehrt.begin(), w.Beruehrt.end(), x) != w.Beruehrt.end();
            // A start must touch an unwalked edge; with none left, nothing is to walk.
            EXPECT_EQ(w.ErlaubtBei(x), beruehrt && KannAllesGehen(g, gegangen, x))
                << "round " << runde << " letter " << static_cast<char>(x);
        }
    }
}

// Along arrows: every start agrees with walking the arrows, and on the whole graph the kind
// agrees with the arrows' diagnosis, its start and end included.
TEST(Startwahl, AlongArrowsEveryStartAgreesWithWalking) {
    std::mt19937 zufall(1603);
    int erlaubt = 0;
    for (int runde = 0; runde < 600; ++runde) {
        SCOPED_TRACE(::testing::Message() << "round " << runde);
        const TGraph g =
            runde % 2 == 0 ? ZufallsPfeilrunde(zufall, 7) : ZufallsPfeilgraph(zufall, 7);
        Gegangen gegangen;
        bool rest = false;  // an unwalked arrow is left
        for (int k = 0; k < g.AnzKanten; ++k) {
            gegangen[k] = runde % 4 == 1 && zufall() % 3 == 0;
            rest = rest || !gegangen[k];
        }
        const Startmoeglichkeiten w = Pfeilstartwahl(g, gegangen);
        EXPECT_TRUE(w.Pfeile);
        std::vector<Buchstabe> buchstaben = PfeilBuchstaben(g);
        buchstaben.push_back(U'Z');
        for (const Buchstabe x : buchstaben) {
            const bool soll = rest && KannAllePfeileGehen(g, gegangen, x);
            EXPECT_EQ(w.ErlaubtBei(x), soll) << static_cast<char>(x);
            EXPECT_EQ(rest && PfeilwegMoeglich(g, gegangen, x), soll) << static_cast<char>(x);
            erlaubt += soll;
        }
        if (gegangen.none()) {
            const Pfeildiagnose d = DiagnosePfeile(g);
            const Startart art = w.Art;
            switch (d.Art) {
                case Pfeilart::Kreis:
                    EXPECT_TRUE(art == Startart::Ueberall || art == Startart::OhneKanten);
                    break;
                case Pfeilart::Weg:
                    EXPECT_EQ(art, Startart::NurAmAnfang);
                    EXPECT_EQ(w.Anfang, d.Start);
                    EXPECT_EQ(w.Ende, d.Ende);
                    break;
                case Pfeilart::Keiner:
                    EXPECT_TRUE(art == Startart::InTeilen || art == Startart::Unausgeglichen);
                    break;
            }
        }
    }
    EXPECT_GT(erlaubt, 300);  // guards the generator: starts that work must be common
}

TEST(Startwahl, NamesTheKindAndTheOddLetters) {
    const Startmoeglichkeiten haus = Startwahl(GraphVon(Beispiel::HausVomNikolaus));
    EXPECT_EQ(haus.Art, Startart::ZweiUngerade);
    EXPECT_EQ(haus.Ungerade, (std::vector<Buchstabe>{U'A', U'B'}));
    EXPECT_FALSE(haus.ErlaubtBei(U'E'));
    EXPECT_TRUE(haus.ErlaubtBei(U'B'));

    EXPECT_EQ(Startwahl(GraphVon(Beispiel::Koenigsberg)).Art, Startart::ZuVieleUngerade);
    const Startmoeglichkeiten getrennt = Startwahl(GraphVon(Beispiel::ZweiDreiecke));
    EXPECT_EQ(getrennt.Art, Startart::InTeilen);
    EXPECT_EQ(getrennt.AnzTeile, 2);
    EXPECT_EQ(Startwahl(GraphVon(Beispiel::Dreieck)).Art, Startart::Ueberall);

    // The same lists along arrows: C has one arrow more out, D one more in.
    const auto pfeile = [](std::initializer_list<std::u32string_view> kanten) {
        return Pfeilstartwahl(Gelesen(Z({U"A"}), Z(kanten)));
    };
    const Startmoeglichkeiten schwanz = pfeile({U"AB", U"BC", U"CA", U"CD"});
    EXPECT_EQ(schwanz.Art, Startart::NurAmAnfang);
    EXPECT_EQ(schwanz.Ungerade, (std::vector<Buchstabe>{U'C', U'D'}));
    EXPECT_TRUE(schwanz.ErlaubtBei(U'C'));
    EXPECT_FALSE(schwanz.ErlaubtBei(U'D'));
    const Startmoeglichkeiten doppelt = pfeile({U"AB", U"AB"});
    EXPECT_EQ(doppelt.Art, Startart::Unausgeglichen);
    EXPECT_EQ(doppelt.Ungerade, (std::vector<Buchstabe>{U'A', U'B'}));
    EXPECT_EQ(pfeile({U"AB", U"BA", U"CC"}).Art, Startart::InTeilen);
    EXPECT_EQ(pfeile({U"AA"}).Art, Startart::Ueberall);

    // With the house's roof walked (C–E, E–D), the rest is a square with diagonals.
    Gegangen dach;
    dach.set(6);
    dach.set(7);
    const Startmoeglichkeiten rest = Startwahl(GraphVon(Beispiel::HausVomNikolaus), dach);
    EXPECT_EQ(rest.Art, Startart::ZuVieleUngerade);
    EXPECT_EQ(rest.Beruehrt, (std::vector<Buchstabe>{U'A', U'B', U'C', U'D'}));
}

TEST(DoppeltGehen, FewestAgainstEveryMultisetOfEdgesOnRandomMultigraphs) {
    std::mt19937 zufall(2024);
    int gepruefteMitAntwort = 0;
    for (int runde = 0; runde < 300; ++runde) {
        const TGraph g = ZufallsMultigraph(zufall, 7);
        for (const Ziel ziel : {Ziel::Eulerkreis, Ziel::Eulerweg}) {
            const Doppelkanten antwort = DoppeltGehen(g, ziel);
            const std::vector<TKante> kanten = KantenVon(g);
            const int wenigste = WenigsteDurchProbieren(
                g, kanten, 4, [ziel](const TGraph& h) { return NachEuler(h, ziel); });
            if (!antwort.Moeglich) {
                // Edges in pieces: walking edges again never joins them.
                EXPECT_EQ(wenigste, -1) << "round " << runde;
                continue;
            }
            if (wenigste < 0) {
                EXPECT_GT(antwort.Kanten.size(), 4U) << "round " << runde;
                continue;
            }
            EXPECT_EQ(static_cast<int>(antwort.Kanten.size()), wenigste) << "round " << runde;
            std::vector<TKante> dazu;
            for (const int k : antwort.Kanten) {
                dazu.push_back(g.Kanten[k]);
            }
            EXPECT_TRUE(WegDurchProbieren(Mit(g, dazu), ziel)) << "round " << runde;
            EXPECT_TRUE(std::is_sorted(antwort.Kanten.begin(), antwort.Kanten.end()));
            gepruefteMitAntwort += antwort.Kanten.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(gepruefteMitAntwort, 100);
}

TEST(Ergaenzen, FewestAgainstEveryMultisetOfNewEdgesOnRandomMultigraphs) {
    std::mt19937 zufall(77);
    int mitAntwort = 0;
    for (int runde = 0; runde < 300; ++runde) {
        const TGraph g = ZufallsMultigraph(zufall, 6);
        std::vector<TKante> paare;  // every pair of the graph's letters, loops too
        for (int i = 0; i < g.AnzKnoten; ++i) {
            for (int j = i; j < g.AnzKnoten; ++j) {
                paare.push_back({g.Knoten[i], g.Knoten[j]});
            }
        }
        for (const Ziel ziel : {Ziel::Eulerkreis, Ziel::Eulerweg}) {
            const std::vector<TKante> neu = Ergaenzen(g, ziel);
            const int wenigste = WenigsteDurchProbieren(
                g, paare, 3, [ziel](const TGraph& h) { return NachEuler(h, ziel); });
            if (wenigste < 0) {
                EXPECT_GT(neu.size(), 3U) << "round " << runde;
            } else {
                EXPECT_EQ(static_cast<int>(neu.size()), wenigste) << "round " << runde;
            }
            EXPECT_TRUE(WegDurchProbieren(Mit(g, neu), ziel)) << "round " << runde;
            EXPECT_TRUE(ErfuelltZiel(g, neu, ziel));
            for (const TKante& e : neu) {
                EXPECT_NE(e.Anfang, e.Ende);
            }
            mitAntwort += neu.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(mitAntwort, 100);
}

struct KlassikerFall {
    const char* name;
    Beispiel beispiel;
    int doppeltKreis, doppeltWeg;  // -1: not possible
    int neuKreis, neuWeg;
};

TEST(Eulersch, TheClassicsTable) {
    const KlassikerFall faelle[] = {
        {"Koenigsberg", Beispiel::Koenigsberg, 2, 1, 2, 1},
        {"two triangles", Beispiel::ZweiDreiecke, -1, -1, 2, 1},
        {"house", Beispiel::HausVomNikolaus, 1, 0, 1, 0},
        {"triangle", Beispiel::Dreieck, 0, 0, 0, 0},
    };
    for (const KlassikerFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph g = GraphVon(f.beispiel);
        const auto doppelt = [&](Ziel z) {
            const Doppelkanten d = DoppeltGehen(g, z);
            return d.Moeglich ? static_cast<int>(d.Kanten.size()) : -1;
        };
        EXPECT_EQ(doppelt(Ziel::Eulerkreis), f.doppeltKreis);
        EXPECT_EQ(doppelt(Ziel::Eulerweg), f.doppeltWeg);
        EXPECT_EQ(static_cast<int>(Ergaenzen(g, Ziel::Eulerkreis).size()), f.neuKreis);
        EXPECT_EQ(static_cast<int>(Ergaenzen(g, Ziel::Eulerweg).size()), f.neuWeg);
    }
    // The chosen edges do not depend on chance: Königsberg's round trip walks A–C and B–D
    // again (A, B, C, D all odd; A–C and B–D is the pairing the search completes first), and
    // the walk leaves the earliest odd letters A and B open (its one edge: C–D).
    const TGraph koenigsberg = GraphVon(Beispiel::Koenigsberg);
    EXPECT_EQ(DoppeltGehen(koenigsberg, Ziel::Eulerkreis).Kanten, (std::vector<int>{0, 5}));
    const std::vector<TKante> neu = Ergaenzen(koenigsberg, Ziel::Eulerkreis);
    ASSERT_EQ(neu.size(), 2U);
    EXPECT_EQ(WegAlsText({2, {{{neu[0].Anfang, neu[0].Ende}, {neu[1].Anfang, neu[1].Ende}}}}),
              U"AB-CD-");
}

std::vector<TKante> KantenAus(const TGraph& g, const std::vector<int>& indexe) {
    std::vector<TKante> kanten;
    for (const int k : indexe) {
        kanten.push_back(g.Kanten[k]);
    }
    return kanten;
}

// Letters that only edges name give more odd letters than the ten listed nodes: here 22,
// where pairing the nearest first walked 19 edges again for a round trip instead of 13.
TEST(DoppeltGehen, TheFewestWithManyOddLetters) {
    const TGraph g =
        Gelesen(Z({U"A", U"B", U"C", U"D", U"E", U"F", U"G", U"H", U"I", U"J"}),
                Z({U"JE", U"gF", U"iE", U"aE", U"eG", U"Fc", U"IG", U"dc", U"HI", U"bJ", U"CG",
                   U"DA", U"fA", U"FI", U"GE", U"BE", U"AI", U"cJ", U"hI"}));
    for (const auto& [ziel, wenigste] : {std::pair{Ziel::Eulerkreis, 13}, {Ziel::Eulerweg, 10}}) {
        const Doppelkanten d = DoppeltGehen(g, ziel);
        ASSERT_TRUE(d.Moeglich);
        EXPECT_EQ(static_cast<int>(d.Kanten.size()), wenigste);
        EXPECT_TRUE(ErfuelltZiel(g, KantenAus(g, d.Kanten), ziel));
    }
}

// Without edges nothing is missing and nothing needs walking twice, whatever the lists hold.
TEST(Eulersch, AGraphWithoutEdgesNeedsNothing) {
    struct Fall {
        const char* name;
        Zeilen knoten, kanten;
    };
    const Fall faelle[] = {
        {"empty lists", {}, {}},
        {"empty lines only", Z({U"", U""}), Z({U""})},
        {"one listed node", Z({U"A"}), {}},
        {"listed nodes only", Z({U"A", U"B", U"C"}), {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph g = Gelesen(f.knoten, f.kanten);
        ASSERT_EQ(g.AnzKanten, 0);
        EXPECT_EQ(Startwahl(g).Art, Startart::OhneKanten);
        for (const Ziel ziel : {Ziel::Eulerkreis, Ziel::Eulerweg}) {
            EXPECT_TRUE(Ergaenzen(g, ziel).empty());
            const Doppelkanten doppelt = DoppeltGehen(g, ziel);
            EXPECT_TRUE(doppelt.Moeglich);
            EXPECT_TRUE(doppelt.Kanten.empty());
            EXPECT_TRUE(ErfuelltZiel(g, {}, ziel));
        }
    }
}

}  // namespace
}  // namespace eulerkreis::testing
