// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/zeichnungslage.h"

namespace eulerkreis::zeichnung {

// Converts between room units and canvas points; both directions must pick the same rectangle,
// Feld or, while that is empty, Raum, to undo each other.
QPointF Zeichnungslage::AufLeinwand(QPointF imRaum) const {
    const QRectF& f = Feld.isEmpty() ? Raum : Feld;
    return f.topLeft() + QPointF(imRaum.x() * f.width(), imRaum.y() * f.height());
}

QPointF Zeichnungslage::ImRaum(QPointF aufLeinwand) const {
    const QRectF& f = Feld.isEmpty() ? Raum : Feld;
    const QPointF p = aufLeinwand - f.topLeft();
    // A side without positive length cannot scale back, so its coordinate becomes the middle, 0.5.
    return {f.width() > 0 ? p.x() / f.width() : 0.5, f.height() > 0 ? p.y() / f.height() : 0.5};
}

}  // namespace eulerkreis::zeichnung
