/*
 * Edited lists are parked until a timer or a request for marks has them read into stand_. Markiere
 * then sets the kind of mark and the text, Neuordnen computes lage_ around the text line, and
 * paintEvent draws from stand_, anzeige_, lage_ and the animation's progress. Marks must be set
 * after reading, because reading changed lists clears them.
 */
#include "graphzeichnung.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

#include "leinwand.h"

namespace eulerkreis::zeichnung {

namespace {

constexpr int Bedenkzeit = 150;     // ms after the last edit before the drawing follows
constexpr int ZeitJeSchritt = 400;  // ms per step of the played circuit
constexpr int MindestZeilen = 2;    // the text line's height, so short texts move nothing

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
    // Only listed letters are counted: with A and B listed and edges AB and BC, the text gives 2
    // Knoten, 2 Kanten and names C as not listed.
    QString text = QStringLiteral("%1 Knoten, %2 %3.")
                       .arg(gelistet)
                       .arg(anzKanten)
                       .arg(anzKanten == 1 ? QStringLiteral("Kante") : QStringLiteral("Kanten"));
    if (!ungelistet.isEmpty()) {
        text += QStringLiteral(" Nicht in der Liste der Knoten: %1.").arg(ungelistet.join(u", "));
    }
    return text;
}

}  // namespace

GraphZeichnung::GraphZeichnung(QWidget* parent)
    : QWidget(parent),
      verzoegerung_(new QTimer(this)),
      animation_(new QVariantAnimation(this)),
      textzeile_(new QLabel(this)) {
    setAccessibleName(QStringLiteral("Zeichnung des Graphen"));
    // A click replays the circuit; it must not take the focus from the list being typed in.
    setFocusPolicy(Qt::NoFocus);
    verzoegerung_->setSingleShot(true);
    verzoegerung_->setInterval(Bedenkzeit);
    connect(verzoegerung_, &QTimer::timeout, this, &GraphZeichnung::Uebernehmen);
    animation_->setObjectName(QStringLiteral("Kreisanimation"));
    connect(animation_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    // Fortschritt switches from the animated value to the full count when the animation stops, so
    // the end needs a repaint of its own.
    connect(animation_, &QVariantAnimation::finished, this, qOverload<>(&QWidget::update));
    textzeile_->setObjectName(QStringLiteral("Textzeile"));
    textzeile_->setTextFormat(Qt::PlainText);
    textzeile_->setWordWrap(true);
    textzeile_->setAlignment(Qt::AlignCenter);
    // ZeigeText lays out the widget at once, so the label must exist by now.
    ZeigeText(Uebersicht(stand_.Befund(), 0));
}

void GraphZeichnung::SetzeListen(const Zeilen& knoten, const Zeilen& kanten) {
    wartendeKnoten_ = knoten;
    wartendeKanten_ = kanten;
    // Starting a running timer restarts it: edits at 0 and 100 ms lead to one reading at 250 ms.
    verzoegerung_->start();
}

void GraphZeichnung::Uebernehmen() {
    // Direct calls come before the timeout; without this the timer would fire later and read the
    // same lists again.
    verzoegerung_->stop();
    if (stand_.Lies(wartendeKnoten_, wartendeKanten_)) {
        SetzeAuswahl({});  // indexes of the old lists mean nothing in the new ones
        // Listeners already find the new reading and an empty selection here; marks and layout
        // follow with Markiere.
        Q_EMIT ListenGelesen();
        Markiere(Markierung::Keine, {});
    }
}

void GraphZeichnung::FolgeSofort() {
    if (verzoegerung_->isActive()) {
        Uebernehmen();
    }
}

void GraphZeichnung::Melde(const QString& satz) {
    // Marks and animation stay as they are; the next call of Markiere replaces the sentence.
    ZeigeText(satz);
}

void GraphZeichnung::SetzeAuswahl(Auswahl auswahl) {
    // Ending here on an equal value keeps a listener that sets the selection back from causing an
    // endless chain of signals.
    if (auswahl == auswahl_) {
        return;
    }
    auswahl_ = auswahl;
    update();
    Q_EMIT AuswahlGeaendert(auswahl_);
}

void GraphZeichnung::MarkierePruefung() {
    Uebernehmen();
    Markiere(Markierung::Pruefung, Befundtext(stand_.Graph(), stand_.Befund()));
}

void GraphZeichnung::MarkiereKreis() {
    Uebernehmen();
    // Lesbar is asked first, so the search runs only on lists that could be read. Unreadable lists
    // take the other branch, where Markiere puts the error text in place of the finding.
    if (TWeg weg; stand_.Lesbar() && SucheEulerkreis(stand_.Graph(), weg)) {
        // The circuit is stored before Markiere switches to it, and Abspielen comes last because
        // Markiere stops the animation and Abspielen checks the mark.
        anzeige_.Kreis = KreiswegAus(stand_.Graph(), stand_.Befund(), weg);
        Markiere(Markierung::Kreis, Kreistext(weg));
        Abspielen();
    } else {
        Markiere(Markierung::Pruefung, Befundtext(stand_.Graph(), stand_.Befund()));
    }
}

void GraphZeichnung::Markiere(Markierung markierung, const std::u32string& text) {
    animation_->stop();
    // Unreadable lists override whatever mark and text the caller asked for.
    if (!stand_.Lesbar()) {
        anzeige_.Art = Markierung::Keine;
        ZeigeText(AlsText(Fehlertext(stand_.Lesung())));
    } else {
        // Set before ZeigeText, whose layout asks NummernFehlen, which depends on the mark.
        anzeige_.Art = markierung;
        ZeigeText(markierung == Markierung::Keine
                      ? Uebersicht(stand_.Befund(), stand_.Graph().AnzKanten)
                      : AlsText(text));
    }
    update();
}

void GraphZeichnung::Abspielen() {
    const int schritte = anzeige_.Kreis.Schritte();
    if (anzeige_.Art != Markierung::Kreis || schritte == 0) {
        return;
    }
    // start() does nothing on a running animation, so a replay has to stop it first.
    animation_->stop();
    animation_->setStartValue(0.0);
    // The value counts steps: five steps run from 0.0 to 5.0 in 2000 ms, and 2.5 means halfway
    // along the third.
    animation_->setEndValue(static_cast<double>(schritte));
    animation_->setDuration(schritte * ZeitJeSchritt);
    animation_->start();
}

void GraphZeichnung::SetzeFesteLagen(FesteLagen lagen) {
    festeLagen_ = std::move(lagen);
    Neuordnen();
}

QString GraphZeichnung::Textzeile() const {
    return textzeile_->text();
}

void GraphZeichnung::ZeigeText(const QString& text) {
    // Kept without the hint, so each layout can add or drop the hint afresh.
    grundtext_ = text;
    Neuordnen();
}

QSize GraphZeichnung::minimumSizeHint() const {
    return {0, 0};  // the window's designed size leaves the drawing no room at all
}

QSize GraphZeichnung::sizeHint() const {
    return {320, 330};
}

// Judges by the latest layout in lage_; numbers matter only while a circuit is marked.
bool GraphZeichnung::NummernFehlen() const {
    return anzeige_.Art == Markierung::Kreis &&
           std::any_of(lage_.Kanten.begin(), lage_.Kanten.end(),
                       [](const Kantenlage& k) { return !k.NummerPasst; });
}

// Lays out the text line and the drawing. Whether all step numbers fit depends on the
// room, so the text line's hint about it can change the room once more; the hint only
// ever takes room away, so the second pass settles it.
void GraphZeichnung::Neuordnen() {
    // The first pass judges the hint by the previous layout, the second by the one just made.
    // After enlarging the window, the first may still keep a hint that the second removes. The
    // fixed limit rules out endless switching.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        QString text = grundtext_;
        if (NummernFehlen()) {
            text += u' ' + NummernHinweis();
        }
        if (durchgang == 1 && text == textzeile_->text()) {
            break;
        }
        textzeile_->setText(text);
        setAccessibleDescription(text);
        const int breite = std::max(0, width() - 2 * static_cast<int>(Abstand));
        const int mindestens = MindestZeilen * textzeile_->fontMetrics().lineSpacing();
        // At least two lines, but at most half the widget: with a line spacing of 16, a text
        // needing 48 and a widget 80 high, the result is 40.
        const int hoehe = std::min(std::max(textzeile_->heightForWidth(breite), mindestens),
                                   std::max(0, height() / 2));
        textzeile_->setGeometry(static_cast<int>(Abstand),
                                height() - static_cast<int>(Abstand) - hoehe, breite, hoehe);
        const Grapheingabe& eingabe = stand_.Eingabe();
        // paintEvent builds its Leinwand from the label's height; both must describe the same
        // room, or the painting would not match lage_.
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
    // A new font changes the height of the text line and with it the room left for the drawing.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        Neuordnen();
    }
}

void GraphZeichnung::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && anzeige_.Art == Markierung::Kreis) {
        Abspielen();
    }
    QWidget::mousePressEvent(event);
}

// Steps walked so far: all of them once the walk has been played.
double GraphZeichnung::Fortschritt() const {
    // A stopped animation may still hold a value from an interrupted walk, so currentValue counts
    // only while it plays.
    return animation_->state() == QAbstractAnimation::Stopped
               ? static_cast<double>(anzeige_.Kreis.Schritte())
               : animation_->currentValue().toDouble();
}

Bildinhalt GraphZeichnung::Inhalt() const {
    Bildinhalt inhalt = InhaltFuer(stand_, anzeige_, Fortschritt());
    // InhaltFuer knows only the reading and the marks, so the selection is added here.
    inhalt.Gewaehlt = auswahl_;
    return inhalt;
}

void GraphZeichnung::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    Male(maler, Leinwand(size(), textzeile_->height()), lage_, Inhalt(), Farben::Aus(palette()),
         font());
}

}  // namespace eulerkreis::zeichnung
