// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's solutions in words: the degrees, the answer with its reason, one walk and
// the count of walks, for the known figures.
#include <gtest/gtest.h>

#include "graph/beispiele.h"
#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

TGraph GraphVon(Beispiel name) {
    const Beispielgraph& b = BeispielNamens(name);
    return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
}

TEST(Blatt, TheAnswersOfTheKnownFigures) {
    struct Fall {
        Beispiel beispiel;
        std::u32string_view antwort;
    };
    const Fall faelle[] = {
        {Beispiel::HausVomNikolaus,
         U"Ja, aber nur von A nach B oder umgekehrt. Genau diese beiden Knoten haben einen "
         U"ungeraden Grad."},
        {Beispiel::Dreieck,
         U"Ja, und du kommst dort an, wo du angefangen hast. Alle Grade sind gerade, also "
         U"kannst du bei jedem Knoten anfangen."},
        {Beispiel::Koenigsberg,
         U"Nein: 4 Knoten haben einen ungeraden Grad (A, B, C, D). Für einen Zug dürfen es "
         U"höchstens zwei sein."},
        {Beispiel::ZweiDreiecke, U"Nein: Die Kanten bilden 2 Teile, die nicht zusammenhängen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.beispiel));
        EXPECT_EQ(U32(sprache::Antwort(Loese(GraphVon(f.beispiel)))), f.antwort);
    }
    EXPECT_EQ(U32(sprache::Antwort(Loese(TGraph{}))),
              U"Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.");
}

TEST(Blatt, DegreesWalkAndCount) {
    const Loesung haus = Loese(GraphVon(Beispiel::HausVomNikolaus));
    EXPECT_EQ(U32(sprache::Grade(haus.Befund)), U"Grade: A 3, B 3, C 4, D 4, E 2.");
    EXPECT_EQ(U32(sprache::Grade(Diagnose{})), U"");
    const std::u32string weg = U32(sprache::EinWeg(haus.Weg));
    EXPECT_TRUE(weg.starts_with(U"Ein Weg: A–")) << std::string(weg.begin(), weg.end());
    EXPECT_EQ(weg.size(), std::u32string_view(U"Ein Weg: A").size() + 2 * 8 + 1);
    EXPECT_EQ(U32(sprache::Anzahl(U'A', 44)), U"Von A aus gibt es 44 Wege.");
    EXPECT_EQ(U32(sprache::Anzahl(U'A', 1)), U"Von A aus gibt es genau einen Weg.");
    EXPECT_EQ(U32(sprache::Anzahl(U'A', Ganzzahl("36288000"))),
              U"Von A aus gibt es 36.288.000 Wege.");
    EXPECT_EQ(U32(sprache::Aufgabennummer(3, QStringLiteral("Der Stern"))),
              U"Aufgabe 3: Der Stern");
}

}  // namespace
}  // namespace eulerkreis::testing
