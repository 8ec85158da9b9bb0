// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The .euler file: which files open and to what, which are refused with which sentence at
// which line, and that a written file opens to what was written.
#include "graph/datei.h"

#include <gtest/gtest.h>

#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

TDateiInhalt Gelesen(std::string_view bytes) {
    auto ergebnis = LiesDatei(bytes);
    if (const auto* fehler = std::get_if<TDateiFehler>(&ergebnis)) {
        ADD_FAILURE() << "refused at line " << fehler->Zeile;
        return {};
    }
    return std::get<TDateiInhalt>(ergebnis);
}

struct Gutfall {
    const char* name;
    std::string bytes;
    TDateiInhalt erwartet;
};

void PrintTo(const Gutfall& fall, std::ostream* os) {
    *os << fall.name;
}

class DateiGut : public ::testing::TestWithParam<Gutfall> {};

TEST_P(DateiGut, Opens) {
    EXPECT_EQ(Gelesen(GetParam().bytes), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiGut,
    ::testing::Values(
        Gutfall{
            "OnlyTheTwoLists", "[Knoten]\nA\nB\n[Kanten]\nAB\n", {Z({U"A", U"B"}), Z({U"AB"}), {}}},
        Gutfall{"SectionsInAnyOrderAndEmpty", "[Lage]\n[Kanten]\n[Knoten]\n", {}},
        Gutfall{
            "CommentsAndGapsBetweenSections",
            "# Ein Dreieck\n\n[Knoten]\nA\n# B fehlt noch\n\n\n[Kanten]\nAA\n\n[Lage]\n\nA 0 1\n\n",
            {Z({U"A"}), Z({U"AA"}), {{U'A', 0, 1}}}},
        Gutfall{"EmptyLinesInsideAListAreLines",
                "[Knoten]\n\nA\n\nB\n\n[Kanten]\n",
                {Z({U"", U"A", U"", U"B"}), {}, {}}},
        Gutfall{"TrailingTextUmlautsAndEmoji",
                "[Knoten]\nÄpfel\n😀 lacht\n[Kanten]\nÄ😀 über den Fluss \n",
                {Z({U"Äpfel", U"😀 lacht"}), Z({U"Ä😀 über den Fluss "}), {}}},
        Gutfall{"EscapedLines",
                "[Knoten]\n\\[Kanten]\n\\#\n\\\\\n[Kanten]\nAB\n\\\n[Lage]\n\\# 0.5 0.5\n",
                {Z({U"[Kanten]", U"#", U"\\"}), Z({U"AB", U""}), {{U'#', 0.5, 0.5}}}},
        Gutfall{"CrLfAndByteOrderMark",
                "\xEF\xBB\xBF[Knoten]\r\nA\r\n[Kanten]\r\nAA\r\n[Lage]\r\nA 0.5 1e-1\r\n",
                {Z({U"A"}), Z({U"AA"}), {{U'A', 0.5, 0.1}}}},
        Gutfall{"NoFinalLineBreakAndTabsAndSpaceAfterHeader",
                "[Knoten] \t\nA\n[Kanten]\n[Lage]\nA\t0.25  \t 0.75",
                {Z({U"A"}), {}, {{U'A', 0.25, 0.75}}}},
        Gutfall{"PositionOfAnUnlistedLetterKept",
                "[Knoten]\n[Kanten]\n[Lage]\nQ 1 0\n",
                {{}, {}, {{U'Q', 1, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Schlechtfall {
    const char* name;
    std::string bytes;
    int zeile;
    std::u32string text;
};

void PrintTo(const Schlechtfall& fall, std::ostream* os) {
    *os << fall.name;
}

class DateiSchlecht : public ::testing::TestWithParam<Schlechtfall> {};

TEST_P(DateiSchlecht, IsRefusedAtItsLine) {
    auto ergebnis = LiesDatei(GetParam().bytes);
    const auto* fehler = std::get_if<TDateiFehler>(&ergebnis);
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->Zeile, GetParam().zeile);
    EXPECT_EQ(fehler->Text, GetParam().text);
}

std::string ElfKnoten() {
    std::string d = "[Kanten]\n[Knoten]\n";
    for (char c = 'A'; c <= 'K'; ++c) {
        d += std::string(1, c) + "\n";
    }
    return d;
}

std::string HundertEinsKanten() {
    std::string d = "[Knoten]\n[Kanten]\n";
    for (int i = 0; i < 101; ++i) {
        d += "AB\n\n";
    }
    return d;
}

const std::u32string LageSatz =
    U" muss ein Buchstabe und zwei Zahlen von 0 bis 1 sein, etwa „A 0.25 0.5“.";

INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiSchlecht,
    ::testing::Values(
        Schlechtfall{"TooLarge", "[Knoten]\n[Kanten]\n" + std::string(MaxDateigroesse, '#'), 0,
                     U"Die Datei ist größer als 64 KiB."},
        Schlechtfall{"NotUtf8", "[Knoten]\n\xC4pfel\n[Kanten]\n", 2,
                     U"Zeile 2 ist nicht in UTF-8 geschrieben."},
        Schlechtfall{"OverlongUtf8", "[Knoten]\n[Kanten]\n\xC0\x81\n", 3,
                     U"Zeile 3 ist nicht in UTF-8 geschrieben."},
        Schlechtfall{"Surrogate", "[Knoten]\n\xED\xA0\x80\n[Kanten]\n", 2,
                     U"Zeile 2 ist nicht in UTF-8 geschrieben."},
        Schlechtfall{"CutOffUtf8", "[Knoten]\n[Kanten]\nA\xE2\x82", 3,
                     U"Zeile 3 ist nicht in UTF-8 geschrieben."},
        Schlechtfall{"NulByte", std::string("[Knoten]\nA\0B\n[Kanten]\n", 21), 2,
                     U"Zeile 2 enthält ein Nullzeichen."},
        Schlechtfall{"LoneCr", "[Knoten]\nA\rB\n[Kanten]\n", 2,
                     U"Zeile 2 enthält einen Wagenrücklauf (CR), auf den kein Zeilenende folgt."},
        Schlechtfall{"TextBeforeAnySection", "\nA\n[Knoten]\n[Kanten]\n", 2,
                     U"Zeile 2 steht vor der ersten Abteilung; die Datei beginnt mit [Knoten] "
                     U"oder [Kanten]."},
        Schlechtfall{"UnknownSection", "[Knoten]\n[knoten]\n", 2,
                     U"Zeile 2 nennt die unbekannte Abteilung „[knoten]“; bekannt sind [Knoten], "
                     U"[Kanten] und [Lage]."},
        Schlechtfall{"ListLineLikeAHeader", "[Knoten]\n[A]\n[Kanten]\n", 2,
                     U"Zeile 2 nennt die unbekannte Abteilung „[A]“; bekannt sind [Knoten], "
                     U"[Kanten] und [Lage]."},
        Schlechtfall{"SectionTwice", "[Knoten]\n[Kanten]\n[Knoten]  \n", 3,
                     U"Die Abteilung [Knoten] steht in Zeile 3 ein zweites Mal."},
        Schlechtfall{"MissingEdges", "[Knoten]\nA\n[Lage]\n", 0,
                     U"In der Datei fehlt die Abteilung [Kanten]."},
        Schlechtfall{"Empty", "", 0, U"In der Datei fehlt die Abteilung [Knoten]."},
        // A tab would push the rest of its line onto a line of its own in the list.
        Schlechtfall{"TabInTheTrailingText", "[Knoten]\nA\n[Kanten]\nAA über den Fluss \t\n", 4,
                     U"Zeile 4: unsichtbares Zeichen."},
        Schlechtfall{"ListRuleAtTheFileLine", "[Knoten]\n\n[Kanten]\nAB\n\nB\n", 6,
                     U"Zeile 6: Kante mit nur einem Knoten."},
        Schlechtfall{"ControlCharacterNode", "[Kanten]\n[Knoten]\n# x\n\t\n", 4,
                     U"Zeile 4: unsichtbares Zeichen."},
        Schlechtfall{"ElevenNodes", ElfKnoten(), 13, U"Zeile 13: mehr als 10 Knoten."},
        Schlechtfall{"HundredAndOneEdges", HundertEinsKanten(), 203,
                     U"Zeile 203: mehr als 100 Kanten."},
        Schlechtfall{"PositionOutOfRange", "[Knoten]\n[Kanten]\n[Lage]\nA 0.5 1.5\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionWithComma", "[Knoten]\n[Kanten]\n[Lage]\nA 0,5 0,5\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionNotANumber", "[Knoten]\n[Kanten]\n[Lage]\nA nan 0\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionMissingY", "[Knoten]\n[Kanten]\n[Lage]\nA 0.5\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionWithMore", "[Knoten]\n[Kanten]\n[Lage]\nA 0 0 0\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionGluedToLetter", "[Knoten]\n[Kanten]\n[Lage]\nAB 0 0\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionOfAControlCharacter", "[Knoten]\n[Kanten]\n[Lage]\n\t 0 0\n", 4,
                     U"Die Lage in Zeile 4" + LageSatz},
        Schlechtfall{"PositionTwice", "[Knoten]\n[Kanten]\n[Lage]\nA 0 0\nB 1 1\nA 1 0\n", 6,
                     U"Die Lage von „A“ steht in Zeile 6 ein zweites Mal."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Datei, TheLargestFileOpensAndOneByteMoreIsRefused) {
    std::string datei = "[Knoten]\nA\n[Kanten]\n";
    datei += std::string(MaxDateigroesse - datei.size() - 1, '#') + "\n";
    ASSERT_EQ(datei.size(), MaxDateigroesse);
    EXPECT_EQ(Gelesen(datei), (TDateiInhalt{Z({U"A"}), {}, {}}));
    EXPECT_TRUE(std::holds_alternative<TDateiFehler>(LiesDatei(datei + "\n")));
}

TEST(Datei, WritesAsByHand) {
    const TDateiInhalt inhalt{Z({U"A", U"", U"Bahnhof"}),
                              Z({U"AB über die Brücke", U"#1", U""}),
                              {{U'A', 0.25, 0.5}, {U'B', 1, 0}}};
    EXPECT_EQ(SchreibeDatei(inhalt),
              "# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)\n"
              "[Knoten]\nA\n\nBahnhof\n\n"
              "[Kanten]\nAB über die Brücke\n\\#1\n\\\n\n"
              "[Lage]\nA 0.25 0.5\nB 1 0\n");
}

TEST(Datei, WrittenFilesOpenUnchanged) {
    const std::vector<TDateiInhalt> inhalte{
        {},
        {BeispielKnoten(), BeispielKanten(), {{U'A', 0.1, 0.2}, {U'F', 1.0 / 3, 2.0 / 3}}},
        {Z({U"", U"", U"Ä", U"😀 x", U"", U""}),
         Z({U"", U"Ä😀 ", U"[Lage]", U"\\x", U"# AB"}),
         {{U'😀', 0, 1}, {U'[', 0.5, 0.5}, {U'#', 1e-9, 1}, {U'\\', 0, 0}, {U' ', 1, 1}}},
    };
    for (const TDateiInhalt& inhalt : inhalte) {
        const std::string bytes = SchreibeDatei(inhalt);
        EXPECT_TRUE(bytes.ends_with('\n'));
        EXPECT_EQ(Gelesen(bytes), inhalt) << bytes;
    }
}

}  // namespace
}  // namespace eulerkreis::testing
