// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How the drawing widget shares its area: the canvas above, the text line at the bottom.
#pragma once

#include <QRectF>
#include <QSizeF>

namespace eulerkreis::zeichnung {

// Space between the canvas and the text line, and around the text line.
inline constexpr double Abstand = 6;

// The canvas of a drawing widget of the given size whose text line, of the given height,
// sits at the bottom.
[[nodiscard]] QRectF Leinwand(const QSizeF& widget, double textzeilenHoehe);

}  // namespace eulerkreis::zeichnung
