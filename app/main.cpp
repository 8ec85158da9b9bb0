// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Brings up the one window and runs the event loop until it is closed. A file named on the
// command line opens in the widened window; --help and --version answer without one.
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "kennung.h"
#include "ui/befehlszeile.h"
#include "ui/texte.h"
#include "ui/uebersetzung.h"
#include "ui/unit1.h"

namespace {

int Schreibe(std::FILE* wohin, const QString& text, int rueckgabe) {
    std::fputs(text.toLocal8Bit().constData(), wohin);
    return rueckgabe;
}

}  // namespace

int main(int argc, char* argv[]) {
    namespace ui = eulerkreis::ui;
    // Without arguments the start is as it always was: nothing is read.
    ui::Befehlszeile befehlszeile;
    if (argc > 1) {
        QStringList argumente;
        for (int i = 0; i < argc; ++i) {
            argumente.append(QString::fromLocal8Bit(argv[i]));
        }
        befehlszeile = ui::LiesBefehlszeile(argumente);
        const QString programm = QStringLiteral("eulerkreis");
        switch (befehlszeile.Was) {
            case ui::Befehlszeile::Art::Hilfe:
                return Schreibe(stdout, ui::texte::Aufruf(programm), 0);
            case ui::Befehlszeile::Art::Version:
                return Schreibe(
                    stdout, ui::texte::VersionZeile(programm, QStringLiteral(EULERKREIS_VERSION)),
                    0);
            case ui::Befehlszeile::Art::Fehler:
                return Schreibe(stderr, befehlszeile.Meldung, 2);
            case ui::Befehlszeile::Art::Fenster:
                break;
        }
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral(EULERKREIS_NAME));
    QApplication::setApplicationVersion(QStringLiteral(EULERKREIS_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EULERKREIS_APP_ID));
    // Qt's own dialogs, menus and key names in the window speak German too.
    ui::LadeDeutscheUebersetzung(application);
    // Numbers in the texts are written as German writes them ("36.288.000").
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    ui::TForm1 Form1;
    if (!befehlszeile.Datei.isEmpty()) {
        Form1.OeffneBeimStart(befehlszeile.Datei);
    }
    Form1.show();
    return QApplication::exec();
}
