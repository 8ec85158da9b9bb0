// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Why a .euler file was refused (context "Dateifehler") and why an edit of a list was
// refused (context "Bearbeitung"), in words. The core gives the fault as data (its kind,
// the line, the section head, the letter, the list: graph/datei.h, graph/bearbeitung.h)
// and knows no language; the sentences are made here alone, through Qt's catalogues. A
// file's words ([Knoten], [Kanten], [Lage]) are the format's and stay as they are.
#pragma once

#include <QString>

#include "graph/bearbeitung.h"
#include "graph/datei.h"

namespace eulerkreis::sprache {

// One sentence that names the file's line at fault itself; the window puts the file's name
// in front.
[[nodiscard]] QString Dateifehlertext(const Dateifehler& fehler);

// The sentence of a refused edit ("Mehr als 10 Knoten passen nicht in die Liste; …"); empty
// when the edit was not refused.
[[nodiscard]] QString Ablehnungstext(const Listenbearbeitung& bearbeitung);

}  // namespace eulerkreis::sprache
