// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Arithmetic on cubic Bézier curves, the one shape every edge of the drawing is made of.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <array>

namespace eulerkreis::zeichnung {

using Kubik = std::array<QPointF, 4>;

[[nodiscard]] double Laenge(QPointF v);
// v scaled to length 1, or the null vector for (nearly) null v.
[[nodiscard]] QPointF Einheit(QPointF v);
// The unit vector at `grad` degrees, clockwise from the x axis on screen.
[[nodiscard]] QPointF Richtung(double grad);
[[nodiscard]] double Winkel(QPointF v);

[[nodiscard]] Kubik Umgekehrt(const Kubik& p);
// A quadratic curve from a to b through control point q, as a cubic.
[[nodiscard]] Kubik AusQuadratisch(QPointF a, QPointF q, QPointF b);

[[nodiscard]] QPointF PunktBei(const Kubik& p, double t);
// Unit tangent at t, pointing from p[0] towards p[3].
[[nodiscard]] QPointF RichtungBei(const Kubik& p, double t);
// The part of the curve from parameter `von` to `bis`, clamped to 0 <= von <= bis <= 1.
[[nodiscard]] Kubik Teil(const Kubik& p, double von, double bis);
[[nodiscard]] QPainterPath Stueck(const Kubik& p, double von, double bis);
// The curve's length, closely enough to place things along it.
[[nodiscard]] double Laenge(const Kubik& p);

}  // namespace eulerkreis::zeichnung
