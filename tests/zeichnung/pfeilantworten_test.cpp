// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The scene's answers when the edges are arrows: "Doppelt gehen" marks and appends an arrow
// once for every extra drive, "Ergänzen" the new arrows from where they start; "Wie viele
// Wege?" counts along the arrows, exactly at every size, and steps through the ways.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <utility>
#include <vector>

#include "graph/ganzzahl.h"
#include "graph/pfeilbeispiele.h"
#include "graph/pfeile.h"
#include "zeichnung/szene/szene.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Kantenpaare;
using zeichnung::Szene;

// The lists read as arrows (or as edges), taken in at once.
void Lies(Szene& szene, const Zeilen& knoten, const Zeilen& kanten, bool pfeile = true) {
    szene.SetzeListen(knoten, kanten, pfeile);
    szene.FolgeSofort();
}

void Lies(Szene& szene, Pfeilbeispiel beispiel) {
    const Dateiinhalt& inhalt = PfeilbeispielNamens(beispiel).Inhalt;
    Lies(szene, inhalt.Knoten, inhalt.Kanten);
}

// What "Übernehmen" hands on.
Kantenpaare Uebernommen(Szene& szene) {
    Kantenpaare kanten;
    QObject::connect(&szene, &Szene::AntwortUebernehmen, &szene,
                     [&kanten](const Kantenpaare& k) { kanten = k; });
    szene.UebernimmAntwort();
    return kanten;
}

// The town: K has one arrow more out, P one more in. A round trip drives P → M → K twice;
// one new arrow P → K closes it. Four times from A to B and once back: the way back three
// times more. The same lines as edges pair the odd letters instead.
TEST(Pfeilantworten, EachExtraDriveIsMarkedAndAppendedFromWhereTheArrowStarts) {
    const Dateiinhalt& stadt = PfeilbeispielNamens(Pfeilbeispiel::Stadt).Inhalt;
    const Zeilen hinKnoten = Z({U"A", U"B"});
    const Zeilen hinKanten = Z({U"AB", U"AB", U"AB", U"AB", U"BA"});
    struct Fall {
        const char* name;
        Zeilen knoten, kanten;
        bool pfeile;
        Szene::Antwort antwort;
        std::vector<int> zweimal;
        std::vector<std::pair<int, int>> neu;
        Kantenpaare angehaengt;
    };
    const Fall faelle[] = {
        {"town, twice",
         stadt.Knoten,
         stadt.Kanten,
         true,
         Szene::Antwort::DoppeltGehen,
         {1, 6},
         {},
         {{U'M', U'K'}, {U'P', U'M'}}},
        {"town, a new arrow",
         stadt.Knoten,
         stadt.Kanten,
         true,
         Szene::Antwort::Ergaenzen,
         {},
         {{5, 2}},
         {{U'P', U'K'}}},
        {"back three times more",
         hinKnoten,
         hinKanten,
         true,
         Szene::Antwort::DoppeltGehen,
         {4, 4, 4},
         {},
         {{U'B', U'A'}, {U'B', U'A'}, {U'B', U'A'}}},
        {"three new arrows back",
         hinKnoten,
         hinKanten,
         true,
         Szene::Antwort::Ergaenzen,
         {},
         {{1, 0}, {1, 0}, {1, 0}},
         {{U'B', U'A'}, {U'B', U'A'}, {U'B', U'A'}}},
        {"as edges, once more",
         hinKnoten,
         hinKanten,
         false,
         Szene::Antwort::DoppeltGehen,
         {0},
         {},
         {{U'A', U'B'}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Szene szene;
        Lies(szene, f.knoten, f.kanten, f.pfeile);
        szene.MarkierePruefung();
        ASSERT_TRUE(szene.AntwortenMoeglich());
        szene.ZeigeAntwort(f.antwort);
        EXPECT_EQ(szene.Inhalt().Zweimal, f.zweimal);
        EXPECT_EQ(szene.Inhalt().Neu, f.neu);
        EXPECT_EQ(szene.VorgeschlageneKanten(), f.angehaengt);
        EXPECT_EQ(Uebernommen(szene), f.angehaengt);
    }
}

// Where no way along the arrows leads back, nothing is marked and nothing can be appended;
// a graph of arrows with a circuit offers no answer at all.
TEST(Pfeilantworten, NoDriveWhereTheArrowsDoNotLeadBack) {
    Szene szene;
    Lies(szene, Z({U"A", U"B", U"C"}), Z({U"AB", U"BC"}));
    szene.MarkierePruefung();
    ASSERT_TRUE(szene.AntwortenMoeglich());
    szene.ZeigeAntwort(Szene::Antwort::DoppeltGehen);
    EXPECT_TRUE(szene.Inhalt().Zweimal.empty());
    EXPECT_TRUE(Uebernommen(szene).empty());
    Lies(szene, Z({U"A", U"B", U"C"}), Z({U"AB", U"BC", U"CA"}));
    szene.MarkierePruefung();
    EXPECT_FALSE(szene.AntwortenMoeglich());
}

// German digits in groups of three, as the count writes them in full.
QString Gruppiert(const Ganzzahl& zahl) {
    const QString ziffern = QString::fromStdString(zahl.get_str());
    QString text;
    for (qsizetype i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) {
            text += u'.';
        }
        text += ziffern[i];
    }
    return text;
}

// The circuit the search finds along the arrows, played.
void SpieleKreis(Szene& szene) {
    TWeg kreis;
    ASSERT_TRUE(SuchePfeilkreis(szene.Stand().Graph(), kreis));
    szene.MarkiereKreis(kreis);
    ASSERT_TRUE(szene.WegeZaehlbar());
}

// The walk shown goes along the arrows, each once.
void FolgtDenPfeilen(const Szene& szene) {
    const TGraph& g = szene.Stand().Graph();
    const std::vector<int>& kanten = szene.Inhalt().KanteJeSchritt;
    ASSERT_EQ(static_cast<int>(kanten.size()), g.AnzKanten);
    for (std::size_t i = 1; i < kanten.size(); ++i) {
        EXPECT_EQ(g.Kanten[kanten[i]].Anfang, g.Kanten[kanten[i - 1]].Ende) << "step " << i;
    }
}

// A lock with k digits whose codes of two digits are the arrows: (k!)^k / k^2 circuits by
// the de Bruijn count, each cut open at every one of the k arrows out of the start.
Ganzzahl WegeDesSchlosses(unsigned long k) {
    Ganzzahl fakultaet = 1;
    for (unsigned long i = 2; i <= k; ++i) {
        fakultaet *= i;
    }
    Ganzzahl potenz;
    mpz_pow_ui(potenz.get_mpz_t(), fakultaet.get_mpz_t(), k);
    return potenz / (k * k) * k;
}

// Three digits: 72 ways from the start, the one played among them, one back and on again.
TEST(Pfeilantworten, TheWaysOfTheSmallLockAreCountedAndSteppedThrough) {
    Szene szene;
    Lies(szene, Pfeilbeispiel::DreiZiffern);
    SpieleKreis(szene);
    const std::vector<int> gespielt = szene.Inhalt().KanteJeSchritt;
    szene.ZaehleWege();
    ASSERT_EQ(WegeDesSchlosses(3), 72);
    const QRegularExpression muster(QStringLiteral("^Weg (\\d+) von 72 ab 0$"));
    const QRegularExpressionMatch treffer = muster.match(szene.Wegzahl());
    ASSERT_TRUE(treffer.hasMatch()) << szene.Wegzahl().toStdString();
    const int nummer = treffer.captured(1).toInt();
    const bool vor = nummer < 72;
    ASSERT_TRUE(szene.HatNachbarweg(vor));
    szene.ZeigeNachbarweg(vor);
    const QString andere = QStringLiteral("Weg %1 von 72 ab 0").arg(nummer + (vor ? 1 : -1));
    EXPECT_EQ(szene.Wegzahl(), andere);
    EXPECT_TRUE(szene.Textzeile().startsWith(andere + u'.')) << szene.Textzeile().toStdString();
    EXPECT_NE(szene.Inhalt().KanteJeSchritt, gespielt);
    FolgtDenPfeilen(szene);
    szene.ZeigeNachbarweg(!vor);
    EXPECT_EQ(szene.Inhalt().KanteJeSchritt, gespielt);
    EXPECT_EQ(szene.Wegzahl(), QStringLiteral("Weg %1 von 72 ab 0").arg(nummer));
}

// Ten digits: 65 digits of ways, written in full with the power of ten, never a lower
// bound; the next way is one along the arrows too.
TEST(Pfeilantworten, TheBigLockIsCountedExactly) {
    Szene szene;
    Lies(szene, Pfeilbeispiel::Zahlenschloss);
    SpieleKreis(szene);
    szene.ZaehleWege();
    const QString zahl = szene.Wegzahl();
    EXPECT_TRUE(zahl.contains(u" von " + Gruppiert(WegeDesSchlosses(10)) + u" (etwa "))
        << zahl.toStdString();
    EXPECT_TRUE(zahl.endsWith(u" ab 0")) << zahl.toStdString();
    EXPECT_FALSE(zahl.contains(QStringLiteral("Mehr als")));
    ASSERT_TRUE(szene.HatNachbarweg(true) || szene.HatNachbarweg(false));
    szene.ZeigeNachbarweg(szene.HatNachbarweg(true));
    EXPECT_NE(szene.Wegzahl(), zahl);
    FolgtDenPfeilen(szene);
}

}  // namespace
}  // namespace eulerkreis::testing
