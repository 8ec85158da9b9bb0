// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A one-line label that shortens its text in the middle ("Weg 93.326.…ab A (etwa 9,3 ·
// 10^157)") where the row has no room for all of it, instead of cutting off its end. The
// whole text stays its text, so screen readers read all of it, and the tooltip shows it
// whenever it is shortened.
#pragma once

#include <QLabel>

namespace eulerkreis::zeichnung {

class KuerzendeZeile : public QLabel {
    Q_OBJECT

public:
    explicit KuerzendeZeile(QWidget* parent = nullptr);

    void SetzeText(const QString& text);

    // As little as an ellipsis: the row gives it what it has.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void PasseTooltipAn();
};

}  // namespace eulerkreis::zeichnung
