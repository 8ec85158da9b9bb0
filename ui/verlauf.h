// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's own undo: each mouse edit, loaded example and opened file is one step,
// kept as whole snapshots of both lists and the node places before and after it.
//
// The lists keep their own undo for typing. A step is only taken back while both lists
// still hold exactly its "after" text; once the user has typed since, the drawing refuses
// and forgets its steps, so no undo ever puts together lists the user never saw.
#pragma once

#include <QPointF>
#include <QString>
#include <map>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis::ui {

// Where the user put letters, in units of the drawing's room; letters not in it stand on
// the circle.
using Lagen = std::map<Buchstabe, QPointF>;

struct Werkstand {
    QString Knoten, Kanten;
    Lagen Orte;

    bool operator==(const Werkstand&) const = default;
};

class Verlauf {
public:
    enum class Antwort { Getan, Nichts, Veraltet };

    // Records a step; a step that changed nothing is not one. Clears the redo side.
    void Merke(const Werkstand& vorher, const Werkstand& nachher);
    // The state to go back to, if the lists still hold the step's after-text (`jetzt`).
    Antwort Zurueck(const Werkstand& jetzt, Werkstand& ziel);
    Antwort Vor(const Werkstand& jetzt, Werkstand& ziel);
    void Vergiss();

    [[nodiscard]] bool KannZurueck() const { return !zurueck_.empty(); }
    [[nodiscard]] bool KannVor() const { return !vor_.empty(); }

private:
    struct Schritt {
        Werkstand Vorher, Nachher;
    };
    std::vector<Schritt> zurueck_, vor_;
};

}  // namespace eulerkreis::ui
