// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace eulerkreis::sprache {

namespace {

// Holds the program's language as process-wide state in function-local statics: the number locale,
// the installed catalogues and the language wished for. StarteIn only records a wish;
// InstalliereBeimStart carries it out when an application object starts. Installiere then swaps
// the catalogues and the number locale together, and can be called again later to change the
// language.
QLocale& Gesetzt() {
    static QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

// Owns the translators, since installTranslator() takes no ownership; they must live as long as
// they are installed.
struct Kataloge {
    std::unique_ptr<QTranslator> Eigener;
    std::unique_ptr<QTranslator> VonQt;
    Sprache Welche = Sprache::Deutsch;
};

Kataloge& Installierte() {
    static Kataloge kataloge;
    return kataloge;
}

std::unique_ptr<QTranslator> Lade(const QString& name, const QString& ordner) {
    auto katalog = std::make_unique<QTranslator>();
    if (!katalog->load(name, ordner)) {
        return nullptr;
    }
    return katalog;
}

Sprache& Gewuenscht() {
    static Sprache sprache = Sprache::Deutsch;
    return sprache;
}

}  // namespace

Sprache SpracheFuer(const QStringList& wuensche) {
    for (const QString& wunsch : wuensche) {
        // Cuts "de-AT" or "de_AT" down to "de". Languages without a catalogue are passed over, so
        // "fr", "de" gives German.
        const QString sprache = wunsch.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (sprache == u"de") {
            return Sprache::Deutsch;
        }
        if (sprache == u"en") {
            return Sprache::Englisch;
        }
    }
    return Sprache::Englisch;
}

Sprache SpracheDesDesktops() {
    return SpracheFuer(QLocale::system().uiLanguages());
}

bool Installiere(Sprache sprache) {
    Kataloge& k = Installierte();
    // Welche starts as Deutsch with nothing loaded, so the pointer is tested too. Otherwise the
    // first German installation would be skipped, and a failed load never tried again.
    if (sprache == k.Welche && k.Eigener != nullptr) {
        return true;  // loaded already
    }
    for (auto* alt : {k.Eigener.get(), k.VonQt.get()}) {
        if (alt != nullptr) {
            QCoreApplication::removeTranslator(alt);
        }
    }
    const bool deutsch = sprache == Sprache::Deutsch;
    k.Eigener = Lade(deutsch ? QStringLiteral("eulerkreis_de") : QStringLiteral("eulerkreis_en"),
                     QStringLiteral(":/uebersetzungen"));
    // Qt's own texts (its dialogs, the context menus, key names) in the same language;
    // English is Qt's source.
    k.VonQt = deutsch ? Lade(QStringLiteral("qtbase_de"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                      : nullptr;
    bool geladen = k.Eigener != nullptr && (!deutsch || k.VonQt != nullptr);
    for (auto* neu : {k.Eigener.get(), k.VonQt.get()}) {
        if (neu != nullptr) {
            // installTranslator() stands left of && so that it runs even when geladen is already
            // false.
            geladen = QCoreApplication::installTranslator(neu) && geladen;
        }
    }
    k.Welche = sprache;
    SetzeZahlenlocale(deutsch ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates));
    return geladen;
}

void StarteIn(Sprache sprache) {
    Gewuenscht() = sprache;
}

void InstalliereBeimStart() {
    Installierte() = {};  // a new application object holds none of an earlier one's
    Installiere(Gewuenscht());
}

Sprache Installiert() {
    return Installierte().Welche;
}

const QLocale& Zahlenlocale() {
    return Gesetzt();
}

void SetzeZahlenlocale(const QLocale& locale) {
    Gesetzt() = locale;
}

}  // namespace eulerkreis::sprache
