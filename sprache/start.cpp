// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Each application object starts in German, the source language, with the German plural
// forms installed, or in the language the program chose before it made the object.
#include <QCoreApplication>

#include "sprache/sprache.h"

namespace {

void StarteInDerSprache() {
    eulerkreis::sprache::InstalliereBeimStart();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StarteInDerSprache)
