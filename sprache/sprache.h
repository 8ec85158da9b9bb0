// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The language the program speaks: German (the source of every text) or English (for every
// desktop that asks for another language, until more catalogues exist), and the locale its
// numbers are written in, so that one window speaks one language.
#pragma once

#include <QLocale>

namespace eulerkreis::sprache {

enum class Sprache { Deutsch, Englisch };

// The language for the desktop's wishes, most wished first (as QLocale::uiLanguages gives
// them, "de-AT", "en-GB", "fr"): the first that has a catalogue, English when none has.
[[nodiscard]] Sprache SpracheFuer(const QStringList& wuensche);
// The language the desktop asks for: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
[[nodiscard]] Sprache SpracheDesDesktops();

// The language each application object starts in: German, or the one chosen here before the
// program makes its application object, so that a language is loaded once.
void StarteIn(Sprache sprache);
// Called as each application object starts (sprache/start.cpp): installs that language.
void InstalliereBeimStart();

// Installs the program's catalogue of `sprache` (for German its plural forms), Qt's own
// catalogue of that language (none for English), and the locale of its numbers, in place of
// those of the language installed before. False when a catalogue could not be loaded: the
// texts then stay German.
bool Installiere(Sprache sprache);
[[nodiscard]] Sprache Installiert();

// The locale the texts' numbers are written in ("36.288.000" in German, "36,288,000" in
// English). German (Germany) until the program installs another language.
[[nodiscard]] const QLocale& Zahlenlocale();
void SetzeZahlenlocale(const QLocale& locale);

}  // namespace eulerkreis::sprache
