// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Worksheets for a class and the print of the drawing, on paged devices (a PDF file, a
// printer): each figure as a task drawn plain with room to work, two to a page, then the
// solutions (degrees, the answer with its reason, one walk numbered in the picture, and
// the number of walks where it is known).
#pragma once

#include <QPageSize>
#include <QString>
#include <vector>

#include "graph/datei.h"
#include "sprache/blattaufgaben.h"

class QPagedPaintDevice;
class QPainter;

namespace eulerkreis::zeichnung {

class GraphZeichnung;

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

// One page: the drawing as it is now, marks included, 16 cm wide, and the graph's
// solution below it.
void MaleAusdruck(QPainter& maler, QPagedPaintDevice& geraet, const GraphZeichnung& zeichnung);

}  // namespace eulerkreis::zeichnung
