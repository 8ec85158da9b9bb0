// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing as it is now (marks and pick included), with its text line, as a picture:
// an image for the clipboard or a PNG file, an SVG file and a one-page PDF. Each paints
// the drawing's own routine (MaleBild: no focus frame) on the device's painter.
#pragma once

#include <QImage>
#include <QString>

namespace eulerkreis::zeichnung {

class GraphZeichnung;

// At `skala` times the widget's size in pixels.
[[nodiscard]] QImage AlsBild(const GraphZeichnung& zeichnung, double skala = 2);

// Each returns false when the file cannot be written.
bool SchreibePng(const GraphZeichnung& zeichnung, const QString& pfad, double skala = 2);
bool SchreibeSvg(const GraphZeichnung& zeichnung, const QString& pfad);
// One A4 page in landscape, the picture scaled to fit inside its margins.
bool SchreibePdf(const GraphZeichnung& zeichnung, const QString& pfad);

}  // namespace eulerkreis::zeichnung
