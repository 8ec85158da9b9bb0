// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The entries of the document's history: what its undo and redo take back and do again.
#pragma once

#include <QUndoCommand>

#include "dokument/dokument.h"

namespace eulerkreis::dokument {

// One edit that a list's text document recorded for its own undo (typing, or a line edit
// of a mouse step): undone and redone by the text document itself, so the cursor and the
// document's merging of typed characters stay Qt's own.
class TextEintrag : public QUndoCommand {
public:
    TextEintrag(QTextDocument& text, const QString& name, QUndoCommand* eltern = nullptr);
    void undo() override;
    void redo() override;

private:
    QTextDocument& text_;
    bool getan_ = true;  // made after the edit: its first redo is the edit itself
};

// The places before and after.
class OrteEintrag : public QUndoCommand {
public:
    OrteEintrag(Dokument& dokument, Orte vorher, Orte nachher, QUndoCommand* eltern = nullptr);
    void undo() override;
    void redo() override;
    // A run of moves by keys is one step: each move of the run joins the one before it.
    void SetzeLauf(int lauf) { lauf_ = lauf; }
    [[nodiscard]] int id() const override { return lauf_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* anderer) override;

private:
    Dokument& dokument_;
    Orte vorher_, nachher_;
    int lauf_ = -1;
};

// Whether the edges are arrows, before and after.
class PfeileEintrag : public QUndoCommand {
public:
    PfeileEintrag(Dokument& dokument, bool nachher, const QString& name);
    void undo() override;
    void redo() override;

private:
    Dokument& dokument_;
    bool nachher_;
};

}  // namespace eulerkreis::dokument
