// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's layout as data: what it lays out (nodes and the edges between them), and
// where each node, edge and label ended up. LegeZeichnung (lage.h) fills it in, the labels'
// spots are added by LegeBeschriftung (beschriftung.h); both, hit testing and painting read it.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

#include "zeichnung/geometrie/kurve.h"

namespace eulerkreis::zeichnung {

struct KnotenEingabe {
    bool Gelistet = true;  // in the node list; otherwise only an edge names the letter
};

// The indexes of the edge's two letters in the node input.
struct KantenEingabe {
    int Von = 0;
    int Nach = 0;
};

struct Grapheingabe {
    std::vector<KnotenEingabe> Knoten;
    std::vector<KantenEingabe> Kanten;
};

enum class Kantenform { Gerade, Bogen, Schleife };

struct Knotenlage {
    QPointF Mitte;
    QPointF Aussen;     // unit vector away from the room's centre, where nothing else is
    QPointF Gradmarke;  // centre of the mark that shows the degree, clear of the edges
    bool Gelistet = true;
};

// One edge as a single cubic Bézier curve from the rim of node Von to the rim of node
// Nach. Lines and arcs are cubics too, so any part of any edge can be cut out the same way.
struct Kantenlage {
    Kantenform Form = Kantenform::Gerade;
    Kubik Punkte{};
    // Arcs: how far the arc's middle lies from the straight line, positive towards the
    // room's centre, so parallel edges get distinct values. Zero for lines and loops.
    double Biegung = 0;
    QPointF Schleifenrichtung;  // loops: unit vector from the node to the loop's tip
    // Centre of the step number: the curve's middle, or nearby along the curve where the
    // middle would cover another edge's number (diameters all cross at the centre).
    QPointF Nummer;
    double NummerBei = 0.5;  // its curve parameter
    // False when every spot along the curve is taken: the number would cover others, so
    // the drawing leaves it out (a bigger room makes it fit).
    bool NummerPasst = true;

    [[nodiscard]] QPointF PunktBei(double t) const { return zeichnung::PunktBei(Punkte, t); }
    // Unit tangent at t, pointing from Von towards Nach.
    [[nodiscard]] QPointF RichtungBei(double t) const { return zeichnung::RichtungBei(Punkte, t); }
    // The part of the curve from parameter `von` to `bis` (0 <= von <= bis <= 1).
    [[nodiscard]] QPainterPath Stueck(double von, double bis) const {
        return zeichnung::Stueck(Punkte, von, bis);
    }
    [[nodiscard]] QPainterPath Pfad() const { return Stueck(0, 1); }
    [[nodiscard]] double Laenge() const { return zeichnung::Laenge(Punkte); }
};

struct Zeichnungslage {
    QRectF Raum;  // the part of the canvas that nodes, loops and marks stay inside
    // The square in the middle of the room that positions in units of the room span: one
    // scale across and down, so a figure keeps its proportions on a canvas of any shape.
    // Empty: the whole room.
    QRectF Feld;
    double Radius{};        // of every node circle
    double Schrift{};       // pixel size of the node letters
    double Kleinschrift{};  // pixel size of step numbers and degrees
    double Strich{};        // width of an edge line
    double Pfeil{};         // the least size of a walked edge's arrowhead (for paper)
    std::vector<Knotenlage> Knoten;
    std::vector<Kantenlage> Kanten;  // in the order of the input edges

    // A point given in units of the room (0..1 across each side of Feld) on the canvas, and
    // back; positions kept this way survive resizing and keep their proportions.
    [[nodiscard]] QPointF AufLeinwand(QPointF imRaum) const;
    [[nodiscard]] QPointF ImRaum(QPointF aufLeinwand) const;
};

// Per node: a position in units of the room (see Zeichnungslage::ImRaum) that replaces its
// place on the circle, or nothing to leave it there. Shorter than the node input is fine.
using FesteOrte = std::vector<std::optional<QPointF>>;

}  // namespace eulerkreis::zeichnung
