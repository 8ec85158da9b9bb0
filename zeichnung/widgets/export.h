// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing as it is now (marks included) as a picture for paper and other programs:
// an image for the clipboard or a PNG file, an SVG file and a one-page PDF. Each shows the
// graph on white without the window's strip and frame, 16 cm wide (PapierBreite) with the
// lines sized for print, and the text line below it only when asked for.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>

class QPainter;

namespace eulerkreis::zeichnung {

class GraphZeichnung;

struct Bildwahl {
    bool MitTextzeile = false;
};

// The picture's size in points: PapierBreite wide, as high as the drawing's room is for
// that width, plus the text line when it is asked for.
[[nodiscard]] QSizeF Bildgroesse(const GraphZeichnung& zeichnung, Bildwahl wahl = {});
// Paints the picture into (0, 0, Bildgroesse) on any painter.
void MaleFuerPapier(const GraphZeichnung& zeichnung, QPainter& maler, Bildwahl wahl = {});

// At `skala` pixels per point; the PNG says it is 16 cm wide.
[[nodiscard]] QImage AlsBild(const GraphZeichnung& zeichnung, double skala = 2, Bildwahl wahl = {});

// Each returns false when the file cannot be written.
bool SchreibePng(const GraphZeichnung& zeichnung, const QString& pfad, double skala = 2,
                 Bildwahl wahl = {});
// 16 cm wide.
bool SchreibeSvg(const GraphZeichnung& zeichnung, const QString& pfad, Bildwahl wahl = {});
// One page of `papier` in landscape, the picture scaled to fit inside its margins.
bool SchreibePdf(const GraphZeichnung& zeichnung, const QString& pfad, const QPageSize& papier,
                 Bildwahl wahl = {});

// The drawing and its text line exactly as on screen, without the focus frame, at `skala`
// device pixels per pixel.
[[nodiscard]] QImage Bildschirmbild(const GraphZeichnung& zeichnung, double skala);

}  // namespace eulerkreis::zeichnung
