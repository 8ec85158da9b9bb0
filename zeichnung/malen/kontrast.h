// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Contrast of two colours as WCAG 2.1 measures it, and colours moved until they reach one.
#pragma once

#include <QColor>

namespace eulerkreis::zeichnung {

// Lines and marks must stand out this much from what they are drawn on.
inline constexpr double MindestKontrast = 3.0;

// Relative luminance of the colour's sRGB channels, 0 for black to 1 for white.
[[nodiscard]] double Leuchtdichte(const QColor& farbe);
// From 1 (alike) to 21 (black on white), the same either way round.
[[nodiscard]] double Kontrast(const QColor& a, const QColor& b);
// `farbe` itself if it stands out from `grund` by `mindestens`; else `farbe` mixed towards
// white on a dark ground or black on a light one, just as far as needed, keeping its hue as
// long as possible.
[[nodiscard]] QColor MitKontrast(const QColor& farbe, const QColor& grund, double mindestens);

}  // namespace eulerkreis::zeichnung
