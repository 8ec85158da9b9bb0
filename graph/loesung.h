// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The solution of the worksheet's task "Kann man die Figur in einem Zug zeichnen? Wenn ja:
// Wo musst du anfangen?" for one graph: the degrees, the answer with its reason, one walk,
// and how many walks there are from its start where counting them is quick enough.
#pragma once

#include <optional>
#include <string>

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "graph/wegzahl.h"

namespace eulerkreis {

struct Loesung {
    std::u32string Grade;            // "Grade: A 2, B 3, C 3."
    std::u32string Antwort;          // "Ja, …" or "Nein, …", with the reason
    TWeg Weg;                        // one walk in one stroke; empty for "Nein"
    std::optional<Ganzzahl> Anzahl;  // walks from the walk's start, when counted
};

// The solution of a worksheet's task. The number of walks (graph/wegzahl.h) is left out
// when it cannot be had exactly within `budget` states.
[[nodiscard]] Loesung Loese(const TGraph& g, int budget = Wegzaehler::StandardBudget);

// The solution's sentences (texte.cpp).
namespace texte {
[[nodiscard]] std::u32string Aufgabe();
[[nodiscard]] std::u32string Grade(const Diagnose& d);
[[nodiscard]] std::u32string AntwortKreis();
[[nodiscard]] std::u32string AntwortWeg(Buchstabe von, Buchstabe nach);
[[nodiscard]] std::u32string AntwortUngerade(const Diagnose& d);
[[nodiscard]] std::u32string AntwortTeile(int teile);
[[nodiscard]] std::u32string AntwortLeer();
[[nodiscard]] std::u32string EinWeg(const TWeg& weg);
[[nodiscard]] std::u32string Anzahl(Buchstabe start, const Ganzzahl& anzahl,
                                    const Zahlschrift& schrift = {});
// The worksheet's headings.
[[nodiscard]] std::u32string Arbeitsblatt();
[[nodiscard]] std::u32string NameUndDatum();
[[nodiscard]] std::u32string Aufgabennummer(int nummer, const std::u32string& titel);
[[nodiscard]] std::u32string Loesungen();
}  // namespace texte

}  // namespace eulerkreis
