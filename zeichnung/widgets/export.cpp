// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/export.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::zeichnung {

namespace {

// The drawing and its text line as on screen, on any painter, without the focus frame.
void Male(const GraphZeichnung& zeichnung, QPainter& maler) {
    zeichnung.MaleBild(maler);
}

}  // namespace

QImage AlsBild(const GraphZeichnung& zeichnung, double skala) {
    QImage bild((QSizeF(zeichnung.size()) * skala).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(skala);
    bild.fill(zeichnung.palette().color(QPalette::Window));
    QPainter maler(&bild);
    Male(zeichnung, maler);
    maler.end();
    return bild;
}

bool SchreibePng(const GraphZeichnung& zeichnung, const QString& pfad, double skala) {
    return AlsBild(zeichnung, skala).save(pfad, "PNG");
}

bool SchreibeSvg(const GraphZeichnung& zeichnung, const QString& pfad) {
    QSvgGenerator svg;
    svg.setFileName(pfad);
    svg.setSize(zeichnung.size());
    svg.setViewBox(QRect(QPoint(), zeichnung.size()));
    svg.setTitle(QStringLiteral("Eulerkreis"));
    svg.setDescription(zeichnung.Textzeile());
    QPainter maler;
    if (!maler.begin(&svg)) {
        return false;
    }
    maler.fillRect(QRect(QPoint(), zeichnung.size()), zeichnung.palette().color(QPalette::Window));
    Male(zeichnung, maler);
    return maler.end();
}

bool SchreibePdf(const GraphZeichnung& zeichnung, const QString& pfad) {
    QPdfWriter pdf(pfad);
    pdf.setTitle(QStringLiteral("Eulerkreis"));
    pdf.setCreator(QStringLiteral("Eulerkreis"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    const QRect seite = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QSizeF bild = zeichnung.size();
    const double skala = std::min(seite.width() / bild.width(), seite.height() / bild.height());
    maler.translate((seite.width() - bild.width() * skala) / 2,
                    (seite.height() - bild.height() * skala) / 2);
    maler.scale(skala, skala);
    Male(zeichnung, maler);
    return maler.end();
}

}  // namespace eulerkreis::zeichnung
