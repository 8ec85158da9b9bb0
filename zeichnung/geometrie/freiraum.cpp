// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/freiraum.h"

#include <algorithm>

namespace eulerkreis::zeichnung {

namespace {

constexpr int Raster = 20;  // steps across each side; the room's border itself is left out
// An edge passes by a node's rim, not its centre, so edges count a little less than nodes.
constexpr double KantenGewicht = 1.5;

double AbstandZurStrecke(QPointF p, const QLineF& strecke) {
    const QPointF ab = strecke.p2() - strecke.p1();
    const double quadrat = QPointF::dotProduct(ab, ab);
    const double t =
        quadrat > 0 ? std::clamp(QPointF::dotProduct(p - strecke.p1(), ab) / quadrat, 0.0, 1.0) : 0;
    return QLineF(p, strecke.p1() + ab * t).length();
}

}  // namespace

QPointF FreierOrt(std::span<const QPointF> knoten, std::span<const QLineF> kanten) {
    QPointF bester(0.5, 0.5);
    double weiteste = -1;
    for (int i = 1; i < Raster; ++i) {
        for (int j = 1; j < Raster; ++j) {
            const QPointF p(static_cast<double>(i) / Raster, static_cast<double>(j) / Raster);
            double naechste = 2;
            for (const QPointF& ort : knoten) {
                naechste = std::min(naechste, QLineF(p, ort).length());
            }
            for (const QLineF& kante : kanten) {
                naechste = std::min(naechste, KantenGewicht * AbstandZurStrecke(p, kante));
            }
            // Ties go to the point nearest the centre, so an empty room keeps it there.
            const double mitte = QLineF(p, QPointF(0.5, 0.5)).length();
            if (naechste > weiteste + 1e-9 ||
                (naechste > weiteste - 1e-9 && mitte < QLineF(bester, {0.5, 0.5}).length())) {
                weiteste = naechste;
                bester = p;
            }
        }
    }
    return bester;
}

}  // namespace eulerkreis::zeichnung
