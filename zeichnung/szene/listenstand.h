// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The lists as the drawing has read them: the graph, how reading went, its diagnosis and
// the layout's input. Reading keeps the last good graph when the lists cannot be read.
#pragma once

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "zeichnung/szene/eingabe.h"

namespace eulerkreis::zeichnung {

class Listenstand {
public:
    // Reads the lists unless they equal the ones read last; true if they were read.
    bool Lies(const Zeilen& knoten, const Zeilen& kanten);

    [[nodiscard]] bool Lesbar() const { return lesung_.Ok(); }
    [[nodiscard]] const TGraph& Graph() const { return graph_; }
    [[nodiscard]] const LeseErgebnis& Lesung() const { return lesung_; }
    [[nodiscard]] const Diagnose& Befund() const { return diagnose_; }
    [[nodiscard]] const Grapheingabe& Eingabe() const { return eingabe_; }
    // The lines as read, for what the text line says about them beyond the graph.
    [[nodiscard]] const Zeilen& Knotenzeilen() const { return knoten_; }
    [[nodiscard]] const Zeilen& Kantenzeilen() const { return kanten_; }

private:
    Zeilen knoten_, kanten_;
    TGraph graph_;
    LeseErgebnis lesung_;
    Diagnose diagnose_;
    Grapheingabe eingabe_;
};

}  // namespace eulerkreis::zeichnung
