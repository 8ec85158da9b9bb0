// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One table of how an edge list's text is read, shared by the core's tests
// (tests/graph/zeilenlesung_test.cpp: the text, and a file holding it) and the window's
// (tests/ui/zeilenlesung_test.cpp: typed or pasted into the real list, read by a click and
// counted by the drawing, saved and opened again). Each row is the text as it comes in,
// the lines the graph is read from, and what the reading says. Every row is read with the
// node list `ZeilenKnoten`.
#pragma once

#include <string>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis::testing {

inline const std::u32string ZeilenKnoten = U"A\nB\nÄ\nQ";

struct Zeilenlesung {
    const char* name;
    std::u32string kanten;  // the edge list's text as it comes in
    Zeilen gelesen;         // the lines the graph is read from (before letters are composed)
    Lesefehler fehler;      // what the reading says, at edge line `zeile`
    int zeile;
    std::u32string ersteKante;  // the first edge's two letters when it reads
    int kantenzahl;             // the edges read when it reads
    bool tippbar;               // every character is one a key types (Return, Shift+Return)
};

inline const std::vector<Zeilenlesung>& Zeilenlesungen() {
    using enum Lesefehler;
    static const std::vector<Zeilenlesung> tabelle{
        // Line breaks: LF, CR, CR LF, U+2029 and U+0085 each end a line.
        {"LineFeed", U"AB\nBA", {U"AB", U"BA"}, Keiner, 0, U"AB", 2, true},
        {"CarriageReturn", U"AB\rBA", {U"AB", U"BA"}, Keiner, 0, U"AB", 2, false},
        {"CarriageReturnLineFeed", U"AB\r\nBA", {U"AB", U"BA"}, Keiner, 0, U"AB", 2, false},
        {"ParagraphSeparator", U"AB\u2029BA", {U"AB", U"BA"}, Keiner, 0, U"AB", 2, false},
        {"NextLine", U"AB\u0085BA", {U"AB", U"BA"}, Keiner, 0, U"AB", 2, false},
        // U+2028 stays in its line as Shift+Return types it; the reading splits there.
        {"LineSeparator", U"AB\u2028BA", {U"AB", U"BA"}, Keiner, 0, U"AB", 2, true},
        {"EmptyLinesCount",
         U"\nAB\n\nQ\u0308B",
         {U"", U"AB", U"", U"Q\u0308B"},
         Zusammengesetzt,
         4,
         U"",
         0,
         true},
        // Letters are read composed: A and U+0308 is Ä, as the precomposed Ä is.
        {"CombiningMarkComposes", U"A\u0308B", {U"A\u0308B"}, Keiner, 0, U"ÄB", 1, true},
        {"Precomposed", U"\u00C4B", {U"\u00C4B"}, Keiner, 0, U"ÄB", 1, true},
        {"MarkOnTheSecondLetter", U"BA\u0308 x", {U"BA\u0308 x"}, Keiner, 0, U"BÄ", 1, true},
        {"MarkInTheRestOfTheLine", U"AB x\u0308", {U"AB x\u0308"}, Keiner, 0, U"AB", 1, true},
        // A mark with nothing to compose with would show a letter the graph does not hold.
        {"MarkWithoutComposedForm", U"Q\u0308B", {U"Q\u0308B"}, Zusammengesetzt, 1, U"", 0, true},
        {"MarkAfterTheTwoLetters", U"AB\u0308", {U"AB\u0308"}, Zusammengesetzt, 1, U"", 0, true},
        {"MarkBeginsALine",
         U"AB\n\u0308AB",
         {U"AB", U"\u0308AB"},
         Zusammengesetzt,
         2,
         U"",
         0,
         true},
        // A tab, a control or a format character is invisible where it stands.
        {"Tab", U"AB\tx", {U"AB\tx"}, Steuerzeichen, 1, U"", 0, false},
        {"ControlCharacter", U"A\u0001B", {U"A\u0001B"}, Steuerzeichen, 1, U"", 0, false},
        {"ZeroWidthSpace", U"AB\nA\u200BB", {U"AB", U"A\u200BB"}, Steuerzeichen, 2, U"", 0, false},
        // U+FEFF is no byte-order mark inside a list, even where a line begins with it.
        {"ByteOrderMarkBeginsALine", U"\uFEFFAB", {U"\uFEFFAB"}, Steuerzeichen, 1, U"", 0, false},
        {"DirectionOverride", U"\u202EAB", {U"\u202EAB"}, Steuerzeichen, 1, U"", 0, false},
    };
    return tabelle;
}

}  // namespace eulerkreis::testing
