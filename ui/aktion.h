// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the window's command groups share: how an action is made, the platform's keys for
// a standard command, and how a refusal is shown.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace eulerkreis::ui {

// An action named `name` (tests and screen readers find it by that name), its keys shown
// in context menus.
QAction* Aktion(QObject* besitzer, const QString& name, const QString& text,
                const QList<QKeySequence>& tasten = {},
                Qt::ShortcutContext wo = Qt::WindowShortcut);

// The platform's keys for a standard command, and `taste` among them, where the platform's
// scheme has none (Windows has no key to quit).
QList<QKeySequence> Standard(QKeySequence::StandardKey art, const QKeySequence& taste);

// A refusal's German sentence in a warning over `fenster`; nothing for none or an empty one
// (the user cancelled).
void ZeigeFehler(QWidget& fenster, const std::optional<QString>& fehler);

}  // namespace eulerkreis::ui
