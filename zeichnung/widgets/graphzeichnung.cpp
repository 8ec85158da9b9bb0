// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/graphzeichnung.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

#include "graph/diagnose.h"
#include "graph/hinweise.h"
#include "zeichnung/geometrie/leinwand.h"
#include "zeichnung/geometrie/treffer.h"
#include "zeichnung/widgets/zugang.h"

namespace eulerkreis::zeichnung {

namespace {

constexpr int Bedenkzeit = 150;   // ms after the last edit before the drawing follows
constexpr int MindestZeilen = 2;  // the text line's height, so short texts move nothing

QString NummernHinweis() {
    return QStringLiteral("Nicht alle Nummern haben Platz; ein größeres Fenster zeigt sie.");
}

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

// What the plain drawing shows, in words: the counts, and the letters drawn dashed.
QString Uebersicht(const Diagnose& d, int anzKanten) {
    QStringList ungelistet;
    int gelistet = 0;
    for (const Knotenbefund& k : d.Knoten) {
        if (k.Gelistet) {
            ++gelistet;
        } else {
            ungelistet.append(AlsText(Sichtbar(k.Name)));
        }
    }
    QString text = QStringLiteral("%1 Knoten, %2 %3.")
                       .arg(gelistet)
                       .arg(anzKanten)
                       .arg(anzKanten == 1 ? QStringLiteral("Kante") : QStringLiteral("Kanten"));
    if (!ungelistet.isEmpty()) {
        text += QStringLiteral(" Nicht in der Liste der Knoten: %1.").arg(ungelistet.join(u", "));
    }
    return text;
}

// The text line ends with a warning for each kind of likely typing slip in the lists; the
// drawing shows the graph as read all the same. The overview already names the letters
// that only edges name, so it leaves out that warning.
QString MitWarnungen(QString text, const Zeilen& knoten, const Zeilen& kanten, bool uebersicht) {
    for (const Hinweis& hinweis : FindeHinweise(knoten, kanten)) {
        if (!(uebersicht && hinweis.Art == Hinweisart::NurInKanten)) {
            text += u' ' + AlsText(Hinweistext(hinweis));
        }
    }
    return text;
}

}  // namespace

GraphZeichnung::GraphZeichnung(QWidget* parent)
    : QWidget(parent),
      verzoegerung_(new QTimer(this)),
      animation_(new QVariantAnimation(this)),
      textzeile_(new QLabel(this)) {
    InstalliereZugang();
    setAccessibleName(QStringLiteral("Zeichnung des Graphen"));
    // Reached by Tab after the form's controls; a click replays the circuit or makes a
    // practice move, and must not take the focus from the list being typed in.
    setFocusPolicy(Qt::TabFocus);
    verzoegerung_->setSingleShot(true);
    verzoegerung_->setInterval(Bedenkzeit);
    connect(verzoegerung_, &QTimer::timeout, this, &GraphZeichnung::Uebernehmen);
    animation_->setObjectName(QStringLiteral("Kreisanimation"));
    // The animation moves the dot smoothly; the playback's frame follows its whole steps.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        bool gewechselt = false;
        while (wiedergabe_.Ablauf().Spielt() &&
               wiedergabe_.Ablauf().Aktuell() < static_cast<int>(wert.toDouble())) {
            gewechselt = wiedergabe_.Ablauf().Tick() || gewechselt;
        }
        gewechselt ? BildGewechselt() : update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        while (wiedergabe_.Ablauf().Spielt() && wiedergabe_.Ablauf().Tick()) {
        }
        BildGewechselt();
    });
    textzeile_->setObjectName(QStringLiteral("Textzeile"));
    textzeile_->setTextFormat(Qt::PlainText);
    textzeile_->setWordWrap(true);
    textzeile_->setAlignment(Qt::AlignCenter);
    ZeigeText(Uebersicht(stand_.Befund(), 0));
}

void GraphZeichnung::SetzeListen(const Zeilen& knoten, const Zeilen& kanten) {
    wartendeKnoten_ = knoten;
    wartendeKanten_ = kanten;
    verzoegerung_->start();
}

void GraphZeichnung::Uebernehmen() {
    verzoegerung_->stop();
    if (stand_.Lies(wartendeKnoten_, wartendeKanten_)) {
        SetzeAuswahl({});  // indexes of the old lists mean nothing in the new ones
        uebung_.reset();
        wiedergabe_.Leeren();
        anzeige_.Weg = {};
        Q_EMIT ListenGelesen();
        Markiere(Markierung::Keine, {});
        Q_EMIT AblaufGeaendert();
    }
}

void GraphZeichnung::FolgeSofort() {
    if (verzoegerung_->isActive()) {
        Uebernehmen();
    }
}

void GraphZeichnung::Melde(const QString& satz) {
    ZeigeText(satz);
}

void GraphZeichnung::SetzeAuswahl(Auswahl auswahl) {
    if (auswahl == auswahl_) {
        return;
    }
    auswahl_ = auswahl;
    update();
    if (hasFocus()) {
        MeldeFokus(*this, auswahl_);
    }
    Q_EMIT AuswahlGeaendert(auswahl_);
}

void GraphZeichnung::MarkierePruefung() {
    Uebernehmen();
    uebung_.reset();
    wiedergabe_.Leeren();
    anzeige_.Weg = {};
    const std::u32string befund = Befundtext(stand_.Graph(), stand_.Befund());
    // With exactly two odd letters the Euler path is ready to be played.
    if (TWeg weg; stand_.Lesbar() && SucheEulerweg(stand_.Graph(), stand_.Befund(), weg)) {
        wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), weg, AlsText(befund));
        anzeige_.Weg = wiedergabe_.Weg();
    }
    Markiere(Markierung::Pruefung, befund);
    Q_EMIT AblaufGeaendert();
}

void GraphZeichnung::MarkiereKreis() {
    Uebernehmen();
    if (TWeg weg; stand_.Lesbar() && SucheEulerkreis(stand_.Graph(), weg)) {
        uebung_.reset();
        const std::u32string text = Kreistext(weg);
        wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), weg, AlsText(text));
        anzeige_.Weg = wiedergabe_.Weg();
        Markiere(Markierung::Kreis, text);
        Abspielen();
        Q_EMIT AblaufGeaendert();
    } else {
        MarkierePruefung();
    }
}

void GraphZeichnung::Markiere(Markierung markierung, const std::u32string& text) {
    animation_->stop();
    if (!stand_.Lesbar()) {
        anzeige_.Art = Markierung::Keine;
        ZeigeText(AlsText(Fehlertext(stand_.Lesung())));
    } else {
        anzeige_.Art = markierung;
        const bool uebersicht = markierung == Markierung::Keine;
        ZeigeText(MitWarnungen(
            uebersicht ? Uebersicht(stand_.Befund(), stand_.Graph().AnzKanten) : AlsText(text),
            stand_.Knotenzeilen(), stand_.Kantenzeilen(), uebersicht));
    }
    update();
}

// Plays the walk from its start.
void GraphZeichnung::SetzeFesteLagen(FesteLagen lagen) {
    festeLagen_ = std::move(lagen);
    Neuordnen();
}

QString GraphZeichnung::Textzeile() const {
    return textzeile_->text();
}

void GraphZeichnung::ZeigeText(const QString& text) {
    grundtext_ = text;
    Neuordnen();
}

QSize GraphZeichnung::minimumSizeHint() const {
    return {0, 0};  // the window's designed size leaves the drawing no room at all
}

QSize GraphZeichnung::sizeHint() const {
    return {320, 330};
}

bool GraphZeichnung::NummernFehlen() const {
    return anzeige_.Art == Markierung::Kreis &&
           std::any_of(lage_.Kanten.begin(), lage_.Kanten.end(),
                       [](const Kantenlage& k) { return !k.NummerPasst; });
}

// Lays out the text line and the drawing. Whether all step numbers fit depends on the
// room, so the text line's hint about it can change the room once more; the hint only
// ever takes room away, so the second pass settles it.
void GraphZeichnung::Neuordnen() {
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        QString text = grundtext_;
        if (NummernFehlen()) {
            text += u' ' + NummernHinweis();
        }
        if (durchgang == 1 && text == textzeile_->text()) {
            break;
        }
        textzeile_->setText(text);
        if (accessibleDescription() != text) {
            setAccessibleDescription(text);  // Qt announces it: once per change
        }
        const int breite = std::max(0, width() - 2 * static_cast<int>(Abstand));
        const int mindestens = MindestZeilen * textzeile_->fontMetrics().lineSpacing();
        const int hoehe = std::min(std::max(textzeile_->heightForWidth(breite), mindestens),
                                   std::max(0, height() / 2));
        textzeile_->setGeometry(static_cast<int>(Abstand),
                                height() - static_cast<int>(Abstand) - hoehe, breite, hoehe);
        const Grapheingabe& eingabe = stand_.Eingabe();
        lage_ = LegeZeichnung(eingabe.Knoten, eingabe.Kanten, Leinwand(size(), hoehe), festeLagen_);
    }
    update();
}

void GraphZeichnung::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Neuordnen();
}

void GraphZeichnung::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        Neuordnen();
    }
}

void GraphZeichnung::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (uebung_) {
            Waehle(TrefferBei(lage_, event->position()));
        } else if (anzeige_.Art == Markierung::Kreis && wiedergabe_.Was() == Wiedergabe::Art::Weg) {
            Abspielen();
        }
    }
    QWidget::mousePressEvent(event);
}

double GraphZeichnung::Fortschritt() const {
    if (uebung_ || wiedergabe_.Was() == Wiedergabe::Art::Suche) {
        return static_cast<double>(anzeige_.Weg.Schritte());
    }
    if (wiedergabe_.Leer()) {
        return static_cast<double>(anzeige_.Weg.Schritte());
    }
    return animation_->state() == QAbstractAnimation::Stopped
               ? static_cast<double>(wiedergabe_.Ablauf().Aktuell())
               : animation_->currentValue().toDouble();
}

Bildinhalt GraphZeichnung::Inhalt() const {
    const bool steht = animation_->state() == QAbstractAnimation::Stopped;
    const int markiert = !uebung_ && steht && wiedergabe_.Was() == Wiedergabe::Art::Weg
                             ? wiedergabe_.Ablauf().Aktuell() - 1
                             : -1;
    Bildinhalt inhalt = InhaltFuer(stand_, anzeige_, Fortschritt(), markiert);
    inhalt.Gewaehlt = auswahl_;
    return inhalt;
}

void GraphZeichnung::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QRectF leinwand = Leinwand(size(), textzeile_->height());
    Male(maler, leinwand, lage_, Inhalt(), Farben::Aus(palette()), font());
    if (hasFocus() && auswahl_.Leer()) {
        // The drawing as a whole has the focus: the keys play the walk.
        QStyleOptionFocusRect rahmen;
        rahmen.initFrom(this);
        rahmen.rect = leinwand.toAlignedRect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &rahmen, &maler, this);
    }
}

}  // namespace eulerkreis::zeichnung
