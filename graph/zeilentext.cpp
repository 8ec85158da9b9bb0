// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/zeilentext.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>

namespace eulerkreis {

// U+2028 is not among them, so InZeilen leaves it inside its line.
bool IstUmbruch(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x2029 || c == 0x0085;
}

bool IstKombinierend(char32_t c) {
    // The first marks are U+0300 on; the letters typed most are below and need no lookup.
    return c >= 0x300 && (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

// Gives one line more than there are breaks, and so never an empty list: "" is one empty line, and
// "A\n" is "A" and an empty line.
Zeilen InZeilen(std::u32string_view text) {
    Zeilen zeilen(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (!IstUmbruch(c)) {
            zeilen.back().push_back(c);
            continue;
        }
        // CR followed by LF is one break; without the skip it would add an empty line. LF followed
        // by CR stays two.
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
            ++i;
        }
        zeilen.emplace_back();
    }
    return zeilen;
}

// Text whose only breaks are LF is copied unchanged. Otherwise it is split and joined again, and a
// break at the end survives as the empty last line: "A\r\nB\r" becomes "A\nB\n".
std::u32string MitZeilenumbruechen(std::u32string_view text) {
    if (std::none_of(text.begin(), text.end(),
                     [](char32_t c) { return c != U'\n' && IstUmbruch(c); })) {
        return std::u32string(text);
    }
    std::u32string ergebnis;
    const Zeilen zeilen = InZeilen(text);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i > 0) {
            ergebnis.push_back(U'\n');
        }
        ergebnis += zeilen[i];
    }
    return ergebnis;
}

// Splits each line at its soft breaks, n of them giving n + 1 lines. The rest after the last one
// is added even when empty, so an empty line stays a line.
Zeilen ZeilenZumLesen(const Zeilen& logisch) {
    Zeilen zeilen;
    for (const std::u32string& zeile : logisch) {
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = zeile.find(WeicherUmbruch, anfang)) != std::u32string::npos;
             anfang = ende + 1) {
            zeilen.push_back(zeile.substr(anfang, ende - anfang));
        }
        zeilen.push_back(zeile.substr(anfang));
    }
    return zeilen;
}

// Puts a line into the composed form NFC, so that A followed by U+0308 becomes the single letter
// Ä. ICU works on UTF-16, hence the conversion there and back.
std::u32string Zusammengesetzt(std::u32string_view zeile) {
    // Nothing below U+0300 composes with what follows it unless a mark follows: the lines
    // the user types are mostly of those and need no work.
    if (std::all_of(zeile.begin(), zeile.end(), [](char32_t c) { return c < 0x300; })) {
        return std::u32string(zeile);
    }
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    std::u16string utf16;
    utf16.reserve(zeile.size());
    for (const char32_t c : zeile) {
        if (c >= 0x10000) {
            // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset after the shift.
            // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, and then 0xDC00 | 0x200 = 0xDE00.
            utf16.push_back(static_cast<char16_t>(0xD7C0 + (c >> 10)));
            utf16.push_back(static_cast<char16_t>(0xDC00 | (c & 0x3FF)));
        } else {
            utf16.push_back(static_cast<char16_t>(c));
        }
    }
    if (U_FAILURE(status)) {
        return std::u32string(zeile);  // only when ICU lacks its data
    }
    std::u16string composed(utf16.size(), u'\0');
    const auto normalisiere = [&] {
        return unorm2_normalize(nfc, utf16.data(), static_cast<int32_t>(utf16.size()),
                                composed.data(), static_cast<int32_t>(composed.size()), &status);
    };
    // When the buffer is too small, ICU still returns the length it needs, which sizes the second
    // try.
    int32_t laenge = normalisiere();
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // A few letters grow under NFC (U+0958 and its kin): a second try with room.
        composed.resize(static_cast<std::size_t>(laenge));
        // ICU calls return at once when the status passed in is already an error, so it must be
        // cleared before the retry.
        status = U_ZERO_ERROR;
        laenge = normalisiere();
    }
    if (U_FAILURE(status)) {
        return std::u32string(zeile);
    }
    std::u32string ergebnis;
    ergebnis.reserve(static_cast<std::size_t>(laenge));
    // Runs to `laenge`, not to the buffer's size, because composing often leaves unused units at
    // the end.
    for (int32_t i = 0; i < laenge; ++i) {
        const char16_t c = composed[static_cast<std::size_t>(i)];
        // Joins a surrogate pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. The
        // bound keeps a high surrogate in last place from reading past the result; it is copied as
        // it is.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < laenge) {
            const char16_t tief = composed[static_cast<std::size_t>(++i)];
            ergebnis.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                               (static_cast<char32_t>(tief) - 0xDC00));
        } else {
            ergebnis.push_back(c);
        }
    }
    return ergebnis;
}

}  // namespace eulerkreis
