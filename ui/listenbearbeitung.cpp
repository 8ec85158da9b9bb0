// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/listenbearbeitung.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace eulerkreis::ui {

namespace {

// Carries edits between the graph's line model and the text documents of the two lists. Edits go
// through QTextCursor, which keeps each list's undo history, and a line is a text block, however
// often it is wrapped on screen. Line numbers count blocks from 0 and refer to the document as
// earlier edits of the same batch have left it. LogischeKante goes the other way, from the wrapped
// pieces on screen back to blocks.
void WendeAn(const TZeilenAenderung& a, QTextDocument& dokument, QTextCursor& cursor) {
    const QString text = QString::fromStdU32String(a.Text);
    if (a.Art == Aenderungsart::Einfuegen) {
        // Before an existing line the break follows the text: X at 1 in "A\nB" gives "A\nX\nB".
        // Past the last line it comes first: X at 2 gives "A\nB\nX".
        if (a.Zeile < dokument.blockCount()) {
            cursor.setPosition(dokument.findBlockByNumber(a.Zeile).position());
            cursor.insertText(text + u'\n');
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(u'\n' + text);
        }
        return;
    }
    const QTextBlock block = dokument.findBlockByNumber(a.Zeile);
    if (!block.isValid()) {
        return;
    }
    // The line and one adjoining break: the one after it, or for the last line the one
    // before it.
    if (block.next().isValid()) {
        cursor.setPosition(block.position());
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(std::max(0, block.position() - 1));
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

}  // namespace

Zeilen LogischeZeilen(const QPlainTextEdit& memo) {
    Zeilen zeilen;
    for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next()) {
        zeilen.push_back(b.text().toStdU32String());
    }
    return zeilen;
}

void WendeAn(const std::vector<TZeilenAenderung>& aenderungen, QPlainTextEdit& knoten,
             QPlainTextEdit& kanten) {
    for (QPlainTextEdit* memo : {&knoten, &kanten}) {
        const Liste liste = memo == &knoten ? Liste::Knoten : Liste::Kanten;
        QTextCursor cursor(memo->document());
        bool begonnen = false;
        for (const TZeilenAenderung& a : aenderungen) {
            if (a.InListe != liste) {
                continue;
            }
            // Opened at the first edit that concerns this list, so an untouched list gets no edit
            // block.
            if (!begonnen) {
                cursor.beginEditBlock();
                begonnen = true;
            }
            WendeAn(a, *memo->document(), cursor);
        }
        if (begonnen) {
            cursor.endEditBlock();
        }
    }
}

void ErsetzeText(QPlainTextEdit& memo, const QString& text) {
    // Equal text would otherwise add an undo step that changes nothing.
    if (memo.toPlainText() == text) {
        return;
    }
    QTextCursor cursor(memo.document());
    cursor.beginEditBlock();
    // Select and insert instead of setPlainText, which would clear the undo history.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

// Walks the blocks with two counters, `gezeigt` for visible pieces and `logisch` for non-empty
// blocks. With "AB", an empty line and "CDEF" wrapped into "CD" and "EF", k = 0 gives 0, k = 1 and
// 2 give 1, and k = 3 gives -1. The result depends on the list's current width.
int LogischeKante(const QPlainTextEdit& kanten, int k) {
    const QTextDocument& dokument = *kanten.document();
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(dokument.documentLayout());
    int gezeigt = 0;
    int logisch = 0;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) {
            continue;  // shown as one empty line, which is no edge
        }
        // Qt lays out blocks lazily; one not yet laid out would report no lines and its edges
        // would be missed.
        layout->ensureBlockLayout(b);
        const QTextLayout& zeilen = *b.layout();
        for (int i = 0; i < zeilen.lineCount(); ++i) {
            const QTextLine stueck = zeilen.lineAt(i);
            const QString text = b.text().mid(stueck.textStart(), stueck.textLength());
            // `gezeigt` rises only when the first two tests pass, so empty pieces and bare soft
            // breaks aren't counted.
            if (!text.isEmpty() && text != QString(QChar::LineSeparator) && gezeigt++ == k) {
                return logisch;
            }
        }
        ++logisch;
    }
    return -1;
}

}  // namespace eulerkreis::ui
