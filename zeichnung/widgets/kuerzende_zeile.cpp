// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/kuerzende_zeile.h"

#include <QPainter>
#include <QStyle>

namespace eulerkreis::zeichnung {

KuerzendeZeile::KuerzendeZeile(QWidget* parent) : QLabel(parent) {
    // The height stays fixed at one line, while the width may grow and shrink with the row.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KuerzendeZeile::SetzeText(const QString& text) {
    setText(text);
    PasseTooltipAn();
}

QSize KuerzendeZeile::minimumSizeHint() const {
    const QSize ganz = QLabel::minimumSizeHint();
    // QLabel's own minimum would hold the row open for the whole text, so nothing could ever be
    // shortened.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4, ganz.height()};
}

void KuerzendeZeile::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    const QRect raum = contentsRect();
    const QString gezeigt = fontMetrics().elidedText(text(), Qt::ElideMiddle, raum.width());
    style()->drawItemText(&maler, raum, static_cast<int>(alignment()), palette(), isEnabled(),
                          gezeigt, foregroundRole());
}

void KuerzendeZeile::resizeEvent(QResizeEvent* ereignis) {
    QLabel::resizeEvent(ereignis);
    PasseTooltipAn();
}

void KuerzendeZeile::PasseTooltipAn() {
    // Measures against the same width that paintEvent elides to, so the tooltip and the ellipsis
    // agree. Both the text and the width can change the result, hence the calls from SetzeText and
    // resizeEvent.
    const bool gekuerzt = fontMetrics().horizontalAdvance(text()) > contentsRect().width();
    setToolTip(gekuerzt ? text() : QString());
}

}  // namespace eulerkreis::zeichnung
