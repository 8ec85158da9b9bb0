// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The yardstick for the window's start-up: a bare Qt window with the same seven controls,
// the same sample text and the same geometry, placed by hand, nothing else (no form file,
// no font choice, no icon). Ended right after the first paint.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "erstes_bild.h"

namespace {

template <typename Steuerelement>
Steuerelement* Platziere(QWidget& fenster, int x, int y, int breite, int hoehe) {
    auto* element = new Steuerelement(&fenster);
    element->setGeometry(x, y, breite, hoehe);
    return element;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget fenster;
    fenster.setGeometry(192, 114, 268, 327);
    Platziere<QLabel>(fenster, 24, 16, 80, 13)->setText(QStringLiteral("Liste der Knoten:"));
    Platziere<QLabel>(fenster, 136, 16, 80, 13)->setText(QStringLiteral("Liste der Kanten:"));
    Platziere<QPlainTextEdit>(fenster, 24, 32, 81, 185)
        ->setPlainText(QStringLiteral("A\nB\nC\nD\nE\nF\n"));
    Platziere<QPlainTextEdit>(fenster, 136, 32, 81, 185)
        ->setPlainText(QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n"));
    Platziere<QPushButton>(fenster, 24, 232, 201, 25)
        ->setText(QStringLiteral("Prüfe, ob es einen Eulerkreis gibt"));
    Platziere<QPushButton>(fenster, 24, 264, 201, 25)->setText(QStringLiteral("Finde Eulerkreis"));
    Platziere<QLineEdit>(fenster, 24, 296, 201, 21);
    eulerkreis::bench::NachErstemBildBeenden beenden(fenster);
    fenster.show();
    return QApplication::exec();
}
