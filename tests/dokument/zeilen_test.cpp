// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A list's text document read as lines: the line edits agree with the core's edits of
// lines, and the edge the drawing counts maps to the line it stands on, with soft line
// breaks and wrapped pieces.
#include "dokument/zeilen.h"

#include <gtest/gtest.h>

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "graph/graph.h"

namespace eulerkreis::dokument {
namespace {

// The text with its line breaks, and soft line breaks as they are.
QString Roh(const QTextDocument& text) {
    return text.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

struct Text {
    QTextDocument dokument;
    explicit Text(const QString& inhalt) {
        dokument.setDocumentLayout(new QPlainTextDocumentLayout(&dokument));
        dokument.setPlainText(inhalt);
    }
};

Zeilen AlsZeilen(const QString& text) {
    Zeilen zeilen;
    for (const QString& z : text.split(u'\n')) {
        zeilen.push_back(z.toStdU32String());
    }
    return zeilen;
}

struct Linienfall {
    const char* name;
    const char16_t* text;
    std::vector<Zeilenaenderung> aenderungen;
};

void PrintTo(const Linienfall& fall, std::ostream* os) {
    *os << fall.name;
}

Zeilenaenderung Rein(int zeile, std::u32string text) {
    return {Liste::Kanten, zeile, Aenderungsart::Einfuegen, std::move(text)};
}
Zeilenaenderung Raus(int zeile) {
    return {Liste::Kanten, zeile, Aenderungsart::Entfernen, {}};
}

class Linienbearbeitung : public ::testing::TestWithParam<Linienfall> {};

// The text document ends as the core's lines say, line breaks included: no stray break
// is left and none is lost.
TEST_P(Linienbearbeitung, AgreesWithTheCoresEditOfLines) {
    const Linienfall& fall = GetParam();
    const QString vorher = QString::fromUtf16(fall.text);
    Text text(vorher);
    WendeAn(fall.aenderungen, Liste::Kanten, text.dokument);
    Zeilen knoten, kanten = AlsZeilen(vorher);
    eulerkreis::WendeAn(fall.aenderungen, knoten, kanten);
    QStringList erwartet;
    for (const auto& z : kanten) {
        erwartet.append(QString::fromStdU32String(z));
    }
    EXPECT_EQ(Roh(text.dokument), erwartet.join(u'\n'));
    // One edit of the document's own undo, which takes it all back.
    text.dokument.undo();
    EXPECT_EQ(Roh(text.dokument), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Linienbearbeitung,
    ::testing::Values(
        Linienfall{"AppendAfterFinalBreak", u"AB\nBC\n", {Rein(2, U"CA")}},
        Linienfall{"AppendWithoutFinalBreak", u"AB\nBC", {Rein(2, U"CA")}},
        Linienfall{"IntoTheEmptyList", u"", {Rein(0, U"AB")}},
        Linienfall{"InsertBeforeEmptyLines", u"AB\n\n\n", {Rein(1, U"CA")}},
        Linienfall{"RemoveTheFirstLine", u"AB\nBC\nCA\n", {Raus(0)}},
        Linienfall{"RemoveTheLastLineWithBreak", u"AB\nBC\n", {Raus(1)}},
        Linienfall{"RemoveTheLastLineWithoutBreak", u"AB\nBC", {Raus(1)}},
        Linienfall{"RemoveTheOnlyLine", u"AB", {Raus(0)}},
        Linienfall{"RemoveSeveralBottomUp", u"AB\nBC\nCA\nAA\n", {Raus(3), Raus(1), Raus(0)}},
        Linienfall{"SoftBreakStaysInItsLine", u"AB\u2028CD\nEF\n", {Raus(0)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A list that shows a text document at a narrow width: its layout wraps the lines.
struct GezeigterText {
    QTextDocument dokument;
    QPlainTextEdit liste;
    GezeigterText(const QString& inhalt, int breite) {
        dokument.setDocumentLayout(new QPlainTextDocumentLayout(&dokument));
        dokument.setPlainText(inhalt);
        liste.setDocument(&dokument);
        liste.resize(breite, 300);
        liste.show();
    }
};

// Each edge the drawing counts (a non-empty line as shown) lies in the logical line that
// LogischeKante names: the piece is part of that line's text.
TEST(LinienWieGezeigt, EachShownEdgeLiesInTheLogicalLineItIsMappedTo) {
    const QString lang = QStringLiteral("BC ") + QString(60, u'x') + QStringLiteral(" CD");
    for (const QString& inhalt :
         {QStringLiteral("AB\nBC\n\nCD\n"), QStringLiteral("AB\u2028CD\nEF\n"),
          QStringLiteral("\u2028AB\n\nEF"),
          QString(QStringLiteral("AB\n") + lang + QStringLiteral("\nEF\n"))}) {
        GezeigterText text(inhalt, 120);
        const Zeilen gezeigt = ZeilenWieAngezeigt(text.dokument);
        Zeilen logisch;
        for (const auto& z : LogischeZeilen(text.dokument)) {
            if (!z.empty()) {
                logisch.push_back(z);
            }
        }
        int k = 0;
        for (const auto& stueck : gezeigt) {
            if (stueck.empty()) {
                continue;
            }
            const int zeile = LogischeKante(text.dokument, k);
            ASSERT_GE(zeile, 0) << inhalt.toStdString() << " edge " << k;
            ASSERT_LT(zeile, static_cast<int>(logisch.size()));
            EXPECT_NE(logisch[zeile].find(stueck), std::u32string::npos)
                << inhalt.toStdString() << " edge " << k;
            ++k;
        }
        EXPECT_EQ(LogischeKante(text.dokument, k), -1);
    }
}

// After a soft line break, the third edge shown (EF) is the second logical line.
TEST(LinienWieGezeigt, ASoftLineBreakMakesTwoEdgesOfOneLine) {
    GezeigterText text(QStringLiteral("AB\u2028CD\nEF\n"), 200);
    EXPECT_EQ(ZeilenWieAngezeigt(text.dokument), (Zeilen{U"AB", U"CD", U"EF"}));
    EXPECT_EQ(LogischeKante(text.dokument, 1), 0);
    EXPECT_EQ(LogischeKante(text.dokument, 2), 1);
}

// A wrapped line counts once per piece, and the pieces are reported as wrapped.
TEST(LinienWieGezeigt, AWrappedLineCountsOncePerPiece) {
    GezeigterText text(
        QString(QStringLiteral("AB\nBC ") + QString(60, u'x') + QStringLiteral(" CD\n")), 120);
    std::vector<int> umbrueche;
    const Zeilen zeilen = ZeilenWieAngezeigt(text.dokument, AlleZeilen, &umbrueche);
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(umbrueche.front(), 3);
    EXPECT_EQ(ZeilenWieAngezeigt(text.dokument, 2).size(), 2u);  // stops after 2 filled lines
    const QTextCursor auswahl = ZeileAlsAuswahl(text.dokument, 2);
    EXPECT_EQ(auswahl.selectedText().left(2), QStringLiteral("BC"));
    EXPECT_TRUE(ZeileAlsAuswahl(text.dokument, 99).isNull());
}

}  // namespace
}  // namespace eulerkreis::dokument
