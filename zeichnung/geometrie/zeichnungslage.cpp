// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

QPointF Zeichnungslage::AufLeinwand(QPointF imRaum) const {
    // Nothing is clamped: in a room at (10, 20) sized 200 by 100, (0.5, 0.25) gives (110, 45).
    return Raum.topLeft() + QPointF(imRaum.x() * Raum.width(), imRaum.y() * Raum.height());
}

QPointF Zeichnungslage::ImRaum(QPointF aufLeinwand) const {
    const QPointF p = aufLeinwand - Raum.topLeft();
    // A side without extent yields the middle, which avoids a division by zero.
    return {Raum.width() > 0 ? p.x() / Raum.width() : 0.5,
            Raum.height() > 0 ? p.y() / Raum.height() : 0.5};
}

}  // namespace eulerkreis::zeichnung
