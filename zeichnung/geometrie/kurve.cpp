// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/kurve.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace eulerkreis::zeichnung {

namespace {

// de Casteljau: the control points of the part [0, t] of a cubic.
Kubik Bis(const Kubik& p, double t) {
    const QPointF a = p[0] + (p[1] - p[0]) * t;
    const QPointF b = p[1] + (p[2] - p[1]) * t;
    const QPointF c = p[2] + (p[3] - p[2]) * t;
    const QPointF ab = a + (b - a) * t;
    const QPointF bc = b + (c - b) * t;
    return {p[0], a, ab, ab + (bc - ab) * t};
}

}  // namespace

double Laenge(QPointF v) {
    return std::sqrt(QPointF::dotProduct(v, v));  // hypot's care for overflow costs here
}

QPointF Einheit(QPointF v) {
    const double l = Laenge(v);
    return l > 1e-9 ? v / l : QPointF();
}

QPointF Richtung(double grad) {
    return {std::cos(qDegreesToRadians(grad)), std::sin(qDegreesToRadians(grad))};
}

double Winkel(QPointF v) {
    return qRadiansToDegrees(std::atan2(v.y(), v.x()));
}

Kubik Umgekehrt(const Kubik& p) {
    return {p[3], p[2], p[1], p[0]};
}

Kubik AusQuadratisch(QPointF a, QPointF q, QPointF b) {
    return {a, a + (q - a) * (2.0 / 3), b + (q - b) * (2.0 / 3), b};
}

QPointF PunktBei(const Kubik& p, double t) {
    const double s = 1 - t;
    return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) +
           p[3] * (t * t * t);
}

QPointF RichtungBei(const Kubik& p, double t) {
    const double s = 1 - t;
    const QPointF ableitung =
        (p[1] - p[0]) * (s * s) + (p[2] - p[1]) * (2 * s * t) + (p[3] - p[2]) * (t * t);
    const QPointF richtung = Einheit(ableitung);
    return richtung.isNull() ? Einheit(p[3] - p[0]) : richtung;
}

Kubik Teil(const Kubik& p, double von, double bis) {
    von = std::clamp(von, 0.0, 1.0);
    bis = std::clamp(bis, von, 1.0);
    Kubik teil = Bis(p, bis);
    if (bis > 0) {
        // The part [von, bis] is what remains of [0, bis] after cutting off its start.
        teil = Umgekehrt(Bis(Umgekehrt(teil), 1 - von / bis));
    }
    return teil;
}

QPainterPath Stueck(const Kubik& p, double von, double bis) {
    const Kubik teil = Teil(p, von, bis);
    QPainterPath pfad(teil[0]);
    pfad.cubicTo(teil[1], teil[2], teil[3]);
    return pfad;
}

double Laenge(const Kubik& p) {
    constexpr int Teile = 8;  // a polyline this fine is within a per cent for these curves
    double laenge = 0;
    for (int i = 0; i < Teile; ++i) {
        laenge += Laenge(PunktBei(p, (i + 1.0) / Teile) - PunktBei(p, double(i) / Teile));
    }
    return laenge;
}

}  // namespace eulerkreis::zeichnung
