// Internal to the core: small helpers for letters and German texts.
#pragma once

#include <string>

#include "graph.h"

namespace eulerkreis::detail {

// C0 and C1 control characters: invisible in a list, so they cannot name a node.
inline bool IstSteuerzeichen(Buchstabe b) {
    return b < 0x20 || (b >= 0x7F && b <= 0x9F);
}

inline std::u32string Zahl(int n) {
    const std::string ziffern = std::to_string(n);
    return {ziffern.begin(), ziffern.end()};
}

}  // namespace eulerkreis::detail
