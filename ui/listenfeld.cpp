// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/listenfeld.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "dokument/zeilen.h"
#include "graph/zeilentext.h"

namespace eulerkreis::ui {

namespace {

// The text as the list takes it in: its line breaks read as the core reads them.
QString Eingang(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0x85)) {
            return dokument::AlsZeichenkette(MitZeilenumbruechen(text.toStdU32String()));
        }
    }
    return text;
}

// How the lines of a text lie once a list holds it: the length of its first, its last and
// its longest line, and whether it breaks a line at all.
struct Zeilenmass {
    qsizetype Erste = 0;
    qsizetype Letzte = 0;
    qsizetype Laengste = 0;
    bool Umbrochen = false;
};

Zeilenmass Miss(const QString& text, qsizetype dahinter) {
    Zeilenmass mass;
    qsizetype laenge = 0;
    for (const QChar zeichen : text) {
        if (zeichen == u'\n' || zeichen == u'\r' || zeichen == QChar::ParagraphSeparator) {
            if (!mass.Umbrochen) {
                mass.Erste = laenge;
            }
            mass.Umbrochen = true;
            laenge = 0;
        } else {
            mass.Laengste = std::max(mass.Laengste, ++laenge);
        }
    }
    laenge += dahinter;
    mass.Laengste = std::max(mass.Laengste, laenge);
    mass.Letzte = laenge;
    if (!mass.Umbrochen) {
        mass.Erste = laenge;
    }
    return mass;
}

// The longest line the text makes where it lands between `vorn` characters of a line and
// `hinten` of it.
qsizetype LaengsteZeile(const Zeilenmass& mass, qsizetype vorn, qsizetype hinten) {
    return mass.Umbrochen ? std::max({vorn + mass.Erste, mass.Laengste, mass.Letzte + hinten})
                          : vorn + mass.Erste + hinten;
}

// Whether Qt's text edit types the key's text (QInputControl::isAcceptableInput): a format
// character always, else printable text, a private-use character, a surrogate pair or a
// tab, but not with Ctrl alone (AltGr, Ctrl+Alt, does type).
bool Tippt(const QKeyEvent& taste) {
    const QString text = taste.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar erstes = text.front();
    if (erstes.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers tasten = taste.modifiers();
    if (tasten == Qt::ControlModifier || tasten == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return erstes.isPrint() || erstes.category() == QChar::Other_PrivateUse ||
           (erstes.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate()) ||
           erstes == u'\t';
}

// What a key takes away, as Qt's text edit would: the selection, or the character, the
// word or the rest of the line next to the cursor; nothing for a key that deletes nothing.
std::optional<QTextCursor> WegDurch(const QKeyEvent& taste, QTextCursor cursor) {
    const bool auswahl = cursor.hasSelection();
    const auto nimm = [&](QTextCursor::MoveOperation wohin) {
        if (!auswahl) {
            cursor.movePosition(wohin, QTextCursor::KeepAnchor);
        }
        return cursor;
    };
    if ((taste.key() == Qt::Key_Backspace && !(taste.modifiers() & ~Qt::ShiftModifier)) ||
        taste.matches(QKeySequence::Backspace)) {
        return nimm(QTextCursor::PreviousCharacter);
    }
    if (taste.matches(QKeySequence::Cut)) {
        return cursor;
    }
    if (taste.matches(QKeySequence::Delete)) {
        return nimm(QTextCursor::NextCharacter);
    }
    if (taste.matches(QKeySequence::DeleteEndOfWord)) {
        return nimm(QTextCursor::NextWord);
    }
    if (taste.matches(QKeySequence::DeleteStartOfWord)) {
        return nimm(QTextCursor::PreviousWord);
    }
    if (taste.matches(QKeySequence::DeleteEndOfLine)) {
        // As Qt's: from the last character, one to the right, else to the line's end.
        const QTextBlock zeile = cursor.block();
        cursor.movePosition(cursor.position() == zeile.position() + zeile.length() - 2
                                ? QTextCursor::Right
                                : QTextCursor::EndOfBlock,
                            QTextCursor::KeepAnchor);
        return cursor;
    }
    return std::nullopt;
}

}  // namespace

Listenfeld::Listenfeld(QWidget* parent) : QPlainTextEdit(parent) {}

void Listenfeld::SetzeVerlauf(QAction* rueckgaengig, QAction* wiederholen) {
    rueckgaengig_ = rueckgaengig;
    wiederholen_ = wiederholen;
}

void Listenfeld::keyPressEvent(QKeyEvent* event) {
    const bool zurueck = event->matches(QKeySequence::Undo);
    const bool vor = event->matches(QKeySequence::Redo) ||
                     event->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
                     event->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
    if (rueckgaengig_ && (zurueck || vor)) {
        (zurueck ? rueckgaengig_ : wiederholen_)->trigger();
        event->accept();
        return;
    }
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // What a key types: its text, a line break for Return, a soft one for Shift+Return.
    const bool zeilenende = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QTextCursor cursor = textCursor();
    const int von = cursor.selectionStart();
    const int bis = cursor.selectionEnd();
    bool verweigert = false;
    if (zeilenende || Tippt(*event)) {
        const QString text = !zeilenende ? event->text()
                             : event->modifiers() & Qt::ShiftModifier
                                 ? QString(QChar::LineSeparator)
                                 : QStringLiteral("\n");
        verweigert = Verweigert(text, von, von, bis);
    } else if (const std::optional<QTextCursor> weg = WegDurch(*event, cursor)) {
        // A deletion joins the line before what goes to the line after it.
        verweigert = Verweigert(QString(), weg->selectionStart(), weg->selectionStart(),
                                weg->selectionEnd());
    }
    if (verweigert) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// An input method's commit (a CJK candidate, a compose sequence, a dictation) is text that
// comes in like a paste, its line breaks read as the core reads them. The preedit (the text
// still being composed) is not yet in the list, but its line lays it out all the same, so
// it counts as part of that line. The event is refused whole where either would not fit.
void Listenfeld::inputMethodEvent(QInputMethodEvent* event) {
    const QTextCursor cursor = textCursor();
    const QString commit = Eingang(event->commitString());
    const QString& preedit = event->preeditString();
    // Only these change the text (and take away the selection), as in Qt's text edit.
    const bool aendert = !commit.isEmpty() || event->replacementLength() > 0 ||
                         preedit != cursor.block().layout()->preeditAreaText();
    if (!aendert || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const int von = std::max(0, cursor.selectionStart() + std::min(0, event->replacementStart()));
    const int bis = std::max(cursor.selectionEnd(), cursor.position() + event->replacementStart() +
                                                        event->replacementLength());
    if (Verweigert(commit, von, von, bis, preedit.size())) {
        event->accept();
        return;
    }
    QInputMethodEvent neu(preedit, event->attributes());
    neu.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&neu);
    event->setAccepted(neu.isAccepted());
}

void Listenfeld::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menue = createStandardContextMenu(event->pos());
    menue->setAttribute(Qt::WA_DeleteOnClose);
    if (rueckgaengig_) {
        // Qt's own entries name their action; ours take their place.
        for (QAction* eintrag : menue->actions()) {
            QAction* unsere = eintrag->objectName() == u"edit-undo"   ? rueckgaengig_
                              : eintrag->objectName() == u"edit-redo" ? wiederholen_
                                                                      : nullptr;
            if (unsere) {
                menue->insertAction(eintrag, unsere);
                menue->removeAction(eintrag);
            }
        }
    }
    // Cutting or deleting the selection joins the lines around it: asked first.
    for (QAction* eintrag : menue->actions()) {
        const bool ausschneiden = eintrag->objectName() == u"edit-cut";
        if (ausschneiden || eintrag->objectName() == u"edit-delete") {
            disconnect(eintrag, &QAction::triggered, nullptr, nullptr);
            connect(eintrag, &QAction::triggered, this, [this, ausschneiden] {
                if (!DarfAuswahlWeg()) {
                    return;
                }
                if (ausschneiden) {
                    cut();
                } else {
                    QTextCursor cursor = textCursor();
                    cursor.removeSelectedText();
                    setTextCursor(cursor);
                }
            });
        }
    }
    menue->popup(event->globalPos());
}

bool Listenfeld::Passt(const QString& text, int ziel, int wegVon, int wegBis,
                       qsizetype dahinter) const {
    const QTextDocument& dokument = *document();
    // Only growth is held back: what makes the list no longer is taken even so.
    const qsizetype dazu = text.size() + dahinter - (wegBis - wegVon);
    if (dazu > 0 && dokument.characterCount() - 1 + dazu > MaxZeichen) {
        return false;
    }
    // What goes joins the start of its first line to the rest of its last.
    const QTextBlock erste = dokument.findBlock(wegVon);
    const QTextBlock letzte = dokument.findBlock(wegBis);
    const qsizetype vorn = wegVon - erste.position();
    const qsizetype hinten = letzte.position() + letzte.length() - 1 - wegBis;
    const Zeilenmass mass = Miss(text, dahinter);
    if (ziel >= wegVon && ziel <= wegBis) {
        return LaengsteZeile(mass, vorn, hinten) <= MaxZeilenlaenge;
    }
    // A move within the list: the text lands elsewhere, in the joined line or another one.
    if (vorn + hinten > MaxZeilenlaenge) {
        return false;
    }
    const QTextBlock landung = dokument.findBlock(ziel);
    if (landung == erste && ziel < wegVon) {
        return LaengsteZeile(mass, ziel - erste.position(),
                             vorn + hinten - (ziel - erste.position())) <= MaxZeilenlaenge;
    }
    if (landung == letzte && ziel > wegBis) {
        return LaengsteZeile(mass, vorn + (ziel - wegBis), hinten - (ziel - wegBis)) <=
               MaxZeilenlaenge;
    }
    return LaengsteZeile(mass, ziel - landung.position(),
                         landung.position() + landung.length() - 1 - ziel) <= MaxZeilenlaenge;
}

bool Listenfeld::Verweigert(const QString& text, int ziel, int wegVon, int wegBis,
                            qsizetype dahinter) {
    if (text.contains(QChar::Null)) {
        Q_EMIT NullzeichenAbgelehnt();
        return true;
    }
    if (!Passt(text, ziel, wegVon, wegBis, dahinter)) {
        Q_EMIT ZuGrossAbgelehnt();
        return true;
    }
    return false;
}

bool Listenfeld::DarfAuswahlWeg() {
    const QTextCursor cursor = textCursor();
    return !Verweigert(QString(), cursor.selectionStart(), cursor.selectionStart(),
                       cursor.selectionEnd());
}

// A drag takes the selection out of the list once it is dropped elsewhere: a press on a
// selection that may not go starts none.
void Listenfeld::mousePressEvent(QMouseEvent* event) {
    const QTextCursor cursor = textCursor();
    const int punkt = cursorForPosition(event->position().toPoint()).position();
    ziehenVerweigert_ =
        event->button() == Qt::LeftButton && cursor.hasSelection() &&
        punkt >= cursor.selectionStart() && punkt < cursor.selectionEnd() &&
        !Passt(QString(), cursor.selectionStart(), cursor.selectionStart(), cursor.selectionEnd());
    ziehenGemeldet_ = false;
    ziehStart_ = event->position().toPoint();
    QPlainTextEdit::mousePressEvent(event);
}

void Listenfeld::mouseMoveEvent(QMouseEvent* event) {
    if (ziehenVerweigert_ && (event->buttons() & Qt::LeftButton)) {
        if (!ziehenGemeldet_ && (event->position().toPoint() - ziehStart_).manhattanLength() >=
                                    QApplication::startDragDistance()) {
            ziehenGemeldet_ = true;
            Q_EMIT ZuGrossAbgelehnt();
        }
        event->accept();
        return;
    }
    ziehenVerweigert_ = false;
    QPlainTextEdit::mouseMoveEvent(event);
}

// Only whether there is text: the text itself is read once, when it is inserted.
bool Listenfeld::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

// The text is read once and only the copy is used: the clipboard's owner may answer one
// request and leave, and a clipboard without an owner offers no formats at all; Qt's own
// paste, reading the same data again, crashed on both.
void Listenfeld::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly()) {
        return;
    }
    const QString text = Eingang(source->text());
    if (text.isEmpty()) {
        return;
    }
    QTextCursor cursor = textCursor();
    if (Verweigert(text, cursor.selectionStart(), cursor.selectionStart(), cursor.selectionEnd())) {
        return;
    }
    // Like Qt's paste: the selection replaced in one undo step, the cursor after the text.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// The dropped text is read once, too, and decided on before Qt moves the cursor or takes
// away what a move within the list drags. Qt's drop then inserts that copy (through
// insertFromMimeData), keeping its own handling of a move, the drop caret and the answer
// to the drag's source. An ignored drop also tells the source not to delete what was
// dragged away from it.
void Listenfeld::dropEvent(QDropEvent* event) {
    const QString text = Eingang(event->mimeData()->text());
    const QTextCursor cursor = textCursor();
    // Qt starts a drag from the list on its viewport.
    const bool verschoben = event->source() == viewport() && event->dropAction() == Qt::MoveAction;
    const int ziel = cursorForPosition(event->position().toPoint()).position();
    if (text.isEmpty() ||
        (verschoben ? Verweigert(text, ziel, cursor.selectionStart(), cursor.selectionEnd())
                    : Verweigert(text, ziel, ziel, ziel))) {
        QDragLeaveEvent fort;  // the drop caret and the scrolling at the edge end
        QPlainTextEdit::dragLeaveEvent(&fort);
        event->ignore();
        return;
    }
    QMimeData kopie;
    kopie.setText(text);
    QDropEvent fallen(event->position(), event->possibleActions(), &kopie, event->buttons(),
                      event->modifiers(), event->type());
    fallen.setDropAction(event->dropAction());
    fallen.ignore();
    QPlainTextEdit::dropEvent(&fallen);
    event->setDropAction(fallen.dropAction());
    event->setAccepted(fallen.isAccepted());
}

}  // namespace eulerkreis::ui
