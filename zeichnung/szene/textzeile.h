// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's text line put together, beyond the core's sentences: the overview of the
// plain drawing and the warnings about likely typing slips. Its words are in texte.h.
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

}  // namespace eulerkreis::zeichnung
