// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Start-up of the program's window: exactly what the program's main does, ended right
// after the first paint. A file given as argument opens as in the program.
#include <QApplication>

#include "erstes_bild.h"
#include "sprache/sprache.h"
#include "ui/unit1.h"

using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;

int main(int argc, char* argv[]) {
    eulerkreis::sprache::StarteIn(eulerkreis::sprache::SpracheDesDesktops());
    QApplication application(argc, argv);
    TForm1 Form1;
    if (argc > 1) {
        Form1.OeffneBeimStart(QByteArray(argv[1]));
    }
    eulerkreis::bench::NachErstemBildBeenden beenden(Form1);
    Form1.show();
    return QApplication::exec();
}
