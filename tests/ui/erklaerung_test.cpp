// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the window tells beyond "Ja" and "Nein": the reason and the warnings in the output
// field's tooltip, a dimmed answer after an edit, Qt's own menus in German, the field as a
// screen reader sees it, refused huge pastes, and the faulty line in view on long lists.
#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QtTest>

#include "dokument/zeilen.h"
#include "sprache/befund.h"
#include "sprache/sprache.h"
#include "tests/ui/fensterprobe.h"

using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;
using fensterprobe::TippeAmEnde;

namespace {

// The exact sentence the output field shows when there is no circuit. The tests compare it whole,
// so a change in wording or punctuation in the window has to be made here too.
const QString Nein = QStringLiteral("Nein, es gibt keinen Eulerkreis!");
const QString HausKnoten = QStringLiteral("A\nB\nC\nD\nE\n");
// Degrees from these lines: A 2, B 4, C 4, D 3, E 3. With exactly two odd nodes there is no
// circuit, but a path between D and E exists.
const QString HausKanten = QStringLiteral("AB\nAC\nBC\nBD\nBE\nCD\nCE\nDE\n");
const QString KoenigsbergKnoten = QStringLiteral("A\nB\nC\nD\n");
// Repeated lines are parallel edges. The degrees are A 5, B 3, C 3 and D 3: four odd nodes, so
// there is no path either.
const QString KoenigsbergKanten = QStringLiteral("AB\nAB\nAC\nAC\nAD\nBD\nCD\n");

// The accessibility events sent for the output field, as a screen reader would get them.
struct Meldung {
    QAccessible::Event art;
    QString wert;
};
// The accessibility handler is a plain function without a context argument, so the widget it
// watches and the events it gathers live in these two variables. init() sets the pointer and
// empties the list, and cleanup() resets the pointer before the form goes.
QObject* Beobachtet = nullptr;
QList<Meldung> Meldungen;

// Keeps only events about the watched field, in order of arrival. The value is copied out at once
// because the event belongs to the sender and need not outlive the call. The cast is valid only
// for ValueChanged, so other kinds are stored with an empty value.
void MerkeMeldung(QAccessibleEvent* ereignis) {
    if (ereignis->object() != Beobachtet) {
        return;
    }
    QString wert;
    if (ereignis->type() == QAccessible::ValueChanged) {
        wert = static_cast<QAccessibleValueChangeEvent*>(ereignis)->value().toString();
    }
    Meldungen.append({ereignis->type(), wert});
}

// Turns a menu text into the bare word: "&Kopieren\tCtrl+C" is cut at the tab to "&Kopieren" and
// then loses the mnemonic mark, giving "Kopieren".
QString OhneKuerzel(QString text) {
    text = text.section(u'\t', 0, 0);
    return text.remove(u'&');
}

// Lines "AB", "BA", ... alternately: every count of them is readable, an even count has a
// circuit.
QString Hinundher(int anzahl) {
    QString text;
    for (int i = 0; i < anzahl; ++i) {
        text += i % 2 == 0 ? QStringLiteral("AB\n") : QStringLiteral("BA\n");
    }
    return text;
}

}  // namespace

class ErklaerungTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;  // short for what every case reads
    // Result of loading the translation, kept rather than checked at once: only the menu test
    // depends on it, and that one may skip itself where Qt's German file is absent.
    bool uebersetzt_ = false;

    QString Ausgabe() const { return f_.Ausgabe(); }
    // The tooltip's text as read: it is rich text, so that it wraps.
    QString Tooltip() const {
        return QTextDocumentFragment::fromHtml(form_->T_Ausgabe->toolTip()).toPlainText();
    }
    void Pruefe() { f_.Pruefe(); }
    void Suche() { f_.Suche(); }
    void Listen(const QString& knoten, const QString& kanten) {
        form_->M_Knoten->setPlainText(knoten);
        form_->M_Kanten->setPlainText(kanten);
    }
    // Whether the selection's first character is inside the list's visible area.
    static bool AuswahlSichtbar(const QPlainTextEdit& liste) {
        QTextCursor anfang = liste.textCursor();
        anfang.setPosition(anfang.selectionStart());
        QTextCursor ende = liste.textCursor();
        ende.setPosition(ende.selectionEnd());
        ende.movePosition(QTextCursor::Left);
        const QRect sichtbar = liste.viewport()->rect();
        return sichtbar.contains(liste.cursorRect(anfang)) &&
               sichtbar.contains(liste.cursorRect(ende).topLeft());
    }
    // The lightness of the darkest pixel inside the field's frame: its text on a light ground.
    static int DunkelsteTinte(QWidget& feld) {
        const QImage bild = feld.grab().toImage();
        int dunkelste = 255;
        for (int y = 3; y < bild.height() - 3; ++y) {
            for (int x = 3; x < bild.width() - 3; ++x) {
                dunkelste = std::min(dunkelste, bild.pixelColor(x, y).lightness());
            }
        }
        return dunkelste;
    }
    // The room for text in the output field: its width less frame and inner margins.
    int PlatzImFeld() const {
        const int rahmen = form_->T_Ausgabe->style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                  nullptr, form_->T_Ausgabe);
        return form_->T_Ausgabe->width() - 2 * rahmen - 2 * 2;
    }
    // The items of the context menu that a right click on `ziel` opens; `empfaenger` is the
    // widget that gets the click (a list's viewport).
    static QStringList Kontextmenue(QWidget* ziel, QWidget* empfaenger) {
        const QPoint ort = ziel->rect().center();
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, ort, ziel->mapToGlobal(ort));
        QApplication::sendEvent(empfaenger, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList eintraege;
        if (!menue) {
            return eintraege;
        }
        for (QAction* eintrag : menue->actions()) {
            if (!eintrag->isSeparator()) {
                eintraege << OhneKuerzel(eintrag->text());
            }
        }
        menue->close();
        return eintraege;
    }

private Q_SLOTS:
    void initTestCase() {
        // German with Qt's own German catalogue, as every application here starts.
        uebersetzt_ = eulerkreis::sprache::Installiere(eulerkreis::sprache::Sprache::Deutsch);
        QAccessible::installUpdateHandler(MerkeMeldung);
        QAccessible::setActive(true);
    }
    void init() {
        QVERIFY(f_.Oeffne());
        form_ = f_.form.get();
        Beobachtet = form_->T_Ausgabe;
        Meldungen.clear();
    }
    void cleanup() {
        QToolTip::hideText();
        Beobachtet = nullptr;
        form_ = nullptr;
        f_.Schliesse();
    }

    void theTooltipGivesTheReasonAndThePath_data() {
        QTest::addColumn<QString>("knoten");
        QTest::addColumn<QString>("kanten");
        QTest::addColumn<QStringList>("erklaerung");
        QTest::newRow("house of Nikolaus")
            << HausKnoten << HausKanten
            << QStringList{QStringLiteral("Ungerader Grad: D, E. Für einen Eulerkreis müssen alle "
                                          "Grade gerade sein."),
                           QStringLiteral(" ist ein Eulerweg von D nach E.")};
        QTest::newRow("bridges of Königsberg")
            << KoenigsbergKnoten << KoenigsbergKanten
            << QStringList{QStringLiteral("Ungerader Grad: A, B, C, D. Für einen Eulerkreis müssen "
                                          "alle Grade gerade sein.")};
        QTest::newRow("two pieces") << "A\nB\nC\nD\n"
                                    << "AB\nBA\nCD\nDC\n"
                                    << QStringList{QStringLiteral("Die Kanten bilden 2 Teile.")};
    }
    void theTooltipGivesTheReasonAndThePath() {
        QFETCH(QString, knoten);
        QFETCH(QString, kanten);
        QFETCH(QStringList, erklaerung);
        Listen(knoten, kanten);
        for (auto klick : {&ErklaerungTest::Pruefe, &ErklaerungTest::Suche}) {
            form_->T_Ausgabe->clear();
            form_->T_Ausgabe->setToolTip({});
            (this->*klick)();
            QCOMPARE(Ausgabe(), Nein);
            QCOMPARE(Tooltip().section(u'\n', 0, 0), Nein);
            for (const QString& teil : erklaerung) {
                QVERIFY2(Tooltip().contains(teil), qPrintable(Tooltip()));
            }
            if (erklaerung.size() == 1) {
                QVERIFY(!Tooltip().contains(QStringLiteral("Eulerweg")));
            }
            QCOMPARE(form_->T_Ausgabe->whatsThis(), Tooltip());
        }
    }

    void theFoundCircuitAndAReadingErrorExplainThemselves() {
        // Uses the lists a new form starts with. They have a circuit of ten edges from A, and
        // several other tests build on that too.
        Suche();
        QCOMPARE(Tooltip(), Ausgabe() + u'\n' +
                                QStringLiteral("Eulerkreis in 10 Schritten, Start und Ziel: A."));
        Listen(QStringLiteral("A\n"), QStringLiteral("AB\nA\n"));
        Pruefe();
        QCOMPARE(Ausgabe(), QStringLiteral("Zeile 2: Kante mit nur einem Knoten."));
        QCOMPARE(Tooltip(), Ausgabe());
    }

    // The walk of 60 edges is one long line of text: shown, it wraps at a readable width,
    // line breaks and all its text kept.
    void aLongTooltipWrapsAtAReadableWidth() {
        Listen(QStringLiteral("A\nB\n"), Hinundher(60));
        Suche();
        QWidget* feld = form_->T_Ausgabe;
        // Makes sure the text is long enough to need wrapping. At three characters an edge the
        // walk takes 60 * 3 = 180, and the line on steps and start adds the rest.
        QVERIFY2(Tooltip().size() > 200, qPrintable(Tooltip()));
        const QPoint mitte = feld->rect().center();
        QHelpEvent schweben(QEvent::ToolTip, mitte, feld->mapToGlobal(mitte));
        QApplication::sendEvent(feld, &schweben);
        QTRY_VERIFY(QToolTip::isVisible());
        QLabel* tipp = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // QTipLabel is private to Qt and can't be named as a type, so it is found by its class
            // name among the top-level widgets and used through its public base QLabel.
            if (w->inherits("QTipLabel") && w->isVisible()) {
                tipp = qobject_cast<QLabel*>(w);
            }
        }
        QVERIFY(tipp);
        const int zeichen = tipp->fontMetrics().averageCharWidth();
        QVERIFY2(tipp->width() <= 90 * zeichen, qPrintable(QString::number(tipp->width())));
        QVERIFY(tipp->height() > 3 * tipp->fontMetrics().height());  // wrapped, not cut
        QToolTip::hideText();
    }

    // Hovering shows the tooltip; Shift+F1 on the focused field shows the same text.
    void theReasonShowsOnHoverAndOnShiftF1() {
        Listen(HausKnoten, HausKanten);
        Pruefe();
        QWidget* feld = form_->T_Ausgabe;
        const QPoint mitte = feld->rect().center();
        QHelpEvent schweben(QEvent::ToolTip, mitte, feld->mapToGlobal(mitte));
        QApplication::sendEvent(feld, &schweben);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), feld->toolTip());
        QToolTip::hideText();

        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_F1, Qt::ShiftModifier);
        QWidget* hilfe = nullptr;
        // QTRY_VERIFY evaluates its expression again and again while events are processed. The
        // assignment inside it keeps the window from the round that finds it. The class is private
        // to Qt, hence the comparison by name.
        QTRY_VERIFY((hilfe = [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && QByteArray(w->metaObject()->className()) == "QWhatsThat") {
                    return w;
                }
            }
            return static_cast<QWidget*>(nullptr);
        }()));
        hilfe->close();
        QCOMPARE(Ausgabe(), QStringLiteral("Nein, es gibt keinen Eulerkreis!"));  // typed nothing
    }

    // An edge is read from the first two characters of a displayed line. "A B" thus joins A to the
    // space: A has degree 2, the space and B have 1 each, and the answer is no. Lower case or
    // unlisted nodes still form a circuit, so those rows expect a walk and a warning side by side.
    void slipsAreWarnedAboutButNeverChangeTheAnswer_data() {
        QTest::addColumn<QString>("kanten");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("space") << "A B\nBA\n"
                               << Nein
                               << "Warnung, Kante in Zeile 1: Das zweite Zeichen ist ein Leer- "
                                  "oder Trennzeichen und zählt als Knoten.";
        QTest::newRow("minus") << "AB\nA-B\n"
                               << Nein
                               << "Warnung, Kante in Zeile 2: Das zweite Zeichen ist ein Leer- "
                                  "oder Trennzeichen und zählt als Knoten.";
        QTest::newRow("lower case") << "ab\nba\n"
                                    << "ab-ba-"
                                    << "Warnung, Kanten in den Zeilen 1, 2: Nur in Groß- und "
                                       "Kleinschreibung anders als ein Knoten: a, b.";
        QTest::newRow("unlisted") << "AB\nBX\nXA\n"
                                  << "AX-XB-BA-"
                                  << "Warnung, Kanten in den Zeilen 2, 3: Nicht in der Liste der "
                                     "Knoten: X.";
        // Wraps after "AB "; the rest is an edge of its own, named by its first two letters.
        QTest::newRow("wrapped line")
            << "BA\nAB Hauptstraße\n"
            << Nein
            << "Warnung, Kante in Zeile 3: Rest einer umbrochenen Zeile, zählt als eigene Kante.";
    }
    void slipsAreWarnedAboutButNeverChangeTheAnswer() {
        QFETCH(QString, kanten);
        QFETCH(QString, antwort);
        QFETCH(QString, warnung);
        Listen(QStringLiteral("A\nB\n"), kanten);
        Suche();
        QCOMPARE(Ausgabe(), antwort);
        // Splitting first demands that the warning is a complete line of the tooltip; a match
        // inside a longer sentence would not do.
        QVERIFY2(Tooltip().split(u'\n').contains(warnung), qPrintable(Tooltip()));
    }

    // The drawing's text line warns as the tooltip does, and the answer stays the same.
    void theDrawingsTextLineAddsTheWarnings() {
        form_->resize(700, 400);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        Listen(QStringLiteral("A\nB\n"), QStringLiteral("A B\nBA\n"));
        Pruefe();
        QCOMPARE(Ausgabe(), Nein);
        const QString warnung = QStringLiteral(
            "Warnung, Kante in Zeile 1: Das zweite Zeichen ist "
            "ein Leer- oder Trennzeichen und zählt als Knoten.");
        QVERIFY2(zeichnung->Szene().Textzeile().contains(warnung),
                 qPrintable(zeichnung->Szene().Textzeile()));
        QVERIFY(zeichnung->Szene().Textzeile().startsWith(QStringLiteral("Ungerader Grad:")));
    }

    void aStaleAnswerIsDimmedUntilTheNextClick() {
        Pruefe();
        const QPalette farben = form_->T_Ausgabe->palette();
        const QColor normal = farben.color(QPalette::Active, QPalette::Text);
        const QColor blass = farben.color(QPalette::Disabled, QPalette::Text);
        QVERIFY(normal != blass);
        QVERIFY(qAbs(DunkelsteTinte(*form_->T_Ausgabe) - normal.lightness()) <= 8);
        const QString antwort = Ausgabe();
        const QString erklaerung = Tooltip();

        TippeAmEnde(form_->M_Kanten, QStringLiteral("AB"));
        QCOMPARE(Ausgabe(), antwort);
        QCOMPARE(form_->T_Ausgabe->palette().color(QPalette::Active, QPalette::Text), blass);
        QCOMPARE(form_->T_Ausgabe->palette().color(QPalette::Inactive, QPalette::Text), blass);
        QCOMPARE(Tooltip(), erklaerung + u'\n' +
                                QStringLiteral("Die Listen wurden seit diesem Klick geändert."));
        // It is shown so: the darkest ink inside the field is now the dimmed colour.
        QVERIFY(qAbs(DunkelsteTinte(*form_->T_Ausgabe) - blass.lightness()) <= 8);

        Pruefe();
        QCOMPARE(Ausgabe(), Nein);
        QCOMPARE(form_->T_Ausgabe->palette().color(QPalette::Active, QPalette::Text), normal);
        QVERIFY(!Tooltip().contains(QStringLiteral("geändert")));

        // And after every later click: an edit dims the new answer again.
        TippeAmEnde(form_->M_Kanten, QStringLiteral("B"));
        QCOMPARE(Ausgabe(), Nein);
        QCOMPARE(form_->T_Ausgabe->palette().color(QPalette::Active, QPalette::Text), blass);
        QVERIFY(
            Tooltip().endsWith(QStringLiteral("Die Listen wurden seit diesem Klick geändert.")));
    }

    // An edge edited into another, the count of edges the same: the next click reads the
    // new lists, for both buttons and in the drawing, and not what an earlier click read.
    void anEditedEdgeIsReadAnewByTheNextClick() {
        form_->resize(700, 400);
        auto* zeichnung = form_->findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(zeichnung);
        Listen(QStringLiteral("A\nB\nC\n"), QStringLiteral("AB\nBC\nCA\n"));
        Pruefe();
        QCOMPARE(Ausgabe(), QStringLiteral("Ja, es gibt einen Eulerkreis!"));
        Suche();
        QCOMPARE(Ausgabe(), QStringLiteral("AC-CB-BA-"));
        // The last line "CA" becomes "CB": A and B are odd now.
        form_->M_Kanten->setFocus();
        QTest::keyClick(form_->M_Kanten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form_->M_Kanten, Qt::Key_Up);
        QTest::keyClick(form_->M_Kanten, Qt::Key_End);
        QTest::keyClick(form_->M_Kanten, Qt::Key_Backspace);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("B"));
        QCOMPARE(form_->M_Kanten->toPlainText(), QStringLiteral("AB\nBC\nCB\n"));
        Pruefe();
        QCOMPARE(Ausgabe(), Nein);
        QVERIFY2(Tooltip().contains(QStringLiteral("Ungerader Grad: A, B")), qPrintable(Tooltip()));
        QVERIFY2(zeichnung->Szene().Textzeile().startsWith(QStringLiteral("Ungerader Grad: A, B")),
                 qPrintable(zeichnung->Szene().Textzeile()));
        Suche();
        QCOMPARE(Ausgabe(), Nein);
        // And back: "CB" to "CA", and the circuit again.
        QTest::keyClick(form_->M_Kanten, Qt::Key_Backspace);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("A"));
        Suche();
        QCOMPARE(Ausgabe(), QStringLiteral("AC-CB-BA-"));
    }

    void beforeAnyClickAnEditDimsNothing() {
        // With no click yet there is no answer that could be out of date, so the edit must add
        // neither a notice nor a colour.
        TippeAmEnde(form_->M_Kanten, QStringLiteral("AB"));
        QVERIFY(Tooltip().isEmpty());
        QCOMPARE(form_->T_Ausgabe->palette().color(QPalette::Text),
                 form_->palette().color(QPalette::Active, QPalette::Text));
    }

    void qtsOwnMenusSpeakGerman() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
            // In CI the translation is part of the set-up (scripts/deps.sh): its lack is a fault.
            if (qEnvironmentVariableIsSet("CI")) {
                QFAIL("Qt's German translation is not installed (qt6-translations-l10n)");
            }
            QSKIP("Qt's German translation is not installed");
        }
        // Checked only once the file is known to exist; from here on a failed load is a failure
        // and no longer a reason to skip.
        QVERIFY(uebersetzt_);
        for (QPlainTextEdit* liste : {static_cast<QPlainTextEdit*>(form_->M_Knoten),
                                      static_cast<QPlainTextEdit*>(form_->M_Kanten)}) {
            // A list gets its mouse and context events through its viewport, whereas the line edit
            // further down receives them itself.
            const QStringList eintraege = Kontextmenue(liste, liste->viewport());
            for (const char* wort : {"Rückgängig", "Ausschneiden", "Einfügen", "Alles auswählen"}) {
                QVERIFY2(eintraege.contains(QString::fromUtf8(wort)),
                         qPrintable(eintraege.join(u',')));
            }
        }
        const QStringList feld = Kontextmenue(form_->T_Ausgabe, form_->T_Ausgabe);
        QVERIFY2(feld.contains(QStringLiteral("Kopieren")), qPrintable(feld.join(u',')));
    }

    // A screen reader finds the field by its name, reads the new answer as its value and the
    // explanation after it as its description (the announcement: ansage_test).
    void theOutputIsNamedAndItsNewTextAnnounced() {
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(form_->T_Ausgabe);
        QVERIFY(feld);
        QCOMPARE(feld->text(QAccessible::Name), QStringLiteral("Ausgabe"));
        Listen(HausKnoten, HausKanten);
        for (auto klick : {&ErklaerungTest::Pruefe, &ErklaerungTest::Suche}) {
            (this->*klick)();
            QCOMPARE(feld->text(QAccessible::Value), Ausgabe());
            QCOMPARE(feld->text(QAccessible::Description), Tooltip().section(u'\n', 1));
        }
    }

    // A screen reader learns that the answer is stale: the description says so, with one
    // description change, and the next click takes it away again.
    void theStaleNoticeReachesScreenReaders() {
        QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(form_->T_Ausgabe);
        QVERIFY(feld);
        const QString veraltet = QStringLiteral("Die Listen wurden seit diesem Klick geändert.");
        Pruefe();
        QVERIFY(!feld->text(QAccessible::Description).contains(veraltet));
        Meldungen.clear();
        TippeAmEnde(form_->M_Kanten, QStringLiteral("A"));
        QVERIFY(feld->text(QAccessible::Description).endsWith(veraltet));
        // A second edit of an answer that is already stale. The notice stands by then, so it must
        // not be announced again: two edits, one description change.
        TippeAmEnde(form_->M_Kanten, QStringLiteral("B"));
        if (QAccessible::isActive()) {
            const auto wechsel = std::count_if(
                Meldungen.begin(), Meldungen.end(),
                [](const Meldung& m) { return m.art == QAccessible::DescriptionChanged; });
            QCOMPARE(wechsel, 1);
        }
        Pruefe();
        QVERIFY(!feld->text(QAccessible::Description).contains(veraltet));
    }

    void aHugePasteOrDropIsRefusedWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fallenLassen");
        const QString zeile = QString(1024 * 1024, u'A');
        const QString zeilen = QStringLiteral("AB\n").repeated(100'000);
        QTest::newRow("1 MB as one line, pasted") << zeile << false;
        QTest::newRow("100000 lines, pasted") << zeilen << false;
        QTest::newRow("1 MB as one line, dropped") << zeile << true;
        // The edge list holds 32 characters; one line too long, or one character too many.
        QTest::newRow("one character beyond the line limit")
            << QString(Listenfeld::MaxZeilenlaenge - 1, u'A') << false;
        QTest::newRow("one character beyond the list limit")
            << QStringLiteral("A\n").repeated((Listenfeld::MaxZeichen - 31) / 2) + u'A' << false;
    }
    void aHugePasteOrDropIsRefusedWhole() {
        QFETCH(QString, text);
        QFETCH(bool, fallenLassen);
        Listenfeld* liste = form_->M_Kanten;
        TippeAmEnde(liste, QStringLiteral("AX"));  // something to undo, and a slip
        Pruefe();
        QVERIFY(Tooltip().contains(QStringLiteral("Warnung")));
        const QString vorher = liste->toPlainText();
        const int rueckgaengig = liste->document()->availableUndoSteps();

        QElapsedTimer uhr;
        uhr.start();
        if (fallenLassen) {
            auto* daten = new QMimeData;
            daten->setText(text);
            const QPoint ort = liste->viewport()->rect().center();
            QDragEnterEvent hinein(ort, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(liste->viewport(), &hinein);
            QDropEvent fallen(ort, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(liste->viewport(), &fallen);
            QVERIFY(!fallen.isAccepted());
            delete daten;
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
        }
        bool geantwortet = false;
        QTimer::singleShot(0, [&] { geantwortet = true; });
        QTRY_VERIFY_WITH_TIMEOUT(geantwortet, 1000);
        QVERIFY2(uhr.elapsed() < 100, qPrintable(QString::number(uhr.elapsed())));

        QCOMPARE(liste->toPlainText(), vorher);
        QCOMPARE(liste->document()->availableUndoSteps(), rueckgaengig);
        QCOMPARE(Ausgabe(), QStringLiteral("Nicht eingefügt: zu groß für die Liste."));
        // From five digits on the number is grouped as German writes it.
        QCOMPARE(Tooltip(), Ausgabe() + u'\n' +
                                QStringLiteral("Eine Liste nimmt höchstens 65.536 Zeichen auf, "
                                               "eine Zeile höchstens 4096."));
        QVERIFY(QFontMetrics(form_->T_Ausgabe->font()).horizontalAdvance(Ausgabe()) <=
                PlatzImFeld());
    }

    void aPasteUpToTheLimitsIsTaken_data() {
        QTest::addColumn<QString>("text");
        // Appended to the "AB" already in the list this gives exactly MaxZeilenlaenge characters
        // in one line.
        QTest::newRow("the longest line") << QString(Listenfeld::MaxZeilenlaenge - 2, u'A');
        // With the limit of 65536 this is 32766 pairs and one A, 65533 characters. Together with
        // "AB" that makes 65535, the largest total this pattern reaches within the limit.
        QTest::newRow("the largest list")
            << QStringLiteral("A\n").repeated((Listenfeld::MaxZeichen - 3) / 2) + u'A';
    }
    void aPasteUpToTheLimitsIsTaken() {
        QFETCH(QString, text);
        Listenfeld* liste = form_->M_Kanten;
        liste->setPlainText(QStringLiteral("AB"));
        QGuiApplication::clipboard()->setText(text);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(liste, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(liste->toPlainText(), QStringLiteral("AB") + text);
        // No button was clicked, so text in the field could only be the refusal.
        QVERIFY(Ausgabe().isEmpty());
    }

    // Every sentence of a reading error fits the field with its line number, even a
    // three-digit one.
    void everyErrorSentenceFitsTheField() {
        using eulerkreis::Lesefehler;
        using eulerkreis::Liste;
        for (Lesefehler fehler : {Lesefehler::Steuerzeichen, Lesefehler::NurEinKnoten,
                                  Lesefehler::ZuVieleKnoten, Lesefehler::ZuVieleKanten}) {
            for (Liste liste : {Liste::Knoten, Liste::Kanten}) {
                const QString satz = eulerkreis::sprache::Fehlertext({fehler, liste, 101});
                const int breite = QFontMetrics(form_->T_Ausgabe->font()).horizontalAdvance(satz);
                QVERIFY2(breite <= PlatzImFeld(),
                         qPrintable(satz + u' ' + QString::number(breite)));
            }
        }
    }

    void theHundredAndFirstEdgeLineIsRefusedAndShown() {
        Listen(QStringLiteral("A\nB\n"), Hinundher(101));
        // Puts the cursor far from the faulty line, so that the selection and the scrolling
        // checked below must come from the click.
        form_->M_Kanten->moveCursor(QTextCursor::Start);
        Pruefe();
        QCOMPARE(Ausgabe(), QStringLiteral("Zeile 101: mehr als 100 Kanten."));
        QCOMPARE(form_->M_Kanten->textCursor().selectedText(), QStringLiteral("AB"));
        QCOMPARE(form_->M_Kanten->textCursor().blockNumber(), 100);
        QVERIFY(AuswahlSichtbar(*form_->M_Kanten));
    }

    void aHundredEdgeLinesGiveTheWholeTrail() {
        // Exactly 100 edges are still accepted; the limit is passed only with the next one. The
        // walk has 50 * 6 = 300 characters.
        Listen(QStringLiteral("A\nB\n"), Hinundher(100));
        Suche();
        const QString weg = QStringLiteral("AB-BA-").repeated(50);
        QCOMPARE(Ausgabe(), weg);
        QCOMPARE(form_->T_Ausgabe->cursorPosition(), 0);  // the field shows the start
        QCOMPARE(Tooltip().section(u'\n', 0, 0), weg);
    }

    // The faulty line is a wrapped piece in the middle of a typed line, above the part of
    // the list in view: it is selected and scrolled into view, not the piece after it.
    void aFaultyWrappedPieceIsScrolledIntoView() {
        const QString lang = QStringLiteral("AB") + QString(40, u' ') + QStringLiteral("XY") +
                             QString(40, u' ') + QStringLiteral("BA\n");
        Listen(QStringLiteral("A\nB\n"), Hinundher(99) + lang + Hinundher(40));
        const auto zeilen = eulerkreis::dokument::ZeilenWieAngezeigt(*form_->M_Kanten->document());
        QCOMPARE(QString::fromStdU32String(zeilen.at(100)).trimmed(), QStringLiteral("XY"));
        // The 40 lines after the long one now fill the view, so the faulty piece is above it and
        // has to be scrolled back.
        form_->M_Kanten->moveCursor(QTextCursor::End);
        Suche();
        QCOMPARE(Ausgabe(), QStringLiteral("Zeile 101: mehr als 100 Kanten."));
        // A wrapped piece can carry the spaces at which it was broken, so only its trimmed text is
        // compared.
        QCOMPARE(form_->M_Kanten->textCursor().selectedText().trimmed(), QStringLiteral("XY"));
        QVERIFY(AuswahlSichtbar(*form_->M_Kanten));
    }
};

// Supplies main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code, necessary because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(ErklaerungTest)
#include "erklaerung_test.moc"
