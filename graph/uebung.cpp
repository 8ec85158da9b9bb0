// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/uebung.h"

#include <algorithm>

#include "graph/kantenindex.h"
#include "graph/pfeile.h"
#include "graph/texte.h"

namespace eulerkreis {

Uebung::Uebung(const TGraph& g, bool pfeile)
    : graph_(g), pfeile_(pfeile), anzKanten_(KantenImGraph(g)) {}

bool Uebung::Beginne(Buchstabe start) {
    bool benannt = false;
    for (int k = 0; k < anzKanten_ && !benannt; ++k) {
        benannt = graph_.Kanten[k].Anfang == start || (!pfeile_ && graph_.Kanten[k].Ende == start);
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

bool Uebung::AbHier(int kante) const {
    const TKante& e = graph_.Kanten[kante];
    return e.Anfang == Hier() || (!pfeile_ && e.Ende == Hier());
}

Buchstabe Uebung::Wohin(int kante) const {
    const TKante& e = graph_.Kanten[kante];
    return e.Anfang == Hier() ? e.Ende : e.Anfang;
}

bool Uebung::AllesMoeglich(const Gegangen& gegangen, Buchstabe x) const {
    return pfeile_ ? PfeilwegMoeglich(graph_, gegangen, x) : GanzerWegMoeglich(graph_, gegangen, x);
}

Startmoeglichkeiten Uebung::Startwahl(const Gegangen& gegangen) const {
    return pfeile_ ? Pfeilstartwahl(graph_, gegangen) : eulerkreis::Startwahl(graph_, gegangen);
}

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
    if (!AbHier(kante)) {
        const TKante& e = graph_.Kanten[kante];
        return pfeile_ && e.Ende == Hier() ? Urteil::GegenPfeil : Urteil::NichtHier;
    }
    if (pfeile_) {
        // A walk that can no longer be completed stays so whatever is taken; one that can
        // goes on by the first arrow of such a walk, so a warned arrow always has a better
        // one beside it.
        Gegangen danach = gegangen_;
        danach.set(kante);
        return WegMoeglich() && !PfeilwegMoeglich(graph_, danach, graph_.Kanten[kante].Ende)
                   ? Urteil::Warnung
                   : Urteil::Erlaubt;
    }
    // A walk that can no longer be completed stays so whatever is taken; one that can is
    // lost exactly by a bridge taken while other edges are free here (Fleury's rule), and
    // then any of those others keeps it.
    bool andereFrei = false;
    for (int k = 0; k < anzKanten_ && !andereFrei; ++k) {
        andereFrei = k != kante && FreiHier(k);
    }
    return andereFrei && IstBruecke(graph_, gegangen_, kante) && WegMoeglich() ? Urteil::Warnung
                                                                               : Urteil::Erlaubt;
}

Urteil Uebung::Gehe(int kante) {
    const Urteil urteil = Pruefe(kante);
    if (urteil != Urteil::Erlaubt && urteil != Urteil::Warnung) {
        return urteil;
    }
    schritte_.push_back({Hier(), Wohin(kante)});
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
        if (AllesMoeglich(danach, Wohin(k))) {
            return k;
        }
    }
    return -1;
}

bool Uebung::WegMoeglich() const {
    return start_ != KeinBuchstabe && AllesMoeglich(gegangen_, Hier());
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
