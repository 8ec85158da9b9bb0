// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/texte.h"

#include "graph/zeichen.h"

namespace eulerkreis {

std::u32string WegAlsText(const TWeg& W, Schreibweise schreibweise) {
    std::u32string text;
    const int anzahl = SchritteImWeg(W);
    // Each step takes three characters in either spelling, as Sichtbar returns exactly one per
    // letter.
    text.reserve(3 * static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        if (schreibweise == Schreibweise::Sichtbar) {
            text += Sichtbar(W.Schritte[i].Von) + Sichtbar(W.Schritte[i].Nach);
        } else {
            text += W.Schritte[i].Von;
            text += W.Schritte[i].Nach;
        }
        // The last step gets its minus sign too: one step from A to E gives "AE-", an empty trail
        // an empty text.
        text += U'-';
    }
    return text;
}

std::u32string Sichtbar(Buchstabe b) {
    if (b == U' ' || b == U'\u00A0') {
        return U"\u2423";
    }
    // A char32_t can also hold surrogates and values above 0x10FFFF, which are no Unicode
    // characters.
    const bool keinZeichen = (b >= 0xD800 && b <= 0xDFFF) || b > 0x10FFFF;
    return detail::IstUnsichtbar(b) || keinZeichen ? U"\uFFFD" : std::u32string(1, b);
}

}  // namespace eulerkreis

namespace eulerkreis::texte {

std::u32string Zitat(std::u32string_view text) {
    constexpr std::size_t Laenge = 40;
    std::u32string zitat;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // Tested before a character is added, so a text of exactly 40 gets no mark, and a cut
        // quote has 41 characters with it.
        if (zeichen == Laenge) {
            zitat += U'…';
            break;
        }
        if (detail::IstFormatzeichen(c) || c == 0x2028 || c == 0x2029) {
            continue;  // direction marks and isolates, joiners, separators: left out
        }
        // A control character as the sign Sichtbar shows for it.
        zitat += detail::IstSteuerzeichen(c) ? Sichtbar(c) : std::u32string(1, c);
        // Characters left out above never get here, so they use up none of the 40.
        ++zeichen;
    }
    return zitat;
}

}  // namespace eulerkreis::texte
