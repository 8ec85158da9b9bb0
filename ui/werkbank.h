// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Drawing the graph by mouse: the controller between the drawing and the two lists. A
// double-click on empty room adds a node, dragging a node onto another adds an edge (back
// onto itself: a loop), dragging it elsewhere moves it, a click picks a node or an edge and
// Delete removes it. Every edit is a whole-line edit of the lists (graph/bearbeitung.h), so
// the lists stay the one model; the places of the letters are kept here.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

#include "graph/bearbeitung.h"
#include "graph/datei.h"
#include "ui/verlauf.h"

class QAction;
class QPlainTextEdit;

namespace eulerkreis::zeichnung {
class GraphZeichnung;
}

namespace eulerkreis::ui {

class Werkbank : public QObject {
    Q_OBJECT

public:
    Werkbank(QPlainTextEdit& knoten, QPlainTextEdit& kanten, QObject* parent = nullptr);

    // Takes the drawing's mouse and keys; the drawing is made only once the window is wide.
    void Verbinde(zeichnung::GraphZeichnung* zeichnung);

    // Each is one step of the drawing's undo. A refusal is said in the drawing's text line.
    bool NeuerKnotenBei(QPointF imRaum);
    bool NeueKante(Buchstabe a, Buchstabe b);
    bool EntferneAuswahl();
    void Verschiebe(Buchstabe knoten, QPointF imRaum);
    void AnordnungZuruecksetzen();
    void Lade(const TDateiInhalt& inhalt);

    bool Rueckgaengig();
    bool Wiederholen();

    // The lists (logical lines, without the empty piece after a final line break) and the
    // places, as a file keeps them.
    [[nodiscard]] TDateiInhalt Inhalt() const;
    [[nodiscard]] const Lagen& Orte() const { return orte_; }
    [[nodiscard]] Werkstand Jetzt() const;

    QAction* AktionRueckgaengig;
    QAction* AktionWiederholen;
    QAction* AktionEntfernen;
    QAction* AktionZuruecksetzen;

Q_SIGNALS:
    // The graph or its places were changed from the drawing, or by a file or an example.
    void Bearbeitet();
    // Right-click or the Menu key: `punkt` in the drawing, `global` on the screen.
    void KontextmenueVerlangt(QPoint global, QPointF punkt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Schritt(const std::vector<TZeilenAenderung>& aenderungen, const Lagen& orte);
    bool GeheImVerlauf(Verlauf::Antwort (Verlauf::*schritt)(const Werkstand&, Werkstand&));
    void Stelle(const Werkstand& ziel);
    void Melde(const QString& satz);
    void ZeigeOrte();
    void ListenNeuGelesen();
    [[nodiscard]] Buchstabe BuchstabeVon(int knoten) const;
    [[nodiscard]] int KnotenUnter(QPointF punkt, int ausser) const;
    [[nodiscard]] QPointF OrtVon(int knoten) const;
    void AktionenAuffrischen();

    bool Maus(QEvent* ereignis);

    QPlainTextEdit& knoten_;
    QPlainTextEdit& kanten_;
    zeichnung::GraphZeichnung* zeichnung_ = nullptr;
    Lagen orte_;
    std::vector<std::optional<QPointF>> gezeigt_;  // the places the drawing has
    Lagen sichtbar_;  // where each letter was last shown, placed or on the circle
    Verlauf verlauf_;

    // A drag from a node: which one, where it was, and whether it left its disc.
    struct Zug {
        int Knoten = -1;
        QPointF Start;
        std::optional<QPointF> AlterOrt;
        bool Bewegt = false;
        bool Weit = false;
    };
    std::optional<Zug> zug_;
};

}  // namespace eulerkreis::ui
