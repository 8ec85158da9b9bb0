// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One of the window's two lists: a plain text edit that refuses whatever would make it
// larger than it can lay out without freezing the window (and than a file holds): a paste,
// a drop, a middle-click, typing, an input method's text (composed or committed), and every
// deletion that joins two lines (Delete, Backspace, a word's deletion, a cut, a selection
// replaced) alike. Each edit is judged before it is made, so a refused one leaves the list,
// its layout and the one history untouched. A NUL character, which no file can hold, is
// refused on the same ways in. It reads what is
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
    // A paste, a drop, an input method's text, a key or a deletion was refused whole; the
    // list and its undo are as they were.
    void ZuGrossAbgelehnt();
    // The same, for text that holds a NUL character.
    void NullzeichenAbgelehnt();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Ctrl+V, the context menu's paste, a middle-click (the primary selection) and, from
    // Qt's drop, the dropped text all arrive here.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* rueckgaengig_ = nullptr;
    QAction* wiederholen_ = nullptr;
    // Whether the list keeps within both limits when `text` lands at `ziel` once the
    // characters from `wegVon` to `wegBis` are gone (the selection a paste replaces, the
    // text a move within the list drags away, what a deletion takes; none when both are
    // `ziel`), with `dahinter` characters more laid out after the text in its last line
    // (an input method's text still being composed).
    [[nodiscard]] bool Passt(const QString& text, int ziel, int wegVon, int wegBis,
                             qsizetype dahinter = 0) const;
    // The same, and a NUL in `text`: true, and the refusal is told, when the edit is refused.
    bool Verweigert(const QString& text, int ziel, int wegVon, int wegBis, qsizetype dahinter = 0);
    // Whether the selection may go (a cut, a deletion, a move out of the list); if not, the
    // refusal is told.
    bool DarfAuswahlWeg();
    // Where a left press on the selection started a drag that would take it out of the
    // list, while that is refused.
    bool ziehenVerweigert_ = false;
    bool ziehenGemeldet_ = false;
    QPoint ziehStart_;
};

}  // namespace eulerkreis::ui
