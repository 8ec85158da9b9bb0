// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The program's command line: at most one file to open, --help and --version. Read before
// the application object exists, so that --help and --version need no display; Qt's own
// options (-platform offscreen, -style …) pass through to the application object.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace eulerkreis::ui {

struct Befehlszeile {
    enum class Art { Fenster, Hilfe, Version, Fehler };
    Art Was = Art::Fenster;
    QByteArray Datei;  // Fenster: the file to open, its bytes as given; empty for none
    QString Meldung;   // Fehler: the one line for stderr
};

// `argumente` as main() gets them (argv), the program's name first. The file keeps its
// bytes: a name that is not UTF-8 (an old USB stick's Latin-1 name) still opens.
[[nodiscard]] Befehlszeile LiesBefehlszeile(const QList<QByteArray>& argumente);

}  // namespace eulerkreis::ui
