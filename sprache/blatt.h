// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's words (context "Blatt"): its headings, the task, and each solution's
// degrees, answer, walk and count of walks. The core solves the task and gives the solution
// as data (Loesung, graph/loesung.h) and knows no language; the sentences are made here
// alone, through Qt's catalogues.
#pragma once

#include <QString>

#include "graph/diagnose.h"
#include "graph/ganzzahl.h"
#include "graph/loesung.h"

namespace eulerkreis::sprache {

// "Kannst du die Figur in einem Zug zeichnen? Wenn ja: Wo musst du anfangen?"
[[nodiscard]] QString Aufgabe();
// "Grade: A 2, B 3, C 3."; empty for a graph without nodes.
[[nodiscard]] QString Grade(const Diagnose& d);
// "Ja, …" or "Nein, …", with the reason.
[[nodiscard]] QString Antwort(const Loesung& loesung);
// "Ein Weg: A–B–C–A."
[[nodiscard]] QString EinWeg(const TWeg& weg);
// "Von A aus gibt es 44 Wege."
[[nodiscard]] QString Anzahl(Buchstabe start, const Ganzzahl& anzahl);
// The worksheet's headings.
[[nodiscard]] QString Arbeitsblatt();
[[nodiscard]] QString NameUndDatum();
[[nodiscard]] QString Aufgabennummer(int nummer, const QString& titel);
[[nodiscard]] QString Loesungen();

}  // namespace eulerkreis::sprache
