// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/sprache.h"

namespace eulerkreis::sprache {

namespace {

QLocale& Gesetzt() {
    static QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

}  // namespace

const QLocale& Zahlenlocale() {
    return Gesetzt();
}

void SetzeZahlenlocale(const QLocale& locale) {
    Gesetzt() = locale;
}

}  // namespace eulerkreis::sprache
