// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Pastes and drops into the lists, from whatever owns the clipboard: this program, another
// one (xclip), one that answers a single request and leaves, one that offers no text, or
// nobody; by Ctrl+V, the context menu and a middle-click (the primary selection on X11).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include "dokument/dokument.h"
#include "tests/ui/fensterprobe.h"

using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;

namespace {

const QString Kanten = QStringLiteral("AB\nBC\nCA");
const QString ZuGross = QStringLiteral("Nicht eingefügt: zu groß für die Liste.");
const QString MitNullzeichen =
    QStringLiteral("Nicht eingefügt: Ein Nullzeichen passt in keine Liste.");
enum class Weg { Tasten, Kontextmenue, Mittelklick, Fallenlassen };
// Every way text comes into a list.
enum class Eingang { Einfuegen, Mittelklick, Fallenlassen, Eingabemethode, Taste };
// Every way an edit joins a line to the next: Delete at its end, Backspace at the next one's
// start, a word's deletion across the break (Ctrl+Delete, Ctrl+Backspace), and, with a
// selection across the break, Delete, a typed key, Ctrl+X, the context menu's delete and
// cut, an input method's commit and its preedit.
enum class Verbinden {
    Entf,
    Ruecktaste,
    WortVor,
    WortZurueck,
    AuswahlEntf,
    AuswahlTippen,
    Ausschneiden,
    MenueLoeschen,
    MenueAusschneiden,
    Festlegen,
    Vorschau
};

// Data whose text changes once it has been read, as the clipboard's does when its owner
// changes it or leaves: first two short lines, then one line too long for a list.
class Wechselhaft : public QMimeData {
public:
    static inline const QString Zuerst = QStringLiteral("DE\nEF");

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString& format, QMetaType /*typ*/) const override {
        if (format != QLatin1String("text/plain")) {
            return {};
        }
        return gelesen_++ == 0 ? Zuerst : QString(Listenfeld::MaxZeilenlaenge + 1, u'A');
    }

private:
    mutable int gelesen_ = 0;
};

}  // namespace

Q_DECLARE_METATYPE(Weg)
Q_DECLARE_METATYPE(Eingang)
Q_DECLARE_METATYPE(Verbinden)

class EinfuegenTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;              // short for what every case reads
    std::unique_ptr<QProcess> besitzer_;  // the other program that owns the clipboard

    Listenfeld* Liste() const { return form_->M_Kanten; }
    QString Ausgabe() const { return f_.Ausgabe(); }
    static QClipboard* Ablage() { return QGuiApplication::clipboard(); }
    static QClipboard::Mode ModusFuer(Weg weg) {
        return weg == Weg::Mittelklick ? QClipboard::Selection : QClipboard::Clipboard;
    }
    static bool Besitzt(QClipboard::Mode modus) {
        return modus == QClipboard::Selection ? Ablage()->ownsSelection()
                                              : Ablage()->ownsClipboard();
    }
    // The real X clipboard and primary selection, shared with other programs.
    static bool XAblage() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // The cursor at the end of the list's second line, "BC".
    void CursorNachBC() {
        Liste()->setFocus();
        QTextCursor cursor(Liste()->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        Liste()->setTextCursor(cursor);
    }
    // Where a middle-click puts the cursor at the end of the line "BC": just right of it.
    QPoint OrtNachBC() const {
        QTextCursor cursor(Liste()->document()->findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        const QRect rechteck = Liste()->cursorRect(cursor);
        return rechteck.center() + QPoint(2, 0);
    }

    // Pastes the way `weg` says: Ctrl+V, the context menu's paste, or a middle-click on the
    // end of the line "BC". Returns false when the context menu's paste is disabled.
    bool Einfuegen(Weg weg) {
        switch (weg) {
            case Weg::Tasten:
                QTest::keyClick(Liste(), Qt::Key_V, Qt::ControlModifier);
                return true;
            case Weg::Kontextmenue: {
                const QPoint ort = Liste()->cursorRect().center();
                QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, ort,
                                           Liste()->viewport()->mapToGlobal(ort));
                QApplication::sendEvent(Liste()->viewport(), &ereignis);
                auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menue) {
                    return false;
                }
                auto* einfuegen = menue->findChild<QAction*>(QStringLiteral("edit-paste"));
                const bool moeglich = einfuegen && einfuegen->isEnabled();
                if (moeglich) {
                    einfuegen->trigger();
                }
                menue->close();
                return moeglich;
            }
            case Weg::Mittelklick:
                QTest::mouseClick(Liste()->viewport(), Qt::MiddleButton, {}, OrtNachBC());
                return true;
            case Weg::Fallenlassen:  // not a paste: Fallen()
                break;
        }
        return false;
    }

    // Starts xclip as the owner of the clipboard or the primary selection with `text`, for
    // `anfragen` requests for it (0: any number), offered as text or as `format` only;
    // returns once it owns it.
    void XclipBesitzt(QClipboard::Mode modus, const QString& text, int anfragen,
                      const QString& format = {}) {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
                 "xclip is missing (scripts/deps.sh installs it)");
        // Ours first, so that the change to xclip shows.
        Ablage()->setText(QStringLiteral("vorher"), modus);
        QTRY_VERIFY(Besitzt(modus));
        besitzer_ = std::make_unique<QProcess>();
        besitzer_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumente = {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                 modus == QClipboard::Selection ? QStringLiteral("primary")
                                                                : QStringLiteral("clipboard"),
                                 QStringLiteral("-loops"), QString::number(anfragen)};
        if (!format.isEmpty()) {
            argumente << QStringLiteral("-t") << format;
        }
        besitzer_->start(QStringLiteral("xclip"), argumente << QStringLiteral("-i"));
        QVERIFY(besitzer_->waitForStarted());
        besitzer_->write(text.toUtf8());
        besitzer_->closeWriteChannel();
        // Asks the X server who owns it: no request reaches xclip.
        QTRY_VERIFY_WITH_TIMEOUT(!Besitzt(modus), 5000);
    }

    // Skips where the case needs the X clipboard shared with other programs, or a drag
    // (offscreen, a drag ends at once); the X11 run fails on this message rather than skip.
    static bool OhneX() {
        if (!XAblage()) {
            QTest::qSkip("needs X11", __FILE__, __LINE__);
            return true;
        }
        return false;
    }

    // Drags `daten` onto `ort` in the list, offering `angebot`; returns whether the list took
    // the drop, and how.
    std::pair<bool, Qt::DropAction> Fallen(const QMimeData& daten, QPoint ort,
                                           Qt::DropActions angebot) {
        QWidget* ziel = Liste()->viewport();
        QDragEnterEvent hinein(ort, angebot, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &hinein);
        QDragMoveEvent ueber(ort, angebot, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ueber);
        QDropEvent fallen(ort, angebot, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fallen);
        return {fallen.isAccepted(), fallen.dropAction()};
    }

private Q_SLOTS:
    void init() {
        QVERIFY(f_.Oeffne());
        form_ = f_.form.get();
        Liste()->setPlainText(Kanten);
        CursorNachBC();
    }
    void cleanup() {
        if (besitzer_) {
            besitzer_->kill();
            besitzer_->waitForFinished();
            besitzer_.reset();
        }
        if (QWidget* menue = QApplication::activePopupWidget()) {
            menue->close();
        }
        form_ = nullptr;
        f_.Schliesse();
    }

    // A paste of this program's own text replaces the selection, undone in one step, and
    // leaves the cursor after the text, in view.
    void aPasteReplacesTheSelectionInOneUndoStep_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Ctrl+V") << Weg::Tasten;
        QTest::newRow("context menu") << Weg::Kontextmenue;
        QTest::newRow("middle-click") << Weg::Mittelklick;
    }
    void aPasteReplacesTheSelectionInOneUndoStep() {
        QFETCH(Weg, weg);
        if (weg == Weg::Mittelklick && OhneX()) {
            return;
        }
        Ablage()->setText(QStringLiteral("DE\nEF"), ModusFuer(weg));
        if (weg != Weg::Mittelklick) {
            QTextCursor auswahl = Liste()->textCursor();
            auswahl.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);  // the "C"
            Liste()->setTextCursor(auswahl);
        }
        QVERIFY(Einfuegen(weg));
        const QString erwartet = weg == Weg::Mittelklick ? QStringLiteral("AB\nBCDE\nEF\nCA")
                                                         : QStringLiteral("AB\nBDE\nEF\nCA");
        QCOMPARE(Liste()->toPlainText(), erwartet);
        QVERIFY(Ausgabe().isEmpty());
        const QTextCursor cursor = Liste()->textCursor();
        QVERIFY(!cursor.hasSelection());
        QCOMPARE(cursor.blockNumber(), 2);
        QCOMPARE(cursor.positionInBlock(), 2);  // after "EF"
        QVERIFY(Liste()->viewport()->rect().contains(Liste()->cursorRect()));
        Liste()->undo();  // once
        QCOMPARE(Liste()->toPlainText(), Kanten);
    }

    // What is pasted or dropped is read once, decided on and inserted: a second read would
    // get the line too long.
    void whatIsPastedIsReadOnce_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Ctrl+V") << Weg::Tasten;
        QTest::newRow("context menu") << Weg::Kontextmenue;
        QTest::newRow("drop") << Weg::Fallenlassen;
    }
    void whatIsPastedIsReadOnce() {
        QFETCH(Weg, weg);
        if (weg == Weg::Fallenlassen) {
            Wechselhaft daten;
            QVERIFY(Fallen(daten, OrtNachBC(), Qt::CopyAction).first);
        } else {
            Ablage()->setMimeData(new Wechselhaft);
            QVERIFY(Einfuegen(weg));
        }
        QCOMPARE(Liste()->toPlainText(), QStringLiteral("AB\nBCDE\nEF\nCA"));
        QVERIFY(Ausgabe().isEmpty());
    }

    // The owner answers one request for the text and exits (xclip counts no request for
    // the formats): the list shows the text, and nothing reads the data a second time.
    void aPasteFromAnOwnerThatAnswersOnceAndExits_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Ctrl+V") << Weg::Tasten;
        QTest::newRow("context menu") << Weg::Kontextmenue;
        QTest::newRow("middle-click") << Weg::Mittelklick;
    }
    void aPasteFromAnOwnerThatAnswersOnceAndExits() {
        QFETCH(Weg, weg);
        if (OhneX()) {
            return;
        }
        XclipBesitzt(ModusFuer(weg), QStringLiteral("DE\n"), 1);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(Einfuegen(weg));
        QVERIFY(besitzer_->waitForFinished(5000));  // it answered and left
        QCOMPARE(Liste()->toPlainText(), QStringLiteral("AB\nBCDE\n\nCA"));
        QCOMPARE(Liste()->textCursor().blockNumber(), 2);
        QVERIFY(Ausgabe().isEmpty());
        Liste()->undo();  // once
        QCOMPARE(Liste()->toPlainText(), Kanten);
        // The list still takes typing, and the next paste; the owner is gone, and with it
        // every format.
        QTest::keyClicks(Liste(), QStringLiteral("X"));
        QVERIFY(Liste()->toPlainText().contains(u'X'));
        const QString getippt = Liste()->toPlainText();
        Einfuegen(weg);
        QCOMPARE(Liste()->toPlainText(), getippt);
    }

    // Another program's text, served for as long as it is asked.
    void aPasteFromAnotherProgramIsTaken_data() {
        QTest::addColumn<Weg>("weg");
        QTest::newRow("Ctrl+V") << Weg::Tasten;
        QTest::newRow("context menu") << Weg::Kontextmenue;
        QTest::newRow("middle-click") << Weg::Mittelklick;
    }
    void aPasteFromAnotherProgramIsTaken() {
        QFETCH(Weg, weg);
        if (OhneX()) {
            return;
        }
        XclipBesitzt(ModusFuer(weg), QStringLiteral("DE\nEF"), 0);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(Einfuegen(weg));
        QCOMPARE(Liste()->toPlainText(), QStringLiteral("AB\nBCDE\nEF\nCA"));
        QCOMPARE(Liste()->textCursor().blockNumber(), 2);
        QVERIFY(Ausgabe().isEmpty());
    }

    // Nothing to paste: nobody owns the clipboard, so it offers no formats at all, or the
    // owner offers no text. The list stays as it was, and the context menu's paste is
    // disabled.
    void aPasteWithoutText_data() {
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<bool>("besitzer");
        for (const bool besitzer : {false, true}) {
            const char* wer = besitzer ? "an owner without text" : "no owner";
            QTest::addRow("%s, Ctrl+V", wer) << Weg::Tasten << besitzer;
            QTest::addRow("%s, context menu", wer) << Weg::Kontextmenue << besitzer;
            QTest::addRow("%s, middle-click", wer) << Weg::Mittelklick << besitzer;
        }
    }
    void aPasteWithoutText() {
        QFETCH(Weg, weg);
        QFETCH(bool, besitzer);
        if (OhneX()) {
            return;
        }
        const QClipboard::Mode modus = ModusFuer(weg);
        if (besitzer) {
            XclipBesitzt(modus, QStringLiteral("DE\n"), 0,
                         QStringLiteral("application/x-eulerkreis-unbekannt"));
        } else {
            Ablage()->setText(QStringLiteral("vorher"), modus);
            QTRY_VERIFY(Besitzt(modus));
            Ablage()->clear(modus);
            QTRY_VERIFY(!Besitzt(modus));
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        const int rueckgaengig = Liste()->document()->availableUndoSteps();
        QCOMPARE(Einfuegen(weg), weg != Weg::Kontextmenue);
        QCOMPARE(Liste()->toPlainText(), Kanten);
        QCOMPARE(Liste()->document()->availableUndoSteps(), rueckgaengig);
        QVERIFY(Ausgabe().isEmpty());
    }

    // Too much from another program is refused whole, as this program's own text is
    // (erklaerung_test): the list and its undo as they were.
    void anOversizedPasteFromAnotherProgramIsRefusedWhole_data() {
        QTest::addColumn<Weg>("weg");
        QTest::addColumn<QString>("text");
        const QString zeile = QString(Listenfeld::MaxZeilenlaenge, u'A');
        const QString zeilen = QStringLiteral("AB\n").repeated(Listenfeld::MaxZeichen / 3 + 1);
        QTest::newRow("a line too long, Ctrl+V") << Weg::Tasten << zeile;
        QTest::newRow("a line too long, middle-click") << Weg::Mittelklick << zeile;
        QTest::newRow("too many characters, context menu") << Weg::Kontextmenue << zeilen;
    }
    void anOversizedPasteFromAnotherProgramIsRefusedWhole() {
        QFETCH(Weg, weg);
        QFETCH(QString, text);
        if (OhneX()) {
            return;
        }
        QTest::keyClicks(Liste(), QStringLiteral("X"));  // something to undo
        const QString vorher = Liste()->toPlainText();
        const int rueckgaengig = Liste()->document()->availableUndoSteps();
        XclipBesitzt(ModusFuer(weg), text, 0);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(Einfuegen(weg));
        QCOMPARE(Liste()->toPlainText(), vorher);
        QCOMPARE(Liste()->document()->availableUndoSteps(), rueckgaengig);
        QCOMPARE(Ausgabe(), ZuGross);
    }

    // 1 MiB, in one line or in short lines, by every way text comes in: refused whole with
    // the paste's sentence, the list and its undo as they were, and the window answers
    // within 100 ms. The middle-click pastes the primary selection of X11.
    void aMebibyteByAnyWayIsRefusedAtOnce_data() {
        QTest::addColumn<Eingang>("eingang");
        QTest::addColumn<QString>("text");
        const QString zeile(1024 * 1024, u'A');
        const QString zeilen = QStringLiteral("AB\n").repeated(1024 * 1024 / 3);
        const std::pair<const char*, Eingang> wege[] = {{"paste", Eingang::Einfuegen},
                                                        {"middle-click", Eingang::Mittelklick},
                                                        {"drop", Eingang::Fallenlassen},
                                                        {"input method", Eingang::Eingabemethode},
                                                        {"one key's text", Eingang::Taste}};
        for (const auto& [name, eingang] : wege) {
            QTest::addRow("%s, one line", name) << eingang << zeile;
            QTest::addRow("%s, short lines", name) << eingang << zeilen;
        }
    }
    void aMebibyteByAnyWayIsRefusedAtOnce() {
        QFETCH(Eingang, eingang);
        QFETCH(QString, text);
        if (eingang == Eingang::Mittelklick && OhneX()) {
            return;
        }
        QTest::keyClicks(Liste(), QStringLiteral("X"));  // something to undo
        const QString vorher = Liste()->toPlainText();
        const int rueckgaengig = Liste()->document()->availableUndoSteps();
        QMimeData daten;
        daten.setText(text);
        if (eingang == Eingang::Einfuegen || eingang == Eingang::Mittelklick) {
            const auto modus =
                eingang == Eingang::Mittelklick ? QClipboard::Selection : QClipboard::Clipboard;
            Ablage()->setText(text, modus);
            if (XAblage()) {
                QTRY_VERIFY(Besitzt(modus));
            }
        }

        QElapsedTimer uhr;
        uhr.start();
        switch (eingang) {
            case Eingang::Einfuegen:
                QVERIFY(Einfuegen(Weg::Tasten));
                break;
            case Eingang::Mittelklick:
                QVERIFY(Einfuegen(Weg::Mittelklick));
                break;
            case Eingang::Fallenlassen:
                QVERIFY(!Fallen(daten, OrtNachBC(), Qt::CopyAction).first);
                break;
            case Eingang::Eingabemethode: {
                QInputMethodEvent festgelegt;
                festgelegt.setCommitString(text);
                QApplication::sendEvent(Liste(), &festgelegt);
                break;
            }
            case Eingang::Taste: {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, text);
                QApplication::sendEvent(Liste(), &taste);
                break;
            }
        }
        bool geantwortet = false;
        QTimer::singleShot(0, this, [&] { geantwortet = true; });
        QTRY_VERIFY_WITH_TIMEOUT(geantwortet, 5000);
        QVERIFY2(uhr.elapsed() < 100, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(Liste()->toPlainText(), vorher);
        QCOMPARE(Liste()->document()->availableUndoSteps(), rueckgaengig);
        QCOMPARE(Ausgabe(), ZuGross);
    }

    // Typing, a burst of keys: a line is cut at its limit, every key beyond it refused with
    // the paste's sentence, and none of them keeps the window waiting 100 ms.
    void aBurstOfKeysIsCutAtTheLimit() {
        const QString anfang(Listenfeld::MaxZeilenlaenge - 100, u'A');
        Liste()->setPlainText(QStringLiteral("AB\n") + anfang);
        Liste()->moveCursor(QTextCursor::End);
        qint64 laengste = 0;
        QElapsedTimer uhr;
        for (int i = 0; i < 1000; ++i) {
            uhr.start();
            QTest::keyClick(Liste(), Qt::Key_B);
            laengste = std::max(laengste, uhr.elapsed());
        }
        QVERIFY2(laengste < 100, qPrintable(QString::number(laengste)));
        QCOMPARE(Liste()->document()->lastBlock().text(), anfang + QString(100, u'b'));
        QCOMPARE(Ausgabe(), ZuGross);
    }

    // Two lines of `laenge` characters joined by each way there is: two of 2000 make one
    // line, two of 3000 would pass the limit and are refused whole with the paste's
    // sentence: the list, its undo and the window's history as they were, at once.
    void aJoinPastTheLineLimitIsRefusedWhole_data() {
        QTest::addColumn<Verbinden>("weg");
        QTest::addColumn<int>("laenge");
        const std::pair<const char*, Verbinden> wege[] = {
            {"Delete at the end", Verbinden::Entf},
            {"Backspace at the start", Verbinden::Ruecktaste},
            {"Ctrl+Delete at the end", Verbinden::WortVor},
            {"Ctrl+Backspace at the start", Verbinden::WortZurueck},
            {"Delete on a selection", Verbinden::AuswahlEntf},
            {"a key on a selection", Verbinden::AuswahlTippen},
            {"Ctrl+X on a selection", Verbinden::Ausschneiden},
            {"the context menu's delete", Verbinden::MenueLoeschen},
            {"the context menu's cut", Verbinden::MenueAusschneiden},
            {"an input method's commit on a selection", Verbinden::Festlegen},
            {"an input method's preedit on a selection", Verbinden::Vorschau}};
        for (const auto& [name, weg] : wege) {
            QTest::addRow("%s, joined", name) << weg << 2000;
            QTest::addRow("%s, refused", name) << weg << 3000;
        }
    }
    void aJoinPastTheLineLimitIsRefusedWhole() {
        QFETCH(Verbinden, weg);
        QFETCH(int, laenge);
        const QString vorher = QString(laenge, u'A') + u'\n' + QString(laenge, u'B');
        Liste()->setPlainText(vorher);
        Liste()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Liste(), QStringLiteral("X"));  // something to undo
        const QString getippt = Liste()->toPlainText();
        QTextCursor cursor(Liste()->document());
        switch (weg) {
            case Verbinden::Entf:
            case Verbinden::WortVor:
                cursor.setPosition(laenge);
                break;
            case Verbinden::Ruecktaste:
            case Verbinden::WortZurueck:
                cursor.setPosition(laenge + 1);
                break;
            default:  // "A", the break, "B"
                cursor.setPosition(laenge - 1);
                cursor.setPosition(laenge + 2, QTextCursor::KeepAnchor);
                break;
        }
        Liste()->setTextCursor(cursor);
        const int rueckgaengig = Liste()->document()->availableUndoSteps();
        const QUndoStack& verlauf = form_->Dokument->Verlauf();
        const int schritte = verlauf.count();

        QElapsedTimer uhr;
        uhr.start();
        switch (weg) {
            case Verbinden::Entf:
            case Verbinden::AuswahlEntf:
                QTest::keyClick(Liste(), Qt::Key_Delete);
                break;
            case Verbinden::Ruecktaste:
                QTest::keyClick(Liste(), Qt::Key_Backspace);
                break;
            case Verbinden::WortVor:
                QTest::keyClick(Liste(), Qt::Key_Delete, Qt::ControlModifier);
                break;
            case Verbinden::WortZurueck:
                QTest::keyClick(Liste(), Qt::Key_Backspace, Qt::ControlModifier);
                break;
            case Verbinden::AuswahlTippen:
                QTest::keyClick(Liste(), Qt::Key_Z);
                break;
            case Verbinden::Ausschneiden:
                QTest::keyClick(Liste(), Qt::Key_X, Qt::ControlModifier);
                break;
            case Verbinden::MenueLoeschen:
            case Verbinden::MenueAusschneiden: {
                const QPoint ort = Liste()->cursorRect().center();
                QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, ort,
                                           Liste()->viewport()->mapToGlobal(ort));
                QApplication::sendEvent(Liste()->viewport(), &ereignis);
                auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menue);
                auto* eintrag = menue->findChild<QAction*>(weg == Verbinden::MenueLoeschen
                                                               ? QStringLiteral("edit-delete")
                                                               : QStringLiteral("edit-cut"));
                QVERIFY(eintrag && eintrag->isEnabled());
                eintrag->trigger();
                menue->close();
                break;
            }
            case Verbinden::Festlegen:
            case Verbinden::Vorschau: {
                QInputMethodEvent eingabe(
                    weg == Verbinden::Vorschau ? QStringLiteral("Z") : QString(), {});
                if (weg == Verbinden::Festlegen) {
                    eingabe.setCommitString(QStringLiteral("Z"));
                }
                QApplication::sendEvent(Liste(), &eingabe);
                break;
            }
        }
        const qint64 dauer = uhr.elapsed();

        if (laenge + laenge <= Listenfeld::MaxZeilenlaenge) {
            QCOMPARE(Liste()->document()->blockCount(), 1);
            QVERIFY(Ausgabe().isEmpty());
            return;
        }
        QVERIFY2(dauer < 100, qPrintable(QString::number(dauer)));
        QCOMPARE(Liste()->toPlainText(), getippt);
        QCOMPARE(Liste()->document()->availableUndoSteps(), rueckgaengig);
        QCOMPARE(verlauf.count(), schritte);
        QCOMPARE(verlauf.index(), schritte);
        QVERIFY(Liste()->textCursor().block().layout()->preeditAreaText().isEmpty());
        QCOMPARE(Ausgabe(), ZuGross);
        form_->Dokument->Verlauf().undo();
        QCOMPARE(Liste()->toPlainText(), vorher);
    }

    // The audit's case: 16 lines of 4000 characters, and Delete at the end of each. Every
    // press is refused at once, and every line stays one a file can hold.
    void deleteAtTheEndOfEveryFullLine() {
        const QString zeile(4000, u'A');
        Ablage()->setText(QString(zeile + u'\n').repeated(15) + zeile);
        if (XAblage()) {
            QTRY_VERIFY(Ablage()->ownsClipboard());
        }
        Liste()->clear();
        QVERIFY(Einfuegen(Weg::Tasten));
        QCOMPARE(Liste()->document()->blockCount(), 16);
        qint64 laengste = 0;
        QElapsedTimer uhr;
        for (int i = 0; i < 15; ++i) {
            QTextCursor cursor(Liste()->document()->findBlockByNumber(i));
            cursor.movePosition(QTextCursor::EndOfBlock);
            Liste()->setTextCursor(cursor);
            uhr.start();
            QTest::keyClick(Liste(), Qt::Key_Delete);
            laengste = std::max(laengste, uhr.elapsed());
        }
        QVERIFY2(laengste < 100, qPrintable(QString::number(laengste)));
        QCOMPARE(Liste()->document()->blockCount(), 16);
        for (QTextBlock b = Liste()->document()->begin(); b.isValid(); b = b.next()) {
            QCOMPARE(b.text(), zeile);
        }
        QCOMPARE(Ausgabe(), ZuGross);
    }

    // A list that is over its limit (set from outside the list's own edits, as a mouse edit
    // in the drawing sets its lines) still shrinks: a deletion is never held back by size.
    void aListOverItsLimitStillShrinks() {
        Liste()->setPlainText(QStringLiteral("AB\n").repeated(Listenfeld::MaxZeichen / 3 + 1));
        Liste()->moveCursor(QTextCursor::End);
        const int vorher = Liste()->document()->characterCount();
        QVERIFY(vorher - 1 > Listenfeld::MaxZeichen);
        QTest::keyClick(Liste(), Qt::Key_Backspace);
        QCOMPARE(Liste()->document()->characterCount(), vorher - 1);
        QVERIFY(Ausgabe().isEmpty());
    }

    // A drag of a selection across two lines takes it away once it is dropped elsewhere;
    // where that would join them past the limit, no drag starts and the sentence says why.
    void aDragThatWouldJoinPastTheLimitDoesNotStart() {
        if (OhneX()) {
            return;
        }
        const QString vorher = QString(3000, u'A') + u'\n' + QString(3000, u'B');
        Liste()->setPlainText(vorher);
        QTextCursor auswahl(Liste()->document());
        auswahl.setPosition(3100);
        auswahl.setPosition(2900, QTextCursor::KeepAnchor);
        Liste()->setTextCursor(auswahl);  // in view: its start
        QTextCursor mitte(Liste()->document());
        mitte.setPosition(2902);
        const QPoint ort = Liste()->cursorRect(mitte).center() + QPoint(2, 0);
        QVERIFY(Liste()->viewport()->rect().contains(ort));

        bool gezogen = false;
        bool geprueft = false;
        QTimer::singleShot(300, this, [&] {
            gezogen = Liste()->viewport()->findChild<QDrag*>() != nullptr;
            geprueft = true;
            QTest::keyClick(Liste(), Qt::Key_Escape);  // ends a drag that started
        });
        QTest::mousePress(Liste()->viewport(), Qt::LeftButton, {}, ort);
        for (int schritt = 1; schritt <= 5; ++schritt) {
            QTest::mouseMove(Liste()->viewport(), ort + QPoint(0, 10 * schritt));
        }
        QTRY_VERIFY(geprueft);
        QTest::mouseRelease(Liste()->viewport(), Qt::LeftButton, {}, ort + QPoint(0, 50));
        QVERIFY(!gezogen);
        QCOMPARE(Liste()->toPlainText(), vorher);
        QCOMPARE(Ausgabe(), ZuGross);
    }

    // What an input method is still composing is laid out in the cursor's line: shown while
    // that line keeps within the limit, refused whole (the list as it was, no preedit) once
    // it would pass it, a mebibyte at once.
    void aPreeditIsHeldToTheLineLimit_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("vorschau");
        QTest::newRow("fits") << 4000 << 96;
        QTest::newRow("one too many") << 4000 << 97;
        QTest::newRow("a mebibyte") << 0 << 1024 * 1024;
    }
    void aPreeditIsHeldToTheLineLimit() {
        QFETCH(int, zeile);
        QFETCH(int, vorschau);
        const QString vorher = QStringLiteral("AB\n") + QString(zeile, u'A');
        Liste()->setPlainText(vorher);
        Liste()->moveCursor(QTextCursor::End);
        const QString text(vorschau, u'B');
        QElapsedTimer uhr;
        uhr.start();
        QInputMethodEvent eingabe(text, {});
        QApplication::sendEvent(Liste(), &eingabe);
        bool geantwortet = false;
        QTimer::singleShot(0, this, [&] { geantwortet = true; });
        QTRY_VERIFY_WITH_TIMEOUT(geantwortet, 5000);
        QVERIFY2(uhr.elapsed() < 100, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(Liste()->toPlainText(), vorher);
        const QString gezeigt = Liste()->document()->lastBlock().layout()->preeditAreaText();
        if (zeile + vorschau <= Listenfeld::MaxZeilenlaenge) {
            QCOMPARE(gezeigt, text);
            QVERIFY(Ausgabe().isEmpty());
        } else {
            QVERIFY(gezeigt.isEmpty());
            QCOMPARE(Ausgabe(), ZuGross);
        }
    }

    // A NUL, which no file can hold, never gets into a list by any way text comes in: refused
    // whole with its sentence, the list and its undo as they were.
    void aNulIsRefusedOnEveryWayIn_data() {
        QTest::addColumn<Eingang>("eingang");
        QTest::newRow("paste") << Eingang::Einfuegen;
        QTest::newRow("drop") << Eingang::Fallenlassen;
        QTest::newRow("input method") << Eingang::Eingabemethode;
        QTest::newRow("a key's text") << Eingang::Taste;
    }
    void aNulIsRefusedOnEveryWayIn() {
        QFETCH(Eingang, eingang);
        const QString text = QStringLiteral("DE") + QChar(QChar::Null) + QStringLiteral("\nEF");
        QTest::keyClicks(Liste(), QStringLiteral("X"));  // something to undo
        const QString vorher = Liste()->toPlainText();
        const int rueckgaengig = Liste()->document()->availableUndoSteps();
        QMimeData daten;
        daten.setText(text);
        switch (eingang) {
            case Eingang::Einfuegen:
                Ablage()->setText(text);
                if (XAblage()) {
                    QTRY_VERIFY(Ablage()->ownsClipboard());
                }
                QVERIFY(Einfuegen(Weg::Tasten));
                break;
            case Eingang::Fallenlassen:
                QVERIFY(!Fallen(daten, OrtNachBC(), Qt::CopyAction).first);
                break;
            case Eingang::Eingabemethode: {
                QInputMethodEvent festgelegt;
                festgelegt.setCommitString(text);
                QApplication::sendEvent(Liste(), &festgelegt);
                break;
            }
            case Eingang::Taste:
            case Eingang::Mittelklick: {
                QKeyEvent taste(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, text);
                QApplication::sendEvent(Liste(), &taste);
                break;
            }
        }
        QCOMPARE(Liste()->toPlainText(), vorher);
        QCOMPARE(Liste()->document()->availableUndoSteps(), rueckgaengig);
        QCOMPARE(Ausgabe(), MitNullzeichen);
    }

    // A drop from elsewhere lands at the drop point, undone in one step.
    void aDropLandsAtTheDropPoint() {
        QMimeData daten;
        daten.setText(QStringLiteral("DE\nEF"));
        const auto [genommen, wie] = Fallen(daten, OrtNachBC(), Qt::CopyAction);
        QVERIFY(genommen);
        QCOMPARE(wie, Qt::CopyAction);
        QCOMPARE(Liste()->toPlainText(), QStringLiteral("AB\nBCDE\nEF\nCA"));
        Liste()->undo();  // once
        QCOMPARE(Liste()->toPlainText(), Kanten);
    }

    // A move within the list, from the selection in its last line to the start of its second
    // line: the dragged text goes and lands in one undo step, or the move is refused whole
    // and the text stays where it was.
    void aMoveWithinTheList_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");  // empty: refused
        QTest::newRow("moved") << Kanten << QStringLiteral("AB\nCABC\n");
        // A full list: what is moved goes from where it was.
        const QString voll = QStringLiteral("AB\n").repeated((Listenfeld::MaxZeichen - 3) / 3);
        QCOMPARE(voll.size() + 3, Listenfeld::MaxZeichen - 1);
        QTest::newRow("moved within a full list")
            << voll + QStringLiteral("CAB") << QStringLiteral("AB\nCABAB\n") + voll.mid(2 * 3);
        // Half the last line onto the second: 3000 + 1500 characters in one line.
        QTest::newRow("a line too long")
            << QStringLiteral("AB\n") + QString(3000, u'Y') + u'\n' + QString(3000, u'X')
            << QString();
    }
    void aMoveWithinTheList() {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        if (OhneX()) {
            return;
        }
        Liste()->setPlainText(vorher);
        QTextCursor auswahl(Liste()->document()->lastBlock());
        auswahl.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor,
                             std::min(auswahl.block().length() - 1, 1500));
        Liste()->setTextCursor(auswahl);
        const int rueckgaengig = Liste()->document()->availableUndoSteps();
        Liste()->verticalScrollBar()->setValue(0);
        const QPoint ort =
            Liste()->cursorRect(QTextCursor(Liste()->document()->findBlockByNumber(1))).center();
        QVERIFY(Liste()->viewport()->rect().contains(ort));

        // A drag from the list, started on its viewport as Qt's own is, dropped while it
        // runs, then ended by Escape.
        auto* daten = new QMimeData;
        daten->setText(auswahl.selectedText());
        QDrag ziehen(Liste()->viewport());
        ziehen.setMimeData(daten);
        std::pair<bool, Qt::DropAction> ergebnis{};
        QTimer::singleShot(0, this, [&] {
            ergebnis = Fallen(*daten, ort, Qt::CopyAction | Qt::MoveAction);
            QTest::keyClick(Liste(), Qt::Key_Escape);
        });
        ziehen.exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);

        if (nachher.isEmpty()) {
            QVERIFY(!ergebnis.first);
            QCOMPARE(Liste()->toPlainText(), vorher);
            QCOMPARE(Liste()->document()->availableUndoSteps(), rueckgaengig);
            QCOMPARE(Ausgabe(), ZuGross);
        } else {
            QVERIFY(ergebnis.first);
            QCOMPARE(ergebnis.second, Qt::MoveAction);
            QCOMPARE(Liste()->toPlainText(), nachher);
            QVERIFY(Ausgabe().isEmpty());
            Liste()->undo();  // once
            QCOMPARE(Liste()->toPlainText(), vorher);
        }
    }
};

QTEST_MAIN(EinfuegenTest)
#include "einfuegen_test.moc"
