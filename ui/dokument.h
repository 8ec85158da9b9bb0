// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The graph as a document: which .euler file it came from or went to, whether it has
// changes not saved, and the window title that says both. Until a file command, an example
// or a mouse edit is used the window stays the plain "Eulerkreis" and closing asks nothing.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "graph/datei.h"

class QWidget;

namespace eulerkreis::ui {

class Werkbank;

class Dokument : public QObject {
    Q_OBJECT

public:
    Dokument(QWidget& fenster, Werkbank& werkbank);

    // Each returns the German sentence for the user, or nothing when it worked. A refused
    // file leaves the lists as they were; a failed save leaves the old file as it was.
    [[nodiscard]] std::optional<QString> Oeffne(const QString& pfad);
    [[nodiscard]] std::optional<QString> Speichere(const QString& pfad);

    [[nodiscard]] const QString& Pfad() const { return pfad_; }
    [[nodiscard]] bool Benutzt() const { return benutzt_; }
    [[nodiscard]] bool Geaendert() const;

    // Asked once before the window closes with changes not saved; returns Save, Discard or
    // Cancel. Replaceable for tests.
    std::function<QMessageBox::StandardButton()> Frage;
    // The question as the window asks it: Speichern, Verwerfen, Abbrechen.
    static QMessageBox::StandardButton FrageVorDemSchliessen(QWidget& fenster);

    // True when the window may close: nothing to lose, saved, or discarded.
    bool DarfSchliessen(const std::function<std::optional<QString>()>& speichern);

    // The graph was changed from the drawing (or by an example): from now on the title
    // names the document.
    void Benutze();
    void Auffrischen();

private:
    QWidget& fenster_;
    Werkbank& werkbank_;
    QString pfad_;
    bool benutzt_ = false;
    std::optional<TDateiInhalt> gespeichert_;  // as last opened or saved
};

}  // namespace eulerkreis::ui
