// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The playback's text line (context "Wiedergabe"): each frame of a found walk and of the
// search shown move by move. The core gives the frames as data (TWeg, Suchzug,
// graph/ablauf.h) and the trail's chain ("AE-EF-", WegAlsText), which no language changes;
// the sentences are made here alone, through Qt's catalogues.
#pragma once

#include <QString>
#include <vector>

#include "graph/graph.h"
#include "graph/suchzug.h"

namespace eulerkreis::sprache {

// The text line for frame `bild`: "Start bei A." for frame 0, then "Schritt 4 von 10: D → A.".
[[nodiscard]] QString Schritttext(const TWeg& w, int bild);

// The text line for frame `bild`: "Start bei A.", "Schritt 2 von 6: C → B.", "Sackgasse bei
// A: Dort ist keine Kante mehr frei.", and for a rotation (or a run of them) where the walk
// goes on, how many steps move from its start to its end ("Dafür wandern 48 Schritte vom
// Anfang ans Ende."), and the trail as the output field prints it.
[[nodiscard]] QString Suchtext(const std::vector<Suchzug>& zuege, int bild);

}  // namespace eulerkreis::sprache
