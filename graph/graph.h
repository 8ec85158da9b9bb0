// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The graph core: the graph as typed, its reading from two lists of lines, the Euler
// circuit test and the circuit search. Plain records and free functions, no toolkit.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace eulerkreis {

// A node letter is one Unicode code point, compared by its exact code ('a' and 'A'
// differ). The code 0 stands for "no character" and never names a node.
using Buchstabe = char32_t;
inline constexpr Buchstabe KeinBuchstabe = 0;

inline constexpr int MaxKnoten = 10;
inline constexpr int MaxKanten = 100;
inline constexpr int MaxSchritte = MaxKanten;  // a circuit walks each edge once

// An edge as typed: its first and its second endpoint. It is undirected.
struct TKante {
    Buchstabe Anfang = KeinBuchstabe;
    Buchstabe Ende = KeinBuchstabe;
};

// A step of a trail: the letter walked from, then the letter walked to.
struct TSchritt {
    Buchstabe Von = KeinBuchstabe;
    Buchstabe Nach = KeinBuchstabe;
};

// The graph read at the last click. Arrays are indexed from 0; entries beyond the
// counts keep what an earlier reading left there and are never read.
struct TGraph {
    std::int32_t AnzKnoten = 0;
    std::int32_t AnzKanten = 0;
    std::array<Buchstabe, MaxKnoten> Knoten{};
    std::array<TKante, MaxKanten> Kanten{};
};

// A trail found by the search: Schritte[0 .. Anzahl-1] in walking order.
struct TWeg {
    std::int32_t Anzahl = 0;
    std::array<TSchritt, MaxSchritte> Schritte{};
    // For step i, the 0-based index in TGraph::Kanten of the edge it walked, so that
    // parallel edges can be told apart.
    std::array<std::int32_t, MaxSchritte> KanteJeSchritt{};
};

// The counts as far as the records hold them: a record filled by other code may hold any
// counts, and nothing may read past its arrays.
[[nodiscard]] constexpr int KnotenImGraph(const TGraph& g) {
    return std::clamp<int>(g.AnzKnoten, 0, MaxKnoten);
}
[[nodiscard]] constexpr int KantenImGraph(const TGraph& g) {
    return std::clamp<int>(g.AnzKanten, 0, MaxKanten);
}
[[nodiscard]] constexpr int SchritteImWeg(const TWeg& w) {
    return std::clamp<int>(w.Anzahl, 0, MaxSchritte);
}

using Zeilen = std::vector<std::u32string>;

enum class Liste { Knoten, Kanten };

enum class Lesefehler {
    Keiner,
    Steuerzeichen,    // a letter would be invisible (a pasted NUL, a zero-width space), or a tab
    NurEinKnoten,     // an edge line of one character names only one node
    ZuVieleKnoten,    // more than MaxKnoten node lines
    ZuVieleKanten,    // more than MaxKanten edge lines
    Zusammengesetzt,  // a letter carries a combining mark it does not compose with
};

// The outcome of a reading. On failure, Zeile is the 1-based index of the offending
// line in the list as it was given (empty lines included), so the window can select it.
struct LeseErgebnis {
    Lesefehler Fehler = Lesefehler::Keiner;
    Liste InListe = Liste::Knoten;
    int Zeile = 0;

    [[nodiscard]] bool Ok() const { return Fehler == Lesefehler::Keiner; }
};

// Fills `graph` from the node lines and the edge lines: a node line names the node of
// its first character, an edge line joins the nodes of its first two characters; the
// rest of a line is ignored and empty lines are skipped. Letters are not checked
// against the node list, and duplicates are kept. On failure `graph` is left untouched.
[[nodiscard]] LeseErgebnis LiesGraph(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen,
                                     TGraph& graph);

// True exactly when an Euler circuit exists: every letter an edge names has even degree
// (a loop counts twice) and all edges hang together. Nodes that no edge touches do not
// matter; a graph without edges has the empty circuit.
[[nodiscard]] bool PruefeEulerkreis(TGraph G);

// Walks an Euler circuit from the first listed node that touches an edge (or, if none
// does, from the first endpoint of the first edge): always the unwalked edge with the
// highest index, and when stuck, the trail is rotated left by one step and the walk
// goes on from its new end. Returns false with an empty trail when no circuit exists.
// suchzug.h has the same search with an observer of its moves.
bool SucheEulerkreis(TGraph G, TWeg& W);

}  // namespace eulerkreis
