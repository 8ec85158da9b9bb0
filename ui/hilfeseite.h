// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The help page (F1) as a screen reader reads it: a caret that the arrows move line by line,
// each picture read as its text alternative ("Bild: Die Zeichnung."), no quotation marks
// read aloud, and no offset past the end handed on to the text (Qt's own interface did,
// and each such query printed "QTextCursor::setPosition: Position … out of range").
#pragma once

#include <QHash>
#include <QSize>
#include <QString>
#include <QTextBrowser>

namespace eulerkreis::ui {

class Hilfeseite : public QTextBrowser {
    Q_OBJECT

public:
    // Shows the page at `quelle`, an HTML resource whose pictures carry alt texts.
    explicit Hilfeseite(const QString& quelle, QWidget* parent = nullptr);

    // The text of the document positions [von, bis) as speech should say it.
    [[nodiscard]] QString FuersOhr(int von, int bis) const;

    // Wide enough for the page's pictures at their own size, within the screen.
    [[nodiscard]] QSize sizeHint() const override;

    // The room around the page's text, in pixels.
    static constexpr int Seitenrand = 18;

private:
    QHash<QString, QString> bildtexte_;  // a picture's source -> its alt text
    int breitestesBild_ = 0;             // in pixels
};

}  // namespace eulerkreis::ui
