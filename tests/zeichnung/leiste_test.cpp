// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing with its bar, driven as a user drives them: buttons clicked, the pace slider
// moved, keys pressed in the drawing, and what the text line, the picture and screen
// readers then show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "zeichnung/widgets/ablaufleiste.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung_test_support.h"

namespace eulerkreis::testing {
namespace {

using zeichnung::Ablaufleiste;
using zeichnung::GraphZeichnung;
using zeichnung::Szene;

class MitLeiste : public ::testing::Test {
protected:
    MitLeiste() : zeichnung(new GraphZeichnung(&fenster)), leiste(new Ablaufleiste(zeichnung)) {
        auto* spalte = new QVBoxLayout(&fenster);
        spalte->addWidget(zeichnung, 1);
        spalte->addWidget(leiste);
        fenster.resize(560, 520);
    }
    void Zeige(const Zeilen& knoten, const Zeilen& kanten) {
        zeichnung->Szene().SetzeListen(knoten, kanten);
        zeichnung->Szene().FolgeSofort();
    }
    QAbstractButton* Knopf(const char* name) const {
        auto* knopf = leiste->findChild<QAbstractButton*>(QString::fromLatin1(name));
        EXPECT_NE(knopf, nullptr) << name;
        return knopf;
    }
    QSlider* Tempo() const { return leiste->findChild<QSlider*>(QStringLiteral("Tempo")); }
    QString Textzeile() const {
        return zeichnung->findChild<QLabel*>(QStringLiteral("Textzeile"))->text();
    }
    const Ablauf& Lauf() const { return zeichnung->Szene().Wiedergegeben().Ablauf(); }

    QWidget fenster;
    GraphZeichnung* zeichnung;
    Ablaufleiste* leiste;
};

// ---- The text line and the picture agree while a walk plays --------------------------------

// Every time the picture changes during a walk, the step the text line names is the step
// the picture has reached; the pairs that disagree are kept.
class Gleichlauf {
public:
    explicit Gleichlauf(GraphZeichnung& z) {
        const QLabel* zeile = z.findChild<QLabel*>(QStringLiteral("Textzeile"));
        QObject::connect(&z.Szene(), &Szene::BildGeaendert, &z, [zeile, &z, this] {
            static const QRegularExpression schritt(QStringLiteral("^Schritt (\\d+) von"));
            const QRegularExpressionMatch treffer = schritt.match(zeile->text());
            const int gezeichnet = static_cast<int>(std::floor(z.Szene().Inhalt().Fortschritt));
            if (treffer.hasMatch() && treffer.captured(1).toInt() != gezeichnet) {
                abweichungen.append(zeile->text() +
                                    QStringLiteral(" / gezeichnet: %1").arg(gezeichnet));
            }
        });
    }
    QStringList abweichungen;
};

TEST_F(MitLeiste, TheTextLineNamesTheStepTheDrawingShowsWhenThePaceChanges) {
    fenster.show();
    Zeige(BeispielKnoten(), BeispielKanten());
    Gleichlauf gleichlauf(*zeichnung);
    Tempo()->setValue(0);  // slowest: a step a second
    zeichnung->Szene().MarkiereKreis();
    Knopf("WieVieleWege")->click();
    Knopf("VorigerWeg")->click();  // the way before the one found, played from its start
    ASSERT_TRUE(Lauf().Spielt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lauf().Aktuell() >= 2; }, 5000));
    QTest::keyClick(Tempo(), Qt::Key_End);  // the fastest pace, mid-walk
    EXPECT_TRUE(Lauf().Spielt()) << Textzeile().toStdString();
    EXPECT_LE(Lauf().Aktuell(), 3) << "the pace changes, not the step";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Lauf().Spielt(); }, 5000));
    EXPECT_TRUE(Textzeile().startsWith(u"Schritt 10 von 10"));
    EXPECT_TRUE(gleichlauf.abweichungen.isEmpty())
        << gleichlauf.abweichungen.join(u'\n').toStdString();
}

}  // namespace
}  // namespace eulerkreis::testing
