// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Internal to the core: small helpers for letters and German texts.
#pragma once

#include <string>

#include "graph/graph.h"

namespace eulerkreis::detail {

// C0 and C1 control characters.
inline bool IstSteuerzeichen(Buchstabe b) {
    return b < 0x20 || (b >= 0x7F && b <= 0x9F);
}

// Format characters (Unicode category Cf): the zero-width space, the soft hyphen, the
// byte-order mark, the direction marks and their kin. A list shows nothing for them.
bool IstFormatzeichen(Buchstabe b);

// A letter the user cannot see in a list, so it cannot name a node.
inline bool IstUnsichtbar(Buchstabe b) {
    // No format character comes before the soft hyphen: ASCII letters need no call.
    return IstSteuerzeichen(b) || (b >= 0x00AD && IstFormatzeichen(b));
}

inline std::u32string Zahl(int n) {
    const std::string ziffern = std::to_string(n);
    return {ziffern.begin(), ziffern.end()};
}

}  // namespace eulerkreis::detail
