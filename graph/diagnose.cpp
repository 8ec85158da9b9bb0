#include "diagnose.h"

#include <algorithm>
#include <array>

#include "kantenbild.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Kantenbild;

void Aufnehmen(Diagnose& d, Buchstabe b, bool gelistet) {
    if (d.IndexVon(b) < 0) {
        d.Knoten.push_back({b, gelistet, 0});
    }
}

// A piece grows from its first edge over the letters its edges share; with at most 100
// edges the repeated scan costs nothing worth a cleverer structure.
void FaerbeTeil(const Kantenbild& bild, int ersteKante, int teil, std::vector<int>& teilDerKante) {
    std::array<BuchstabenId, 2 * MaxKanten> offen{};
    int anzOffen = 0;
    auto nimm = [&](int k) {
        teilDerKante[k] = teil;
        offen[anzOffen++] = bild.Anfang(k);
        offen[anzOffen++] = bild.Ende(k);
    };
    nimm(ersteKante);
    while (anzOffen > 0) {
        const BuchstabenId b = offen[--anzOffen];
        for (int k = ersteKante + 1; k < bild.AnzKanten(); ++k) {
            if (teilDerKante[k] < 0 && (bild.Anfang(k) == b || bild.Ende(k) == b)) {
                nimm(k);  // each edge is taken once, so `offen` never holds more than 200
            }
        }
    }
}

void BestimmeTeile(const Kantenbild& bild, Diagnose& d) {
    d.TeilDerKante.assign(bild.AnzKanten(), -1);
    for (int k = 0; k < bild.AnzKanten(); ++k) {
        if (d.TeilDerKante[k] < 0) {
            FaerbeTeil(bild, k, d.AnzTeile++, d.TeilDerKante);
        }
    }
    std::vector<int> groesse(d.AnzTeile);
    for (const int teil : d.TeilDerKante) {
        ++groesse[teil];
    }
    if (!groesse.empty()) {
        d.GroesstesTeil =
            static_cast<int>(std::max_element(groesse.begin(), groesse.end()) - groesse.begin());
    }
}

// The unwalked edge with the highest index at letter b, or -1.
int HoechsteFreie(const Kantenbild& bild, const std::array<bool, MaxKanten>& benutzt,
                  BuchstabenId b) {
    for (int k = bild.AnzKanten() - 1; k >= 0; --k) {
        if (!benutzt[k] && (bild.Anfang(k) == b || bild.Ende(k) == b)) {
            return k;
        }
    }
    return -1;
}

// Hierholzer's walk: go on while the current letter has an unwalked edge; when stuck, the
// step that led here is final and is set aside. The steps are set aside from the end of
// the path backwards. Each edge is pushed once and popped once.
int GeheEulerweg(const Kantenbild& bild, BuchstabenId start, TWeg& W) {
    std::array<BuchstabenId, MaxKanten + 1> stapel{};  // the letters of the walk so far
    std::array<int, MaxKanten + 1> kanteDahin{};       // the edge that led to each of them
    std::array<bool, MaxKanten> benutzt{};
    int hoehe = 0;
    int fertig = 0;
    stapel[hoehe++] = start;
    while (hoehe > 0) {
        const BuchstabenId hier = stapel[hoehe - 1];
        if (const int k = HoechsteFreie(bild, benutzt, hier); k >= 0) {
            benutzt[k] = true;
            kanteDahin[hoehe] = k;
            stapel[hoehe++] = hier == bild.Anfang(k) ? bild.Ende(k) : bild.Anfang(k);
        } else if (--hoehe > 0) {
            W.Schritte[fertig] = {bild.BuchstabeVon(stapel[hoehe - 1]), bild.BuchstabeVon(hier)};
            W.KanteJeSchritt[fertig++] = kanteDahin[hoehe];
        }
    }
    std::reverse(W.Schritte.begin(), W.Schritte.begin() + fertig);
    std::reverse(W.KanteJeSchritt.begin(), W.KanteJeSchritt.begin() + fertig);
    return fertig;
}

}  // namespace

int Diagnose::IndexVon(Buchstabe b) const {
    const auto it = std::find_if(Knoten.begin(), Knoten.end(),
                                 [b](const Knotenbefund& k) { return k.Name == b; });
    return it == Knoten.end() ? -1 : static_cast<int>(it - Knoten.begin());
}

std::vector<Buchstabe> Diagnose::UngeradeBuchstaben() const {
    std::vector<Buchstabe> ungerade;
    for (const Knotenbefund& k : Knoten) {
        if (k.Ungerade()) {
            ungerade.push_back(k.Name);
        }
    }
    return ungerade;
}

bool Diagnose::HatEulerkreis() const {
    return AnzTeile <= 1 &&
           std::none_of(Knoten.begin(), Knoten.end(), [](const auto& k) { return k.Ungerade(); });
}

Diagnose DiagnoseEulerkreis(const TGraph& g) {
    Diagnose d;
    const Kantenbild bild(g);
    for (int i = 0; i < detail::KnotenImGraph(g); ++i) {
        Aufnehmen(d, g.Knoten[i], true);
    }
    // The picture's ids follow the first naming in the edges.
    std::array<int, detail::MaxBuchstaben> indexVonId{};
    for (int id = 0; id < bild.AnzBuchstaben(); ++id) {
        const Buchstabe b = bild.BuchstabeVon(static_cast<BuchstabenId>(id));
        Aufnehmen(d, b, false);
        indexVonId[id] = d.IndexVon(b);
    }
    for (int k = 0; k < bild.AnzKanten(); ++k) {
        ++d.Knoten[indexVonId[bild.Anfang(k)]].Grad;
        ++d.Knoten[indexVonId[bild.Ende(k)]].Grad;
    }
    BestimmeTeile(bild, d);
    return d;
}

bool SucheEulerweg(TGraph G, TWeg& W) {
    return SucheEulerweg(G, DiagnoseEulerkreis(G), W);
}

bool SucheEulerweg(const TGraph& G, const Diagnose& d, TWeg& W) {
    W.Anzahl = 0;
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    if (ungerade.size() != 2 || d.AnzTeile != 1) {
        return false;
    }
    const Kantenbild bild(G);
    const int gegangen = GeheEulerweg(bild, static_cast<BuchstabenId>(bild.IdVon(ungerade[0])), W);
    // Cannot fall short for one piece; checked so that a broken promise shows as "no path".
    W.Anzahl = gegangen == bild.AnzKanten() ? gegangen : 0;
    return W.Anzahl > 0;
}

}  // namespace eulerkreis
