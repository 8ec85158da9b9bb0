// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Painting a laid-out graph: what to show (marks, the walked part of a circuit) is handed
// in as plain data, the colours come from a palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPointF>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/geometrie/zeichnungslage.h"

class QPainter;

namespace eulerkreis::zeichnung {

// The palette's colours, plus mixtures of text over base for quieter lines, and a warning
// colour (which no palette has). The accent and the warning colour keep MindestKontrast
// against the base, the texts on them stay readable. The two answers to "Wie wird er
// eulersch?" have a colour each, apart from the accent's and the warning's hue, and keep
// MindestKontrast too.
struct Farben {
    QColor Grund, Rahmen, Text, Kante, Blass, Fuellung, Akzent, AufAkzent, Warnung, AufWarnung;
    QColor Zweimal, Neu;

    static Farben Aus(const QPalette& palette);
    // For paper, in colour and on a greyscale copy: white ground, no frame, dark lines;
    // the walked edges a dark blue that stays apart from the unwalked grey without colour.
    static Farben Papier();
};

// What a drag from a node would do if dropped now: move the node (it follows the pointer,
// a ghost stays where it was), join it to another node (the line snaps to that node, which
// is ringed, and the dragged node stays put), or give it a loop.
struct Ziehvorschau {
    enum class Art { Keine, Verschieben, Kante, Schleife };
    Art Was = Art::Keine;
    int Von = -1;      // the dragged node
    int Nach = -1;     // Kante: the node the drop would join
    QPointF Ursprung;  // Verschieben: where the node was, on the canvas

    bool operator==(const Ziehvorschau&) const = default;
};

// A letter's arrows in and out, and its badge's text for them ("2 rein" over "1 raus").
struct Pfeilgrad {
    int Rein = 0;
    int Raus = 0;
    QString Text;

    [[nodiscard]] bool Ausgeglichen() const { return Rein == Raus; }
};

struct Bildinhalt {
    std::vector<QString> Beschriftungen;  // per node
    std::vector<int> Grade;               // per node; empty when degrees are not shown
    // The edges are arrows, each from its curve's start to its end: a head at the node it
    // enters. Their degrees are then Pfeilgrade (per node, or empty), never Grade.
    bool Pfeile = false;
    std::vector<Pfeilgrad> Pfeilgrade;
    std::vector<bool> Abseits;  // per edge, true to mark it; empty for no marks

    // A circuit: its steps' edges and whether each step walks its edge from the curve's
    // start to its end; Fortschritt counts the steps walked so far, with the fraction of
    // the current one.
    std::vector<int> KanteJeSchritt;
    std::vector<bool> Vorwaerts;
    double Fortschritt = 0;
    int Start = -1;     // node where the walk starts, or -1
    int Ende = -1;      // node where an Euler path ends (ringed dashed), or -1
    int Markiert = -1;  // the step shown by the playback: its edge is haloed; -1 for none
    int Steht = -1;     // node where the walker stands while a walk is played, or -1

    // An answer to "Wie wird er eulersch?", drawn dashed: the edges to walk a second time
    // (an arrow may be listed once for each time it is driven again), and new edges as pairs
    // of node indexes (new arrows from the first to the second).
    std::vector<int> Zweimal;
    std::vector<std::pair<int, int>> Neu;

    // The edge the own walk warned about (a move after which not all edges can be walked),
    // banded in the warning colour, apart from the pick's dotted outline; -1 for none.
    int Gewarnt = -1;

    bool Verblasst = false;  // the lists cannot be read: show the last graph faded
    Auswahl Gewaehlt;        // ringed dotted (a node) or outlined dotted (an edge)
    Ziehvorschau Ziehen;
};

// Pixels of one screen kept from paint to paint: what changes only with the layout, the size
// or the palette (the canvas's ground, an antialiased rounded rectangle with its rim; each
// node's disc and rings) is painted once into an image of the device's pixels and copied
// on each paint, where filling it anew took most of the paint. An image is taken again only
// where its key and its fraction of a device pixel are the same, so it gives the pixels that
// painting directly gives. Only for a raster device drawn on at full opacity without
// rotation or shear; elsewhere, and always for pictures that leave the screen (SVG, PDF,
// print, PNG), everything is drawn as vectors.
class Bildvorrat {
public:
    // Starts a paint; the images the paint before did not use are let go.
    void NeuesBild();
    // Paints what `male` paints within `bereich` (in the painter's coordinates), from the
    // kept image with the same `schluessel` where it can.
    void Male(QPainter& maler, const QRectF& bereich, std::vector<double> schluessel,
              const std::function<void(QPainter&)>& male);

private:
    struct Eintrag {
        std::vector<double> Schluessel;  // with the device's scale and pixel fraction
        QImage Bild;
    };
    std::vector<Eintrag> jetzt_, vorher_;
};

// Takes what did not change from `vorrat` where one is given, else paints all as vectors.
void Male(QPainter& maler, const QRectF& leinwand, const Zeichnungslage& lage,
          const Bildinhalt& inhalt, const Farben& farben, const QFont& schrift,
          Bildvorrat* vorrat = nullptr);

}  // namespace eulerkreis::zeichnung
