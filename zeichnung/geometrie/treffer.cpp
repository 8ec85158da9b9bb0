// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/treffer.h"

#include <QLineF>
#include <algorithm>
#include <limits>

namespace eulerkreis::zeichnung {

namespace {

// A cubic of a small drawing bends little between these many samples.
constexpr int Stuetzstellen = 32;

double AbstandZurStrecke(QPointF a, QPointF b, QPointF p) {
    const QPointF ab = b - a;
    const double laenge2 = QPointF::dotProduct(ab, ab);
    // Clamping makes a point beyond an end measure to that end: from (0, 0) to (10, 0), the point
    // (14, 3) gives t = 1.4, cut to 1, and distance 5. Coinciding ends take t = 0, which avoids
    // dividing by zero.
    const double t =
        laenge2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / laenge2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + ab * t).length();
}

}  // namespace

double AbstandZurKante(const Kantenlage& kante, QPointF punkt) {
    double best = std::numeric_limits<double>::infinity();
    QPointF vorher = kante.PunktBei(0);
    // Each chord starts where the last one ended, so the 32 chords leave no gap and no sample is
    // computed twice.
    for (int i = 1; i <= Stuetzstellen; ++i) {
        const QPointF hier = kante.PunktBei(static_cast<double>(i) / Stuetzstellen);
        best = std::min(best, AbstandZurStrecke(vorher, hier, punkt));
        vorher = hier;
    }
    return best;
}

Auswahl TrefferBei(const Zeichnungslage& lage, QPointF punkt, double toleranz) {
    for (int i = static_cast<int>(lage.Knoten.size()) - 1; i >= 0; --i) {
        if (QLineF(punkt, lage.Knoten[i].Mitte).length() <= lage.Radius) {
            return Auswahl::Knoten(i);
        }
    }
    Auswahl naechste;
    double best = toleranz;
    for (int k = 0; k < static_cast<int>(lage.Kanten.size()); ++k) {
        // The limit shrinks with each hit, and on a tie the later edge wins: distances 4, 6, 4
        // with tolerance 5 pick index 2.
        if (const double d = AbstandZurKante(lage.Kanten[k], punkt); d <= best) {
            best = d;
            naechste = Auswahl::Kante(k);
        }
    }
    return naechste;
}

}  // namespace eulerkreis::zeichnung
