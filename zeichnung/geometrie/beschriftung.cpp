// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/geometrie/beschriftung.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace eulerkreis::zeichnung {

namespace {

constexpr double GradmarkeAbstand = 1.75;  // node radii from the centre

double WinkelAbstand(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// Directions around a node that its edges take, each with the half-width it blocks.
struct Sperre {
    double winkel;
    double halbeBreite;
};

std::vector<std::vector<Sperre>> Sperren(const Zeichnungslage& z,
                                         std::span<const KantenEingabe> kanten) {
    const int n = static_cast<int>(z.Knoten.size());
    std::vector<std::vector<Sperre>> sperren(n);
    for (std::size_t i = 0; i < kanten.size(); ++i) {
        const auto [von, nach] = kanten[i];
        const Kantenlage& kante = z.Kanten[i];
        if (von < 0 || nach < 0 || von >= n || nach >= n) {
            continue;
        }
        if (kante.Form == Kantenform::Schleife) {
            sperren[von].push_back({Winkel(kante.Schleifenrichtung), 45});
        } else {
            sperren[von].push_back({Winkel(kante.Punkte[0] - z.Knoten[von].Mitte), 10});
            sperren[nach].push_back({Winkel(kante.Punkte[3] - z.Knoten[nach].Mitte), 10});
        }
    }
    return sperren;
}

// Smallest distance of two marks' centres: a mark is 1.6 small-font sizes high and, with
// two digits, a little wider.
double NummernAbstand(const Zeichnungslage& z) {
    return 1.8 * z.Kleinschrift;
}

// The degree mark goes outwards if that is free, else to the nearest free direction, else
// to the one least in the way. It stays inside the room and off the marks placed before it
// and off other nodes, wherever a direction allows.
void LegeGradmarken(Zeichnungslage& z, std::span<const KantenEingabe> kanten) {
    constexpr double MarkenBreite = 20;  // degrees the mark needs on either side
    constexpr double Verdeckt = 1000;    // a spot off the room or on another mark
    const auto sperren = Sperren(z, kanten);
    const double halb = 0.9 * z.Kleinschrift;
    const QRectF innen = z.Raum.adjusted(halb, halb, -halb, -halb);
    std::vector<QPointF> gelegt;
    for (std::size_t i = 0; i < z.Knoten.size(); ++i) {
        Knotenlage& k = z.Knoten[i];
        const double aussen = Winkel(k.Aussen);
        auto ort = [&](double winkel) {
            return k.Mitte + Richtung(winkel) * (GradmarkeAbstand * z.Radius);
        };
        auto verdeckt = [&](QPointF p) {
            if (!innen.contains(p)) {
                return true;
            }
            for (const QPointF& q : gelegt) {
                if (Laenge(p - q) < NummernAbstand(z)) {
                    return true;
                }
            }
            for (std::size_t j = 0; j < z.Knoten.size(); ++j) {
                if (j != i && Laenge(p - z.Knoten[j].Mitte) < z.Radius + halb) {
                    return true;
                }
            }
            return false;
        };
        double beste = aussen;
        double besteLuft = -1e9;
        for (int schritt = 0; schritt <= 72; ++schritt) {
            const double winkel = aussen + (schritt % 2 ? 1 : -1) * 5.0 * ((schritt + 1) / 2);
            double luft = 1e9;
            for (const Sperre& s : sperren[i]) {
                luft = std::min(luft, WinkelAbstand(winkel, s.winkel) - s.halbeBreite);
            }
            if (verdeckt(ort(winkel))) {
                luft -= Verdeckt;
            }
            if (luft > besteLuft) {
                beste = winkel;
                besteLuft = luft;
            }
            if (luft >= MarkenBreite) {
                break;
            }
        }
        // Where no direction is free of the room's edge, the mark is pulled inside it.
        const QPointF p = ort(beste);
        k.Gradmarke = innen.isValid() ? QPointF(std::clamp(p.x(), innen.left(), innen.right()),
                                                std::clamp(p.y(), innen.top(), innen.bottom()))
                                      : p;
        gelegt.push_back(k.Gradmarke);
    }
}

// How close the number at p would come to the numbers placed already and to the nodes'
// rims, in NummernAbstand; 1 or more is free.
double Freiheit(QPointF p, const std::vector<QPointF>& belegt, const Zeichnungslage& z) {
    const double abstand = NummernAbstand(z);
    double freiheit = 1e9;
    for (const QPointF& q : belegt) {
        freiheit = std::min(freiheit, Laenge(p - q) / abstand);
    }
    for (const Knotenlage& k : z.Knoten) {
        freiheit = std::min(freiheit, (Laenge(p - k.Mitte) - z.Radius) / (abstand / 2));
    }
    return freiheit;
}

// Every curve as a polyline, good enough to tell how near a spot comes to it, with its
// bounding box to skip far curves quickly.
constexpr int Stuetzstellen = 12;
struct Polylinie {
    std::array<QPointF, Stuetzstellen + 1> punkte;
    QRectF huelle;
};

Polylinie AlsPolylinie(const Kantenlage& kante) {
    Polylinie linie;
    for (int i = 0; i <= Stuetzstellen; ++i) {
        linie.punkte[i] = kante.PunktBei(static_cast<double>(i) / Stuetzstellen);
    }
    const auto [links, rechts] =
        std::minmax_element(linie.punkte.begin(), linie.punkte.end(),
                            [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [oben, unten] =
        std::minmax_element(linie.punkte.begin(), linie.punkte.end(),
                            [](QPointF a, QPointF b) { return a.y() < b.y(); });
    linie.huelle = QRectF(QPointF(links->x(), oben->y()), QPointF(rechts->x(), unten->y()));
    return linie;
}

double AbstandZurStrecke(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double quadrat = QPointF::dotProduct(ab, ab);
    const double t =
        quadrat > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / quadrat, 0.0, 1.0) : 0;
    return Laenge(p - (a + ab * t));
}

bool FernVonAnderenKanten(QPointF p, std::size_t eigene, const std::vector<Polylinie>& linien,
                          double abstand) {
    for (std::size_t k = 0; k < linien.size(); ++k) {
        const Polylinie& linie = linien[k];
        if (k == eigene ||
            !linie.huelle.adjusted(-abstand, -abstand, abstand, abstand).contains(p)) {
            continue;
        }
        for (int i = 0; i < Stuetzstellen; ++i) {
            if (AbstandZurStrecke(p, linie.punkte[i], linie.punkte[i + 1]) < abstand) {
                return false;
            }
        }
    }
    return true;
}

// Each number goes to the spot along its curve nearest the middle that keeps clear of the
// other numbers and the nodes, and near the middle also of the other edges (so it does
// not sit on a crossing); failing that, it is left out. Short curves have the fewest
// spots, so they choose first. A loop's number stays at its tip.
void LegeNummern(Zeichnungslage& z) {
    constexpr std::array<double, 13> Stellen = {0.5,  0.44, 0.56, 0.38, 0.62, 0.32, 0.68,
                                                0.26, 0.74, 0.2,  0.8,  0.15, 0.85};
    constexpr std::size_t MitteBis = 7;  // spots that count as near the middle
    std::vector<Polylinie> linien;
    std::vector<double> laengen;
    for (const Kantenlage& kante : z.Kanten) {
        linien.push_back(AlsPolylinie(kante));
        laengen.push_back(kante.Laenge());
    }
    std::vector<std::size_t> reihenfolge(z.Kanten.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t a, std::size_t b) { return laengen[a] < laengen[b]; });
    // The degree marks are there first: a number never covers one.
    std::vector<QPointF> belegt;
    for (const Knotenlage& knoten : z.Knoten) {
        belegt.push_back(knoten.Gradmarke);
    }
    const double halb = 0.9 * z.Kleinschrift;
    const QRectF innen = z.Raum.adjusted(halb, halb, -halb, -halb);
    for (const std::size_t k : reihenfolge) {
        Kantenlage& kante = z.Kanten[k];
        const std::size_t anzStellen = kante.Form == Kantenform::Schleife ? 1 : Stellen.size();
        double frei = -1;  // the first spot clear of numbers and nodes
        double fern = -1;  // the first one near the middle also clear of other edges
        for (std::size_t i = 0; i < anzStellen && fern < 0; ++i) {
            const QPointF p = kante.PunktBei(Stellen[i]);
            if (Freiheit(p, belegt, z) < 1 || !innen.contains(p)) {
                continue;
            }
            frei = frei < 0 ? Stellen[i] : frei;
            if (i < MitteBis && FernVonAnderenKanten(p, k, linien, 0.9 * z.Kleinschrift)) {
                fern = Stellen[i];
            }
        }
        kante.NummerPasst = frei >= 0;
        kante.NummerBei = fern >= 0 ? fern : frei >= 0 ? frei : 0.5;
        kante.Nummer = kante.PunktBei(kante.NummerBei);
        if (kante.NummerPasst) {
            belegt.push_back(kante.Nummer);  // a left-out number takes no room
        }
    }
}

}  // namespace

void LegeBeschriftung(Zeichnungslage& z, std::span<const KantenEingabe> kanten) {
    LegeGradmarken(z, kanten);
    LegeNummern(z);
}

std::vector<QRectF> LegePfeilgradmarken(const Zeichnungslage& z, std::span<const QSizeF> groessen) {
    std::vector<QRectF> marken;
    const double frei = z.Radius + 2 * z.Strich;
    const auto abstand = [](const QRectF& r, QPointF p) {
        return Laenge(QPointF(std::clamp(p.x(), r.left(), r.right()),
                              std::clamp(p.y(), r.top(), r.bottom())) -
                      p);
    };
    for (std::size_t i = 0; i < z.Knoten.size() && i < groessen.size(); ++i) {
        const Knotenlage& knoten = z.Knoten[i];
        const auto ganzFrei = [&](const QRectF& r) {
            for (std::size_t j = 0; j < z.Knoten.size(); ++j) {
                if (j != i && abstand(r, z.Knoten[j].Mitte) < z.Radius + z.Strich) {
                    return false;
                }
            }
            return std::none_of(marken.begin(), marken.end(),
                                [&](const QRectF& q) { return q.intersects(r); });
        };
        const double weite = Laenge(knoten.Gradmarke - knoten.Mitte);
        // Out along `richtung` from the mark's distance until clear of its own node.
        const auto hinaus = [&](QPointF richtung) {
            QRectF r(QPointF(), groessen[i]);
            r.moveCenter(knoten.Mitte + richtung * weite);
            for (int schritt = 0; schritt < 40 && abstand(r, knoten.Mitte) < frei; ++schritt) {
                r.translate(richtung * (0.1 * z.Radius));
            }
            return r;
        };
        QPointF weg = Einheit(knoten.Gradmarke - knoten.Mitte);
        if (weg.isNull()) {
            weg = QPointF(0, -1);
        }
        QRectF rahmen = hinaus(weg);
        const double anfang = std::atan2(weg.y(), weg.x());
        for (int schritt = 0; schritt < 16; ++schritt) {
            const double winkel =
                anfang + (schritt % 2 ? 1 : -1) * ((schritt + 1) / 2) * (2 * std::numbers::pi / 16);
            const QRectF versuch = hinaus(QPointF(std::cos(winkel), std::sin(winkel)));
            if (z.Raum.contains(versuch) && ganzFrei(versuch)) {
                rahmen = versuch;
                break;
            }
        }
        const QRectF& raum = z.Raum;
        if (raum.width() >= rahmen.width() && raum.height() >= rahmen.height()) {
            rahmen.moveLeft(std::clamp(rahmen.left(), raum.left(), raum.right() - rahmen.width()));
            rahmen.moveTop(std::clamp(rahmen.top(), raum.top(), raum.bottom() - rahmen.height()));
        }
        marken.push_back(rahmen);
    }
    return marken;
}

}  // namespace eulerkreis::zeichnung
