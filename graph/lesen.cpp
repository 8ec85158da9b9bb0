// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Reading the two lists into a TGraph.
#include <string>

#include "graph/graph.h"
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

LeseErgebnis LiesKnoten(const Zeilen& zeilen, TGraph& g) {
    g.AnzKnoten = 0;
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
        if (g.AnzKnoten == MaxKnoten) {
            return Fehler(Lesefehler::ZuVieleKnoten, Liste::Knoten, i);
        }
        g.Knoten[g.AnzKnoten++] = zeile[0];
    }
    return {};
}

LeseErgebnis LiesKanten(const Zeilen& zeilen, TGraph& g) {
    g.AnzKanten = 0;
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
        if (g.AnzKanten == MaxKanten) {
            return Fehler(Lesefehler::ZuVieleKanten, Liste::Kanten, i);
        }
        g.Kanten[g.AnzKanten++] = {zeile[0], zeile[1]};
    }
    return {};
}

}  // namespace

LeseErgebnis LiesGraph(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen, TGraph& graph) {
    // Read into a copy so that a failed reading leaves the caller's graph as it was.
    TGraph neu = graph;
    LeseErgebnis ergebnis = LiesKnoten(knotenZeilen, neu);
    if (ergebnis.Ok()) {
        ergebnis = LiesKanten(kantenZeilen, neu);
    }
    if (ergebnis.Ok()) {
        graph = neu;
    }
    return ergebnis;
}

}  // namespace eulerkreis
