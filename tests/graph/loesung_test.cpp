// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's solutions: the answer with its reason, one walk that draws every edge
// once, and the count of such walks from its start, checked against the known figures.
#include "graph/loesung.h"

#include <gtest/gtest.h>

#include <map>

#include "graph/beispiele.h"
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

}  // namespace
}  // namespace eulerkreis::testing
