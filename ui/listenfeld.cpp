// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/listenfeld.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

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
    // What a key types: its text, a line break for Return, a soft one for Shift+Return.
    const bool zeilenende = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = !zeilenende                              ? event->text()
                         : event->modifiers() & Qt::ShiftModifier ? QString(QChar::LineSeparator)
                                                                  : QStringLiteral("\n");
    const bool tippt = !isReadOnly() && !text.isEmpty() &&
                       (zeilenende || text.front().isPrint() || text.front() == u'\t') &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (tippt) {
        const QTextCursor cursor = textCursor();
        if (!Passt(text, cursor.selectionStart(), cursor.selectionStart(), cursor.selectionEnd())) {
            event->accept();
            Q_EMIT ZuGrossAbgelehnt();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// An input method's commit (a CJK candidate, a compose sequence, a dictation) is text that
// comes in like a paste: refused whole where it would not fit, its line breaks read as the
// core reads them. The preedit (the text still being composed) is not yet in the list.
void Listenfeld::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString text = Eingang(commit);
    const QTextCursor cursor = textCursor();
    const int von = std::max(0, cursor.selectionStart() + std::min(0, event->replacementStart()));
    const int bis = std::max(cursor.selectionEnd(), cursor.position() + event->replacementStart() +
                                                        event->replacementLength());
    const bool passt = Passt(text, von, von, bis);
    QInputMethodEvent neu(event->preeditString(), event->attributes());
    neu.setCommitString(passt ? text : QString(), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&neu);
    event->setAccepted(neu.isAccepted());
    if (!passt) {
        Q_EMIT ZuGrossAbgelehnt();
    }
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
    menue->popup(event->globalPos());
}

bool Listenfeld::Passt(const QString& text, int ziel, int wegVon, int wegBis) const {
    const QTextDocument& dokument = *document();
    if (dokument.characterCount() - 1 - (wegBis - wegVon) + text.size() > MaxZeichen) {
        return false;
    }
    // The line the text lands in: the two ends left around what goes, when it lands there,
    // else its line as it is.
    const QTextBlock erste = dokument.findBlock(wegVon);
    const QTextBlock letzte = dokument.findBlock(wegBis);
    const QTextBlock landung = dokument.findBlock(ziel);
    const bool verbunden =
        (ziel >= wegVon && ziel <= wegBis) || landung == erste || landung == letzte;
    const qsizetype zeile =
        verbunden ? (wegVon - erste.position()) + (letzte.position() + letzte.length() - 1 - wegBis)
                  : landung.length() - 1;
    // The longest line of the text, at the line breaks the list makes of it, joined to the
    // whole line it lands in: an upper bound of the longest line afterwards, and cheap.
    qsizetype laengste = 0;
    qsizetype laenge = 0;
    for (const QChar zeichen : text) {
        if (zeichen == u'\n' || zeichen == u'\r' || zeichen == QChar::ParagraphSeparator) {
            laenge = 0;
        } else {
            laengste = std::max(laengste, ++laenge);
        }
    }
    return zeile + laengste <= MaxZeilenlaenge;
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
    if (!Passt(text, cursor.selectionStart(), cursor.selectionStart(), cursor.selectionEnd())) {
        Q_EMIT ZuGrossAbgelehnt();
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
    const bool passt = verschoben
                           ? Passt(text, ziel, cursor.selectionStart(), cursor.selectionEnd())
                           : Passt(text, ziel, ziel, ziel);
    if (text.isEmpty() || !passt) {
        QDragLeaveEvent fort;  // the drop caret and the scrolling at the edge end
        QPlainTextEdit::dragLeaveEvent(&fort);
        event->ignore();
        if (!passt) {
            Q_EMIT ZuGrossAbgelehnt();
        }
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
