// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How the window writes the core's counts: as its locale does (German "36.288.000").
#pragma once

#include <QLocale>

#include "graph/ganzzahl.h"

namespace eulerkreis::zeichnung {

// The group sign and the decimal comma of the window's locale (QLocale's default, which the
// program sets to the language of its texts).
[[nodiscard]] inline Zahlschrift ZahlschriftDesFensters() {
    const QLocale locale;
    return {locale.groupSeparator().toStdU32String(), locale.decimalPoint().toStdU32String()};
}

}  // namespace eulerkreis::zeichnung
