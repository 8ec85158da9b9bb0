// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/wegzaehlung.h"

#include "sprache/uebungssaetze.h"

namespace eulerkreis::zeichnung {

void Wegzaehlung::Zaehle(const TGraph& g, Buchstabe start, const std::vector<int>& kanteJeSchritt,
                         bool pfeile) {
    // Drops both counters first, so that at most one is ever set; Nachbarweg tells by
    // pfeilzaehler_ alone which one to ask.
    Vergiss();
    start_ = start;
    if (pfeile) {
        pfeilzaehler_.emplace(g);
        zahl_ = pfeilzaehler_->Zaehle(start_);
        nummer_ = pfeilzaehler_->Nummer(start_, kanteJeSchritt);
    } else {
        zaehler_.emplace(g);
        zahl_ = zaehler_->Zaehle(start_);
        nummer_ = zaehler_->Nummer(start_, kanteJeSchritt);
    }
}

// zahl_ and start_ keep their old values, which do not show because Text and HatNachbarweg ask
// Gezaehlt first.
void Wegzaehlung::Vergiss() {
    zaehler_.reset();
    pfeilzaehler_.reset();
    nummer_ = 0;
}

QString Wegzaehlung::Text() const {
    return Gezaehlt() ? sprache::Wegzahltext(start_, nummer_, zahl_) : QString();
}

bool Wegzaehlung::HatNachbarweg(bool vor) const {
    if (!Gezaehlt() || !zahl_.Genau || nummer_ == 0) {
        return false;
    }
    // Numbers run from 1 to Anzahl: of 44 ways, number 44 has none after it and number 1 none
    // before it.
    return vor ? nummer_ < zahl_.Anzahl : nummer_ > 1;
}

bool Wegzaehlung::Nachbarweg(bool vor, TWeg& weg) {
    if (!HatNachbarweg(vor)) {
        return false;
    }
    const Ganzzahl nummer = vor ? Ganzzahl(nummer_ + 1) : Ganzzahl(nummer_ - 1);
    const bool gefunden = pfeilzaehler_ ? pfeilzaehler_->Weg(start_, nummer, weg)
                                        : zaehler_->Weg(start_, nummer, weg);
    if (!gefunden) {
        return false;
    }
    // Moved only once Weg has delivered, so that after a failure the number still fits the walk
    // played.
    nummer_ = nummer;
    return true;
}

}  // namespace eulerkreis::zeichnung
