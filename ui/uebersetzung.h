// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Qt's own texts in German: the lists' and the output field's context menus, and every
// standard dialog Qt brings up.
#pragma once

class QCoreApplication;

namespace eulerkreis::ui {

// Installs Qt's German translation from Qt's translations folder. Returns false, and
// changes nothing, when it is not installed; Qt then speaks English as before.
bool LadeDeutscheUebersetzung(QCoreApplication& anwendung);

}  // namespace eulerkreis::ui
