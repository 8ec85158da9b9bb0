// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/zeichen.h"

#include <algorithm>
#include <array>

namespace eulerkreis::detail {

namespace {

struct Bereich {
    Buchstabe Von;
    Buchstabe Bis;  // inclusive
};

// Every code point of general category Cf (Unicode 15.0), in ascending order.
constexpr std::array<Bereich, 21> Formatzeichen{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

}  // namespace

bool IstFormatzeichen(Buchstabe b) {
    // Letters before the first range, ASCII among them, need no search.
    if (b < Formatzeichen.front().Von) {
        return false;
    }
    const auto* bereich = std::lower_bound(Formatzeichen.begin(), Formatzeichen.end(), b,
                                           [](const Bereich& r, Buchstabe x) { return r.Bis < x; });
    return bereich != Formatzeichen.end() && bereich->Von <= b;
}

}  // namespace eulerkreis::detail
