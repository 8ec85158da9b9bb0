// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/pfeilspitze.h"

#include <algorithm>

namespace eulerkreis::zeichnung {

namespace {

// The parameter, counted back from the curve's end, where the curve is `abstand` away from
// its end point in a straight line; 0 when the whole curve stays closer.
double ZurueckUm(const Kubik& kurve, double abstand) {
    if (abstand <= 0) {
        return 1;
    }
    constexpr int Schritte = 64;
    const QPointF ende = kurve[3];
    double nah = 1;
    for (int i = Schritte - 1; i >= 0; --i) {
        const double t = static_cast<double>(i) / Schritte;
        if (Laenge(PunktBei(kurve, t) - ende) >= abstand) {
            double fern = t;
            for (int j = 0; j < 30; ++j) {
                const double mitte = (fern + nah) / 2;
                (Laenge(PunktBei(kurve, mitte) - ende) >= abstand ? fern : nah) = mitte;
            }
            return (fern + nah) / 2;
        }
        nah = t;
    }
    return 0;
}

}  // namespace

double Pfeillaenge(const Zeichnungslage& z) {
    return std::max(8 * z.Strich, z.Pfeil);
}

Pfeilspitze SpitzeAm(const Kubik& kurve, double laenge, double rand) {
    Pfeilspitze s;
    const double tSpitze = ZurueckUm(kurve, rand);
    s.Spitze = PunktBei(kurve, tSpitze);
    // The head points along the chord from its base to its tip: on a tight loop the
    // tangent at the rim alone would turn it away from the line it ends.
    const double tBasis = ZurueckUm(kurve, rand + laenge);
    QPointF richtung = Einheit(s.Spitze - PunktBei(kurve, tBasis));
    if (richtung.isNull()) {
        richtung = RichtungBei(kurve, 1);
    }
    const QPointF quer(-richtung.y(), richtung.x());
    const QPointF basis = s.Spitze - richtung * laenge;
    s.Links = basis + quer * (0.375 * laenge);
    s.Rechts = basis - quer * (0.375 * laenge);
    // The line reaches well into the head, where the head is wider than the line.
    s.LinieBis = ZurueckUm(kurve, rand + 0.7 * laenge);
    return s;
}

Pfeilspitze SpitzeDerKante(const Zeichnungslage& z, const Kantenlage& kante) {
    // The node's rim is drawn up to two line widths wide, centred on the circle. On a short
    // curve, a loop above all when zoomed, a full head would lie along the rim instead of
    // pointing into the node.
    return SpitzeAm(kante.Punkte, std::min(Pfeillaenge(z), 0.25 * kante.Laenge()), z.Strich);
}

}  // namespace eulerkreis::zeichnung
