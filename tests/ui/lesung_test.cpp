// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One reading per change: a typed key or a mouse edit reads the lists once and lays the
// drawing out once; a click shows the reading of its change, and the drawing, its text
// line, the bar and the output field all show that one result.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "dokument/dokument.h"
#include "tests/ui/fensterprobe.h"
#include "ui/werkbank.h"

class LesungTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;
    // Short names for what every case reads.
    eulerkreis::ui::TForm1* form_ = nullptr;
    eulerkreis::zeichnung::GraphZeichnung* z_ = nullptr;

    void Setze(const QString& knoten, const QString& kanten) { f_.Setze(knoten, kanten); }
    void Warte() { f_.Folge(); }

private Q_SLOTS:
    void init() {
        QVERIFY(f_.Oeffne(QSize(760, 440), false));
        form_ = f_.form.get();
        z_ = f_.zeichnung;
    }
    void cleanup() { f_.Schliesse(); }

    // A typed key: one reading, one layout, and the drawing shows that very reading.
    void aTypedKeyReadsOnceAndLaysOutOnce() {
        form_->M_Kanten->setFocus();
        form_->M_Kanten->moveCursor(QTextCursor::End);
        Warte();
        for (const char taste : {'\r', 'A', 'B'}) {
            const long lesungen = form_->Dokument->Lesungen();
            const long legungen = z_->Szene().Legungen();
            QTest::keyClick(form_->M_Kanten, taste);
            Warte();
            QCOMPARE(form_->Dokument->Lesungen(), lesungen + 1);
            QCOMPARE(z_->Szene().Legungen(), legungen + 1);
            QCOMPARE(z_->Szene().Stand().Gelesen(), form_->Dokument->Gelesen());
        }
        QCOMPARE(z_->Szene().Stand().Graph().AnzKanten, 11);
    }

    // A mouse edit changes both the lines and the places: still one reading and one layout.
    void aMouseEditReadsOnceAndLaysOutOnce() {
        Warte();
        const long lesungen = form_->Dokument->Lesungen();
        const long legungen = z_->Szene().Legungen();
        QVERIFY(form_->Werkbank->NeuerKnotenBei(QPointF(0.5, 0.5)));
        Warte();
        QCOMPARE(form_->Dokument->Lesungen(), lesungen + 1);
        QCOMPARE(z_->Szene().Legungen(), legungen + 1);
        QCOMPARE(z_->Szene().Stand().Befund().Knoten.size(), std::size_t{7});
    }

    // A click reads nothing new when nothing changed, and the drawing shows the circuit
    // the click found instead of searching one of its own.
    void aClickShowsTheReadingOfTheChangeAndSearchesOnce() {
        Warte();
        const long lesungen = form_->Dokument->Lesungen();
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        QCOMPARE(form_->Dokument->Lesungen(), lesungen);
        QCOMPARE(z_->Szene().EigeneSuchen(), 0L);
        QCOMPARE(form_->T_Ausgabe->text(), QStringLiteral("AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"));
        QCOMPARE(z_->Szene().Wiedergegeben().Weg().Schritte(), 10);
    }

    // The same finding in the output field, its tooltip, the drawing's text line and the
    // bar, for the check and for the search.
    void everyViewShowsTheSameFinding_data() {
        QTest::addColumn<QString>("knoten");
        QTest::addColumn<QString>("kanten");
        QTest::addColumn<bool>("kreis");
        QTest::newRow("Beispiel") << QStringLiteral("A\nB\nC\nD\nE\nF\n")
                                  << QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nCE\nDF\nEB\nEF\n")
                                  << true;
        QTest::newRow("Haus vom Nikolaus")
            << QStringLiteral("A\nB\nC\nD\nE\n")
            << QStringLiteral("AB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n") << false;
        QTest::newRow("Königsberg") << QStringLiteral("A\nB\nC\nD\n")
                                    << QStringLiteral("AC\nAC\nBC\nBC\nAD\nBD\nCD\n") << false;
        QTest::newRow("zwei Dreiecke") << QStringLiteral("A\nB\nC\nD\nE\nF\n")
                                       << QStringLiteral("AB\nBC\nCA\nDE\nEF\nFD\n") << false;
        QTest::newRow("Schleife") << QStringLiteral("A\n") << QStringLiteral("AA\n") << true;
    }
    void everyViewShowsTheSameFinding() {
        QFETCH(QString, knoten);
        QFETCH(QString, kanten);
        QFETCH(bool, kreis);
        Setze(knoten, kanten);
        for (QPushButton* knopf : {form_->Button1, form_->B_SucheWeg}) {
            QTest::mouseClick(knopf, Qt::LeftButton);
            const QString ausgabe = form_->T_Ausgabe->text();
            const QStringList erklaerung = form_->T_Ausgabe->whatsThis().split(u'\n');
            QVERIFY(erklaerung.size() >= 2);
            QCOMPARE(erklaerung.front(), ausgabe);
            QCOMPARE(ausgabe.startsWith(QStringLiteral("Nein")), !kreis);
            QCOMPARE(z_->Szene().Stand().Befund().HatEulerkreis(), kreis);
            // The drawing's text line says what the tooltip's second line says.
            QVERIFY2(z_->Szene().Textzeile().startsWith(erklaerung[1]),
                     qPrintable(z_->Szene().Textzeile() + u" | " + erklaerung[1]));
            // The bar offers the answers exactly when there is no circuit.
            auto* doppeltGehen = form_->findChild<QPushButton*>(QStringLiteral("DoppeltGehen"));
            QVERIFY(doppeltGehen);
            QCOMPARE(doppeltGehen->isVisibleTo(form_), !kreis);
            if (knopf == form_->B_SucheWeg && kreis) {
                QCOMPARE(z_->Szene().Wiedergegeben().Weg().Schritte(), ausgabe.count(u'-'));
            }
        }
    }
};

QTEST_MAIN(LesungTest)
#include "lesung_test.moc"
