// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/befehlszeile.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "ui/texte.h"

namespace eulerkreis::ui {

namespace {

// The options QGuiApplication and QApplication take out of the command line themselves
// (with one dash or two), so that their values are not taken for the file.
constexpr const char* QtMitWert[] = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "geometry",
    "qwindowtitle",    "title",
    "qwindowicon",     "icon",
    "display",         "name",
    "style",           "stylesheet",
    "session",         "qmljsdebugger",
    "widgetcount",     "qdevicepixelratio",
    "qwindowscreen",
};
constexpr const char* QtOhneWert[] = {"reverse", "nograb", "dograb", "sync", "testability"};

}  // namespace

Befehlszeile LiesBefehlszeile(const QStringList& argumente) {
    const QString programm =
        argumente.isEmpty() ? QStringLiteral("eulerkreis") : QFileInfo(argumente[0]).fileName();
    QCommandLineParser leser;
    // Qt's options have one dash and a long name: -platform is one option, not -p -l -a ….
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    leser.addOption(hilfe);
    leser.addOption(version);
    for (const char* name : QtMitWert) {
        leser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
    }
    for (const char* name : QtOhneWert) {
        leser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    Befehlszeile ergebnis;
    // Fails on an unknown option or on a value missing after one of Qt's.
    if (!leser.parse(argumente)) {
        ergebnis.Was = Befehlszeile::Art::Fehler;
        const QStringList unbekannt = leser.unknownOptionNames();
        if (unbekannt.isEmpty()) {
            ergebnis.Meldung = texte::WertFehlt(programm, argumente.back());
            return ergebnis;
        }
        // Named as it was typed: "-x", "--gibts".
        QString wie = QStringLiteral("-") + unbekannt.front();
        for (const QString& argument : argumente.mid(1)) {
            QString name = argument.section(u'=', 0, 0);
            while (name.startsWith(u'-')) {
                name.remove(0, 1);
            }
            if (argument.startsWith(u'-') && name == unbekannt.front()) {
                wie = argument.section(u'=', 0, 0);
                break;
            }
        }
        ergebnis.Meldung = texte::UnbekannteOption(programm, wie);
        return ergebnis;
    }
    if (leser.isSet(hilfe)) {
        ergebnis.Was = Befehlszeile::Art::Hilfe;
        return ergebnis;
    }
    if (leser.isSet(version)) {
        ergebnis.Was = Befehlszeile::Art::Version;
        return ergebnis;
    }
    const QStringList dateien = leser.positionalArguments();
    if (dateien.size() > 1) {
        ergebnis.Was = Befehlszeile::Art::Fehler;
        ergebnis.Meldung = texte::NurEineDatei(programm);
        return ergebnis;
    }
    if (!dateien.isEmpty()) {
        ergebnis.Datei = dateien.front();
    }
    return ergebnis;
}

}  // namespace eulerkreis::ui
