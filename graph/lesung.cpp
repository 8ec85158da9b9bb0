// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/lesung.h"

#include <utility>

namespace eulerkreis {

Lesung::Lesung() = default;

Lesung::Lesung(Zeilen knoten, Zeilen kanten, const Umbrueche& umbrueche, const Lesung* vorige,
               bool pfeile)
    : knoten_(std::move(knoten)),
      kanten_(std::move(kanten)),
      umbrueche_(umbrueche),
      pfeile_(pfeile) {
    if (vorige) {
        // Has to come before the reading: a successful one overwrites the counts and the entries
        // up to them, a failed one leaves this copy to be shown.
        graph_ = vorige->graph_;  // LiesGraph leaves it as it was on failure
    }
    ergebnis_ = LiesGraph(knoten_, kanten_, graph_);
    if (ergebnis_.Ok()) {
        if (pfeile_) {
            pfeilbefund_ = DiagnosePfeile(graph_);
        } else {
            befund_ = DiagnoseEulerkreis(graph_);
        }
        hinweise_ = FindeHinweise(knoten_, kanten_, umbrueche);
    } else if (vorige) {
        // The last graph that read, found the way these lines are read.
        if (pfeile_) {
            // A finding fits only the way its edges were read, so it is copied when `vorige` read
            // them as arrows too and worked out anew on the kept graph otherwise.
            pfeilbefund_ = vorige->pfeile_ ? vorige->pfeilbefund_ : DiagnosePfeile(graph_);
        } else {
            befund_ = vorige->pfeile_ ? DiagnoseEulerkreis(graph_) : vorige->befund_;
        }
    }
}

const std::optional<TWeg>& Lesung::Eulerweg() const {
    // The outer optional says whether the search has run, the inner one whether it found a path,
    // so "no path" is remembered too.
    if (!eulerweg_) {
        TWeg weg;
        const bool gefunden = pfeile_ ? SuchePfeilweg(graph_, pfeilbefund_, weg)
                                      : SucheEulerweg(graph_, befund_, weg);
        // After a failed reading graph_ may still hold the graph of `vorige`; its path is dropped
        // here, as it does not belong to these lines.
        eulerweg_.emplace(ergebnis_.Ok() && gefunden ? std::optional<TWeg>(weg) : std::nullopt);
    }
    return *eulerweg_;
}

const std::vector<Suchzug>& Lesung::Suchzuege() const {
    if (!suchzuege_) {
        suchzuege_.emplace(!ergebnis_.Ok() ? std::vector<Suchzug>{}
                           : pfeile_       ? ZeichnePfeilsucheAuf(graph_)
                                           : ZeichneSucheAuf(graph_));
    }
    return *suchzuege_;
}

const Doppelkanten& Lesung::DoppeltGegangen(Ziel ziel) const {
    // Ziel is the index: Eulerkreis is 0, Eulerweg 1, so another Ziel needs larger arrays. Ok() is
    // not asked, so after a failed reading the answer is about the kept graph.
    std::optional<Doppelkanten>& antwort = doppelt_[static_cast<int>(ziel)];
    if (!antwort) {
        antwort.emplace(DoppeltGehen(graph_, ziel));
    }
    return *antwort;
}

const Pfeilfahrt& Lesung::PfeilGefahren(Ziel ziel) const {
    std::optional<Pfeilfahrt>& antwort = gefahren_[static_cast<int>(ziel)];
    if (!antwort) {
        antwort.emplace(DoppeltGehenPfeile(graph_, ziel));
    }
    return *antwort;
}

const std::vector<TKante>& Lesung::Ergaenzt(Ziel ziel) const {
    std::optional<std::vector<TKante>>& antwort = ergaenzt_[static_cast<int>(ziel)];
    if (!antwort) {
        antwort.emplace(pfeile_ ? ErgaenzePfeile(graph_, ziel) : Ergaenzen(graph_, ziel));
    }
    return *antwort;
}

}  // namespace eulerkreis
