// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/listenstand.h"

#include <utility>

namespace eulerkreis::zeichnung {

Listenstand::Listenstand() : gelesen_(std::make_shared<const eulerkreis::Lesung>()) {}

bool Listenstand::Nimm(std::shared_ptr<const eulerkreis::Lesung> lesung) {
    if (!lesung || lesung == gelesen_) {
        return false;
    }
    const bool andere =
        !gelesen_->GleicheZeilen(lesung->Knotenzeilen(), lesung->Kantenzeilen(), lesung->Pfeile());
    if (andere) {
        // The graph changes only with the lines; the layout's input with it.
        if (lesung->Ok()) {
            eingabe_ = EingabeAus(lesung->Graph(), lesung->Befund());
        }
    }
    gelesen_ = std::move(lesung);  // the same lines may differ in their hints (a wrap)
    return andere;
}

bool Listenstand::Lies(const Zeilen& knoten, const Zeilen& kanten, bool pfeile) {
    if (gelesen_->GleicheZeilen(knoten, kanten, pfeile)) {
        return false;
    }
    return Nimm(std::make_shared<const eulerkreis::Lesung>(knoten, kanten, Umbrueche{},
                                                           gelesen_.get(), pfeile));
}

}  // namespace eulerkreis::zeichnung
