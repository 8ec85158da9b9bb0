// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The practice walk as the drawing leads it: picks in the drawing (a node to start, then
// edges) become moves of the core's Uebung, and each pick gets its one German answer. A
// move that burns a bridge is only warned about the first time it is picked; picking the
// same edge again takes it all the same.
//
// With help ("Mit Hilfe versuchen") the walk says everything from the start: the degrees,
// where a walk through all edges can start, and the warnings before a move after which not
// all edges can be walked. Without ("Selbst versuchen") it says none of it until the
// pupil asks: each "Tipp" gives one help more, first the degrees, then where to start,
// then the next safe edge, which brings the warnings too.
//
// When the reading's edges are arrows (Diagnose::Pfeile), the walk goes along them: only an
// arrow out of the letter where it stands is a move, the degrees are the arrows in and out,
// and the sentences speak of arrows.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "graph/diagnose.h"
#include "graph/pfeilzahl.h"
#include "graph/uebung.h"
#include "graph/wegzahl.h"
#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/szene/anzeige.h"

namespace eulerkreis::zeichnung {

// The ways a pupil has walked through all edges, each as its start and its number among the
// ways from there; kept by the scene until the graph changes.
using GefundeneWege = std::set<std::pair<Buchstabe, Ganzzahl>>;

// How much help the walk has given, in the order "Tipp" gives it.
enum class Hilfe {
    Keine,   // "Selbst versuchen" before the first tip
    Grade,   // the degrees: badges at the nodes, and screen readers hear them
    Start,   // where a walk through all edges can start, and why a start cannot work
    Kanten,  // the next safe edge, and the warnings before an edge (all the help there is)
};

class Uebungsleitung {
public:
    Uebungsleitung(const TGraph& g, const Diagnose& d, GefundeneWege& gefunden,
                   Hilfe hilfe = Hilfe::Kanten);

    [[nodiscard]] Hilfe Hilfestufe() const { return hilfe_; }
    // The edge warned about by the last pick, which a second pick takes; -1 for none.
    [[nodiscard]] int Gewarnt() const { return gewarnt_; }

    // What to say when the mode begins.
    [[nodiscard]] QString Anfangstext() const;
    // A node picks the start (while no edge is walked), an edge is the next move. Returns
    // the sentence to show.
    QString Waehle(Auswahl auswahl);
    // The next help as a sentence, and in `kante` the edge it names (or -1): the help not
    // given yet, and once all is given the next safe edge.
    [[nodiscard]] QString Tipp(int& kante);
    // Takes back the last edge, or the start when no edge is walked.
    QString Zurueck();
    // The item after (or before) `jetzt` that a key moves to: before the start the nodes,
    // then the unwalked edges at the node where the walk stands (along arrows: the arrows out
    // of it); nothing past either end.
    [[nodiscard]] Auswahl NaechstesZiel(Auswahl jetzt, bool vor) const;

    // The walk so far, everything walked; Start and Ende mark the start and where it stands.
    [[nodiscard]] GezeichneterWeg Weg() const;
    // "AB-BC-", as the output field prints a trail.
    [[nodiscard]] QString Kette() const;
    [[nodiscard]] const Uebung& Stand() const { return uebung_; }

private:
    // Where the walk stands, with no more than the help given so far.
    [[nodiscard]] QString Standsatz() const;
    // After a walk through all edges: which way it was and whether it is new.
    QString Fundtext();

    Uebung uebung_;
    Diagnose befund_;
    GefundeneWege& gefunden_;
    std::optional<Wegzaehler> zaehler_;         // made when a walk is first completed
    std::optional<Pfeilzaehler> pfeilzaehler_;  // the same along arrows
    int gewarnt_ = -1;  // the edge last warned about, taken if picked once more
    Hilfe hilfe_;
};

}  // namespace eulerkreis::zeichnung
