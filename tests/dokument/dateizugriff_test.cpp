// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Saving onto a full disk: every save that does not fit fails with a sentence that names
// the file and the reason, keeps the asterisk (changes not saved) and leaves the old file
// as it was. Run by volle_platte.sh on a tmpfs of 16 KiB; skipped without one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"

namespace eulerkreis::dokument {
namespace {

QByteArray Bytes(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// A list of `n` edge lines, each 40 characters: about 41 bytes each in the file.
TDateiInhalt Liste(int n) {
    TDateiInhalt inhalt;
    inhalt.Knoten = {U"A", U"B"};
    for (int i = 0; i < n; ++i) {
        inhalt.Kanten.push_back(U"AB " + std::u32string(37, U'x'));
    }
    return inhalt;
}

TEST(VollePlatte, ASaveThatDoesNotFitFailsAndKeepsTheOldFile) {
    const char* ort = std::getenv("EULERKREIS_VOLLE_PLATTE");
    if (!ort) {
        GTEST_SKIP() << "no small file system: run through volle_platte.sh";
    }
    const QDir platte(QString::fromLocal8Bit(ort));
    const QString pfad = platte.filePath(QStringLiteral("haus.euler"));
    Dokument d;
    d.Lade(Liste(10));
    ASSERT_EQ(Speichere(d, pfad), std::nullopt);
    const QByteArray alt = Bytes(pfad);
    // Filled to several levels: a ballast file leaves less and less room (the old file
    // takes one of the four pages), and the new content, smaller than a write buffer too,
    // does not fit.
    const std::pair<qsizetype, int> stufen[] = {{0, 750}, {4096, 200}, {8192, 120}, {12288, 60}};
    for (const auto& [ballast, zeilen] : stufen) {
        SCOPED_TRACE(ballast);
        QFile fuell(platte.filePath(QStringLiteral("ballast")));
        ASSERT_TRUE(fuell.open(QIODevice::WriteOnly));
        fuell.write(QByteArray(ballast, 'x'));
        fuell.close();
        d.Lade(Liste(zeilen), QFile::encodeName(pfad));
        d.Bearbeite(QStringLiteral("x"), {{Liste::Knoten, 0, Aenderungsart::Einfuegen, U"C"}}, {});
        ASSERT_TRUE(d.Geaendert());
        const auto fehler = Speichere(d, pfad);
        ASSERT_TRUE(fehler.has_value());
        EXPECT_TRUE(fehler->contains(QStringLiteral("„haus.euler“"))) << fehler->toStdString();
        EXPECT_TRUE(fehler->contains(QStringLiteral("Das Laufwerk ist voll.")))
            << fehler->toStdString();
        EXPECT_TRUE(d.Geaendert());  // the asterisk stays
        EXPECT_EQ(Bytes(pfad), alt);
        // Nothing half written is left beside it.
        EXPECT_EQ(platte.entryList(QDir::Files),
                  (QStringList{QStringLiteral("ballast"), QStringLiteral("haus.euler")}));
    }
    // And what fits is saved.
    QFile::remove(platte.filePath(QStringLiteral("ballast")));
    d.Lade(Liste(20), QFile::encodeName(pfad));
    d.Bearbeite(QStringLiteral("x"), {{Liste::Knoten, 0, Aenderungsart::Einfuegen, U"C"}}, {});
    EXPECT_EQ(Speichere(d, pfad), std::nullopt);
    EXPECT_FALSE(d.Geaendert());
    EXPECT_NE(Bytes(pfad), alt);
}

}  // namespace
}  // namespace eulerkreis::dokument
