// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The .euler file: the two lists and the places of the nodes in a plain UTF-8 text file
// that can be read and written by hand.
//
//   # Comment lines begin with '#'.
//   [Knoten]
//   A
//   Bahnhof
//
//   [Kanten]
//   AB über die Brücke
//
//   [Lage]
//   A 0.25 0.5
//   B 0.75 0.5
//
// A line beginning with '[' is a section header (spaces after it do not count): [Knoten]
// and [Kanten] must each appear once, [Lage] at most once, in any order. A line beginning
// with '#' is a comment. Below [Knoten] and [Kanten] every line is one list line, exactly
// as in the list (trailing text and empty lines included); empty lines at the end of a
// section only separate it from the next and are not list lines. A list line that begins
// with '[', '#' or '\' is written with a '\' in front, and an empty list line at the end
// of a list as a lone '\': one leading '\' is taken away on reading. Below [Lage] each
// line gives a letter, then x and y in units 0..1 of the drawing (0 0 the top left
// corner), separated by spaces or tabs, with a decimal point; empty lines are skipped.
// Line ends LF or CRLF; a UTF-8 byte order mark at the start is skipped.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis {

inline constexpr std::size_t MaxDateigroesse = 64 * 1024;

// Where a node lies in the drawing: x from left to right, y from top to bottom, each 0..1.
struct TLage {
    Buchstabe Knoten = KeinBuchstabe;
    double X = 0;
    double Y = 0;

    bool operator==(const TLage&) const = default;
};

// What a file holds. The lists are the logical lines as the list counts them: give them
// without the empty piece after a final line break ("A\nB\n" as {"A", "B"}), or that
// piece is kept as an empty last line (a lone '\' in the file). Lagen keeps the file's
// order; a letter appears in it once.
struct TDateiInhalt {
    Zeilen Knoten;
    Zeilen Kanten;
    std::vector<TLage> Lagen;

    bool operator==(const TDateiInhalt&) const = default;
};

// Why a file was refused: the 1-based line of the file (0 when no single line is at
// fault: the file is too large or lacks a section) and one German sentence that names
// that line itself. The window puts the file's name in front.
struct TDateiFehler {
    int Zeile = 0;
    std::u32string Text;
};

// Reads a file's bytes. The lists must pass LiesGraph (so at most MaxKnoten nodes and
// MaxKanten edges); a list error is reported at its line in the file.
[[nodiscard]] std::variant<TDateiInhalt, TDateiFehler> LiesDatei(std::string_view bytes);

// The file's bytes: UTF-8, LF line ends, a final line break. The lines must hold no line
// break or NUL; what reads also writes, and LiesDatei(SchreibeDatei(i)) gives i again.
[[nodiscard]] std::string SchreibeDatei(const TDateiInhalt& inhalt);

}  // namespace eulerkreis
