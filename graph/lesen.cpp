// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Reading the two lists into a TGraph.
#include <algorithm>
#include <array>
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

// Whether the first three characters are all below U+0300: then nothing on the line's first
// two letters composes or sits on them as a mark, and the line reads as it is. Most lines
// are of this kind and need neither a copy nor a lookup.
bool Schlicht(const std::u32string& zeile) {
    const std::size_t n = zeile.size();
    return (n < 1 || zeile[0] < 0x300) && (n < 2 || zeile[1] < 0x300) &&
           (n < 3 || zeile[2] < 0x300);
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

// Each list is read into letters of its own first and written into the graph only once
// both read, so that a failed reading leaves the caller's graph as it was; entries beyond
// the new counts keep what an earlier reading left there.
LeseErgebnis LiesKnoten(const Zeilen& zeilen, std::array<Buchstabe, MaxKnoten>& knoten,
                        int& anzahl) {
    anzahl = 0;
    std::u32string platz;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const bool schlicht = Schlicht(zeilen[i]);
        if (!schlicht) {
            platz = Zusammengesetzt(zeilen[i]);  // composed (NFC)
        }
        const std::u32string& zeile = schlicht ? zeilen[i] : platz;
        if (zeile.empty()) {
            continue;
        }
        if (IstUnsichtbar(zeile[0]) || HatTabulator(zeile)) {
            return Fehler(Lesefehler::Steuerzeichen, Liste::Knoten, i);
        }
        if (!schlicht && !Einzeln(zeile, 1)) {
            return Fehler(Lesefehler::Zusammengesetzt, Liste::Knoten, i);
        }
        if (anzahl == MaxKnoten) {
            return Fehler(Lesefehler::ZuVieleKnoten, Liste::Knoten, i);
        }
        knoten[anzahl++] = zeile[0];
    }
    return {};
}

LeseErgebnis LiesKanten(const Zeilen& zeilen, std::array<TKante, MaxKanten>& kanten, int& anzahl) {
    anzahl = 0;
    std::u32string platz;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const bool schlicht = Schlicht(zeilen[i]);
        if (!schlicht) {
            platz = Zusammengesetzt(zeilen[i]);  // composed (NFC)
        }
        const std::u32string& zeile = schlicht ? zeilen[i] : platz;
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
        if (!schlicht && !Einzeln(zeile, 2)) {
            return Fehler(Lesefehler::Zusammengesetzt, Liste::Kanten, i);
        }
        if (anzahl == MaxKanten) {
            return Fehler(Lesefehler::ZuVieleKanten, Liste::Kanten, i);
        }
        kanten[anzahl++] = {zeile[0], zeile[1]};
    }
    return {};
}

}  // namespace

LeseErgebnis LiesGraph(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen, TGraph& graph) {
    std::array<Buchstabe, MaxKnoten> knoten;
    std::array<TKante, MaxKanten> kanten;
    int anzKnoten = 0;
    int anzKanten = 0;
    LeseErgebnis ergebnis = LiesKnoten(knotenZeilen, knoten, anzKnoten);
    if (ergebnis.Ok()) {
        ergebnis = LiesKanten(kantenZeilen, kanten, anzKanten);
    }
    if (ergebnis.Ok()) {
        graph.AnzKnoten = anzKnoten;
        graph.AnzKanten = anzKanten;
        std::copy_n(knoten.begin(), anzKnoten, graph.Knoten.begin());
        std::copy_n(kanten.begin(), anzKanten, graph.Kanten.begin());
    }
    return ergebnis;
}

}  // namespace eulerkreis
