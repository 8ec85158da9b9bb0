// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The solution of the worksheet's task "Kannst du die Figur in einem Zug zeichnen? Wenn ja:
// Wo musst du anfangen?" for one graph: the degrees, the answer with its reason, one walk,
// and how many walks there are from its start where counting them is quick enough. For a
// figure whose edges are arrows, all of it along the arrows.
#pragma once

#include <optional>
#include <string>

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "graph/wegzahl.h"

namespace eulerkreis {

// What the answer says (its sentences are the text layer's, sprache/blatt.h).
enum class Antwortart {
    Leer,      // no edges: nothing to draw
    Teile,     // the edges fall apart into Befund.AnzTeile pieces
    Ungerade,  // more than two nodes of odd degree; arrows: letters that do not balance, as
               // no walk allows (Befund.UnausgeglicheneBuchstaben())
    Kreis,     // every degree even (arrows: as many in as out everywhere): start anywhere
    Weg,       // exactly two odd nodes: start at one of them; arrows: one letter with one
               // arrow more out, where the walk starts, one with one more in, where it ends
};

struct Loesung {
    Diagnose Befund;  // the degrees and the odd nodes; arrows: in and out (Befund.Pfeile)
    Antwortart Antwort = Antwortart::Leer;
    TWeg Weg;                        // one walk in one stroke; empty for "Nein"
    std::optional<Ganzzahl> Anzahl;  // walks from the walk's start, when counted
};

// The solution of a worksheet's task. The number of walks (graph/wegzahl.h) is left out
// when it cannot be had exactly within `budget` states.
[[nodiscard]] Loesung Loese(const TGraph& g, int budget = Wegzaehler::StandardBudget);

// The same task with the edges as arrows: the finding of DiagnosePfeile, the walk along the
// arrows (SuchePfeilkreis, SuchePfeilweg), and its count (Pfeilzaehler), always exact.
[[nodiscard]] Loesung LoesePfeile(const TGraph& g);

}  // namespace eulerkreis
