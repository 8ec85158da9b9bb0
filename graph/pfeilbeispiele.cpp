// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/pfeilbeispiele.h"

#include <cmath>
#include <numbers>

namespace eulerkreis {

namespace {

// The digits 0 .. ziffern-1 round a circle, 0 at the top, and every code of two digits.
Pfeilbeispielgraph Schloss(Pfeilbeispiel name, int ziffern) {
    Pfeilbeispielgraph b{name, {}};
    b.Inhalt.Pfeile = true;
    for (int a = 0; a < ziffern; ++a) {
        const Buchstabe erste = static_cast<Buchstabe>(U'0' + a);
        b.Inhalt.Knoten.push_back({erste});
        for (int z = 0; z < ziffern; ++z) {
            b.Inhalt.Kanten.push_back({erste, static_cast<Buchstabe>(U'0' + z)});
        }
        const double winkel = 2 * std::numbers::pi * a / ziffern;
        // Kept to four decimals, as a file keeps a place.
        const auto vier = [](double x) { return std::round(x * 10000) / 10000; };
        b.Inhalt.Orte.push_back(
            {erste, vier(0.5 + 0.4 * std::sin(winkel)), vier(0.5 - 0.4 * std::cos(winkel))});
    }
    return b;
}

}  // namespace

const std::vector<Pfeilbeispielgraph>& Pfeilbeispiele() {
    static const std::vector<Pfeilbeispielgraph> beispiele = [] {
        std::vector<Pfeilbeispielgraph> b;
        b.push_back(Schloss(Pfeilbeispiel::Zahlenschloss, 10));
        b.push_back(Schloss(Pfeilbeispiel::DreiZiffern, 3));
        // A ring Bahnhof → Markt → Kirche → Rathaus → Bahnhof, and a loop Markt → Schule →
        // Post → Markt with a short cut Kirche → Post.
        // The letters only: words in the lists would stay in one language.
        Pfeilbeispielgraph stadt{Pfeilbeispiel::Stadt,
                                 {{U"B", U"M", U"K", U"R", U"S", U"P"},
                                  {U"BM", U"MK", U"KR", U"RB", U"MS", U"SP", U"PM", U"KP"},
                                  {{U'B', 0.15, 0.85},
                                   {U'M', 0.5, 0.55},
                                   {U'K', 0.5, 0.15},
                                   {U'R', 0.15, 0.35},
                                   {U'S', 0.85, 0.85},
                                   {U'P', 0.85, 0.4}}}};
        stadt.Inhalt.Pfeile = true;
        b.push_back(std::move(stadt));
        return b;
    }();
    return beispiele;
}

const Pfeilbeispielgraph& PfeilbeispielNamens(Pfeilbeispiel name) {
    for (const Pfeilbeispielgraph& b : Pfeilbeispiele()) {
        if (b.Name == name) {
            return b;
        }
    }
    return Pfeilbeispiele().front();  // every key has its example (tested)
}

}  // namespace eulerkreis
