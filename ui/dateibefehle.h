// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's file commands: new, open and save (window-wide shortcuts, dialogs, dropped
// files), the examples, closing, and the question before changes not saved are lost.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace eulerkreis::dokument {
class Dokument;
}  // namespace eulerkreis::dokument

namespace eulerkreis::ui {

// Where the file dialogs start: the open file's folder, else the documents folder.
[[nodiscard]] QString StartOrdner(const dokument::Dokument& dokument);

class Dateibefehle : public QObject {
    Q_OBJECT

public:
    Dateibefehle(QWidget& fenster, dokument::Dokument& dokument);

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
    // The same for the examples with arrows (Pfeilbeispiele).
    bool LadePfeilbeispiel(int nummer);

    // True when the window may close: nothing to lose, saved, or discarded.
    bool DarfSchliessen();

    // Asked before changes not saved would be lost; returns Save, Discard or Cancel.
    // Replaceable for tests.
    std::function<QMessageBox::StandardButton()> Frage;
    // The question as the window asks it: Speichern, Verwerfen, Abbrechen; about the file
    // named `datei` ("haus.euler"), or about the graph when it has no file yet.
    static QMessageBox::StandardButton FrageUngespeichert(QWidget& fenster,
                                                          const QString& datei = {});
    // The question about this window's document.
    QMessageBox::StandardButton FrageUngespeichert();
    // Asked before Ctrl+S overwrites a file another program changed since it was opened or
    // saved (the file's name is given); true to overwrite. Replaceable for tests.
    std::function<bool(const QString&)> FrageUeberschreiben;

    QAction* const AktionNeu;
    QAction* const AktionOeffnen;
    QAction* const AktionSpeichern;
    QAction* const AktionSpeichernUnter;
    // Closing asks as closing the window does; Ctrl+Q ends the program, which is the window.
    QAction* const AktionSchliessen;
    QAction* const AktionBeenden;

private:
    void VerbindeAktionen();
    // A graph file dropped onto the window or a list opens.
    void NimmAbgelegteDateien();
    // Before the graph is replaced: nothing to lose, saved, or discarded.
    bool DarfErsetzen();

    QWidget& fenster_;
    dokument::Dokument& dokument_;
};

}  // namespace eulerkreis::ui
