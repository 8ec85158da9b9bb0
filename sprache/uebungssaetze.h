// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The practice mode's sentences (context "Uebung"): where a walk can start, the judgement of
// an edge, where the walk stands, the tip, and after a walk which of the ways it was. Along
// arrows (Uebung::Pfeile, Startmoeglichkeiten::Pfeile) they speak of arrows in and out. The
// core gives the findings as data (Startmoeglichkeiten, Urteil, Stand, Uebung, Wegzahl) and
// knows no language; the sentences are made here alone, through Qt's catalogues.
#pragma once

#include <QString>

#include "graph/eulersch.h"
#include "graph/ganzzahl.h"
#include "graph/uebung.h"
#include "graph/wegzahl.h"

namespace eulerkreis::sprache {

// Where a walk through all edges can start, or why nowhere ("Nur A und B haben einen
// ungeraden Grad. Starte bei einem von beiden, ...").
[[nodiscard]] QString Starttext(const Startmoeglichkeiten& w);
// A start from which no walk goes through all edges: why, and the right starts.
[[nodiscard]] QString FalscherStarttext(const Startmoeglichkeiten& w, Buchstabe start);
// Mid-walk at `hier`, the edges left in `rest`: that no walk through them is possible any
// more, and why.
[[nodiscard]] QString Auswegtext(const Startmoeglichkeiten& rest, Buchstabe hier);

// One sentence for a judgement of `kante`, made at the walk's current end ("Diese Kante hängt
// nicht an C.", along arrows "Dieser Pfeil zeigt nach C. Du kannst ihn nur von D aus
// ablaufen."). Erlaubt has no sentence: the empty string.
[[nodiscard]] QString Urteilstext(const Uebung& u, Urteil urteil, int kante);
// Where the walk stands: before the start where to start, after a start from which no walk
// goes through all edges why and where instead, what to do next, that from here no walk is
// possible any more and why, being stuck, or the congratulation.
[[nodiscard]] QString Standtext(const Uebung& u);
// Where the walk stands and how many edges are left ("Du bist bei C. Noch 7 Kanten."), and
// nothing of whether all of them can still be walked: "Selbst versuchen" keeps that back.
[[nodiscard]] QString Unterwegstext(const Uebung& u);
// The tip as a sentence ("Tipp: Nimm die Kante von C nach D."), before the start where to
// start, or when Tipp() finds no edge why not.
[[nodiscard]] QString Tipptext(const Uebung& u);
// The refusal of Beginne: "An X hängt keine Kante.", along arrows "Bei X führt kein Pfeil
// hinaus."
[[nodiscard]] QString KeinStarttext(Buchstabe b, bool pfeile);

// After a walk through all edges: "Das war Weg 17 von 44." and whether it is new among the
// `gefunden` different ways found so far (this one included); empty without a number or an
// exact count.
[[nodiscard]] QString Wegfundtext(const Ganzzahl& nummer, const Wegzahl& zahl, int gefunden,
                                  bool neu);
// The count for the playback bar: "Weg 17 von 44 ab A" for way `nummer`, "44 Wege ab A"
// without a number, and past the budget "Mehr als 4.022.312 Wege ab A": every state the
// budget left unexplored still has a walk, so the true count is larger than the one reached.
[[nodiscard]] QString Wegzahltext(Buchstabe start, const Ganzzahl& nummer, const Wegzahl& zahl);

}  // namespace eulerkreis::sprache
