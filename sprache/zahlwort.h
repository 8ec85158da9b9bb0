// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How the sentences write numbers and letters. Numbers follow the locale of the language
// installed (Zahlenlocale, sprache.h): up to four digits as they are ("4096"), from five on
// grouped (German "36.288.000", English "36,288,000"). A letter is shown as the core's
// Sichtbar shows it, and a list of letters is a comma list ("A, B, C") in every language.
#pragma once

#include <QString>
#include <vector>

#include "graph/ganzzahl.h"
#include "graph/graph.h"

namespace eulerkreis::sprache {

// A count of any size: grouped from five digits on, and with more than 15 digits also as a
// power of ten ("93.326.215.…000 (etwa 9,3 · 10^157)", English "(about 9.3 · 10^157)").
[[nodiscard]] QString Zahlwort(const Ganzzahl& zahl);
// A small count, grouped from five digits on ("4096", "65.536").
[[nodiscard]] QString Zahl(long long zahl);
// The count for choosing a plural form (%n) when the count itself is written with Zahlwort:
// the number, or for one past the range of int its last six digits above a million, which
// picks the same form in the languages whose plural looks at the last digits.
[[nodiscard]] int Zaehlform(const Ganzzahl& zahl);

// A letter as Sichtbar (graph/texte.h) shows it.
[[nodiscard]] QString Zeichen(Buchstabe b);
// Letters as a comma list: "A, B, C".
[[nodiscard]] QString Aufzaehlung(const std::vector<Buchstabe>& buchstaben);
// Edges in prose, with an en dash: "A–B, C–D".
[[nodiscard]] QString Kantenliste(const std::vector<TKante>& kanten);

}  // namespace eulerkreis::sprache
