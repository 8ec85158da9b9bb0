// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// File names as the system gives them: a name that is not valid UTF-8 ("gr\xe4ph.euler", an
// old USB stick's Latin-1 name) opens and saves by its bytes, is shown with "�" for the bad
// byte, and no save writes a second file that only looks the same. A name as Qt hands it
// over (with "�" for that byte) is refused with a sentence, and what it would have named is
// never written. Every file here is made, read and listed by its bytes, past Qt.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <functional>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "tests/rohe_dateien.h"

namespace eulerkreis::dokument {
namespace {

const QByteArray kHaus = "[Knoten]\nA\nB\nC\n[Kanten]\nAB\nBC\n";

using namespace eulerkreis::testing;

class Dateiname : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.Gibt());
        // Qt reads the byte as U+FFFD and writes that back as other bytes: the fault this
        // guards against, here as it is.
        ASSERT_EQ(QFile::decodeName(kName), QStringLiteral("gr\uFFFDph.euler"));
        ASSERT_NE(QFile::encodeName(QFile::decodeName(kName)), kName);
        ASSERT_TRUE(SchreibeRoh(Datei(), kHaus));
    }
    QByteArray Ordner() const { return ordner_.Pfad(); }
    QByteArray Datei() const { return Ordner() + '/' + kName; }
    void Aendere(Dokument& d) {
        ASSERT_TRUE(d.Bearbeite(QStringLiteral("x"),
                                {{Liste::Kanten, 2, Aenderungsart::Einfuegen, U"CA"}}, {}));
    }

    const QByteArray kName = "gr\xe4ph.euler";
    RoherOrdner ordner_;
};

TEST_F(Dateiname, OpensAndSavesTheSameFileByItsBytes) {
    Dokument d;
    ASSERT_EQ(OeffneBytes(d, Datei()), std::nullopt);
    EXPECT_EQ(d.Datei(), Datei());
    EXPECT_EQ(d.Kanten().toPlainText(), QStringLiteral("AB\nBC\n"));
    EXPECT_EQ(d.Titel(), QStringLiteral("gr\uFFFDph.euler[*] – Eulerkreis"));
    Aendere(d);
    ASSERT_EQ(SpeichereBytes(d, d.Datei()), std::nullopt);
    EXPECT_FALSE(d.Geaendert());
    EXPECT_TRUE(LiesRoh(Datei()).contains("\nCA\n")) << LiesRoh(Datei()).toStdString();
    // No look-alike, and nothing half written left beside it.
    EXPECT_EQ(Eintraege(Ordner()), std::set<QByteArray>{kName});
    // What another program changes there afterwards is seen.
    EXPECT_FALSE(AufDerPlatteGeaendert(d));
    ASSERT_TRUE(SchreibeRoh(Datei(), kHaus + "# anders\n"));
    EXPECT_TRUE(AufDerPlatteGeaendert(d));
}

TEST_F(Dateiname, ARelativeNameIsKeptAsTheAbsoluteFile) {
    char* vorher = ::getcwd(nullptr, 0);
    ASSERT_NE(vorher, nullptr);
    ASSERT_EQ(::chdir(Ordner().constData()), 0);
    Dokument d;
    const auto fehler = OeffneBytes(d, "./" + kName);
    ASSERT_EQ(::chdir(vorher), 0);
    std::free(vorher);
    ASSERT_EQ(fehler, std::nullopt);
    EXPECT_EQ(d.Datei(), Datei());
    Aendere(d);
    ASSERT_EQ(SpeichereBytes(d, d.Datei()), std::nullopt);
    EXPECT_TRUE(LiesRoh(Datei()).contains("\nCA\n"));
}

// The name as a dialog or a drop hands it over: refused, the document as it was, and the
// file it would name never made.
TEST_F(Dateiname, TheNameAsQtGivesItIsRefusedAndNamed) {
    const QString wieQt = QFile::decodeName(Datei());
    Dokument d;
    d.Beginne(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
    const auto auf = Oeffne(d, wieQt);
    ASSERT_TRUE(auf.has_value());
    EXPECT_TRUE(
        auf->startsWith(QStringLiteral("„gr\uFFFDph.euler“ lässt sich nicht öffnen: "
                                       "Ihr Name enthält ein Zeichen,")))
        << auf->toStdString();
    EXPECT_EQ(d.Kanten().toPlainText(), QStringLiteral("AB\n"));
    EXPECT_TRUE(d.Datei().isEmpty());

    const auto zu = Speichere(d, wieQt);
    ASSERT_TRUE(zu.has_value());
    EXPECT_TRUE(zu->startsWith(QStringLiteral("„gr\uFFFDph.euler“ lässt sich nicht speichern: ")))
        << zu->toStdString();
    EXPECT_TRUE(zu->contains(QStringLiteral("nur gleich aussieht"))) << zu->toStdString();
    EXPECT_EQ(Eintraege(Ordner()), std::set<QByteArray>{kName});
    EXPECT_EQ(LiesRoh(Datei()), kHaus);
}

// A name that really holds U+FFFD is a name like any other where it exists.
TEST_F(Dateiname, ANameThatHoldsTheReplacementSignOpensWhereItExists) {
    const QByteArray echt = Ordner() + "/gr\xef\xbf\xbdph.euler";
    ASSERT_TRUE(SchreibeRoh(echt, kHaus));
    Dokument d;
    ASSERT_EQ(Oeffne(d, QFile::decodeName(echt)), std::nullopt);
    EXPECT_EQ(d.Datei(), echt);
    Aendere(d);
    EXPECT_EQ(Speichere(d, QFile::decodeName(echt)), std::nullopt);
    EXPECT_TRUE(LiesRoh(echt).contains("\nCA\n"));
    EXPECT_EQ(LiesRoh(Datei()), kHaus);
}

// A save by bytes keeps what QSaveFile kept: the old file's permissions, a link (the file
// it points to is replaced).
TEST_F(Dateiname, ASaveKeepsPermissionsAndLinks) {
    ASSERT_EQ(::chmod(Datei().constData(), 0640), 0);
    const QByteArray link = Ordner() + "/verkn\xfcpft.euler";
    ASSERT_EQ(::symlink(kName.constData(), link.constData()), 0);
    Dokument d;
    ASSERT_EQ(OeffneBytes(d, link), std::nullopt);
    Aendere(d);
    ASSERT_EQ(SpeichereBytes(d, link), std::nullopt);
    struct stat s {};
    ASSERT_EQ(::lstat(link.constData(), &s), 0);
    EXPECT_TRUE(S_ISLNK(s.st_mode));
    ASSERT_EQ(::stat(Datei().constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0640u);
    EXPECT_TRUE(LiesRoh(Datei()).contains("\nCA\n"));
    EXPECT_EQ(Eintraege(Ordner()), (std::set<QByteArray>{kName, "verkn\xfcpft.euler"}));
}

// Where a save by bytes cannot be made it says why with the shown name, and leaves what
// is there as it was.
struct Speicherfall {
    const char* name;
    const char* ziel;  // in a fresh folder
    // Makes what stands there; false when it cannot.
    std::function<bool(const QByteArray& ziel)> mache;
    QString satz;
};

void PrintTo(const Speicherfall& fall, std::ostream* os) {
    *os << fall.name;
}

class Speicherfehler : public ::testing::TestWithParam<Speicherfall> {};

TEST_P(Speicherfehler, SaysWhyAndLeavesWhatIsThere) {
    const Speicherfall& fall = GetParam();
    const RoherOrdner ordner;
    ASSERT_TRUE(ordner.Gibt());
    const QByteArray& pfad = ordner.Pfad();
    const QByteArray ziel = pfad + '/' + fall.ziel;
    ASSERT_TRUE(fall.mache(ziel));
    const std::set<QByteArray> vorher = Eintraege(pfad);
    Dokument d;
    d.Beginne(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
    const auto fehler = SpeichereBytes(d, ziel);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_TRUE(fehler->startsWith(
        QStringLiteral("„gr\uFFFDph.euler“ lässt sich nicht speichern: ") + fall.satz))
        << fehler->toStdString();
    EXPECT_EQ(Eintraege(pfad), vorher);
    EXPECT_TRUE(d.Datei().isEmpty());
    // Opening it says why as well, at once: a FIFO is not waited on.
    EXPECT_TRUE(OeffneBytes(d, ziel).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Speicherfehler,
    ::testing::Values(
        Speicherfall{"a_folder", "gr\xe4ph.euler",
                     [](const QByteArray& z) { return ::mkdir(z.constData(), 0755) == 0; },
                     QStringLiteral("Das ist ein Ordner, keine Datei.")},
        Speicherfall{"a_FIFO", "gr\xe4ph.euler",
                     [](const QByteArray& z) { return ::mkfifo(z.constData(), 0644) == 0; },
                     QStringLiteral("Das ist keine gewöhnliche Datei")},
        Speicherfall{"no_folder", "f\xe4hlt/gr\xe4ph.euler", [](const QByteArray&) { return true; },
                     QStringLiteral("Den Ordner gibt es nicht.")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eulerkreis::dokument
