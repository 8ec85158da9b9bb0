// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The one reading of text as lines and letters, for every way text comes in: a file's
// lists, a paste, a drop, an input method's commit, typing, and the lists as the graph and
// the drawing read them.
//
// - Line breaks: LF, CR, CR LF, U+2029 (paragraph separator) and U+0085 (next line) each
//   end a line; a list holds none of them but its own line breaks, so whatever comes in is
//   split there (a paste of "A\u2029B" is the two lines A and B, and so is such a line in
//   a file).
// - U+2028 (line separator) is the soft line break Shift+Return types: it stays in its line
//   as typed, and the reading takes the pieces on either side as lines of their own.
// - Letters are read composed (Unicode NFC): A followed by U+0308 is the letter Ä, in the
//   file as in the window. A combining mark that composes with nothing (Q followed by
//   U+0308) would show a letter the graph does not hold: such a line is refused (Lesefehler
//   Zusammengesetzt), as is a line that begins with a mark.
#pragma once

#include <string>
#include <string_view>

#include "graph/graph.h"

namespace eulerkreis {

inline constexpr char32_t WeicherUmbruch = 0x2028;

// LF, CR, U+2029 or U+0085.
[[nodiscard]] bool IstUmbruch(char32_t c);

// A combining mark (Unicode category M): shown on the character before it.
[[nodiscard]] bool IstKombinierend(char32_t c);

// The text split at its line breaks (CR LF is one): "A\r\nB\u2029" is {"A", "B", ""}.
// U+2028 stays in its line.
[[nodiscard]] Zeilen InZeilen(std::u32string_view text);

// The text with every line break made LF, as a list takes it in.
[[nodiscard]] std::u32string MitZeilenumbruechen(std::u32string_view text);

// The lines the graph is read from, without the window's wrapping: each logical line split
// at its soft line breaks.
[[nodiscard]] Zeilen ZeilenZumLesen(const Zeilen& logisch);

// A line's letters as every reading takes them: composed (NFC).
[[nodiscard]] std::u32string Zusammengesetzt(std::u32string_view zeile);

}  // namespace eulerkreis
