// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One reading of the two lists, made once per change and afterwards only read: the lines
// read, how the reading went, the graph, its finding and the likely typing slips. Every view
// of the lists (the output field, the drawing, its text line, the bar, the tooltip) shows
// this one value, shared as a pointer to const. What only some clicks need, the Euler path,
// the search's moves and the answers to "Wie wird er eulersch?", is worked out on the first
// request and kept with it; so the value is for one thread.
#pragma once

#include <optional>
#include <vector>

#include "graph/diagnose.h"
#include "graph/eulersch.h"
#include "graph/graph.h"
#include "graph/hinweise.h"
#include "graph/pfeile.h"
#include "graph/pfeilpost.h"
#include "graph/suchzug.h"

namespace eulerkreis {

class Lesung {
public:
    // The empty lists.
    Lesung();
    // Reads the lines (LiesGraph). Lines that do not read keep the graph and the finding of
    // `vorige`, the last lists that did, so a drawing can keep showing them. With `pfeile`
    // the edges are arrows (pfeile.h): the finding, the path, the search and the repairs
    // below go along them.
    Lesung(Zeilen knoten, Zeilen kanten, const Umbrueche& umbrueche = {},
           const Lesung* vorige = nullptr, bool pfeile = false);

    [[nodiscard]] const Zeilen& Knotenzeilen() const { return knoten_; }
    [[nodiscard]] const Zeilen& Kantenzeilen() const { return kanten_; }
    [[nodiscard]] const LeseErgebnis& Ergebnis() const { return ergebnis_; }
    [[nodiscard]] bool Ok() const { return ergebnis_.Ok(); }
    // The graph of these lines, or while they do not read the last one that did.
    [[nodiscard]] const TGraph& Graph() const { return graph_; }
    // Whether the edges are read as arrows.
    [[nodiscard]] bool Pfeile() const { return pfeile_; }
    // The finding; for arrows the arrows' one (Diagnose::Pfeile set).
    [[nodiscard]] const Diagnose& Befund() const {
        return pfeile_ ? static_cast<const Diagnose&>(pfeilbefund_) : befund_;
    }
    // For arrows: the finding with what only arrows have (the path's ends); empty for edges.
    [[nodiscard]] const Pfeildiagnose& Pfeilbefund() const { return pfeilbefund_; }
    // The slips among the lines read (empty while they do not read).
    [[nodiscard]] const std::vector<Hinweis>& Hinweise() const { return hinweise_; }
    // Which lines read are wrapped pieces.
    [[nodiscard]] const Umbrueche& Umbrochen() const { return umbrueche_; }

    // The Euler path when exactly two letters are odd (SucheEulerweg; along arrows
    // SuchePfeilweg), else nothing.
    [[nodiscard]] const std::optional<TWeg>& Eulerweg() const;
    // The search's moves (ZeichneSucheAuf, ZeichnePfeilsucheAuf); empty when there is no
    // circuit.
    [[nodiscard]] const std::vector<Suchzug>& Suchzuege() const;

    // "Doppelt gehen" and "Ergänzen" for a round trip or a walk with another end: for edges
    // DoppeltGehen, for arrows DoppeltGehenPfeile; the new edges or arrows.
    [[nodiscard]] const Doppelkanten& DoppeltGegangen(Ziel ziel) const;
    [[nodiscard]] const Pfeilfahrt& PfeilGefahren(Ziel ziel) const;
    [[nodiscard]] const std::vector<TKante>& Ergaenzt(Ziel ziel) const;

    // The same lines read the same way, whatever their graph.
    [[nodiscard]] bool GleicheZeilen(const Zeilen& knoten, const Zeilen& kanten,
                                     bool pfeile = false) const {
        return knoten == knoten_ && kanten == kanten_ && pfeile == pfeile_;
    }

private:
    Zeilen knoten_, kanten_;
    Umbrueche umbrueche_;
    LeseErgebnis ergebnis_;
    TGraph graph_;
    bool pfeile_ = false;
    Diagnose befund_;            // edges
    Pfeildiagnose pfeilbefund_;  // arrows
    std::vector<Hinweis> hinweise_;
    mutable std::optional<std::optional<TWeg>> eulerweg_;
    mutable std::optional<std::vector<Suchzug>> suchzuege_;
    mutable std::optional<Doppelkanten> doppelt_[2];  // by Ziel
    mutable std::optional<Pfeilfahrt> gefahren_[2];
    mutable std::optional<std::vector<TKante>> ergaenzt_[2];
};

}  // namespace eulerkreis
