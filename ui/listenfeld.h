// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One of the window's two lists: a plain text edit that refuses a paste or a drop which
// would make it larger than it can lay out without freezing the window. It reads what is
// pasted or dropped once and inserts that itself: the data of a clipboard whose owner has
// left, or that offers no formats, never reaches Qt's own paste.
#pragma once

#include <QPlainTextEdit>

class QAction;

namespace eulerkreis::ui {

class Listenfeld : public QPlainTextEdit {
    Q_OBJECT

public:
    // No graph needs a tenth of either. Qt lays out a list of 64 KiB in short lines in well
    // under 100 ms, but one line without a break costs time that grows with the square of
    // its length: 30 ms for 4096 characters, seconds for 64 KiB, minutes for 1 MB.
    static constexpr qsizetype MaxZeichen = 64 * 1024;
    static constexpr qsizetype MaxZeilenlaenge = 4096;

    explicit Listenfeld(QWidget* parent = nullptr);

    // The list's undo and redo keys and menu entries walk the window's one history
    // instead of the text document's own.
    void SetzeVerlauf(QAction* rueckgaengig, QAction* wiederholen);

Q_SIGNALS:
    // A paste or a drop was refused whole; the list and its undo are as they were.
    void ZuGrossAbgelehnt();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+V, the context menu's paste, a middle-click (the primary selection) and, from
    // Qt's drop, the dropped text all arrive here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
    // Whether the list keeps within both limits when `text` lands at `ziel` once the
    // characters from `wegVon` to `wegBis` are gone (the selection a paste replaces, or the
    // text a move within the list drags away; none when both are `ziel`).
    [[nodiscard]] bool Passt(const QString& text, int ziel, int wegVon, int wegBis) const;
};

}  // namespace eulerkreis::ui
