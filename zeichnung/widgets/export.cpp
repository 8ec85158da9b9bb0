// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/export.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "zeichnung/malen/papier.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::zeichnung {

namespace {

// Turns the drawing into a raster image, PNG, SVG or PDF by way of one shared plan in points.
// Plane works out canvas, text frame and total size; Bildgroesse hands that size to the writers,
// which prepare their device with it, and MaleFuerPapier plans again with the same choice and
// paints. The drawing and the Bildwahl must therefore stay the same between the two calls.
// Bildschirmbild skips the plan and renders the widget itself at its own size.
constexpr double Rand = 4;               // points around the drawing's room
constexpr double Textabstand = 6;        // points between the drawing and its text
constexpr double FlachstesFormat = 0.4;  // height per width, whatever the window's shape
constexpr double HoechstesFormat = 1.3;

struct Plan {
    // Starts at (0, 0) and includes Rand on each side; without the text line, textrahmen stays
    // null and text empty.
    QRectF leinwand;
    QRectF textrahmen;
    QString text;
    QSizeF groesse;
};

// The drawing's room has the window's shape, so the places the user gave keep their look.
Plan Plane(const GraphZeichnung& zeichnung, Bildwahl wahl) {
    const QRectF raum = zeichnung.Szene().Lage().Raum;
    // Height per width, clamped: a room of 1000 by 200 gives 0.2 and is raised to 0.4. A room not
    // larger than 1 either way falls back to 0.75, which also avoids dividing by zero.
    const double format =
        raum.width() > 1 && raum.height() > 1
            ? std::clamp(raum.height() / raum.width(), FlachstesFormat, HoechstesFormat)
            : 0.75;
    Plan plan;
    plan.leinwand = QRectF(0, 0, PapierBreite, Rand * 2 + (PapierBreite - 2 * Rand) * format);
    plan.groesse = plan.leinwand.size();
    if (wahl.MitTextzeile) {
        plan.text = zeichnung.Szene().Textzeile();
        const double breite = PapierBreite - 2 * Rand;
        const double hoehe = Texthoehe(plan.text, breite, zeichnung.font());
        plan.textrahmen = QRectF(Rand, plan.leinwand.bottom() + Textabstand, breite, hoehe);
        // The canvas already ends with its own Rand, so only the gap, the text and a margin below
        // the text are added.
        plan.groesse.rheight() += Textabstand + hoehe + Rand;
    }
    return plan;
}

}  // namespace

QSizeF Bildgroesse(const GraphZeichnung& zeichnung, Bildwahl wahl) {
    return Plane(zeichnung, wahl).groesse;
}

void MaleFuerPapier(const GraphZeichnung& zeichnung, QPainter& maler, Bildwahl wahl) {
    const Plan plan = Plane(zeichnung, wahl);
    // The layout leaves a margin of its own inside the canvas; the room keeps Rand.
    Zeichnungslage lage = zeichnung.Szene().LageIn(plan.leinwand);
    FuerPapier(lage);
    maler.fillRect(QRectF(QPointF(), plan.groesse), Qt::white);
    MalePapier(maler, plan.leinwand, lage, zeichnung.Szene().Inhalt(), zeichnung.font(), plan.text,
               plan.textrahmen);
}

QImage AlsBild(const GraphZeichnung& zeichnung, double skala, Bildwahl wahl) {
    const QSizeF groesse = Bildgroesse(zeichnung, wahl);
    QImage bild((groesse * skala).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in points while the image holds skala pixels for each, so it has to be
    // set before painting begins.
    bild.setDevicePixelRatio(skala);
    // A program that prints the picture shows it 16 cm wide.
    const int proMeter = qRound(bild.width() / (PapierBreite / 72 * 0.0254));
    // At skala 2 this comes to about 5669 dots per metre, or 144 per inch.
    bild.setDotsPerMeterX(proMeter);
    bild.setDotsPerMeterY(proMeter);
    // A new QImage has undefined pixels, and rounding the size up can leave an edge that the
    // painted area covers only in part.
    bild.fill(Qt::white);
    QPainter maler(&bild);
    MaleFuerPapier(zeichnung, maler, wahl);
    maler.end();
    return bild;
}

bool SchreibePng(const GraphZeichnung& zeichnung, const QString& pfad, double skala,
                 Bildwahl wahl) {
    return AlsBild(zeichnung, skala, wahl).save(pfad, "PNG");
}

bool SchreibeSvg(const GraphZeichnung& zeichnung, const QString& pfad, Bildwahl wahl) {
    const QSizeF groesse = Bildgroesse(zeichnung, wahl);
    QSvgGenerator svg;
    svg.setFileName(pfad);
    svg.setResolution(72);  // one unit is one point: 16 cm wide
    svg.setSize(groesse.toSize());
    // The size above is rounded to whole units; the view box keeps the exact fractions that the
    // painting uses.
    svg.setViewBox(QRectF(QPointF(), groesse));
    svg.setTitle(QStringLiteral("Eulerkreis"));
    svg.setDescription(zeichnung.Szene().Textzeile());
    QPainter maler;
    if (!maler.begin(&svg)) {
        return false;
    }
    MaleFuerPapier(zeichnung, maler, wahl);
    return maler.end();
}

bool SchreibePdf(const GraphZeichnung& zeichnung, const QString& pfad, const QPageSize& papier,
                 Bildwahl wahl) {
    QPdfWriter pdf(pfad);
    pdf.setTitle(QStringLiteral("Eulerkreis"));
    pdf.setCreator(QStringLiteral("Eulerkreis"));
    pdf.setPageLayout(QPageLayout(papier, QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    const QRect seite = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QSizeF bild = Bildgroesse(zeichnung, wahl);
    // The tighter direction decides: a picture of 160 by 120 mm on 267 by 180 mm gets min(1.67,
    // 1.5), so it fills the height and is shifted 13.5 mm to the right.
    const double skala = std::min(seite.width() / bild.width(), seite.height() / bild.height());
    // Shifting comes before scaling because the offsets are in device pixels; the other way round
    // they would be multiplied by skala.
    maler.translate((seite.width() - bild.width() * skala) / 2,
                    (seite.height() - bild.height() * skala) / 2);
    maler.scale(skala, skala);
    MaleFuerPapier(zeichnung, maler, wahl);
    return maler.end();
}

QImage Bildschirmbild(const GraphZeichnung& zeichnung, double skala) {
    QImage bild((QSizeF(zeichnung.size()) * skala).toSize(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(skala);
    bild.fill(zeichnung.palette().color(QPalette::Window));
    QPainter maler(&bild);
    // MaleBild also leaves out the first-steps help that an empty canvas shows on screen.
    zeichnung.MaleBild(maler);
    maler.end();
    return bild;
}

}  // namespace eulerkreis::zeichnung
