// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Both answers come from one reachability over the unwalked edges. With at most 100 edges a
// repeated scan until nothing new is reached is plain and fast enough for every click.
#include "graph/bruecken.h"

#include "graph/kantenindex.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Kantenindex;
using detail::MaxBuchstaben;

using Buchstabenmenge = std::bitset<MaxBuchstaben>;

// The letters reachable from `von` over unwalked edges, edge `ohne` left out.
Buchstabenmenge Erreichbar(const Kantenindex& index, const Gegangen& gegangen, BuchstabenId von,
                           int ohne) {
    Buchstabenmenge erreicht;
    erreicht.set(von);
    for (bool neu = true; neu;) {
        neu = false;
        for (int k = 0; k < index.AnzKanten(); ++k) {
            if (k != ohne && !gegangen[k] && erreicht[index.Anfang(k)] != erreicht[index.Ende(k)]) {
                erreicht.set(index.Anfang(k));
                erreicht.set(index.Ende(k));
                neu = true;
            }
        }
    }
    return erreicht;
}

}  // namespace

bool IstBruecke(const TGraph& g, const Gegangen& gegangen, int kante) {
    const Kantenindex index(g);
    if (kante < 0 || kante >= index.AnzKanten() || gegangen[kante] ||
        index.Anfang(kante) == index.Ende(kante)) {
        return false;
    }
    return !Erreichbar(index, gegangen, index.Anfang(kante), kante)[index.Ende(kante)];
}

bool GanzerWegMoeglich(const TGraph& g, const Gegangen& gegangen, Buchstabe x) {
    const Kantenindex index(g);
    const int id = index.IdVon(x);
    const Buchstabenmenge erreicht =
        id >= 0 ? Erreichbar(index, gegangen, static_cast<BuchstabenId>(id), -1)
                : Buchstabenmenge{};
    Buchstabenmenge ungerade;
    bool rest = false;
    for (int k = 0; k < index.AnzKanten(); ++k) {
        if (gegangen[k]) {
            continue;
        }
        if (!erreicht[index.Anfang(k)]) {
            return false;  // an edge that x cannot reach
        }
        rest = true;
        ungerade.flip(index.Anfang(k));
        ungerade.flip(index.Ende(k));  // a loop flips twice and stays even
    }
    return !rest || ungerade.none() || (ungerade.count() == 2 && ungerade[id]);
}

}  // namespace eulerkreis
