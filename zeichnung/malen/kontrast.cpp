// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/malen/kontrast.h"

#include <algorithm>
#include <cmath>

namespace eulerkreis::zeichnung {

namespace {

double Linear(double kanal) {
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

QColor Mische(const QColor& a, const QColor& b, double anteil) {
    auto kanal = [anteil](double x, double y) { return static_cast<float>(x + (y - x) * anteil); };
    return QColor::fromRgbF(kanal(a.redF(), b.redF()), kanal(a.greenF(), b.greenF()),
                            kanal(a.blueF(), b.blueF()));
}

}  // namespace

double Leuchtdichte(const QColor& farbe) {
    const QColor rgb = farbe.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MitKontrast(const QColor& farbe, const QColor& grund, double mindestens) {
    if (Kontrast(farbe, grund) >= mindestens) {
        return farbe;
    }
    // Away from the ground: towards white on a ground darker than mid-grey, where white
    // reaches the most contrast, else towards black.
    const bool dunkel = Kontrast(Qt::white, grund) >= Kontrast(Qt::black, grund);
    const QColor ziel = dunkel ? QColor(Qt::white) : QColor(Qt::black);
    // Contrast grows with the share of the target, so halve the interval towards the
    // smallest share that suffices.
    double zuwenig = 0;
    double genug = 1;
    for (int schritt = 0; schritt < 20; ++schritt) {
        const double mitte = (zuwenig + genug) / 2;
        (Kontrast(Mische(farbe, ziel, mitte), grund) >= mindestens ? genug : zuwenig) = mitte;
    }
    return Mische(farbe, ziel, genug);
}

}  // namespace eulerkreis::zeichnung
