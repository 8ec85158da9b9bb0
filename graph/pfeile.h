// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One-way streets: the same lists read as arrows. An edge line "AB" is an arrow from A to B,
// "BA" the other way, "AA" a loop; repeated lines are parallel arrows. The record is the
// same TGraph: TKante::Anfang is where an arrow starts, TKante::Ende where it points.
//
// An Euler circuit along the arrows exists exactly when every letter has as many arrows in
// as out and all arrows hang together (weakly: as if they were edges; with balanced letters
// that is enough to reach every letter along the arrows). An Euler path that is no circuit
// exists when exactly one letter has one arrow more out than in (where it starts), one has
// one more in than out (where it ends), every other letter is balanced and the arrows hang
// together. What is found is data; sprache/ says it in words.
#pragma once

#include <vector>

#include "graph/bruecken.h"
#include "graph/diagnose.h"
#include "graph/graph.h"
#include "graph/suchzug.h"

namespace eulerkreis {

// One letter of the graph, with its arrows (Rein, Raus). A loop adds one arrow in and one out.
using Pfeilbefund = Knotenbefund;

// A letter whose arrows do not balance, and by how many.
struct Pfeilueberhang {
    Buchstabe Name = KeinBuchstabe;
    int Um = 0;  // always > 0

    friend bool operator==(const Pfeilueberhang&, const Pfeilueberhang&) = default;
};

enum class Pfeilart {
    Kreis,   // balanced and in one piece (no arrows at all: the empty circuit)
    Weg,     // an Euler path from Start to Ende, no circuit
    Keiner,  // neither
};

// The diagnosis of the arrows: what DiagnoseEulerkreis(g, true) finds (every letter in the
// order of the undirected diagnosis with its Rein and Raus, the pieces of the arrows taken as
// edges), and whether a circuit, a path or neither exists.
struct Pfeildiagnose : Diagnose {
    Pfeilart Art = Pfeilart::Kreis;
    // Pfeilart::Weg: the letter with one more arrow out (the start) and the one with one
    // more in (the end); KeinBuchstabe otherwise.
    Buchstabe Start = KeinBuchstabe;
    Buchstabe Ende = KeinBuchstabe;

    // The letters with more arrows in than out, by how many, in the order of Knoten.
    [[nodiscard]] std::vector<Pfeilueberhang> MehrRein() const;
    // The letters with more arrows out than in, by how many, in the order of Knoten.
    [[nodiscard]] std::vector<Pfeilueberhang> MehrRaus() const;
};

[[nodiscard]] Pfeildiagnose DiagnosePfeile(const TGraph& g);

// The same answer as DiagnosePfeile(g).HatEulerkreis(), without collecting the reasons.
[[nodiscard]] bool PruefePfeilkreis(const TGraph& g);

// The search along the arrows, by the rule of SucheEulerkreis: from the first listed node
// that an arrow starts at (or, if none does, the start of the first arrow), always the
// unwalked arrow out of the current letter with the highest index; when stuck, the trail
// is rotated left by one step and the walk goes on from its new end. Each step goes in its
// arrow's direction. Returns false with an empty trail when no circuit exists. With an
// observer, it is told of every move as for edges (suchzug.h).
bool SuchePfeilkreis(const TGraph& G, TWeg& W, Suchbeobachter* beobachter = nullptr);

// All moves of SuchePfeilkreis on `g`, in order; none when the letters do not balance.
[[nodiscard]] std::vector<Suchzug> ZeichnePfeilsucheAuf(const TGraph& g);

// When the diagnosis is Pfeilart::Weg: the Euler path from its start to its end, taking
// at each letter the unwalked arrow out with the highest index (Hierholzer's walk, as
// SucheEulerweg does for edges). Returns false with an empty trail in every other case.
bool SuchePfeilweg(const TGraph& G, TWeg& W);
bool SuchePfeilweg(const TGraph& G, const Pfeildiagnose& d, TWeg& W);

// For practice along the arrows, as GanzerWegMoeglich for edges: true when the arrows that
// `gegangen` leaves unwalked can all be walked in one trail that starts at letter x: they
// hang together with x (as edges), and either every letter balances in them or x has one
// arrow more out than in, one other letter one more in than out, and every other letter
// balances. With no unwalked arrow left, true. An arrow k from x is one after which some
// arrows can no longer be reached exactly when the answer for gegangen + k at its end is no.
[[nodiscard]] bool PfeilwegMoeglich(const TGraph& g, const Gegangen& gegangen, Buchstabe x);

}  // namespace eulerkreis
