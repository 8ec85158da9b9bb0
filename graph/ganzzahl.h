// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Whole numbers of any size, for counts that outgrow 64 bits (100 parallel edges give 100!
// ways, a number of 158 digits), and how a sentence writes them.
#pragma once

#include <gmpxx.h>

#include <string>

namespace eulerkreis {

// GMP's C++ interface: exact at any size.
using Ganzzahl = mpz_class;

// How the reader's language writes a number: the sign between groups of three digits and
// the decimal comma. The core knows no language; the window fills this from its QLocale
// (German "36.288.000" and "9,3", English "36,288,000" and "9.3"). Here the German one, for
// the core's own tests and callers without a window.
struct Zahlschrift {
    std::u32string Gruppe = U".";
    std::u32string Komma = U",";
};

// A count in a sentence (texte.cpp): up to four digits as they are ("4096"), from five on
// grouped ("36.288.000"), and with more than 15 digits also as a power of ten
// ("93.326.215.…000 (etwa 9,3 · 10^157)").
[[nodiscard]] std::u32string Zahlwort(const Ganzzahl& zahl, const Zahlschrift& schrift = {});

}  // namespace eulerkreis
