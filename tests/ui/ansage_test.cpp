// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What a screen reader is told at the moment it appears, as the accessibility events the
// window sends: each answer once, the stale notice once, F9 and "Neu", the practice
// feedback, the bar's answers and a playback that ends or pauses; and what it reads of the
// output field and of the buttons that stay pressed, and their state as it changes.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/unit1.h"
#include "zeichnung/widgets/graphzeichnung.h"

using eulerkreis::ui::TForm1;
using eulerkreis::zeichnung::Auswahl;
using eulerkreis::zeichnung::GraphZeichnung;

namespace {

const QString Ja = QStringLiteral("Ja, es gibt einen Eulerkreis!");
const QString BeispielKreis = QStringLiteral("AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");
const QString Veraltet = QStringLiteral("Die Listen wurden seit diesem Klick geändert.");

// The announcements, as Orca gets them: a notification shown, read by its name.
QStringList Ansagen;

int Schritte = 0;  // caret moves told

QList<int> Umbenannt;  // the drawing's items whose names were told to have changed

void MerkeAnsage(QAccessibleEvent* ereignis) {
    if (ereignis->type() == QAccessible::TextCaretMoved) {
        ++Schritte;
    }
    if (ereignis->type() == QAccessible::NameChanged &&
        qobject_cast<GraphZeichnung*>(ereignis->object())) {
        Umbenannt.append(ereignis->child());
    }
    if (ereignis->type() != QAccessible::ObjectShow) {
        return;
    }
    QAccessibleInterface* zugang = ereignis->accessibleInterface();
    if (zugang && zugang->role() == QAccessible::Notification) {
        Ansagen.append(zugang->text(QAccessible::Name));
    }
}

}  // namespace

class AnsageTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    // What was announced once the window has done the turn of the event loop it is in.
    QStringList Gesagt() {
        QTest::qWait(20);
        return std::exchange(Ansagen, {});
    }
    void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), taste, mit);
    }
    GraphZeichnung* Breit() {
        form_->Ansichtsbefehle->AktionZeichnungZeigen->trigger();
        auto* zeichnung = form_->findChild<GraphZeichnung*>();
        if (zeichnung) {
            zeichnung->Szene().FolgeSofort();
        }
        return zeichnung;
    }
    QPushButton* Knopf(const char* name) const {
        return form_->findChild<QPushButton*>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void initTestCase() {
        QAccessible::installUpdateHandler(MerkeAnsage);
        // Qt sends accessibility events only with a bridge to a running AT-SPI bus (see
        // mit_atspi.sh); without one this test would pass on silence.
        QTRY_VERIFY2(QAccessible::isActive(), "no AT-SPI bus: run it through mit_atspi.sh");
    }
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->Dateibefehle->Frage = [] { return QMessageBox::Discard; };
        Gesagt();
    }
    void cleanup() { form_.reset(); }

    // Space on each button says its answer once, the focus stays on the button; typing says
    // nothing but the one stale notice, at the first edit after an answer.
    void eachAnswerOnceAndTheStaleNoticeOnce() {
        QVERIFY(Breit());  // the drawing beside the lists, as its text line changes too
        Gesagt();
        form_->M_Kanten->setFocus();
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("x"));
        QCOMPARE(Gesagt(), QStringList());  // no answer yet: nothing is stale
        form_->M_Kanten->undo();
        Gesagt();
        for (auto [knopf, antwort] :
             {std::pair{form_->B_SucheWeg, BeispielKreis}, std::pair{form_->Button1, Ja}}) {
            knopf->setFocus(Qt::TabFocusReason);
            Taste(Qt::Key_Space);
            QCOMPARE(Gesagt(), QStringList{antwort});
            QCOMPARE(QApplication::focusWidget(), knopf);
        }
        form_->M_Kanten->setFocus();
        QTest::keyClick(form_->M_Kanten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form_->M_Kanten, Qt::Key_Return);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("AB"));
        QCOMPARE(Gesagt(), QStringList{Veraltet});
        QTest::keyClick(form_->M_Kanten, Qt::Key_Return);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("BA"));
        QCOMPARE(Gesagt(), QStringList());
    }

    // F9 and "Neu" say what they did, wherever the focus is.
    void f9AndNewSayWhatTheyDid() {
        Breit();
        QCOMPARE(Gesagt(), QStringList{QStringLiteral("Die Zeichnung ist jetzt neben den Listen "
                                                      "zu sehen.")});
        form_->Dateibefehle->AktionNeu->trigger();
        QCOMPARE(Gesagt(), QStringList{QStringLiteral("Neu: Beide Listen sind jetzt leer.")});
        form_->Ansichtsbefehle->AktionZeichnungZeigen->trigger();
        QCOMPARE(Gesagt(), QStringList{QStringLiteral("Die Zeichnung ist jetzt ausgeblendet.")});
    }

    // Each pick in practice says the text line once; the item's name is written for the ear.
    void everyPracticeFeedbackOnce() {
        GraphZeichnung* zeichnung = Breit();
        QVERIFY(zeichnung);
        Gesagt();
        Knopf("SelbstVersuchen")->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), zeichnung);
        // The text line is the drawing's description, which Orca reads with the focus.
        QCOMPARE(Gesagt(), QStringList());
        QCOMPARE(QAccessible::queryAccessibleInterface(zeichnung)->text(QAccessible::Description),
                 zeichnung->Szene().Textzeile());
        auto waehle = [&](Auswahl ziel) {
            for (int i = 0; i < 20 && zeichnung->Szene().AktuelleAuswahl() != ziel; ++i) {
                Taste(Qt::Key_Down);
            }
            QCOMPARE(zeichnung->Szene().AktuelleAuswahl(), ziel);
            Gesagt();  // moving the pick says nothing but the item, which has the focus
            Taste(Qt::Key_Return);
        };
        waehle(Auswahl::Knoten(0));
        QCOMPARE(Gesagt(), QStringList{QStringLiteral("Du bist bei A. Noch 10 Kanten.")});
        waehle(Auswahl::Kante(0));
        const QStringList gesagt = Gesagt();
        QCOMPARE(gesagt.size(), 1);
        QCOMPARE(gesagt.front(), zeichnung->Szene().Textzeile());
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(zeichnung);
        QCOMPARE(liste->child(6)->text(QAccessible::Name),
                 QStringLiteral("Kante 1 zwischen A und B"));
    }

    // Trying it oneself, the nodes' names say no degree; the first tip gives the degrees,
    // and screen readers are told each node's new name.
    void theFirstTipTellsTheNodesNamesWithTheirDegrees() {
        GraphZeichnung* zeichnung = Breit();
        QVERIFY(zeichnung);
        QTest::mouseClick(Knopf("SelbstVersuchen"), Qt::LeftButton);
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(zeichnung);
        QCOMPARE(liste->child(0)->text(QAccessible::Name), QStringLiteral("Knoten A"));
        Umbenannt.clear();
        QTest::mouseClick(Knopf("Tipp"), Qt::LeftButton);
        QCOMPARE(Umbenannt, (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(liste->child(0)->text(QAccessible::Name), QStringLiteral("Knoten A, Grad 4"));
        Umbenannt.clear();
        QTest::mouseClick(Knopf("Tipp"), Qt::LeftButton);  // where to start: no name changes
        QCOMPARE(Umbenannt, QList<int>{});
    }

    // The bar's answers are said when their button is pressed, with the edges for the ear.
    void theBarsAnswersAreSaid() {
        GraphZeichnung* zeichnung = Breit();
        QVERIFY(zeichnung);
        form_->M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\n"));
        form_->M_Kanten->setPlainText(QStringLiteral("AC\nAC\nBC\nBC\nAD\nBD\nCD\n"));
        zeichnung->Szene().FolgeSofort();
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        Gesagt();
        QTest::mouseClick(Knopf("DoppeltGehen"), Qt::LeftButton);
        const QStringList gesagt = Gesagt();
        QCOMPARE(gesagt.size(), 1);
        QVERIFY2(gesagt.front().endsWith(QStringLiteral(
                     "Für einen Rundweg läufst du 2 Kanten zweimal ab (A und C, B und D). Für "
                     "einen Weg mit anderem Ende reicht 1 (C und D).")),
                 qPrintable(gesagt.front()));
        form_->M_Knoten->setPlainText(QStringLiteral("A\nB\nC\n"));
        form_->M_Kanten->setPlainText(QStringLiteral("AB\nBC\nCA\n"));
        zeichnung->Szene().FolgeSofort();
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        Gesagt();
        QTest::mouseClick(Knopf("WieVieleWege"), Qt::LeftButton);
        QCOMPARE(Gesagt(), QStringList{zeichnung->Szene().Wegzahl()});
    }

    // A walk playing says nothing step by step; it says the step it pauses or ends on.
    void playbackSaysWhereItPausesOrEnds() {
        GraphZeichnung* zeichnung = Breit();
        QVERIFY(zeichnung);
        form_->B_SucheWeg->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Space);  // "Finde": the circuit plays by itself
        QCOMPARE(Gesagt(), QStringList{BeispielKreis});
        zeichnung->setFocus(Qt::TabFocusReason);
        QTest::qWait(500);
        QVERIFY(zeichnung->Szene().Wiedergegeben().Ablauf().Spielt());
        QCOMPARE(Gesagt(), QStringList());
        Taste(Qt::Key_Space);
        QVERIFY(!zeichnung->Szene().Wiedergegeben().Ablauf().Spielt());
        QCOMPARE(Gesagt(), QStringList{zeichnung->Szene().Textzeile().replace(
                               QStringLiteral(" → "), QStringLiteral(" nach "))});
        Taste(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!zeichnung->Szene().Wiedergegeben().Ablauf().Spielt(), 10000);
        QCOMPARE(Gesagt(), QStringList{QStringLiteral("Schritt 10 von 10: B nach A.")});
        // An edit while it plays ends the walk: that is said as the stale notice, no step.
        Taste(Qt::Key_Space);
        QVERIFY(zeichnung->Szene().Wiedergegeben().Ablauf().Spielt());
        form_->M_Kanten->setFocus();
        QTest::keyClick(form_->M_Kanten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form_->M_Kanten, Qt::Key_Return);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("A"));
        QTest::qWait(600);
        QCOMPARE(Gesagt(), QStringList{Veraltet});
    }

    // Focused by Tab the output field reads its answer, then the explanation, once: nothing
    // is selected on the way in, and the description does not repeat the answer.
    void theOutputFieldIsReadOnce() {
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        form_->B_SucheWeg->setFocus(Qt::TabFocusReason);
        Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->T_Ausgabe);
        QVERIFY(!form_->T_Ausgabe->hasSelectedText());
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(form_->T_Ausgabe);
        QCOMPARE(feld->text(QAccessible::Value), BeispielKreis);
        QCOMPARE(feld->text(QAccessible::Description),
                 QStringLiteral("Eulerkreis in 10 Schritten, Start und Ziel: A."));
        // The tab order of the form stays.
        Taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->Button1);
    }

    // The help is read line by line, each picture as its text alternative, and no offset a
    // screen reader asks for, past the end too, reaches the text as a wrong position.
    void theHelpIsReadLineByLine() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("setPosition")));
        QWidget* hilfe = form_->Ansichtsbefehle->ZeigeHilfe();
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(hilfe)->textInterface();
        QVERIFY(text);
        const int anzahl = text->characterCount();
        QStringList zeilen;
        for (int stelle = 0; stelle < anzahl;) {
            int anfang = 0;
            int ende = 0;
            zeilen.append(
                text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende).trimmed());
            QVERIFY(ende > stelle);
            stelle = ende;
        }
        QCOMPARE(zeilen.front(), QStringLiteral("Eulerkreis"));
        QVERIFY2(zeilen.contains(QStringLiteral(
                     "Bild: Das Fenster mit den zwei Listen, den zwei Knöpfen und der Ausgabe.")),
                 qPrintable(zeilen.join(u'|')));
        // Every picture of the page, each said as a line of its own.
        QFile seite(QStringLiteral(":/hilfe/hilfe.html"));
        QVERIFY(seite.open(QIODevice::ReadOnly));
        const qsizetype bilder = seite.readAll().count("<img ");
        QVERIFY(bilder >= 9);
        QCOMPARE(zeilen.filter(QStringLiteral("Bild: ")).size(), bilder);
        const QString alles = text->text(0, anzahl);
        QVERIFY(!alles.contains(QChar::ObjectReplacementCharacter));
        QVERIFY(!alles.contains(QChar(0x201E)));
        for (int stelle : {anzahl, anzahl + 1, anzahl + 500, -1}) {
            int anfang = 0;
            int ende = 0;
            text->textAtOffset(stelle, QAccessible::LineBoundary, &anfang, &ende);
            QVERIFY(ende <= anzahl);
            text->characterRect(stelle);
            text->setCursorPosition(stelle);
        }
        // The arrows move a caret, line by line, and a screen reader is told where it is.
        hilfe->setFocus();
        QTest::keyClick(hilfe, Qt::Key_Home, Qt::ControlModifier);
        Schritte = 0;
        QTest::keyClick(hilfe, Qt::Key_Down);
        QCOMPARE(Schritte, 1);
    }

    // A button that stays pressed is a push button with a checked state, not a check box,
    // and a screen reader's toggle action presses it.
    void aPressedButtonIsAPushButtonThatToggles() {
        Breit();
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        QPushButton* suche = Knopf("SucheZeigen");
        QVERIFY(suche && suche->isCheckable());
        QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(suche);
        QCOMPARE(knopf->role(), QAccessible::PushButton);
        QCOMPARE(knopf->text(QAccessible::Name), QStringLiteral("Suche zeigen"));
        QVERIFY(knopf->state().checkable);
        QVERIFY(!knopf->state().checked);
        QAccessibleActionInterface* aktionen = knopf->actionInterface();
        QVERIFY(aktionen);
        aktionen->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(suche->isChecked());
        QVERIFY(knopf->state().checked);
    }

    // Orca says no state of a push button: it is read with the description, before it, and
    // said once when Space or Toggle changes it, with the answer the press brings (two
    // announcements would cut each other off); a press that leaves it as it was says none.
    void aPressedButtonSaysItsStateWithItsAnswer() {
        GraphZeichnung* zeichnung = Breit();
        QVERIFY(zeichnung);
        form_->M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\n"));
        form_->M_Kanten->setPlainText(QStringLiteral("AC\nAC\nBC\nBC\nAD\nBD\nCD\n"));
        zeichnung->Szene().FolgeSofort();
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QPushButton* doppelt = Knopf("DoppeltGehen");
        QVERIFY(doppelt && doppelt->isVisible());
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(doppelt);
        const auto beschreibung = [zugang] { return zugang->text(QAccessible::Description); };
        const QString wozu = doppelt->toolTip();
        QCOMPARE(beschreibung(), QStringLiteral("Nicht gedrückt. ") + wozu);
        doppelt->setFocus(Qt::TabFocusReason);
        Gesagt();
        Taste(Qt::Key_Space);
        QVERIFY(doppelt->isChecked());
        QCOMPARE(beschreibung(), QStringLiteral("Gedrückt. ") + wozu);
        QStringList gesagt = Gesagt();
        QCOMPARE(gesagt.size(), 1);
        QVERIFY2(gesagt.front().startsWith(QStringLiteral("Gedrückt. ")) &&
                     gesagt.front().endsWith(QStringLiteral("(C und D).")),
                 qPrintable(gesagt.front()));
        zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_VERIFY(!doppelt->isChecked());
        gesagt = Gesagt();
        QCOMPARE(gesagt.size(), 1);
        QVERIFY2(gesagt.front().startsWith(QStringLiteral("Nicht gedrückt. ")),
                 qPrintable(gesagt.front()));

        form_->M_Knoten->setPlainText(QStringLiteral("A\nB\nC\n"));
        form_->M_Kanten->setPlainText(QStringLiteral("AB\nBC\nCA\n"));
        zeichnung->Szene().FolgeSofort();
        QPushButton* suche = Knopf("SucheZeigen");
        suche->setFocus(Qt::TabFocusReason);
        Gesagt();
        Taste(Qt::Key_Space);
        QCOMPARE(Gesagt(), QStringList{QStringLiteral("Gedrückt. Start bei A.")});
        // Pressed once more it shows the search from its start and stays pressed.
        QTest::qWait(300);
        Taste(Qt::Key_Space);
        QVERIFY(suche->isChecked());
        QCOMPARE(Gesagt().filter(QStringLiteral("gedrückt"), Qt::CaseInsensitive), QStringList());
    }
};

QTEST_MAIN(AnsageTest)
#include "ansage_test.moc"
