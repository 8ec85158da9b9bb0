// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Brings up the one window and runs the event loop until it is closed. A file named on the
// command line opens in the widened window; --help and --version answer without one. The
// program speaks the desktop's language, and so does its command line.
#include <QApplication>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

#include "dokument/texte.h"
#include "kennung.h"
#include "sprache/sprache.h"
#include "ui/befehlszeile.h"
#include "ui/texte.h"
#include "ui/unit1.h"

namespace {

int Schreibe(std::FILE* wohin, const QString& text, int rueckgabe) {
    std::fputs(text.toLocal8Bit().constData(), wohin);
    return rueckgabe;
}

// An answer that does not reach its reader (a full disk, a closed output) is no answer:
// said on stderr, exit code 1.
int Antworte(const QString& text) {
    errno = 0;
    if (std::fputs(text.toLocal8Bit().constData(), stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    const int fehler = errno != 0 ? errno : EIO;
    return Schreibe(
        stderr,
        eulerkreis::ui::texte::AusgabeNichtGeschrieben(
            QStringLiteral("eulerkreis"), eulerkreis::dokument::texte::Schreibfehler(fehler)),
        1);
}

}  // namespace

int main(int argc, char* argv[]) {
    namespace ui = eulerkreis::ui;
    // Without arguments the start is as it always was: nothing is read.
    ui::Befehlszeile befehlszeile;
    if (argc > 1) {
        // As bytes: a file's name that is not UTF-8 would lose a byte as text.
        QList<QByteArray> argumente;
        for (int i = 0; i < argc; ++i) {
            argumente.append(QByteArray(argv[i]));
        }
        befehlszeile = ui::LiesBefehlszeile(argumente);
        if (befehlszeile.Was != ui::Befehlszeile::Art::Fenster) {
            // The answer in the desktop's language needs the catalogues, and they an
            // application object: one without a window, so no display is needed. Read once
            // more, the refusal is said in that language.
            eulerkreis::sprache::StarteIn(eulerkreis::sprache::SpracheDesDesktops());
            QCoreApplication sprecher(argc, argv);
            befehlszeile = ui::LiesBefehlszeile(argumente);
            const QString programm = QStringLiteral("eulerkreis");
            switch (befehlszeile.Was) {
                case ui::Befehlszeile::Art::Hilfe:
                    return Antworte(ui::texte::Aufruf(programm));
                case ui::Befehlszeile::Art::Version:
                    return Antworte(
                        ui::texte::VersionZeile(programm, QStringLiteral(EULERKREIS_VERSION)));
                case ui::Befehlszeile::Art::Fehler:
                    return Schreibe(stderr, befehlszeile.Meldung, 2);
                case ui::Befehlszeile::Art::Fenster:
                    break;
            }
        }
    }

    // The desktop's language, and Qt's own dialogs, menus and key names in it too, loaded as
    // the application object starts.
    eulerkreis::sprache::StarteIn(eulerkreis::sprache::SpracheDesDesktops());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral(EULERKREIS_NAME));
    QApplication::setApplicationVersion(QStringLiteral(EULERKREIS_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EULERKREIS_APP_ID));

    ui::TForm1 Form1;
    if (!befehlszeile.Datei.isEmpty()) {
        Form1.OeffneBeimStart(befehlszeile.Datei);
    }
    Form1.show();
    return QApplication::exec();
}
