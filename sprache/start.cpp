// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Each application object starts in German, the source language, with the German plural
// forms installed; the program then switches to the desktop's language.
#include <QCoreApplication>

#include "sprache/sprache.h"

namespace {

void StarteDeutsch() {
    eulerkreis::sprache::Installiere(eulerkreis::sprache::Sprache::Deutsch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StarteDeutsch)
