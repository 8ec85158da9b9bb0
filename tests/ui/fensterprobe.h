// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window tests' one fixture: the form shown as a user sees it (widened when the drawing
// is wanted, active where the keys matter), the lists set as if typed, and what the window
// then shows. Header-only: each test folder builds its own programs.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTest>
#include <memory>

#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/unit1.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace fensterprobe {

using eulerkreis::ui::TForm1;
using eulerkreis::zeichnung::GraphZeichnung;

// One window under test.
struct Fenster {
    std::unique_ptr<TForm1> form;
    GraphZeichnung* zeichnung = nullptr;

    // Makes and shows the form, at `groesse` when given (wide enough, the drawing is made);
    // false when it never showed, or was not activated though `aktiv` asked for it. A
    // question before changes are lost is answered "Verwerfen".
    [[nodiscard]] bool Oeffne(QSize groesse = {}, bool aktiv = true) {
        form = std::make_unique<TForm1>();
        if (groesse.isValid()) {
            form->resize(groesse);
        }
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) {
            return false;
        }
        if (aktiv && !Aktiviere()) {
            return false;
        }
        zeichnung = form->findChild<GraphZeichnung*>();
        form->Dateibefehle->Frage = [] { return QMessageBox::Discard; };
        return !groesse.isValid() || groesse.width() < 400 || zeichnung != nullptr;
    }
    // Activates the shown form; false where the platform gives it no keyboard focus (a
    // Wayland compositor without a seat).
    [[nodiscard]] bool Aktiviere() {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    void Schliesse() {
        zeichnung = nullptr;
        form.reset();
    }

    // Both lists at once; the drawing, if there is one, follows at once.
    void Setze(const QString& knoten, const QString& kanten) {
        form->M_Knoten->setPlainText(knoten);
        form->M_Kanten->setPlainText(kanten);
        Folge();
    }
    // The events a change sends, until the drawing shows it.
    void Folge() {
        QCoreApplication::processEvents();
        if (zeichnung) {
            zeichnung->Szene().FolgeSofort();
        }
    }
    void Pruefe() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    // A button of the window by its object name (the bar's "DoppeltGehen", the check box
    // "einbahnstrassen"); the test stops where there is none.
    [[nodiscard]] QAbstractButton* Taste(const char* name) const {
        auto* t = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (!t) {
            qFatal("no button %s", name);
        }
        return t;
    }
    void Suche() { QTest::mouseClick(form->B_SucheWeg, Qt::LeftButton); }
    [[nodiscard]] QString Ausgabe() const { return form->T_Ausgabe->text(); }
    // The output field's tooltip as plain text: the answer, why, and the warnings.
    [[nodiscard]] QString Erklaerung() const { return form->T_Ausgabe->whatsThis(); }
};

// A click on a button that a user can see and press.
inline void Klick(QAbstractButton* t) {
    QVERIFY(t->isVisible());
    QVERIFY(t->isEnabled());
    QTest::mouseClick(t, Qt::LeftButton);
}

// Keys as typed: at the end of `liste`, with the focus there.
inline void TippeAmEnde(QPlainTextEdit* liste, const QString& text) {
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(liste, text);
}
inline void TippeZeilenumbruchAmEnde(QPlainTextEdit* liste) {
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(liste, Qt::Key_Return);
}

}  // namespace fensterprobe
