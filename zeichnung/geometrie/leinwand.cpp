// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/leinwand.h"

#include <algorithm>

namespace eulerkreis::zeichnung {

// Takes the text line and the gaps above and below it off the widget's height.
QRectF Leinwand(const QSizeF& widget, double textzeilenHoehe) {
    const double hoehe = widget.height() - textzeilenHoehe - 2 * Abstand;
    // Height 30 with a text line of 20 leaves -2, which becomes 0.
    return {0, 0, std::max(0.0, widget.width()), std::max(0.0, hoehe)};
}

}  // namespace eulerkreis::zeichnung
