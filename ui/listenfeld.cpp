// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/listenfeld.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

Listenfeld::Listenfeld(QWidget* parent) : QPlainTextEdit(parent) {}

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
