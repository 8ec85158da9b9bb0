// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The yardstick for the window's start-up: a bare Qt window with the same seven controls,
// the same sample text and the same geometry, placed by hand, and Qt's own catalogue of the
// desktop's language as the program loads it; nothing else (no form file, no font choice, no
// icon, no catalogue of its own). Ended right after the first paint.
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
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
    // The same Qt catalogue the program loads for the desktop's language (none for English),
    // and the captions in that language.
    const bool deutsch = QLocale::system().uiLanguages().value(0).startsWith(u"de");
    QTranslator qt;
    if (deutsch &&
        qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qt);
    }
    const auto text = [deutsch](const char* de, const char* en) {
        return QString::fromUtf8(deutsch ? de : en);
    };
    QWidget fenster;
    fenster.setGeometry(192, 114, 268, 327);
    Platziere<QLabel>(fenster, 24, 16, 80, 13)
        ->setText(text("Liste der Knoten:", "List of nodes:"));
    Platziere<QLabel>(fenster, 136, 16, 80, 13)
        ->setText(text("Liste der Kanten:", "List of edges:"));
    Platziere<QPlainTextEdit>(fenster, 24, 32, 81, 185)
        ->setPlainText(QStringLiteral("A\nB\nC\nD\nE\nF\n"));
    Platziere<QPlainTextEdit>(fenster, 136, 32, 81, 185)
        ->setPlainText(QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n"));
    Platziere<QPushButton>(fenster, 24, 232, 201, 25)
        ->setText(
            text("Prüfe, ob es einen Eulerkreis gibt", "Check whether there is an Euler circuit"));
    Platziere<QPushButton>(fenster, 24, 264, 201, 25)
        ->setText(text("Finde Eulerkreis", "Find Euler circuit"));
    Platziere<QLineEdit>(fenster, 24, 296, 201, 21);
    eulerkreis::bench::NachErstemBildBeenden beenden(fenster);
    fenster.show();
    return QApplication::exec();
}
