// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Reading the two lists into a TGraph.
#include <string>

#include "graph/graph.h"
#include "graph/kantenindex.h"
#include "graph/zeichen.h"
#include "graph/zeilentext.h"

namespace eulerkreis {

namespace {

using detail::IstUnsichtbar;

// A tab shows as a gap as wide as the list and pushes what follows onto the next line on
// screen, so the letters after it depend on the tab's width. A line that holds one is
// refused wherever the tab stands, in both lists alike.
bool HatTabulator(const std::u32string& zeile) {
    return zeile.find(U'\t') != std::u32string::npos;
}

LeseErgebnis Fehler(Lesefehler fehler, Liste liste, std::size_t zeilenIndex) {
    return {fehler, liste, static_cast<int>(zeilenIndex) + 1};
}

// The first `anzahl` letters, or a line as long as it has, each shown as one letter: no
// combining mark on or after one of them (a mark after them belongs to the rest of the
// line, but one on the last letter would change what it shows).
bool Einzeln(const std::u32string& zeile, std::size_t anzahl) {
    for (std::size_t i = 0; i <= anzahl && i < zeile.size(); ++i) {
        if (IstKombinierend(zeile[i])) {
            return false;
        }
    }
    return true;
}

// The lists are checked first and written into the graph only once both read, so that a
// failed reading leaves the caller's graph as it was without a copy of the record.
LeseErgebnis PruefeKnoten(const Zeilen& zeilen) {
    int anzahl = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::u32string zeile = Zusammengesetzt(zeilen[i]);
        if (zeile.empty()) {
            continue;
        }
        if (IstUnsichtbar(zeile[0]) || HatTabulator(zeile)) {
            return Fehler(Lesefehler::Steuerzeichen, Liste::Knoten, i);
        }
        if (!Einzeln(zeile, 1)) {
            return Fehler(Lesefehler::Zusammengesetzt, Liste::Knoten, i);
        }
        if (anzahl == MaxKnoten) {
            return Fehler(Lesefehler::ZuVieleKnoten, Liste::Knoten, i);
        }
        ++anzahl;
    }
    return {};
}

LeseErgebnis PruefeKanten(const Zeilen& zeilen) {
    int anzahl = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::u32string zeile = Zusammengesetzt(zeilen[i]);
        if (zeile.empty()) {
            continue;
        }
        if (zeile.size() < 2) {
            // A lone invisible character is reported as what it is, not as half an edge.
            const auto fehler =
                IstUnsichtbar(zeile[0]) ? Lesefehler::Steuerzeichen : Lesefehler::NurEinKnoten;
            return Fehler(fehler, Liste::Kanten, i);
        }
        if (IstUnsichtbar(zeile[0]) || IstUnsichtbar(zeile[1]) || HatTabulator(zeile)) {
            return Fehler(Lesefehler::Steuerzeichen, Liste::Kanten, i);
        }
        if (!Einzeln(zeile, 2)) {
            return Fehler(Lesefehler::Zusammengesetzt, Liste::Kanten, i);
        }
        if (anzahl == MaxKanten) {
            return Fehler(Lesefehler::ZuVieleKanten, Liste::Kanten, i);
        }
        ++anzahl;
    }
    return {};
}

// Lists that passed the checks: every non-empty line gives a node or an edge.
void Schreibe(const Zeilen& knoten, const Zeilen& kanten, TGraph& g) {
    g.AnzKnoten = 0;
    for (const std::u32string& zeile : knoten) {
        if (!zeile.empty()) {
            g.Knoten[g.AnzKnoten++] = Zusammengesetzt(zeile)[0];
        }
    }
    g.AnzKanten = 0;
    for (const std::u32string& zeile : kanten) {
        if (!zeile.empty()) {
            const std::u32string z = Zusammengesetzt(zeile);
            g.Kanten[g.AnzKanten++] = {z[0], z[1]};
        }
    }
}

}  // namespace

LeseErgebnis LiesGraph(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen, TGraph& graph) {
    LeseErgebnis ergebnis = PruefeKnoten(knotenZeilen);
    if (ergebnis.Ok()) {
        ergebnis = PruefeKanten(kantenZeilen);
    }
    if (ergebnis.Ok()) {
        Schreibe(knotenZeilen, kantenZeilen, graph);
        detail::VergissKantenindex();
    }
    return ergebnis;
}

}  // namespace eulerkreis
