// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window after "Nein" with one-way streets: "Doppelt gehen" and "Ergänzen"
// along the arrows, applied as one step in the arrows' direction and taken back by one
// Ctrl+Z; and how many ways open the lock with three digits, stepped through under the
// drawing.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <vector>

#include "dokument/dokument.h"
#include "tests/ui/fensterprobe.h"
#include "ui/befehle.h"

using eulerkreis::ui::TForm1;
using eulerkreis::zeichnung::GraphZeichnung;
using fensterprobe::Klick;

namespace {

// The town's one-way streets: K has one arrow more out than in, P one more in than out.
const QString StadtKnoten = QStringLiteral("B\nM\nK\nR\nS\nP\n");
const QString StadtKanten = QStringLiteral("BM\nMK\nKR\nRB\nMS\nSP\nPM\nKP\n");
const QString Ja = QStringLiteral("Ja, es gibt einen Eulerkreis!");
const QString Nein = QStringLiteral("Nein, es gibt keinen Eulerkreis!");

}  // namespace

class PfeilantwortenTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;
    GraphZeichnung* z_ = nullptr;

    QAbstractButton* Taste(const char* name) const { return f_.Taste(name); }
    QString Kanten() const { return form_->M_Kanten->toPlainText(); }
    // The lists typed, and the switch "Einbahnstraßen" clicked on.
    void Einbahn(const QString& knoten, const QString& kanten) {
        f_.Setze(knoten, kanten);
        auto* schalter = form_->findChild<QCheckBox*>(QStringLiteral("einbahnstrassen"));
        QVERIFY(schalter);
        QVERIFY(!schalter->isChecked());
        Klick(schalter);
        f_.Folge();
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(z_->Szene().Stand().Pfeile());
    }
    // The way shown goes along the arrows.
    void FolgtDenPfeilen() {
        const auto& g = z_->Szene().Stand().Graph();
        const std::vector<int> kanten = z_->Szene().Inhalt().KanteJeSchritt;
        QCOMPARE(static_cast<int>(kanten.size()), g.AnzKanten);
        for (std::size_t i = 1; i < kanten.size(); ++i) {
            QCOMPARE(g.Kanten[kanten[i]].Anfang, g.Kanten[kanten[i - 1]].Ende);
        }
    }

private Q_SLOTS:
    void init() {
        QVERIFY(f_.Oeffne(QSize(760, 440)));
        form_ = f_.form.get();
        z_ = f_.zeichnung;
        QVERIFY(z_);
    }
    void cleanup() { f_.Schliesse(); }

    // P has one arrow more in, K one more out. The round trip drives P → M → K twice; the new
    // arrow runs from P to K. Each answer names its arrows, appends them as lines from where
    // they start, and after it the check says yes; one Ctrl+Z takes the lines back and
    // leaves the streets one-way.
    void bothAnswersAppendTheArrowsInTheirDirection() {
        struct Fall {
            const char* taste;
            QStringList genannt;  // arrows the sentence names
            std::vector<int> zweimal;
            int neu;
            QString angehaengt;
        };
        const Fall faelle[] = {
            {"DoppeltGehen",
             {QStringLiteral("M → K"), QStringLiteral("P → M")},
             {1, 6},
             0,
             QStringLiteral("MK\nPM\n")},
            {"Ergaenzen", {QStringLiteral("P → K")}, {}, 1, QStringLiteral("PK\n")},
        };
        for (const Fall& f : faelle) {
            f_.Setze({}, {});
            form_->Dokument->SetzePfeile(false);
            Einbahn(StadtKnoten, StadtKanten);
            Klick(form_->Button1);
            QCOMPARE(f_.Ausgabe(), Nein);
            // The finding along the arrows, in the drawing and with the output.
            const QString befund = QStringLiteral("Mehr Pfeile hinein als hinaus: P (1 mehr).");
            QVERIFY2(z_->Szene().Textzeile().startsWith(befund),
                     qPrintable(z_->Szene().Textzeile()));
            QVERIFY2(form_->T_Ausgabe->toolTip().contains(befund),
                     qPrintable(form_->T_Ausgabe->toolTip()));
            Klick(Taste(f.taste));
            const QString zeile = z_->Szene().Textzeile();
            for (const QString& pfeil : f.genannt) {
                QVERIFY2(zeile.contains(pfeil), qPrintable(zeile));
            }
            QCOMPARE(z_->Szene().Inhalt().Zweimal, f.zweimal);
            QCOMPARE(static_cast<int>(z_->Szene().Inhalt().Neu.size()), f.neu);
            const int schritte = form_->Dokument->Verlauf().index();
            Klick(Taste("Uebernehmen"));
            QCOMPARE(form_->Dokument->Verlauf().index(), schritte + 1);
            QCOMPARE(Kanten(), StadtKanten + f.angehaengt);
            f_.Folge();
            Klick(form_->Button1);
            QCOMPARE(f_.Ausgabe(), Ja);
            QVERIFY(z_->Szene().Stand().Befund().HatEulerkreis());
            z_->setFocus();
            QTest::keyClick(z_, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(Kanten(), StadtKanten);
            QVERIFY(form_->Dokument->Pfeile());
        }
    }

    // Three digits, every code of two of them an arrow: by the de Bruijn count
    // (3!)^3 / 3^2 = 24 circuits, each cut open at the 3 arrows out of 0: 72 ways from 0.
    // "Finde" plays one along the arrows; the bar steps to way 2 and back to it.
    void theWaysOfTheSmallLockAreCountedAndSteppedThrough() {
        QString kanten;
        for (const QChar a : QStringLiteral("012")) {
            for (const QChar b : QStringLiteral("012")) {
                kanten += QString(a) + b + u'\n';
            }
        }
        Einbahn(QStringLiteral("0\n1\n2\n"), kanten);
        Klick(form_->B_SucheWeg);
        FolgtDenPfeilen();
        const std::vector<int> gefunden = z_->Szene().Inhalt().KanteJeSchritt;
        Klick(Taste("WieVieleWege"));
        auto* zahl = form_->findChild<QLabel*>(QStringLiteral("Wegzahl"));
        auto* vor = form_->findChild<QToolButton*>(QStringLiteral("NaechsterWeg"));
        auto* zurueck = form_->findChild<QToolButton*>(QStringLiteral("VorigerWeg"));
        QVERIFY(zahl && vor && zurueck);
        const int wege = 6 * 6 * 6 / (3 * 3) * 3;
        const QRegularExpression muster(QStringLiteral("^Weg (\\d+) von %1 ab 0$").arg(wege));
        const QRegularExpressionMatch treffer = muster.match(zahl->text());
        QVERIFY2(treffer.hasMatch(), qPrintable(zahl->text()));
        const int nummer = treffer.captured(1).toInt();
        const auto zeigt = [&](int n) {
            return zahl->text() == QStringLiteral("Weg %1 von %2 ab 0").arg(n).arg(wege);
        };
        int jetzt = nummer;
        while (jetzt != 2) {
            Klick(jetzt > 2 ? zurueck : vor);
            jetzt += jetzt > 2 ? -1 : 1;
            QVERIFY2(zeigt(jetzt), qPrintable(zahl->text()));
            FolgtDenPfeilen();
        }
        QVERIFY(z_->Szene().Textzeile().startsWith(QStringLiteral("Weg 2 von 72 ab 0.")));
        while (jetzt != nummer) {
            Klick(jetzt < nummer ? vor : zurueck);
            jetzt += jetzt < nummer ? 1 : -1;
        }
        QVERIFY2(zeigt(nummer), qPrintable(zahl->text()));
        QCOMPARE(z_->Szene().Inhalt().KanteJeSchritt, gefunden);
    }
};

QTEST_MAIN(PfeilantwortenTest)
#include "pfeilantworten_test.moc"
