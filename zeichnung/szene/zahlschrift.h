// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How the window writes the core's counts: as QLocale writes numbers in the texts' language
// (German "36.288.000").
#pragma once

#include <QLocale>

#include "graph/ganzzahl.h"

namespace eulerkreis::zeichnung {

// The group sign and the decimal comma of the language the window's texts are in: German
// today, whatever the system's locale (a German sentence with "36,288,000" would be wrong);
// with a translation, the locale of the translation chosen.
[[nodiscard]] inline Zahlschrift ZahlschriftDesFensters() {
    const QLocale locale(QLocale::German, QLocale::Germany);
    return {locale.groupSeparator().toStdU32String(), locale.decimalPoint().toStdU32String()};
}

}  // namespace eulerkreis::zeichnung
