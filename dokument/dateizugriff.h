// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The document to and from a .euler file on disk.
#pragma once

#include <QString>
#include <optional>

namespace eulerkreis::dokument {

class Dokument;

// Each returns the German sentence for the user, or nothing when it worked. A refused file
// leaves the document as it was; a failed save leaves the old file as it was.
[[nodiscard]] std::optional<QString> Oeffne(Dokument& dokument, const QString& pfad);
[[nodiscard]] std::optional<QString> Speichere(Dokument& dokument, const QString& pfad);

// The name a picture or worksheet of the document is offered under: beside its file with
// the file's name ("…/haus.euler" gives "…/haus.png"), else "Unbenannt.png".
[[nodiscard]] QString Dateivorschlag(const Dokument& dokument, const QString& endung);

}  // namespace eulerkreis::dokument
