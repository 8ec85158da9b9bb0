// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The document's one history: typing and the mouse's steps in the order they happened,
// a new step clears what could be redone, a new document starts with none, and no undo
// or redo ever shows lists the user never saw.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <random>
#include <set>
#include <tuple>

#include "dokument/dokument.h"
#include "dokument/zeilen.h"

namespace eulerkreis::dokument {
namespace {

using Stand = std::tuple<QString, QString, std::vector<std::tuple<char32_t, double, double>>>;

Stand Jetzt(const Dokument& d) {
    std::vector<std::tuple<char32_t, double, double>> orte;
    for (const auto& [b, p] : d.Orte()) {
        orte.emplace_back(b, p.x(), p.y());
    }
    return {d.Knoten().toPlainText(), d.Kanten().toPlainText(), orte};
}

void Tippe(QTextDocument& text, int stelle, const QString& was) {
    QTextCursor cursor(&text);
    cursor.setPosition(std::clamp(stelle, 0, text.characterCount() - 1));
    for (QChar c : was) {
        cursor.insertText(QString(c));  // one key at a time, as typing does
    }
}

void Loesche(QTextDocument& text, int stelle) {
    QTextCursor cursor(&text);
    cursor.setPosition(std::clamp(stelle, 0, text.characterCount() - 1));
    cursor.deletePreviousChar();
}

bool NeueKante(Dokument& d, Buchstabe a, Buchstabe b) {
    const Listenbearbeitung k = eulerkreis::NeueKante(LogischeZeilen(d.Kanten()), a, b);
    return d.Bearbeite(QStringLiteral("Kante"), k.Aenderungen, d.Orte());
}

bool Verschiebe(Dokument& d, Buchstabe b, double x) {
    Orte orte = d.Orte();
    orte[b] = QPointF(x, 0.5);
    return d.Bearbeite(QStringLiteral("Verschieben"), {}, orte);
}

struct Fixture : ::testing::Test {
    Dokument d;
    void SetUp() override { d.Beginne(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\n")); }
};

// Typing, a mouse edit and a move are three steps, undone newest first and redone in the
// order they happened; a new step then clears the redo side.
TEST_F(Fixture, StepsAreUndoneInTheOrderTheyHappened) {
    const Stand anfang = Jetzt(d);
    Tippe(d.Knoten(), 6, QStringLiteral("D"));
    const Stand getippt = Jetzt(d);
    ASSERT_TRUE(NeueKante(d, U'C', U'D'));
    const Stand kante = Jetzt(d);
    ASSERT_TRUE(Verschiebe(d, U'A', 0.25));
    const Stand verschoben = Jetzt(d);
    EXPECT_EQ(d.Verlauf().count(), 3);

    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), kante);
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), getippt);
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), anfang);
    d.Verlauf().redo();
    d.Verlauf().redo();
    EXPECT_EQ(Jetzt(d), kante);

    ASSERT_TRUE(Verschiebe(d, U'B', 0.75));
    EXPECT_FALSE(d.Verlauf().canRedo());
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), kante);
    // Typing after an undo clears the redo side as well.
    d.Verlauf().undo();
    Tippe(d.Kanten(), 0, QStringLiteral("x"));
    EXPECT_FALSE(d.Verlauf().canRedo());
    (void)verschoben;
}

// Typing in the other list, or after a step of the mouse, is a step of its own and is
// never joined to the earlier typing: every undo shows lists that existed.
TEST_F(Fixture, TypingIsNeverJoinedAcrossAnotherStep) {
    Tippe(d.Knoten(), 6, QStringLiteral("D"));
    const Stand d1 = Jetzt(d);
    Tippe(d.Kanten(), 6, QStringLiteral("C"));
    const Stand k1 = Jetzt(d);
    Tippe(d.Knoten(), 7, QStringLiteral("x"));  // right after the D
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), k1);
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), d1);

    Tippe(d.Knoten(), 7, QStringLiteral("y"));
    ASSERT_TRUE(Verschiebe(d, U'A', 0.5));
    const Stand verschoben = Jetzt(d);
    Tippe(d.Knoten(), 8, QStringLiteral("z"));
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), verschoben);
}

// A step that changes nothing is none, and a step of both lists is undone whole.
TEST_F(Fixture, AStepThatChangesNothingLeavesNoStep) {
    EXPECT_FALSE(d.Bearbeite(QStringLiteral("nichts"), {}, d.Orte()));
    EXPECT_FALSE(d.Bearbeite(QStringLiteral("nichts"),
                             EntferneKante(LogischeZeilen(d.Kanten()), 7).Aenderungen, {}));
    EXPECT_EQ(d.Verlauf().count(), 0);
    const Stand anfang = Jetzt(d);
    const Listenbearbeitung ohneB =
        EntferneKnoten(LogischeZeilen(d.Knoten()), LogischeZeilen(d.Kanten()), U'B');
    ASSERT_TRUE(d.Bearbeite(QStringLiteral("B weg"), ohneB.Aenderungen, {}));
    EXPECT_EQ(d.Knoten().toPlainText(), QStringLiteral("A\nC\n"));
    EXPECT_EQ(d.Kanten().toPlainText(), QString());
    EXPECT_EQ(d.Verlauf().count(), 1);
    d.Verlauf().undo();
    EXPECT_EQ(Jetzt(d), anfang);
}

// A new document has an empty history and is not changed; undo back to the content
// saved is not changed either; typing alone never puts the document in use.
TEST_F(Fixture, ANewDocumentStartsWithoutHistoryAndTheSavedStateIsKnown) {
    Tippe(d.Kanten(), 0, QStringLiteral("CA\n"));
    EXPECT_TRUE(d.Geaendert());
    EXPECT_FALSE(d.InGebrauch());
    EXPECT_FALSE(d.FragtVorDemSchliessen());
    EXPECT_EQ(d.Titel(), QStringLiteral("Eulerkreis"));

    Dateiinhalt haus{{U"A", U"B"}, {U"AB"}, {{U'A', 0.5, 0.5}}};
    d.Lade(haus, QByteArrayLiteral("/tmp/haus.euler"));
    EXPECT_EQ(d.Verlauf().count(), 0);
    EXPECT_FALSE(d.Geaendert());
    EXPECT_EQ(d.Titel(), QStringLiteral("haus.euler[*] – Eulerkreis"));
    EXPECT_EQ(d.Inhalt(), haus);
    ASSERT_TRUE(NeueKante(d, U'B', U'B'));
    EXPECT_TRUE(d.FragtVorDemSchliessen());
    d.Verlauf().undo();
    EXPECT_FALSE(d.Geaendert());

    d.Lade(haus);
    EXPECT_EQ(d.Pfad(), QString());
    EXPECT_EQ(d.Titel(), QStringLiteral("Unbenannt[*] – Eulerkreis"));
    d.Neu();
    EXPECT_EQ(d.Knoten().toPlainText(), QString());
    EXPECT_TRUE(d.Orte().empty());
    EXPECT_FALSE(d.Verlauf().canUndo());
}

// Random interleavings of typing in both lists, mouse edits, moves, undo and redo: every
// state after an undo or a redo is one that existed before, and undoing everything
// returns the start.
// Every change is read once, when it happens, and told once: a typed key, a mouse step that
// edits both lists, a new document. A move changes no line and reads nothing.
TEST_F(Fixture, EachChangeOfTheListsIsReadOnceAndTold) {
    int gesagt = 0;
    QObject::connect(&d, &Dokument::NeuGelesen, [&] { ++gesagt; });
    const auto gelesen = [&](auto&& aendere) {
        const long vorher = d.Lesungen();
        gesagt = 0;
        aendere();
        EXPECT_EQ(gesagt, d.Lesungen() - vorher);
        return d.Lesungen() - vorher;
    };
    EXPECT_EQ(gelesen([&] { Tippe(d.Kanten(), 5, QStringLiteral("C")); }), 1);
    EXPECT_EQ(d.Gelesen()->Graph().AnzKanten, 2);  // "BCC" is still the edge BC
    EXPECT_EQ(gelesen([&] { Tippe(d.Kanten(), 6, QStringLiteral("\nCA")); }), 3);
    EXPECT_EQ(d.Gelesen()->Graph().AnzKanten, 3);
    const Listenbearbeitung b =
        EntferneKnoten(LogischeZeilen(d.Knoten()), LogischeZeilen(d.Kanten()), U'A');
    EXPECT_EQ(gelesen([&] { d.Bearbeite(QStringLiteral("weg"), b.Aenderungen, d.Orte()); }), 1);
    EXPECT_EQ(d.Gelesen()->Graph().AnzKnoten, 2);
    EXPECT_EQ(gelesen([&] { Verschiebe(d, U'B', 0.3); }), 0);
    EXPECT_EQ(gelesen([&] { d.Lade({{U"X"}, {U"XX"}, {}}); }), 1);
    EXPECT_EQ(d.Gelesen()->Graph().AnzKanten, 1);
    // Reading again without a change reads nothing.
    EXPECT_EQ(gelesen([&] { d.Lies(); }), 0);
}

// Switching the edges to arrows is a step like any other: read at once, in the title and
// the content, undone and redone in its place among the others.
TEST_F(Fixture, SwitchingToArrowsIsOneStepOfTheHistory) {
    ASSERT_TRUE(NeueKante(d, U'C', U'A'));
    EXPECT_FALSE(d.Gelesen()->Pfeile());
    const long vorher = d.Lesungen();
    ASSERT_TRUE(d.SetzePfeile(true));
    EXPECT_FALSE(d.SetzePfeile(true));
    EXPECT_EQ(d.Lesungen(), vorher + 1);
    EXPECT_TRUE(d.Gelesen()->Pfeile());
    EXPECT_TRUE(d.Gelesen()->Befund().HatEulerkreis());  // A → B → C → A
    EXPECT_TRUE(d.Inhalt().Pfeile);
    EXPECT_TRUE(d.Geaendert());
    EXPECT_TRUE(d.Titel().endsWith(QStringLiteral(" – Einbahnstraßen")));
    EXPECT_EQ(d.Verlauf().undoText(), QStringLiteral("Einbahnstraßen einschalten"));

    d.Verlauf().undo();
    EXPECT_FALSE(d.Pfeile());
    EXPECT_FALSE(d.Gelesen()->Pfeile());
    EXPECT_FALSE(d.Titel().contains(QStringLiteral("Einbahnstraßen")));
    d.Verlauf().undo();  // the edge before it
    EXPECT_EQ(d.Kanten().toPlainText(), QStringLiteral("AB\nBC\n"));
    d.Verlauf().redo();
    d.Verlauf().redo();
    EXPECT_TRUE(d.Gelesen()->Pfeile());

    // A new document takes the file's way of reading, with no step to undo.
    Dateiinhalt inhalt;
    inhalt.Knoten = {U"A", U"B"};
    inhalt.Kanten = {U"AB"};
    d.Lade(inhalt);
    EXPECT_FALSE(d.Gelesen()->Pfeile());
    inhalt.Pfeile = true;
    d.Lade(inhalt);
    EXPECT_TRUE(d.Gelesen()->Pfeile());
    EXPECT_FALSE(d.Geaendert());
    EXPECT_FALSE(d.Verlauf().canUndo());
    EXPECT_EQ(d.Inhalt(), inhalt);
}

TEST(VerlaufEigenschaft, UndoAndRedoOnlyEverShowStatesThatExisted) {
    for (unsigned saat = 1; saat <= 40; ++saat) {
        Dokument d;
        d.Beginne(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
        std::mt19937 zufall(saat);
        const auto wuerfel = [&](int n) { return static_cast<int>(zufall() % n); };
        std::set<Stand> gesehen{Jetzt(d)};
        const Stand anfang = Jetzt(d);
        for (int schritt = 0; schritt < 120; ++schritt) {
            QTextDocument& text = wuerfel(2) ? d.Knoten() : d.Kanten();
            const int stelle = wuerfel(2) ? text.characterCount() - 1
                                          : wuerfel(std::max(1, text.characterCount()));
            bool umkehr = false;
            switch (wuerfel(7)) {
                case 0: {
                    // Key by key, each state seen by the user.
                    QTextCursor cursor(&text);
                    cursor.setPosition(std::clamp(stelle, 0, text.characterCount() - 1));
                    for (QChar c : QStringLiteral("AB\nC").mid(wuerfel(4), 1 + wuerfel(2))) {
                        cursor.insertText(QString(c));
                        gesehen.insert(Jetzt(d));
                    }
                    break;
                }
                case 1:
                    Loesche(text, stelle);
                    break;
                case 2:
                    NeueKante(d, U"ABCD"[wuerfel(4)], U"ABCD"[wuerfel(4)]);
                    break;
                case 3: {
                    const Listenbearbeitung b = EntferneKnoten(
                        LogischeZeilen(d.Knoten()), LogischeZeilen(d.Kanten()), U"ABC"[wuerfel(3)]);
                    d.Bearbeite(QStringLiteral("weg"), b.Aenderungen, d.Orte());
                    break;
                }
                case 4:
                    Verschiebe(d, U"ABC"[wuerfel(3)], wuerfel(10) / 10.0);
                    break;
                case 5:
                    d.Verlauf().undo();
                    umkehr = true;
                    break;
                default:
                    d.Verlauf().redo();
                    umkehr = true;
                    break;
            }
            if (umkehr) {
                ASSERT_TRUE(gesehen.contains(Jetzt(d)))
                    << "seed " << saat << " step " << schritt << ": "
                    << d.Knoten().toPlainText().toStdString() << " | "
                    << d.Kanten().toPlainText().toStdString();
            }
            gesehen.insert(Jetzt(d));
        }
        while (d.Verlauf().canUndo()) {
            d.Verlauf().undo();
            ASSERT_TRUE(gesehen.contains(Jetzt(d))) << "seed " << saat;
        }
        EXPECT_EQ(Jetzt(d), anfang) << "seed " << saat;
    }
}

}  // namespace
}  // namespace eulerkreis::dokument
