// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/aktion.h"

#include <QMessageBox>
#include <QObject>
#include <QWidget>

#include "dokument/texte.h"

namespace eulerkreis::ui {

// Makes the actions for the command groups, joins a platform's key list with one fixed key, and
// puts a refusal in a modal warning. An action belongs to the `besitzer` passed in and is deleted
// with it.
QAction* Aktion(QObject* besitzer, const QString& name, const QString& text,
                const QList<QKeySequence>& tasten, Qt::ShortcutContext wo) {
    auto* a = new QAction(text, besitzer);
    a->setObjectName(name);
    a->setShortcuts(tasten);
    a->setShortcutContext(wo);
    a->setShortcutVisibleInContextMenu(true);
    return a;
}

QList<QKeySequence> Standard(QKeySequence::StandardKey art, const QKeySequence& taste) {
    QList<QKeySequence> tasten = QKeySequence::keyBindings(art);
    if (!tasten.contains(taste)) {
        // Appended last, so the platform's own first key stays the one a menu shows.
        tasten.append(taste);
    }
    return tasten;
}

void ZeigeFehler(QWidget& fenster, const std::optional<QString>& fehler) {
    if (fehler && !fehler->isEmpty()) {
        QMessageBox::warning(&fenster, dokument::texte::Programm(), *fehler);
    }
}

}  // namespace eulerkreis::ui
