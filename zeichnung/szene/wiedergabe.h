// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The walk the drawing plays, frame by frame: a found circuit or Euler path, or the search
// that finds the circuit. It turns the playback's current frame into the walk to draw and
// the text line; the scene drives it by an animation, the widget and its bar by keys and
// buttons.
#pragma once

#include <QString>
#include <vector>

#include "graph/ablauf.h"
#include "graph/suchzug.h"
#include "zeichnung/szene/anzeige.h"

namespace eulerkreis::zeichnung {

class Wiedergabe {
public:
    enum class Art { Keine, Weg, Suche };

    // A circuit or an Euler path: frame 0 shows `ueberblick` (what the walk is), frame i
    // the walk after step i, named in the text line.
    void ZeigeWeg(const TGraph& g, const Diagnose& d, const TWeg& weg, const QString& ueberblick);
    // How the search finds the circuit: frame i shows the trail after move i-1.
    void ZeigeSuche(const TGraph& g, const Diagnose& d, std::vector<Suchzug> zuege);
    // Nothing to play any more; the speed stays.
    void Leeren();

    [[nodiscard]] Art Was() const { return art_; }
    [[nodiscard]] bool Leer() const { return art_ == Art::Keine; }
    [[nodiscard]] eulerkreis::Ablauf& Ablauf() { return ablauf_; }
    [[nodiscard]] const eulerkreis::Ablauf& Ablauf() const { return ablauf_; }

    // The walk as far as the current frame shows it: for a circuit or path the whole walk
    // (the frame says how much of it is walked), for the search the trail of that moment.
    [[nodiscard]] GezeichneterWeg Weg() const;
    // The steps of Weg() walked in the current frame.
    [[nodiscard]] int Gegangen() const;
    [[nodiscard]] QString Text() const;

private:
    Art art_ = Art::Keine;
    eulerkreis::Ablauf ablauf_;
    TGraph graph_{};
    Diagnose befund_;
    TWeg weg_{};
    GezeichneterWeg kreis_;
    QString ueberblick_;
    std::vector<Suchzug> zuege_;
};

}  // namespace eulerkreis::zeichnung
