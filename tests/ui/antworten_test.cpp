// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window after "Nein": how the graph becomes Eulerian (the edges to walk twice,
// the edges to add), applied as one step and taken back by one Ctrl+Z; and how many ways
// there are, stepped through under the drawing; the checkable buttons as a screen reader
// presses them.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <set>
#include <vector>

#include "dokument/dokument.h"
#include "tests/ui/fensterprobe.h"
#include "ui/befehle.h"

using eulerkreis::ui::TForm1;
using eulerkreis::zeichnung::GraphZeichnung;
using fensterprobe::Klick;

namespace {

const QString KoenigsbergKnoten = QStringLiteral("A\nB\nC\nD\n");
const QString KoenigsbergKanten = QStringLiteral("AC\nAC\nBC\nBC\nAD\nBD\nCD\n");
const QString Ja = QStringLiteral("Ja, es gibt einen Eulerkreis!");

// The chain "Finde" printed, with `n` edges.
bool IstKette(const QString& text, int n) {
    return text.size() == 3 * n && text.count(u'-') == n;
}

}  // namespace

class AntwortenTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;
    // Short names for what every case reads.
    TForm1* form_ = nullptr;
    GraphZeichnung* z_ = nullptr;

    QAbstractButton* Taste(const char* name) const { return f_.Taste(name); }
    QString Kanten() const { return form_->M_Kanten->toPlainText(); }
    void Setze(const QString& knoten, const QString& kanten) { f_.Setze(knoten, kanten); }

    // Does `aktion` on the button as a screen reader does it; false when it is not offered.
    static bool Zugriff(QAbstractButton* t, const QString& aktion) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(t);
        QAccessibleActionInterface* aktionen = zugang ? zugang->actionInterface() : nullptr;
        if (!aktionen || !aktionen->actionNames().contains(aktion)) {
            return false;
        }
        aktionen->doAction(aktion);
        return true;
    }

private Q_SLOTS:
    void init() {
        QVERIFY(f_.Oeffne(QSize(760, 440)));
        form_ = f_.form.get();
        z_ = f_.zeichnung;
        QVERIFY(z_);
        Setze(KoenigsbergKnoten, KoenigsbergKanten);
    }
    void cleanup() { f_.Schliesse(); }

    // Offered only after "Nein", and gone once the lists change.
    void theAnswersAreOfferedAfterTheCheckSaysNo() {
        QVERIFY(!Taste("DoppeltGehen")->isVisible());
        Klick(form_->Button1);
        QVERIFY(Taste("DoppeltGehen")->isVisible());
        QVERIFY(!Taste("Uebernehmen")->isEnabled());  // nothing shown yet
        // A graph with a circuit offers nothing.
        Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
        QVERIFY(!Taste("DoppeltGehen")->isVisible());
        Klick(form_->Button1);
        QVERIFY(!Taste("DoppeltGehen")->isVisible());
    }

    // Königsberg: two bridges twice for the round trip, one for a walk; applied, "Finde"
    // walks round, and one Ctrl+Z takes the step back.
    void bothAnswersApplyAsOneStepAndFindThenWalksRound() {
        struct Fall {
            const char* taste;
            QString satz;
            int zweimal, neu;
        };
        const Fall faelle[] = {
            {"DoppeltGehen",
             QStringLiteral("Für einen Rundweg läufst du 2 Kanten zweimal ab (A–C, B–D). Für "
                            "einen Weg mit anderem Ende reicht 1 (C–D)."),
             2, 0},
            {"Ergaenzen",
             QStringLiteral("Mit 2 neuen Kanten (A–B, C–D) gibt es einen Eulerkreis. Mit 1 "
                            "neuen Kante (C–D) gibt es einen Eulerweg."),
             0, 2},
        };
        for (const Fall& f : faelle) {
            Setze(KoenigsbergKnoten, KoenigsbergKanten);
            Klick(form_->Button1);
            Klick(Taste(f.taste));
            QVERIFY2(Taste(f.taste)->isChecked(), f.taste);
            QVERIFY2(z_->Szene().Textzeile().endsWith(f.satz), qPrintable(z_->Szene().Textzeile()));
            QCOMPARE(static_cast<int>(z_->Szene().Inhalt().Zweimal.size()), f.zweimal);
            QCOMPARE(static_cast<int>(z_->Szene().Inhalt().Neu.size()), f.neu);
            const int schritte = form_->Dokument->Verlauf().index();
            Klick(Taste("Uebernehmen"));
            QCOMPARE(form_->Dokument->Verlauf().index(), schritte + 1);
            QCOMPARE(Kanten().count(u'\n') + (Kanten().endsWith(u'\n') ? 0 : 1), 9);
            QVERIFY(Kanten().startsWith(KoenigsbergKanten));
            z_->Szene().FolgeSofort();
            QVERIFY(!Taste(f.taste)->isVisible());
            Klick(form_->Button1);
            QCOMPARE(form_->T_Ausgabe->text(), Ja);
            Klick(form_->B_SucheWeg);
            QVERIFY2(IstKette(form_->T_Ausgabe->text(), 9), qPrintable(form_->T_Ausgabe->text()));
            z_->setFocus();
            QTest::keyClick(z_, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Kanten(), KoenigsbergKanten);
        }
        // A second click on the pressed answer hides it again.
        Klick(form_->Button1);
        Klick(Taste("Ergaenzen"));
        Klick(Taste("Ergaenzen"));
        QVERIFY(!Taste("Ergaenzen")->isChecked());
        QVERIFY(z_->Szene().Inhalt().Neu.empty());
        QVERIFY(!Taste("Uebernehmen")->isEnabled());
    }

    // Edges in pieces: no walk covers them, and "Ergänzen" joins them.
    void edgesInPiecesPointToTheSecondAnswer() {
        Setze(QStringLiteral("A\nB\nC\nD\nE\nF\n"), QStringLiteral("AB\nBC\nCA\nDE\nEF\nFD\n"));
        Klick(form_->Button1);
        Klick(Taste("DoppeltGehen"));
        QVERIFY2(z_->Szene().Textzeile().endsWith(QStringLiteral(
                     "Die Kanten bilden 2 Teile. Auch mit Umwegen kannst du nicht alle Kanten "
                     "ablaufen. „Ergänzen“ verbindet die Teile.")),
                 qPrintable(z_->Szene().Textzeile()));
        QVERIFY(!Taste("Uebernehmen")->isEnabled());
        Klick(Taste("Ergaenzen"));
        QVERIFY(!Taste("DoppeltGehen")->isChecked());
        Klick(Taste("Uebernehmen"));
        QCOMPARE(Kanten(), QStringLiteral("AB\nBC\nCA\nDE\nEF\nFD\nAD\nDA\n"));
        Klick(form_->B_SucheWeg);
        QVERIFY2(IstKette(form_->T_Ausgabe->text(), 8), qPrintable(form_->T_Ausgabe->text()));
    }

    // A screen reader's Toggle (what it does on activation), and its Press where offered,
    // does on every checkable button what a click does: the button shows pressed and its
    // answer or the search is shown; again, and the answer goes, the search starts anew.
    void everyCheckableButtonAnswersAScreenReader() {
        QStringList pruefbar;
        for (QAbstractButton* t : form_->findChildren<QAbstractButton*>()) {
            if (t->isCheckable()) {
                pruefbar.append(t->objectName());
            }
        }
        pruefbar.sort();
        QCOMPARE(pruefbar,
                 (QStringList{QStringLiteral("DoppeltGehen"), QStringLiteral("Ergaenzen"),
                              QStringLiteral("SucheZeigen"), QStringLiteral("einbahnstrassen")}));
        const auto amAnfang = [this] { return z_->Szene().Wiedergegeben().Ablauf().AmAnfang(); };
        struct Fall {
            const char* taste;
            QString knoten, kanten;
            bool nachPruefe;                // offered after "Prüfe"
            std::function<bool()> gezeigt;  // its effect is shown
            bool bleibt;                    // a second action shows it anew and keeps it pressed
        };
        const Fall faelle[] = {
            {"DoppeltGehen", KoenigsbergKnoten, KoenigsbergKanten, true,
             [this] {
                 return z_->Szene().Inhalt().Zweimal.size() == 2 &&
                        Taste("Uebernehmen")->isEnabled() &&
                        z_->Szene().Textzeile().contains(QStringLiteral("2 Kanten zweimal ab"));
             },
             false},
            {"Ergaenzen", KoenigsbergKnoten, KoenigsbergKanten, true,
             [this] {
                 return z_->Szene().Inhalt().Neu.size() == 2 && Taste("Uebernehmen")->isEnabled() &&
                        z_->Szene().Textzeile().contains(QStringLiteral("Mit 2 neuen Kanten"));
             },
             false},
            {"SucheZeigen", QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"), false,
             [this] {
                 return z_->Szene().Wiedergegeben().Was() ==
                        eulerkreis::zeichnung::Wiedergabe::Art::Suche;
             },
             true},
            {"einbahnstrassen", QStringLiteral("A\nB\n"), QStringLiteral("AB\n"), false,
             [this] {
                 return form_->Dokument->Pfeile() &&
                        form_->windowTitle().endsWith(QStringLiteral(" – Einbahnstraßen"));
             },
             false},
        };
        const QString umschalten = QAccessibleActionInterface::toggleAction();
        for (const Fall& f : faelle) {
            for (const QString& aktion : {umschalten, QAccessibleActionInterface::pressAction()}) {
                const QByteArray wo = f.taste + (u' ' + aktion).toUtf8();
                Setze({}, {});  // a change of the lists ends what was shown
                Setze(f.knoten, f.kanten);
                if (f.nachPruefe) {
                    Klick(form_->Button1);
                }
                QAbstractButton* t = Taste(f.taste);
                QVERIFY2(t->isVisible() && !t->isChecked() && !f.gezeigt(), wo);
                if (!Zugriff(t, aktion)) {
                    QVERIFY2(aktion != umschalten, wo);  // Toggle is always offered
                    continue;
                }
                QTRY_VERIFY2(t->isChecked(), wo);  // Press clicks after a moment
                QVERIFY2(f.gezeigt(), wo);
                if (f.bleibt) {
                    z_->Szene().Weiter();
                    QVERIFY2(!amAnfang(), wo);
                    QVERIFY(Zugriff(t, aktion));
                    QTRY_VERIFY2(amAnfang(), wo);
                    QVERIFY2(t->isChecked() && f.gezeigt(), wo);
                } else {
                    QVERIFY(Zugriff(t, aktion));
                    QTRY_VERIFY2(!t->isChecked(), wo);
                    QVERIFY2(!f.gezeigt() && !Taste("Uebernehmen")->isEnabled(), wo);
                }
            }
        }
        // Where the program sets the state itself, nothing runs again: "Finde" ends the
        // search without showing it anew; the second answer replaces the first, worked out
        // once (one change of what the drawing shows), and stays.
        QVERIFY(Zugriff(Taste("SucheZeigen"), umschalten));
        Klick(form_->B_SucheWeg);
        QVERIFY(!Taste("SucheZeigen")->isChecked());
        QVERIFY(z_->Szene().Wiedergegeben().Was() != eulerkreis::zeichnung::Wiedergabe::Art::Suche);
        Setze(KoenigsbergKnoten, KoenigsbergKanten);
        Klick(form_->Button1);
        QVERIFY(Zugriff(Taste("DoppeltGehen"), umschalten));
        QSignalSpy wechsel(z_, &GraphZeichnung::AblaufGeaendert);
        QVERIFY(Zugriff(Taste("Ergaenzen"), umschalten));
        QCOMPARE(wechsel.count(), 1);
        QVERIFY(!Taste("DoppeltGehen")->isChecked());
        QVERIFY(Taste("Ergaenzen")->isChecked());
        QCOMPARE(static_cast<int>(z_->Szene().Inhalt().Neu.size()), 2);
        QVERIFY(z_->Szene().Inhalt().Zweimal.empty());
    }

    // Das Haus vom Nikolaus: 44 ways from A, stepped through in their order, each a new walk.
    void theWaysOfTheHouseAreCountedAndSteppedThrough() {
        Setze(QStringLiteral("A\nB\nC\nD\nE\n"),
              QStringLiteral("AB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n"));
        QVERIFY(!Taste("WieVieleWege")->isVisible());
        Klick(form_->Button1);  // two odd nodes: the Euler path from A is played
        Klick(Taste("WieVieleWege"));
        auto* zahl = form_->findChild<QLabel*>(QStringLiteral("Wegzahl"));
        auto* vor = form_->findChild<QToolButton*>(QStringLiteral("NaechsterWeg"));
        auto* zurueck = form_->findChild<QToolButton*>(QStringLiteral("VorigerWeg"));
        QVERIFY(zahl && vor && zurueck);
        QVERIFY(!Taste("WieVieleWege")->isVisible());
        const QRegularExpression muster(QStringLiteral("^Weg (\\d+) von 44 ab A$"));
        QRegularExpressionMatch treffer = muster.match(zahl->text());
        QVERIFY2(treffer.hasMatch(), qPrintable(zahl->text()));
        int nummer = treffer.captured(1).toInt();
        std::set<std::vector<int>> gesehen{z_->Szene().Inhalt().KanteJeSchritt};
        // Back to way 1, then on to way 44: every one a different walk through all 8 edges.
        while (zurueck->isEnabled()) {
            Klick(zurueck);
            --nummer;
        }
        QCOMPARE(nummer, 1);
        QCOMPARE(zahl->text(), QStringLiteral("Weg 1 von 44 ab A"));
        gesehen = {z_->Szene().Inhalt().KanteJeSchritt};
        while (vor->isEnabled()) {
            Klick(vor);
            gesehen.insert(z_->Szene().Inhalt().KanteJeSchritt);
            QCOMPARE(static_cast<int>(z_->Szene().Inhalt().KanteJeSchritt.size()), 8);
        }
        QCOMPARE(zahl->text(), QStringLiteral("Weg 44 von 44 ab A"));
        QCOMPARE(static_cast<int>(gesehen.size()), 44);
        QVERIFY(z_->Szene().Textzeile().startsWith(QStringLiteral("Weg 44 von 44 ab A.")));
    }

    // Twelve parallel edges: 12! ways, counted at once and written as German writes numbers,
    // whatever the system's locale.
    void manyWaysAreWrittenAsGermanWritesNumbers() {
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::English));
        Setze(QStringLiteral("A\nB\n"), QStringLiteral("AB\n").repeated(12));
        Klick(form_->B_SucheWeg);
        Klick(Taste("WieVieleWege"));
        auto* zahl = form_->findChild<QLabel*>(QStringLiteral("Wegzahl"));
        const QString von = QStringLiteral(" von 479.001.600 ab A");
        QVERIFY2(zahl->text().startsWith(QStringLiteral("Weg ")) && zahl->text().endsWith(von),
                 qPrintable(zahl->text()));
        const QString vorherText = zahl->text();
        Klick(form_->findChild<QToolButton*>(QStringLiteral("VorigerWeg")));
        QVERIFY2(zahl->text() != vorherText && zahl->text().endsWith(von),
                 qPrintable(zahl->text()));
        QLocale::setDefault(vorher);
    }

    // 100 parallel edges: 100! ways, 158 digits. The row keeps its arrow in view and shortens
    // the count in the middle, the power of ten at its end still shown; the whole sentence
    // stays the label's text for screen readers and is its tooltip.
    void aCountTooLongForTheRowIsShortenedInTheMiddle() {
        Setze(QStringLiteral("A\nB\n"), QStringLiteral("AB\n").repeated(100));
        Klick(form_->B_SucheWeg);
        Klick(Taste("WieVieleWege"));
        auto* zahl = form_->findChild<QLabel*>(QStringLiteral("Wegzahl"));
        auto* naechster = form_->findChild<QToolButton*>(QStringLiteral("NaechsterWeg"));
        QVERIFY2(zahl->text().endsWith(QStringLiteral(" (etwa 9,3 · 10^157) ab A")),
                 qPrintable(zahl->text()));
        QVERIFY(zahl->fontMetrics().horizontalAdvance(zahl->text()) > zahl->width());
        QCOMPARE(zahl->toolTip(), zahl->text());
        QWidget* zeile = naechster->parentWidget();
        QVERIFY(naechster->isVisible());
        QVERIFY2(naechster->geometry().right() <= zeile->contentsRect().right(),
                 qPrintable(QStringLiteral("arrow at %1, row ends at %2")
                                .arg(naechster->geometry().right())
                                .arg(zeile->contentsRect().right())));
    }

    // The largest lists: past the budget the bar says "Mehr als N" and offers no steps.
    void pastTheBudgetTheCountIsALowerBound() {
        QString kanten;
        for (int mal = 0; mal < 10; ++mal) {
            kanten += QStringLiteral("AB\nBC\nCD\nDE\nEF\nFG\nGH\nHI\nIJ\nJA\n");
        }
        Setze(QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH\nI\nJ\n"), kanten);
        Klick(form_->B_SucheWeg);
        Klick(Taste("WieVieleWege"));
        const QString text = form_->findChild<QLabel*>(QStringLiteral("Wegzahl"))->text();
        QVERIFY2(text.startsWith(QStringLiteral("Mehr als ")) && text.endsWith(u" Wege ab A"),
                 qPrintable(text));
        QVERIFY(!form_->findChild<QToolButton*>(QStringLiteral("NaechsterWeg"))->isEnabled());
        // A change of the lists ends the count.
        Setze(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
        QVERIFY(!Taste("WieVieleWege")->isVisible());
        Klick(form_->B_SucheWeg);
        QVERIFY(Taste("WieVieleWege")->isVisible());
    }
};

QTEST_MAIN(AntwortenTest)
#include "antworten_test.moc"
