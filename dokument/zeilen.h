// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The one reading of a list's text document as lines, in both meanings the program has:
//
// - lines as shown: what the graph is read from. A typed line wider than the list wraps and
//   counts once for each wrapped piece, taken from the document's own layout (the list that
//   shows the document sets its width);
// - logical lines: the text split at its line breaks, "A\nB\n" is {"A", "B", ""}. The
//   mouse's edits add and remove whole logical lines (graph/bearbeitung.h), and a file
//   keeps them.
//
// The document must have a QPlainTextDocumentLayout, as every list's document has.
#pragma once

#include <QTextCursor>
#include <limits>
#include <string_view>
#include <vector>

#include "graph/bearbeitung.h"
#include "graph/graph.h"

class QTextDocument;

namespace eulerkreis::dokument {

inline constexpr int AlleZeilen = std::numeric_limits<int>::max();

// The lines as shown, in order. One empty line at the very end (after the last line break)
// is not a line; every other empty line is. Stops after `gefuellte` lines that are not
// empty, since the reading takes no more than its capacity and one line beyond. Where
// `umbrueche` is given, it receives the 1-based numbers of the lines that are wrapped
// pieces: lines that continue the typed line before them without a line break or a soft
// line break (Shift+Return) of the user's.
[[nodiscard]] Zeilen ZeilenWieAngezeigt(const QTextDocument& text, int gefuellte = AlleZeilen,
                                        std::vector<int>* umbrueche = nullptr);

// Line `zeile` as shown (1-based, counted as ZeilenWieAngezeigt counts), selected from its
// end back to its start, so that a list given this cursor scrolls that line into view with
// the cursor in it; a null cursor when there is no such line.
[[nodiscard]] QTextCursor ZeileAlsAuswahl(const QTextDocument& text, int zeile);

// Text of the core as a QString, every character kept: Qt's own conversion from UTF-32
// takes a U+FEFF at the start for a byte-order mark and drops it, so a list line of it
// would not come back.
[[nodiscard]] QString AlsZeichenkette(std::u32string_view text);

// The logical lines.
[[nodiscard]] Zeilen LogischeZeilen(const QTextDocument& text);

// Applies the edits of list `liste` in order, as one edit block of the document.
void WendeAn(const std::vector<Zeilenaenderung>& aenderungen, Liste liste, QTextDocument& text);

// The drawing counts an edge for each non-empty line shown, so a wrapped line gives one
// edge per piece. The logical edge (counted as EntferneKante counts: non-empty logical
// lines) that edge k of the drawing stands on, or -1.
[[nodiscard]] int LogischeKante(const QTextDocument& kanten, int k);

}  // namespace eulerkreis::dokument
