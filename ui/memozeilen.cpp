// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/memozeilen.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace eulerkreis::ui {

namespace {

struct Stueck {
    const QString& blocktext;
    int anfang;  // position in the block
    int laenge;
    bool umbrochen;  // a wrapped piece: continues the piece before it in the same block

    [[nodiscard]] QString Text() const { return blocktext.mid(anfang, laenge); }
};

// Every line of the memo as laid out for its current width, in order, until `besuch`
// returns false. Blocks after that are neither laid out nor copied.
template <typename Besuch>
void FuerJedeZeile(const QPlainTextEdit& memo, Besuch besuch) {
    const QTextDocument& dokument = *memo.document();
    const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(dokument.documentLayout());
    const QTextBlock letzter = dokument.lastBlock();
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        if (block == letzter && block.length() <= 1) {
            break;  // the empty line after the final line break; an empty memo has none
        }
        // Blocks outside the visible area may not be laid out yet.
        layout->ensureBlockLayout(block);
        const QTextLayout& textLayout = *block.layout();
        const QString text = block.text();
        for (int i = 0; i < textLayout.lineCount(); ++i) {
            const QTextLine zeile = textLayout.lineAt(i);
            const int anfang = zeile.textStart();
            const bool umbrochen = anfang > 0 && text[anfang - 1] != QChar::LineSeparator;
            if (!besuch(Stueck{text, anfang, zeile.textLength(), umbrochen}, block.position())) {
                return;
            }
        }
    }
}

std::u32string AlsBuchstaben(QString text) {
    // A soft line break (Shift+Return) ends the piece on screen; it is no letter.
    if (text.endsWith(QChar::LineSeparator)) {
        text.chop(1);
    }
    // Composed form, so that "Ä" typed as A plus combining diaeresis is one letter.
    return text.normalized(QString::NormalizationForm_C).toStdU32String();
}

}  // namespace

Zeilen ZeilenWieAngezeigt(const QPlainTextEdit& memo, int gefuellte, std::vector<int>* umbrueche) {
    Zeilen zeilen;
    int genommen = 0;
    FuerJedeZeile(memo, [&](const Stueck& s, int) {
        zeilen.push_back(AlsBuchstaben(s.Text()));
        if (s.umbrochen && umbrueche) {
            umbrueche->push_back(static_cast<int>(zeilen.size()));
        }
        genommen += zeilen.back().empty() ? 0 : 1;
        return genommen < gefuellte;
    });
    return zeilen;
}

void WaehleZeile(QPlainTextEdit& memo, int zeile) {
    int nummer = 0;
    FuerJedeZeile(memo, [&](const Stueck& s, int blockanfang) {
        if (++nummer != zeile) {
            return true;
        }
        // Selected from its end back to its start: the cursor then stands in the line
        // itself, not at the start of the next line on screen, and setting it scrolls
        // that line into view.
        QTextCursor cursor(memo.document());
        cursor.setPosition(blockanfang + s.anfang + s.laenge);
        cursor.setPosition(blockanfang + s.anfang, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        return false;
    });
}

}  // namespace eulerkreis::ui
