// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The practice walk as the drawing leads it: picks in the drawing (a node to start, then
// edges) become moves of the core's Uebung, and each pick gets its one German answer. A
// move that burns a bridge is only warned about the first time it is picked; picking the
// same edge again takes it all the same.
#pragma once

#include <QString>

#include "graph/diagnose.h"
#include "graph/uebung.h"
#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/szene/anzeige.h"

namespace eulerkreis::zeichnung {

class Uebungsleitung {
public:
    Uebungsleitung(const TGraph& g, const Diagnose& d);

    // What to say when the mode begins.
    [[nodiscard]] QString Anfangstext() const;
    // A node picks the start (while no edge is walked), an edge is the next move. Returns
    // the sentence to show.
    QString Waehle(Auswahl auswahl);
    // The tip as a sentence, and in `kante` the edge it names (or -1).
    [[nodiscard]] QString Tipp(int& kante) const;
    // Takes back the last edge, or the start when no edge is walked.
    QString Zurueck();

    // The walk so far, everything walked; Start and Ende mark the start and where it stands.
    [[nodiscard]] GezeichneterWeg Weg() const;
    // "AB-BC-", as the output field prints a trail.
    [[nodiscard]] QString Kette() const;
    [[nodiscard]] const Uebung& Stand() const { return uebung_; }

private:
    Uebung uebung_;
    Diagnose befund_;
    int gewarnt_ = -1;  // the edge last warned about, taken if picked once more
};

}  // namespace eulerkreis::zeichnung
