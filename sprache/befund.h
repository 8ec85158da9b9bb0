// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The core's findings in words (context "Befund"). The core (graph/) knows no language and
// no Qt: it returns what it found as data (LeseErgebnis, Diagnose, Hinweis, Doppelkanten,
// the found circuit), and this layer alone turns that into sentences, through Qt's
// catalogues (German is the source, shown as it is; %n plurals take their German forms from
// eulerkreis_de.ts). So each sentence is made in one place, the core's tests test what it
// finds and this layer's tests what it says.
#pragma once

#include <QString>
#include <vector>

#include "graph/diagnose.h"
#include "graph/eulersch.h"
#include "graph/graph.h"
#include "graph/hinweise.h"

namespace eulerkreis::sprache {

// One sentence that tells the user which line is wrong and why ("Zeile 3: …").
[[nodiscard]] QString Fehlertext(const LeseErgebnis& ergebnis);

// The finding as one line: why there is no Euler circuit ("Ungerader Grad: A, C. Für einen
// Eulerkreis müssen alle Grade gerade sein." and/or "Die Kanten bilden 2 Teile."), plus the
// Euler path when one exists, or a short confirmation when there is a circuit.
[[nodiscard]] QString Befundtext(const TGraph& g);
// The same, for a graph whose diagnosis `d` is already at hand.
[[nodiscard]] QString Befundtext(const TGraph& g, const Diagnose& d);

// The two sentences that edges and arrows share, made once so they are one translation each:
// that there is nothing to walk, and that `weg` is an Euler path from `von` to `nach`.
[[nodiscard]] QString OhneKantenText();
[[nodiscard]] QString Eulerwegsatz(Buchstabe von, Buchstabe nach, const TWeg& weg);

// The found circuit as one line: its length and where it starts.
[[nodiscard]] QString Kreistext(const TWeg& W);

// One warning about a likely typing slip, naming its lines and letters
// ("Warnung, Kante in Zeile 3: ...").
[[nodiscard]] QString Hinweistext(const Hinweis& hinweis);

// What each answer says, the closed walk and the walk at once: "Für einen Rundweg läufst
// du 2 Kanten zweimal ab (A–B, C–D). Für einen Weg mit anderem Ende reicht 1 (A–B)."
// For edges in pieces, that no walk covers them and "Ergänzen" joins them.
[[nodiscard]] QString DoppeltGehenText(const TGraph& g, const Doppelkanten& kreis,
                                       const Doppelkanten& weg, int anzTeile);
[[nodiscard]] QString ErgaenzenText(const std::vector<TKante>& kreis,
                                    const std::vector<TKante>& weg);

}  // namespace eulerkreis::sprache
