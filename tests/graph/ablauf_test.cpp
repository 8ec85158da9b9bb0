// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/ablauf.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

// One press or tick, and what shows afterwards.
struct Druck {
    // Druecke turns these letters into calls; a letter it doesn't know fails the test.
    char taste;  // a: to start, z: back, w: on, e: to end, s: play/pause, t: tick
    // Expected Aktuell() after the press, counted from 0: with 4 frames the last is 3, and with no
    // frames it stays 0.
    int bild;
    bool spielt;
};

// The presses run in order on one Ablauf of anzBilder frames, so each expectation rests on the
// presses before it.
struct Folge {
    const char* name;
    int anzBilder;
    // An initializer_list does not own its entries. They live as long as the table because braces
    // fill it in place; a Folge copied into something that outlives the table would point at dead
    // entries.
    std::initializer_list<Druck> drucke;
};

// It returns void because FAIL() leaves the function with a plain return. What Tick() returns is
// dropped here; TickSaysWhetherTheFrameChanged checks it.
void Druecke(Ablauf& a, char taste) {
    switch (taste) {
        case 'a':
            a.ZumAnfang();
            break;
        case 'z':
            a.Zurueck();
            break;
        case 'w':
            a.Weiter();
            break;
        case 'e':
            a.ZumEnde();
            break;
        case 's':
            a.SpieleOderHalte();
            break;
        case 't':
            a.Tick();
            break;
        default:
            FAIL() << "unknown key " << taste;
    }
}

// With 3 frames, 's' plays from 0, the first 't' shows 1, and the second shows 2 and stops at
// once, so Spielt() is already false when the last frame appears. A further 't' changes nothing.
TEST(Ablauf, PressesTable) {
    const Folge folgen[] = {
        {"step on and back, never past either end",
         4,
         {{'z', 0, false},
          {'w', 1, false},
          {'w', 2, false},
          {'w', 3, false},
          {'w', 3, false},
          {'z', 2, false}}},
        {"jump to the end and to the start", 5, {{'e', 4, false}, {'a', 0, false}}},
        {"ticks do nothing while paused", 3, {{'t', 0, false}}},
        {"playing stops at the last frame",
         3,
         {{'s', 0, true}, {'t', 1, true}, {'t', 2, false}, {'t', 2, false}}},
        {"play at the end starts over", 3, {{'e', 2, false}, {'s', 0, true}, {'t', 1, true}}},
        {"pause and play on from where it stood",
         4,
         {{'s', 0, true},
          {'t', 1, true},
          {'s', 1, false},
          {'t', 1, false},
          {'s', 1, true},
          {'t', 2, true}}},
        {"a step by hand pauses", 4, {{'s', 0, true}, {'w', 1, false}, {'t', 1, false}}},
        {"a jump by hand pauses", 4, {{'s', 0, true}, {'e', 3, false}}},
        {"one frame never plays", 1, {{'s', 0, false}, {'w', 0, false}, {'e', 0, false}}},
        {"no frames", 0, {{'s', 0, false}, {'w', 0, false}, {'t', 0, false}}},
    };
    for (const Folge& f : folgen) {
        // A fresh walk for each row, so no row inherits a frame or a playing state.
        Ablauf a(f.anzBilder);
        int nr = 0;
        for (const Druck& d : f.drucke) {
            // Counted up before the checks, so a message names the first press as 1.
            ++nr;
            Druecke(a, d.taste);
            EXPECT_EQ(a.Aktuell(), d.bild) << f.name << ", press " << nr;
            EXPECT_EQ(a.Spielt(), d.spielt) << f.name << ", press " << nr;
        }
    }
}

// With two frames the first tick goes from 0 to 1 and says true; the walk has then stopped at its
// end, so the second says false.
TEST(Ablauf, TickSaysWhetherTheFrameChanged) {
    Ablauf a(2);
    a.SpieleOderHalte();
    EXPECT_TRUE(a.Tick());
    EXPECT_FALSE(a.Tick());
}

TEST(Ablauf, SpeedStepsFromSlowToFastWith400MsByDefault) {
    Ablauf a(3);
    EXPECT_EQ(a.MsProBild(), 400);
    // The values are milliseconds per frame, so a higher step must hold a smaller number.
    for (int stufe = 1; stufe < static_cast<int>(Ablauf::Geschwindigkeiten.size()); ++stufe) {
        EXPECT_LT(Ablauf::Geschwindigkeiten[stufe], Ablauf::Geschwindigkeiten[stufe - 1]);
    }
    // A step outside the table is clamped, not refused: -3 gives the first speed, 99 the last.
    a.SetzeStufe(-3);
    EXPECT_EQ(a.MsProBild(), Ablauf::Geschwindigkeiten.front());
    a.SetzeStufe(99);
    EXPECT_EQ(a.MsProBild(), Ablauf::Geschwindigkeiten.back());
    EXPECT_EQ(a.Stufe(), static_cast<int>(Ablauf::Geschwindigkeiten.size()) - 1);

    // A new walk keeps the speed, and shows its first frame, paused.
    a.ZumEnde();
    // Called on the last of three frames, so the 0 below shows a real reset and not the initial
    // state.
    a.NeueBilder(7);
    EXPECT_EQ(a.MsProBild(), Ablauf::Geschwindigkeiten.back());
    EXPECT_EQ(a.Aktuell(), 0);
    EXPECT_EQ(a.AnzBilder(), 7);
    // Playing must stop even if the new walk has as many frames as the old one.
    a.SpieleOderHalte();
    a.NeueBilder(7);
    EXPECT_FALSE(a.Spielt());
}

TEST(Ablauf, LongRunsOfRotationsAreCountedInOneFrame) {
    std::mt19937 zufall(5);
    int laeufe = 0;
    for (int versuch = 0; versuch < 300; ++versuch) {
        // The remainder is 0 to MaxKanten - 1, so adding 1 never asks for a graph without edges.
        const TGraph g = ZufallsKreis(zufall, 1 + static_cast<int>(zufall() % MaxKanten), 8);
        const std::vector<Suchzug> zuege = ZeichneSucheAuf(g);
        // Frames count from 0, so the last index is one less than their number.
        const int letztes = BilderVonSuche(zuege) - 1;
        ASSERT_EQ(WegAlsText(WegImSuchbild(zuege, letztes)), Gefunden(g)) << "case " << versuch;
        // Frame 0 comes before any move; frame n shows the state after zuege[n - 1], hence the
        // start at 1.
        for (int bild = 1; bild <= letztes; ++bild) {
            const Suchzug& zug = zuege[bild - 1];
            if (zug.Art == Zugart::Drehung && zug.Drehungen > 1) {
                ++laeufe;
                // The run turns the trail to go on where edges are left.
                EXPECT_EQ(zug.Weg.Schritte[0].Von, zug.Bei) << "case " << versuch;
            }
        }
    }
    EXPECT_GT(laeufe, 50);  // guards the generator: runs must turn up
}

}  // namespace
}  // namespace eulerkreis::testing
