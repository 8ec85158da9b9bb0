// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/uebung.h"

#include <algorithm>

#include "graph/kantenindex.h"
#include "graph/texte.h"

namespace eulerkreis {

Uebung::Uebung(const TGraph& g) : graph_(g), anzKanten_(KantenImGraph(g)) {}

// The whole search runs before any member is written, so a refused letter leaves an earlier walk
// as it was.
bool Uebung::Beginne(Buchstabe start) {
    bool benannt = false;
    for (int k = 0; k < anzKanten_ && !benannt; ++k) {
        benannt = graph_.Kanten[k].Anfang == start || graph_.Kanten[k].Ende == start;
    }
    if (!benannt) {
        return false;
    }
    start_ = start;
    kanten_.clear();
    schritte_.clear();
    gegangen_.reset();
    return true;
}

// The position is not stored but read from the last step, so Zurueck() moves it back just by
// dropping that step.
Buchstabe Uebung::Hier() const {
    return schritte_.empty() ? start_ : schritte_.back().Nach;
}

bool Uebung::BeruehrtHier(int kante) const {
    const TKante& e = graph_.Kanten[kante];
    return e.Anfang == Hier() || e.Ende == Hier();
}

// The order of the tests matters: the range must be checked before `kante` indexes gegangen_ and
// the edge array, and without a start Hier() names no letter to compare with.
Urteil Uebung::Pruefe(int kante) const {
    if (start_ == KeinBuchstabe) {
        return Urteil::OhneStart;
    }
    if (kante < 0 || kante >= anzKanten_) {
        return Urteil::KeineKante;
    }
    if (gegangen_[kante]) {
        return Urteil::SchonGegangen;
    }
    if (!BeruehrtHier(kante)) {
        return Urteil::NichtHier;
    }
    // A walk that can no longer be completed stays so whatever is taken; one that can is
    // lost exactly by a bridge taken while other edges are free here (Fleury's rule), and
    // then any of those others keeps it.
    bool andereFrei = false;
    for (int k = 0; k < anzKanten_ && !andereFrei; ++k) {
        andereFrei = k != kante && FreiHier(k);
    }
    // The cheap test comes first, and a forced move never warns. Example: edges AB, BC, CA and AD,
    // standing at A with nothing walked: AD is a bridge while AB is free, and a walk from A to D
    // exists, so AD gets a Warnung and AB is Erlaubt.
    return andereFrei && IstBruecke(graph_, gegangen_, kante) && WegMoeglich() ? Urteil::Warnung
                                                                               : Urteil::Erlaubt;
}

Urteil Uebung::Gehe(int kante) {
    const Urteil urteil = Pruefe(kante);
    if (urteil != Urteil::Erlaubt && urteil != Urteil::Warnung) {
        return urteil;
    }
    const TKante& e = graph_.Kanten[kante];
    // Must be read before the push_back below, because Hier() follows the last step. An edge
    // stored as AB and walked from B becomes the step B to A.
    const Buchstabe von = Hier();
    schritte_.push_back({von, e.Anfang == von ? e.Ende : e.Anfang});
    kanten_.push_back(kante);
    gegangen_.set(kante);
    return urteil;
}

bool Uebung::Zurueck() {
    if (kanten_.empty()) {
        return false;
    }
    // kanten_, schritte_ and gegangen_ describe the same walk and must change together; the index
    // is needed here before pop_back removes it.
    gegangen_.reset(kanten_.back());
    kanten_.pop_back();
    schritte_.pop_back();
    return true;
}

// Tries the free edges in ascending order, each on a copy of gegangen_, and asks whether the rest
// can be walked from the far end.
int Uebung::Tipp() const {
    if (start_ == KeinBuchstabe) {
        return -1;
    }
    for (int k = 0; k < anzKanten_; ++k) {
        if (!FreiHier(k)) {
            continue;
        }
        Gegangen danach = gegangen_;
        danach.set(k);
        const TKante& e = graph_.Kanten[k];
        if (GanzerWegMoeglich(graph_, danach, e.Anfang == Hier() ? e.Ende : e.Anfang)) {
            return k;
        }
    }
    return -1;
}

bool Uebung::WegMoeglich() const {
    return start_ != KeinBuchstabe && GanzerWegMoeglich(graph_, gegangen_, Hier());
}

Stand Uebung::Zustand() const {
    if (start_ == KeinBuchstabe) {
        return Stand::OhneStart;
    }
    // Tested before the search for a free edge, since a finished walk has none either and would
    // count as Festgefahren.
    if (AnzUebrig() == 0) {
        return Hier() == start_ ? Stand::Eulerkreis : Stand::Eulerweg;
    }
    for (int k = 0; k < anzKanten_; ++k) {
        if (FreiHier(k)) {
            return Stand::Unterwegs;
        }
    }
    return Stand::Festgefahren;
}

TWeg Uebung::AlsWeg() const {
    TWeg w;
    w.Anzahl = static_cast<std::int32_t>(schritte_.size());
    // std::copy does not check for room in the record; the length stays within anzKanten_ because
    // Pruefe() refuses an edge that is already walked.
    std::copy(schritte_.begin(), schritte_.end(), w.Schritte.begin());
    std::copy(kanten_.begin(), kanten_.end(), w.KanteJeSchritt.begin());
    return w;
}

std::u32string Uebung::AlsKette() const {
    return WegAlsText(AlsWeg());
}

}  // namespace eulerkreis
