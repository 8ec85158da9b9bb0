// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The practice mode: the user walks the graph by hand. A start letter is chosen first, then
// edges are taken one after another; each must begin where the trail ends and be unwalked.
// Before a move the caller may ask how it would be judged (Pruefe) and show a warning; the
// move itself (Gehe) is then still allowed, so the user can take a bridge against advice.
//
// Along arrows (one-way streets) the same walk takes each arrow only from its start to where
// it points, and whether the rest can still be walked follows the arrows (PfeilwegMoeglich,
// Pfeilstartwahl) instead of the degrees.
//
// Edges are named by their index in TGraph::Kanten (0-based), the same index the diagnosis
// and the drawing use. The mode keeps its own copy of the graph.
#pragma once

#include <string>
#include <vector>

#include "graph/bruecken.h"
#include "graph/eulersch.h"
#include "graph/graph.h"

namespace eulerkreis {

// How a move would be judged, or was.
enum class Urteil {
    Erlaubt,        // fine
    Warnung,        // allowed, but after it no walk through all edges is possible, while
                    // another free edge here would keep one possible
    NichtHier,      // the edge does not touch the letter where the trail ends (along arrows:
                    // the arrow neither starts nor ends there)
    GegenPfeil,     // along arrows: the arrow points to the letter where the trail ends and
                    // starts elsewhere, so it cannot be walked from here
    SchonGegangen,  // the edge is walked already
    KeineKante,     // no edge has this index
    OhneStart,      // no start letter chosen yet
};

// Where the walk stands.
enum class Stand {
    OhneStart,     // no start letter chosen yet
    Unterwegs,     // edges left, and at least one is free where the trail ends (along arrows:
                   // leads out of it)
    Festgefahren,  // edges left, none free where the trail ends
    Eulerkreis,    // all edges walked, back at the start
    Eulerweg,      // all edges walked, ending elsewhere
};

class Uebung {
public:
    // With `pfeile`, every edge is an arrow from its Anfang to its Ende.
    explicit Uebung(const TGraph& g, bool pfeile = false);

    [[nodiscard]] bool Pfeile() const { return pfeile_; }

    // Chooses the start letter and clears the walk. Refused (false, nothing changed) for a
    // letter that no edge names, along arrows for one that no arrow leaves; a graph without
    // edges has no start.
    bool Beginne(Buchstabe start);

    // How taking `kante` from here would be judged; changes nothing.
    [[nodiscard]] Urteil Pruefe(int kante) const;
    // Takes `kante` when it is Erlaubt or a Warnung, and returns that judgement; any other
    // judgement is returned without a move.
    Urteil Gehe(int kante);
    // Takes back the last edge; false when no edge is walked (the start stays chosen).
    bool Zurueck();

    // One free edge here after which all remaining edges can still be walked, the lowest
    // such index; -1 when there is none (no start, done, stuck, or the walk cannot be
    // completed any more).
    [[nodiscard]] int Tipp() const;

    // Whether all edges left can still be walked from where the walk stands (before the
    // first edge: from the start); false without a start.
    [[nodiscard]] bool WegMoeglich() const;
    // Where a walk through the edges left could start, and why nowhere.
    [[nodiscard]] Startmoeglichkeiten Rest() const { return Startwahl(gegangen_); }
    // Where a walk through all edges can start, whatever is walked.
    [[nodiscard]] Startmoeglichkeiten Anfaenge() const { return Startwahl({}); }

    [[nodiscard]] Stand Zustand() const;
    [[nodiscard]] Buchstabe Start() const { return start_; }
    // The letter where the trail ends (the start before the first edge); KeinBuchstabe
    // without a start.
    [[nodiscard]] Buchstabe Hier() const;
    // The walked edges' indexes in walking order, and the steps they were walked as.
    [[nodiscard]] const std::vector<int>& Kanten() const { return kanten_; }
    [[nodiscard]] const std::vector<TSchritt>& Schritte() const { return schritte_; }
    [[nodiscard]] const Gegangen& GegangeneKanten() const { return gegangen_; }
    [[nodiscard]] int AnzKanten() const { return anzKanten_; }
    [[nodiscard]] int AnzUebrig() const { return anzKanten_ - static_cast<int>(kanten_.size()); }
    [[nodiscard]] const TGraph& Graph() const { return graph_; }

    // The walk as a trail record, each step with its edge, for a drawing that shows trails.
    [[nodiscard]] TWeg AlsWeg() const;
    // The walk as the output field shows a trail: "AB-BC-".
    [[nodiscard]] std::u32string AlsKette() const;

private:
    // Whether the edge can be walked from here if unwalked: it touches the letter where the
    // trail ends; along arrows it starts there.
    [[nodiscard]] bool AbHier(int kante) const;
    [[nodiscard]] bool FreiHier(int kante) const { return !gegangen_[kante] && AbHier(kante); }
    // Where the edge leads when walked from here.
    [[nodiscard]] Buchstabe Wohin(int kante) const;
    // Whether the edges that `gegangen` leaves can all be walked in one trail from x.
    [[nodiscard]] bool AllesMoeglich(const Gegangen& gegangen, Buchstabe x) const;
    [[nodiscard]] Startmoeglichkeiten Startwahl(const Gegangen& gegangen) const;

    TGraph graph_;
    bool pfeile_ = false;
    int anzKanten_ = 0;
    Buchstabe start_ = KeinBuchstabe;
    std::vector<int> kanten_;
    std::vector<TSchritt> schritte_;
    Gegangen gegangen_;
};

}  // namespace eulerkreis
