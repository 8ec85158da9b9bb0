// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/graphzeichnung.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <iterator>
#include <vector>

#include "zeichnung/geometrie/leinwand.h"
#include "zeichnung/geometrie/tastatur.h"
#include "zeichnung/geometrie/treffer.h"
#include "zeichnung/szene/texte.h"
#include "zeichnung/widgets/zugang.h"

namespace eulerkreis::zeichnung {

namespace {

constexpr int MindestZeilen = 2;  // the text line's height, so short texts move nothing

}  // namespace

GraphZeichnung::GraphZeichnung(QWidget* parent)
    : QWidget(parent), szene_(new zeichnung::Szene(this)), textzeile_(new QLabel(this)) {
    InstalliereZugang();
    setAccessibleName(texte::ZeichnungDesGraphen());
    // Reached by Tab after the form's controls, and by a click anywhere on it: the keys
    // then play the walk, move the pick, or act on it.
    setFocusPolicy(Qt::StrongFocus);
    textzeile_->setObjectName(QStringLiteral("Textzeile"));
    textzeile_->setTextFormat(Qt::PlainText);
    textzeile_->setWordWrap(true);
    textzeile_->setAlignment(Qt::AlignCenter);
    connect(szene_, &Szene::TextGeaendert, this, &GraphZeichnung::Neuordnen);
    connect(szene_, &Szene::BildGeaendert, this, qOverload<>(&QWidget::update));
    connect(szene_, &Szene::AuswahlGeaendert, this, [this](Auswahl auswahl) {
        if (hasFocus()) {
            MeldeFokus(*this, *szene_, auswahl);
        }
    });
    connect(szene_, &Szene::AuswahlGeaendert, this, &GraphZeichnung::AuswahlGeaendert);
    connect(szene_, &Szene::AblaufGeaendert, this, [this] {
        if (szene_->GradeSichtbar() != gradeGemeldet_) {
            gradeGemeldet_ = szene_->GradeSichtbar();
            MeldeKnotennamen(*this, *szene_);
        }
    });
    connect(szene_, &Szene::AblaufGeaendert, this, &GraphZeichnung::AblaufGeaendert);
    connect(szene_, &Szene::ListenGelesen, this, &GraphZeichnung::ListenGelesen);
    connect(szene_, &Szene::AntwortUebernehmen, this, &GraphZeichnung::AntwortUebernehmen);
    Neuordnen();
}

QSize GraphZeichnung::minimumSizeHint() const {
    return {0, 0};  // the window's designed size leaves the drawing no room at all
}

QSize GraphZeichnung::sizeHint() const {
    return {320, 330};
}

// Lays out the text line and the drawing. Whether all step numbers fit depends on the
// room, so the text line's hint about it can change the room once more; the hint only
// ever takes room away, so the second pass settles it.
void GraphZeichnung::Neuordnen() {
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const QString text = szene_->Textzeile();
        if (durchgang == 1 && text == textzeile_->text()) {
            break;
        }
        textzeile_->setText(text);
        // An empty drawing also tells how to draw, as its canvas shows it.
        const QString beschreibung =
            Leer() ? text + u' ' + texte::ErsteSchritte().join(u' ') : text;
        if (accessibleDescription() != beschreibung) {
            setAccessibleDescription(beschreibung);  // Qt announces it: once per change
        }
        const int breite = std::max(0, width() - 2 * static_cast<int>(Abstand));
        const int mindestens = MindestZeilen * textzeile_->fontMetrics().lineSpacing();
        const int hoehe = std::min(std::max(textzeile_->heightForWidth(breite), mindestens),
                                   std::max(0, height() / 2));
        textzeile_->setGeometry(static_cast<int>(Abstand),
                                height() - static_cast<int>(Abstand) - hoehe, breite, hoehe);
        szene_->SetzeLeinwand(Leinwand(size(), hoehe));
    }
    update();
}

void GraphZeichnung::Vergroessere() {
    for (const double stufe : Zoomstufen) {
        if (stufe > Zoom() + 1e-9) {
            SetzeZoom(stufe);
            return;
        }
    }
}

void GraphZeichnung::Verkleinere() {
    for (auto it = std::rbegin(Zoomstufen); it != std::rend(Zoomstufen); ++it) {
        if (*it < Zoom() - 1e-9) {
            SetzeZoom(*it);
            return;
        }
    }
}

void GraphZeichnung::NormaleGroesse() {
    SetzeZoom(1);
}

void GraphZeichnung::SetzeZoom(double zoom) {
    if (zoom == Zoom()) {
        return;
    }
    szene_->SetzeZoom(zoom);
    ZeigeTextzeileInGroesse();
    Neuordnen();
    Q_EMIT ZoomGeaendert(zoom);
}

// The text line in the drawing's font, times the zoom.
void GraphZeichnung::ZeigeTextzeileInGroesse() {
    if (Zoom() == 1) {
        textzeile_->setFont(QFont());  // the drawing's own, as it changes
        return;
    }
    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * Zoom());
    textzeile_->setFont(schrift);
}

void GraphZeichnung::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Neuordnen();
}

void GraphZeichnung::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        if (event->type() == QEvent::FontChange) {
            ZeigeTextzeileInGroesse();
        }
        Neuordnen();
    }
}

void GraphZeichnung::MaleBild(QPainter& maler) const {
    // render() is not const, yet it leaves the widget as it was.
    auto& z = const_cast<GraphZeichnung&>(*this);
    fuerBild_ = true;
    z.render(&maler, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    fuerBild_ = false;
}

bool GraphZeichnung::Leer() const {
    return szene_->Lage().Knoten.empty() && !szene_->ImUebungsmodus();
}

// How to draw, in the middle of the empty canvas: the heading bold, each way on its line.
void GraphZeichnung::MaleErsteSchritte(QPainter& maler, const QRectF& leinwand,
                                       const Farben& farben) const {
    const QStringList zeilen = texte::ErsteSchritte();
    const QRectF raum = leinwand.adjusted(16, 16, -16, -16);
    if (raum.width() < 40 || raum.height() < 20) {
        return;
    }
    QFont fett = font();
    fett.setBold(true);
    constexpr int Art = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    std::vector<QRectF> rahmen;
    double hoehe = 0;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QFontMetricsF mass(i == 0 ? fett : font());
        rahmen.push_back(mass.boundingRect(QRectF(0, 0, raum.width(), 1e6), Art, zeilen[i]));
        hoehe += rahmen.back().height() + (i == 0 ? mass.lineSpacing() / 2 : 0);
    }
    double y = raum.top() + std::max(0.0, (raum.height() - hoehe) / 2);
    maler.save();
    maler.setClipRect(raum);
    maler.setPen(farben.Text);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        maler.setFont(i == 0 ? fett : font());
        const double h = rahmen[static_cast<std::size_t>(i)].height();
        maler.drawText(QRectF(raum.left(), y, raum.width(), h), Art, zeilen[i]);
        y += h + (i == 0 ? QFontMetricsF(fett).lineSpacing() / 2 : 0);
    }
    maler.restore();
}

void GraphZeichnung::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QRectF leinwand = Leinwand(size(), textzeile_->height());
    const Farben farben = Farben::Aus(palette());
    // A picture for a file or for print is drawn as vectors, never from the screen's pixels.
    Male(maler, leinwand, szene_->Lage(), szene_->Inhalt(), farben, font(),
         fuerBild_ ? nullptr : &vorrat_);
    if (!fuerBild_ && Leer()) {
        MaleErsteSchritte(maler, leinwand, farben);
    }
    if (hasFocus() && !fuerBild_ && leinwand.width() > 8 && leinwand.height() > 8) {
        // The keys act on the drawing: a 2 px frame just inside the canvas's border, in the
        // accent, which keeps MindestKontrast against the canvas. It lies over the margin
        // around the room, so the picture itself stays as it was.
        maler.setPen(QPen(farben.Akzent, 2));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(leinwand.adjusted(2, 2, -2, -2));
    }
}

// ---- Mouse and keys ------------------------------------------------------------------------

void GraphZeichnung::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (szene_->ImUebungsmodus()) {
            szene_->Waehle(TrefferBei(szene_->Lage(), event->position()));
        } else {
            szene_->SpieleKreisNochmal();
        }
    }
    QWidget::mousePressEvent(event);
}

void GraphZeichnung::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            // In the own walk Space picks, as Enter does and as a button takes Space.
            if (szene_->ImUebungsmodus()) {
                szene_->Waehle(szene_->AktuelleAuswahl());
            } else {
                szene_->SpieleOderHalte();
            }
            break;
        case Qt::Key_Left:
            szene_->Zurueck();
            break;
        case Qt::Key_Right:
            szene_->Weiter();
            break;
        case Qt::Key_Home:
            szene_->ZumAnfang();
            break;
        case Qt::Key_End:
            szene_->ZumEnde();
            break;
        // Up and Down move the pick among the items (in practice mode among the next moves);
        // Tab leaves the drawing at once, and Left and Right stay with the playback.
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
                QWidget::keyPressEvent(event);
                return;
            }
            szene_->SetzeAuswahl(szene_->NaechstesZielRundum(event->key() == Qt::Key_Down));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!szene_->ImUebungsmodus()) {
                QWidget::keyPressEvent(event);
                return;
            }
            szene_->Waehle(szene_->AktuelleAuswahl());
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void GraphZeichnung::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    MeldeFokus(*this, *szene_, szene_->AktuelleAuswahl());
    update();
}

void GraphZeichnung::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace eulerkreis::zeichnung
