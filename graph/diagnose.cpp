// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/diagnose.h"

#include <algorithm>
#include <array>

#include "graph/inzidenzen.h"
#include "graph/kantenindex.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Inzidenzen;
using detail::Kantenindex;

void Aufnehmen(Diagnose& d, Buchstabe b, bool gelistet) {
    if (d.IndexVon(b) < 0) {
        Knotenbefund k{b, gelistet};
        k.Pfeile = d.Pfeile;
        d.Knoten.push_back(k);
    }
}

void BestimmeTeile(const Kantenindex& kantenindex, Diagnose& d) {
    std::array<int, MaxKanten> teilDerKante{};
    d.AnzTeile = kantenindex.TeileDerKanten(teilDerKante);
    d.TeilDerKante.assign(teilDerKante.begin(), teilDerKante.begin() + kantenindex.AnzKanten());
    std::vector<int> groesse(d.AnzTeile);
    for (const int teil : d.TeilDerKante) {
        ++groesse[teil];
    }
    if (!groesse.empty()) {
        d.GroesstesTeil =
            static_cast<int>(std::max_element(groesse.begin(), groesse.end()) - groesse.begin());
    }
}

// Hierholzer's walk: go on while the current letter has an unwalked edge; when stuck, the
// step that led here is final and is set aside. The steps are set aside from the end of
// the path backwards. Each edge is pushed once and popped once.
int GeheEulerweg(const Kantenindex& kantenindex, BuchstabenId start, TWeg& W) {
    std::array<BuchstabenId, MaxKanten + 1> stapel{};  // the letters of the walk so far
    std::array<int, MaxKanten + 1> kanteDahin{};       // the edge that led to each of them
    Inzidenzen inzidenzen(kantenindex);
    int hoehe = 0;
    int fertig = 0;
    stapel[hoehe++] = start;
    while (hoehe > 0) {
        const BuchstabenId hier = stapel[hoehe - 1];
        if (const int k = inzidenzen.HoechsteFreie(hier); k >= 0) {
            inzidenzen.Benutze(k, kantenindex.Anfang(k), kantenindex.Ende(k));
            kanteDahin[hoehe] = k;
            stapel[hoehe++] =
                hier == kantenindex.Anfang(k) ? kantenindex.Ende(k) : kantenindex.Anfang(k);
        } else if (--hoehe > 0) {
            W.Schritte[fertig] = {kantenindex.BuchstabeVon(stapel[hoehe - 1]),
                                  kantenindex.BuchstabeVon(hier)};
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

std::vector<Buchstabe> Diagnose::UnausgeglicheneBuchstaben() const {
    std::vector<Buchstabe> unausgeglichen;
    for (const Knotenbefund& k : Knoten) {
        if (!k.Ausgeglichen()) {
            unausgeglichen.push_back(k.Name);
        }
    }
    return unausgeglichen;
}

bool Diagnose::HatEulerkreis() const {
    return AnzTeile <= 1 && std::all_of(Knoten.begin(), Knoten.end(),
                                        [](const auto& k) { return k.Ausgeglichen(); });
}

Diagnose DiagnoseEulerkreis(const TGraph& g, bool pfeile) {
    Diagnose d;
    d.Pfeile = pfeile;
    const Kantenindex kantenindex(g);
    for (int i = 0; i < KnotenImGraph(g); ++i) {
        Aufnehmen(d, g.Knoten[i], true);
    }
    // The index's ids follow the first naming in the edges.
    std::array<int, detail::MaxBuchstaben> indexVonId{};
    for (int id = 0; id < kantenindex.AnzBuchstaben(); ++id) {
        const Buchstabe b = kantenindex.BuchstabeVon(static_cast<BuchstabenId>(id));
        Aufnehmen(d, b, false);
        indexVonId[id] = d.IndexVon(b);
    }
    for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
        Knotenbefund& anfang = d.Knoten[indexVonId[kantenindex.Anfang(k)]];
        Knotenbefund& ende = d.Knoten[indexVonId[kantenindex.Ende(k)]];
        ++anfang.Grad;
        ++ende.Grad;
        if (pfeile) {
            ++anfang.Raus;
            ++ende.Rein;
        }
    }
    BestimmeTeile(kantenindex, d);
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
    const Kantenindex kantenindex(G);
    const int gegangen =
        GeheEulerweg(kantenindex, static_cast<BuchstabenId>(kantenindex.IdVon(ungerade[0])), W);
    // Cannot fall short for one piece; checked so that a broken promise shows as "no path".
    W.Anzahl = gegangen == kantenindex.AnzKanten() ? gegangen : 0;
    return W.Anzahl > 0;
}

}  // namespace eulerkreis
