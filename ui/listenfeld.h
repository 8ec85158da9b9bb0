// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One of the window's two lists: a plain text edit that refuses whatever would make it
// larger than it can lay out without freezing the window (and than a file holds): a paste,
// a drop, a middle-click, an input method's commit and typing alike. It reads what is
// pasted or dropped once and inserts that itself: the data of a clipboard whose owner has
// left, or that offers no formats, never reaches Qt's own paste. Every text that comes in
// has its line breaks read as the core reads them (graph/zeilentext.h): U+2029 and U+0085
// become line breaks of the list.
#pragma once

#include <QPlainTextEdit>

#include "graph/datei.h"

class QAction;

namespace eulerkreis::ui {

class Listenfeld : public QPlainTextEdit {
    Q_OBJECT

public:
    // No graph needs a tenth of either. Qt lays out a list of 64 KiB in short lines in well
    // under 100 ms, but one line without a break costs time that grows with the square of
    // its length: 30 ms for 4096 characters, seconds for 64 KiB, minutes for 1 MB.
    // The same limits as a file's (graph/datei.h), so every list saves and opens again.
    static constexpr qsizetype MaxZeichen = MaxListenzeichen;
    static constexpr qsizetype MaxZeilenlaenge = eulerkreis::MaxZeilenlaenge;

    explicit Listenfeld(QWidget* parent = nullptr);

    // The list's undo and redo keys and menu entries walk the window's one history
    // instead of the text document's own.
    void SetzeVerlauf(QAction* rueckgaengig, QAction* wiederholen);

Q_SIGNALS:
    // A paste, a drop, a commit or a key was refused whole; the list and its undo are as
    // they were.
    void ZuGrossAbgelehnt();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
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
