// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The core's reading of a line on the table the window's tests read too
// (tests/zeilenlesungen.h): from the text as it comes in, from a file written by hand
// holding it, and from the file the program writes of the list that holds it.
#include <gtest/gtest.h>

#include "graph/datei.h"
#include "graph/texte.h"
#include "graph/zeilentext.h"
#include "tests/zeilenlesungen.h"

namespace eulerkreis::testing {

void PrintTo(const Zeilenlesung& fall, std::ostream* os) {
    *os << fall.name;
}

namespace {

class Zeilentabelle : public ::testing::TestWithParam<Zeilenlesung> {};

std::string Utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// The reading of the edge lines `kanten` (as a list or a file holds them), as the table
// gives it.
void LiestWieDieTabelle(const Zeilenlesung& fall, const Zeilen& kanten) {
    EXPECT_EQ(ZeilenZumLesen(kanten), fall.gelesen);
    TGraph g;
    const LeseErgebnis e =
        LiesGraph(ZeilenZumLesen(InZeilen(ZeilenKnoten)), ZeilenZumLesen(kanten), g);
    EXPECT_EQ(e.Fehler, fall.fehler) << "line " << e.Zeile;
    if (!e.Ok()) {
        EXPECT_EQ(e.InListe, Liste::Kanten);
        EXPECT_EQ(e.Zeile, fall.zeile);
        return;
    }
    ASSERT_EQ(g.AnzKanten, fall.kantenzahl);
    EXPECT_EQ(std::u32string({g.Kanten[0].Anfang, g.Kanten[0].Ende}), fall.ersteKante);
}

TEST_P(Zeilentabelle, TheTextReadsAsTheTableSays) {
    const Zeilenlesung& fall = GetParam();
    // A list takes the text in with its line breaks made its own.
    LiestWieDieTabelle(fall, InZeilen(MitZeilenumbruechen(fall.kanten)));
    EXPECT_EQ(InZeilen(MitZeilenumbruechen(fall.kanten)), InZeilen(fall.kanten));
}

// A file holding the text as it came: read alike, but for a CR that is not a line end,
// which a file refuses as a fault of its format.
TEST_P(Zeilentabelle, AFileHoldingTheTextReadsAlike) {
    const Zeilenlesung& fall = GetParam();
    const std::string bytes =
        "[Knoten]\n" + Utf8(ZeilenKnoten) + "\n[Kanten]\n" + Utf8(fall.kanten) + "\n";
    const auto gelesen = LiesDatei(bytes);
    const bool einsamerWagenruecklauf = [&] {
        for (std::size_t i = 0; i < fall.kanten.size(); ++i) {
            if (fall.kanten[i] == U'\r' &&
                (i + 1 == fall.kanten.size() || fall.kanten[i + 1] != U'\n')) {
                return true;
            }
        }
        return false;
    }();
    if (einsamerWagenruecklauf) {
        EXPECT_TRUE(std::holds_alternative<Dateifehler>(gelesen));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(gelesen));
    LiestWieDieTabelle(fall, std::get<Dateiinhalt>(gelesen).Kanten);
}

// The list that holds the text, written by the program, opens to the same list.
TEST_P(Zeilentabelle, TheWrittenListOpensToTheSameReading) {
    const Zeilenlesung& fall = GetParam();
    const Dateiinhalt inhalt{
        InZeilen(ZeilenKnoten), InZeilen(MitZeilenumbruechen(fall.kanten)), {}};
    ASSERT_FALSE(PruefeGrenzen(inhalt));
    const auto gelesen = LiesDatei(SchreibeDatei(inhalt));
    ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(gelesen));
    EXPECT_EQ(std::get<Dateiinhalt>(gelesen).Kanten, inhalt.Kanten);
    LiestWieDieTabelle(fall, std::get<Dateiinhalt>(gelesen).Kanten);
}

INSTANTIATE_TEST_SUITE_P(Lesungen, Zeilentabelle, ::testing::ValuesIn(Zeilenlesungen()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eulerkreis::testing
