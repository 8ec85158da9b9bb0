// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The paper that the print, the worksheet and the PDF export are laid out on.
#pragma once

#include <QPageSize>
#include <QPrinterInfo>

namespace eulerkreis::ui {

// The page size of `drucker` when it is a printer (by default the system's default
// printer), else the paper of the locale `gebietsschema` names for LC_PAPER ("" is the one
// the environment sets: LC_ALL, LC_PAPER, LANG), else A4. The locale's own paper, not its
// measurement system: en_CA and es_MX measure in metres but print on Letter.
[[nodiscard]] QPageSize Papier(const QPrinterInfo& drucker = QPrinterInfo::defaultPrinter(),
                               const char* gebietsschema = "");

}  // namespace eulerkreis::ui
