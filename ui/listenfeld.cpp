#include "listenfeld.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextDocument>

Listenfeld::Listenfeld(QWidget* parent) : QPlainTextEdit(parent) {}

bool Listenfeld::Passt(const QMimeData* source, qsizetype ersetzt) const {
    if (!source->hasText()) {
        return true;  // nothing a list takes
    }
    const qsizetype bleibt = document()->characterCount() - 1 - ersetzt;
    return bleibt + source->text().size() <= MaxZeichen;
}

void Listenfeld::insertFromMimeData(const QMimeData* source) {
    const QTextCursor cursor = textCursor();
    if (!Passt(source, cursor.selectionEnd() - cursor.selectionStart())) {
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
    if (!Passt(event->mimeData(), ersetzt)) {
        event->ignore();
        Q_EMIT ZuGrossAbgelehnt();
        return;
    }
    QPlainTextEdit::dropEvent(event);
}
