// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Brings up the one window and runs the event loop until it is closed.
#include <QApplication>

#include "kennung.h"
#include "ui/uebersetzung.h"
#include "ui/unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral(EULERKREIS_NAME));
    QApplication::setApplicationVersion(QStringLiteral(EULERKREIS_VERSION));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(EULERKREIS_APP_ID));
    // Qt's own dialogs, menus and key names in the window speak German too.
    LadeDeutscheUebersetzung(application);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
