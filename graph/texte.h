// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How the core writes letters and trails, which no language changes: the chain of a trail
// ("AE-EF-FA-", the output field's), a letter made visible, and a quote of the user's text.
// The core builds no sentence: it returns what it found as data (Diagnose, Hinweis,
// Startmoeglichkeiten, Urteil, Stand, Suchzug, Doppelkanten, Dateifehler, Ablehnungsgrund,
// Loesung, Wegzahl), and the text layer sprache/ turns that into sentences through Qt's
// catalogues. So the core stays free of Qt, its tests test what it finds, and each sentence
// is made in one place.
#pragma once

#include <string>
#include <string_view>

#include "graph/graph.h"

namespace eulerkreis {

enum class Schreibweise {
    WieGetippt,  // each letter as it was typed
    Sichtbar,    // each letter as Sichtbar shows it
};

// The trail as printed: each step as its two letters and a minus sign ("AE-EF-FA-").
[[nodiscard]] std::u32string WegAlsText(const TWeg& W,
                                        Schreibweise schreibweise = Schreibweise::WieGetippt);

// A letter as it can be shown: a space as "␣", and anything that would be invisible or
// is no character at all (control codes, code 0, surrogates) as "�".
[[nodiscard]] std::u32string Sichtbar(Buchstabe b);

}  // namespace eulerkreis

namespace eulerkreis::texte {

// A text the user gave, quoted in a sentence: at most about 40 characters (cut with "…"),
// every control, format and direction character shown as a visible sign or left out, so a
// quote never grows its message past its box nor turns the sentence around.
[[nodiscard]] std::u32string Zitat(std::u32string_view text);

}  // namespace eulerkreis::texte
