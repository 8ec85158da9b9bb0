// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Whole numbers of any size, for counts that outgrow 64 bits (100 parallel edges give 100!
// ways, a number of 158 digits). How a sentence writes them is the text layer's
// (sprache/zahlwort.h).
#pragma once

#include <gmpxx.h>

namespace eulerkreis {

// GMP's C++ interface: exact at any size.
using Ganzzahl = mpz_class;

}  // namespace eulerkreis
