// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's solutions in words: the degrees, the answer with its reason, one walk and
// the count of walks, for the known figures.
#include <gtest/gtest.h>

#include "graph/beispiele.h"
#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

TGraph Beispiel(std::u32string_view titel) {
    for (const Beispielgraph& b : Beispiele()) {
        if (b.Titel == titel) {
            return Gelesen(b.Inhalt.Knoten, b.Inhalt.Kanten);
        }
    }
    ADD_FAILURE() << "no such example";
    return {};
}

TEST(Blatt, TheAnswersOfTheKnownFigures) {
    struct Fall {
        std::u32string_view titel;
        std::u32string_view antwort;
    };
    const Fall faelle[] = {
        {U"Das Haus vom Nikolaus",
         U"Ja, aber nur von A nach B oder umgekehrt: Genau diese beiden Knoten haben einen "
         U"ungeraden Grad."},
        {U"Ein Dreieck",
         U"Ja, und du kommst dort an, wo du angefangen hast: Alle Grade sind gerade, also "
         U"kannst du bei jedem Knoten anfangen."},
        {U"Die sieben Brücken von Königsberg",
         U"Nein: 4 Knoten haben einen ungeraden Grad (A, B, C, D), für einen Zug dürfen es "
         U"höchstens zwei sein."},
        {U"Zwei getrennte Dreiecke",
         U"Nein: Die Kanten zerfallen in 2 Teile, die nicht zusammenhängen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.titel.begin(), f.titel.end()));
        EXPECT_EQ(U32(sprache::Antwort(Loese(Beispiel(f.titel)))), f.antwort);
    }
    EXPECT_EQ(U32(sprache::Antwort(Loese(TGraph{}))),
              U"Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.");
}

TEST(Blatt, DegreesWalkAndCount) {
    const Loesung haus = Loese(Beispiel(U"Das Haus vom Nikolaus"));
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
