// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The playback's text line in German: each step of a found walk, and each move of the search
// shown, its dead ends and rotations included.
#include <gtest/gtest.h>

#include "graph/ablauf.h"
#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

// A found walk has one frame per step and one more for the start, so frame k shows step k and
// frame 0 names the start: 10 steps make the 11 frames checked here.
TEST(Ablauf, FramesOfAWalkAreNamedByTheirStep) {
    TWeg w;
    ASSERT_TRUE(SucheEulerkreis(Gelesen(BeispielKnoten(), BeispielKanten()), w));
    ASSERT_EQ(BilderVonWeg(w), 11);
    EXPECT_EQ(Schritttext(w, 0), U"Start bei A.");
    EXPECT_EQ(Schritttext(w, 1), U"Schritt 1 von 10: A → E.");
    EXPECT_EQ(Schritttext(w, 4), U"Schritt 4 von 10: D → A.");
    EXPECT_EQ(Schritttext(w, 10), U"Schritt 10 von 10: B → A.");

    // An empty walk still has one frame, not zero, so the playback has something to show and frame
    // 0 is a valid number.
    TWeg leer;
    EXPECT_EQ(BilderVonWeg(leer), 1);
    EXPECT_EQ(Schritttext(leer, 0), U"Ohne Kanten ist der Weg leer.");
}

TEST(Ablauf, SearchReplayNamesEveryMoveAndEndsOnThePrintedCircuit) {
    struct Fall {
        const char* name;
        Zeilen knoten;
        Zeilen kanten;
        // One sentence per frame: the position is the frame number, and the size is the number of
        // frames the replay must have.
        std::vector<std::u32string> texte;
    };
    // In the first case the walk AC-CB-BA- is stuck at A while CD, DE and EC are free at C, so one
    // step moves to the end. Start, 6 steps, dead end and rotation make 9 frames. In the second,
    // AP-PQ-QA- needs two steps moved to begin at Q, yet both share a frame: 1 + 5 + 1 + 1 = 8.
    const Fall faelle[] = {
        {"one rotation",
         Z({U"A", U"B", U"C", U"D", U"E"}),
         Z({U"CD", U"DE", U"EC", U"AB", U"BC", U"CA"}),
         {U"Start bei A.", U"Schritt 1 von 6: A → C.", U"Schritt 2 von 6: C → B.",
          U"Schritt 3 von 6: B → A.", U"Sackgasse bei A: Dort ist keine Kante mehr frei.",
          U"Bei C sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei C beginnt. "
          U"Dafür wandert 1 Schritt vom Anfang ans Ende. Jetzt ist CB-BA-AC- der Weg.",
          U"Schritt 4 von 6: C → E.", U"Schritt 5 von 6: E → D.", U"Schritt 6 von 6: D → C."}},
        {"a run of two rotations is one frame",
         Z({U"A", U"P", U"Q", U"Z"}),
         Z({U"QZ", U"ZQ", U"QA", U"PQ", U"AP"}),
         {U"Start bei A.", U"Schritt 1 von 5: A → P.", U"Schritt 2 von 5: P → Q.",
          U"Schritt 3 von 5: Q → A.", U"Sackgasse bei A: Dort ist keine Kante mehr frei.",
          U"Bei Q sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei Q beginnt. "
          U"Dafür wandern 2 Schritte vom Anfang ans Ende. Jetzt ist QA-AP-PQ- der Weg.",
          U"Schritt 4 von 5: Q → Z.", U"Schritt 5 von 5: Z → Q."}},
    };
    for (const Fall& f : faelle) {
        const TGraph g = Gelesen(f.knoten, f.kanten);
        const std::vector<Suchzug> zuege = ZeichneSucheAuf(g);
        // Fatal on purpose: with more frames than sentences, the loop below would read past the
        // end of texte.
        ASSERT_EQ(BilderVonSuche(zuege), static_cast<int>(f.texte.size())) << f.name;
        for (int bild = 0; bild < BilderVonSuche(zuege); ++bild) {
            EXPECT_EQ(Suchtext(zuege, bild), f.texte[bild]) << f.name << ", frame " << bild;
        }
        EXPECT_EQ(WegImSuchbild(zuege, 0).Anzahl, 0) << f.name;
        // The last frame must hold the same walk as the search run without a replay, so that the
        // recording cannot drift from the result.
        EXPECT_EQ(WegAlsText(WegImSuchbild(zuege, BilderVonSuche(zuege) - 1)), Gefunden(g))
            << f.name;
    }
    EXPECT_EQ(Suchtext({}, 0), U"Ohne Kanten ist der Weg leer.");
    EXPECT_EQ(BilderVonSuche({}), 1);
}

}  // namespace
}  // namespace eulerkreis::testing
