// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The practice walk as the drawing leads it: picks in the drawing (a node to start, then
// edges) become moves of the core's Uebung, and each pick gets its one German answer. A
// move that burns a bridge is only warned about the first time it is picked; picking the
// same edge again takes it all the same.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "graph/diagnose.h"
#include "graph/uebung.h"
#include "graph/wegzahl.h"
#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/szene/anzeige.h"

namespace eulerkreis::zeichnung {

// The ways a pupil has walked through all edges, each as its start and its number among the
// ways from there; kept by the scene until the graph changes.
using GefundeneWege = std::set<std::pair<Buchstabe, Ganzzahl>>;

class Uebungsleitung {
public:
    Uebungsleitung(const TGraph& g, const Diagnose& d, GefundeneWege& gefunden);

    // What to say when the mode begins.
    [[nodiscard]] QString Anfangstext() const;
    // A node picks the start (while no edge is walked), an edge is the next move. Returns
    // the sentence to show.
    QString Waehle(Auswahl auswahl);
    // The tip as a sentence, and in `kante` the edge it names (or -1).
    [[nodiscard]] QString Tipp(int& kante) const;
    // Takes back the last edge, or the start when no edge is walked.
    QString Zurueck();
    // The item after (or before) `jetzt` that a key moves to: before the start the nodes,
    // then the unwalked edges at the node where the walk stands; nothing past either end.
    [[nodiscard]] Auswahl NaechstesZiel(Auswahl jetzt, bool vor) const;

    // The walk so far, everything walked; Start and Ende mark the start and where it stands.
    [[nodiscard]] GezeichneterWeg Weg() const;
    // "AB-BC-", as the output field prints a trail.
    [[nodiscard]] QString Kette() const;
    [[nodiscard]] const Uebung& Stand() const { return uebung_; }

private:
    // After a walk through all edges: which way it was and whether it is new.
    QString Fundtext();

    Uebung uebung_;
    Diagnose befund_;
    GefundeneWege& gefunden_;
    std::optional<Wegzaehler> zaehler_;  // made when a walk is first completed
    int gewarnt_ = -1;                   // the edge last warned about, taken if picked once more
};

}  // namespace eulerkreis::zeichnung
