// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A file that cannot be read says so with its name and what happened, never as a fault of
// its format, and leaves the document as it was: a read that fails (EIO), a file the user
// may not read, a file that is gone. EIO comes from a real read: /proc/self/mem, a regular
// file to fstat, fails its first read at address 0 with EIO. The permission case needs a
// user the permission bites: run as root, als_nobody.sh runs it as nobody.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"

namespace eulerkreis::dokument {
namespace {

struct Lesefall {
    const char* name;
    // Makes `pfad` a file that cannot be read; false when it cannot be made here.
    std::function<bool(const QString& pfad)> mache;
    QString satz;
};

void PrintTo(const Lesefall& fall, std::ostream* os) {
    *os << fall.name;
}

class Lesefehler : public ::testing::TestWithParam<Lesefall> {};

TEST_P(Lesefehler, SaysWhatHappenedWithTheFilesName) {
    const Lesefall& fall = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("haus.euler"));
    if (!fall.mache(pfad)) {
        GTEST_SKIP() << "as root no permission check bites: als_nobody.sh runs this as nobody";
    }
    Dokument d;
    d.Beginne(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
    const auto fehler = Oeffne(d, pfad);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->toStdString(),
              QString(QStringLiteral("„haus.euler“ lässt sich nicht öffnen: ") + fall.satz)
                  .toStdString());
    EXPECT_FALSE(fehler->contains(QStringLiteral("Abteilung"))) << fehler->toStdString();
    EXPECT_EQ(d.Knoten().toPlainText(), QStringLiteral("A\nB\n"));
    EXPECT_EQ(d.Pfad(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Lesefehler,
    ::testing::Values(Lesefall{"ReadFails",
                               [](const QString& pfad) {
                                   return QFile::link(QStringLiteral("/proc/self/mem"), pfad);
                               },
                               QStringLiteral("Beim Lesen meldet das Laufwerk einen Fehler.")},
                      Lesefall{"NotAllowed",
                               [](const QString& pfad) {
                                   QFile f(pfad);
                                   f.open(QIODevice::WriteOnly);
                                   f.write("[Knoten]\nA\n[Kanten]\n");
                                   f.close();
                                   f.setPermissions(QFileDevice::WriteOwner);
                                   return ::geteuid() != 0;
                               },
                               QStringLiteral("Du darfst die Datei nicht lesen.")},
                      Lesefall{"Gone", [](const QString&) { return true; },
                               QStringLiteral("Die Datei gibt es nicht (mehr).")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eulerkreis::dokument
