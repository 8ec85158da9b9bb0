// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/ablauf.h"

#include <algorithm>

namespace eulerkreis {

// Moves one frame index through a fixed number of frames, by hand or by tick, and maps walks and
// recorded search moves to such frames. Every move keeps the index at 0 or above and below the
// frame count (0 without frames), and playback is on only while a later frame remains.
Ablauf::Ablauf(int anzBilder) : anzBilder_(std::max(anzBilder, 0)) {}

void Ablauf::NeueBilder(int anzBilder) {
    anzBilder_ = std::max(anzBilder, 0);
    aktuell_ = 0;
    spielt_ = false;
}

void Ablauf::ZumAnfang() {
    spielt_ = false;
    aktuell_ = 0;
}

void Ablauf::Zurueck() {
    spielt_ = false;
    aktuell_ = std::max(aktuell_ - 1, 0);
}

void Ablauf::Weiter() {
    spielt_ = false;
    // The inner max keeps the upper bound at 0 without frames; std::clamp is undefined for
    // reversed bounds.
    aktuell_ = std::clamp(aktuell_ + 1, 0, std::max(anzBilder_ - 1, 0));
}

void Ablauf::ZumEnde() {
    spielt_ = false;
    aktuell_ = std::max(anzBilder_ - 1, 0);
}

void Ablauf::SpieleOderHalte() {
    if (spielt_ || anzBilder_ <= 1) {
        spielt_ = false;
        return;
    }
    // At least two frames exist here, so after the rewind frame 0 is not the end.
    if (AmEnde()) {
        aktuell_ = 0;
    }
    spielt_ = true;
}

bool Ablauf::Tick() {
    if (!spielt_) {
        return false;
    }
    const bool weiter = !AmEnde();
    if (weiter) {
        ++aktuell_;
    }
    // Tested after the step: with 3 frames the second tick shows frame 2, pauses and still returns
    // true.
    spielt_ = !AmEnde();
    return weiter;
}

void Ablauf::SetzeStufe(int stufe) {
    // MsProBild() indexes the table with stufe_ unchecked.
    stufe_ = std::clamp(stufe, 0, static_cast<int>(Geschwindigkeiten.size()) - 1);
}

int BilderVonWeg(const TWeg& w) {
    return std::clamp<int>(w.Anzahl, 0, MaxSchritte) + 1;
}

int BilderVonSuche(const std::vector<Suchzug>& zuege) {
    return static_cast<int>(zuege.size()) + 1;
}

TWeg WegImSuchbild(const std::vector<Suchzug>& zuege, int bild) {
    bild = std::clamp(bild, 0, static_cast<int>(zuege.size()));
    // Each move carries its own trail, so nothing is replayed; frame 3 reads zuege[2].
    return bild == 0 ? TWeg{} : zuege[bild - 1].Weg;
}

}  // namespace eulerkreis
