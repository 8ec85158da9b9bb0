// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Pictures for paper: the graph on white, without the window's frame, laid out in points,
// its lines thick enough for print and a copier, and a text below it if asked for.
#pragma once

#include <QRectF>
#include <QString>

#include "zeichnung/malen/malen.h"

namespace eulerkreis::zeichnung {

// 16 cm, the text width of an A4 page, in points: the width of a picture for paper.
inline constexpr double PapierBreite = 16 / 2.54 * 72;
inline constexpr double PapierStrich = 1.5;       // points: the thinnest edge on paper
inline constexpr double PapierKleinschrift = 7;   // points: the smallest number on paper
inline constexpr double PapierTextschrift = 9.5;  // points: the text below a picture

// Makes the lines and the small numbers of a layout in points as big as print needs.
void FuerPapier(Zeichnungslage& lage);

// The height `text` takes below a picture `breite` wide, wrapped; 0 for no text.
[[nodiscard]] double Texthoehe(const QString& text, double breite, const QFont& schrift);

// The graph in `leinwand` on white, without a frame; `text`, when not empty, wrapped and
// centred in `textrahmen`.
void MalePapier(QPainter& maler, const QRectF& leinwand, const Zeichnungslage& lage,
                const Bildinhalt& inhalt, const QFont& schrift, const QString& text = {},
                const QRectF& textrahmen = {});

}  // namespace eulerkreis::zeichnung
