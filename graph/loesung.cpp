// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/loesung.h"

#include <array>
#include <vector>

namespace eulerkreis {

namespace {

// Depth first through every order of the edges; `schritte` counts the search's steps.
class Zaehler {
public:
    Zaehler(const TGraph& g, long long grenze) : g_(g), grenze_(grenze) {
        benutzt_.assign(static_cast<std::size_t>(KantenImGraph(g)), false);
    }

    std::optional<long long> Von(Buchstabe start) {
        Gehe(start, 0);
        return abgebrochen_ ? std::nullopt : std::optional<long long>(anzahl_);
    }

private:
    void Gehe(Buchstabe hier, int gegangen) {
        if (abgebrochen_ || ++schritte_ > grenze_) {
            abgebrochen_ = true;
            return;
        }
        if (gegangen == KantenImGraph(g_)) {
            ++anzahl_;
            return;
        }
        for (int k = 0; k < KantenImGraph(g_); ++k) {
            const TKante& kante = g_.Kanten[k];
            if (benutzt_[k] || (kante.Anfang != hier && kante.Ende != hier)) {
                continue;
            }
            benutzt_[k] = true;
            const Buchstabe weiter = kante.Anfang == hier ? kante.Ende : kante.Anfang;
            Gehe(weiter, gegangen + 1);
            // A loop walked either way is the same stroke in the picture; an edge of two
            // letters is walked one way from here.
            benutzt_[k] = false;
        }
    }

    const TGraph& g_;
    long long grenze_;
    long long schritte_ = 0;
    long long anzahl_ = 0;
    bool abgebrochen_ = false;
    std::vector<bool> benutzt_;
};

}  // namespace

std::optional<long long> ZaehleZuege(const TGraph& g, Buchstabe start, long long grenze) {
    return Zaehler(g, grenze).Von(start);
}

TLoesung Loese(const TGraph& g) {
    const Diagnose d = DiagnoseEulerkreis(g);
    TLoesung l;
    l.Grade = texte::Grade(d);
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    if (KantenImGraph(g) == 0) {
        l.Antwort = texte::AntwortLeer();
    } else if (d.AnzTeile > 1) {
        l.Antwort = texte::AntwortTeile(d.AnzTeile);
    } else if (ungerade.size() > 2) {
        l.Antwort = texte::AntwortUngerade(d);
    } else if (ungerade.empty()) {
        l.Antwort = texte::AntwortKreis();
        SucheEulerkreis(g, l.Weg);
    } else {
        l.Antwort = texte::AntwortWeg(ungerade[0], ungerade[1]);
        SucheEulerweg(g, d, l.Weg);
    }
    if (l.Weg.Anzahl > 0) {
        l.Anzahl = ZaehleZuege(g, l.Weg.Schritte[0].Von);
    }
    return l;
}

}  // namespace eulerkreis
