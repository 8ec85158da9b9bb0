// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Takes the README's pictures of the widened window: run under Xvfb (scripts/bilder.sh),
// it drives the window as a user would and writes one PNG per scene into the given folder.
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dokument/dokument.h"
#include "ui/dateibefehle.h"
#include "ui/unit1.h"
#include "zeichnung/widgets/graphzeichnung.h"

using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;

namespace {

void Tippe(QWidget* w, Qt::Key taste, int mal = 1) {
    for (int i = 0; i < mal; ++i) {
        QTest::keyClick(w, taste);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    auto foto = [&](QWidget& w, const char* name) {
        QTest::qWait(50);
        w.grab().save(ziel.filePath(QString::fromLatin1(name)));
    };

    TForm1 form;
    form.resize(720, 440);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    auto* zeichnung = form.findChild<eulerkreis::zeichnung::GraphZeichnung*>();
    auto knopf = [&](const char* name) {
        return form.findChild<QPushButton*>(QString::fromLatin1(name));
    };

    // The sample's circuit, paused at its fourth step.
    QTest::mouseClick(form.B_SucheWeg, Qt::LeftButton);
    zeichnung->setFocus(Qt::TabFocusReason);
    Tippe(zeichnung, Qt::Key_Space);
    Tippe(zeichnung, Qt::Key_Home);
    Tippe(zeichnung, Qt::Key_Right, 4);
    foto(form, "weg-schritt.png");

    // The search at work: a graph where it gets stuck and rotates.
    form.M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\nE\n"));
    form.M_Kanten->setPlainText(QStringLiteral("CD\nDE\nEC\nAB\nBC\nCA\n"));
    QTest::mouseClick(form.B_SucheWeg, Qt::LeftButton);  // the output field shows its circuit
    knopf("SucheZeigen")->click();
    Tippe(zeichnung, Qt::Key_Right, 4);
    foto(form, "weg-sackgasse.png");
    Tippe(zeichnung, Qt::Key_Right);
    foto(form, "weg-drehung.png");

    // The house of Nikolaus: its Euler path after the check, played to the end.
    form.M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\nE\n"));
    form.M_Kanten->setPlainText(QStringLiteral("AB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    Tippe(zeichnung, Qt::Key_End);
    foto(form, "weg-nikolaus.png");

    // Walking it oneself on two triangles joined by the bridge CD, warned before it.
    form.M_Knoten->setPlainText(QStringLiteral("A\nB\nC\nD\nE\nF\n"));
    form.M_Kanten->setPlainText(QStringLiteral("AB\nBC\nCA\nCD\nDE\nEF\nFD\n"));
    knopf("MitHilfeVersuchen")->click();
    using eulerkreis::zeichnung::Auswahl;
    for (const Auswahl wahl : {Auswahl::Knoten(2), Auswahl::Kante(3)}) {
        zeichnung->Szene().Waehle(wahl);
    }
    foto(form, "weg-selbst.png");
    form.Dokument->Lade({});  // the walk ends, the lists empty

    // One-way streets: the town's check, then the sweeper's route ("Doppelt gehen").
    form.Dateibefehle->LadePfeilbeispiel(2);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    knopf("DoppeltGehen")->click();
    foto(form, "pfeile-stadt-doppelt.png");

    // The combination lock's circuit, the keys that try every code, and the count of ways.
    form.Dateibefehle->LadePfeilbeispiel(0);
    QTest::mouseClick(form.B_SucheWeg, Qt::LeftButton);
    zeichnung->setFocus(Qt::TabFocusReason);
    Tippe(zeichnung, Qt::Key_Space);
    knopf("WieVieleWege")->click();
    foto(form, "pfeile-schloss.png");
    return 0;
}
