// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A list control's lines as the user sees them. The window reads the graph from its two
// lists line by line, and a line means a line on the screen: a typed line wider than the
// list wraps and counts as one line for each wrapped piece.
#pragma once

#include <limits>
#include <vector>

#include "graph/graph.h"

class QPlainTextEdit;

namespace eulerkreis::ui {

inline constexpr int AlleZeilen = std::numeric_limits<int>::max();

// The lines of `memo` in order, taken from its own text layout. One empty line at the very
// end (after the last line break) is not a line; every other empty line is. Stops after
// `gefuellte` lines that are not empty, since the reading takes no more than its capacity
// and one line beyond. Where `umbrueche` is given, it receives the 1-based numbers of the
// lines that are wrapped pieces: lines that continue the typed line before them without a
// line break or a soft line break (Shift+Return) of the user's.
Zeilen ZeilenWieAngezeigt(const QPlainTextEdit& memo, int gefuellte = AlleZeilen,
                          std::vector<int>* umbrueche = nullptr);

// Selects line `zeile` (1-based, counted as ZeilenWieAngezeigt counts) without changing
// the text, and scrolls it into view.
void WaehleZeile(QPlainTextEdit& memo, int zeile);

}  // namespace eulerkreis::ui
