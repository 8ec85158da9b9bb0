// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The playback of a walk, without a timer: a number of frames, the one shown, whether it
// plays, and how fast. The window's timer calls Tick() every MsProBild() milliseconds while
// Spielt(); the window shows frame Aktuell() and never counts frames itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/suchzug.h"

namespace eulerkreis {

class Ablauf {
public:
    // Milliseconds per frame, from slow to fast.
    static constexpr std::array<int, 5> Geschwindigkeiten{1000, 700, 400, 250, 120};
    static constexpr int NormaleStufe = 2;  // 400 ms

    // Frames 0 .. anzBilder-1, showing frame 0, paused. With no frames nothing plays.
    explicit Ablauf(int anzBilder = 0);

    // New frames for a new walk: back to frame 0, paused; the speed stays as the user set it.
    void NeueBilder(int anzBilder);

    [[nodiscard]] int AnzBilder() const { return anzBilder_; }
    [[nodiscard]] int Aktuell() const { return aktuell_; }
    [[nodiscard]] bool Spielt() const { return spielt_; }
    [[nodiscard]] bool AmAnfang() const { return aktuell_ == 0; }
    [[nodiscard]] bool AmEnde() const { return aktuell_ >= anzBilder_ - 1; }

    // The buttons. A step or a jump by hand pauses the playback.
    void ZumAnfang();
    void Zurueck();
    void Weiter();
    void ZumEnde();
    // Pauses while playing; otherwise plays on, from frame 0 when at the last frame.
    void SpieleOderHalte();

    // What the timer calls: one frame on while playing; stops on reaching the last frame.
    // Returns whether the frame changed.
    bool Tick();

    [[nodiscard]] int Stufe() const { return stufe_; }
    // Clamped to 0 .. Geschwindigkeiten.size()-1.
    void SetzeStufe(int stufe);
    [[nodiscard]] int MsProBild() const { return Geschwindigkeiten[stufe_]; }

private:
    int anzBilder_ = 0;
    int aktuell_ = 0;
    int stufe_ = NormaleStufe;
    bool spielt_ = false;
};

// The frames of a walk (an Euler circuit or an Euler path): frame 0 shows the start, frame i
// the walk after its step i, so a walk of n steps has n+1 frames.
[[nodiscard]] int BilderVonWeg(const TWeg& w);

// The frames of "Suche zeigen", from the moves of ZeichneSucheAuf: frame 0 shows the start,
// frame i the trail after move i-1, so the last frame shows the trail the search returns.
[[nodiscard]] int BilderVonSuche(const std::vector<Suchzug>& zuege);
// The trail shown in frame `bild`: empty at the start.
[[nodiscard]] TWeg WegImSuchbild(const std::vector<Suchzug>& zuege, int bild);

}  // namespace eulerkreis
