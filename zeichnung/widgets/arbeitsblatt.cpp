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
#include "graph/pfeilpost.h"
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
// Points. Absatz adds this gap below each paragraph it draws, and the blocks and the print page
// use multiples of it as margins.
constexpr double Zeilenabstand = 6;
constexpr int AufgabenJeSeite = 2;
constexpr int LoesungenJeSeite = 3;

QString Text(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

QFont Schrift(double groesse, bool fett) {
    QFont schrift;
    // A pixel size and not a point size: InPunkten has already scaled the painter, so a point size
    // would be scaled by the resolution a second time. Pixel sizes are whole numbers, so
    // Textgroesse 10.5 becomes 11.
    schrift.setPixelSize(qRound(groesse));  // one pixel is one point here
    schrift.setBold(fett);
    return schrift;
}

// Sets `maler` to points from the printable area's top left corner; returns its size.
QSizeF InPunkten(QPainter& maler, QPagedPaintDevice& geraet) {
    maler.resetTransform();
    // At 300 dpi the factor is 300 / 72, about 4.17, so 72 units cover one inch. The reset before
    // it drops whatever transform the painter had, so repeated calls don't multiply the scale.
    const double proPunkt = geraet.logicalDpiX() / 72.0;
    maler.scale(proPunkt, proPunkt);
    return geraet.pageLayout().paintRectPoints().size();
}

// Wrapped text from the top of `rahmen`; returns the height it took, with the gap below.
double Absatz(QPainter& maler, const QRectF& rahmen, const QString& text, const QFont& schrift) {
    // No text takes no gap either, so the caller's y stays where it was.
    if (text.isEmpty()) {
        return 0;
    }
    constexpr int Art = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Only the width of `rahmen` counts; callers may pass a height of 0. The text is measured in a
    // box of practically endless height, so that it wraps at the width and is never limited
    // downwards, and is then drawn in a box of just the measured height.
    const double hoehe =
        QFontMetricsF(schrift).boundingRect(QRectF(0, 0, rahmen.width(), 1e6), Art, text).height();
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QRectF(rahmen.topLeft(), QSizeF(rahmen.width(), hoehe)), Art, text);
    return hoehe + Zeilenabstand;
}

// A figure read from its lists, with its places in the order the drawing lays it out. A
// figure whose edges are arrows is solved along them.
struct Figur {
    Listenstand stand;
    FesteOrte feste;
    bool pfeile = false;
    Loesung loesung;
    sprache::Aufgabenart art;
    Doppelkanten doppelt;      // "Welche Kanten doppelt?": the edges walked twice
    Pfeilfahrt fahrt;          // the same along arrows: the arrows driven more than once
    std::vector<TKante> dazu;  // "Welche Kante fehlt?": the edges (or arrows) to add

    explicit Figur(const Dateiinhalt& inhalt,
                   sprache::Aufgabenart aufgabe = sprache::Aufgabenart::InEinemZug)
        : pfeile(inhalt.Pfeile), art(aufgabe) {
        stand.Lies(inhalt.Knoten, inhalt.Kanten, pfeile);
        for (const Knotenbefund& k : stand.Befund().Knoten) {
            // `feste` gets one entry for each node in the order of the Befund, since the layout
            // matches them by position. With nodes A, B, C and a place stored for B alone it
            // becomes none, (x, y), none; a place whose name fits no node is ignored.
            const auto ort = std::find_if(inhalt.Orte.begin(), inhalt.Orte.end(),
                                          [&](const Ort& l) { return l.Knoten == k.Name; });
            feste.push_back(ort == inhalt.Orte.end()
                                ? std::nullopt
                                : std::optional<QPointF>(QPointF(ort->X, ort->Y)));
        }
        const TGraph& g = stand.Graph();
        loesung = pfeile ? LoesePfeile(g) : Loese(g);
        // Just the answer the task asks for is computed. The other fields stay empty, so Male can
        // go through all of them without asking for the kind again.
        if (art == sprache::Aufgabenart::Doppelt) {
            if (pfeile) {
                fahrt = DoppeltGehenPfeile(g, Ziel::Eulerweg);
            } else {
                doppelt = DoppeltGehen(g, Ziel::Eulerweg);
            }
        } else if (art == sprache::Aufgabenart::Fehlt) {
            dazu = pfeile ? ErgaenzePfeile(g, Ziel::Eulerweg) : Ergaenzen(g, Ziel::Eulerweg);
        }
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
            // A task that asks for a walk falls back to the plain check when the graph has none,
            // so its solution still shows a figure with degrees.
            anzeige.Art =
                mitWeg && loesung.Weg.Anzahl > 0 ? Markierung::Kreis : Markierung::Pruefung;
            if (mitWeg && loesung.Weg.Anzahl > 0) {
                anzeige.Weg = GezeichneterWegAus(stand.Graph(), stand.Befund(), loesung.Weg);
            }
        }
        Bildinhalt inhalt = InhaltFuer(stand, anzeige, anzeige.Weg.Schritte());
        // Adds the degrees only where InhaltFuer has put in neither kind, so they are not entered
        // twice.
        if (geloest && inhalt.Grade.empty() && inhalt.Pfeilgrade.empty()) {
            GradeInsBild(stand.Befund(), inhalt);
        }
        if (geloest) {
            // The edges walked twice or added, dashed as the window shows its answers.
            // An arrow once for each extra drive.
            inhalt.Zweimal = doppelt.Kanten;
            // Mehr[k] is the number of extra drives of arrow k, and k goes in that often: Mehr =
            // {0, 2, 1} appends 1, 1, 2.
            for (std::size_t k = 0; k < fahrt.Mehr.size(); ++k) {
                inhalt.Zweimal.insert(inhalt.Zweimal.end(), fahrt.Mehr[k], static_cast<int>(k));
            }
            // `dazu` names its ends, while the picture wants the positions of the nodes, so each
            // end is looked up in the Befund.
            for (const TKante& k : dazu) {
                inhalt.Neu.emplace_back(stand.Befund().IndexVon(k.Anfang),
                                        stand.Befund().IndexVon(k.Ende));
            }
        }
        MalePapier(maler, rahmen, lage, inhalt, Schrift(Textgroesse, false));
    }

    // The full text: degrees and answer always, a walk and the number of walks only where the
    // solution has them. MaleAusdruck prints it below the graph, and tasks of the kind InEinemZug
    // get it too.
    QString Loesungstext() const {
        QString text = sprache::Grade(loesung.Befund) + u'\n' + sprache::Antwort(loesung);
        if (loesung.Weg.Anzahl > 0) {
            text += u'\n' + sprache::EinWeg(loesung.Weg, pfeile);
        }
        if (loesung.Anzahl) {
            text += u'\n' + sprache::Anzahl(loesung.Weg.Schritte[0].Von, *loesung.Anzahl);
        }
        return text;
    }

    // The solution of the task's kind.
    QString Loesungstext(sprache::Aufgabenart aufgabe) const {
        const QString grade = sprache::Grade(loesung.Befund);
        switch (aufgabe) {
            case sprache::Aufgabenart::InEinemZug:
                // Leaves the switch for the full text at the end; the other kinds return from
                // inside it.
                break;
            case sprache::Aufgabenart::Anfang:
                return grade + u'\n' + sprache::Antwort(loesung);
            case sprache::Aufgabenart::Weg:
                // No degrees here: the walk itself is the solution, or the answer why there is
                // none.
                return loesung.Weg.Anzahl > 0 ? sprache::EinWeg(loesung.Weg, pfeile)
                                              : sprache::Antwort(loesung);
            case sprache::Aufgabenart::Doppelt:
                return grade + u'\n' +
                       (pfeile ? sprache::PfeilDoppeltLoesung(stand.Graph(), fahrt)
                               : sprache::DoppeltLoesung(stand.Graph(), doppelt,
                                                         stand.Befund().AnzTeile));
            case sprache::Aufgabenart::Fehlt:
                return grade + u'\n' +
                       (pfeile ? sprache::PfeilFehltLoesung(dazu) : sprache::FehltLoesung(dazu));
        }
        return Loesungstext();
    }
};

QString Aufgabentext(sprache::Aufgabenart art, bool pfeile) {
    return art == sprache::Aufgabenart::InEinemZug ? sprache::Aufgabe(pfeile)
                                                   : sprache::Aufgabensatz(art, pfeile);
}

void Aufgabenblock(QPainter& maler, const QRectF& block, int nummer, const Aufgabe& aufgabe,
                   const Figur& figur) {
    // `y` runs down the block: each Absatz returns what it used, and the figure gets the height
    // that remains.
    double y = block.top();
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0),
                sprache::Aufgabennummer(nummer, Text(aufgabe.Titel)), Schrift(Kopfgroesse, true));
    y += Absatz(maler, QRectF(block.left(), y, block.width(), 0),
                Aufgabentext(aufgabe.Art, figur.pfeile), Schrift(Textgroesse, false));
    // The figure on the left, room to work on the right.
    const double hoehe = block.bottom() - y - 2 * Zeilenabstand;
    // At most 62 % of the width, and not wider than 1.3 times the height. In a block 500 wide, a
    // height of 250 gives min(310, 325) = 310, a height of 200 gives 260, and the dotted lines get
    // the rest.
    const double breite = std::min(block.width() * 0.62, hoehe * 1.3);
    figur.Male(maler, QRectF(block.left(), y, breite, hoehe), false);
    maler.setPen(QPen(QColor(0x8a, 0x8a, 0x8a), 0.8, Qt::DotLine));
    // With y = 100 and a bottom edge of 400 the lines lie at 124, 150 and so on to 384, since they
    // must stay above 394.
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
    // Narrower than in the task, because the solution's text needs the room beside it: 500 wide
    // and 200 high gives min(225, 260) = 225, which leaves 500 - 225 - 14 = 261 for the text.
    const double breite = std::min(block.width() * 0.45, hoehe * 1.3);
    figur.Male(maler, QRectF(block.left(), y, breite, hoehe), true);
    Absatz(maler, QRectF(block.left() + breite + 14, y + 8, block.width() - breite - 14, 0),
           figur.Loesungstext(aufgabe.Art), Schrift(Textgroesse, false));
}

QString Blatttitel(const Blattwahl& wahl) {
    // simplified() strips and joins white space, so a title of blanks alone counts as empty and
    // the default takes its place.
    const QString titel = wahl.Titel.simplified();
    return titel.isEmpty() ? sprache::Arbeitsblatt() : titel;
}

}  // namespace

void MaleArbeitsblatt(QPainter& maler, QPagedPaintDevice& geraet,
                      const std::vector<Aufgabe>& aufgaben, const Blattwahl& wahl) {
    // Read and solved once, then used by both sections; figuren[i] belongs to aufgaben[i]. The
    // painter must already be active on `geraet`, whose first page is used without a newPage().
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
        // Must add up to what `y` advances by below until the first block, or the blocks would not
        // fill the page evenly.
        const double kopf = hoehe(titel, titelschrift) +
                            (mitName ? hoehe(sprache::NameUndDatum(), textschrift) : 0) +
                            Zeilenabstand;
        // With a page of 756, a heading of 56 and two blocks to a page, each gets 350. A third
        // task would end at 756 + 350, so it moves to a new page, where without a heading the
        // blocks are 756 / 2 = 378 high.
        double blockhoehe = (seite.height() - kopf) / jeSeite;
        // `y > 0` keeps a section that already starts on a fresh page from leaving an empty one
        // behind. The 0.5 absorbs rounding, since the sum of the blocks may come out a hair above
        // the page height.
        if (y > 0 && y + kopf + blockhoehe > seite.height() + 0.5) {
            neueSeite();
        }
        y += Absatz(maler, QRectF(0, y, seite.width(), 0), titel, titelschrift);
        if (mitName) {
            y +=
                Absatz(maler, QRectF(0, y, seite.width(), 0), sprache::NameUndDatum(), textschrift);
        }
        y += Zeilenabstand;
        for (int i = 0; i < n; ++i) {
            if (y + blockhoehe > seite.height() + 0.5) {
                neueSeite();
                blockhoehe = seite.height() / jeSeite;
            }
            // The block is drawn 12 points shorter than the step to the next one, which leaves the
            // gap between them. Numbering by i + 1 gives a task and its solution the same number.
            block(maler, QRectF(0, y, seite.width(), blockhoehe - 2 * Zeilenabstand), i + 1,
                  aufgaben[i], figuren[i]);
            y += blockhoehe;
        }
    };
    abschnitt(AufgabenJeSeite, Blatttitel(wahl), true, Aufgabenblock);
    // Sets y to 0, so the section below finds a fresh page and does not turn another. Otherwise
    // the solutions go on below the last task if their heading and first block fit.
    if (wahl.Loesungen == Loesungsort::EigenesBlatt) {
        neueSeite();
    }
    abschnitt(LoesungenJeSeite, sprache::Loesungen(), false, Loesungsblock);
}

bool SchreibeArbeitsblatt(const std::vector<Aufgabe>& aufgaben, const QString& pfad,
                          const QPageSize& papier, const Blattwahl& wahl) {
    QPdfWriter pdf(pfad);
    pdf.setTitle(Blatttitel(wahl));
    pdf.setCreator(QStringLiteral("Eulerkreis"));
    pdf.setResolution(300);
    // Left and right 18 mm, top and bottom 15 mm: A4 leaves 174 x 267 mm, about 493 x 757 points.
    pdf.setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                  QPageLayout::Millimeter));
    // Declared after `pdf`, so it is destroyed first, also on the early return: a painter must not
    // outlive its device.
    QPainter maler;
    if (!maler.begin(&pdf)) {
        return false;
    }
    MaleArbeitsblatt(maler, pdf, aufgaben, wahl);
    // end() finishes the document, so its result belongs to the answer.
    return maler.end();
}

Druckseite PlaneDruckseite(const QSizeF& seite, double titelhoehe, double texthoehe,
                           double format) {
    Druckseite plan;
    plan.Titel = QRectF(0, 0, seite.width(), titelhoehe);
    // A missing title or text takes its gap with it.
    const double oben = titelhoehe > 0 ? titelhoehe + 2 * Zeilenabstand : 0;
    const double unten = texthoehe > 0 ? texthoehe + 2 * Zeilenabstand : 0;
    const QSizeF frei(seite.width(), std::max(0.0, seite.height() - oben - unten));
    const double f = format > 0 ? format : 1;
    // Full width if the height then fits, else full height. On a page of 500 x 700 with title 20
    // and text 100, 500 x 556 is free: format 2 gives 500 x 250, format 0.5 gives 278 x 556, set
    // in by 111.
    const QSizeF graph = frei.width() / f <= frei.height()
                             ? QSizeF(frei.width(), frei.width() / f)
                             : QSizeF(frei.height() * f, frei.height());
    plan.Graph = QRectF(QPointF((seite.width() - graph.width()) / 2, oben), graph);
    plan.Text = QRectF(0, plan.Graph.bottom() + (texthoehe > 0 ? 2 * Zeilenabstand : 0),
                       seite.width(), texthoehe);
    return plan;
}

// The box around nodes, degree marks and edges. The marks count whether or not they are shown. A
// layout without nodes and edges gives a null rectangle, which MaleAusdruck checks for before it
// divides.
QRectF Inhaltsrahmen(const Zeichnungslage& lage) {
    QRectF rahmen;
    const auto dazu = [&rahmen](const QRectF& r) {
        rahmen = rahmen.isNull() ? r : rahmen.united(r);
    };
    for (const Knotenlage& k : lage.Knoten) {
        dazu(QRectF(k.Mitte - QPointF(lage.Radius, lage.Radius), QSizeF(2, 2) * lage.Radius));
        const double marke = lage.Kleinschrift;
        dazu(QRectF(k.Gradmarke - QPointF(marke, marke), QSizeF(2, 2) * marke));
    }
    for (const Kantenlage& k : lage.Kanten) {
        // A path's bounding box ignores the pen, so it is widened by the stroke.
        dazu(
            k.Pfad().boundingRect().adjusted(-lage.Strich, -lage.Strich, lage.Strich, lage.Strich));
    }
    return rahmen;
}

Druckseite MaleAusdruck(QPainter& maler, QPagedPaintDevice& geraet, const GraphZeichnung& zeichnung,
                        const QString& titel) {
    const QSizeF seite = InPunkten(maler, geraet);
    const QFont titelschrift = Schrift(Titelgroesse * 1.4, true);
    const QFont textschrift = Schrift(Textgroesse, false);
    // Only for the solution's text, so the places of the nodes are left out.
    Dateiinhalt inhalt;
    inhalt.Knoten = zeichnung.Szene().Stand().Knotenzeilen();
    inhalt.Kanten = zeichnung.Szene().Stand().Kantenzeilen();
    inhalt.Pfeile = zeichnung.Szene().Stand().Pfeile();
    QString text = zeichnung.Szene().Textzeile();
    const QString loesung = Figur(inhalt).Loesungstext();
    if (!loesung.isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + loesung;
    }
    constexpr int Art = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Measures as Absatz does but without the gap below, because PlaneDruckseite adds its own gaps
    // and takes a height of 0 as "not there".
    const auto hoehe = [&](const QString& t, const QFont& f) {
        return t.isEmpty() ? 0.0
                           : QFontMetricsF(f)
                                 .boundingRect(QRectF(0, 0, seite.width(), 1e6), Art, t)
                                 .height();
    };
    // The graph's own shape, from a layout of the drawing on a square; then laid out once
    // more at the size the page gives it (nodes and marks do not grow in step with the room),
    // and shifted so that what it covers sits in the plan's box.
    constexpr double Probe = 400;
    Zeichnungslage lage = zeichnung.Szene().LageIn(QRectF(0, 0, Probe, Probe));
    FuerPapier(lage);
    QRectF rahmen = Inhaltsrahmen(lage);
    const double format =
        rahmen.width() > 0 && rahmen.height() > 0 ? rahmen.width() / rahmen.height() : 1;
    Druckseite plan =
        PlaneDruckseite(seite, hoehe(titel, titelschrift), hoehe(text, textschrift), format);
    double seitenlaenge = Probe;
    // Each pass corrects the size by what the last layout really covered. A frame of 300 x 200 in
    // a box of 450 x 300 gives 400 * 1.5 = 600; if the new frame is then 440 x 290, the second
    // pass enlarges by 450 / 440, the smaller of the two ratios, so neither side is scaled past
    // the box. An empty frame skips the loop and its division.
    for (int durchgang = 0; durchgang < 2 && rahmen.width() > 0 && rahmen.height() > 0;
         ++durchgang) {
        seitenlaenge *=
            std::min(plan.Graph.width() / rahmen.width(), plan.Graph.height() / rahmen.height());
        lage = zeichnung.Szene().LageIn(QRectF(0, 0, seitenlaenge, seitenlaenge));
        FuerPapier(lage);
        rahmen = Inhaltsrahmen(lage);
    }
    const QPointF verschiebung = plan.Graph.center() - rahmen.center();
    // The shift is for the graph alone; title and text are placed in page coordinates again after
    // restore().
    maler.save();
    maler.translate(verschiebung);
    MalePapier(maler, QRectF(0, 0, seitenlaenge, seitenlaenge), lage, zeichnung.Szene().Inhalt(),
               zeichnung.font());
    maler.restore();
    // From here on the plan holds the place the graph really covers, which the white areas, the
    // text and the caller go by.
    plan.Graph = rahmen.translated(verschiebung);
    // After the graph: its white room may reach under them.
    maler.fillRect(QRectF(0, 0, seite.width(), plan.Graph.top()), Qt::white);
    Absatz(maler, plan.Titel, titel, titelschrift);
    // The graph may have come out lower or higher than planned, so the text follows its real
    // bottom edge.
    plan.Text.moveTop(plan.Graph.bottom() + (text.isEmpty() ? 0 : 2 * Zeilenabstand));
    maler.fillRect(QRectF(0, plan.Text.top(), seite.width(), seite.height() - plan.Text.top()),
                   Qt::white);
    Absatz(maler, plan.Text, text, textschrift);
    return plan;
}

}  // namespace eulerkreis::zeichnung
