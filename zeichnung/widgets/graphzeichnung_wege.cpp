// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's walks: the playback of a circuit, an Euler path or the search, the user's
// own walk, and the keys that drive both (see graphzeichnung.h).
#include <QKeyEvent>
#include <QVariantAnimation>
#include <utility>

#include "zeichnung/geometrie/tastatur.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung/widgets/zugang.h"

namespace eulerkreis::zeichnung {

// Moves the drawing between plain drawing, playback and the practice walk, and steps through the
// frames of a playback. The mode hangs on two members, uebung_ and wiedergabe_: starting the
// search or the practice walk empties the other one. The frame steps stop animation_, move the
// Ablauf and end in BildGewechselt, which refreshes trail and text and emits AblaufGeaendert. The
// practice walk reports through ZeigeUebung instead. The key and focus handlers at the end call
// these same methods or move the selection.
void GraphZeichnung::ZeigeSuche() {
    Uebernehmen();
    uebung_.reset();
    wiedergabe_.Leeren();
    anzeige_.Weg = {};
    std::vector<Suchzug> zuege;
    if (stand_.Lesbar()) {
        zuege = ZeichneSucheAuf(stand_.Graph());
    }
    // No moves come from an unreadable graph or from a search that yields none. The findings are
    // then shown instead, and wiedergabe_ stays empty.
    if (zuege.empty()) {
        Markiere(Markierung::Pruefung, Befundtext(stand_.Graph(), stand_.Befund()));
    } else {
        wiedergabe_.ZeigeSuche(stand_.Graph(), stand_.Befund(), std::move(zuege));
        Markiere(Markierung::Kreis, {});
        BildGewechselt();
    }
    Q_EMIT AblaufGeaendert();
}

// The mode is worked out from the two members on each call rather than stored, so it can't drift
// from them. A practice walk takes precedence over a playback.
GraphZeichnung::Betrieb GraphZeichnung::Modus() const {
    if (uebung_) {
        return Betrieb::Ueben;
    }
    return wiedergabe_.Leer() ? Betrieb::Zeichnen : Betrieb::Abspielen;
}

void GraphZeichnung::ZumAnfang() {
    animation_->stop();
    wiedergabe_.Ablauf().ZumAnfang();
    BildGewechselt();
}

void GraphZeichnung::Zurueck() {
    animation_->stop();
    wiedergabe_.Ablauf().Zurueck();
    BildGewechselt();
}

void GraphZeichnung::Weiter() {
    animation_->stop();
    wiedergabe_.Ablauf().Weiter();
    BildGewechselt();
}

void GraphZeichnung::ZumEnde() {
    animation_->stop();
    wiedergabe_.Ablauf().ZumEnde();
    BildGewechselt();
}

void GraphZeichnung::SpieleOderHalte() {
    Ablauf& ablauf = wiedergabe_.Ablauf();
    if (ablauf.AnzBilder() < 2) {
        return;
    }
    // Once stopped, the animation no longer supplies the start value, so SpieleAb begins at the
    // current whole frame.
    animation_->stop();
    ablauf.SpieleOderHalte();
    if (ablauf.Spielt()) {
        SpieleAb();
    }
    BildGewechselt();
}

void GraphZeichnung::SetzeTempo(int stufe) {
    wiedergabe_.Ablauf().SetzeStufe(stufe);
    if (wiedergabe_.Ablauf().Spielt()) {
        SpieleAb();  // on from where the dot is, at the new pace
    }
    Q_EMIT AblaufGeaendert();
}

// Runs the animation value from the present position to the last frame at an even pace. With 5
// frames, a start at frame 1 and 400 ms per frame it goes from 1 to 4 in 1200 ms; taken up again
// at 2.5 it needs 600 ms.
void GraphZeichnung::SpieleAb() {
    const Ablauf& ablauf = wiedergabe_.Ablauf();
    // This must be read before the stop below, because afterwards the state would be Stopped and
    // the fraction between two frames would be lost.
    const double von = animation_->state() == QAbstractAnimation::Stopped
                           ? static_cast<double>(ablauf.Aktuell())
                           : animation_->currentValue().toDouble();
    const double bis = ablauf.AnzBilder() - 1;
    animation_->stop();
    animation_->setStartValue(von);
    animation_->setEndValue(bis);
    animation_->setDuration(static_cast<int>((bis - von) * ablauf.MsProBild()));
    animation_->start();
}

void GraphZeichnung::BildGewechselt() {
    if (!uebung_ && !wiedergabe_.Leer()) {
        // Only the search replaces the trail here; for the other kinds anzeige_.Weg stays as it
        // was.
        if (wiedergabe_.Was() == Wiedergabe::Art::Suche) {
            anzeige_.Weg = wiedergabe_.Weg();
        }
        ZeigeText(wiedergabe_.Text());
    }
    update();
    Q_EMIT AblaufGeaendert();
}

void GraphZeichnung::BeginneUebung() {
    Uebernehmen();
    animation_->stop();
    wiedergabe_.Leeren();
    if (!stand_.Lesbar()) {
        Markiere(Markierung::Keine, {});
        Q_EMIT AblaufGeaendert();
        return;
    }
    // Replaces a walk already under way, so practice starts afresh on the current graph.
    uebung_.emplace(stand_.Graph(), stand_.Befund());
    anzeige_.Weg = {};
    anzeige_.Art = Markierung::Kreis;
    ZeigeUebung(uebung_->Anfangstext());
    Q_EMIT AblaufGeaendert();
}

void GraphZeichnung::BeendeUebung() {
    if (!uebung_) {
        return;
    }
    uebung_.reset();
    anzeige_.Weg = {};
    Markiere(Markierung::Keine, {});
    Q_EMIT AblaufGeaendert();
}

void GraphZeichnung::Waehle(Auswahl auswahl) {
    if (!uebung_) {
        return;
    }
    SetzeAuswahl(auswahl);
    ZeigeUebung(uebung_->Waehle(auswahl));
}

void GraphZeichnung::UebungTipp() {
    if (!uebung_) {
        return;
    }
    // Edge numbers start at 0, so -1 marks a hint without an edge and leaves the selection alone.
    int kante = -1;
    const QString text = uebung_->Tipp(kante);
    if (kante >= 0) {
        SetzeAuswahl(Auswahl::Kante(kante));
    }
    ZeigeUebung(text);
}

void GraphZeichnung::UebungZurueck() {
    if (uebung_) {
        ZeigeUebung(uebung_->Zurueck());
    }
}

QString GraphZeichnung::UebungsKette() const {
    return uebung_ ? uebung_->Kette() : QString();
}

// Needs a running practice walk, as uebung_ is dereferenced unchecked. Callers pass the text their
// step returned, so the step is done before the trail is read here.
void GraphZeichnung::ZeigeUebung(const QString& text) {
    anzeige_.Weg = uebung_->Weg();
    ZeigeText(text);
    Q_EMIT AblaufGeaendert();
}

void GraphZeichnung::Abspielen() {
    if (uebung_ || wiedergabe_.Ablauf().AnzBilder() < 2) {
        return;
    }
    animation_->stop();
    // Rewinds the Ablauf directly, so that the change is signalled just once, at the end of
    // SpieleOderHalte.
    wiedergabe_.Ablauf().ZumAnfang();
    SpieleOderHalte();
}

void GraphZeichnung::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            SpieleOderHalte();
            break;
        case Qt::Key_Left:
            Zurueck();
            break;
        case Qt::Key_Right:
            Weiter();
            break;
        case Qt::Key_Home:
            ZumAnfang();
            break;
        case Qt::Key_End:
            ZumEnde();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a practice walk the key goes to the base class and can travel on to the
            // parent widget.
            if (!uebung_) {
                QWidget::keyPressEvent(event);
                return;
            }
            Waehle(auswahl_);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

// Tab walks through the nodes and edges before it leaves the drawing.
bool GraphZeichnung::focusNextPrevChild(bool next) {
    // Qt also passes a child widget's Tab up to its parent through this method; the items are
    // walked only when the drawing itself has the focus.
    if (hasFocus()) {
        const Auswahl ziel = NaechstesZiel(auswahl_, static_cast<int>(lage_.Knoten.size()),
                                           static_cast<int>(lage_.Kanten.size()), next);
        if (!ziel.Leer()) {
            SetzeAuswahl(ziel);
            return true;
        }
        // No target is left in this direction, so the selection is cleared and the base class
        // moves the focus on.
        SetzeAuswahl({});
    }
    return QWidget::focusNextPrevChild(next);
}

void GraphZeichnung::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Coming in backwards starts at the last item, so that Shift+Tab goes on through the items in
    // reverse.
    if (event->reason() == Qt::BacktabFocusReason) {
        SetzeAuswahl(LetztesZiel(static_cast<int>(lage_.Knoten.size()),
                                 static_cast<int>(lage_.Kanten.size())));
    }
    MeldeFokus(*this, auswahl_);
    update();
}

void GraphZeichnung::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Steps walked so far: for a circuit or path the frame, or the dot while it plays; for the
// search and the practice walk the whole trail of the moment.
}  // namespace eulerkreis::zeichnung
