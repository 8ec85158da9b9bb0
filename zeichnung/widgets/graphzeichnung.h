// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A live drawing of the graph as the two lists are typed. It shows its Szene (the lists
// read, the marks, the pick, playback and practice), paints it with Male, and turns the
// mouse, the keys and the focus into calls of the scene. Its text line says in German what
// the drawing shows. Everything else is the scene's: callers reach it through Szene().
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include "zeichnung/malen/malen.h"
#include "zeichnung/szene/szene.h"

class QLabel;
class QPainter;

namespace eulerkreis::zeichnung {

class GraphZeichnung : public QWidget {
    Q_OBJECT

public:
    explicit GraphZeichnung(QWidget* parent = nullptr);

    // What the drawing shows (the lists read, the marks, the pick, playback, practice, the
    // answers and the count of ways): the window, the bar and the tests call it directly.
    [[nodiscard]] zeichnung::Szene& Szene() { return *szene_; }
    [[nodiscard]] const zeichnung::Szene& Szene() const { return *szene_; }

    // Paints the drawing and its text line as on screen, without the focus frame: what
    // export and the clipboard take.
    void MaleBild(QPainter& maler) const;

    // For a projector: one step larger or smaller (Zoomstufen), or back to 1. The text line
    // grows with the drawing; ZoomGeaendert tells the window, whose bar grows too.
    void Vergroessere();
    void Verkleinere();
    void NormaleGroesse();
    [[nodiscard]] double Zoom() const { return szene_->Zoom(); }
    static constexpr double Zoomstufen[] = {0.8, 1, 1.25, 1.5, 1.75, 2, 2.5, 3};

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    // The scene's signals, handed on.
    void AuswahlGeaendert(eulerkreis::zeichnung::Auswahl auswahl);
    void AblaufGeaendert();
    void ListenGelesen();
    void AntwortUebernehmen(const eulerkreis::zeichnung::Kantenpaare& kanten);
    void ZoomGeaendert(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays out the text line and hands the canvas left to the scene.
    void Neuordnen();
    void SetzeZoom(double zoom);
    void ZeigeTextzeileInGroesse();
    // No node yet: the canvas tells how to draw (not in a picture for a file or print).
    [[nodiscard]] bool Leer() const;
    void MaleErsteSchritte(QPainter& maler, const QRectF& leinwand, const Farben& farben) const;

    zeichnung::Szene* szene_;
    QLabel* textzeile_;
    mutable bool fuerBild_ = false;  // painting for MaleBild: no focus frame
    Bildvorrat vorrat_;              // the screen's pixels of what did not change
    bool gradeGemeldet_ = true;      // whether screen readers were last told the degrees
};

}  // namespace eulerkreis::zeichnung
