// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/eintraege.h"

namespace eulerkreis::dokument {

TextEintrag::TextEintrag(QTextDocument& text, const QString& name, QUndoCommand* eltern)
    : QUndoCommand(name, eltern), text_(text) {}

// After an undo or a redo the document's last edit may belong to an older step: typing
// then starts an edit of its own instead of joining that one (a text document joins typed
// characters to its last edit only while it is modified).
void TextEintrag::undo() {
    text_.undo();
    text_.setModified(false);
    getan_ = false;
}

void TextEintrag::redo() {
    if (!getan_) {
        text_.redo();
        text_.setModified(false);
    }
    getan_ = true;
}

OrteEintrag::OrteEintrag(Dokument& dokument, Orte vorher, Orte nachher, QUndoCommand* eltern)
    : QUndoCommand(eltern),
      dokument_(dokument),
      vorher_(std::move(vorher)),
      nachher_(std::move(nachher)) {}

void OrteEintrag::undo() {
    dokument_.StelleOrte(vorher_);
}

void OrteEintrag::redo() {
    dokument_.StelleOrte(nachher_);
}

bool OrteEintrag::mergeWith(const QUndoCommand* anderer) {
    const auto* folgender = static_cast<const OrteEintrag*>(anderer);
    if (folgender->lauf_ != lauf_) {
        return false;
    }
    nachher_ = folgender->nachher_;
    return true;
}

PfeileEintrag::PfeileEintrag(Dokument& dokument, bool nachher, const QString& name)
    : QUndoCommand(name), dokument_(dokument), nachher_(nachher) {}

void PfeileEintrag::undo() {
    dokument_.StellePfeile(!nachher_);
}

void PfeileEintrag::redo() {
    dokument_.StellePfeile(nachher_);
}

}  // namespace eulerkreis::dokument
