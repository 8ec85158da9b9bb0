// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the document says, in each language: the steps as undo and redo name them, with the
// count's singular and plural, the window's title, and a file's refusal with its reason.
#include <gtest/gtest.h>

#include <QStringList>
#include <cerrno>

#include "dokument/texte.h"
#include "sprache/sprache.h"

namespace eulerkreis::dokument {
namespace {

using sprache::Sprache;

// One language and the sentences expected in it. `saetze` is matched by position to the list
// AlleSaetze() builds, so a sentence added there needs its entry at the same index in both cases
// below.
struct Sprachfall {
    Sprache sprache;
    QStringList saetze;
};

// GoogleTest finds this by argument-dependent lookup and prints the language instead of the
// struct's raw bytes. Whatever is not Deutsch prints as "English", so a third language needs its
// own branch.
void PrintTo(const Sprachfall& fall, std::ostream* os) {
    *os << (fall.sprache == Sprache::Deutsch ? "German" : "English");
}

class Saetze : public ::testing::TestWithParam<Sprachfall> {
protected:
    // The installed language outlasts the test, and other tests in this folder compare against
    // German sentences. TearDown also runs after a failed ASSERT, so German is put back then too.
    void TearDown() override { sprache::Installiere(Sprache::Deutsch); }
};

// The sentences are made during the call, so the language has to be installed first.
QStringList AlleSaetze() {
    return {texte::KantenHinzufuegen(1),
            texte::KantenHinzufuegen(3),
            texte::Rueckgaengig(texte::KanteHinzufuegen(U'A', U'B')),
            texte::Wiederholen({}),
            texte::Fenstertitel(texte::Unbenannt()),
            texte::NichtSpeichern(QStringLiteral("haus.euler"), texte::Schreibfehler(ENOSPC)),
            texte::NichtOeffnen(QStringLiteral("gr\uFFFDph.euler"), texte::NameNichtLesbar())};
}

TEST_P(Saetze, AreSaidInTheLanguageInstalled) {
    ASSERT_TRUE(sprache::Installiere(GetParam().sprache));
    const QStringList gesagt = AlleSaetze();
    // ASSERT, because the loop indexes both lists by the size of the first.
    ASSERT_EQ(gesagt.size(), GetParam().saetze.size());
    for (qsizetype i = 0; i < gesagt.size(); ++i) {
        EXPECT_EQ(gesagt[i].toStdString(), GetParam().saetze[i].toStdString());
    }
}

// No name generator is given, so the cases are numbered: 0 is German, 1 is English.
INSTANTIATE_TEST_SUITE_P(
    Dokument, Saetze,
    ::testing::Values(
        Sprachfall{Sprache::Deutsch,
                   {QStringLiteral("1 Kante hinzufügen"), QStringLiteral("3 Kanten hinzufügen"),
                    QStringLiteral("Rückgängig: Kante A–B hinzufügen"),
                    QStringLiteral("Wiederholen"), QStringLiteral("Unbenannt[*] – Eulerkreis"),
                    QStringLiteral("„haus.euler“ lässt sich nicht speichern: Das Laufwerk ist "
                                   "voll. Eine Datei, die dort schon war, ist unverändert."),
                    QStringLiteral("„gr\uFFFDph.euler“ lässt sich nicht öffnen: Ihr Name enthält "
                                   "ein Zeichen, das sich nicht lesen lässt (hier „\uFFFD“). Gib "
                                   "der Datei einen neuen Namen oder öffne sie über die "
                                   "Befehlszeile.")}},
        Sprachfall{Sprache::Englisch,
                   {QStringLiteral("Add 1 edge"), QStringLiteral("Add 3 edges"),
                    QStringLiteral("Undo: Add edge A–B"), QStringLiteral("Redo"),
                    QStringLiteral("Untitled[*] – Eulerkreis"),
                    QStringLiteral("“haus.euler” cannot be saved: The drive is full. A file "
                                   "that was already there is unchanged."),
                    QStringLiteral("“gr\uFFFDph.euler” cannot be opened: Its name has a "
                                   "character that cannot be read (shown here as “\uFFFD”). "
                                   "Give the file a new name, or open it from the command "
                                   "line.")}}));

}  // namespace
}  // namespace eulerkreis::dokument
