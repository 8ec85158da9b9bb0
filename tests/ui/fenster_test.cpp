// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window driven as a user drives it: keys typed into the lists, clicks and key presses
// on the buttons, the result read from the output field.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "dokument/dokument.h"
#include "dokument/zeilen.h"
#include "tests/ui/fensterprobe.h"

using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;
using fensterprobe::TippeAmEnde;
using fensterprobe::TippeZeilenumbruchAmEnde;

namespace {

// The cases compare these sentences with the output field as a whole, so a changed letter or
// punctuation mark in the window's wording fails them.
const QString Ja = QStringLiteral("Ja, es gibt einen Eulerkreis!");
const QString Nein = QStringLiteral("Nein, es gibt keinen Eulerkreis!");
// The sample graph's circuit as the search writes it: ten edges, each in the direction walked, so
// the list's DF appears here as FD. BC and CB are the two parallel edges between B and C. The
// chain starts and ends at A, and a dash follows the last edge too.
const QString BeispielKreis = QStringLiteral("AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");

}  // namespace

// Qt Test calls init before and cleanup after each case, and for each row of a case with data, so
// a case starts with a freshly opened window and may change the lists freely. What carries over
// from one case to the next is aktivierbar_.
class FensterTest : public QObject {
    Q_OBJECT

private:
    // Holds the window through its form member; form_ below is borrowed from it and is valid only
    // between init and cleanup.
    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;  // short for what every case reads
    // Static, so the answer outlives a single case. It can only go from true to false: init asks
    // again while it is true and stops asking after the first wait that fails.
    static inline bool aktivierbar_ = true;

    // These three pass on to f_. Pruefe and Suche are members here with the same signature, which
    // lets a case take their addresses and run the same checks for both buttons.
    QString Ausgabe() const { return f_.Ausgabe(); }
    void Pruefe() { f_.Pruefe(); }
    void Suche() { f_.Suche(); }

private Q_SLOTS:
    void init() {
        // A failed check in init makes Qt Test skip the case, so no case runs with form_ still
        // null.
        QVERIFY(f_.Oeffne({}, false));
        form_ = f_.form.get();
        // Some platforms never activate the window (a Wayland compositor without a seat
        // gives no keyboard focus). Once that is seen, the tests that need the focus skip
        // rather than fail, and the others run without waiting for it again.
        // (Asked of the window itself: where activation is not supported at all,
        // qWaitForWindowActive would settle for exposed.)
        form_->activateWindow();
        if (aktivierbar_) {
            aktivierbar_ = QTest::qWaitFor([this] { return form_->isActiveWindow(); });
        }
    }
    void cleanup() {
        // The borrowed pointer goes first, so it never points at a window that f_ has already
        // closed.
        form_ = nullptr;
        f_.Schliesse();
    }

    void opensWithTheSampleGraphAndItsTwoResults() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Eulerkreis"));
        // Six nodes and ten edges, BC listed twice. A, B, C and E have degree 4, D and F have
        // degree 2; with all degrees even and the graph connected, the circuit expected below
        // exists. Both texts end in a line break, which later cases build on when they type at the
        // end.
        QCOMPARE(form_->M_Knoten->toPlainText(), QStringLiteral("A\nB\nC\nD\nE\nF\n"));
        QCOMPARE(form_->M_Kanten->toPlainText(),
                 QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n"));
        QCOMPARE(form_->Label1->text(), QStringLiteral("Liste der Knoten:"));
        QCOMPARE(form_->Label2->text(), QStringLiteral("Liste der Kanten:"));
        QCOMPARE(form_->Button1->text(), QStringLiteral("Prüfe, ob es einen Eulerkreis gibt"));
        QCOMPARE(form_->B_SucheWeg->text(), QStringLiteral("Finde Eulerkreis"));
        // The results appear only on a click; opening the window computes nothing into the output
        // field.
        QVERIFY(Ausgabe().isEmpty());

        Pruefe();
        QCOMPARE(Ausgabe(), Ja);
        Suche();
        QCOMPARE(Ausgabe(), BeispielKreis);
    }

    // Each row runs the case once. The names are the widgets' object names, and the rectangles are
    // x, y, width and height within the parent.
    void controlsSitWhereTheFormPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("lage");
        QTest::newRow("M_Knoten") << "M_Knoten" << QRect(24, 32, 81, 185);
        QTest::newRow("M_Kanten") << "M_Kanten" << QRect(136, 32, 81, 185);
        QTest::newRow("Button1") << "Button1" << QRect(24, 232, 201, 25);
        QTest::newRow("B_SucheWeg") << "B_SucheWeg" << QRect(24, 264, 201, 25);
        QTest::newRow("T_Ausgabe") << "T_Ausgabe" << QRect(24, 296, 201, 21);
    }
    void controlsSitWhereTheFormPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, lage);
        QCOMPARE(form_->findChild<QWidget*>(name)->geometry(), lage);
    }

    void windowAndLabelsHaveTheirDesignedSizes() {
        QCOMPARE(form_->size(), QSize(268, 327));
        for (QLabel* label : {form_->Label1, form_->Label2}) {
            QCOMPARE(label->y(), 16);
            // Sized to the caption, so the caption shows in full.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
        QCOMPARE(form_->Label1->x(), 24);
        QCOMPARE(form_->Label2->x(), 136);
        for (QPushButton* button : {form_->Button1, form_->B_SucheWeg}) {
            // With a button 201 wide the caption must stay below 193 pixels, which leaves room for
            // the frame in whatever font the platform supplies.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 8);
            // In a dialog, a default button is pressed by Return from other fields as well; here a
            // button should react only when it has the focus itself.
            QVERIFY(!button->isDefault());
        }
    }

    void focusStartsInTheNodeListAndTabFollowsTheFormOrder() {
        if (!aktivierbar_)
            QSKIP("The platform gives the window no keyboard focus");
        QCOMPARE(QApplication::focusWidget(), form_->M_Knoten);
        // The order differs from the layout: the search button comes before the output field, and
        // Button1, which stands above both, comes last. The final entry closes the ring back to
        // the node list.
        const QList<QWidget*> reihenfolge = {form_->M_Kanten, form_->B_SucheWeg, form_->T_Ausgabe,
                                             form_->Button1, form_->M_Knoten};
        for (QWidget* naechstes : reihenfolge) {
            // The key goes to whichever widget has the focus at that moment, as it would for a
            // user, so a list that took Tab as text would keep the focus and fail the next line.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), naechstes);
        }
        // Tab moved the focus; it typed nothing into the lists.
        QCOMPARE(form_->M_Knoten->toPlainText(), QStringLiteral("A\nB\nC\nD\nE\nF\n"));
    }

    void typingChangesTheNextResult() {
        // The text ends in a line break, so this becomes an eleventh edge. A and B rise from
        // degree 4 to 5, and two odd nodes rule out a circuit.
        TippeAmEnde(form_->M_Kanten, QStringLiteral("AB"));
        Pruefe();
        QCOMPARE(Ausgabe(), Nein);
        Suche();
        QCOMPARE(Ausgabe(), Nein);

        // Return starts a new line after the AB just typed, and BA becomes the twelfth edge. A and
        // B are now at degree 6, so the circuit is back, with twelve edges and three of them
        // between A and B. The letter order in the list does not matter: BA is simply one more
        // parallel edge.
        QTest::keyClick(form_->M_Kanten, Qt::Key_Return);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("BA"));
        Suche();
        QCOMPARE(Ausgabe(), QStringLiteral("AB-BA-AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"));
    }

    void typingIntoTheOutputChangesNothingButTheOutput() {
        form_->T_Ausgabe->setFocus();
        QTest::keyClicks(form_->T_Ausgabe, QStringLiteral("Notiz"));
        QCOMPARE(Ausgabe(), QStringLiteral("Notiz"));
        // The search replaces the field's content rather than adding to it, so the typed note must
        // be gone.
        Suche();
        QCOMPARE(Ausgabe(), BeispielKreis);
    }

    void trailingLineBreaksChangeNothing() {
        // Both texts already end in a line break, so these leave blank lines at the end. Those
        // must count neither as nodes nor as edges without letters.
        TippeZeilenumbruchAmEnde(form_->M_Knoten);
        TippeZeilenumbruchAmEnde(form_->M_Kanten);
        TippeZeilenumbruchAmEnde(form_->M_Kanten);
        Pruefe();
        QCOMPARE(Ausgabe(), Ja);
        Suche();
        QCOMPARE(Ausgabe(), BeispielKreis);
    }

    void emptiedEdgeListHasTheEmptyCircuit() {
        form_->M_Kanten->selectAll();
        QTest::keyClick(form_->M_Kanten, Qt::Key_Delete);
        // Without edges no degree is odd, so the answer is yes even though six nodes stand alone.
        Pruefe();
        QCOMPARE(Ausgabe(), Ja);
        // The chain of no edges is the empty text. That it is compared after the yes above also
        // shows that the search clears the earlier answer.
        Suche();
        QCOMPARE(Ausgabe(), QString());
    }

    // "AB", many spaces, "BA" does not fit the list's width: it wraps into two lines on
    // screen, so it is two edges and the graph has a circuit. Unwrapped it would be one edge.
    void aWrappedLineCountsAsTheLinesShown() {
        form_->M_Knoten->setPlainText(QStringLiteral("A\nB\n"));
        // The text holds no line break, so two edges can come only from reading the layout;
        // toPlainText would give a single line. A and B then have degree 2 each, joined by two
        // parallel edges.
        form_->M_Kanten->setPlainText(QStringLiteral("AB") + QString(60, u' ') +
                                      QStringLiteral("BA"));
        Suche();
        QCOMPARE(Ausgabe(), QStringLiteral("AB-BA-"));
    }

    // The rule behind the rows: a line break ends a line and does not open another. So "A\nB" and
    // "A\nB\n" both have two lines, a lone break has one empty line, and the empty text has none.
    void memoLinesFollowTheLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one break") << "\n" << QStringList{QString()};
        QTest::newRow("no final break")
            << "A\nB" << QStringList{QStringLiteral("A"), QStringLiteral("B")};
        QTest::newRow("final break") << "A\nB\n"
                                     << QStringList{QStringLiteral("A"), QStringLiteral("B")};
        // Blank lines stay in the result, at the end too: four breaks give four lines. Error
        // messages count by these lines, so dropping a blank one would shift their numbers.
        QTest::newRow("blank lines count")
            << "A\n\nB\n\n"
            << QStringList{QStringLiteral("A"), QString(), QStringLiteral("B"), QString()};
        // QChar::LineSeparator breaks a line inside a paragraph, so the document has one block
        // here but must still yield two lines.
        QTest::newRow("soft break")
            << QStringLiteral("AB") + QChar::LineSeparator + QStringLiteral("CD")
            << QStringList{QStringLiteral("AB"), QStringLiteral("CD")};
        // A followed by the combining diaeresis is two code points. They must come back as the
        // single letter Ä, otherwise the two-letter edge would count as three characters.
        QTest::newRow("decomposed umlaut")
            << QStringLiteral("A\u0308B") << QStringList{QStringLiteral("ÄB")};
    }
    void memoLinesFollowTheLineBreaks() {
        QFETCH(QString, text);
        QFETCH(QStringList, zeilen);
        form_->M_Kanten->setPlainText(text);
        QStringList gelesen;
        // Reads the document directly, without a button, so blank lines are seen before the
        // reading of nodes and edges passes over them.
        for (const auto& zeile :
             eulerkreis::dokument::ZeilenWieAngezeigt(*form_->M_Kanten->document())) {
            gelesen << QString::fromStdU32String(zeile);
        }
        QCOMPARE(gelesen, zeilen);
    }

    // The columns are the two lists' texts, the exact message, the list at fault, and the full
    // line at fault. The other list is valid in each row, so the message can have only one source.
    void aReadingErrorIsShownAndItsLineSelected_data() {
        QTest::addColumn<QString>("knoten");
        QTest::addColumn<QString>("kanten");
        QTest::addColumn<QString>("satz");
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QString>("markiert");
        QTest::newRow("one-letter edge") << "A\nB\n"
                                         << "AB\n\nB\nBA\n"
                                         << "Zeile 3: Kante mit nur einem Knoten."
                                         << "M_Kanten"
                                         << "B";
        // Ten nodes are allowed; the eleventh line is the first one over the limit, and it is the
        // one selected.
        QTest::newRow("eleven nodes") << "A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nKilo\n"
                                      << "AB\n"
                                      << "Zeile 11: mehr als 10 Knoten."
                                      << "M_Knoten"
                                      << "Kilo";
        QTest::newRow("pasted tab") << "A\n\tB\n"
                                    << "AB\n"
                                    << "Zeile 2: unsichtbares Zeichen."
                                    << "M_Knoten"
                                    << "\tB";
        // The tab pushes "B" onto a line of its own; it must not become a node unnoticed.
        QTest::newRow("tab after a node letter") << "A\tB\n"
                                                 << "AB\n"
                                                 << "Zeile 1: unsichtbares Zeichen."
                                                 << "M_Knoten"
                                                 << "A\tB";
        // On screen this line looks just like the valid AB above it, so the message and the
        // selection are the pupil's only clue.
        QTest::newRow("zero-width space") << "A\nB\n"
                                          << "AB\nA\u200BB\n"
                                          << "Zeile 2: unsichtbares Zeichen."
                                          << "M_Kanten"
                                          << "A\u200BB";
    }
    void aReadingErrorIsShownAndItsLineSelected() {
        if (!aktivierbar_)
            QSKIP("The platform gives the window no keyboard focus");
        QFETCH(QString, knoten);
        QFETCH(QString, kanten);
        QFETCH(QString, satz);
        QFETCH(QString, liste);
        QFETCH(QString, markiert);
        form_->M_Knoten->setPlainText(knoten);
        form_->M_Kanten->setPlainText(kanten);
        // Both buttons must report a reading error the same way, so the checks run once for each.
        for (auto klick : {&FensterTest::Pruefe, &FensterTest::Suche}) {
            // Emptied first, so that the second button cannot pass on the message the first one
            // left behind.
            form_->T_Ausgabe->clear();
            (this->*klick)();
            QCOMPARE(Ausgabe(), satz);
            auto* fehlerliste = form_->findChild<QPlainTextEdit*>(liste);
            // A tab is wider than the list, so its line on screen may hold only the tab.
            QVERIFY(markiert.startsWith(fehlerliste->textCursor().selectedText()));
            QVERIFY(!fehlerliste->textCursor().selectedText().isEmpty());
            QCOMPARE(QApplication::focusWidget(), fehlerliste);
            // Reporting an error may move the cursor and the focus, but must leave what the user
            // typed as it was.
            QCOMPARE(form_->M_Knoten->toPlainText(), knoten);
            QCOMPARE(form_->M_Kanten->toPlainText(), kanten);
        }
    }

    // The key travels as an int and is cast back to Qt::Key when it is sent. Return is the main
    // key, Enter the one on the number pad.
    void enterAndSpacePressTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Return on test") << "Button1" << int(Qt::Key_Return) << Ja;
        QTest::newRow("Enter on test") << "Button1" << int(Qt::Key_Enter) << Ja;
        QTest::newRow("Space on test") << "Button1" << int(Qt::Key_Space) << Ja;
        QTest::newRow("Return on search") << "B_SucheWeg" << int(Qt::Key_Return) << BeispielKreis;
        QTest::newRow("Space on search") << "B_SucheWeg" << int(Qt::Key_Space) << BeispielKreis;
    }
    void enterAndSpacePressTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, taste);
        QFETCH(QString, ergebnis);
        auto* knopf = form_->findChild<QPushButton*>(button);
        // The key event is sent straight to the button, so this case needs no active window and
        // runs where the focus tests skip.
        knopf->setFocus();
        QTest::keyClick(knopf, Qt::Key(taste));
        QCOMPARE(Ausgabe(), ergebnis);
    }

    void theDrawingShowsOnlyInAWidenedWindow() {
        // The drawing does not exist until the window is first widened, so there is no child to
        // find yet.
        QVERIFY(!form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>());
        QVERIFY(!form_->toolTip().isEmpty());  // tells how to get the drawing

        form_->resize(700, 400);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        // Waits with the event loop running, because the widget may become visible only after the
        // resize has been handled.
        QTRY_VERIFY(zeichnung->isVisible());
        QVERIFY(form_->toolTip().isEmpty());
        const QRect lage = zeichnung->geometry();
        QVERIFY(lage.left() > form_->Button1->geometry().right());
        QVERIFY(form_->rect().contains(lage));
        // Geometries can be compared only between children of the same parent, hence the direct
        // children alone. Hidden ones are checked too, so a control that appears later does not
        // cover the drawing from the place it holds now.
        for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control != zeichnung) {
                QVERIFY2(!control->geometry().intersects(lage), qPrintable(control->objectName()));
            }
        }

        // Back at the designed size the drawing is hidden but not deleted: the same pointer is
        // still asked.
        form_->resize(268, 327);
        QTRY_VERIFY(!zeichnung->isVisible());
    }

    // The drawing reads the lists on its own; the buttons' answers stay exactly theirs.
    void theDrawingFollowsTheListsAndChangesNoAnswer() {
        form_->resize(700, 400);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        TippeAmEnde(form_->M_Kanten, QStringLiteral("A"));
        Suche();
        QCOMPARE(Ausgabe(), QStringLiteral("Zeile 11: Kante mit nur einem Knoten."));
        QCOMPARE(zeichnung->Szene().Textzeile(), Ausgabe());

        // Typing goes on in the same line, which becomes AX. A now has degree 5 and X, which is
        // not in the node list, has degree 1. The drawing names both, while the output field keeps
        // to its short sentence.
        TippeAmEnde(form_->M_Kanten, QStringLiteral("X"));
        Pruefe();
        QCOMPARE(Ausgabe(), Nein);
        QVERIFY(zeichnung->Szene().Textzeile().contains(QStringLiteral("Ungerader Grad: A, X")));
        Suche();
        QCOMPARE(Ausgabe(), Nein);
    }

    // While the pupil walks without help, the output field's tooltip, Shift+F1 and its
    // description for screen readers leave out what the click found (the odd degrees); a
    // tip that gives the degrees, or the end of the walk, brings it back.
    void theOutputTellsNoDegreeWhileThePupilTriesAlone() {
        form_->resize(760, 440);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        // A path from A to D: its two ends have degree 1, so there is no circuit and there are odd
        // degrees to tell of.
        f_.Setze(QStringLiteral("A\nB\nC\nD\n"), QStringLiteral("AB\nBC\nCD\n"));
        Pruefe();
        QCOMPARE(Ausgabe(), Nein);
        // Joins the three texts so that one search covers them all: a hint left in any of them
        // would give the answer away.
        const auto erzaehlt = [this]() -> QString {
            return form_->T_Ausgabe->toolTip() + form_->T_Ausgabe->whatsThis() +
                   form_->T_Ausgabe->accessibleDescription();
        };
        // Makes sure the word is there before the walk starts; without this, its absence below
        // would prove nothing.
        QVERIFY2(erzaehlt().contains(QStringLiteral("Grad")), qPrintable(erzaehlt()));
        auto knopf = [this](const char* name) {
            return form_->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        QTest::mouseClick(knopf("SelbstVersuchen"), Qt::LeftButton);
        QVERIFY(zeichnung->Szene().ImUebungsmodus());
        QVERIFY2(!erzaehlt().contains(QStringLiteral("Grad")), qPrintable(erzaehlt()));
        QVERIFY(form_->T_Ausgabe->toolTip().contains(Nein));  // the answer itself stays
        QTest::mouseClick(knopf("Tipp"), Qt::LeftButton);     // the degrees
        QVERIFY(erzaehlt().contains(QStringLiteral("Grad")));
        // Ending and starting again shows that the tip counts for one walk only: the new walk
        // hides the degrees once more.
        QTest::mouseClick(knopf("UebungBeenden"), Qt::LeftButton);
        QTest::mouseClick(knopf("SelbstVersuchen"), Qt::LeftButton);
        QVERIFY(!erzaehlt().contains(QStringLiteral("Grad")));
        // No tip was taken in this second walk, so here it is the ending alone that brings the
        // degrees back.
        QTest::mouseClick(knopf("UebungBeenden"), Qt::LeftButton);
        QVERIFY(erzaehlt().contains(QStringLiteral("Grad")));
    }

    // "Suche zeigen" shows pressed while the search is shown; "Finde" ends that.
    void theSearchButtonShowsPressedWhileTheSearchIsShown() {
        form_->resize(700, 420);
        auto* knopf = form_->findChild<QPushButton*>(QStringLiteral("SucheZeigen"));
        QVERIFY(knopf && knopf->isCheckable());
        QVERIFY(!knopf->isChecked());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QVERIFY(knopf->isChecked());
        // A checkable button would normally pop out on the second click; it must stay pressed,
        // since the search is still shown.
        QTest::mouseClick(knopf, Qt::LeftButton);  // shown again from its start
        QVERIFY(knopf->isChecked());
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        QVERIFY(!knopf->isChecked());
    }

    // Following the walk and walking it oneself in the widened window, by keyboard alone.
    void theWalkIsFollowedAndWalkedByKeysAlone() {
        if (!aktivierbar_)
            QSKIP("The platform gives the window no keyboard focus");
        using eulerkreis::zeichnung::Auswahl;
        form_->resize(700, 420);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        auto taste = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
            // Sends each key to the current focus widget, so one wrong step in the tab order
            // misdirects the keys that follow and shows up in the next comparison.
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        // A reference, not a copy: the checks below read the playback's present state through it
        // after each key.
        const eulerkreis::Ablauf& ablauf = zeichnung->Szene().Wiedergegeben().Ablauf();
        auto sichtbar = [this](const char* name) {
            return form_->findChild<QWidget*>(QString::fromLatin1(name))->isVisible();
        };
        QVERIFY(!sichtbar("ZumAnfang"));  // nothing to play yet
        QVERIFY(sichtbar("SelbstVersuchen"));
        QVERIFY(!sichtbar("Tipp"));

        // Tab to "Finde Eulerkreis", press it, and on past the form into the drawing.
        taste(Qt::Key_Tab);
        taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->B_SucheWeg);
        taste(Qt::Key_Space);
        QCOMPARE(Ausgabe(), BeispielKreis);
        QVERIFY(ablauf.Spielt());
        QVERIFY(sichtbar("ZumAnfang"));
        // From the search button the stops are the output field, Button1 and then the drawing,
        // which in the widened window comes before the way back to the node list.
        taste(Qt::Key_Tab);
        taste(Qt::Key_Tab);
        taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), zeichnung);
        // Arriving by Tab selects nothing; the first arrow key does that. Space therefore acts on
        // the playback, and here it pauses it.
        QVERIFY(zeichnung->Szene().AktuelleAuswahl().Leer());
        taste(Qt::Key_Space);
        QVERIFY(!ablauf.Spielt());
        taste(Qt::Key_Home);
        // Four steps from the start follow AE, EF, FD and DA, so the text names D → A.
        for (int i = 0; i < 4; ++i)
            taste(Qt::Key_Right);
        QCOMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("Schritt 4 von 10: D → A."));
        taste(Qt::Key_Left);
        QCOMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("Schritt 3 von 10: F → D."));
        taste(Qt::Key_End);
        QCOMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("Schritt 10 von 10: B → A."));
        // Down walks through the 6 nodes and 10 edges and round, Up back; one Tab goes on to
        // the buttons below.
        for (int i = 0; i < 16; ++i) {
            taste(Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), zeichnung);
        }
        // Indexes start at 0 and nodes come before edges: 16 presses pass nodes 0 to 5 and edges 0
        // to 9. The 17th, below, comes round to node 0. The text line keeps telling the step of
        // the walk, not the item selected.
        QCOMPARE(zeichnung->Szene().AktuelleAuswahl(), Auswahl::Kante(9));
        QCOMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("Schritt 10 von 10: B → A."));
        taste(Qt::Key_Down);
        QCOMPARE(zeichnung->Szene().AktuelleAuswahl(), Auswahl::Knoten(0));
        taste(Qt::Key_Up);
        QCOMPARE(zeichnung->Szene().AktuelleAuswahl(), Auswahl::Kante(9));
        taste(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Zum Anfang"));
        taste(Qt::Key_Space);
        QCOMPARE(ablauf.Aktuell(), 0);
        taste(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), zeichnung);
        // Leaving the drawing and coming back by Shift+Tab keeps the selection.
        QCOMPARE(zeichnung->Szene().AktuelleAuswahl(), Auswahl::Kante(9));

        // Two triangles joined by the bridge CD, typed into the lists.
        for (QPlainTextEdit* liste : {form_->M_Knoten, form_->M_Kanten}) {
            liste->setFocus();
            // Selects the old text so that the first letter typed replaces it.
            QTest::keyClick(liste, Qt::Key_A, Qt::ControlModifier);
            const QStringList zeilen =
                liste == form_->M_Knoten
                    ? QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                  QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")}
                    : QStringList{QStringLiteral("AB"), QStringLiteral("BC"), QStringLiteral("CA"),
                                  QStringLiteral("CD"), QStringLiteral("DE"), QStringLiteral("EF"),
                                  QStringLiteral("FD")};
            for (const QString& zeile : zeilen) {
                QTest::keyClicks(liste, zeile);
                QTest::keyClick(liste, Qt::Key_Return);
            }
        }
        // The drawing may take up typed text with a delay, so this waits for it before the buttons
        // are checked.
        QTRY_COMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("6 Knoten, 7 Kanten."));
        QVERIFY(!sichtbar("ZumAnfang"));  // an edit ends the walk shown
        // From the output field on: the drawing and its items, "Suche zeigen", "Selbst
        // versuchen", "Mit Hilfe versuchen".
        form_->T_Ausgabe->setFocus(Qt::TabFocusReason);
        QWidget* mitHilfe = nullptr;
        for (int i = 0; i < 30 && !mitHilfe; ++i) {
            // The loop stops after 30 presses, so a button that Tab cannot reach fails the check
            // below instead of hanging the test.
            taste(Qt::Key_Tab);
            if (QApplication::focusWidget()->objectName() == QStringLiteral("MitHilfeVersuchen"))
                mitHilfe = QApplication::focusWidget();
        }
        QVERIFY(mitHilfe);
        taste(Qt::Key_Space);
        QVERIFY(zeichnung->Szene().ImUebungsmodus());
        QVERIFY(sichtbar("Tipp"));
        QVERIFY(!sichtbar("SelbstVersuchen"));
        QVERIFY(!sichtbar("MitHilfeVersuchen"));
        // The button pressed is now hidden, so the focus has to move; it goes to the drawing,
        // where the walk continues by keys.
        QCOMPARE(QApplication::focusWidget(), zeichnung);
        // The bridge gives C and D degree 3, the other four nodes have degree 2. A walk over all
        // edges must therefore start at one of the two and end at the other.
        QCOMPARE(zeichnung->Szene().Textzeile(),
                 QStringLiteral("Nur C und D haben einen ungeraden Grad. Starte bei einem von "
                                "beiden, dann endest du beim anderen. Wähle einen Startknoten."));

        // Down (or Up) to an item and press Enter on it.
        auto waehle = [&](Auswahl ziel, Qt::Key richtung = Qt::Key_Down) {
            // Six nodes and seven edges are 13 items, so 14 presses are enough for a full round; a
            // target that is never reached fails below.
            for (int i = 0; i < 14 && zeichnung->Szene().AktuelleAuswahl() != ziel; ++i)
                taste(richtung);
            QCOMPARE(zeichnung->Szene().AktuelleAuswahl(), ziel);
            taste(Qt::Key_Return);
        };
        waehle(Auswahl::Knoten(2));
        QCOMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("Du bist bei C. Noch 7 Kanten."));
        // Edge 3 is the bridge CD. Crossed first, it would leave the triangle ABC behind with no
        // way back. The walk warns and does not take it, so the chain stays empty.
        waehle(Auswahl::Kante(3));
        QVERIFY2(zeichnung->Szene().Textzeile().startsWith(QStringLiteral(
                     "Vorsicht: Nach dieser Kante kannst du nicht mehr alle Kanten ablaufen.")),
                 qPrintable(zeichnung->Szene().Textzeile()));
        QCOMPARE(zeichnung->Szene().UebungsKette(), QString());
        waehle(Auswahl::Kante(2), Qt::Key_Up);
        QCOMPARE(zeichnung->Szene().Textzeile(), QStringLiteral("Du bist bei A. Noch 6 Kanten."));
        waehle(Auswahl::Kante(0), Qt::Key_Up);
        waehle(Auswahl::Kante(1));
        // The same bridge is accepted now, since the triangle ABC is finished and nothing is left
        // behind.
        waehle(Auswahl::Kante(3));
        waehle(Auswahl::Kante(4));
        waehle(Auswahl::Kante(5));
        waehle(Auswahl::Kante(6));
        // Each triangle can be walked in two directions, which gives 2 × 2 = 4 ways from C to D.
        QCOMPARE(
            zeichnung->Szene().Textzeile(),
            QStringLiteral("Geschafft! Du hast alle Kanten abgelaufen, von C nach D: ein Eulerweg. "
                           "Das war Weg 3 von 4. Das ist dein erster Weg."));
        QCOMPARE(zeichnung->Szene().UebungsKette(), QStringLiteral("CA-AB-BC-CD-DE-EF-FD-"));
        // The buttons of the walk follow the drawing; "Kette kopieren" copies it.
        taste(Qt::Key_Tab);
        while (QApplication::focusWidget()->objectName() != QStringLiteral("KetteKopieren"))
            taste(Qt::Key_Tab);
        taste(Qt::Key_Space);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("CA-AB-BC-CD-DE-EF-FD-"));
        taste(Qt::Key_Tab);
        taste(Qt::Key_Space);  // "Beenden"
        QVERIFY(!zeichnung->Szene().ImUebungsmodus());
        // The lists were changed and a walk was made since the search, yet the field still shows
        // the answer of that one click.
        QCOMPARE(Ausgabe(), BeispielKreis);  // the output field keeps its own answer
    }

    // With one-way streets the own walk follows the arrows: a click on an arrow that points at
    // where the walk stands is refused, the arrow into the dead end is warned of, the keys go
    // through the arrows out, and clicks and Return walk the arrows to the end.
    void theOwnWalkGoesAlongTheArrows() {
        using eulerkreis::zeichnung::Auswahl;
        form_->resize(760, 440);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        // As one-way streets, C has two arrows out and one in, D has one in and none out, and A
        // and B are balanced. A full walk must run from C to D.
        f_.Setze(QStringLiteral("A\nB\nC\nD\n"), QStringLiteral("AB\nBC\nCA\nCD\n"));
        auto* einbahn = form_->findChild<QCheckBox*>(QStringLiteral("einbahnstrassen"));
        QVERIFY(einbahn && einbahn->isVisible() && !einbahn->isChecked());
        QTest::mouseClick(einbahn, Qt::LeftButton);
        f_.Folge();
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(form_->windowTitle().endsWith(QStringLiteral(" – Einbahnstraßen")));
        const eulerkreis::zeichnung::Szene& szene = zeichnung->Szene();
        // Positions in the scene are used as widget pixels, rounded to whole ones, so the clicks
        // follow the layout instead of fixed places.
        const auto klicke = [&](QPointF wo) {
            QTest::mouseClick(zeichnung, Qt::LeftButton, {}, wo.toPoint());
        };
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("MitHilfeVersuchen")),
                          Qt::LeftButton);
        QVERIFY(szene.ImUebungsmodus());
        QCOMPARE(szene.Textzeile(),
                 QStringLiteral("Nur bei C führt ein Pfeil mehr hinaus als hinein. Starte dort, "
                                "dann endest du bei D. Wähle einen Startknoten."));
        klicke(szene.Lage().Knoten[2].Mitte);
        QCOMPARE(szene.Textzeile(), QStringLiteral("Du bist bei C. Noch 4 Pfeile."));
        klicke(szene.Lage().Kanten[1].Nummer);  // B → C
        QCOMPARE(
            szene.Textzeile(),
            QStringLiteral("Dieser Pfeil zeigt nach C. Du kannst ihn nur von B aus ablaufen."));
        QCOMPARE(szene.UebungsKette(), QString());
        klicke(szene.Lage().Kanten[3].Nummer);  // C → D, after which nothing leads on
        QVERIFY2(szene.Textzeile().startsWith(QStringLiteral(
                     "Vorsicht: Nach diesem Pfeil kannst du nicht mehr alle Pfeile ablaufen.")),
                 qPrintable(szene.Textzeile()));
        // A warning leaves the walk where it is: still at C, with four arrows to go.
        QCOMPARE(szene.UebungsKette(), QString());
        // Up from C → D is C → A, the only other arrow out; there Return walks it.
        QTest::keyClick(zeichnung, Qt::Key_Up);
        // The click on C → D selected that arrow although it was not walked, so the keys start
        // from there.
        QCOMPARE(szene.AktuelleAuswahl(), Auswahl::Kante(2));
        // With two arrows out of C, Up goes round from edge 2 to edge 3, and Down goes round the
        // other way.
        QTest::keyClick(zeichnung, Qt::Key_Up);
        QCOMPARE(szene.AktuelleAuswahl(), Auswahl::Kante(3));
        QTest::keyClick(zeichnung, Qt::Key_Down);
        QTest::keyClick(zeichnung, Qt::Key_Return);
        QCOMPARE(szene.Textzeile(), QStringLiteral("Du bist bei A. Noch 3 Pfeile."));
        klicke(szene.Lage().Kanten[0].Nummer);
        klicke(szene.Lage().Kanten[1].Nummer);
        // The arrow warned of earlier is right as the last one: the round by A and B is done, and
        // the walk may end at D.
        klicke(szene.Lage().Kanten[3].Nummer);
        // C → A has to come first, and from A and B a single arrow leads on, so there is exactly
        // one way.
        QCOMPARE(szene.Textzeile(),
                 QStringLiteral("Geschafft! Du hast alle Pfeile abgelaufen, von C nach D: ein "
                                "Eulerweg. Das war Weg 1 von 1. Das ist dein erster Weg."));
        QCOMPARE(szene.UebungsKette(), QStringLiteral("CA-AB-BC-CD-"));
    }

    // Return in a list starts a new line there; it presses no button.
    void returnInAListIsANewLine() {
        TippeAmEnde(form_->M_Knoten, QStringLiteral("G"));
        QTest::keyClick(form_->M_Knoten, Qt::Key_Return);
        // Either button would have written an answer here, so an empty field shows that neither
        // was pressed.
        QVERIFY(Ausgabe().isEmpty());
        QCOMPARE(form_->M_Knoten->toPlainText(), QStringLiteral("A\nB\nC\nD\nE\nF\nG\n"));
    }
};

// Supplies main with a QApplication and runs the private slots as cases. The moc file included
// below is needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
