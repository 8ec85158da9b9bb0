// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's edit commands: undo and redo of the document's one history, the drawing's
// edits, an answer's edges appended, and the two context menus, which gather the file,
// picture and view commands (Dateibefehle, Bildbefehle, Ansichtsbefehle) beside them.
#pragma once

#include <QObject>
#include <QPointF>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace eulerkreis::dokument {
class Dokument;
}  // namespace eulerkreis::dokument
namespace eulerkreis::zeichnung {
class GraphZeichnung;
}  // namespace eulerkreis::zeichnung

namespace eulerkreis::ui {

class Ansichtsbefehle;
class Bildbefehle;
class Dateibefehle;
class Werkbank;

class Befehle : public QObject {
    Q_OBJECT

public:
    Befehle(QWidget& fenster, dokument::Dokument& dokument, ui::Werkbank& werkbank,
            Dateibefehle& datei, Bildbefehle& bild, Ansichtsbefehle& ansicht);

    // The drawing, once the window is wide enough for it: its keys and its menu.
    void Verbinde(zeichnung::GraphZeichnung* zeichnung);

    // Appends the edge lines of an answer to "Wie wird er eulersch?" as one step; false
    // (with the sentence in the drawing) when the list has no room for them.
    bool FuegeKantenHinzu(const std::vector<std::pair<char32_t, char32_t>>& kanten);

    // The drawing's context menu, as right-click and the Menu key show it.
    [[nodiscard]] QMenu* Kontextmenue(QPointF punkt);
    // The form's own, on its free room: the commands that need no drawing, the examples and
    // full screen.
    [[nodiscard]] QMenu* Formmenue();

    QAction* const AktionRueckgaengig;
    QAction* const AktionWiederholen;
    QAction* const AktionEntfernen;
    QAction* const AktionZuruecksetzen;
    // "Einbahnstraßen": checked while the document's edges are arrows; switches them.
    QAction* const AktionEinbahnstrassen;

private:
    // The constructor's rows: the history's commands, the drawing's edits.
    void VerbindeVerlauf();
    void VerbindeBearbeitung();
    void VerbindeEinbahnstrassen();
    void Auffrischen();
    // "Beispiel laden" with every example, in both menus.
    void FuegeBeispieleHinzu(QMenu& menue);

    QWidget& fenster_;
    dokument::Dokument& dokument_;
    ui::Werkbank& werkbank_;
    Dateibefehle& datei_;
    Bildbefehle& bild_;
    Ansichtsbefehle& ansicht_;
    zeichnung::GraphZeichnung* zeichnung_ = nullptr;
    bool pfeileGezeigt_ = false;  // the document's switch as last shown and said
};

}  // namespace eulerkreis::ui
