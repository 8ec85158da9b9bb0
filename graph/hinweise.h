// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Lines that are likely typing slips. They never change what is read: the reading takes
// them as they are, and the window only warns about them, one warning per kind.
#pragma once

#include <vector>

#include "graph/graph.h"

namespace eulerkreis {

enum class Hinweisart {
    Trennzeichen,     // an edge's second character is a space or a separator: "A B", "A-B"
    Schreibweise,     // an edge names a letter that differs from a listed node only in case
    NurInKanten,      // an edge names a letter the node list does not hold
    Umbruch,          // the line is a wrapped piece of a longer typed line
    DoppelterKnoten,  // a node line repeats the letter of an earlier node line
};

// One kind of slip in one list, with every line it was found in (1-based, counted as the
// reading counts them) and, where the kind is about letters, the letters in question.
struct Hinweis {
    Hinweisart Art = Hinweisart::Trennzeichen;
    Liste InListe = Liste::Kanten;
    std::vector<int> Zeilen;
    std::vector<Buchstabe> Buchstaben;

    friend bool operator==(const Hinweis&, const Hinweis&) = default;
};

// Which lines of a list are wrapped pieces, i.e. continue the typed line before them on
// screen (1-based). Only the window knows; without it, no Umbruch is found.
struct Umbrueche {
    std::vector<int> Knoten;
    std::vector<int> Kanten;
};

// The slips among the lines the reading takes (the first MaxKnoten and MaxKanten lines that
// are not empty), in the order of Hinweisart, node list before edge list. Letters a node
// list leaves out are only worth a warning when there is a node list at all.
[[nodiscard]] std::vector<Hinweis> FindeHinweise(const Zeilen& knotenZeilen,
                                                 const Zeilen& kantenZeilen,
                                                 const Umbrueche& umbrueche = {});

}  // namespace eulerkreis
