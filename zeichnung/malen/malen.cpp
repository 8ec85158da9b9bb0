// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/malen/malen.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "zeichnung/geometrie/beschriftung.h"
#include "zeichnung/geometrie/pfeilspitze.h"
#include "zeichnung/malen/kontrast.h"

namespace eulerkreis::zeichnung {

namespace {

// `anteil` of b over a.
QColor Mische(const QColor& a, const QColor& b, double anteil) {
    auto kanal = [anteil](double x, double y) { return x + (y - x) * anteil; };
    return QColor::fromRgbF(static_cast<float>(kanal(a.redF(), b.redF())),
                            static_cast<float>(kanal(a.greenF(), b.greenF())),
                            static_cast<float>(kanal(a.blueF(), b.blueF())));
}

// Small text on a mark needs more contrast than a line: `text` if it has it on `grund`,
// else black or white, whichever reads better.
QColor Lesbar(const QColor& text, const QColor& grund) {
    constexpr double TextKontrast = 4.5;
    if (Kontrast(text, grund) >= TextKontrast) {
        return text;
    }
    return Kontrast(Qt::white, grund) >= Kontrast(Qt::black, grund) ? QColor(Qt::white)
                                                                    : QColor(Qt::black);
}

QFont Schrift(const QFont& basis, double pixel, QFont::Weight gewicht) {
    QFont schrift(basis);
    schrift.setPixelSize(std::max(1, qRound(pixel)));
    schrift.setWeight(gewicht);
    return schrift;
}

// A pen for lines that follow the curves: round ends, so arcs meet the rims cleanly.
QPen Linie(const QColor& farbe, double breite) {
    return QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen Gestrichelt(const QColor& farbe, double breite, double strich, double luecke) {
    QPen stift = Linie(farbe, breite);
    stift.setCapStyle(Qt::FlatCap);
    stift.setDashPattern({strich, luecke});  // in units of the pen's width
    return stift;
}

class Maler {
public:
    Maler(QPainter& p, const Zeichnungslage& lage, const Bildinhalt& inhalt, const Farben& f,
          const QFont& schrift, Bildvorrat* vorrat)
        : p_(p),
          vorrat_(vorrat),
          lage_(lage),
          inhalt_(inhalt),
          f_(f),
          knotenSchrift_(Schrift(schrift, lage.Schrift, QFont::DemiBold)),
          markenSchrift_(Schrift(schrift, lage.Kleinschrift, QFont::DemiBold)),
          markenMetrik_(markenSchrift_),
          schrittJeKante_(lage.Kanten.size(), -1),
          nummern_(lage.Kanten.size()) {
        for (std::size_t s = 0; s < inhalt.KanteJeSchritt.size(); ++s) {
            const int k = inhalt.KanteJeSchritt[s];
            if (k >= 0 && k < static_cast<int>(schrittJeKante_.size())) {
                schrittJeKante_[k] = static_cast<int>(s);
            }
        }
    }

    void Alles() {
        if (MarkierteKante() >= 0) {
            Halo(static_cast<std::size_t>(MarkierteKante()));
        }
        if (inhalt_.Gewarnt >= 0 && inhalt_.Gewarnt < static_cast<int>(lage_.Kanten.size())) {
            Warnband(static_cast<std::size_t>(inhalt_.Gewarnt));
        }
        if (GewaehlteKante() >= 0) {
            Fokusband(static_cast<std::size_t>(GewaehlteKante()));
        }
        // Walked edges come last, so the circuit lies on top of what it crosses.
        for (std::size_t k = 0; k < lage_.Kanten.size(); ++k) {
            if (Gegangen(k) < 1) {
                Kante(k);
            }
        }
        for (std::size_t k = 0; k < lage_.Kanten.size(); ++k) {
            if (Gegangen(k) >= 1) {
                Kante(k);
            }
        }
        Vorschlag();
        if (Knotenindex(inhalt_.Steht)) {
            Standort(static_cast<std::size_t>(inhalt_.Steht));
        }
        for (std::size_t i = 0; i < lage_.Knoten.size(); ++i) {
            Knoten(i);
        }
        if (GewaehlterKnoten() >= 0) {
            Auswahlring(static_cast<std::size_t>(GewaehlterKnoten()));
        }
        for (std::size_t i = 0; i < inhalt_.Grade.size() && i < lage_.Knoten.size(); ++i) {
            Grad(i);
        }
        if (!inhalt_.Pfeilgrade.empty()) {
            std::vector<QSizeF> groessen;
            const double rand = 0.4 * lage_.Kleinschrift;
            for (const Pfeilgrad& grad : inhalt_.Pfeilgrade) {
                const QSizeF text =
                    markenMetrik_.boundingRect(QRectF(0, 0, 1e4, 1e4), Qt::AlignCenter, grad.Text)
                        .size();
                groessen.emplace_back(text.width() + 2 * rand, text.height() + rand);
            }
            pfeilmarken_ = LegePfeilgradmarken(lage_, groessen);
        }
        for (std::size_t i = 0; i < pfeilmarken_.size() && i < lage_.Knoten.size(); ++i) {
            Pfeilgradmarke(i);
        }
        // A step's number shows once the step is walked; till then the dot walks it. A
        // number without room of its own shows only while its step is the latest.
        const int letzter = static_cast<int>(inhalt_.Fortschritt) - 1;
        for (std::size_t k = 0; k < lage_.Kanten.size(); ++k) {
            if (Gegangen(k) >= 1 && lage_.Kanten[k].NummerPasst && schrittJeKante_[k] != letzter) {
                Schrittnummer(k);
            }
        }
        for (std::size_t k = 0; k < lage_.Kanten.size(); ++k) {
            if (Gegangen(k) >= 1 && schrittJeKante_[k] == letzter) {
                Schrittnummer(k);  // on top of all others
            }
        }
        Wanderer();
        if (inhalt_.Ziehen.Was != Ziehvorschau::Art::Keine) {
            Vorschau();
        }
    }

private:
    bool Knotenindex(int i) const { return i >= 0 && i < static_cast<int>(lage_.Knoten.size()); }

    // What the drop would do, dashed in the accent, over everything else.
    void Vorschau() {
        const Ziehvorschau& v = inhalt_.Ziehen;
        if (!Knotenindex(v.Von)) {
            return;
        }
        const double r = lage_.Radius;
        const QPointF von = lage_.Knoten[v.Von].Mitte;
        const QPen strich = Gestrichelt(f_.Akzent, 1.6 * lage_.Strich, 3, 2);
        p_.setBrush(Qt::NoBrush);
        switch (v.Was) {
            case Ziehvorschau::Art::Verschieben: {
                // A ghost where the node was, and the way it has come.
                p_.setPen(Gestrichelt(f_.Blass, lage_.Strich, 3, 2));
                p_.drawEllipse(v.Ursprung, r, r);
                const QLineF weg(v.Ursprung, von);
                if (weg.length() > 2 * r) {
                    const QPointF schritt = (weg.p2() - weg.p1()) / weg.length() * r;
                    p_.drawLine(weg.p1() + schritt, weg.p2() - schritt);
                }
                break;
            }
            case Ziehvorschau::Art::Kante: {
                if (!Knotenindex(v.Nach)) {
                    return;
                }
                const QPointF nach = lage_.Knoten[v.Nach].Mitte;
                const QLineF linie(von, nach);
                if (linie.length() > 2 * r) {
                    const QPointF schritt = (nach - von) / linie.length() * r;
                    p_.setPen(strich);
                    if (inhalt_.Pfeile) {
                        // The arrow the drop makes, its head outside the target's ring.
                        const QPointF a = von + schritt;
                        const QPointF b = nach - schritt;
                        const Kubik gerade{a, a + (b - a) / 3, a + (b - a) * (2.0 / 3), b};
                        const Pfeilspitze spitze =
                            SpitzeAm(gerade, Pfeillaenge(lage_), 4 * lage_.Strich);
                        p_.drawPath(zeichnung::Stueck(gerade, 0, spitze.LinieBis));
                        Spitze(spitze, f_.Akzent);
                        p_.setBrush(Qt::NoBrush);
                    } else {
                        p_.drawLine(von + schritt, nach - schritt);
                    }
                }
                const double ring = r + 2.6 * lage_.Strich;
                p_.setPen(Linie(f_.Akzent, 2.5 * lage_.Strich));
                p_.drawEllipse(nach, ring, ring);
                break;
            }
            case Ziehvorschau::Art::Schleife: {
                const QPointF aussen = lage_.Knoten[v.Von].Aussen;
                const double winkel = std::atan2(aussen.y(), aussen.x());
                auto richtung = [winkel](double grad) {
                    const double w = winkel + grad * 3.14159265358979 / 180;
                    return QPointF(std::cos(w), std::sin(w));
                };
                QPainterPath schleife(von + richtung(-30) * r);
                schleife.cubicTo(von + richtung(-38) * (3 * r), von + richtung(38) * (3 * r),
                                 von + richtung(30) * r);
                p_.setPen(strich);
                p_.drawPath(schleife);
                break;
            }
            case Ziehvorschau::Art::Keine:
                break;
        }
    }

    int GewaehlteKante() const {
        const Auswahl& a = inhalt_.Gewaehlt;
        const bool gueltig = a.Index >= 0 && a.Index < static_cast<int>(lage_.Kanten.size());
        return a.Was == Auswahl::Art::Kante && gueltig ? a.Index : -1;
    }
    int GewaehlterKnoten() const {
        const Auswahl& a = inhalt_.Gewaehlt;
        const bool gueltig = a.Index >= 0 && a.Index < static_cast<int>(lage_.Knoten.size());
        return a.Was == Auswahl::Art::Knoten && gueltig ? a.Index : -1;
    }

    // The edge of the step the playback shows.
    int MarkierteKante() const {
        const int s = inhalt_.Markiert;
        if (s < 0 || s >= static_cast<int>(inhalt_.KanteJeSchritt.size())) {
            return -1;
        }
        const int k = inhalt_.KanteJeSchritt[static_cast<std::size_t>(s)];
        return k >= 0 && k < static_cast<int>(lage_.Kanten.size()) ? k : -1;
    }

    // A wide, soft band under the picked edge, so the edge itself keeps its own look.
    void Halo(std::size_t k) {
        QColor halo = f_.Akzent;
        halo.setAlphaF(0.35f);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(Linie(halo, lage_.Strich * 6));
        p_.drawPath(lage_.Kanten[k].Pfad());
    }

    // The edge the own walk warned about: a broad band of short dashes in a tint of the
    // warning colour, filled where the keyboard's pick is a dotted outline only.
    void Warnband(std::size_t k) {
        QColor warnung = f_.Warnung;
        warnung.setAlphaF(0.45f);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(Gestrichelt(warnung, lage_.Strich * 6, 0.6, 0.4));
        p_.drawPath(lage_.Kanten[k].Pfad());
    }

    // The keyboard's pick on an edge: a dotted outline of the band the step's halo fills, so
    // the two read apart even where they lie on one edge, and without colour.
    void Fokusband(std::size_t k) {
        QPainterPathStroker band;
        band.setWidth(lage_.Strich * 6);
        band.setCapStyle(Qt::RoundCap);
        band.setJoinStyle(Qt::RoundJoin);
        QPen stift = Linie(f_.Akzent, 1.5 * lage_.Strich);
        stift.setStyle(Qt::DotLine);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(stift);
        p_.drawPath(band.createStroke(lage_.Kanten[k].Pfad()));
    }

    // Where the walker stands while a walk is played: the node filled in the accent's tint
    // and ringed wide, so the eye finds it between the steps.
    void Standort(std::size_t i) {
        const Knotenlage& knoten = lage_.Knoten[i];
        QColor schein = f_.Akzent;
        schein.setAlphaF(0.3f);
        p_.setPen(Qt::NoPen);
        p_.setBrush(schein);
        const double ring = lage_.Radius + 4 * lage_.Strich;
        p_.drawEllipse(knoten.Mitte, ring, ring);
    }

    // A dotted ring around the picked node, clear of the start's ring.
    void Auswahlring(std::size_t i) {
        const double ring = lage_.Radius + 5 * lage_.Strich;
        QPen stift = Linie(f_.Akzent, 1.5 * lage_.Strich);
        stift.setStyle(Qt::DotLine);
        p_.setBrush(Qt::NoBrush);
        p_.setPen(stift);
        p_.drawEllipse(lage_.Knoten[i].Mitte, ring, ring);
    }

    bool ImKreis() const { return !inhalt_.KanteJeSchritt.empty(); }

    // How much of edge k the circuit has walked so far: 0 to 1.
    double Gegangen(std::size_t k) const {
        const int s = schrittJeKante_[k];
        return s < 0 ? 0 : std::clamp(inhalt_.Fortschritt - s, 0.0, 1.0);
    }

    bool Vorwaerts(std::size_t k) const {
        const auto s = static_cast<std::size_t>(schrittJeKante_[k]);
        return s >= inhalt_.Vorwaerts.size() || inhalt_.Vorwaerts[s];
    }

    bool Abseits(std::size_t k) const { return k < inhalt_.Abseits.size() && inhalt_.Abseits[k]; }

    // A filled arrowhead.
    void Spitze(const Pfeilspitze& spitze, const QColor& farbe) {
        const QPointF ecken[] = {spitze.Spitze, spitze.Links, spitze.Rechts};
        p_.setPen(Qt::NoPen);
        p_.setBrush(farbe);
        p_.drawPolygon(ecken, 3);
    }

    void Kante(std::size_t k) {
        const Kantenlage& kante = lage_.Kanten[k];
        const double gegangen = Gegangen(k);
        const double strich = lage_.Strich;
        QPen stift = Abseits(k) ? Gestrichelt(f_.Warnung, strich * 1.2, 3, 2)
                                : Linie(ImKreis() && gegangen < 1 ? f_.Blass : f_.Kante, strich);
        if (gegangen >= 1) {
            stift = Linie(f_.Akzent, strich * 1.6);
        }
        p_.setBrush(Qt::NoBrush);
        p_.setPen(stift);
        // An arrow's line stops inside its head, so its round end never shows past the tip.
        std::optional<Pfeilspitze> spitze;
        double bis = 1;
        if (inhalt_.Pfeile) {
            spitze = SpitzeDerKante(lage_, kante);
            bis = spitze->LinieBis;
            p_.drawPath(kante.Stueck(0, bis));
        } else {
            p_.drawPath(kante.Pfad());
        }
        if (gegangen > 0 && gegangen < 1) {
            p_.setPen(Linie(f_.Akzent, strich * 1.6));
            p_.drawPath(Vorwaerts(k) ? kante.Stueck(0, std::min(gegangen, bis))
                                     : kante.Stueck(std::min(1 - gegangen, bis), bis));
        }
        if (spitze) {
            // In the line's colour: walked only once the walk has arrived.
            Spitze(*spitze, stift.color());
        } else if (gegangen >= 1) {
            Pfeil(k);  // an arrow's own head tells the way
        }
    }

    // An answer to "Wie wird er eulersch?": the edges to walk twice dashed over themselves,
    // new edges dashed from rim to rim, bent apart from the edges already between the two.
    // An arrow driven more than once again is dashed once, with a mark "×2" for how often.
    void Vorschlag() {
        const double strich = lage_.Strich;
        const QPen zweimal = Gestrichelt(f_.Zweimal, strich * 1.8, 2.5, 1.5);
        std::vector<int> mal(lage_.Kanten.size(), 0);
        for (const int k : inhalt_.Zweimal) {
            if (k < 0 || k >= static_cast<int>(lage_.Kanten.size()) ||
                mal[static_cast<std::size_t>(k)]++ > 0) {
                continue;
            }
            const Kantenlage& kante = lage_.Kanten[static_cast<std::size_t>(k)];
            p_.setBrush(Qt::NoBrush);
            p_.setPen(zweimal);
            if (inhalt_.Pfeile) {
                const Pfeilspitze spitze = SpitzeDerKante(lage_, kante);
                p_.drawPath(kante.Stueck(0, spitze.LinieBis));
                Spitze(spitze, f_.Zweimal);
            } else {
                p_.drawPath(kante.Pfad());
            }
        }
        for (std::size_t k = 0; k < mal.size(); ++k) {
            if (mal[k] > 1) {
                Marke(lage_.Kanten[k].Nummer, u'×' + QString::number(mal[k]), f_.Zweimal,
                      Lesbar(Qt::white, f_.Zweimal));
            }
        }
        p_.setBrush(Qt::NoBrush);
        const QPen neu = Gestrichelt(f_.Neu, strich * 1.8, 2.5, 1.5);
        p_.setPen(neu);
        const int n = static_cast<int>(lage_.Knoten.size());
        std::vector<std::pair<int, int>> gezeichnet;
        for (const auto& [von, nach] : inhalt_.Neu) {
            if (von < 0 || nach < 0 || von >= n || nach >= n || von == nach) {
                continue;
            }
            const std::pair<int, int> paar(std::min(von, nach), std::max(von, nach));
            const auto schon = std::count(gezeichnet.begin(), gezeichnet.end(), paar);
            gezeichnet.push_back(paar);
            const QPointF a = lage_.Knoten[static_cast<std::size_t>(paar.first)].Mitte;
            const QPointF b = lage_.Knoten[static_cast<std::size_t>(paar.second)].Mitte;
            const QPointF richtung = Einheit(b - a);
            const QPointF quer(-richtung.y(), richtung.x());
            // The first new edge bends a little, so it stays clear of a straight one, each
            // further one to the other side and further out.
            const double seite = schon % 2 == 0 ? 1 : -1;
            const double biegung =
                seite * lage_.Radius * (1.2 + 1.2 * static_cast<double>(schon / 2));
            const QPointF mitte = (a + b) / 2 + quer * (2 * biegung);
            const QPointF vonRand = a + Einheit(mitte - a) * lage_.Radius;
            const QPointF bisRand = b + Einheit(mitte - b) * lage_.Radius;
            const Kubik kurve = AusQuadratisch(vonRand, mitte, bisRand);
            if (inhalt_.Pfeile) {
                // A new arrow from `von` to `nach`, whichever letter comes first.
                const Kubik pfeil = von == paar.first ? kurve : Umgekehrt(kurve);
                const Pfeilspitze spitze = SpitzeAm(pfeil, Pfeillaenge(lage_), strich);
                p_.drawPath(Stueck(pfeil, 0, spitze.LinieBis));
                Spitze(spitze, f_.Neu);
                p_.setBrush(Qt::NoBrush);
                p_.setPen(neu);
            } else {
                p_.drawPath(Stueck(kurve, 0, 1));
            }
        }
    }

    // A mark's pill: a circle for one or two digits, longer for more.
    QSizeF MarkenGroesse(const QString& text) const {
        const double hoehe = lage_.Kleinschrift * 1.6;
        const double breite = markenMetrik_.horizontalAdvance(text);
        return {std::max(hoehe, breite + lage_.Kleinschrift * 0.7), hoehe};
    }

    // An arrowhead just past the step number, in the walking direction: small on screen, as
    // large as the numbers on paper.
    void Pfeil(std::size_t k) {
        const Kantenlage& kante = lage_.Kanten[k];
        const double laenge = kante.Laenge();
        const double groesse = std::max({3.0, 0.34 * lage_.Radius, lage_.Pfeil});
        const double halbeMarke = Nummer(k).groesse.width() / 2;
        const double abstand = (halbeMarke + groesse) / std::max(laenge, 1e-9);
        if (abstand > 0.4) {
            return;  // too short an edge: the number alone must do
        }
        const double vorzeichen = Vorwaerts(k) ? 1 : -1;
        const double t = std::clamp(kante.NummerBei + vorzeichen * abstand, 0.1, 0.9);
        const QPointF richtung = kante.RichtungBei(t) * vorzeichen;
        const QPointF quer(-richtung.y(), richtung.x());
        const QPointF mitte = kante.PunktBei(t);
        const QPointF spitze = mitte + richtung * (0.6 * groesse);
        const QPointF hinten = mitte - richtung * (0.6 * groesse);
        const QPointF ecken[] = {spitze, hinten + quer * (0.55 * groesse),
                                 hinten - quer * (0.55 * groesse)};
        p_.setPen(Qt::NoPen);
        p_.setBrush(f_.Akzent);
        p_.drawPolygon(ecken, 3);
    }

    // An odd degree, or with arrows, not as many in as out: marked in the warning colour.
    bool Ungerade(std::size_t i) const {
        if (inhalt_.Pfeile) {
            return i < inhalt_.Pfeilgrade.size() && !inhalt_.Pfeilgrade[i].Ausgeglichen();
        }
        return i < inhalt_.Grade.size() && inhalt_.Grade[i] % 2 != 0;
    }

    void Knoten(std::size_t i) {
        const Knotenlage& knoten = lage_.Knoten[i];
        const double r = lage_.Radius;
        const double strich = lage_.Strich;
        QPen rand = Linie(Mische(f_.Grund, f_.Text, knoten.Gelistet ? 0.8 : 0.55), strich * 1.2);
        if (!knoten.Gelistet) {
            rand = Gestrichelt(rand.color(), rand.widthF(), 2.5, 1.8);
        }
        QColor fuellung = f_.Fuellung;
        if (Ungerade(i)) {
            rand.setColor(f_.Warnung);
            rand.setWidthF(strich * 2);
            fuellung = Mische(f_.Grund, f_.Warnung, 0.14);
        }
        const bool start = static_cast<int>(i) == inhalt_.Start;
        const bool ende = static_cast<int>(i) == inhalt_.Ende;
        const double ring = r + 2.6 * strich;
        auto scheibe = [&](QPainter& p) {
            p.setPen(rand);
            p.setBrush(fuellung);
            p.drawEllipse(knoten.Mitte, r, r);
            if (start) {
                p.setPen(Linie(f_.Akzent, 2 * strich));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(knoten.Mitte, ring, ring);
            }
            if (ende) {
                // Dashed, so that the end reads apart from the start even without colour.
                p.setPen(Gestrichelt(f_.Akzent, 2 * strich, 2, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(knoten.Mitte, ring, ring);
            }
        };
        if (vorrat_ == nullptr) {
            scheibe(p_);
        } else {
            // Everything the disc's pixels depend on but its place.
            const double aussen = std::max(r + rand.widthF(), ring + 2 * strich) + 2;
            vorrat_->Male(
                p_, QRectF(knoten.Mitte - QPointF(aussen, aussen), QSizeF(2 * aussen, 2 * aussen)),
                {r, strich, rand.widthF(), static_cast<double>(rand.color().rgba()),
                 rand.style() == Qt::SolidLine ? 0.0 : 1.0, static_cast<double>(fuellung.rgba()),
                 static_cast<double>(f_.Akzent.rgba()), start ? 1.0 : 0.0, ende ? 1.0 : 0.0},
                scheibe);
        }
        if (i < inhalt_.Beschriftungen.size()) {
            p_.setPen(knoten.Gelistet ? f_.Text : Mische(f_.Grund, f_.Text, 0.6));
            p_.setFont(knotenSchrift_);
            p_.drawText(QRectF(knoten.Mitte - QPointF(r, r), QSizeF(2 * r, 2 * r)), Qt::AlignCenter,
                        inhalt_.Beschriftungen[i]);
        }
    }

    // A filled mark with a short text, a circle when the text is short, else a pill.
    void Marke(QPointF mitte, const QString& text, const QColor& grund, const QColor& schrift) {
        Marke(mitte, text, MarkenGroesse(text), grund, schrift);
    }

    void Marke(QPointF mitte, const QString& text, QSizeF groesse, const QColor& grund,
               const QColor& schrift) {
        const QRectF rahmen(mitte - QPointF(groesse.width(), groesse.height()) / 2, groesse);
        p_.setPen(QPen(f_.Grund, std::max(1.0, lage_.Strich * 0.8)));
        p_.setBrush(grund);
        p_.drawRoundedRect(rahmen, groesse.height() / 2, groesse.height() / 2);
        p_.setPen(schrift);
        p_.setFont(markenSchrift_);
        p_.drawText(rahmen, Qt::AlignCenter, text);
    }

    void Grad(std::size_t i) {
        const bool ungerade = Ungerade(i);
        Marke(lage_.Knoten[i].Gradmarke, QString::number(inhalt_.Grade[i]),
              ungerade ? f_.Warnung : Mische(f_.Grund, f_.Text, 0.1),
              ungerade ? f_.AufWarnung : f_.Text);
    }

    // The arrows in and out, on two lines in a rounded box, where LegePfeilgradmarken
    // puts it.
    void Pfeilgradmarke(std::size_t i) {
        const Pfeilgrad& grad = inhalt_.Pfeilgrade[i];
        const bool ungerade = Ungerade(i);
        const QRectF& rahmen = pfeilmarken_[i];
        const QSizeF groesse = rahmen.size();
        const double rundung = std::min(groesse.width(), groesse.height()) * 0.35;
        p_.setPen(QPen(f_.Grund, std::max(1.0, lage_.Strich * 0.8)));
        p_.setBrush(ungerade ? f_.Warnung : Mische(f_.Grund, f_.Text, 0.1));
        p_.drawRoundedRect(rahmen, rundung, rundung);
        p_.setPen(ungerade ? f_.AufWarnung : f_.Text);
        p_.setFont(markenSchrift_);
        p_.drawText(rahmen, Qt::AlignCenter, grad.Text);
    }

    struct Beschriftung {
        QString text;
        QSizeF groesse;
    };

    // A step's number and its mark's size, measured once per paint though both its arrow
    // and its mark need them.
    const Beschriftung& Nummer(std::size_t k) {
        Beschriftung& nummer = nummern_[k];
        if (nummer.text.isEmpty()) {
            nummer.text = QString::number(schrittJeKante_[k] + 1);
            nummer.groesse = MarkenGroesse(nummer.text);
        }
        return nummer;
    }

    void Schrittnummer(std::size_t k) {
        const Beschriftung& nummer = Nummer(k);
        Marke(lage_.Kanten[k].Nummer, nummer.text, nummer.groesse, f_.Akzent, f_.AufAkzent);
    }

    // The dot that walks the current step while the circuit is played.
    void Wanderer() {
        const auto s = static_cast<std::size_t>(inhalt_.Fortschritt);
        const double anteil = inhalt_.Fortschritt - static_cast<double>(s);
        if (!ImKreis() || s >= inhalt_.KanteJeSchritt.size() || anteil <= 0) {
            return;
        }
        const auto k = static_cast<std::size_t>(inhalt_.KanteJeSchritt[s]);
        if (k >= lage_.Kanten.size()) {
            return;
        }
        const QPointF ort = lage_.Kanten[k].PunktBei(Vorwaerts(k) ? anteil : 1 - anteil);
        const double r = std::max(2.5, 0.26 * lage_.Radius);
        p_.setPen(QPen(f_.Grund, std::max(1.0, lage_.Strich)));
        p_.setBrush(f_.Akzent);
        p_.drawEllipse(ort, r, r);
    }

    QPainter& p_;
    Bildvorrat* vorrat_;  // or none: all as vectors
    const Zeichnungslage& lage_;
    const Bildinhalt& inhalt_;
    const Farben& f_;
    // Built once per paint: a font and its metrics cost more than the text they measure.
    const QFont knotenSchrift_;
    const QFont markenSchrift_;
    const QFontMetricsF markenMetrik_;
    std::vector<int> schrittJeKante_;
    std::vector<Beschriftung> nummern_;
    std::vector<QRectF> pfeilmarken_;  // the boxes of in and out, by node
};

constexpr double Blaesse = 0.35;  // the opacity of the faded drawing

// Paints `male` at full opacity into a layer of the device's pixels under `bereich` and
// blends that layer onto the device once with `deckkraft`. Each line, fill and text drawn
// with that opacity instead would show through the ones beneath it, and would keep the
// raster engine off its fast paths: six times the time of the whole drawing. Only for
// raster devices drawn on without rotation or shear; on others (SVG, PDF) a layer would
// turn the drawing into a bitmap, so it answers false there and paints nothing.
template <typename Malen>
bool InEinerSchicht(QPainter& maler, const QRectF& bereich, double deckkraft, Malen&& male) {
    const QTransform zumGeraet = maler.deviceTransform();
    if (maler.paintEngine() == nullptr || maler.paintEngine()->type() != QPaintEngine::Raster ||
        zumGeraet.type() > QTransform::TxScale || !zumGeraet.isInvertible()) {
        return false;
    }
    const QRect pixel = zumGeraet.mapRect(bereich).toAlignedRect();
    if (pixel.isEmpty()) {
        return true;
    }
    QImage schicht(pixel.size(), QImage::Format_ARGB32_Premultiplied);
    if (schicht.isNull()) {
        return false;
    }
    schicht.fill(Qt::transparent);
    {
        QPainter p(&schicht);
        p.setRenderHints(maler.renderHints());
        p.setLayoutDirection(maler.layoutDirection());
        p.setTransform(zumGeraet * QTransform::fromTranslate(-pixel.x(), -pixel.y()));
        p.setClipRect(bereich);
        male(p);
    }
    // Back onto the very pixels it was painted for, in the device's own coordinates: with
    // any scale left, even one that cancels out (a device pixel ratio of 1.25 or 1.5), the
    // raster engine takes its slow path for transformed images.
    maler.setWorldTransform(zumGeraet.inverted() * maler.worldTransform());
    maler.setOpacity(deckkraft);
    maler.drawImage(QPointF(pixel.topLeft()), schicht);
    return true;
}

}  // namespace

Farben Farben::Aus(const QPalette& palette) {
    Farben f;
    f.Grund = palette.color(QPalette::Base);
    f.Text = palette.color(QPalette::Text);
    f.Rahmen = Mische(f.Grund, f.Text, 0.2);
    f.Kante = Mische(f.Grund, f.Text, 0.55);
    // The edges not yet walked are quieter, yet still lines: on a projector or a copy a
    // fainter grey vanishes.
    f.Blass = MitKontrast(Mische(f.Grund, f.Text, 0.2), f.Grund, MindestKontrast);
    f.Fuellung = Mische(f.Grund, f.Text, 0.04);
    // The walked edges and the marks are what the drawing is about: they must stand out
    // from the ground, whatever the palette's highlight.
    f.Akzent = MitKontrast(palette.color(QPalette::Highlight), f.Grund, MindestKontrast);
    f.AufAkzent = Lesbar(palette.color(QPalette::HighlightedText), f.Akzent);
    const bool dunkel = f.Grund.lightnessF() < 0.5;
    f.Warnung = MitKontrast(dunkel ? QColor(0xff, 0x8a, 0x70) : QColor(0xc4, 0x2b, 0x1c), f.Grund,
                            MindestKontrast);
    f.AufWarnung = Lesbar(f.Grund, f.Warnung);
    f.Zweimal = MitKontrast(dunkel ? QColor(0xd0, 0x9c, 0xff) : QColor(0x7b, 0x1f, 0xa2), f.Grund,
                            MindestKontrast);
    f.Neu = MitKontrast(dunkel ? QColor(0x4d, 0xd0, 0xa0) : QColor(0x00, 0x7a, 0x4d), f.Grund,
                        MindestKontrast);
    return f;
}

Farben Farben::Papier() {
    Farben f;
    f.Grund = Qt::white;
    f.Rahmen = Qt::white;
    f.Text = Qt::black;
    f.Kante = Mische(f.Grund, f.Text, 0.75);
    f.Blass = QColor(0x8a, 0x8a, 0x8a);  // 3.4:1 on white, in grey as in colour
    f.Fuellung = Mische(f.Grund, f.Text, 0.04);
    f.Akzent = QColor(0x1f, 0x4e, 0x9a);
    f.AufAkzent = Qt::white;
    f.Warnung = QColor(0xb3, 0x26, 0x1e);
    f.AufWarnung = Qt::white;
    return f;
}

namespace {

void MaleGrund(QPainter& maler, const QRectF& leinwand, const Farben& farben) {
    maler.setPen(QPen(farben.Rahmen, 1));
    maler.setBrush(farben.Grund);
    maler.drawRoundedRect(leinwand.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

}  // namespace

void Bildvorrat::NeuesBild() {
    vorher_ = std::move(jetzt_);
    jetzt_.clear();
}

void Bildvorrat::Male(QPainter& maler, const QRectF& bereich, std::vector<double> schluessel,
                      const std::function<void(QPainter&)>& male) {
    const QTransform zumGeraet = maler.deviceTransform();
    if (maler.paintEngine() == nullptr || maler.paintEngine()->type() != QPaintEngine::Raster ||
        zumGeraet.type() > QTransform::TxScale || maler.opacity() != 1) {
        male(maler);
        return;
    }
    // The image lies on whole device pixels and is painted at the same fraction of a pixel
    // as the device would be, so its pixels are the device's.
    const QRect pixel = zumGeraet.mapRect(bereich).toAlignedRect();
    if (pixel.isEmpty()) {
        return;
    }
    const QTransform insBild = zumGeraet * QTransform::fromTranslate(-pixel.x(), -pixel.y());
    const QPointF bruch = insBild.map(bereich.topLeft());
    schluessel.insert(schluessel.end(),
                      {insBild.m11(), insBild.m22(), bruch.x(), bruch.y(),
                       static_cast<double>(pixel.width()), static_cast<double>(pixel.height())});
    const auto gleich = [&schluessel](const Eintrag& e) { return e.Schluessel == schluessel; };
    auto gefunden = std::find_if(jetzt_.begin(), jetzt_.end(), gleich);
    if (gefunden == jetzt_.end()) {
        auto alt = std::find_if(vorher_.begin(), vorher_.end(), gleich);
        if (alt != vorher_.end()) {
            jetzt_.push_back(std::move(*alt));
            vorher_.erase(alt);
        } else {
            QImage bild(pixel.size(), QImage::Format_ARGB32_Premultiplied);
            if (bild.isNull()) {
                male(maler);
                return;
            }
            bild.fill(Qt::transparent);
            QPainter p(&bild);
            p.setRenderHints(maler.renderHints());
            p.setTransform(insBild);
            male(p);
            p.end();
            jetzt_.push_back({std::move(schluessel), std::move(bild)});
        }
        gefunden = std::prev(jetzt_.end());
    }
    maler.save();
    maler.setWorldTransform(zumGeraet.inverted() * maler.worldTransform());
    maler.drawImage(QPointF(pixel.topLeft()), gefunden->Bild);
    maler.restore();
}

void Male(QPainter& maler, const QRectF& leinwand, const Zeichnungslage& lage,
          const Bildinhalt& inhalt, const Farben& farben, const QFont& schrift,
          Bildvorrat* vorrat) {
    if (leinwand.width() < 1 || leinwand.height() < 1) {
        return;
    }
    maler.save();
    maler.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (vorrat != nullptr) {
        vorrat->NeuesBild();
        vorrat->Male(maler, leinwand,
                     {leinwand.width(), leinwand.height(), static_cast<double>(farben.Grund.rgba()),
                      static_cast<double>(farben.Rahmen.rgba())},
                     [&](QPainter& p) { MaleGrund(p, leinwand, farben); });
    } else {
        MaleGrund(maler, leinwand, farben);
    }
    maler.setClipRect(leinwand);
    auto alles = [&](QPainter& p) { Maler(p, lage, inhalt, farben, schrift, vorrat).Alles(); };
    if (!inhalt.Verblasst) {
        alles(maler);
    } else if (!InEinerSchicht(maler, leinwand, Blaesse, alles)) {
        maler.setOpacity(Blaesse);
        alles(maler);
    }
    maler.restore();
}

}  // namespace eulerkreis::zeichnung
