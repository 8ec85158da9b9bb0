// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The steps on the document's history.
#pragma once

#include <QUndoCommand>

#include "dokument/dokument.h"

namespace eulerkreis::dokument {

// One edit that a list's text document recorded for its own undo (typing, or a line edit
// of a mouse step): undone and redone by the text document itself, so the cursor and the
// document's merging of typed characters stay Qt's own.
class TextSchritt : public QUndoCommand {
public:
    TextSchritt(QTextDocument& text, const QString& name, QUndoCommand* eltern = nullptr);
    void undo() override;
    void redo() override;

private:
    QTextDocument& text_;
    bool getan_ = true;  // made after the edit: its first redo is the edit itself
};

// The places before and after.
class OrteSchritt : public QUndoCommand {
public:
    OrteSchritt(Dokument& dokument, Orte vorher, Orte nachher, QUndoCommand* eltern = nullptr);
    void undo() override;
    void redo() override;

private:
    Dokument& dokument_;
    Orte vorher_, nachher_;
};

}  // namespace eulerkreis::dokument
