// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/malen/papier.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace eulerkreis::zeichnung {

namespace {

// Draws a graph for print, with an optional text under it. FuerPapier only raises a layout's line
// width and small number size to the paper minimums, so it has to run before MalePapier, which
// paints the layout as given. Texthoehe and MalePapier share Textschrift and Umbruch, so a height
// measured for the same width fits the text as drawn.
QFont Textschrift(const QFont& basis) {
    QFont schrift(basis);
    schrift.setPixelSize(qRound(PapierTextschrift));  // one pixel is one point on paper
    return schrift;
}

constexpr int Umbruch = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

void FuerPapier(Zeichnungslage& lage) {
    lage.Strich = std::max(lage.Strich, PapierStrich);
    lage.Kleinschrift = std::max(lage.Kleinschrift, PapierKleinschrift);
    // An arrowhead as large as the step numbers beside it, so that it reads on paper.
    lage.Pfeil = std::max(lage.Pfeil, lage.Kleinschrift);
}

double Texthoehe(const QString& text, double breite, const QFont& schrift) {
    if (text.isEmpty()) {
        return 0;
    }
    const QFontMetricsF metrik(Textschrift(schrift));
    // The frame's height of 1e6 is practically unbounded, so only the width limits the text and
    // wrapping decides the height.
    return metrik.boundingRect(QRectF(0, 0, breite, 1e6), Umbruch, text).height();
}

void MalePapier(QPainter& maler, const QRectF& leinwand, const Zeichnungslage& lage,
                const Bildinhalt& inhalt, const QFont& schrift, const QString& text,
                const QRectF& textrahmen) {
    const Farben farben = Farben::Papier();
    Bildinhalt ohneWahl = inhalt;
    ohneWahl.Gewaehlt = {};  // the pick is the screen's, not the paper's
    Male(maler, leinwand, lage, ohneWahl, farben, schrift);
    if (!text.isEmpty()) {
        maler.save();
        maler.setPen(farben.Text);
        maler.setFont(Textschrift(schrift));
        maler.drawText(textrahmen, Umbruch, text);
        maler.restore();
    }
}

}  // namespace eulerkreis::zeichnung
