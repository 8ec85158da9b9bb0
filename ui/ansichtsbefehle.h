// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's view commands: the drawing shown or not (F9), larger and smaller for a
// projector, full screen, the help and about.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace eulerkreis::zeichnung {
class GraphZeichnung;
}  // namespace eulerkreis::zeichnung

namespace eulerkreis::ui {

class Ansichtsbefehle : public QObject {
    Q_OBJECT

public:
    explicit Ansichtsbefehle(QWidget& fenster);

    // The drawing, once the window is wide enough for it: what the sizes act on.
    void Verbinde(zeichnung::GraphZeichnung* zeichnung);

    // The help (F1), made on first use; a window of its own.
    QWidget* ZeigeHilfe();
    void ZeigeUeber();

    QAction* const AktionVollbild;  // F11: the window full screen, and back
    // Checked while the drawing shows; the window connects it to its widening.
    QAction* const AktionZeichnungZeigen;
    QAction* const AktionHilfe;
    QAction* const AktionUeber;
    // For a projector: the whole widened window larger (Ctrl+Plus), smaller (Ctrl+Minus) and
    // as at first (Ctrl+0): the form, the drawing, its text line and its bar. At the designed
    // size the form is as designed.
    QAction* const AktionGroesser;
    QAction* const AktionKleiner;
    QAction* const AktionNormaleGroesse;

private:
    void VerbindeAktionen();

    QWidget& fenster_;
    zeichnung::GraphZeichnung* zeichnung_ = nullptr;
    QWidget* hilfe_ = nullptr;
};

}  // namespace eulerkreis::ui
