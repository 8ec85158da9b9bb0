// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The circuit search: walk the highest-indexed unwalked edge, rotate the trail when stuck.
//
// The rule is quadratic when done literally (every choice scans all edges, every rotation
// moves the whole trail). Here each letter keeps its edges in index order, so the highest
// unwalked one is found by stepping back over walked ones. A stuck walk can need thousands
// of rotations in a row (2450 on the slowest graph known, see bench/); they are counted by
// one scan for the first step that ends at a letter with an unwalked edge and done at once.
// The trail produced is the same to the letter.
#include <algorithm>
#include <array>
#include <cstdint>

#include "graph/graph.h"
#include "graph/inzidenzen.h"
#include "graph/kantenindex.h"
#include "graph/spur.h"
#include "graph/suchzug.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Inzidenzen;
using detail::Kantenindex;
using detail::Spur;
using detail::Startbuchstabe;
using detail::Uebertrage;

// The edges left to walk, as the walk asks for them.
struct FreieKanten {
    Inzidenzen& inzidenzen;
    const Kantenindex& kantenindex;

    int HoechsteFreie(BuchstabenId b) { return inzidenzen.HoechsteFreie(b); }
    [[nodiscard]] bool HatFreie(BuchstabenId b) const { return inzidenzen.HatFreie(b); }
    BuchstabenId Nimm(int k, BuchstabenId von) {
        inzidenzen.Benutze(k, kantenindex.Anfang(k), kantenindex.Ende(k));
        return von == kantenindex.Ende(k) ? kantenindex.Anfang(k) : kantenindex.Ende(k);
    }
};

// The rule itself, telling `beobachter` of each move when there is one.
bool Suche(const TGraph& G, TWeg& W, Suchbeobachter* beobachter) {
    W.Anzahl = 0;
    const Kantenindex kantenindex(G);
    // Only the degrees are tested here. In an even graph the walk gets stuck only where it
    // began, and the rotations then reach every letter of the trail; if some edges do not
    // hang together with the start, no step ends at one of them and the walk gives up below.
    if (!kantenindex.AlleGerade()) {
        return false;
    }
    const int anzKanten = kantenindex.AnzKanten();
    if (anzKanten == 0) {
        return true;
    }
    Inzidenzen inzidenzen(kantenindex);
    FreieKanten frei{inzidenzen, kantenindex};
    Spur spur;
    if (!detail::GeheRund(kantenindex, frei, Startbuchstabe(G, kantenindex), beobachter, spur)) {
        return false;
    }
    Uebertrage(spur, kantenindex, W);
    return true;
}

}  // namespace

bool SucheEulerkreis(TGraph G, TWeg& W) {
    return Suche(G, W, nullptr);
}

bool SucheEulerkreis(TGraph G, TWeg& W, Suchbeobachter* beobachter) {
    return Suche(G, W, beobachter);
}

std::vector<Suchzug> ZeichneSucheAuf(const TGraph& g) {
    struct Aufzeichnung final : Suchbeobachter {
        std::vector<Suchzug> zuege;
        void Zug(const Suchzug& zug) override { zuege.push_back(zug); }
    } aufzeichnung;
    TWeg weg;
    Suche(g, weg, &aufzeichnung);
    return std::move(aufzeichnung.zuege);
}

}  // namespace eulerkreis
