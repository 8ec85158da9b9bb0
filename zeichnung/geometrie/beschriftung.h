// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Where the labels go once nodes and edges lie: each letter's degree mark, and each edge's
// step number.
#pragma once

#include <span>

#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

// Fills in every node's Gradmarke and every edge's Nummer, NummerBei and NummerPasst.
void LegeBeschriftung(Zeichnungslage& z, std::span<const KantenEingabe> kanten);

}  // namespace eulerkreis::zeichnung
