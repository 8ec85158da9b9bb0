// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/zeilen.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "graph/zeilentext.h"

namespace eulerkreis::dokument {

namespace {

// One line as shown: a piece of a block as its layout broke it.
struct Stueck {
    const QString& blocktext;
    int blockanfang;  // the block's position in the document
    int anfang;       // position in the block
    int laenge;
    bool umbrochen;  // continues the piece before it in the same block

    [[nodiscard]] QString Text() const { return blocktext.mid(anfang, laenge); }
};

// Every line as shown, in order, until `besuch` returns false. Blocks after that are
// neither laid out nor copied. The empty line after a final line break is none.
template <typename Besuch>
void FuerJedeZeile(const QTextDocument& text, Besuch besuch) {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(text.documentLayout());
    const QTextBlock letzter = text.lastBlock();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block == letzter && block.length() <= 1) {
            break;
        }
        // Blocks outside the visible area may not be laid out yet.
        layout->ensureBlockLayout(block);
        const QTextLayout& zeilen = *block.layout();
        const QString blocktext = block.text();
        for (int i = 0; i < zeilen.lineCount(); ++i) {
            const QTextLine zeile = zeilen.lineAt(i);
            const int anfang = zeile.textStart();
            const bool umbrochen = anfang > 0 && blocktext[anfang - 1] != QChar::LineSeparator;
            if (!besuch(
                    Stueck{blocktext, block.position(), anfang, zeile.textLength(), umbrochen})) {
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
    // Composed, as every reading takes letters (graph/zeilentext.h).
    return Zusammengesetzt(text.toStdU32String());
}

void WendeAn(const Zeilenaenderung& a, QTextDocument& text, QTextCursor& cursor) {
    const QString zeile = QString::fromStdU32String(a.Text);
    if (a.Art == Aenderungsart::Einfuegen) {
        if (a.Zeile < text.blockCount()) {
            cursor.setPosition(text.findBlockByNumber(a.Zeile).position());
            cursor.insertText(zeile + u'\n');
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(u'\n' + zeile);
        }
        return;
    }
    const QTextBlock block = text.findBlockByNumber(a.Zeile);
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

Zeilen ZeilenWieAngezeigt(const QTextDocument& text, int gefuellte, std::vector<int>* umbrueche) {
    Zeilen zeilen;
    int genommen = 0;
    FuerJedeZeile(text, [&](const Stueck& s) {
        zeilen.push_back(AlsBuchstaben(s.Text()));
        if (s.umbrochen && umbrueche) {
            umbrueche->push_back(static_cast<int>(zeilen.size()));
        }
        genommen += zeilen.back().empty() ? 0 : 1;
        return genommen < gefuellte;
    });
    return zeilen;
}

QTextCursor ZeileAlsAuswahl(const QTextDocument& text, int zeile) {
    QTextCursor auswahl;
    int nummer = 0;
    FuerJedeZeile(text, [&](const Stueck& s) {
        if (++nummer != zeile) {
            return true;
        }
        auswahl = QTextCursor(const_cast<QTextDocument*>(&text));
        auswahl.setPosition(s.blockanfang + s.anfang + s.laenge);
        auswahl.setPosition(s.blockanfang + s.anfang, QTextCursor::KeepAnchor);
        return false;
    });
    return auswahl;
}

QString AlsZeichenkette(std::u32string_view text) {
    QString ergebnis;
    ergebnis.reserve(static_cast<qsizetype>(text.size()));
    for (const char32_t c : text) {
        if (QChar::requiresSurrogates(c)) {
            ergebnis += QChar(QChar::highSurrogate(c));
            ergebnis += QChar(QChar::lowSurrogate(c));
        } else {
            ergebnis += QChar(static_cast<char16_t>(c));
        }
    }
    return ergebnis;
}

Zeilen LogischeZeilen(const QTextDocument& text) {
    Zeilen zeilen;
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next()) {
        zeilen.push_back(b.text().toStdU32String());
    }
    return zeilen;
}

void WendeAn(const std::vector<Zeilenaenderung>& aenderungen, Liste liste, QTextDocument& text) {
    QTextCursor cursor(&text);
    bool begonnen = false;
    for (const Zeilenaenderung& a : aenderungen) {
        if (a.InListe != liste) {
            continue;
        }
        if (!begonnen) {
            cursor.beginEditBlock();
            begonnen = true;
        }
        WendeAn(a, text, cursor);
    }
    if (begonnen) {
        cursor.endEditBlock();
    }
}

int LogischeKante(const QTextDocument& kanten, int k) {
    int gezeigt = 0;
    int logisch = -1;  // the non-empty logical line the piece belongs to
    int gefunden = -1;
    int letzterBlock = -1;
    FuerJedeZeile(kanten, [&](const Stueck& s) {
        if (s.blocktext.isEmpty()) {
            return true;  // shown as one empty line, which is no edge
        }
        if (s.blockanfang != letzterBlock) {
            letzterBlock = s.blockanfang;
            ++logisch;
        }
        const QString stueck = s.Text();
        if (!stueck.isEmpty() && stueck != QString(QChar::LineSeparator) && gezeigt++ == k) {
            gefunden = logisch;
            return false;
        }
        return true;
    });
    return gefunden;
}

}  // namespace eulerkreis::dokument
