// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's commands: new, open and save (window-wide shortcuts, dialogs, dropped
// files), undo and redo of the document's one history, the examples, the drawing's edits,
// the export of the picture, the context menus, closing, help and about, and the question
// before changes not saved are lost.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace eulerkreis::dokument {
class Dokument;
class Werkbank;
}  // namespace eulerkreis::dokument
namespace eulerkreis::zeichnung {
class GraphZeichnung;
struct Bildwahl;
}  // namespace eulerkreis::zeichnung

namespace eulerkreis::ui {

class Befehle : public QObject {
    Q_OBJECT

public:
    Befehle(QWidget& fenster, dokument::Dokument& dokument, dokument::Werkbank& werkbank);

    // The drawing, once the window is wide enough for it: its keys and its menu.
    void Verbinde(zeichnung::GraphZeichnung* zeichnung);

    // Each returns the German sentence it showed, or nothing when it worked; an empty
    // sentence when the user cancelled. With an empty path they ask for one.
    std::optional<QString> Oeffne(const QString& pfad = {});
    // The file named on the command line, before the window shows: a refusal is shown as
    // Oeffne shows it, once the window is up.
    // Named by its bytes, as the command line gives them.
    std::optional<QString> OeffneBeimStart(const QByteArray& datei);
    std::optional<QString> Speichere();
    std::optional<QString> SpeichereUnter(const QString& pfad = {});
    // A new document: empty lists, or an example. Both ask first, as Oeffne does.
    bool Neu();
    bool LadeBeispiel(int nummer);
    void KopiereBild();
    // The figures ticked in a small dialog (the graph in the window first) as tasks, then a
    // PDF under a name asked for; `pfad` given, no dialog for the name.
    void Arbeitsblatt(const QString& pfad = {});
    // Appends the edge lines of an answer to "Wie wird er eulersch?" as one step; false
    // (with the sentence in the drawing) when the list has no room for them.
    bool FuegeKantenHinzu(const std::vector<std::pair<char32_t, char32_t>>& kanten);

    // True when the window may close: nothing to lose, saved, or discarded.
    bool DarfSchliessen();

    // The drawing's context menu, as right-click and the Menu key show it.
    [[nodiscard]] QMenu* Kontextmenue(QPointF punkt);
    // The form's own, on its free room: the commands that need no drawing.
    [[nodiscard]] QMenu* Formmenue();

    // Where the file dialogs start: the open file's folder, else the documents folder.
    [[nodiscard]] QString StartOrdner() const;
    // The help (F1), made on first use; a window of its own.
    QWidget* ZeigeHilfe();
    void ZeigeUeber();

    // Asked before changes not saved would be lost; returns Save, Discard or Cancel.
    // Replaceable for tests.
    std::function<QMessageBox::StandardButton()> Frage;
    // The question as the window asks it: Speichern, Verwerfen, Abbrechen.
    static QMessageBox::StandardButton FrageUngespeichert(QWidget& fenster);
    // Asked before Ctrl+S overwrites a file another program changed since it was opened or
    // saved (the file's name is given); true to overwrite. Replaceable for tests.
    std::function<bool(const QString&)> FrageUeberschreiben;

    QAction* const AktionNeu;
    QAction* const AktionOeffnen;
    QAction* const AktionSpeichern;
    QAction* const AktionSpeichernUnter;
    QAction* const AktionRueckgaengig;
    QAction* const AktionWiederholen;
    QAction* const AktionBildKopieren;
    QAction* const AktionEntfernen;
    QAction* const AktionZuruecksetzen;
    // Pictures for paper: with the text line below (off at first), and printed.
    QAction* const AktionMitTextzeile;
    QAction* const AktionDrucken;       // Ctrl+P, with a preview
    QAction* const AktionArbeitsblatt;  // tasks and their solutions as a PDF
    QAction* const AktionVollbild;      // F11: the window full screen, and back
    // Closing asks as closing the window does; Ctrl+Q ends the program, which is the window.
    QAction* const AktionSchliessen;
    QAction* const AktionBeenden;
    // Checked while the drawing shows; the window connects it to its widening.
    QAction* const AktionZeichnungZeigen;
    QAction* const AktionHilfe;
    QAction* const AktionUeber;
    // For a projector: the drawing, its text line and its bar larger (Ctrl+Plus), smaller
    // (Ctrl+Minus) and as at first (Ctrl+0); the form keeps its size.
    QAction* const AktionGroesser;
    QAction* const AktionKleiner;
    QAction* const AktionNormaleGroesse;

private:
    // Before the graph is replaced: nothing to lose, saved, or discarded.
    bool DarfErsetzen();
    void ExportiereMitDialog(const QString& art, double skala = 2);
    void Drucke();
    [[nodiscard]] zeichnung::Bildwahl Bildwahl() const;
    void ZeigeFehler(const std::optional<QString>& fehler);
    void Auffrischen();

    QWidget& fenster_;
    dokument::Dokument& dokument_;
    dokument::Werkbank& werkbank_;
    zeichnung::GraphZeichnung* zeichnung_ = nullptr;
    QWidget* hilfe_ = nullptr;
};

}  // namespace eulerkreis::ui
