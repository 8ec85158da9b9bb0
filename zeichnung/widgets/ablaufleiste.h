// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The buttons under the drawing: the playback of a walk (to the start, a step back, play or
// pause, a step on, to the end, and the pace), "Suche zeigen", "Selbst versuchen" and "Mit
// Hilfe versuchen", and in practice mode its own buttons, with "Noch einmal" once the walk
// has ended. After the check on a graph without an Euler circuit, the
// two answers to "Wie wird er eulersch?" and "Übernehmen"; with a circuit or an Euler path,
// "Wie viele Wege?" and the steps through the ways. It only calls the drawing and
// shows its state.
#pragma once

#include <QWidget>

#include "zeichnung/szene/uebungsleitung.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpacerItem;
class QToolButton;

namespace eulerkreis::zeichnung {

class GraphZeichnung;
class KuerzendeZeile;

class Ablaufleiste : public QWidget {
    Q_OBJECT

public:
    explicit Ablaufleiste(GraphZeichnung* zeichnung, QWidget* parent = nullptr);

    // The height with every row it may show: the room the window keeps for it, so that
    // nothing above moves when a row appears or goes.
    [[nodiscard]] int VolleHoehe() const;
    // The check box "Einbahnstraßen" shows `aktion`, the window's command of that name, and
    // triggers it when toggled (a click, Space, a screen reader's action).
    void ZeigeEinbahnstrassen(QAction* aktion);

protected:
    void changeEvent(QEvent* ereignis) override;

Q_SIGNALS:
    // The rows shown changed, so the height it needs did.
    void HoeheGeaendert();

private:
    // The constructor's rows, in the order of the tab chain.
    void ErstelleWiedergabe();
    void ErstelleNormaleZeile();
    void ErstelleUebungszeile();
    void ErstelleAntwortzeile();
    void ErstelleWegezeile();
    void Stapele();
    void VerbindeKnoepfe();
    void Auffrischen();
    void KopiereKette();
    // Each row keeps the height of the highest thing it may show, so none moves.
    [[nodiscard]] static int Zeilenhoehe(const QWidget* zeile);
    void HalteZeilen();
    // The own walk begun (or begun anew): the keys then pick in the drawing.
    void Uebe(Hilfe hilfe);

    GraphZeichnung* zeichnung_;
    QWidget* wiedergabe_;  // the row of the playback
    QToolButton* anfang_;
    QToolButton* zurueck_;
    QToolButton* spielen_;
    QToolButton* weiter_;
    QToolButton* ende_;
    QSlider* tempo_;
    QSpacerItem* platzFuerSchalter_;  // the room of einbahnstrassen_ at the row's end
    QWidget* normal_;                 // the row outside practice mode
    QPushButton* sucheZeigen_;
    QPushButton* selbstVersuchen_;
    QPushButton* mitHilfe_;
    QCheckBox* einbahnstrassen_;  // over the end of the playback's row
    QWidget* uebung_;             // the row of practice mode
    QPushButton* tipp_;
    QPushButton* uebungZurueck_;
    QPushButton* kopieren_;
    QPushButton* beenden_;
    QPushButton* nochEinmal_;           // after the walk ended, done or stuck
    Hilfe letzteHilfe_ = Hilfe::Keine;  // the help the last walk was begun with
    QWidget* antworten_;                // the row of the answers to "Wie wird er eulersch?"
    QPushButton* doppeltGehen_;
    QPushButton* ergaenzen_;
    QPushButton* uebernehmen_;
    QWidget* wege_;  // the row of "Wie viele Wege?"
    QPushButton* wieVieleWege_;
    QToolButton* vorigerWeg_;
    KuerzendeZeile* wegzahl_;  // a count of 158 digits does not fit the row
    QToolButton* naechsterWeg_;
};

}  // namespace eulerkreis::zeichnung
