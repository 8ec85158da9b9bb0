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

// The first listed node that touches an edge, else the first endpoint of the first edge.
BuchstabenId Startbuchstabe(const TGraph& g, const Kantenindex& kantenindex) {
    for (int i = 0; i < KnotenImGraph(g); ++i) {
        if (const int id = kantenindex.IdVon(g.Knoten[i]); id >= 0) {
            return static_cast<BuchstabenId>(id);
        }
    }
    return kantenindex.Anfang(0);
}

void Uebertrage(const Spur& spur, const Kantenindex& kantenindex, TWeg& W) {
    W.Anzahl = spur.Anzahl();
    for (int i = 0; i < spur.Anzahl(); ++i) {
        W.Schritte[i] = {kantenindex.BuchstabeVon(spur[i].von),
                         kantenindex.BuchstabeVon(spur[i].nach)};
        W.KanteJeSchritt[i] = spur[i].kante;
    }
}

// Tells the observer of a move, with the trail as it is now.
void Melde(Suchbeobachter& beobachter, Suchzug& zug, const Spur& spur,
           const Kantenindex& kantenindex) {
    Uebertrage(spur, kantenindex, zug.Weg);
    beobachter.Zug(zug);
}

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
    Spur spur;
    BuchstabenId aktuell = Startbuchstabe(G, kantenindex);
    for (int gegangen = 0; gegangen < anzKanten;) {
        if (const int k = inzidenzen.HoechsteFreie(aktuell); k >= 0) {
            const BuchstabenId anderer =
                aktuell == kantenindex.Ende(k) ? kantenindex.Anfang(k) : kantenindex.Ende(k);
            spur.Anhaengen({aktuell, anderer, static_cast<std::uint8_t>(k)});
            inzidenzen.Benutze(k, kantenindex.Anfang(k), kantenindex.Ende(k));
            ++gegangen;
            if (beobachter) {
                Suchzug zug;
                zug.Kante = k;
                zug.Schritt = {kantenindex.BuchstabeVon(aktuell),
                               kantenindex.BuchstabeVon(anderer)};
                Melde(*beobachter, zug, spur, kantenindex);
            }
            aktuell = anderer;
        } else {
            if (beobachter) {
                Suchzug zug;
                zug.Art = Zugart::Festgefahren;
                zug.Bei = kantenindex.BuchstabeVon(aktuell);
                Melde(*beobachter, zug, spur, kantenindex);
            }
            // Rotate until the trail ends at a letter with an unwalked edge.
            const int drehungen =
                spur.DrehungenBis([&](Spur::Schritt s) { return inzidenzen.HatFreie(s.nach); });
            if (drehungen == 0) {
                return false;  // no step ends where the walk could go on: it never would
            }
            spur.RotiereLinks(drehungen);
            aktuell = spur.Letzter().nach;
            if (beobachter) {
                Suchzug zug;
                zug.Art = Zugart::Drehung;
                zug.Bei = kantenindex.BuchstabeVon(aktuell);
                zug.Drehungen = drehungen;
                Melde(*beobachter, zug, spur, kantenindex);
            }
        }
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
