// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Watching the circuit search move by move, for a view that replays how the rule of
// SucheEulerkreis finds the circuit: walk the highest unwalked edge, rotate when stuck.
#pragma once

#include <cstdint>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis {

enum class Zugart {
    Schritt,       // one edge walked: Kante and Schritt say which and in which direction
    Festgefahren,  // no unwalked edge at the end of the trail: Bei says at which letter
    Drehung,       // the trail rotated left Drehungen times in a row, until its new end
                   // (Bei) has an unwalked edge
};

struct Suchzug {
    Zugart Art = Zugart::Schritt;
    std::int32_t Kante = -1;  // Schritt: the 0-based index of the edge in TGraph::Kanten
    TSchritt Schritt{};       // Schritt: from which letter to which
    Buchstabe Bei = KeinBuchstabe;
    std::int32_t Drehungen = 0;  // Drehung: how many single rotations the run made
    TWeg Weg;                    // the trail right after this move, in trail order
};

// Receives each move of a search as it is made.
class Suchbeobachter {
public:
    virtual void Zug(const Suchzug& zug) = 0;

protected:
    ~Suchbeobachter() = default;
};

// SucheEulerkreis, telling `beobachter` (if not null) of every move. A search that gives
// up ends with a Festgefahren move and no Drehung after it.
bool SucheEulerkreis(TGraph G, TWeg& W, Suchbeobachter* beobachter);

// All moves of SucheEulerkreis on `g`, in order; none when the degrees rule out a circuit.
[[nodiscard]] std::vector<Suchzug> ZeichneSucheAuf(const TGraph& g);

}  // namespace eulerkreis
