// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Random lists as the window holds them (faulty lines, line breaks of every kind, U+2028,
// combining marks, lines a file must protect with '\', tabs, control and format
// characters, lines and lists at their limits) with random places, saved and opened again
// through the document's file access: what may be saved opens to the same lists and
// places, and what may not is refused with a sentence before anything is written.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "graph/zeilentext.h"

namespace eulerkreis::dokument {
namespace {

const std::u32string Bausteine[] = {
    U"A",  U"B",        U"Ä",      U"A\u0308", U"Q\u0308", U"\u0308", U" ",      U"x",
    U"\t", U"\u0001",   U"\u200B", U"\u202E",  U"[",       U"#",      U"\\",     U"\\[",
    U"\n", U"\r",       U"\r\n",   U"\u2028",  U"\u2029",  U"\u0085", U"😀",      U"\u4E00",
    U"AB", U"[Kanten]", U"# x",    U"\\",      U"\u00A0",  U"\uFEFF", U"\u0000",
};

// A list's text as it comes in, and as the list holds it: its line breaks made its own.
std::u32string Liste(std::mt19937& zufall) {
    std::u32string text;
    const int zeilen = std::uniform_int_distribution<int>(0, 24)(zufall);
    for (int z = 0; z < zeilen; ++z) {
        switch (std::uniform_int_distribution<int>(0, 29)(zufall)) {
            case 0:  // a line about as long as a line may be
                text += std::u32string(std::uniform_int_distribution<std::size_t>(
                                           MaxZeilenlaenge - 3, MaxZeilenlaenge + 1)(zufall),
                                       U'x');
                break;
            case 1:  // a list about as long as a list may be
                for (int i = 0; i < 15; ++i) {
                    text += std::u32string(MaxZeilenlaenge - 1, U'\u4E00') + U'\n';
                }
                text += std::u32string(std::uniform_int_distribution<std::size_t>(0, 4100)(zufall),
                                       U'y');
                break;
            default: {
                const int teile = std::uniform_int_distribution<int>(0, 6)(zufall);
                for (int t = 0; t < teile; ++t) {
                    text += Bausteine[std::uniform_int_distribution<std::size_t>(
                        0, std::size(Bausteine) - 1)(zufall)];
                }
            }
        }
        text += U'\n';
    }
    if (!text.empty() && std::bernoulli_distribution(0.5)(zufall)) {
        text.pop_back();  // no line break after the last line
    }
    return MitZeilenumbruechen(text);
}

Orte ZufallsOrte(std::mt19937& zufall) {
    Orte orte;
    const int anzahl = std::uniform_int_distribution<int>(0, 12)(zufall);
    std::uniform_int_distribution<int> zehntausendstel(0, 10000);
    for (int i = 0; i < anzahl; ++i) {
        const Buchstabe b = std::uniform_int_distribution<int>(0, 3)(zufall) == 0 ? U'[' : U'A' + i;
        orte[b] = {zehntausendstel(zufall) / 10000.0, zehntausendstel(zufall) / 10000.0};
    }
    return orte;
}

TEST(Dateikreis, RandomListsAndPlacesOpenAsSavedOrAreRefusedBeforeWriting) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    int gespeichert = 0;
    int abgelehnt = 0;
    for (unsigned saat = 1; saat <= 400; ++saat) {
        SCOPED_TRACE(saat);
        std::mt19937 zufall(saat);
        Dokument d;
        Dateiinhalt anfang;
        for (const auto& [b, p] : ZufallsOrte(zufall)) {
            anfang.Orte.push_back({b, p.x(), p.y()});
        }
        d.Lade(anfang);
        d.Knoten().setPlainText(QString::fromStdU32String(Liste(zufall)));
        d.Kanten().setPlainText(QString::fromStdU32String(Liste(zufall)));
        const QString pfad = ordner.filePath(QStringLiteral("kreis%1.euler").arg(saat));
        const auto fehler = Speichere(d, pfad);
        if (fehler) {
            ++abgelehnt;
            EXPECT_TRUE(fehler->startsWith(QStringLiteral("„kreis"))) << fehler->toStdString();
            EXPECT_FALSE(QFile::exists(pfad));
            EXPECT_TRUE(PruefeGrenzen(d.Inhalt()).has_value());
            continue;
        }
        ++gespeichert;
        EXPECT_FALSE(d.Geaendert());
        Dokument wieder;
        const auto offen = Oeffne(wieder, pfad);
        ASSERT_EQ(offen, std::nullopt) << offen->toStdString();
        EXPECT_EQ(wieder.Inhalt(), d.Inhalt());
        EXPECT_EQ(wieder.Orte(), d.Orte());
        EXPECT_FALSE(wieder.Geaendert());
        // Saved again unchanged, the same bytes.
        QFile erst(pfad);
        ASSERT_TRUE(erst.open(QIODevice::ReadOnly));
        const QByteArray bytes = erst.readAll();
        erst.close();
        ASSERT_EQ(Speichere(wieder, pfad), std::nullopt);
        ASSERT_TRUE(erst.open(QIODevice::ReadOnly));
        EXPECT_EQ(erst.readAll(), bytes);
    }
    // Both sides are reached: contents within the limits and beyond them.
    EXPECT_GT(gespeichert, 100);
    EXPECT_GT(abgelehnt, 20);
    std::cout << gespeichert << " saved and opened to the same, " << abgelehnt
              << " refused before writing\n";
}

}  // namespace
}  // namespace eulerkreis::dokument
