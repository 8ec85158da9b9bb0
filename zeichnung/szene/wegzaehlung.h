// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The scene's part for "Wie viele Wege?": the walks through all edges from the start of the
// walk played, counted when asked within the counter's budget (under one frame), the
// number of the walk played among them, and the walks before and after it in their fixed
// order (see Wegzaehler). Along arrows the count is exact at every size and needs no budget
// (see Pfeilzaehler).
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "graph/ganzzahl.h"
#include "graph/graph.h"
#include "graph/pfeilzahl.h"
#include "graph/wegzahl.h"

namespace eulerkreis::zeichnung {

class Wegzaehlung {
public:
    // Counts the walks from `start` on `g`, along its arrows when `pfeile`, and finds the
    // number of the one that walks `kanteJeSchritt`.
    void Zaehle(const TGraph& g, Buchstabe start, const std::vector<int>& kanteJeSchritt,
                bool pfeile = false);
    void Vergiss();

    [[nodiscard]] bool Gezaehlt() const { return zaehler_ || pfeilzaehler_; }
    // "Weg 17 von 44 ab A", or "Mehr als 4000 Wege ab A" (never along arrows); nothing
    // before the count.
    [[nodiscard]] QString Text() const;
    // Way n-1 or n+1 in the fixed order; nothing past either end or without an exact count.
    [[nodiscard]] bool HatNachbarweg(bool vor) const;
    // That way, which then is the one played; false if there is none.
    bool Nachbarweg(bool vor, TWeg& weg);

private:
    std::optional<Wegzaehler> zaehler_;
    std::optional<Pfeilzaehler> pfeilzaehler_;
    Buchstabe start_ = KeinBuchstabe;
    Wegzahl zahl_;
    Ganzzahl nummer_ = 0;  // 0: the walk played has no number (count not exact)
};

}  // namespace eulerkreis::zeichnung
