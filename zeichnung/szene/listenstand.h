// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The reading the drawing shows (one Lesung, shared with every other view of the lists) and
// the layout's input made from it. A reading of lines that do not read keeps the last good
// graph (see Lesung).
#pragma once

#include <memory>

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "graph/lesung.h"
#include "zeichnung/szene/eingabe.h"

namespace eulerkreis::zeichnung {

class Listenstand {
public:
    Listenstand();

    // Takes `lesung` unless it holds the lines shown already; true if it was taken.
    bool Nimm(std::shared_ptr<const eulerkreis::Lesung> lesung);
    // Reads the lines itself, for a drawing without a document (tests, pictures for paper).
    bool Lies(const Zeilen& knoten, const Zeilen& kanten, bool pfeile = false);

    [[nodiscard]] const std::shared_ptr<const eulerkreis::Lesung>& Gelesen() const {
        return gelesen_;
    }
    [[nodiscard]] bool Lesbar() const { return gelesen_->Ok(); }
    // The edges are arrows.
    [[nodiscard]] bool Pfeile() const { return gelesen_->Pfeile(); }
    [[nodiscard]] const TGraph& Graph() const { return gelesen_->Graph(); }
    [[nodiscard]] const LeseErgebnis& Ergebnis() const { return gelesen_->Ergebnis(); }
    [[nodiscard]] const Diagnose& Befund() const { return gelesen_->Befund(); }
    [[nodiscard]] const Grapheingabe& Eingabe() const { return eingabe_; }
    // The lines as read, for what the text line says about them beyond the graph.
    [[nodiscard]] const Zeilen& Knotenzeilen() const { return gelesen_->Knotenzeilen(); }
    [[nodiscard]] const Zeilen& Kantenzeilen() const { return gelesen_->Kantenzeilen(); }

private:
    std::shared_ptr<const eulerkreis::Lesung> gelesen_;
    Grapheingabe eingabe_;
};

}  // namespace eulerkreis::zeichnung
