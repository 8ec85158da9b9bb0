// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Editing the two lists as whole lines: what the drawing's mouse and keys do to the graph.
// The lists stay the one model: every edit only adds or removes whole lines, so the
// reading and all its rules apply unchanged, and no other line moves or changes.
//
// Lines are the lists' logical lines: the text split at its line breaks, so "A\nB\n" is
// {"A", "B", ""} and "A\nB" is {"A", "B"}; a line may carry trailing text or be empty.
// The empty text is {""} (or {}). A new line goes right after the last line with text, as
// if typed there: a final line break stays final, empty lines after the text stay after
// it, and into the empty text it goes as "C\n".
#pragma once

#include <string>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis {

enum class Aenderungsart { Einfuegen, Entfernen };

// One whole-line edit. Einfuegen puts Text as a new line at 0-based index Zeile (Zeile ==
// the list's size appends it after the last line); Entfernen takes line Zeile away and
// leaves Text empty. Zeile counts in the list as the edits before it have left it.
//
// In a text document whose blocks are the lines: Einfuegen at an existing line inserts
// Text and a line break at that line's start; at the end it inserts a line break and
// Text after the last line (into a list of no lines, Text alone). Entfernen takes the line and one
// adjoining line break (the one after it, or for the last line the one before it).
struct Zeilenaenderung {
    Liste InListe = Liste::Knoten;
    int Zeile = 0;
    Aenderungsart Art = Aenderungsart::Einfuegen;
    std::u32string Text;

    bool operator==(const Zeilenaenderung&) const = default;
};

// Why an edit is refused, as data (the sentence is the text layer's, sprache/ablehnung.h).
enum class Ablehnungsgrund {
    Keiner,
    KeinPlatzFuerKnoten,   // MaxKnoten nodes are listed
    KeinPlatzFuerKanten,   // MaxKanten edges are listed
    KeinPlatzFuerZeichen,  // the list InListe would outgrow MaxListenzeichen
};

// The answer to an edit: either refused for a reason (nothing changes), or the line edits
// to apply one after another, as one step for the undo. An edit that finds nothing to do
// (a node that is not there) is not refused and has no edits.
struct Listenbearbeitung {
    Ablehnungsgrund Ablehnung = Ablehnungsgrund::Keiner;
    std::vector<Zeilenaenderung> Aenderungen{};
    Buchstabe NeuerBuchstabe = KeinBuchstabe;  // the letter NeuerKnoten chose
    Liste InListe = Liste::Knoten;             // the list a refusal is about

    [[nodiscard]] bool Abgelehnt() const { return Ablehnung != Ablehnungsgrund::Keiner; }
};

// The letter for a new node: A to Z in order, then a to z, then the Latin letters from
// À on; the first that no node line and no edge line uses as one of its letters.
[[nodiscard]] Buchstabe FreierBuchstabe(const Zeilen& knoten, const Zeilen& kanten);

// Appends a node line of the free letter; refused when MaxKnoten nodes are listed.
[[nodiscard]] Listenbearbeitung NeuerKnoten(const Zeilen& knoten, const Zeilen& kanten);

// Appends the edge line "ab" (a == b: a loop); refused when MaxKanten edges are listed.
[[nodiscard]] Listenbearbeitung NeueKante(const Zeilen& kanten, Buchstabe a, Buchstabe b);

// Removes edge k (0-based, counted as the reading counts: non-empty edge lines). A line
// that wraps in a narrow list is still one line here: edge k is the k-th logical line.
[[nodiscard]] Listenbearbeitung EntferneKante(const Zeilen& kanten, int k);

// Removes every node line of letter x and every edge line that has x as its first or
// second letter: edge lines first, then node lines, each list from the bottom up.
[[nodiscard]] Listenbearbeitung EntferneKnoten(const Zeilen& knoten, const Zeilen& kanten,
                                               Buchstabe x);

// Applies the edits to lists of lines in order (for tests and for a preview).
void WendeAn(const std::vector<Zeilenaenderung>& aenderungen, Zeilen& knoten, Zeilen& kanten);

}  // namespace eulerkreis
