#include "layout.h"

#include <QLineF>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <utility>

namespace eulerkreis::zeichnung {

namespace {

using Kubik = std::array<QPointF, 4>;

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
constexpr double GradmarkeAbstand = 1.75;

double Laenge(QPointF v) {
    return std::sqrt(QPointF::dotProduct(v, v));  // hypot's care for overflow costs here
}

QPointF Einheit(QPointF v) {
    const double l = Laenge(v);
    return l > 1e-9 ? v / l : QPointF();
}

QPointF Richtung(double grad) {
    return {std::cos(qDegreesToRadians(grad)), std::sin(qDegreesToRadians(grad))};
}

double Winkel(QPointF v) {
    return qRadiansToDegrees(std::atan2(v.y(), v.x()));
}

// de Casteljau: the control points of the part [0, t] of a cubic.
Kubik Bis(const Kubik& p, double t) {
    const QPointF a = p[0] + (p[1] - p[0]) * t;
    const QPointF b = p[1] + (p[2] - p[1]) * t;
    const QPointF c = p[2] + (p[3] - p[2]) * t;
    const QPointF ab = a + (b - a) * t;
    const QPointF bc = b + (c - b) * t;
    return {p[0], a, ab, ab + (bc - ab) * t};
}

Kubik Umgekehrt(const Kubik& p) {
    return {p[3], p[2], p[1], p[0]};
}

// A quadratic curve from a to b through control point q, as a cubic.
Kubik AusQuadratisch(QPointF a, QPointF q, QPointF b) {
    return {a, a + (q - a) * (2.0 / 3), b + (q - b) * (2.0 / 3), b};
}

struct Kreis {
    QPointF mitte;
    double radius = 0;
};

double KnotenRadius(int n, double seite) {
    double r = std::min(seite * RadiusJeRaum, GroessterRadius);
    if (n > 1) {
        // Neighbours on the circle must stay KnotenAbstand radii apart.
        const double sinus = std::sin(std::numbers::pi / n);
        r = std::min(r, seite * sinus / (KnotenAbstand + 2 * Aussenrand * sinus));
    }
    return r;
}

std::vector<Knotenlage> LegeKnoten(std::span<const KnotenEingabe> knoten, const Kreis& kreis) {
    const int n = static_cast<int>(knoten.size());
    std::vector<Knotenlage> lagen;
    for (int i = 0; i < n; ++i) {
        const QPointF aussen = Richtung(-90.0 + 360.0 * i / n);
        lagen.push_back({kreis.mitte + aussen * kreis.radius, aussen, {}, knoten[i].Gelistet});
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

void LegeParallele(const std::vector<int>& gruppe, const Zeichnungslage& z, const Kreis& kreis,
                   std::span<const KantenEingabe> kanten, std::vector<Kantenlage>& lagen) {
    const int m = static_cast<int>(gruppe.size());
    const KantenEingabe erste = kanten[gruppe[0]];
    const QPointF a = z.Knoten[std::min(erste.Von, erste.Nach)].Mitte;
    const QPointF b = z.Knoten[std::max(erste.Von, erste.Nach)].Mitte;
    const double laenge = Laenge(b - a);
    const QPointF mitte = (a + b) / 2;
    // "Left" of the pair points to the circle's centre, or anywhere across a diameter.
    QPointF links = Einheit(QPointF(-(b - a).y(), (b - a).x()));
    if (QPointF::dotProduct(links, kreis.mitte - mitte) < 0) {
        links = -links;
    }
    const double abstand =
        std::min(BogenAbstand * z.Radius, std::max(laenge, 3 * z.Radius) / std::max(1, m - 1));
    const double bisZumKreis = kreis.radius - Laenge(mitte - kreis.mitte);
    const std::vector<double> biegungen =
        Biegungen(m, abstand, bisZumKreis + AusbeulungErlaubt * z.Radius);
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

// The degree mark goes outwards if that is free, else to the nearest free direction, else
// to the one least in the way.
void LegeGradmarken(Zeichnungslage& z, std::span<const KantenEingabe> kanten) {
    constexpr double MarkenBreite = 20;  // degrees the mark needs on either side
    const auto sperren = Sperren(z, kanten);
    for (std::size_t i = 0; i < z.Knoten.size(); ++i) {
        Knotenlage& k = z.Knoten[i];
        const double aussen = Winkel(k.Aussen);
        double beste = aussen;
        double besteLuft = -1e9;
        for (int schritt = 0; schritt <= 72; ++schritt) {
            const double winkel = aussen + (schritt % 2 ? 1 : -1) * 5.0 * ((schritt + 1) / 2);
            double luft = 1e9;
            for (const Sperre& s : sperren[i]) {
                luft = std::min(luft, WinkelAbstand(winkel, s.winkel) - s.halbeBreite);
            }
            if (luft > besteLuft) {
                beste = winkel;
                besteLuft = luft;
            }
            if (luft >= MarkenBreite) {
                break;
            }
        }
        k.Gradmarke = k.Mitte + Richtung(beste) * (GradmarkeAbstand * z.Radius);
    }
}

// Smallest distance of two numbers' centres: a number's mark is 1.6 small-font sizes
// high and, with two digits, a little wider.
double NummernAbstand(const Zeichnungslage& z) {
    return 1.8 * z.Kleinschrift;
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
    std::vector<QPointF> belegt;
    for (const std::size_t k : reihenfolge) {
        Kantenlage& kante = z.Kanten[k];
        const std::size_t anzStellen = kante.Form == Kantenform::Schleife ? 1 : Stellen.size();
        double frei = -1;  // the first spot clear of numbers and nodes
        double fern = -1;  // the first one near the middle also clear of other edges
        for (std::size_t i = 0; i < anzStellen && fern < 0; ++i) {
            const QPointF p = kante.PunktBei(Stellen[i]);
            if (Freiheit(p, belegt, z) < 1) {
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

void LegeKanten(std::span<const KantenEingabe> kanten, const Kreis& kreis, Zeichnungslage& z) {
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
    LegeGradmarken(z, kanten);
    LegeNummern(z);
}

}  // namespace

Grapheingabe EingabeAus(const TGraph& g, const Diagnose& d) {
    Grapheingabe eingabe;
    for (const Knotenbefund& k : d.Knoten) {
        eingabe.Knoten.push_back({k.Gelistet});
    }
    for (int k = 0; k < std::clamp<int>(g.AnzKanten, 0, MaxKanten); ++k) {
        eingabe.Kanten.push_back({d.IndexVon(g.Kanten[k].Anfang), d.IndexVon(g.Kanten[k].Ende)});
    }
    return eingabe;
}

QPointF Kantenlage::PunktBei(double t) const {
    const double s = 1 - t;
    return Punkte[0] * (s * s * s) + Punkte[1] * (3 * s * s * t) + Punkte[2] * (3 * s * t * t) +
           Punkte[3] * (t * t * t);
}

QPointF Kantenlage::RichtungBei(double t) const {
    const double s = 1 - t;
    const QPointF ableitung = (Punkte[1] - Punkte[0]) * (s * s) +
                              (Punkte[2] - Punkte[1]) * (2 * s * t) +
                              (Punkte[3] - Punkte[2]) * (t * t);
    const QPointF richtung = Einheit(ableitung);
    return richtung.isNull() ? Einheit(Punkte[3] - Punkte[0]) : richtung;
}

double Kantenlage::Laenge() const {
    constexpr int Teile = 8;  // a polyline this fine is within a per cent for these curves
    double laenge = 0;
    for (int i = 0; i < Teile; ++i) {
        laenge += zeichnung::Laenge(PunktBei((i + 1.0) / Teile) - PunktBei(double(i) / Teile));
    }
    return laenge;
}

QPainterPath Kantenlage::Stueck(double von, double bis) const {
    von = std::clamp(von, 0.0, 1.0);
    bis = std::clamp(bis, von, 1.0);
    Kubik teil = Bis(Punkte, bis);
    if (bis > 0) {
        // The part [von, bis] is what remains of [0, bis] after cutting off its start.
        teil = Umgekehrt(Bis(Umgekehrt(teil), 1 - von / bis));
    }
    QPainterPath pfad(teil[0]);
    pfad.cubicTo(teil[1], teil[2], teil[3]);
    return pfad;
}

Zeichnungslage LegeZeichnung(std::span<const KnotenEingabe> knoten,
                             std::span<const KantenEingabe> kanten, const QRectF& leinwand) {
    const QRectF raum = leinwand.normalized();
    const double rand = std::clamp(std::min(raum.width(), raum.height()) * 0.04, 0.0, 12.0);
    Zeichnungslage z;
    z.Raum = raum.adjusted(rand, rand, -rand, -rand);
    const double seite = std::max(0.0, std::min(z.Raum.width(), z.Raum.height()));
    const int n = static_cast<int>(knoten.size());
    z.Radius = KnotenRadius(n, seite);
    z.Schrift = 0.95 * z.Radius;
    z.Kleinschrift = std::max(0.58 * z.Radius, std::min(0.9 * z.Radius, 8.0));
    z.Strich = std::clamp(0.085 * z.Radius, 0.75, 2.4);
    const Kreis kreis{z.Raum.center(), n > 1 ? seite / 2 - Aussenrand * z.Radius : 0};
    z.Knoten = LegeKnoten(knoten, kreis);
    LegeKanten(kanten, kreis, z);
    return z;
}

QRectF Leinwand(const QSizeF& widget, double textzeilenHoehe) {
    const double hoehe = widget.height() - textzeilenHoehe - 2 * Abstand;
    return {0, 0, std::max(0.0, widget.width()), std::max(0.0, hoehe)};
}

}  // namespace eulerkreis::zeichnung
