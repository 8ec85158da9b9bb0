// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/antworten.h"

#include "graph/pfeilpost.h"
#include "sprache/befund.h"
#include "sprache/pfeilbefund.h"

namespace eulerkreis::zeichnung {

// Keeps the offer of the two answers and turns a chosen one into marks and edge lines. Biete opens
// the offer with the text to build on, Zeige fills the caller's Anzeige with marks and
// vorgeschlagen_ with the matching letter pairs, and Vergiss clears both. Biete leaves art_ as it
// is, so Vergiss must run before a new offer, or Zeige would refuse the answer shown last.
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
    if (lesung.Pfeile() && art == Art::DoppeltGehen) {
        // An arrow driven more than once more is marked and appended once per extra drive.
        const Pfeilfahrt& kreis = lesung.PfeilGefahren(Ziel::Eulerkreis);
        satz = sprache::PfeilDoppeltGehenText(g, kreis, lesung.PfeilGefahren(Ziel::Eulerweg));
        // With Mehr = {0, 2}, arrow 1 lands in Zweimal twice and its letter pair is proposed
        // twice, while arrow 0 is left out.
        for (std::size_t k = 0; k < kreis.Mehr.size(); ++k) {
            for (int mal = 0; mal < kreis.Mehr[k]; ++mal) {
                anzeige.Zweimal.push_back(static_cast<int>(k));
                vorgeschlagen_.emplace_back(g.Kanten[k].Anfang, g.Kanten[k].Ende);
            }
        }
    } else if (art == Art::DoppeltGehen) {
        const Doppelkanten& kreis = lesung.DoppeltGegangen(Ziel::Eulerkreis);
        satz =
            sprache::DoppeltGehenText(g, kreis, lesung.DoppeltGegangen(Ziel::Eulerweg), d.AnzTeile);
        for (const int k : kreis.Kanten) {
            anzeige.Zweimal.push_back(k);
            vorgeschlagen_.emplace_back(g.Kanten[k].Anfang, g.Kanten[k].Ende);
        }
    } else if (art == Art::Ergaenzen) {
        // The new edges, or along arrows the new arrows from where they start.
        const std::vector<TKante>& kreis = lesung.Ergaenzt(Ziel::Eulerkreis);
        const std::vector<TKante>& weg = lesung.Ergaenzt(Ziel::Eulerweg);
        satz = lesung.Pfeile() ? sprache::PfeilErgaenzenText(kreis, weg)
                               : sprache::ErgaenzenText(kreis, weg);
        for (const TKante& k : kreis) {
            // The marks need node indexes, the lines to append need letters, so each new edge is
            // stored in both forms.
            anzeige.Neu.emplace_back(d.IndexVon(k.Anfang), d.IndexVon(k.Ende));
            vorgeschlagen_.emplace_back(k.Anfang, k.Ende);
        }
    }
    // For Art::Keine no sentence is made, so asking for it takes a shown answer back to the
    // check's text.
    return satz.isEmpty() ? befundtext_ : befundtext_ + u' ' + satz;
}

}  // namespace eulerkreis::zeichnung
