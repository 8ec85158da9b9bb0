#include "memozeilen.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace eulerkreis::ui {

namespace {

struct Stueck {
    int anfang;  // position in the document
    int laenge;
};

// Every line of the memo as laid out for its current width, in order.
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
        for (int i = 0; i < textLayout.lineCount(); ++i) {
            const QTextLine zeile = textLayout.lineAt(i);
            besuch(Stueck{block.position() + zeile.textStart(), zeile.textLength()});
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

Zeilen ZeilenWieAngezeigt(const QPlainTextEdit& memo) {
    const QString text = memo.document()->toRawText();
    Zeilen zeilen;
    FuerJedeZeile(memo,
                  [&](Stueck s) { zeilen.push_back(AlsBuchstaben(text.mid(s.anfang, s.laenge))); });
    return zeilen;
}

void WaehleZeile(QPlainTextEdit& memo, int zeile) {
    int nummer = 0;
    FuerJedeZeile(memo, [&](Stueck s) {
        if (++nummer != zeile) {
            return;
        }
        QTextCursor cursor(memo.document());
        cursor.setPosition(s.anfang);
        cursor.setPosition(s.anfang + s.laenge, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        memo.ensureCursorVisible();
    });
}

}  // namespace eulerkreis::ui
