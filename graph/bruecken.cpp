// Both answers come from one reachability over the unwalked edges. With at most 100 edges a
// repeated scan until nothing new is reached is plain and fast enough for every click.
#include "bruecken.h"

#include "kantenbild.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Kantenbild;
using detail::MaxBuchstaben;

using Buchstabenmenge = std::bitset<MaxBuchstaben>;

// The letters reachable from `von` over unwalked edges, edge `ohne` left out.
Buchstabenmenge Erreichbar(const Kantenbild& bild, const Gegangen& gegangen, BuchstabenId von,
                           int ohne) {
    Buchstabenmenge erreicht;
    erreicht.set(von);
    for (bool neu = true; neu;) {
        neu = false;
        for (int k = 0; k < bild.AnzKanten(); ++k) {
            if (k != ohne && !gegangen[k] && erreicht[bild.Anfang(k)] != erreicht[bild.Ende(k)]) {
                erreicht.set(bild.Anfang(k));
                erreicht.set(bild.Ende(k));
                neu = true;
            }
        }
    }
    return erreicht;
}

}  // namespace

bool IstBruecke(const TGraph& g, const Gegangen& gegangen, int kante) {
    const Kantenbild bild(g);
    if (kante < 0 || kante >= bild.AnzKanten() || gegangen[kante] ||
        bild.Anfang(kante) == bild.Ende(kante)) {
        return false;
    }
    return !Erreichbar(bild, gegangen, bild.Anfang(kante), kante)[bild.Ende(kante)];
}

bool GanzerWegMoeglich(const TGraph& g, const Gegangen& gegangen, Buchstabe x) {
    const Kantenbild bild(g);
    const int id = bild.IdVon(x);
    const Buchstabenmenge erreicht =
        id >= 0 ? Erreichbar(bild, gegangen, static_cast<BuchstabenId>(id), -1) : Buchstabenmenge{};
    Buchstabenmenge ungerade;
    bool rest = false;
    for (int k = 0; k < bild.AnzKanten(); ++k) {
        if (gegangen[k]) {
            continue;
        }
        if (!erreicht[bild.Anfang(k)]) {
            return false;  // an edge that x cannot reach
        }
        rest = true;
        ungerade.flip(bild.Anfang(k));
        ungerade.flip(bild.Ende(k));  // a loop flips twice and stays even
    }
    return !rest || ungerade.none() || (ungerade.count() == 2 && ungerade[id]);
}

}  // namespace eulerkreis
