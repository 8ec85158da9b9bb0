// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/lage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <utility>

#include "zeichnung/geometrie/beschriftung.h"

namespace eulerkreis::zeichnung {

namespace {

// Proportions, in node radii. Marks and loops go outwards, so the circle keeps this much
// room between its nodes' centres and the edge of the room.
constexpr double Aussenrand = 2.5;
constexpr double KnotenAbstand = 3.6;      // smallest distance of neighbours on the circle
constexpr double GroessterRadius = 26;     // pixels: a huge room spreads the graph out instead
constexpr double RadiusJeRaum = 0.075;     // of the room's shorter side
constexpr double BogenAbstand = 1.25;      // between neighbouring parallel arcs at their middle
constexpr double AusbeulungErlaubt = 1.2;  // how far arcs may bulge beyond the circle
constexpr double SchleifenLaenge = 3.0;
constexpr double SchleifenFaecher = 64;  // degrees between loops at the same node
// Parallel edges fan out at most this many radii across, however many there are, and never
// wider than the share of their length: ten edges between two nodes stay near their line.
constexpr double FaecherBreite = 6;
constexpr double FaecherJeLaenge = 0.45;
// A lone edge whose straight line would come this close to another node's centre (in
// radii) bends round it instead of passing through it.
constexpr double Durchgang = 1.3;

struct Kreisbahn {
    QPointF mitte;
    double radius = 0;
};

double KnotenRadius(int n, double seite, double zoom) {
    double r = std::min(seite * RadiusJeRaum, GroessterRadius) * zoom;
    if (n > 1) {
        // Neighbours on the circle must stay KnotenAbstand radii apart.
        const double sinus = std::sin(std::numbers::pi / n);
        r = std::min(r, seite * sinus / (KnotenAbstand + 2 * Aussenrand * sinus));
    }
    return r;
}

// On the circle unless fixed; a fixed node points away from the room's centre, and one
// right at the centre points up.
std::vector<Knotenlage> LegeKnoten(std::span<const KnotenEingabe> knoten, const Kreisbahn& kreis,
                                   const Zeichnungslage& z, const FesteOrte& festeLagen) {
    const int n = static_cast<int>(knoten.size());
    std::vector<Knotenlage> lagen;
    for (int i = 0; i < n; ++i) {
        QPointF aussen = Richtung(-90.0 + 360.0 * i / n);
        QPointF mitte = kreis.mitte + aussen * kreis.radius;
        if (static_cast<std::size_t>(i) < festeLagen.size() && festeLagen[i]) {
            mitte = z.AufLeinwand(*festeLagen[i]);
            const QPointF weg = Einheit(mitte - kreis.mitte);
            aussen = weg.isNull() ? QPointF(0, -1) : weg;
        }
        lagen.push_back({mitte, aussen, {}, knoten[i].Gelistet});
    }
    return lagen;
}

// A loop leaves the rim and comes back to it on either side of its direction; `breite`
// below 1 makes it narrower.
Kantenlage Schleife(QPointF mitte, double r, double richtung, double breite) {
    const double randWinkel = 30 * breite;
    const double stuetzWinkel = 38 * breite;
    Kantenlage lage;
    lage.Form = Kantenform::Schleife;
    lage.Punkte = {mitte + Richtung(richtung - randWinkel) * r,
                   mitte + Richtung(richtung - stuetzWinkel) * (SchleifenLaenge * r),
                   mitte + Richtung(richtung + stuetzWinkel) * (SchleifenLaenge * r),
                   mitte + Richtung(richtung + randWinkel) * r};
    lage.Schleifenrichtung = Richtung(richtung);
    return lage;
}

// An arc whose middle lies `biegung` to the left of the line from a to b (as seen from the
// pair's lower index); zero gives the straight line.
Kantenlage Bogen(QPointF a, QPointF b, QPointF links, double biegung, double r) {
    const QPointF q = (a + b) / 2 + links * (2 * biegung);
    Kantenlage lage;
    lage.Form = biegung == 0 ? Kantenform::Gerade : Kantenform::Bogen;
    lage.Biegung = biegung;
    lage.Punkte = AusQuadratisch(a + Einheit(q - a) * r, q, b + Einheit(q - b) * r);
    return lage;
}

// The bends of m parallel edges, positive towards the circle's centre: evenly apart and
// centred on the straight line, but pushed inwards when the outermost would bulge too far
// past the circle.
std::vector<double> Biegungen(int m, double abstand, double nachAussenErlaubt) {
    std::vector<double> biegungen;
    const double aussen = abstand * (m - 1) / 2;
    const double verschiebung = std::max(0.0, aussen - nachAussenErlaubt);
    for (int k = 0; k < m; ++k) {
        biegungen.push_back((k - (m - 1) / 2.0) * abstand + verschiebung);
    }
    return biegungen;
}

// The node other than `a` and `b` whose centre lies nearest the straight line between them,
// closer than Durchgang radii: its signed distance along `links` and where along the line.
struct Hindernis {
    double seitlich = 0;
    double t = 0.5;
};

std::optional<Hindernis> ImWeg(const Zeichnungslage& z, int a, int b, QPointF links) {
    const QPointF p = z.Knoten[a].Mitte;
    const QPointF q = z.Knoten[b].Mitte;
    const QPointF pq = q - p;
    const double quadrat = QPointF::dotProduct(pq, pq);
    std::optional<Hindernis> naechster;
    for (int i = 0; i < static_cast<int>(z.Knoten.size()); ++i) {
        if (i == a || i == b || quadrat <= 0) {
            continue;
        }
        const QPointF d = z.Knoten[i].Mitte - p;
        const double t = QPointF::dotProduct(d, pq) / quadrat;
        if (t <= 0 || t >= 1) {
            continue;
        }
        const double seitlich = QPointF::dotProduct(d, links);
        if (std::abs(seitlich) < Durchgang * z.Radius &&
            (!naechster || std::abs(seitlich) < std::abs(naechster->seitlich))) {
            naechster = Hindernis{seitlich, t};
        }
    }
    return naechster;
}

void LegeParallele(const std::vector<int>& gruppe, const Zeichnungslage& z, const Kreisbahn& kreis,
                   std::span<const KantenEingabe> kanten, std::vector<Kantenlage>& lagen) {
    const int m = static_cast<int>(gruppe.size());
    const KantenEingabe erste = kanten[gruppe[0]];
    const int ia = std::min(erste.Von, erste.Nach);
    const int ib = std::max(erste.Von, erste.Nach);
    const QPointF a = z.Knoten[ia].Mitte;
    const QPointF b = z.Knoten[ib].Mitte;
    const double laenge = Laenge(b - a);
    const QPointF mitte = (a + b) / 2;
    // "Left" of the pair points to the circle's centre, or anywhere across a diameter.
    QPointF links = Einheit(QPointF(-(b - a).y(), (b - a).x()));
    if (QPointF::dotProduct(links, kreis.mitte - mitte) < 0) {
        links = -links;
    }
    std::vector<double> biegungen;
    if (m == 1) {
        // Straight, unless that would run through another node: then round it, on the side
        // away from that node.
        // The arc's offset at the node's place along it is 4t(1-t) of its middle's.
        const std::optional<Hindernis> weg = ImWeg(z, ia, ib, links);
        double biegung = 0;
        if (weg) {
            const double noetig = 2 * z.Radius - std::abs(weg->seitlich);
            const double betrag =
                std::min(noetig / std::max(0.3, 4 * weg->t * (1 - weg->t)), laenge / 2);
            biegung = weg->seitlich > 0 ? -betrag : betrag;
        }
        biegungen.push_back(biegung);
    } else {
        const double breite = std::min(FaecherBreite * z.Radius, FaecherJeLaenge * laenge);
        const double abstand = std::min(BogenAbstand * z.Radius, breite / (m - 1));
        const double bisZumKreis = kreis.radius - Laenge(mitte - kreis.mitte);
        biegungen = Biegungen(m, abstand, bisZumKreis + AusbeulungErlaubt * z.Radius);
    }
    for (int k = 0; k < m; ++k) {
        Kantenlage bogen = Bogen(a, b, links, biegungen[k], z.Radius);
        const KantenEingabe kante = kanten[gruppe[k]];
        if (kante.Von > kante.Nach) {
            bogen.Punkte = Umgekehrt(bogen.Punkte);
        }
        lagen[gruppe[k]] = bogen;
    }
}

// Loops fan out around the node's outward direction, narrower when there are many.
void LegeSchleifen(int knoten, const std::vector<int>& gruppe, Zeichnungslage& z) {
    const Knotenlage& k = z.Knoten[knoten];
    const int m = static_cast<int>(gruppe.size());
    const double faecher = m > 1 ? std::min(SchleifenFaecher, 220.0 / (m - 1)) : 0;
    const double breite = m > 1 ? std::min(1.0, faecher / 76) : 1;
    const double mitte = Winkel(k.Aussen);
    for (int j = 0; j < m; ++j) {
        z.Kanten[gruppe[j]] =
            Schleife(k.Mitte, z.Radius, mitte + (j - (m - 1) / 2.0) * faecher, breite);
    }
}

void LegeKanten(std::span<const KantenEingabe> kanten, const Kreisbahn& kreis, Zeichnungslage& z) {
    const int n = static_cast<int>(z.Knoten.size());
    std::map<std::pair<int, int>, std::vector<int>> paare;  // parallel edges, in input order
    std::map<int, std::vector<int>> schleifen;
    z.Kanten.assign(kanten.size(), {});
    for (std::size_t i = 0; i < kanten.size(); ++i) {
        const auto [von, nach] = kanten[i];
        if (von < 0 || nach < 0 || von >= n || nach >= n) {
            z.Kanten[i].Punkte.fill(kreis.mitte);
        } else if (von == nach) {
            schleifen[von].push_back(static_cast<int>(i));
        } else {
            paare[std::minmax(von, nach)].push_back(static_cast<int>(i));
        }
    }
    for (const auto& [paar, gruppe] : paare) {
        LegeParallele(gruppe, z, kreis, kanten, z.Kanten);
    }
    for (const auto& [knoten, gruppe] : schleifen) {
        LegeSchleifen(knoten, gruppe, z);
    }
}

}  // namespace

Zeichnungslage LegeZeichnung(std::span<const KnotenEingabe> knoten,
                             std::span<const KantenEingabe> kanten, const QRectF& leinwand,
                             const FesteOrte& festeLagen, double zoom) {
    const QRectF raum = leinwand.normalized();
    const double rand = std::clamp(std::min(raum.width(), raum.height()) * 0.04, 0.0, 12.0);
    Zeichnungslage z;
    z.Raum = raum.adjusted(rand, rand, -rand, -rand);
    const double seite = std::max(0.0, std::min(z.Raum.width(), z.Raum.height()));
    const int n = static_cast<int>(knoten.size());
    // Zoomed, nodes grow as far as their neighbours leave room; marks and lines grow by the
    // whole factor, the letters with their nodes.
    const double ungezoomt = KnotenRadius(n, seite, 1);
    z.Radius = KnotenRadius(n, seite, zoom);
    z.Schrift = 0.95 * z.Radius;
    z.Kleinschrift = zoom * std::max(0.58 * ungezoomt, std::min(0.9 * ungezoomt, 8.0));
    z.Strich = zoom * std::clamp(0.085 * ungezoomt, 0.75, 2.4);
    // The places' square: one scale across and down. Zoomed, it draws in by what the nodes
    // grew (their rings and marks too), so that nodes placed near the edge stay in the room.
    const double einzug = std::min(1.5 * std::max(0.0, z.Radius - ungezoomt), seite / 4);
    z.Feld = QRectF(z.Raum.center() - QPointF(seite, seite) / 2, QSizeF(seite, seite))
                 .adjusted(einzug, einzug, -einzug, -einzug);
    const Kreisbahn kreis{z.Raum.center(), n > 1 ? seite / 2 - Aussenrand * z.Radius : 0};
    z.Knoten = LegeKnoten(knoten, kreis, z, festeLagen);
    LegeKanten(kanten, kreis, z);
    LegeBeschriftung(z, kanten);
    return z;
}

}  // namespace eulerkreis::zeichnung
