// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The .euler file: which files open and to what, which are refused with which sentence at
// which line, that a written file opens to what was written, and that a file written by
// hand comes back with its comments where they stood and its places to four decimals.
#include "graph/datei.h"

#include <gtest/gtest.h>

#include "graph/zeilentext.h"
#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

// Opens a file that is expected to be good. ADD_FAILURE is used because the fatal macros cannot
// stand in a function that returns a value; after a refusal the caller goes on with empty content.
Dateiinhalt Gelesen(std::string_view bytes) {
    auto ergebnis = LiesDatei(bytes);
    // The failure recorded here matters where the expected content is itself empty: comparing with
    // the empty fallback would then pass.
    if (const auto* fehler = std::get_if<Dateifehler>(&ergebnis)) {
        ADD_FAILURE() << "refused at line " << fehler->Zeile;
        return {};
    }
    return std::get<Dateiinhalt>(ergebnis);
}

// Short names so that a comment in the tables reads as {Knoten, 1, U"# ..."}: its section, the
// number of that section's entries above it, and its text.
constexpr Abteilung Keine = Abteilung::Keine;
constexpr Abteilung Knoten = Abteilung::Knoten;
constexpr Abteilung Kanten = Abteilung::Kanten;
constexpr Abteilung Lage = Abteilung::Lage;

// The braces of erwartet hold, in order, node lines, edge lines, places, comments and the order of
// the sections. What a row leaves out keeps its default, and the default order is Knoten, Kanten,
// Lage.
struct Gutfall {
    const char* name;
    std::string bytes;
    Dateiinhalt erwartet;
};

// GoogleTest finds this by argument-dependent lookup and shows the name; otherwise it would print
// the bytes of the struct.
void PrintTo(const Gutfall& fall, std::ostream* os) {
    *os << fall.name;
}

class DateiGut : public ::testing::TestWithParam<Gutfall> {};

// Compares the whole content, so a stray empty line, a lost comment or a changed section order
// fails as well as a wrong letter.
TEST_P(DateiGut, Opens) {
    EXPECT_EQ(Gelesen(GetParam().bytes), GetParam().erwartet);
}

// Empty lines before the next header are layout: "A", "", "B", "" gives three list lines. A last
// empty line that belongs to the list is written as a lone '\', so "AB" and "\" give {"AB", ""}.
// In CommentsInsideTheLists "# zwischen" has index 2, because A and one empty line stand above it.
// The lambda at the end names the tests, so names must be unique within the suite and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiGut,
    ::testing::Values(
        Gutfall{
            "OnlyTheTwoLists", "[Knoten]\nA\nB\n[Kanten]\nAB\n", {Z({U"A", U"B"}), Z({U"AB"}), {}}},
        Gutfall{"SectionsInAnyOrderAndEmpty",
                "[Lage]\n[Kanten]\n[Knoten]\n",
                {{}, {}, {}, {}, {Lage, Kanten, Knoten}}},
        Gutfall{"WithoutPlacesTheyComeLast",
                "[Kanten]\n[Knoten]\n",
                {{}, {}, {}, {}, {Kanten, Knoten, Lage}}},
        // A stretch with a comment keeps its empty lines, one without is layout.
        Gutfall{
            "CommentsAndGapsBetweenSections",
            "# Ein Dreieck\n\n[Knoten]\nA\n# B fehlt noch\n\n\n[Kanten]\nAA\n\n[Lage]\n\nA 0 1\n\n",
            {Z({U"A"}),
             Z({U"AA"}),
             {{U'A', 0, 1}},
             {{Keine, 0, U"# Ein Dreieck"},
              {Keine, 0, U""},
              {Knoten, 1, U"# B fehlt noch"},
              {Knoten, 1, U""},
              {Knoten, 1, U""}}}},
        // Inside a list the empty lines are list lines and a comment counts the lines above
        // it, the empty ones included.
        Gutfall{"CommentsInsideTheLists",
                "[Knoten]\n# erst\nA\n\n# zwischen\n\nB\n# nach B\n[Kanten]\nAB\n[Lage]\n"
                "# oben\nA 0 0\n\n# unten\n\nB 1 1\n# Ende",
                {Z({U"A", U"", U"", U"B"}),
                 Z({U"AB"}),
                 {{U'A', 0, 0}, {U'B', 1, 1}},
                 {{Knoten, 0, U"# erst"},
                  {Knoten, 2, U"# zwischen"},
                  {Knoten, 4, U"# nach B"},
                  {Lage, 0, U"# oben"},
                  {Lage, 1, U""},
                  {Lage, 1, U"# unten"},
                  {Lage, 1, U""},
                  {Lage, 2, U"# Ende"}}}},
        Gutfall{"TheProgramsOwnHeaderIsNoComment",
                "# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)\n[Knoten]\n["
                "Kanten]\n",
                {}},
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
                "\xEF\xBB\xBF# Kopf\r\n[Knoten]\r\nA\r\n[Kanten]\r\nAA\r\n[Lage]\r\nA 0.5 "
                "1e-1\r\n",
                {Z({U"A"}), Z({U"AA"}), {{U'A', 0.5, 0.1}}, {{Keine, 0, U"# Kopf"}}}},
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
    // Counted from 1 in the file, comments and headers included. It is 0 where no single line is
    // at fault: a file or list that is too large, or a section that is missing.
    int zeile;
    Dateifehlerart art;
};

void PrintTo(const Schlechtfall& fall, std::ostream* os) {
    *os << fall.name;
}

class DateiSchlecht : public ::testing::TestWithParam<Schlechtfall> {};

// Calls LiesDatei directly, since Gelesen would report the expected refusal as a failure.
TEST_P(DateiSchlecht, IsRefusedAtItsLine) {
    auto ergebnis = LiesDatei(GetParam().bytes);
    // Points into ergebnis, so the result has to stay in a named variable while fehler is used.
    const auto* fehler = std::get_if<Dateifehler>(&ergebnis);
    // Fatal, because the checks below dereference the pointer, which is null if the file opened.
    ASSERT_NE(fehler, nullptr);
    EXPECT_EQ(fehler->Zeile, GetParam().zeile);
    EXPECT_EQ(fehler->Art, GetParam().art);
}

// Repeats text n times; used to build input from the limits, so the rows follow if a limit
// changes.
std::string Mal(std::string_view text, std::size_t n) {
    std::string d;
    for (std::size_t i = 0; i < n; ++i) {
        d += text;
    }
    return d;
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

INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiSchlecht,
    ::testing::Values(
        Schlechtfall{"TooLarge", "[Knoten]\n[Kanten]\n" + std::string(MaxDateigroesse, '#'), 0,
                     Dateifehlerart::DateiZuGross},
        Schlechtfall{"LineLongerThanAListsLine",
                     "[Knoten]\nA\n[Kanten]\n# x\n" + std::string(MaxZeilenlaenge + 1, 'A') + "\n",
                     5, Dateifehlerart::ZeileZuLang},
        // A letter beyond U+FFFF takes two of the list's characters, as in the window.
        Schlechtfall{"LineOfWideLettersLongerThanAListsLine",
                     "[Knoten]\n" + Mal("😀", MaxZeilenlaenge / 2 + 1) + "\n[Kanten]\n", 2,
                     Dateifehlerart::ZeileZuLang},
        Schlechtfall{"ListLongerThanAList",
                     "[Knoten]\n[Kanten]\n" + Mal("ABC\n", MaxListenzeichen / 4 + 1), 0,
                     Dateifehlerart::ListeZuLang},
        Schlechtfall{"UnknownSectionQuotedShortAndSafe",
                     "[Knoten]\n[\u202E" + std::string(100, 'x') + "\n", 2,
                     Dateifehlerart::UnbekannteAbteilung},
        Schlechtfall{"NotUtf8", "[Knoten]\n\xC4pfel\n[Kanten]\n", 2, Dateifehlerart::NichtUtf8},
        Schlechtfall{"OverlongUtf8", "[Knoten]\n[Kanten]\n\xC0\x81\n", 3,
                     Dateifehlerart::NichtUtf8},
        Schlechtfall{"Surrogate", "[Knoten]\n\xED\xA0\x80\n[Kanten]\n", 2,
                     Dateifehlerart::NichtUtf8},
        Schlechtfall{"CutOffUtf8", "[Knoten]\n[Kanten]\nA\xE2\x82", 3, Dateifehlerart::NichtUtf8},
        Schlechtfall{"NulByte", std::string("[Knoten]\nA\0B\n[Kanten]\n", 21), 2,
                     Dateifehlerart::Nullzeichen},
        Schlechtfall{"LoneCr", "[Knoten]\nA\rB\n[Kanten]\n", 2, Dateifehlerart::EinzelnesCr},
        Schlechtfall{"TextBeforeAnySection", "\nA\n[Knoten]\n[Kanten]\n", 2,
                     Dateifehlerart::OhneAbteilung},
        Schlechtfall{"UnknownSection", "[Knoten]\n[knoten]\n", 2,
                     Dateifehlerart::UnbekannteAbteilung},
        Schlechtfall{"ListLineLikeAHeader", "[Knoten]\n[A]\n[Kanten]\n", 2,
                     Dateifehlerart::UnbekannteAbteilung},
        Schlechtfall{"SectionTwice", "[Knoten]\n[Kanten]\n[Knoten]  \n", 3,
                     Dateifehlerart::DoppelteAbteilung},
        Schlechtfall{"MissingEdges", "[Knoten]\nA\n[Lage]\n", 0, Dateifehlerart::FehlendeAbteilung},
        Schlechtfall{"Empty", "", 0, Dateifehlerart::FehlendeAbteilung},
        Schlechtfall{"PositionOutOfRange", "[Knoten]\n[Kanten]\n[Lage]\nA 0.5 1.5\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionWithComma", "[Knoten]\n[Kanten]\n[Lage]\nA 0,5 0,5\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionNotANumber", "[Knoten]\n[Kanten]\n[Lage]\nA nan 0\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionMissingY", "[Knoten]\n[Kanten]\n[Lage]\nA 0.5\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionWithMore", "[Knoten]\n[Kanten]\n[Lage]\nA 0 0 0\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionGluedToLetter", "[Knoten]\n[Kanten]\n[Lage]\nAB 0 0\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionOfAControlCharacter", "[Knoten]\n[Kanten]\n[Lage]\n\t 0 0\n", 4,
                     Dateifehlerart::FalscherOrt},
        Schlechtfall{"PositionTwice", "[Knoten]\n[Kanten]\n[Lage]\nA 0 0\nB 1 1\nA 1 0\n", 6,
                     Dateifehlerart::DoppelterOrt}),
    [](const auto& info) { return std::string(info.param.name); });

// A file holds the lists as typed: lists that do not read as a graph yet open, and the
// reading then says what the window says on a click, at the list's line.
struct Listenfall {
    // Also the name of the generated test, so the naming rules for DateiGut's rows hold here too.
    const char* name;
    std::string bytes;
    // The error from reading the lists as a graph. The file itself must open, so this is not a
    // Dateifehlerart.
    Lesefehler fehler;
    Liste liste;
    int zeile;
};

void PrintTo(const Listenfall& fall, std::ostream* os) {
    *os << fall.name;
}

class DateiMitListen : public ::testing::TestWithParam<Listenfall> {};

// Three steps: open the file, read its lists as a graph and expect the error, then write the
// content and open it again. The last step shows that lists with errors are neither repaired nor
// lost on saving.
TEST_P(DateiMitListen, OpensAsTypedAndReadsAsTheListWould) {
    const Listenfall& fall = GetParam();
    const Dateiinhalt inhalt = Gelesen(fall.bytes);
    TGraph g;
    // The lists pass through ZeilenZumLesen for the reading alone; inhalt keeps the typed lines,
    // which the comparison after saving relies on.
    const LeseErgebnis e =
        LiesGraph(ZeilenZumLesen(inhalt.Knoten), ZeilenZumLesen(inhalt.Kanten), g);
    EXPECT_EQ(e.Fehler, fall.fehler);
    EXPECT_EQ(e.InListe, fall.liste);
    EXPECT_EQ(e.Zeile, fall.zeile);
    // And it is written as it came.
    EXPECT_EQ(Gelesen(SchreibeDatei(inhalt)), inhalt);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiMitListen,
    ::testing::Values(
        // A tab would push the rest of its line onto a line of its own in the list.
        Listenfall{"TabInTheTrailingText", "[Knoten]\nA\n[Kanten]\nAA über den Fluss \t\n",
                   Lesefehler::Steuerzeichen, Liste::Kanten, 1},
        Listenfall{"OneLetterEdge", "[Knoten]\n\n[Kanten]\nAB\n\nB\n", Lesefehler::NurEinKnoten,
                   Liste::Kanten, 3},
        Listenfall{"ControlCharacterNode", "[Kanten]\n[Knoten]\n# x\n\t\n",
                   Lesefehler::Steuerzeichen, Liste::Knoten, 1},
        Listenfall{"ElevenNodes", ElfKnoten(), Lesefehler::ZuVieleKnoten, Liste::Knoten, 11},
        Listenfall{"HundredAndOneEdges", HundertEinsKanten(), Lesefehler::ZuVieleKanten,
                   Liste::Kanten, 201},
        // U+2029 and U+0085 break a list line as the list breaks it: twelve nodes, not one.
        Listenfall{
            "ParagraphSeparatorsMakeLines",
            "[Knoten]\nA\u2029B\u2029C\u2029D\u2029E\u2029F\u2029G\u2029H\u2029I\u2029J\u0085K"
            "\u2029L\n[Kanten]\n",
            Lesefehler::ZuVieleKnoten, Liste::Knoten, 11},
        // U+2028 stays in its line, as Shift+Return types it, and ends a line for the reading.
        Listenfall{"SoftBreakEndsALineForTheReading", "[Knoten]\nA\n[Kanten]\nAA\u2028B\n",
                   Lesefehler::NurEinKnoten, Liste::Kanten, 2},
        // A and U+0308 is the letter Ä, as the window reads it; Q has no composed form.
        Listenfall{"CombiningMarkComposes", "[Knoten]\nA\u0308\n[Kanten]\nA\u0308\n",
                   Lesefehler::NurEinKnoten, Liste::Kanten, 1},
        Listenfall{"CombiningMarkWithoutComposedForm", "[Knoten]\nQ\u0308\n[Kanten]\n",
                   Lesefehler::Zusammengesetzt, Liste::Knoten, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The file line becomes three list lines. The '\' stays in the second because it did not begin a
// line of the file, where it would have been taken off. The break at the end leaves an empty third
// line, which is kept although a header follows.
TEST(Datei, ALineBreakInAListLineSplitsIt) {
    EXPECT_EQ(Gelesen("[Knoten]\nA\u2029\\[x\u0085\n[Kanten]\n").Knoten, Z({U"A", U"\\[x", U""}));
}

// The largest lists the window holds, with the most comments and places a file takes, are
// written as a file that opens again to the same; one character more is refused.
TEST(Datei, TheLargestContentIsWrittenAndOpensAgain) {
    // Fills lists and places to their limits together, and adds one long comment, since the file's
    // size limit has to hold the sum of them.
    Dateiinhalt inhalt;
    // Lines of the widest letters, each its list's longest, one with a protecting '\'.
    const std::u32string zeile(MaxZeilenlaenge - 1, U'\u4E00');
    // A full line takes MaxZeilenlaenge characters with its break, and the loop stops when one
    // more would not fit. U+4E00 counts as one list character but takes three bytes in UTF-8, more
    // for each counted character than a letter beyond U+FFFF, which takes four bytes for two.
    while ((inhalt.Kanten.size() + 1) * MaxZeilenlaenge <= MaxListenzeichen) {
        inhalt.Kanten.push_back(zeile);
    }
    // Fills what is left, without a break after it, so the list holds exactly MaxListenzeichen. If
    // the limits were 10 a line and 35 a list, three lines of 9 with their breaks would make 30,
    // and this line would take 5. Its leading '#' needs a '\' in the file, which must not count
    // against the list.
    inhalt.Kanten.push_back(
        std::u32string(MaxListenzeichen - inhalt.Kanten.size() * MaxZeilenlaenge, U'#'));
    inhalt.Knoten = inhalt.Kanten;
    // Checked before places and comment are added, so a failure here points at the lists.
    ASSERT_FALSE(PruefeGrenzen(inhalt));
    // Consecutive code points keep the letters distinct, as a second place for one letter is
    // refused. From U+10000 on each takes four bytes in UTF-8. Both coordinates have at most four
    // decimals, so rounding leaves them unchanged.
    for (std::size_t i = 0; i < MaxOrte; ++i) {
        inhalt.Orte.push_back({static_cast<Buchstabe>(0x10000 + i), 0.1234, 1});
    }
    inhalt.Kommentare.push_back(
        {Abteilung::Keine, 0, U"#" + std::u32string(MaxKommentarbytes / 3 - 1, U'\u00E4')});
    ASSERT_FALSE(PruefeGrenzen(inhalt));
    const std::string bytes = SchreibeDatei(inhalt);
    // Whatever passes PruefeGrenzen must fit into a file that LiesDatei takes; raising one of the
    // limits without MaxDateigroesse can break this.
    EXPECT_LE(bytes.size(), MaxDateigroesse);
    EXPECT_EQ(Gelesen(bytes), inhalt);

    // Starts from the full content, so a single added character passes the edge list's limit.
    Dateiinhalt mehr = inhalt;
    mehr.Kanten.back().push_back(U'x');
    EXPECT_TRUE(PruefeGrenzen(mehr));
    // SchreibeDatei still writes content beyond the limits; the refusal comes on opening.
    // PruefeGrenzen is how a caller learns of it beforehand.
    EXPECT_TRUE(std::holds_alternative<Dateifehler>(LiesDatei(SchreibeDatei(mehr))));
    // Back to the full content, so that the number of places is the one limit passed next.
    mehr = inhalt;
    // A is not among the letters from U+10000 on, so the refusal cannot come from a place given
    // twice.
    mehr.Orte.push_back({U'A', 0, 0});
    EXPECT_TRUE(PruefeGrenzen(mehr));
    EXPECT_TRUE(std::holds_alternative<Dateifehler>(LiesDatei(SchreibeDatei(mehr))));
    EXPECT_TRUE(
        std::holds_alternative<Dateifehler>(LiesDatei(std::string(MaxDateigroesse + 1, '\n'))));
}

// Pins the layout byte for byte. "#1" gets a '\' so that it does not open as a comment, and the
// empty last edge line becomes a lone '\', as a bare empty line before a header would be dropped.
// The empty line between A and Bahnhof needs no mark.
TEST(Datei, WritesAsByHand) {
    const Dateiinhalt inhalt{Z({U"A", U"", U"Bahnhof"}),
                             Z({U"AB über die Brücke", U"#1", U""}),
                             {{U'A', 0.25, 0.5}, {U'B', 1, 0}}};
    EXPECT_EQ(SchreibeDatei(inhalt),
              "# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)\n"
              "[Knoten]\nA\n\nBahnhof\n\n"
              "[Kanten]\nAB über die Brücke\n\\#1\n\\\n\n"
              "[Lage]\nA 0.2500 0.5000\nB 1.0000 0.0000\n");
}

TEST(Datei, WrittenFilesOpenUnchanged) {
    // The third content has letters that mean something at the start of a line, '[', '#' and '\',
    // and a space as a letter, both in lists and places. In the last one the comments are listed
    // in the order of the sections, Lage before Kanten, and index 4 in Knoten means after all four
    // lines, the empty last one included.
    const std::vector<Dateiinhalt> inhalte{
        {},
        {BeispielKnoten(), BeispielKanten(), {{U'A', 0.1, 0.2}, {U'F', 0.3333, 0.6667}}},
        {Z({U"", U"", U"Ä", U"😀 x", U"", U""}),
         Z({U"", U"Ä😀 ", U"[Lage]", U"\\x", U"# AB"}),
         {{U'😀', 0, 1}, {U'[', 0.5, 0.5}, {U'#', 1e-4, 1}, {U'\\', 0, 0}, {U' ', 1, 1}}},
        // Comments at every kind of place, in sections of another order.
        {Z({U"A", U"", U"B", U""}),
         Z({U"AB"}),
         {{U'A', 0.1234, 0.9999}},
         {{Keine, 0, U""},
          {Keine, 0, U"# Kopf"},
          {Knoten, 0, U"# vor A"},
          {Knoten, 2, U"# vor B"},
          {Knoten, 3, U"#"},
          {Knoten, 4, U"# nach dem leeren Ende"},
          {Knoten, 4, U""},
          {Lage, 0, U"# vor A"},
          {Lage, 1, U""},
          {Lage, 1, U"# nach A"},
          {Kanten, 1, U"# Schluss"}},
         {Knoten, Lage, Kanten}},
    };
    // Writing then opening must give equal content; the bytes are added to the message because the
    // content alone would not show which line was written wrongly.
    for (const Dateiinhalt& inhalt : inhalte) {
        const std::string bytes = SchreibeDatei(inhalt);
        EXPECT_TRUE(bytes.ends_with('\n'));
        EXPECT_EQ(Gelesen(bytes), inhalt) << bytes;
    }
}

// Files as the hand writes them, opened and saved: with a comment they come back line for
// line; what the program lays out itself (line ends, numbers, gaps without a comment, the
// header line of a file without comments) comes back in its layout.
struct Handfall {
    // Says what the file shows, and names the generated test.
    const char* name;
    std::string datei;
    std::string gespeichert;  // empty: the file itself
};

void PrintTo(const Handfall& fall, std::ostream* os) {
    *os << fall.name;
}

class DateiVonHand : public ::testing::TestWithParam<Handfall> {};

// Checks the text after one opening and saving, then that the saved text opens to the same
// content. The second check matters for rows whose layout changes: the bytes may differ, the
// meaning may not.
TEST_P(DateiVonHand, ComesBackAsWritten) {
    const Handfall& fall = GetParam();
    const std::string gespeichert = SchreibeDatei(Gelesen(fall.datei));
    EXPECT_EQ(gespeichert, fall.gespeichert.empty() ? fall.datei : fall.gespeichert);
    EXPECT_EQ(Gelesen(gespeichert), Gelesen(fall.datei));
}

// Already in the layout the program writes, with one empty line between sections and four
// decimals, so that rows built on it can expect their own bytes back.
const std::string Haus =
    "[Knoten]\nA\nB\nC\nD\nE\n\n[Kanten]\nAB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n\n[Lage]\n"
    "A 0.2000 0.9000\nB 0.8000 0.9000\nC 0.8000 0.4500\nD 0.2000 0.4500\nE 0.5000 0.1000\n";
// Has to match the line SchreibeDatei writes, character for character; with any difference it
// would open as an ordinary comment.
const std::string Kopfzeile = "# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)\n";

// The own header is written when the content has no comment. CommentOnlyInAList therefore comes
// back without it, while OwnHeaderWithAnotherComment keeps the one it came with. In
// NoCommentGetsTheOwnHeader the two empty lines above AA stay, being list lines, but gaps before
// headers become one empty line. CrLfAndPlacesInOtherForms shows the numbers settled: "1e-1 .5" is
// saved as "0.1000 0.5000".
INSTANTIATE_TEST_SUITE_P(
    Dateien, DateiVonHand,
    ::testing::Values(
        Handfall{"TopComment", "# Das Haus vom Nikolaus\n" + Haus, ""},
        Handfall{"TopCommentInParagraphsWithGaps",
                 "\n# Das Haus vom Nikolaus\n#\n\n# in einem Zug gezeichnet\n\n" + Haus, ""},
        Handfall{"CommentsBetweenSections",
                 "[Knoten]\nA\nB\n# gleich danach\n\n# Die Kanten:\n[Kanten]\nAB\nAB\n\n\n# "
                 "Wo sie liegen:\n\n[Lage]\nA 0.0000 1.0000\n",
                 ""},
        Handfall{"CommentsInAList",
                 "# Kopf\n[Knoten]\n# zuerst\nA\n\n# eine leere Zeile davor und danach\n\nB\n\\\n# "
                 "nach der leeren letzten Zeile\n[Kanten]\nAB\n# zweimal\n# ja\nAB\n\n[Lage]\n",
                 ""},
        Handfall{"CommentsAmongThePlaces",
                 "[Knoten]\nA\nB\n\n[Kanten]\n\n[Lage]\n\n# links\nA 0.1000 0.5000\n\n\n# "
                 "rechts\nB 0.9000 0.5000\n# Ende\n\n",
                 ""},
        Handfall{"SectionsInTheirOrder",
                 "# Kopf\n[Lage]\nA 0.5000 0.5000\n\n# Die Kanten zuerst\n[Kanten]\nAA\n\n[Knoten]"
                 "\nA\n# Schluss\n",
                 ""},
        Handfall{"OwnHeaderWithAnotherComment",
                 Kopfzeile + "[Knoten]\n# A fehlt\n\n[Kanten]\n\n[Lage]\n", ""},
        Handfall{"OwnHeaderAlone", Kopfzeile + Haus, ""},
        Handfall{"NoCommentGetsTheOwnHeader", "[Knoten]\nA\n[Kanten]\n\n\nAA\n[Lage]\n\n",
                 Kopfzeile + "[Knoten]\nA\n\n[Kanten]\n\n\nAA\n\n[Lage]\n"},
        Handfall{"CommentOnlyInAList", "[Knoten]\n# nur hier\n[Kanten]\n",
                 "[Knoten]\n# nur hier\n[Kanten]\n\n[Lage]\n"},
        Handfall{"CrLfAndPlacesInOtherForms",
                 "# Kopf\r\n[Knoten]  \r\nA\r\n# mitten\r\nB\r\n\r\n[Kanten]\r\n[Lage]\r\nA "
                 "0.25\t1\r\nB 1e-1 .5\r\n",
                 "# Kopf\n[Knoten]\nA\n# mitten\nB\n\n[Kanten]\n\n[Lage]\nA 0.2500 1.0000\nB "
                 "0.1000 0.5000\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Comments take part in the equality of two contents, so changing just a comment makes a different
// content.
TEST(Datei, ACommentIsPartOfTheContent) {
    const Dateiinhalt a = Gelesen("# a\n[Knoten]\n[Kanten]\n");
    // Line ends, a space after a header and empty lines in a stretch without a comment are layout
    // and make no difference.
    EXPECT_EQ(a, Gelesen("# a\r\n[Knoten] \r\n\n\n[Kanten]\r\n"));
    // Here the empty line shares its stretch with a comment, so it is kept and counts.
    EXPECT_NE(a, Gelesen("# a\n\n[Knoten]\n[Kanten]\n"));
    EXPECT_NE(a, Gelesen("# b\n[Knoten]\n[Kanten]\n"));
    // The same text in another section is another content, as the position belongs to the comment.
    EXPECT_NE(a, Gelesen("[Knoten]\n# a\n[Kanten]\n"));
    EXPECT_NE(a, Gelesen("[Knoten]\n[Kanten]\n"));
}

// A place is kept to four decimals, a five in the fifth rounded up, by the digits as
// written: the nearest double of 0.10175 lies below it.
struct Rundfall {
    // Kept as text, because a double literal would lose the digits that decide the rounding.
    const char* zahl;
    double wert;
};

// 0.12344 goes down to 0.1234 and 0.12345 up to 0.1235. The exponent is applied before rounding:
// 5e-05 is 0.00005 and gives 0.0001, 4.9E-5 is 0.000049 and gives 0. A number just above 1 is
// taken because it rounds to 1, and a zero stays zero whatever its exponent.
TEST(Datei, PlacesAreKeptToFourDecimals) {
    const std::vector<Rundfall> faelle{
        {"0.25", 0.25},      {"0.12344", 0.1234},
        {"0.12345", 0.1235}, {"0.10175", 0.1018},
        {"0.03125", 0.0313}, {"0.000049999999999999999999", 0},
        {"0.99995", 1},      {"1.0000000000000000001", 1},
        {"5e-05", 0.0001},   {"4.9E-5", 0},
        {"10e-1", 1},        {"0e999999999999999999999", 0},
        {"1e-300", 0},       {"-0", 0},
        {".5", 0.5},         {"1.", 1},
    };
    for (const Rundfall& fall : faelle) {
        // The same number stands for x and y, so both are checked with one row.
        const Dateiinhalt inhalt =
            Gelesen(std::string("[Knoten]\n[Kanten]\n[Lage]\nA ") + fall.zahl + " " + fall.zahl);
        // Fatal, since the next line takes the first place, and a refused file gives none.
        ASSERT_EQ(inhalt.Orte.size(), 1U) << fall.zahl;
        EXPECT_EQ(inhalt.Orte[0], (Ort{U'A', fall.wert, fall.wert})) << fall.zahl;
    }
}

// Here the places come as doubles, not as text: 2/3 is written as 0.6667, 1e-9 as 0.0000, and
// 0.99996 rounds up to 1.0000, which is still in range on opening. The comment "#" keeps the
// program's own header out of the expected text.
TEST(Datei, PlacesAreWrittenWithFourDecimals) {
    const Dateiinhalt inhalt{
        {},
        {},
        {{U'A', 1.0 / 3, 2.0 / 3}, {U'B', 1e-9, 0.00005}, {U'C', 0.99996, 0.30000000000000004}},
        {{Keine, 0, U"#"}}};
    const std::string datei = SchreibeDatei(inhalt);
    EXPECT_EQ(datei,
              "#\n[Knoten]\n\n[Kanten]\n\n[Lage]\nA 0.3333 0.6667\nB 0.0000 0.0001\nC 1.0000 "
              "0.3000\n");
    // One saving settles the numbers: opening and saving again must not move a place any further.
    EXPECT_EQ(SchreibeDatei(Gelesen(datei)), datei);
}

}  // namespace
}  // namespace eulerkreis::testing
