// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the two buttons' answers say about one reading of the lists, along its edges or,
// while they are arrows, along its arrows: the one choice between befund.h and
// pfeilbefund.h, made here for the window and the drawing alike.
#pragma once

#include <QString>

#include "graph/graph.h"
#include "graph/lesung.h"

namespace eulerkreis::sprache {

// The finding after the check (Befundtext, or Pfeilbefundtext for arrows).
[[nodiscard]] QString Befundtext(const Lesung& gelesen);
// The circuit found (Kreistext), followed for a combination lock by the keys it presses.
[[nodiscard]] QString Kreistext(const Lesung& gelesen, const TWeg& kreis);

}  // namespace eulerkreis::sprache
