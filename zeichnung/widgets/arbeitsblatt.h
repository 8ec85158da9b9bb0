// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Worksheets for a class and the print of the drawing, on paged devices (a PDF file, a
// printer): each figure as a task drawn plain with room to work, two to a page, then the
// solutions (degrees, the answer with its reason, one walk numbered in the picture, and
// the number of walks where it is known). A figure whose edges are arrows (Dateiinhalt::
// Pfeile) is drawn with its arrowheads, asked and solved along the arrows.
#pragma once

#include <QPageSize>
#include <QRectF>
#include <QString>
#include <vector>

#include "graph/datei.h"
#include "sprache/blatt.h"

class QPagedPaintDevice;
class QPainter;

namespace eulerkreis::zeichnung {

class GraphZeichnung;
struct Zeichnungslage;

struct Aufgabe {
    std::u32string Titel;
    Dateiinhalt Inhalt;  // the lists and the places
    sprache::Aufgabenart Art = sprache::Aufgabenart::InEinemZug;
};

// Where the solutions go: right after the last task (on its page while there is room), or
// on a sheet of their own, which starts on a new page.
enum class Loesungsort { AmEnde, EigenesBlatt };

// What the teacher chose beyond the tasks.
struct Blattwahl {
    QString Titel;  // the first page's heading and the PDF's title; empty for the usual one
    Loesungsort Loesungen = Loesungsort::EigenesBlatt;
};

// Paints the tasks, then the solutions, with `maler` begun on `geraet`.
void MaleArbeitsblatt(QPainter& maler, QPagedPaintDevice& geraet,
                      const std::vector<Aufgabe>& aufgaben, const Blattwahl& wahl = {});
// A PDF on `papier` in portrait; false when the file cannot be written.
bool SchreibeArbeitsblatt(const std::vector<Aufgabe>& aufgaben, const QString& pfad,
                          const QPageSize& papier, const Blattwahl& wahl = {});

// Where the printed page puts things, in points from the printable area's top left corner:
// the title at the top, the graph below it as large as the rest allows in its own
// proportions (`format`, width per height) and centred across, and the text right below the
// graph.
struct Druckseite {
    QRectF Titel;
    QRectF Graph;
    QRectF Text;
};
[[nodiscard]] Druckseite PlaneDruckseite(const QSizeF& seite, double titelhoehe, double texthoehe,
                                         double format);

// The box that the nodes, edges, loops and degree marks of `lage` cover.
[[nodiscard]] QRectF Inhaltsrahmen(const Zeichnungslage& lage);

// One page: `titel`, the drawing as it is now, marks included, as large as the page allows
// in its own proportions, and below it the text line and the graph's solution. Returns the
// page's plan, its Graph the box the graph was drawn in.
Druckseite MaleAusdruck(QPainter& maler, QPagedPaintDevice& geraet, const GraphZeichnung& zeichnung,
                        const QString& titel);

}  // namespace eulerkreis::zeichnung
