// A list control's lines as the user sees them. The window reads the graph from its two
// lists line by line, and a line means a line on the screen: a typed line wider than the
// list wraps and counts as one line for each wrapped piece.
#pragma once

#include "graph/graph.h"

class QPlainTextEdit;

namespace eulerkreis::ui {

// The lines of `memo` in order, taken from its own text layout. One empty line at the very
// end (after the last line break) is not a line; every other empty line is.
Zeilen ZeilenWieAngezeigt(const QPlainTextEdit& memo);

// Selects line `zeile` (1-based, counted as ZeilenWieAngezeigt counts) without changing
// the text, and scrolls it into view.
void WaehleZeile(QPlainTextEdit& memo, int zeile);

}  // namespace eulerkreis::ui
