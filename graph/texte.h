// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every German text of the core: the reading error, the finding of the test, the found
// circuit, how a letter and a trail are printed, the refusals of an edit, a file's faults,
// and (defined in texte.cpp, declared beside their types) the practice mode's and the
// playback's sentences. Kept together so that the wording can
// be read and changed in one place.
#pragma once

#include <string>
#include <string_view>

#include "graph/graph.h"

namespace eulerkreis {

struct Diagnose;
struct Hinweis;

// One German sentence that tells the user which line is wrong and why.
[[nodiscard]] std::u32string Fehlertext(const LeseErgebnis& ergebnis);

enum class Schreibweise {
    WieGetippt,  // each letter as it was typed
    Sichtbar,    // each letter as Sichtbar shows it
};

// The trail as printed: each step as its two letters and a minus sign ("AE-EF-FA-").
[[nodiscard]] std::u32string WegAlsText(const TWeg& W,
                                        Schreibweise schreibweise = Schreibweise::WieGetippt);

// The finding as one German line: why there is no Euler circuit ("Ungerader Grad: A, C."
// and/or "Die Kanten zerfallen in 2 Teile."), plus the Euler path when one exists, or a
// short confirmation when there is a circuit.
[[nodiscard]] std::u32string Befundtext(const TGraph& g);
// The same, for a graph whose diagnosis `d` is already at hand.
[[nodiscard]] std::u32string Befundtext(const TGraph& g, const Diagnose& d);

// The found circuit as one German line: its length and where it starts.
[[nodiscard]] std::u32string Kreistext(const TWeg& W);

// One warning about a likely typing slip, naming its lines and letters
// ("Warnung, Kante in Zeile 3: ...").
[[nodiscard]] std::u32string Hinweistext(const Hinweis& hinweis);

// A letter as it can be shown: a space as "␣", and anything that would be invisible or
// is no character at all (control codes, code 0, surrogates) as "�".
[[nodiscard]] std::u32string Sichtbar(Buchstabe b);

}  // namespace eulerkreis

// The refusals of the editing model and the faults of a .euler file; a line number is
// 1-based.
namespace eulerkreis::texte {

[[nodiscard]] std::u32string KeinPlatzFuerKnoten();
[[nodiscard]] std::u32string KeinPlatzFuerKanten();
[[nodiscard]] std::u32string KeinPlatzFuerZeichen(Liste liste);
[[nodiscard]] std::u32string DateiZuGross();
[[nodiscard]] std::u32string NichtUtf8(int zeile);
[[nodiscard]] std::u32string Nullzeichen(int zeile);
[[nodiscard]] std::u32string EinzelnesCr(int zeile);
[[nodiscard]] std::u32string OhneAbteilung(int zeile);
[[nodiscard]] std::u32string UnbekannteAbteilung(int zeile, std::u32string_view kopf);
[[nodiscard]] std::u32string DoppelteAbteilung(int zeile, std::u32string_view kopf);
[[nodiscard]] std::u32string FehlendeAbteilung(std::u32string_view kopf);
[[nodiscard]] std::u32string FalscheLage(int zeile);
[[nodiscard]] std::u32string DoppelteLage(int zeile, Buchstabe knoten);
[[nodiscard]] std::u32string ZeileZuLang(int zeile);
[[nodiscard]] std::u32string ListeZuLang(Liste liste);
// Line `zeile` of a list is longer than a list's line, or holds a NUL, which no file holds.
[[nodiscard]] std::u32string ListenzeileNichtSchreibbar(Liste liste, int zeile, bool nullzeichen);
[[nodiscard]] std::u32string KommentareZuGross();
[[nodiscard]] std::u32string ZuVieleLagen();

// A text the user gave, quoted in a sentence: at most about 40 characters (cut with "…"),
// every control, format and direction character shown as a visible sign or left out, so a
// quote never grows its message past its box nor turns the sentence around.
[[nodiscard]] std::u32string Zitat(std::u32string_view text);

}  // namespace eulerkreis::texte
