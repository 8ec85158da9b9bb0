// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Files whose edges are arrows: [Pfeile] in place of [Kanten], read, written and refused.
#include <gtest/gtest.h>

#include <random>

#include "graph/datei.h"
#include "graph_test_support.h"

namespace eulerkreis::testing {
namespace {

// Reads with arrows switched on. The result holds either the contents or an error, so each test
// asserts which one it is before std::get, which throws on the wrong alternative.
std::variant<Dateiinhalt, Dateifehler> Datei(const std::string& bytes) {
    return LiesDatei(bytes, Pfeilabteilung::Lesen);
}

// A reader that shows no arrows (the window today) refuses the file with the message of a
// section it does not know, as an older version does.
TEST(Pfeildatei, ReadOnlyWhenAsked) {
    const auto gelesen = LiesDatei("[Knoten]\nA\nB\n\n[Pfeile]\nAB\n");
    ASSERT_TRUE(std::holds_alternative<Dateifehler>(gelesen));
    EXPECT_EQ(
        std::get<Dateifehler>(gelesen),
        (Dateifehler{.Art = Dateifehlerart::UnbekannteAbteilung, .Zeile = 5, .Kopf = U"[Pfeile]"}));
}

TEST(Pfeildatei, ArrowsReadFromTheirOwnSection) {
    // The two spaces after the heading are deliberate: it must still be recognised with trailing
    // blanks.
    const auto gelesen = Datei("[Knoten]\nA\nB\n\n[Pfeile]  \nAB Einbahnstraße\nBA\n");
    ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(gelesen));
    const Dateiinhalt& inhalt = std::get<Dateiinhalt>(gelesen);
    EXPECT_TRUE(inhalt.Pfeile);
    // The words after the two letters stay part of the line, so the list holds the text as
    // written, not a parsed edge.
    EXPECT_EQ(inhalt.Kanten, Z({U"AB Einbahnstraße", U"BA"}));
    // The same lines under [Kanten] are edges, as ever.
    const auto kanten = Datei("[Knoten]\nA\nB\n\n[Kanten]\nAB Einbahnstraße\nBA\n");
    ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(kanten));
    EXPECT_FALSE(std::get<Dateiinhalt>(kanten).Pfeile);
    EXPECT_EQ(std::get<Dateiinhalt>(kanten).Kanten, inhalt.Kanten);
}

TEST(Pfeildatei, EdgesAndArrowsInOneFileAreRefused) {
    struct Fall {
        const char* name;
        std::string datei;
        Dateifehler fehler;
    };
    // Where two sections clash, the error names the later heading and its line, whichever kind
    // came first. With neither present it names [Kanten] and sets no line, as there is none to
    // point to.
    const Fall faelle[] = {
        {"both",
         "[Knoten]\nA\n[Kanten]\nAA\n[Pfeile]\nAA\n",
         {.Art = Dateifehlerart::DoppelteAbteilung, .Zeile = 5, .Kopf = U"[Pfeile]"}},
        {"both the other way",
         "[Pfeile]\nAA\n[Knoten]\n[Kanten]\n",
         {.Art = Dateifehlerart::DoppelteAbteilung, .Zeile = 4, .Kopf = U"[Kanten]"}},
        {"arrows twice",
         "[Pfeile]\n[Pfeile]\n[Knoten]\n",
         {.Art = Dateifehlerart::DoppelteAbteilung, .Zeile = 2, .Kopf = U"[Pfeile]"}},
        {"neither",
         "[Knoten]\nA\n",
         {.Art = Dateifehlerart::FehlendeAbteilung, .Kopf = U"[Kanten]"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto gelesen = Datei(f.datei);
        ASSERT_TRUE(std::holds_alternative<Dateifehler>(gelesen));
        EXPECT_EQ(std::get<Dateifehler>(gelesen), f.fehler);
    }
}

TEST(Pfeildatei, WrittenWithTheArrowsHead) {
    Dateiinhalt inhalt{Z({U"A", U"B"}), Z({U"AB", U"BA", U"AA"}), {{U'A', 0.25, 0.5}}};
    inhalt.Pfeile = true;
    EXPECT_EQ(SchreibeDatei(inhalt),
              "# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)\n"
              "[Knoten]\nA\nB\n\n[Pfeile]\nAB\nBA\nAA\n\n[Lage]\nA 0.2500 0.5000\n");
    inhalt.Pfeile = false;
    // The line breaks on both sides match the heading only as a line of its own.
    EXPECT_NE(SchreibeDatei(inhalt).find("\n[Kanten]\n"), std::string::npos);
}

// Every directed file written opens again identical: lists with the lines that need a '\',
// comments at every kind of place, the sections in every order.
TEST(Pfeildatei, EveryWrittenFileOpensAgainIdentical) {
    // A fixed seed gives the same 300 files on every run, so a failing round can be repeated.
    std::mt19937 zufall(2529);
    // Some of these look like a heading, a comment or the escape itself, and some are no valid
    // edge: the round trip treats them as plain text.
    const std::u32string_view zeilen[] = {U"A",      U"AB", U"BA", U"AA", U"",
                                          U"[Lage]", U"#",  U"\\", U"😀Ä", U"AB über die Brücke"};
    // Arrows have no section value of their own here; they take the place of Kanten, and the
    // Pfeile flag picks the heading.
    const Abteilung ordnungen[][3] = {{Abteilung::Knoten, Abteilung::Kanten, Abteilung::Lage},
                                      {Abteilung::Kanten, Abteilung::Knoten, Abteilung::Lage},
                                      {Abteilung::Lage, Abteilung::Kanten, Abteilung::Knoten}};
    for (int runde = 0; runde < 300; ++runde) {
        Dateiinhalt inhalt;
        inhalt.Pfeile = true;
        for (Zeilen* liste : {&inhalt.Knoten, &inhalt.Kanten}) {
            // The count is drawn once, 0 to 5, so empty lists occur too.
            for (int i = static_cast<int>(zufall() % 6); i > 0; --i) {
                liste->emplace_back(zeilen[zufall() % std::size(zeilen)]);
            }
        }
        for (int i = static_cast<int>(zufall() % 3); i > 0; --i) {
            // Coordinates are whole ten-thousandths, both ends included. Four written decimals
            // therefore lose nothing: 1234 / 10000 is written 0.1234 and reads back as the same
            // double.
            inhalt.Orte.push_back({static_cast<Buchstabe>(U'A' + inhalt.Orte.size()),
                                   static_cast<double>(zufall() % 10001) / 10000,
                                   static_cast<double>(zufall() % 10001) / 10000});
        }
        const auto& ordnung = ordnungen[zufall() % std::size(ordnungen)];
        std::copy(std::begin(ordnung), std::end(ordnung), inhalt.Reihenfolge.begin());
        // This must follow the filling of the lists, because the second comment's position is the
        // final number of arrows, after the last one.
        if (zufall() % 2 == 0) {
            inhalt.Kommentare = {{Abteilung::Keine, 0, U"# Einbahnstraßen"},
                                 {Abteilung::Kanten, inhalt.Kanten.size(), U"# Ende"}};
        }
        const std::string bytes = SchreibeDatei(inhalt);
        // No line or comment drawn above contains this text, so finding it would mean the wrong
        // heading was written.
        ASSERT_EQ(bytes.find("[Kanten]"), std::string::npos) << bytes;
        const auto gelesen = LiesDatei(bytes, Pfeilabteilung::Lesen);
        ASSERT_TRUE(std::holds_alternative<Dateiinhalt>(gelesen)) << bytes;
        EXPECT_EQ(std::get<Dateiinhalt>(gelesen), inhalt) << bytes;
        // Writing the read contents again must give the same bytes.
        EXPECT_EQ(SchreibeDatei(std::get<Dateiinhalt>(gelesen)), bytes);
    }
}

}  // namespace
}  // namespace eulerkreis::testing
