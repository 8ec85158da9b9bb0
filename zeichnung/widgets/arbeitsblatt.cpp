// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/arbeitsblatt.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "graph/eulersch.h"
#include "graph/loesung.h"
#include "zeichnung/geometrie/lage.h"
#include "zeichnung/malen/papier.h"
#include "zeichnung/szene/anzeige.h"
#include "zeichnung/szene/zahlschrift.h"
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
    sprache::Aufgabenart art;

    explicit Figur(const Dateiinhalt& inhalt,
                   sprache::Aufgabenart aufgabe = sprache::Aufgabenart::InEinemZug)
        : art(aufgabe) {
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

    // Plain for the task; with the degrees for the solution, and the walk numbered where
    // the task asks for a walk.
    void Male(QPainter& maler, const QRectF& rahmen, bool geloest) const {
        const bool mitWeg =
            art == sprache::Aufgabenart::InEinemZug || art == sprache::Aufgabenart::Weg;
        const Grapheingabe& eingabe = stand.Eingabe();
        Zeichnungslage lage = LegeZeichnung(eingabe.Knoten, eingabe.Kanten, rahmen, feste);
        FuerPapier(lage);
        Anzeige anzeige;
        if (geloest) {
            anzeige.Art =
                mitWeg && loesung.Weg.Anzahl > 0 ? Markierung::Kreis : Markierung::Pruefung;
            if (mitWeg && loesung.Weg.Anzahl > 0) {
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
        QString text = Text(loesung.Grade) + u'\n' + Text(loesung.Antwort);
        if (loesung.Weg.Anzahl > 0) {
            text += u'\n' + Text(texte::EinWeg(loesung.Weg));
        }
        if (loesung.Anzahl) {
            text += u'\n' + Text(texte::Anzahl(loesung.Weg.Schritte[0].Von, *loesung.Anzahl,
                                               ZahlschriftDesFensters()));
        }
        return text;
    }

    // The solution of the task's kind.
    QString Loesungstext(sprache::Aufgabenart aufgabe) const {
        const QString grade = Text(loesung.Grade);
        switch (aufgabe) {
            case sprache::Aufgabenart::InEinemZug:
                break;
            case sprache::Aufgabenart::Anfang:
                return grade + u'\n' + Text(loesung.Antwort);
            case sprache::Aufgabenart::Weg:
                return loesung.Weg.Anzahl > 0 ? Text(texte::EinWeg(loesung.Weg))
                                              : Text(loesung.Antwort);
            case sprache::Aufgabenart::Doppelt:
                return grade + u'\n' +
                       sprache::DoppeltLoesung(stand.Graph(),
                                               DoppeltGehen(stand.Graph(), Ziel::Eulerweg),
                                               stand.Befund().AnzTeile);
            case sprache::Aufgabenart::Fehlt:
                return grade + u'\n' +
                       sprache::FehltLoesung(Ergaenzen(stand.Graph(), Ziel::Eulerweg));
        }
        return Loesungstext();
    }
};

QString Aufgabentext(sprache::Aufgabenart art) {
    return art == sprache::Aufgabenart::InEinemZug ? Text(texte::Aufgabe())
                                                   : sprache::Aufgabensatz(art);
}

void Aufgabenblock(QPainter& maler, const QRectF& block, int nummer, const Aufgabe& aufgabe,
                   const Figur& figur) {
    double y = block.top();
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0),
                Text(texte::Aufgabennummer(nummer, aufgabe.Titel)), Schrift(Kopfgroesse, true));
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0), Aufgabentext(aufgabe.Art),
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
                Text(texte::Aufgabennummer(nummer, aufgabe.Titel)), Schrift(Kopfgroesse, true));
    const double hoehe = block.bottom() - y - Zeilenabstand;
    const double breite = std::min(block.width() * 0.45, hoehe * 1.3);
    figur.Male(maler, QRectF(block.left(), y, breite, hoehe), true);
    Absatz(maler, QRectF(block.left() + breite + 14, y + 8, block.width() - breite - 14, 0),
           figur.Loesungstext(aufgabe.Art), Schrift(Textgroesse, false));
}

QString Blatttitel(const Blattwahl& wahl) {
    const QString titel = wahl.Titel.simplified();
    return titel.isEmpty() ? Text(texte::Arbeitsblatt()) : titel;
}

}  // namespace

void MaleArbeitsblatt(QPainter& maler, QPagedPaintDevice& geraet,
                      const std::vector<Aufgabe>& aufgaben, const Blattwahl& wahl) {
    std::vector<Figur> figuren;
    figuren.reserve(aufgaben.size());
    for (const Aufgabe& a : aufgaben) {
        figuren.emplace_back(a.Inhalt, a.Art);
    }
    const int n = static_cast<int>(aufgaben.size());
    QSizeF seite = InPunkten(maler, geraet);
    double y = 0;  // where the page's next block begins
    const auto neueSeite = [&] {
        geraet.newPage();
        seite = InPunkten(maler, geraet);
        y = 0;
    };
    // A heading, then the blocks, `jeSeite` of them on a page the heading begins or on a page
    // of their own. A section that goes on where the last one ended starts on a new page when
    // its heading and its first block no longer fit.
    const auto abschnitt = [&](int jeSeite, const QString& titel, bool mitName, auto&& block) {
        const QFont titelschrift = Schrift(Titelgroesse, true);
        const QFont textschrift = Schrift(Textgroesse, false);
        constexpr int Art = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const auto hoehe = [&](const QString& text, const QFont& schrift) {
            return QFontMetricsF(schrift)
                       .boundingRect(QRectF(0, 0, seite.width(), 1e6), Art, text)
                       .height() +
                   Zeilenabstand;
        };
        const double kopf = hoehe(titel, titelschrift) +
                            (mitName ? hoehe(Text(texte::NameUndDatum()), textschrift) : 0) +
                            Zeilenabstand;
        double blockhoehe = (seite.height() - kopf) / jeSeite;
        if (y > 0 && y + kopf + blockhoehe > seite.height() + 0.5) {
            neueSeite();
        }
        y += Absatz(maler, QRectF(0, y, seite.width(), 0), titel, titelschrift);
        if (mitName) {
            y += Absatz(maler, QRectF(0, y, seite.width(), 0), Text(texte::NameUndDatum()),
                        textschrift);
        }
        y += Zeilenabstand;
        for (int i = 0; i < n; ++i) {
            if (y + blockhoehe > seite.height() + 0.5) {
                neueSeite();
                blockhoehe = seite.height() / jeSeite;
            }
            block(maler, QRectF(0, y, seite.width(), blockhoehe - 2 * Zeilenabstand), i + 1,
                  aufgaben[i], figuren[i]);
            y += blockhoehe;
        }
    };
    abschnitt(AufgabenJeSeite, Blatttitel(wahl), true, Aufgabenblock);
    if (wahl.Loesungen == Loesungsort::EigenesBlatt) {
        neueSeite();
    }
    abschnitt(LoesungenJeSeite, Text(texte::Loesungen()), false, Loesungsblock);
}

bool SchreibeArbeitsblatt(const std::vector<Aufgabe>& aufgaben, const QString& pfad,
                          const QPageSize& papier, const Blattwahl& wahl) {
    QPdfWriter pdf(pfad);
    pdf.setTitle(Blatttitel(wahl));
    pdf.setCreator(QStringLiteral("Eulerkreis"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                  QPageLayout::Millimeter));
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    MaleArbeitsblatt(maler, pdf, aufgaben, wahl);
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
