// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet's dialog as a teacher fills it in, read back from the PDF's text
// (pdftotext): the title, the kind of task per figure with its task and its solution,
// where the solutions go, graphs from files, each figure once, the name offered for the file.
#include <QAbstractButton>
#include <QComboBox>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <functional>

#include "graph/pfeilbeispiele.h"
#include "sprache/sprache.h"
#include "tests/ui/werkbankprobe.h"

namespace {

// The text of page `seite` (0: every page) in the order it was written, as pdftotext
// reads it, with the lines joined.
QString Seitentext(const QString& pdf, int seite = 0) {
    QStringList argumente{QStringLiteral("-raw")};
    if (seite > 0) {
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l")
                  << QString::number(seite);
    }
    argumente << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return QStringLiteral("<pdftotext failed>");
    }
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

int Seiten(const QString& pdf) {
    QFile p(pdf);
    if (!p.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = p.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"));
}

}  // namespace

class ArbeitsblattTest : public Werkbankprobe {
    Q_OBJECT

    // The dialog as it opens, handed to `fuelle`, then made; the rows' names as shown.
    QStringList Erstelle(const QString& pdf, const std::function<void(QDialog&)>& fuelle) {
        QStringList zeilen;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d->objectName() != u"ArbeitsblattDialog") {
                return;
            }
            fuelle(*d);
            for (QCheckBox* h : d->findChildren<QCheckBox*>()) {
                zeilen.append(h->text());
            }
            d->findChild<QPushButton*>(QStringLiteral("Erstellen"))->click();
        });
        form_->Bildbefehle->Arbeitsblatt(pdf);
        return zeilen;
    }

    // Ticks the row named `name` and sets its kind of task; false when there is no such row.
    static bool Waehle(QDialog& d, const QString& name, eulerkreis::sprache::Aufgabenart art) {
        const auto haken = d.findChildren<QCheckBox*>();
        const auto arten = d.findChildren<QComboBox*>();
        for (qsizetype i = 0; i < haken.size(); ++i) {
            if (haken[i]->text() == name) {
                haken[i]->setChecked(true);
                arten[i]->setCurrentIndex(arten[i]->findData(int(art)));
                return true;
            }
        }
        return false;
    }

    static void NurDiese(QDialog& d) {
        for (QCheckBox* h : d.findChildren<QCheckBox*>()) {
            h->setChecked(false);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            if (qEnvironmentVariableIsSet("CI")) {
                QFAIL("pdftotext is missing (poppler-utils)");
            }
            QSKIP("pdftotext is missing (poppler-utils)");
        }
    }
    void init() { Beginne(); }
    void cleanup() { Ende(); }

    // Each kind of task puts its own task on the sheet and its own answer among the
    // solutions, from the core's findings: the Königsberg bridges have four odd nodes.
    void eachKindOfTaskHasItsTaskAndItsSolution() {
        using eulerkreis::sprache::Aufgabenart;
        struct Fall {
            Aufgabenart art;
            const char* aufgabe;  // on the task's page
            const char* loesung;  // on the solutions' page
        };
        const Fall faelle[] = {
            {Aufgabenart::InEinemZug, "Kannst du die Figur in einem Zug zeichnen?",
             "Nein: 4 Knoten haben einen ungeraden Grad"},
            {Aufgabenart::Anfang, "Bei welchen Knoten kannst du anfangen?",
             "Grade: A 3, B 3, C 5, D 3."},
            {Aufgabenart::Weg, "Zeichne die Figur in einem Zug nach.",
             "Nein: 4 Knoten haben einen ungeraden Grad"},
            {Aufgabenart::Doppelt, "Welche Kanten musst du dafür mindestens zweimal ablaufen?",
             "Du läufst 1 Kante zweimal ab: C–D."},
            {Aufgabenart::Fehlt, "Welche Kanten musst du mindestens dazuzeichnen",
             "Es fehlt 1 Kante, zum Beispiel C–D."},
        };
        const QString koenigsberg = QStringLiteral("Die sieben Brücken von Königsberg");
        for (const Fall& f : faelle) {
            const QString pdf = ordner_->filePath(QStringLiteral("art.pdf"));
            bool gefunden = false;
            Erstelle(pdf, [&](QDialog& d) {
                NurDiese(d);
                gefunden = Waehle(d, koenigsberg, f.art);
            });
            QVERIFY(gefunden);
            QCOMPARE(Seiten(pdf), 2);
            const QString aufgabe = Seitentext(pdf, 1);
            const QString loesung = Seitentext(pdf, 2);
            QVERIFY2(aufgabe.contains(QString::fromUtf8(f.aufgabe)), qPrintable(aufgabe));
            QVERIFY2(loesung.contains(QString::fromUtf8(f.loesung)), qPrintable(loesung));
            // The other kinds' tasks are not there.
            for (const Fall& g : faelle) {
                if (g.art != f.art && QByteArray(g.aufgabe) != QByteArray(f.aufgabe)) {
                    QVERIFY2(!aufgabe.contains(QString::fromUtf8(g.aufgabe)), g.aufgabe);
                }
            }
        }
        // A figure with a closed walk: the kinds that ask for doubled or missing edges say
        // none is needed, the walk is written out; edges in two pieces cannot be walked.
        const QString pdf = ordner_->filePath(QStringLiteral("dreieck.pdf"));
        Erstelle(pdf, [&](QDialog& d) {
            NurDiese(d);
            Waehle(d, QStringLiteral("Das Dreieck"), Aufgabenart::Fehlt);
            Waehle(d, QStringLiteral("Der Stern"), Aufgabenart::Weg);
            Waehle(d, QStringLiteral("Die zwei getrennten Dreiecke"), Aufgabenart::Doppelt);
        });
        QCOMPARE(Seiten(pdf), 3);  // two pages of tasks, one of solutions
        const QString loesung = Seitentext(pdf, 3);
        QVERIFY2(loesung.contains(u"Keine: Du kannst die Figur schon in einem Zug zeichnen."),
                 qPrintable(loesung));
        QVERIFY2(loesung.contains(u"Ein Weg: "), qPrintable(loesung));
        // Edges in pieces: no walk, however many edges it takes twice.
        QVERIFY2(loesung.contains(u"Das geht nicht: Die Kanten bilden 2 Teile."),
                 qPrintable(loesung));
    }

    // The title heads the first page and names the PDF; the solutions follow the last task
    // on its page, or start a page of their own.
    void theTitleAndWhereTheSolutionsGo() {
        const QString titel = QStringLiteral("Mathe 6b: Figuren in einem Zug");
        for (const bool eigenesBlatt : {false, true}) {
            const QString pdf = ordner_->filePath(QStringLiteral("blatt.pdf"));
            Erstelle(pdf, [&](QDialog& d) {
                NurDiese(d);
                d.findChild<QLineEdit*>(QStringLiteral("Titel"))->setText(titel);
                Waehle(d, QStringLiteral("Das Dreieck"), eulerkreis::sprache::Aufgabenart::Weg);
                d.findChild<QRadioButton*>(eigenesBlatt ? QStringLiteral("LoesungenEigenesBlatt")
                                                        : QStringLiteral("LoesungenAmEnde"))
                    ->setChecked(true);
            });
            const QString erste = Seitentext(pdf, 1);
            QVERIFY2(erste.startsWith(titel), qPrintable(erste));
            QVERIFY(!erste.contains(u"In einem Zug gezeichnet"));
            QCOMPARE(Seiten(pdf), eigenesBlatt ? 2 : 1);
            QCOMPARE(erste.contains(u"Lösungen"), !eigenesBlatt);
            if (eigenesBlatt) {
                QVERIFY(Seitentext(pdf, 2).startsWith(u"Lösungen"));
            }
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {pdf});
            QVERIFY(info.waitForFinished(30000));
            QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(titel));
        }
    }

    // The window's graph is named by its file, or by the example it is, which then is one
    // row, ticked where it stands: never twice on the sheet.
    void theWindowsGraphIsNamedAndNeverTwice() {
        const QString pdf = ordner_->filePath(QStringLiteral("fenster.pdf"));
        // The window starts with the first example.
        QStringList zeilen = Erstelle(pdf, [](QDialog&) {});
        QCOMPARE(zeilen.size(),
                 int(eulerkreis::Beispiele().size() + eulerkreis::Pfeilbeispiele().size()));
        QCOMPARE(zeilen.count(u"Das Startbeispiel"_qs), 1);
        QVERIFY(!zeilen.contains(u"Der Graph im Fenster"_qs));
        QCOMPARE(Seiten(pdf), 2);  // one task, one solution
        QCOMPARE(Seitentext(pdf, 1).count(u"Aufgabe "), 1);

        Lade(1);  // das Haus vom Nikolaus
        zeilen = Erstelle(pdf, [](QDialog&) {});
        QCOMPARE(zeilen.count(u"Das Haus vom Nikolaus"_qs), 1);
        QVERIFY2(Seitentext(pdf, 1).contains(u"Aufgabe 1: Das Haus vom Nikolaus"),
                 qPrintable(Seitentext(pdf, 1)));

        // A file of its own comes first, named by the file.
        const QString datei =
            Datei(QStringLiteral("dach.euler"), "[Knoten]\nA\nB\nC\n[Kanten]\nAB\nBC\n");
        QVERIFY(!form_->Dateibefehle->Oeffne(datei));
        zeilen = Erstelle(pdf, [](QDialog&) {});
        QCOMPARE(zeilen.value(0), QStringLiteral("dach"));
        QCOMPARE(zeilen.size(),
                 int(eulerkreis::Beispiele().size() + eulerkreis::Pfeilbeispiele().size()) + 1);
        QVERIFY(Seitentext(pdf, 1).contains(u"Aufgabe 1: dach"));
    }

    // An example switched to one-way streets is a figure of its own, asked and solved
    // along the arrows; the example beside it keeps its edges.
    void aGraphOfArrowsIsSolvedAlongTheArrows() {
        Lade(1);  // das Haus vom Nikolaus
        auto* einbahn = form_->findChild<QCheckBox*>(QStringLiteral("einbahnstrassen"));
        QVERIFY(einbahn && einbahn->isVisible());
        QTest::mouseClick(einbahn, Qt::LeftButton);
        QVERIFY(form_->Dokument->Pfeile());
        const QString pdf = ordner_->filePath(QStringLiteral("pfeile.pdf"));
        const QString haus = QStringLiteral("Das Haus vom Nikolaus");
        const QStringList zeilen = Erstelle(pdf, [&](QDialog& d) {
            QVERIFY(Waehle(d, haus, eulerkreis::sprache::Aufgabenart::InEinemZug));
        });
        QCOMPARE(zeilen.size(),
                 int(eulerkreis::Beispiele().size() + eulerkreis::Pfeilbeispiele().size()) + 1);
        QVERIFY(zeilen.value(0) != haus);
        QCOMPARE(Seiten(pdf), 2);  // the window's graph and the house, then the solutions
        const QString aufgaben = Seitentext(pdf, 1);
        QCOMPARE(aufgaben.count(u"jeden Pfeil in seiner Richtung"), 1);
        const QString loesungen = Seitentext(pdf, 2);
        // A and B have one arrow more out, E two more in.
        QVERIFY2(loesungen.contains(u"Nein: Bei 3 Knoten führen nicht gleich viele Pfeile hinein "
                                    u"wie hinaus (A, B, E)."),
                 qPrintable(loesungen));
        QVERIFY2(loesungen.contains(u"Ja, aber nur von A nach B oder umgekehrt."),
                 qPrintable(loesungen));
    }

    // The examples with arrows are rows of the dialog too, solved along their arrows.
    void theExamplesWithArrowsAreOffered() {
        const QString pdf = ordner_->filePath(QStringLiteral("stadt.pdf"));
        const QString stadt = QStringLiteral("Die Einbahnstraßen der Stadt");
        const QStringList zeilen = Erstelle(pdf, [&](QDialog& d) {
            QVERIFY(Waehle(d, stadt, eulerkreis::sprache::Aufgabenart::InEinemZug));
        });
        QVERIFY(zeilen.contains(QStringLiteral("Das Zahlenschloss")));
        QCOMPARE(Seiten(pdf), 2);  // the window's graph and the town, then the solutions
        QVERIFY(Seitentext(pdf, 1).contains(u"jeden Pfeil in seiner Richtung"));
        const QString loesungen = Seitentext(pdf, 2);
        QVERIFY2(loesungen.contains(u"Ja, aber nur von K nach P."), qPrintable(loesungen));
    }

    // Graph files join through the button, read as the window reads them; a bad one is
    // refused with the window's sentence, and one already there is not added again.
    void graphFilesJoinAndBadOnesAreRefused() {
        const QString gut = Datei(QStringLiteral("zelt.euler"),
                                  "[Knoten]\nA\nB\nC\nD\n[Kanten]\nAB\nBC\nCD\nDA\nAC\n");
        const QString schlecht = Datei(QStringLiteral("kaputt.euler"), "[Knoten]\nA\n");
        const QString falsch =
            Datei(QStringLiteral("falsch.euler"), "[Knoten]\nA\nB\n[Kanten]\nAB\nA\n");
        const QString haus =
            Datei(QStringLiteral("haus2.euler"),
                  "[Knoten]\nA\nB\nC\nD\nE\n[Kanten]\nAB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n");
        std::optional<QString> erwartet;
        {
            eulerkreis::dokument::Dokument d;
            erwartet = eulerkreis::dokument::Oeffne(d, schlecht);
        }
        QVERIFY(erwartet && !erwartet->isEmpty());
        form_->Bildbefehle->FrageDateien = [&](QWidget&) {
            return QStringList{gut, schlecht, falsch, haus};
        };
        QStringList gemeldet;
        const QString pdf = ordner_->filePath(QStringLiteral("dateien.pdf"));
        const QStringList zeilen = Erstelle(pdf, [&](QDialog& d) {
            NurDiese(d);
            // Each refusal in its own message over the dialog.
            const std::function<void()> lies = [&] {
                if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    gemeldet.append(m->text());
                    m->accept();
                }
                if (gemeldet.size() < 2) {
                    QTimer::singleShot(10, this, lies);
                }
            };
            QTimer::singleShot(0, this, lies);
            d.findChild<QPushButton*>(QStringLiteral("DateienHinzufuegen"))->click();
        });
        QVERIFY2(gemeldet.size() == 2, qPrintable(gemeldet.join(u"|")));
        QCOMPARE(gemeldet.value(0), *erwartet);
        QVERIFY2(gemeldet.value(1).startsWith(u"„falsch.euler“ kommt nicht auf das Blatt."),
                 qPrintable(gemeldet.value(1)));
        QVERIFY(zeilen.contains(u"zelt"_qs));
        QVERIFY(!zeilen.contains(u"kaputt"_qs));
        QVERIFY(!zeilen.contains(u"falsch"_qs));
        QVERIFY(!zeilen.contains(u"haus2"_qs));  // it is das Haus vom Nikolaus, now ticked
        const QString text = Seitentext(pdf, 1);
        QVERIFY2(text.contains(u"Aufgabe 1: Das Haus vom Nikolaus"), qPrintable(text));
        QVERIFY2(text.contains(u"Aufgabe 2: zelt"), qPrintable(text));
    }

    // Every control of the dialog has its own key, in German and in English.
    void theDialogsKeysStayApart() {
        for (const auto sprache :
             {eulerkreis::sprache::Sprache::Deutsch, eulerkreis::sprache::Sprache::Englisch}) {
            QVERIFY(eulerkreis::sprache::Installiere(sprache));
            QStringList tasten;
            Erstelle(ordner_->filePath(QStringLiteral("tasten.pdf")), [&](QDialog& d) {
                NurDiese(d);  // nothing made
                for (QAbstractButton* k : d.findChildren<QAbstractButton*>()) {
                    if (!qobject_cast<QCheckBox*>(k)) {
                        tasten << QKeySequence::mnemonic(k->text()).toString();
                    }
                }
                for (QLabel* l : d.findChildren<QLabel*>()) {
                    if (l->buddy()) {
                        tasten << QKeySequence::mnemonic(l->text()).toString();
                    }
                }
            });
            QCOMPARE(tasten.size(), 6);  // title, files, the two places, create, cancel
            QVERIFY2(!tasten.contains(QString()), qPrintable(tasten.join(u' ')));
            tasten.removeDuplicates();
            QVERIFY2(tasten.size() == 6, qPrintable(tasten.join(u' ')));
        }
        QVERIFY(eulerkreis::sprache::Installiere(eulerkreis::sprache::Sprache::Deutsch));
    }

    // The file is offered under a name made from the title, in the open file's folder.
    void theFileIsOfferedUnderTheTitle() {
        QString vorgeschlagen;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || d->objectName() != u"ArbeitsblattDialog") {
                return;
            }
            QCOMPARE(d->windowTitle(), QStringLiteral("Arbeitsblatt"));
            QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("Titel"))->text(),
                     QStringLiteral("Arbeitsblatt: In einem Zug gezeichnet"));
            QTimer::singleShot(0, this, [&] {
                if (auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    vorgeschlagen = QFileInfo(f->selectedFiles().value(0)).fileName();
                    f->reject();
                }
            });
            d->findChild<QPushButton*>(QStringLiteral("Erstellen"))->click();
        });
        // Qt's own file dialog, so that the test can read it.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        form_->Bildbefehle->Arbeitsblatt();
        QCOMPARE(vorgeschlagen, QStringLiteral("Arbeitsblatt In einem Zug gezeichnet.pdf"));
        QCOMPARE(eulerkreis::ui::DateinameAusTitel(QStringLiteral(" 6/b: Wege? <neu>. ")),
                 QStringLiteral("6 b Wege neu"));
    }
};

QTEST_MAIN(ArbeitsblattTest)
#include "arbeitsblatt_test.moc"
