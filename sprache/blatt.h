// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's words (context "Blatt"): its headings, the tasks of each kind, and each
// solution's degrees, answer, walk, count of walks, doubled and missing edges, and the same
// for a figure whose edges are arrows. The core solves the task and gives the solution as
// data (Loesung, graph/loesung.h) and knows no language; the sentences are made here alone,
// through Qt's catalogues.
#pragma once

#include <QString>
#include <vector>

#include "graph/diagnose.h"
#include "graph/eulersch.h"
#include "graph/ganzzahl.h"
#include "graph/loesung.h"
#include "graph/pfeilpost.h"

namespace eulerkreis::sprache {

// "Kannst du die Figur in einem Zug zeichnen? Wenn ja: Wo musst du anfangen?"; with
// `pfeile` each arrow is to be drawn its own way.
[[nodiscard]] QString Aufgabe(bool pfeile = false);
// "Grade: A 2, B 3, C 3."; for arrows (d.Pfeile) "Pfeile: A 2 rein, 1 raus; B 1 rein, 1
// raus."; empty for a graph without nodes.
[[nodiscard]] QString Grade(const Diagnose& d);
// "Ja, …" or "Nein, …", with the reason; along the arrows for a solution of LoesePfeile.
[[nodiscard]] QString Antwort(const Loesung& loesung);
// "Ein Weg: A–B–C–A."; along arrows "Ein Weg: A → B → C → A."
[[nodiscard]] QString EinWeg(const TWeg& weg, bool pfeile = false);
// "Von A aus gibt es 44 Wege."
[[nodiscard]] QString Anzahl(Buchstabe start, const Ganzzahl& anzahl);
// The worksheet's headings.
[[nodiscard]] QString Arbeitsblatt();
[[nodiscard]] QString NameUndDatum();
[[nodiscard]] QString Aufgabennummer(int nummer, const QString& titel);
[[nodiscard]] QString Loesungen();

// The kinds of task a worksheet asks about a figure.
enum class Aufgabenart {
    InEinemZug,  // can it be drawn in one stroke, and where to start
    Anfang,      // where a walk must start and where it ends
    Weg,         // draw the walk in, numbering its edges
    Doppelt,     // which edges a walk through all of them takes twice
    Fehlt,       // which edges to add so that one stroke draws it
};
inline constexpr Aufgabenart Aufgabenarten[] = {Aufgabenart::InEinemZug, Aufgabenart::Anfang,
                                                Aufgabenart::Weg, Aufgabenart::Doppelt,
                                                Aufgabenart::Fehlt};

// The task's sentence for the kinds other than InEinemZug, whose sentence is the
// solution's (Aufgabe()); with `pfeile` about arrows, each walked its own way.
[[nodiscard]] QString Aufgabensatz(Aufgabenart art, bool pfeile = false);

// The solution of "Welche Kanten doppelt?": the edges a walk through every edge takes a
// second time (`doppelt` from DoppeltGehen(g, Ziel::Eulerweg)); `teile` for edges in pieces.
[[nodiscard]] QString DoppeltLoesung(const TGraph& g, const Doppelkanten& doppelt, int teile);
// The solution of "Welche Kante fehlt?": the new edges after which one stroke draws it.
[[nodiscard]] QString FehltLoesung(const std::vector<TKante>& dazu);

// The same two for arrows: the arrows a walk along all of them drives more than once, and
// how often (`fahrt` from DoppeltGehenPfeile(g, Ziel::Eulerweg)), or which two letters no
// way along the arrows joins; the new arrows (from ErgaenzePfeile).
[[nodiscard]] QString PfeilDoppeltLoesung(const TGraph& g, const Pfeilfahrt& fahrt);
[[nodiscard]] QString PfeilFehltLoesung(const std::vector<TKante>& dazu);

}  // namespace eulerkreis::sprache
