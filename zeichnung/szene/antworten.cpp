// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/antworten.h"

#include "sprache/befund.h"

namespace eulerkreis::zeichnung {

void Antworten::Biete(bool moeglich, const QString& befundtext) {
    moeglich_ = moeglich;
    befundtext_ = befundtext;
}

void Antworten::Vergiss(Anzeige& anzeige) {
    moeglich_ = false;
    art_ = Art::Keine;
    anzeige.Zweimal.clear();
    anzeige.Neu.clear();
    vorgeschlagen_.clear();
}

std::optional<QString> Antworten::Zeige(Art art, const Lesung& lesung, Anzeige& anzeige) {
    if (!moeglich_ || art == art_) {
        return std::nullopt;
    }
    art_ = art;
    const TGraph& g = lesung.Graph();
    const Diagnose& d = lesung.Befund();
    anzeige.Zweimal.clear();
    anzeige.Neu.clear();
    vorgeschlagen_.clear();
    QString satz;
    if (art == Art::DoppeltGehen) {
        const Doppelkanten& kreis = lesung.DoppeltGegangen(Ziel::Eulerkreis);
        satz =
            sprache::DoppeltGehenText(g, kreis, lesung.DoppeltGegangen(Ziel::Eulerweg), d.AnzTeile);
        for (const int k : kreis.Kanten) {
            anzeige.Zweimal.push_back(k);
            vorgeschlagen_.emplace_back(g.Kanten[k].Anfang, g.Kanten[k].Ende);
        }
    } else if (art == Art::Ergaenzen) {
        const std::vector<TKante>& kreis = lesung.Ergaenzt(Ziel::Eulerkreis);
        satz = sprache::ErgaenzenText(kreis, lesung.Ergaenzt(Ziel::Eulerweg));
        for (const TKante& k : kreis) {
            anzeige.Neu.emplace_back(d.IndexVon(k.Anfang), d.IndexVon(k.Ende));
            vorgeschlagen_.emplace_back(k.Anfang, k.Ende);
        }
    }
    return satz.isEmpty() ? befundtext_ : befundtext_ + u' ' + satz;
}

}  // namespace eulerkreis::zeichnung
