// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/schritte.h"

namespace eulerkreis::dokument {

TextSchritt::TextSchritt(QTextDocument& text, const QString& name, QUndoCommand* eltern)
    : QUndoCommand(name, eltern), text_(text) {}

void TextSchritt::undo() {
    text_.undo();
    // Without this reset the next redo() would be skipped like the first one, which
    // QUndoStack::push makes while the edit is already in the text.
    getan_ = false;
}

void TextSchritt::redo() {
    if (!getan_) {
        text_.redo();
    }
    getan_ = true;
}

OrteSchritt::OrteSchritt(Dokument& dokument, Orte vorher, Orte nachher, QUndoCommand* eltern)
    : QUndoCommand(eltern),
      dokument_(dokument),
      vorher_(std::move(vorher)),
      nachher_(std::move(nachher)) {}

void OrteSchritt::undo() {
    // Hands over the stored places as they are; nothing is worked out from the current ones.
    dokument_.StelleOrte(vorher_);
}

void OrteSchritt::redo() {
    dokument_.StelleOrte(nachher_);
}

}  // namespace eulerkreis::dokument
