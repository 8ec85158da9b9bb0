// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What in the drawing is picked: one node, one edge, or nothing. The mouse selects it and
// the keyboard moves it, so editing, the practice walk and screen readers share one notion.
#pragma once

namespace eulerkreis::zeichnung {

struct Auswahl {
    enum class Art { Keine, Knoten, Kante };

    Art Was = Art::Keine;
    int Index = -1;  // into the layout's nodes or edges

    [[nodiscard]] static Auswahl Knoten(int i) { return {Art::Knoten, i}; }
    [[nodiscard]] static Auswahl Kante(int k) { return {Art::Kante, k}; }
    [[nodiscard]] bool Leer() const { return Was == Art::Keine; }
    friend bool operator==(const Auswahl&, const Auswahl&) = default;
};

}  // namespace eulerkreis::zeichnung
