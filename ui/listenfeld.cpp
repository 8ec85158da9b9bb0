// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/listenfeld.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace eulerkreis::ui {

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
    QPlainTextEdit::keyPressEvent(event);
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

bool Listenfeld::Passt(const QMimeData* source, const QTextCursor& ziel, qsizetype ersetzt) const {
    if (!source->hasText()) {
        return true;  // nothing a list takes
    }
    const QString text = source->text();
    if (document()->characterCount() - 1 - ersetzt + text.size() > MaxZeichen) {
        return false;
    }
    // The longest line pasted, joined to the whole line it lands in: an upper bound of the
    // longest line afterwards, and cheap to get.
    qsizetype laengste = 0;
    for (const auto& zeile : QStringTokenizer(text, u'\n')) {
        laengste = std::max(laengste, zeile.size());
    }
    return ziel.block().length() - 1 + laengste <= MaxZeilenlaenge;
}

void Listenfeld::insertFromMimeData(const QMimeData* source) {
    const QTextCursor cursor = textCursor();
    if (!Passt(source, cursor, cursor.selectionEnd() - cursor.selectionStart())) {
        Q_EMIT ZuGrossAbgelehnt();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// Refused before Qt moves the cursor or takes the text: an ignored drop also tells the
// source not to delete what was dragged away from it.
void Listenfeld::dropEvent(QDropEvent* event) {
    const QTextCursor cursor = textCursor();
    const bool verschoben = event->source() == this && event->dropAction() == Qt::MoveAction;
    const qsizetype ersetzt = verschoben ? cursor.selectionEnd() - cursor.selectionStart() : 0;
    const QTextCursor ziel = cursorForPosition(event->position().toPoint());
    if (!Passt(event->mimeData(), ziel, ersetzt)) {
        event->ignore();
        Q_EMIT ZuGrossAbgelehnt();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}

}  // namespace eulerkreis::ui
