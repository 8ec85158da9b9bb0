// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/papier.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <optional>

namespace eulerkreis::ui {

namespace {

// The paper of a locale from glibc's LC_PAPER data, in whole millimetres; nothing where the
// locale cannot be loaded.
std::optional<QPageSize> PapierDesGebietsschemas(const char* gebietsschema) {
#ifdef __GLIBC__
    const locale_t gebiet = ::newlocale(LC_PAPER_MASK, gebietsschema, static_cast<locale_t>(0));
    if (gebiet == static_cast<locale_t>(0)) {
        return std::nullopt;
    }
    // A number, not a string, in the pointer's first bytes (glibc's union of the two).
    const auto millimeter = [gebiet](nl_item was) {
        const char* wert = ::nl_langinfo_l(was, gebiet);
        unsigned int zahl = 0;
        std::memcpy(&zahl, static_cast<const void*>(&wert), sizeof zahl);
        return static_cast<double>(zahl);
    };
    const QSizeF groesse(millimeter(_NL_PAPER_WIDTH), millimeter(_NL_PAPER_HEIGHT));
    ::freelocale(gebiet);
    if (groesse.isEmpty()) {
        return std::nullopt;
    }
    // Matched to the standard size it rounds (Letter is 215.9 × 279.4 mm, glibc 216 × 279).
    return QPageSize(groesse, QPageSize::Millimeter);
#else
    (void)gebietsschema;
    return std::nullopt;
#endif
}

}  // namespace

QPageSize Papier(const QPrinterInfo& drucker, const char* gebietsschema) {
    if (!drucker.isNull() && drucker.defaultPageSize().isValid()) {
        return drucker.defaultPageSize();
    }
    return PapierDesGebietsschemas(gebietsschema).value_or(QPageSize(QPageSize::A4));
}

}  // namespace eulerkreis::ui
