// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// How the sentences write counts: as they are up to four digits, grouped from five on in
// the installed language's way, and past 15 digits with a power of ten.
#include <gtest/gtest.h>

#include "saetze_probe.h"

namespace eulerkreis::testing {
namespace {

TEST(Zahlwort, NumbersInSentencesTable) {
    Ganzzahl hundertFakultaet;
    mpz_fac_ui(hundertFakultaet.get_mpz_t(), 100);
    struct Fall {
        Ganzzahl zahl;
        bool englisch;
        std::u32string_view text;
    };
    const Fall faelle[] = {
        {4096, false, U"4096"},
        {9999, false, U"9999"},
        {10000, false, U"10.000"},
        {36288000, false, U"36.288.000"},
        {36288000, true, U"36,288,000"},
        {Ganzzahl("999999999999999"), false, U"999.999.999.999.999"},
        {Ganzzahl("1349999999999999"), false, U"1.349.999.999.999.999 (etwa 1,3 · 10^15)"},
        {Ganzzahl("9960000000000000"), true, U"9,960,000,000,000,000 (about 1.0 · 10^16)"},
        {4096, true, U"4096"},
    };
    for (const Fall& f : faelle) {
        std::optional<AufEnglisch> englisch;
        if (f.englisch) {
            englisch.emplace();
        }
        EXPECT_EQ(U32(sprache::Zahlwort(f.zahl)), f.text);
    }
    const std::u32string fakultaet = U32(sprache::Zahlwort(hundertFakultaet));
    EXPECT_EQ(fakultaet.substr(0, 8), U"93.326.2");
    EXPECT_EQ(fakultaet.size(), 158 + 52 + std::u32string_view(U" (etwa 9,3 · 10^157)").size());
    EXPECT_TRUE(fakultaet.ends_with(U".000 (etwa 9,3 · 10^157)"));

    // Small counts: grouped from five digits on as well.
    EXPECT_EQ(U32(sprache::Zahl(4096)), U"4096");
    EXPECT_EQ(U32(sprache::Zahl(65536)), U"65.536");
    const AufEnglisch englisch;
    EXPECT_EQ(U32(sprache::Zahl(65536)), U"65,536");
}

// A plural form is chosen by the count, also for counts past the range of int.
TEST(Zahlwort, PluralFormOfAHugeCount) {
    EXPECT_EQ(sprache::Zaehlform(1), 1);
    EXPECT_EQ(sprache::Zaehlform(44), 44);
    EXPECT_EQ(sprache::Zaehlform(Ganzzahl("100000000000000000001")), 1000001);
    EXPECT_EQ(U32(sprache::Wegzahltext(U'A', 0, {Ganzzahl("100000000000000000001"), true})),
              U"100.000.000.000.000.000.001 (etwa 1,0 · 10^20) Wege ab A");
}

TEST(Zahlwort, CountsOfWaysInTheBarAndAfterAWalk) {
    const Wegzahl vieleWege{Ganzzahl("36288000"), true};
    EXPECT_EQ(U32(sprache::Wegzahltext(U'D', 0, vieleWege)), U"36.288.000 Wege ab D");
    EXPECT_EQ(U32(sprache::Wegzahltext(U'A', 0, {1, true})), U"1 Weg ab A");
    EXPECT_EQ(U32(sprache::Wegzahltext(U'A', 0, {40000, false})), U"Mehr als 40.000 Wege ab A");
    EXPECT_EQ(U32(sprache::Wegfundtext(12345, vieleWege, 1, true)),
              U"Das war Weg 12.345 von 36.288.000. Das ist dein erster Weg.");
    EXPECT_EQ(U32(sprache::Wegfundtext(17, vieleWege, 3, true)),
              U"Das war Weg 17 von 36.288.000. Du hast jetzt 3 verschiedene Wege gefunden.");
    EXPECT_EQ(U32(sprache::Wegfundtext(17, vieleWege, 3, false)),
              U"Das war Weg 17 von 36.288.000. Diesen Weg hattest du schon.");
    EXPECT_EQ(U32(sprache::Wegfundtext(0, vieleWege, 3, true)), U"");
    EXPECT_EQ(U32(sprache::Wegfundtext(17, {40000, false}, 3, true)), U"");
    const AufEnglisch englisch;
    EXPECT_EQ(U32(sprache::Wegzahltext(U'D', 17, vieleWege)), U"Way 17 of 36,288,000 from D");
}

}  // namespace
}  // namespace eulerkreis::testing
