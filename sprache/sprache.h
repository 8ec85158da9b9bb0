// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The language the program speaks: German (the source of every text) or English (for every
// desktop that asks for another language, until more catalogues exist), and the locale its
// numbers are written in, so that one window speaks one language.
#pragma once

#include <QLocale>

namespace eulerkreis::sprache {

enum class Sprache { Deutsch, Englisch };

// The locale the texts' numbers are written in ("36.288.000" in German, "36,288,000" in
// English). German (Germany) until the program installs another language.
[[nodiscard]] const QLocale& Zahlenlocale();
void SetzeZahlenlocale(const QLocale& locale);

}  // namespace eulerkreis::sprache
