// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/arbeitsblatt.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "graph/loesung.h"
#include "sprache/blatt.h"
#include "zeichnung/geometrie/lage.h"
#include "zeichnung/malen/papier.h"
#include "zeichnung/szene/anzeige.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::zeichnung {

namespace {

// Sizes in points; the painter draws in points across the page's printable area.
constexpr double Titelgroesse = 15;
constexpr double Kopfgroesse = 12;
constexpr double Textgroesse = 10.5;
constexpr double Zeilenabstand = 6;
constexpr int AufgabenJeSeite = 2;
constexpr int LoesungenJeSeite = 3;

QString Text(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

QFont Schrift(double groesse, bool fett) {
    QFont schrift;
    schrift.setPixelSize(qRound(groesse));  // one pixel is one point here
    schrift.setBold(fett);
    return schrift;
}

// Sets `maler` to points from the printable area's top left corner; returns its size.
QSizeF InPunkten(QPainter& maler, QPagedPaintDevice& geraet) {
    maler.resetTransform();
    const double proPunkt = geraet.logicalDpiX() / 72.0;
    maler.scale(proPunkt, proPunkt);
    return geraet.pageLayout().paintRectPoints().size();
}

// Wrapped text from the top of `rahmen`; returns the height it took, with the gap below.
double Absatz(QPainter& maler, const QRectF& rahmen, const QString& text, const QFont& schrift) {
    if (text.isEmpty()) {
        return 0;
    }
    constexpr int Art = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const double hoehe =
        QFontMetricsF(schrift).boundingRect(QRectF(0, 0, rahmen.width(), 1e6), Art, text).height();
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QRectF(rahmen.topLeft(), QSizeF(rahmen.width(), hoehe)), Art, text);
    return hoehe + Zeilenabstand;
}

// A figure read from its lists, with its places in the order the drawing lays it out.
struct Figur {
    Listenstand stand;
    FesteOrte feste;
    Loesung loesung;

    explicit Figur(const Dateiinhalt& inhalt) {
        stand.Lies(inhalt.Knoten, inhalt.Kanten);
        for (const Knotenbefund& k : stand.Befund().Knoten) {
            const auto ort = std::find_if(inhalt.Orte.begin(), inhalt.Orte.end(),
                                          [&](const Ort& l) { return l.Knoten == k.Name; });
            feste.push_back(ort == inhalt.Orte.end()
                                ? std::nullopt
                                : std::optional<QPointF>(QPointF(ort->X, ort->Y)));
        }
        loesung = Loese(stand.Graph());
    }

    // Plain for the task; with the degrees and the walk numbered for the solution.
    void Male(QPainter& maler, const QRectF& rahmen, bool geloest) const {
        const Grapheingabe& eingabe = stand.Eingabe();
        Zeichnungslage lage = LegeZeichnung(eingabe.Knoten, eingabe.Kanten, rahmen, feste);
        FuerPapier(lage);
        Anzeige anzeige;
        if (geloest) {
            anzeige.Art = loesung.Weg.Anzahl > 0 ? Markierung::Kreis : Markierung::Pruefung;
            if (loesung.Weg.Anzahl > 0) {
                anzeige.Weg = GezeichneterWegAus(stand.Graph(), stand.Befund(), loesung.Weg);
            }
        }
        Bildinhalt inhalt = InhaltFuer(stand, anzeige, anzeige.Weg.Schritte());
        if (geloest && inhalt.Grade.empty()) {
            for (const Knotenbefund& k : stand.Befund().Knoten) {
                inhalt.Grade.push_back(k.Grad);
            }
        }
        MalePapier(maler, rahmen, lage, inhalt, Schrift(Textgroesse, false));
    }

    QString Loesungstext() const {
        QString text = sprache::Grade(loesung.Befund) + u'\n' + sprache::Antwort(loesung);
        if (loesung.Weg.Anzahl > 0) {
            text += u'\n' + sprache::EinWeg(loesung.Weg);
        }
        if (loesung.Anzahl) {
            text += u'\n' + sprache::Anzahl(loesung.Weg.Schritte[0].Von, *loesung.Anzahl);
        }
        return text;
    }
};

void Aufgabenblock(QPainter& maler, const QRectF& block, int nummer, const Aufgabe& aufgabe,
                   const Figur& figur) {
    double y = block.top();
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0),
                sprache::Aufgabennummer(nummer, Text(aufgabe.Titel)), Schrift(Kopfgroesse, true));
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0), sprache::Aufgabe(),
                Schrift(Textgroesse, false));
    // The figure on the left, room to work on the right.
    const double hoehe = block.bottom() - y - 2 * Zeilenabstand;
    const double breite = std::min(block.width() * 0.62, hoehe * 1.3);
    figur.Male(maler, QRectF(block.left(), y, breite, hoehe), false);
    maler.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 0.8, Qt::DotLine));
    for (double linie = y + 24; linie < block.bottom() - Zeilenabstand; linie += 26) {
        maler.drawLine(QPointF(block.left() + breite + 14, linie), QPointF(block.right(), linie));
    }
}

void Loesungsblock(QPainter& maler, const QRectF& block, int nummer, const Aufgabe& aufgabe,
                   const Figur& figur) {
    double y = block.top();
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0),
                sprache::Aufgabennummer(nummer, Text(aufgabe.Titel)), Schrift(Kopfgroesse, true));
    const double hoehe = block.bottom() - y - Zeilenabstand;
    const double breite = std::min(block.width() * 0.45, hoehe * 1.3);
    figur.Male(maler, QRectF(block.left(), y, breite, hoehe), true);
    Absatz(maler, QRectF(block.left() + breite + 14, y + 8, block.width() - breite - 14, 0),
           figur.Loesungstext(), Schrift(Textgroesse, false));
}

}  // namespace

void MaleArbeitsblatt(QPainter& maler, QPagedPaintDevice& geraet,
                      const std::vector<Aufgabe>& aufgaben) {
    std::vector<Figur> figuren;
    figuren.reserve(aufgaben.size());
    for (const Aufgabe& a : aufgaben) {
        figuren.emplace_back(a.Inhalt);
    }
    const int n = static_cast<int>(aufgaben.size());
    auto seiten = [&](int jeSeite, const QString& titel, auto&& block, bool erste) {
        for (int i = 0; i < n; i += jeSeite) {
            if (!(erste && i == 0)) {
                geraet.newPage();
            }
            const QSizeF seite = InPunkten(maler, geraet);
            double y = 0;
            if (i == 0) {
                y += Absatz(maler, QRectF(0, 0, seite.width(), 0), titel,
                            Schrift(Titelgroesse, true));
                if (erste) {
                    y += Absatz(maler, QRectF(0, y, seite.width(), 0), sprache::NameUndDatum(),
                                Schrift(Textgroesse, false));
                }
                y += Zeilenabstand;
            }
            const double hoehe = (seite.height() - y) / jeSeite;
            for (int j = 0; j < jeSeite && i + j < n; ++j) {
                block(maler, QRectF(0, y + j * hoehe, seite.width(), hoehe - 2 * Zeilenabstand),
                      i + j + 1, aufgaben[i + j], figuren[i + j]);
            }
        }
    };
    seiten(AufgabenJeSeite, sprache::Arbeitsblatt(), Aufgabenblock, true);
    seiten(LoesungenJeSeite, sprache::Loesungen(), Loesungsblock, false);
}

bool SchreibeArbeitsblatt(const std::vector<Aufgabe>& aufgaben, const QString& pfad,
                          const QPageSize& papier) {
    QPdfWriter pdf(pfad);
    pdf.setTitle(sprache::Arbeitsblatt());
    pdf.setCreator(QStringLiteral("Eulerkreis"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                  QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    MaleArbeitsblatt(maler, pdf, aufgaben);
    return maler.end();
}

void MaleAusdruck(QPainter& maler, QPagedPaintDevice& geraet, const GraphZeichnung& zeichnung) {
    const QSizeF seite = InPunkten(maler, geraet);
    const Bildwahl wahl{true};
    const QSizeF bild = Bildgroesse(zeichnung, wahl);
    const double skala =
        std::min(1.0, std::min(seite.width() / bild.width(), seite.height() * 0.7 / bild.height()));
    maler.save();
    maler.translate((seite.width() - bild.width() * skala) / 2, 0);
    maler.scale(skala, skala);
    MaleFuerPapier(zeichnung, maler, wahl);
    maler.restore();
    Dateiinhalt inhalt;
    inhalt.Knoten = zeichnung.Szene().Stand().Knotenzeilen();
    inhalt.Kanten = zeichnung.Szene().Stand().Kantenzeilen();
    const double y = bild.height() * skala + 2 * Zeilenabstand;
    Absatz(maler, QRectF(0, y, seite.width(), 0), Figur(inhalt).Loesungstext(),
           Schrift(Textgroesse, false));
}

}  // namespace eulerkreis::zeichnung
