// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Drawing the graph by mouse: the drawing's mouse and keys turned into steps of the
// document. It knows both the document and the drawing, so it lives above both, in the
// window's layer. A double-click on empty room adds a node, dragging a node onto another adds an
// edge (back onto itself: a loop), dragging it elsewhere moves it; while dragging, the
// drawing previews which of these a drop would do. A click picks a node or an edge and
// Delete removes it; a click on a node, then a Shift+click on another, adds an edge. Every edit is
// a whole-line edit of the lists (graph/bearbeitung.h), so the lists stay the one model of the
// graph.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

#include "dokument/dokument.h"

namespace eulerkreis::zeichnung {
class GraphZeichnung;
}
class QKeyEvent;

namespace eulerkreis::ui {

class Werkbank : public QObject {
    Q_OBJECT

public:
    explicit Werkbank(dokument::Dokument& dokument, QObject* parent = nullptr);

    // Takes the drawing's mouse and keys; the drawing is made only once the window is wide.
    void Verbinde(zeichnung::GraphZeichnung* zeichnung);

    // Each is one step of the document. A refusal is said in the drawing's text line.
    bool NeuerKnotenBei(QPointF imRaum);
    bool NeueKante(Buchstabe a, Buchstabe b);
    bool EntferneAuswahl();
    void AnordnungZuruecksetzen();

Q_SIGNALS:
    // Right-click or the Menu key: `punkt` in the drawing, `global` on the screen.
    void KontextmenueVerlangt(QPoint global, QPointF punkt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Maus(QEvent* ereignis);
    void ZeigeGezogen();
    void Melde(const QString& satz);
    [[nodiscard]] Buchstabe BuchstabeVon(int knoten) const;
    [[nodiscard]] int KnotenUnter(QPointF punkt, int ausser) const;
    // Every letter where it is shown now, so that a step that places one letter leaves
    // the others where the user sees them.
    [[nodiscard]] dokument::Orte WieGezeigt() const;

    dokument::Dokument& dokument_;
    zeichnung::GraphZeichnung* zeichnung_ = nullptr;

    // A drag from a node: which one, where it started and where the node was, where the
    // pointer is now, whether it left its disc, and whether a drop now would move the node
    // (rather than join it to another node or give it a loop).
    struct Ziehen {
        int Knoten = -1;
        QPointF Start;
        QPointF Ursprung;
        std::optional<QPointF> Jetzt;
        bool Weit = false;
        bool Verschieben = true;
    };
    void ZeigeZiehen();
    std::optional<Ziehen> ziehen_;

    // Alt+arrow keys move the focused node; one run of presses is one step.
    bool Tastenschub(QKeyEvent* e);
    int lauf_ = 0;
    int laufKnoten_ = -1;  // the node the current run moves, or -1 between runs
    int laufStand_ = -1;   // the history's index after the run's last move
};

}  // namespace eulerkreis::ui
