// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window reads a line as the core does, on the core's own table
// (tests/zeilenlesungen.h): each row pasted, and typed where its keys exist, into the real
// edge list; what a click says, the lines the list shows and the edges the drawing counts
// are what the core reads from the same text, and the list saved and opened again reads
// the same.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dokument/dokument.h"
#include "dokument/zeilen.h"
#include "graph/texte.h"
#include "graph/zeilentext.h"
#include "sprache/befund.h"
#include "tests/ui/fensterprobe.h"
#include "tests/zeilenlesungen.h"

using eulerkreis::Zeilen;
using eulerkreis::testing::Zeilenlesung;
using eulerkreis::testing::Zeilenlesungen;
using eulerkreis::ui::TForm1;

Q_DECLARE_METATYPE(const Zeilenlesung*)

class ZeilenlesungTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;
    eulerkreis::zeichnung::GraphZeichnung* z_ = nullptr;
    QTemporaryDir ordner_;

    // The edge list's lines as it holds them (its plain text would show a U+2028 as LF).
    QStringList Kanten() const {
        return Texte(eulerkreis::dokument::LogischeZeilen(*form_->M_Kanten->document()));
    }
    static QStringList Texte(const Zeilen& zeilen) {
        QStringList texte;
        for (const auto& zeile : zeilen) {
            texte << eulerkreis::dokument::AlsZeichenkette(zeile);
        }
        return texte;
    }

    void Leere() {
        form_->M_Knoten->setPlainText(
            eulerkreis::dokument::AlsZeichenkette(eulerkreis::testing::ZeilenKnoten));
        form_->M_Kanten->setPlainText(QString());
        form_->M_Kanten->setFocus();
    }
    void Einfuegen(const QString& text) {
        Leere();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form_->M_Kanten, Qt::Key_V, Qt::ControlModifier);
    }
    // Each character by its key: Return, Shift+Return for U+2028, else a key with its text.
    void Tippe(const QString& text) {
        Leere();
        for (const QChar c : text) {
            if (c == u'\n' || c == QChar::LineSeparator) {
                QTest::keyClick(form_->M_Kanten, Qt::Key_Return,
                                c == u'\n' ? Qt::NoModifier : Qt::ShiftModifier);
                continue;
            }
            QKeyEvent drueck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form_->M_Kanten, &drueck);
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(form_->M_Kanten, &los);
        }
    }

    // What the window reads from the edge list as it stands is what the core reads.
    void LiestWieDerKern(const Zeilenlesung& fall) {
        // The list's lines as the graph is read from them, and, where they read, the lines
        // shown, each with its letters composed, as the click and the drawing take them (a
        // tab pushes the rest of its line onto a line of its own on screen, and is refused).
        const QTextDocument& liste = *form_->M_Kanten->document();
        Zeilen erwartet;
        for (const auto& zeile : fall.gelesen) {
            erwartet.push_back(eulerkreis::Zusammengesetzt(zeile));
        }
        while (!erwartet.empty() && erwartet.back().empty()) {
            erwartet.pop_back();
        }
        Zeilen gelesen;
        for (const auto& zeile :
             eulerkreis::ZeilenZumLesen(eulerkreis::dokument::LogischeZeilen(liste))) {
            gelesen.push_back(eulerkreis::Zusammengesetzt(zeile));
        }
        while (!gelesen.empty() && gelesen.back().empty()) {
            gelesen.pop_back();
        }
        QCOMPARE(Texte(gelesen), Texte(erwartet));
        if (fall.fehler == eulerkreis::Lesefehler::Keiner) {
            QCOMPARE(Texte(eulerkreis::dokument::ZeilenWieAngezeigt(liste)), Texte(erwartet));
        }
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        const QString ausgabe = form_->T_Ausgabe->text();
        z_->Szene().FolgeSofort();
        if (fall.fehler != eulerkreis::Lesefehler::Keiner) {
            const eulerkreis::LeseErgebnis e{fall.fehler, eulerkreis::Liste::Kanten, fall.zeile};
            QCOMPARE(ausgabe, eulerkreis::sprache::Fehlertext(e));
            return;
        }
        QVERIFY2(!ausgabe.startsWith(QStringLiteral("Zeile ")), qPrintable(ausgabe));
        QCOMPARE(z_->Szene().Lage().Kanten.size(), std::size_t(fall.kantenzahl));
    }

private Q_SLOTS:
    void init() {
        QVERIFY(f_.Oeffne(QSize(700, 420)));  // wide enough for the drawing
        form_ = f_.form.get();
        z_ = f_.zeichnung;
    }
    void cleanup() { f_.Schliesse(); }

    void eachLineReadsAsTheCoreReadsIt_data() {
        QTest::addColumn<const Zeilenlesung*>("fall");
        for (const Zeilenlesung& fall : Zeilenlesungen()) {
            QTest::newRow(fall.name) << &fall;
        }
    }
    void eachLineReadsAsTheCoreReadsIt() {
        QFETCH(const Zeilenlesung*, fall);
        const QString text = eulerkreis::dokument::AlsZeichenkette(fall->kanten);
        // Pasted: the list holds the text with its line breaks made the list's own.
        Einfuegen(text);
        const QStringList eingefuegt = Kanten();
        QCOMPARE(eingefuegt,
                 Texte(eulerkreis::InZeilen(eulerkreis::MitZeilenumbruechen(fall->kanten))));
        LiestWieDerKern(*fall);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Typed, where every character has its key: the same list.
        if (fall->tippbar) {
            Tippe(text);
            QCOMPARE(Kanten(), eingefuegt);
            LiestWieDerKern(*fall);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Saved and opened again: the same list (a file keeps no line break after its last
        // line, so the content is compared), read the same.
        const auto inhalt = form_->Dokument->Inhalt();
        const QString pfad = ordner_.filePath(QString::fromLatin1(fall->name) + u".euler");
        QCOMPARE(form_->Dateibefehle->SpeichereUnter(pfad), std::nullopt);
        form_->M_Kanten->setPlainText(QStringLiteral("AB"));
        QCOMPARE(form_->Dateibefehle->Oeffne(pfad), std::nullopt);
        QCOMPARE(Texte(form_->Dokument->Inhalt().Kanten), Texte(inhalt.Kanten));
        LiestWieDerKern(*fall);
    }
};

QTEST_MAIN(ZeilenlesungTest)
#include "zeilenlesung_test.moc"
