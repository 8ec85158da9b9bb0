// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's solutions: the answer with its reason, one walk that draws every edge
// once, and the count of such walks from its start, checked against the known figures; for
// arrows all of it along them.
#include "graph/loesung.h"

#include <gtest/gtest.h>

#include <map>

#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

TGraph GraphVon(Beispiel name) {
    const Beispielgraph& b = BeispielNamens(name);
    TGraph g;
    EXPECT_TRUE(LiesGraph(b.Inhalt.Knoten, b.Inhalt.Kanten, g).Ok());
    return g;
}

// A walk in one stroke takes every edge once, each step from where the last one ended.
void PruefeZug(const TGraph& g, const TWeg& w) {
    ASSERT_EQ(w.Anzahl, g.AnzKanten);
    std::vector<bool> genommen(static_cast<std::size_t>(g.AnzKanten), false);
    for (int i = 0; i < w.Anzahl; ++i) {
        const int k = w.KanteJeSchritt[i];
        ASSERT_FALSE(genommen[k]) << "step " << i;
        genommen[k] = true;
        if (i > 0) {
            EXPECT_EQ(w.Schritte[i].Von, w.Schritte[i - 1].Nach);
        }
    }
}

TEST(Loesung, AnswersCountsAndWalksOfTheKnownFigures) {
    struct Fall {
        Beispiel beispiel;
        Antwortart antwort;
        std::optional<Ganzzahl> anzahl;  // from the walk's start
    };
    // The house from a bottom corner: the 44 ways every child counts.
    for (const Fall& f : {Fall{Beispiel::HausVomNikolaus, Antwortart::Weg, 44},
                          Fall{Beispiel::Dreieck, Antwortart::Kreis, 2},
                          Fall{Beispiel::Stern, Antwortart::Kreis, 2},
                          Fall{Beispiel::Koenigsberg, Antwortart::Ungerade, {}},
                          Fall{Beispiel::GeschlossenerBriefumschlag, Antwortart::Ungerade, {}},
                          Fall{Beispiel::ZweiDreiecke, Antwortart::Teile, {}}}) {
        SCOPED_TRACE(static_cast<int>(f.beispiel));
        const TGraph g = GraphVon(f.beispiel);
        const Loesung l = Loese(g);
        EXPECT_EQ(l.Antwort, f.antwort);
        EXPECT_EQ(l.Anzahl, f.anzahl);
        if (f.anzahl) {
            PruefeZug(g, l.Weg);
        } else {
            EXPECT_EQ(l.Weg.Anzahl, 0);
        }
    }
    const Loesung haus = Loese(GraphVon(Beispiel::HausVomNikolaus));
    EXPECT_EQ(haus.Befund.UngeradeBuchstaben(), (std::vector<Buchstabe>{U'A', U'B'}));
}

TEST(Loesung, ACountTooLongForTheSearchIsLeftOut) {
    const TGraph k5 = GraphVon(Beispiel::Vollstaendig5);
    EXPECT_EQ(Loese(k5).Anzahl, 528);  // its 264 circuits, each either way
    EXPECT_EQ(Loese(k5, 10).Anzahl, std::nullopt);
}

// The ways a lock with k digits of which every code of n digits is an arrow is opened with,
// by the de Bruijn count: (k!)^(k^(n-1)) / k^n circuits, each cut open at every one of the
// k arrows out of the start.
Ganzzahl WegeDesSchlosses(unsigned long k, unsigned long n) {
    Ganzzahl fakultaet = 1;
    for (unsigned long i = 2; i <= k; ++i) {
        fakultaet *= i;
    }
    Ganzzahl potenz;
    mpz_pow_ui(potenz.get_mpz_t(), fakultaet.get_mpz_t(), n == 1 ? 1 : k);  // k^(n-1), n <= 2
    Ganzzahl codes;
    mpz_ui_pow_ui(codes.get_mpz_t(), k, n);
    return potenz / codes * k;
}

TEST(Loesung, AlongArrowsTheAnswerTheWalkAndTheCountFollowTheArrows) {
    struct Fall {
        const char* name;
        Zeilen knoten, kanten;
        Antwortart antwort;
        std::optional<Ganzzahl> anzahl;
        std::vector<Buchstabe> unausgeglichen;
    };
    const Pfeilbeispielgraph& drei = PfeilbeispielNamens(Pfeilbeispiel::DreiZiffern);
    const Pfeilbeispielgraph& zehn = PfeilbeispielNamens(Pfeilbeispiel::Zahlenschloss);
    const Pfeilbeispielgraph& stadt = PfeilbeispielNamens(Pfeilbeispiel::Stadt);
    const Fall faelle[] = {
        {"three digits",
         drei.Inhalt.Knoten,
         drei.Inhalt.Kanten,
         Antwortart::Kreis,
         WegeDesSchlosses(3, 2),
         {}},
        {"ten digits",
         zehn.Inhalt.Knoten,
         zehn.Inhalt.Kanten,
         Antwortart::Kreis,
         WegeDesSchlosses(10, 2),
         {}},
        // From K, which has one arrow more out, to P; as edges K and P are odd as well, but
        // the ways along arrows are fewer than the walks through edges.
        {"town", stadt.Inhalt.Knoten, stadt.Inhalt.Kanten, Antwortart::Weg, 3, {U'K', U'P'}},
        // A triangle one way round as edges goes either way, as arrows only one way.
        {"triangle", {U"A", U"B", U"C"}, {U"AB", U"BC", U"CA"}, Antwortart::Kreis, 1, {}},
        // Even degrees, yet A has two arrows out and none in, C two in and none out.
        {"even but not balanced",
         {U"A", U"B", U"C"},
         {U"AB", U"AC", U"BC"},
         Antwortart::Ungerade,
         {},
         {U'A', U'C'}},
        {"pieces",
         {U"A", U"B", U"C", U"D"},
         {U"AB", U"BA", U"CD", U"DC"},
         Antwortart::Teile,
         {},
         {}},
        {"none", {U"A"}, {}, Antwortart::Leer, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TGraph g = Gelesen(f.knoten, f.kanten);
        const Loesung l = LoesePfeile(g);
        EXPECT_TRUE(l.Befund.Pfeile);
        EXPECT_EQ(l.Antwort, f.antwort);
        EXPECT_EQ(l.Anzahl, f.anzahl);
        EXPECT_EQ(l.Befund.UnausgeglicheneBuchstaben(), f.unausgeglichen);
        if (!f.anzahl) {
            EXPECT_EQ(l.Weg.Anzahl, 0);
            continue;
        }
        PruefeZug(g, l.Weg);
        for (int i = 0; i < l.Weg.Anzahl; ++i) {
            const TKante& k = g.Kanten[l.Weg.KanteJeSchritt[i]];
            EXPECT_EQ(l.Weg.Schritte[i].Von, k.Anfang) << "step " << i;
            EXPECT_EQ(l.Weg.Schritte[i].Nach, k.Ende) << "step " << i;
        }
        if (f.antwort == Antwortart::Weg) {
            EXPECT_EQ(l.Weg.Schritte[0].Von, U'K');
            EXPECT_EQ(l.Weg.Schritte[l.Weg.Anzahl - 1].Nach, U'P');
        }
    }
    // The same lines as edges: the triangle both ways round, the even letters a circuit.
    EXPECT_EQ(Loese(Gelesen({U"A", U"B", U"C"}, {U"AB", U"BC", U"CA"})).Anzahl, 2);
    EXPECT_EQ(Loese(Gelesen({U"A", U"B", U"C"}, {U"AB", U"AC", U"BC"})).Antwort, Antwortart::Kreis);
}

}  // namespace
}  // namespace eulerkreis::testing
