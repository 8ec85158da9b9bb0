// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// "Einbahnstraßen" in the window: the check box, the command and its key switch the
// document's edges to arrows as one step; both buttons then answer along the arrows, the
// title and the output's tooltip say so at every size, and a file keeps it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "dokument/dokument.h"
#include "fensterprobe.h"
#include "ui/dateibefehle.h"

using eulerkreis::ui::TForm1;

class EinbahnstrassenTest : public QObject {
    Q_OBJECT

    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;

    [[nodiscard]] QCheckBox* Schalter() const {
        return form_->findChild<QCheckBox*>(QStringLiteral("einbahnstrassen"));
    }
    [[nodiscard]] bool TitelSagtEs() const {
        return form_->windowTitle().endsWith(QStringLiteral(" – Einbahnstraßen"));
    }
    [[nodiscard]] bool ErklaerungSagtEs() const {
        return f_.Erklaerung().contains(QStringLiteral("Die Kanten sind Pfeile."));
    }

private Q_SLOTS:
    void init() {
        QVERIFY(f_.Oeffne(QSize(760, 440)));
        form_ = f_.form.get();
    }
    void cleanup() { f_.Schliesse(); }

    // A, B, C with A → B, B → C, A → C: a circuit as edges, none as arrows (A has two arrows
    // out, C two in). The click switches, both buttons answer along the arrows, the old
    // answer is dimmed as of other lists, and one undo switches back.
    void theCheckBoxSwitchesHowBothButtonsAnswer() {
        f_.Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nAC\n"));
        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("Ja, es gibt einen Eulerkreis!"));
        QCheckBox* schalter = Schalter();
        QVERIFY(schalter && schalter->isVisible() && schalter->isEnabled());
        QCOMPARE(
            schalter->accessibleName().isEmpty() ? schalter->text() : schalter->accessibleName(),
            QStringLiteral("Einbahnstraßen"));
        QVERIFY(!schalter->isChecked() && !TitelSagtEs() && !ErklaerungSagtEs());

        QTest::mouseClick(schalter, Qt::LeftButton);
        QVERIFY(schalter->isChecked());
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(form_->Befehle->AktionEinbahnstrassen->isChecked());
        QVERIFY(TitelSagtEs());
        QVERIFY(form_->isWindowModified());
        QVERIFY(ErklaerungSagtEs());
        QVERIFY2(f_.Erklaerung().contains(QStringLiteral("wurde seit diesem Klick umgeschaltet")),
                 qPrintable(f_.Erklaerung()));

        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));
        QVERIFY(ErklaerungSagtEs());
        // Why, by arrows in and out, and the path that the arrows give instead.
        QVERIFY2(f_.Erklaerung().contains(
                     QStringLiteral("Mehr Pfeile hinein als hinaus: C (2 mehr).")) &&
                     f_.Erklaerung().contains(
                         QStringLiteral("Mehr Pfeile hinaus als hinein: A (2 mehr).")),
                 qPrintable(f_.Erklaerung()));
        f_.Suche();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));

        // Turned round, C → A closes the circuit, and the chain goes along the arrows.
        f_.Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
        f_.Suche();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("AB-BC-CA-"));
        f_.Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("BA\nCB\nAC\n"));
        f_.Suche();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("AC-CB-BA-"));

        // The setting of the lists is a step of its own: the first undo takes that back,
        // the next the switch.
        QUndoStack& verlauf = form_->Dokument->Verlauf();
        while (verlauf.undoText() != QStringLiteral("Einbahnstraßen einschalten")) {
            QVERIFY(verlauf.canUndo());
            verlauf.undo();
        }
        QTest::keyClick(form_, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!form_->Dokument->Pfeile());
        QVERIFY(!schalter->isChecked());
        QVERIFY(!TitelSagtEs());
        QVERIFY(!ErklaerungSagtEs());
        QTest::keyClick(form_, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(schalter->isChecked() && TitelSagtEs());
    }

    // The command's key switches from anywhere in the window, also at the designed size,
    // where the title and the output's tooltip are all that show it.
    void theKeySwitchesAtTheDesignedSizeToo() {
        form_->M_Kanten->setFocus();
        QTest::keyClick(form_->M_Kanten, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(Schalter()->isChecked());
        form_->ZeigeZeichnung(false);
        QTRY_VERIFY(!Schalter()->isVisible());
        QVERIFY(TitelSagtEs());
        f_.Setze(QStringLiteral("A\nB\n"), QStringLiteral("AB\nAB\n"));
        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));
        QVERIFY(ErklaerungSagtEs());
        QTest::keyClick(form_->M_Kanten, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!form_->Dokument->Pfeile());
        QVERIFY(!TitelSagtEs());
        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("Ja, es gibt einen Eulerkreis!"));
    }

    // By keys alone: Tab reaches the check box after the bar's buttons, Space ticks it.
    void spaceOnTheCheckBoxSwitches() {
        QCheckBox* schalter = Schalter();
        form_->findChild<QAbstractButton*>(QStringLiteral("MitHilfeVersuchen"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), schalter);
        QTest::keyClick(schalter, Qt::Key_Space);
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(form_->Befehle->AktionEinbahnstrassen->isChecked());
        QTest::keyClick(schalter, Qt::Key_Space);
        QVERIFY(!form_->Dokument->Pfeile());
    }

    // The lock from the examples: its circuit tries every code, and the tooltip says which
    // keys to press.
    void theLocksCircuitSaysItsKeys() {
        QVERIFY(form_->Dateibefehle->LadePfeilbeispiel(0));
        QVERIFY(form_->Dokument->Pfeile() && Schalter()->isChecked());
        f_.Suche();
        QCOMPARE(f_.Ausgabe().count(u'-'), 100);
        QVERIFY2(f_.Erklaerung().contains(QStringLiteral(
                     "(101 Tasten): So probierst du alle 100 Codes mit zwei Ziffern.")),
                 qPrintable(f_.Erklaerung()));
        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), QStringLiteral("Ja, es gibt einen Eulerkreis!"));
    }

    // Saved with arrows, the file opens with them; a file without them switches back.
    void aFileKeepsTheArrows() {
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        const QString mit = ordner.filePath(QStringLiteral("stadt.euler"));
        const QString ohne = ordner.filePath(QStringLiteral("haus.euler"));
        f_.Setze(QStringLiteral("A\nB\n"), QStringLiteral("AB\n"));
        QCOMPARE(form_->Dateibefehle->SpeichereUnter(ohne), std::nullopt);
        form_->Befehle->AktionEinbahnstrassen->trigger();
        QVERIFY(form_->Dokument->Pfeile());
        QCOMPARE(form_->Dateibefehle->SpeichereUnter(mit), std::nullopt);
        QVERIFY(!form_->isWindowModified());

        QCOMPARE(form_->Dateibefehle->Oeffne(ohne), std::nullopt);
        QVERIFY(!form_->Dokument->Pfeile());
        QVERIFY(!Schalter()->isChecked());
        QCOMPARE(form_->Dateibefehle->Oeffne(mit), std::nullopt);
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(Schalter()->isChecked());
        QVERIFY(TitelSagtEs());
        QVERIFY(!form_->Dokument->Verlauf().canUndo());
    }
};

QTEST_MAIN(EinbahnstrassenTest)
#include "einbahnstrassen_test.moc"
