// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The prepared examples' names in the language shown, as the menu, the printed page and
// the worksheet show them. The names are written here once; the core knows only its keys.
#pragma once

#include <QString>

#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"

namespace eulerkreis::sprache {

[[nodiscard]] QString Beispielname(Beispiel name);
[[nodiscard]] QString Beispielname(const Beispielgraph& beispiel);
// The examples whose edges are arrows.
[[nodiscard]] QString Beispielname(Pfeilbeispiel name);
[[nodiscard]] QString Beispielname(const Pfeilbeispielgraph& beispiel);

}  // namespace eulerkreis::sprache
