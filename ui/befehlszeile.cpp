// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/befehlszeile.h"

#include <QCommandLineParser>
#include <QFile>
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

// The command line as text (a byte that is no UTF-8 as U+FFFD), and the file as it reads.
struct Gelesen {
    Befehlszeile befehlszeile;
    QString datei;
};

Gelesen Lies(const QStringList& argumente) {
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
    Gelesen gelesen;
    Befehlszeile& ergebnis = gelesen.befehlszeile;
    // Fails on an unknown option or on a value missing after one of Qt's.
    if (!leser.parse(argumente)) {
        ergebnis.Was = Befehlszeile::Art::Fehler;
        const QStringList unbekannt = leser.unknownOptionNames();
        if (unbekannt.isEmpty()) {
            ergebnis.Meldung = texte::WertFehlt(programm, argumente.back());
            return gelesen;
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
        return gelesen;
    }
    if (leser.isSet(hilfe)) {
        ergebnis.Was = Befehlszeile::Art::Hilfe;
        return gelesen;
    }
    if (leser.isSet(version)) {
        ergebnis.Was = Befehlszeile::Art::Version;
        return gelesen;
    }
    const QStringList dateien = leser.positionalArguments();
    if (dateien.size() > 1) {
        ergebnis.Was = Befehlszeile::Art::Fehler;
        ergebnis.Meldung = texte::NurEineDatei(programm);
        return gelesen;
    }
    if (!dateien.isEmpty()) {
        gelesen.datei = dateien.front();
    }
    return gelesen;
}

}  // namespace

Befehlszeile LiesBefehlszeile(const QList<QByteArray>& argumente) {
    QStringList text;
    for (const QByteArray& argument : argumente) {
        text.append(QFile::decodeName(argument));
    }
    Gelesen gelesen = Lies(text);
    if (gelesen.datei.isEmpty()) {
        return gelesen.befehlszeile;
    }
    gelesen.befehlszeile.Datei = QFile::encodeName(gelesen.datei);
    // The file's bytes: of the arguments that read as it, the one that, put in place by a
    // mark, comes back as the file (another may be an option's value that reads the same).
    const QString zeichen = QStringLiteral("\uFFFF\uFFFE");
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] != gelesen.datei) {
            continue;
        }
        QStringList probe = text;
        probe[i] = zeichen;
        if (Lies(probe).datei == zeichen) {
            gelesen.befehlszeile.Datei = argumente[i];
            break;
        }
    }
    return gelesen.befehlszeile;
}

}  // namespace eulerkreis::ui
