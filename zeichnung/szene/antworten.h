// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The scene's part for "Wie wird er eulersch?": after the check on a graph without an Euler
// circuit the two answers may be asked for; each is worked out only when asked, and gives
// the marks to draw, the sentence for the text line and the edge lines it would append.
// Along arrows "Doppelt gehen" may drive an arrow more than once more: it is marked, and
// its line appended, once for each extra drive.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "graph/lesung.h"
#include "zeichnung/szene/anzeige.h"

namespace eulerkreis::zeichnung {

// Edges as pairs of letters, for the edge lines an answer appends; an arrow from the first
// letter to the second.
using Kantenpaare = std::vector<std::pair<Buchstabe, Buchstabe>>;

class Antworten {
public:
    enum class Art { Keine, DoppeltGehen, Ergaenzen };

    // After the check: offered when `moeglich`; `befundtext` is the text line an answer's
    // sentence follows.
    void Biete(bool moeglich, const QString& befundtext);
    // The lists, the walk or the mode changed: the offer ends, the marks go.
    void Vergiss(Anzeige& anzeige);

    [[nodiscard]] bool Moeglich() const { return moeglich_; }
    [[nodiscard]] Art Gezeigt() const { return art_; }
    [[nodiscard]] const Kantenpaare& Vorgeschlagen() const { return vorgeschlagen_; }

    // Answer `art` of the reading (worked out there once) with its marks in `anzeige`;
    // returns the text line, or nothing when it is not offered or shown already.
    [[nodiscard]] std::optional<QString> Zeige(Art art, const Lesung& lesung, Anzeige& anzeige);

private:
    bool moeglich_ = false;
    Art art_ = Art::Keine;
    QString befundtext_;
    Kantenpaare vorgeschlagen_;
};

}  // namespace eulerkreis::zeichnung
