// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The wording of the drawing's text line, beyond the core's sentences: the overview of the
// plain drawing, the warnings about likely typing slips, and the hint about step numbers
// that find no room.
#pragma once

#include <QString>
#include <vector>

#include "graph/diagnose.h"
#include "graph/hinweise.h"

namespace eulerkreis::zeichnung {

// What the plain drawing shows, in words: the counts, and the letters drawn dashed.
[[nodiscard]] QString Uebersicht(const Diagnose& d, int anzKanten);

// `text` with a warning for each kind of slip of the reading; the drawing shows the graph
// as read all the same. The overview already names the letters that only edges name, so
// with it that warning is left out, and a wrapped line is the output field's warning only.
[[nodiscard]] QString MitWarnungen(QString text, const std::vector<Hinweis>& hinweise,
                                   bool uebersicht);

[[nodiscard]] QString NummernHinweis();

}  // namespace eulerkreis::zeichnung
