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

// The file type of a graph on disk, as shared-mime-info names it.
inline constexpr const char* GraphDateityp = "application/x-eulerkreis";
// True for a file the desktop types as a graph (by its name, else by its content), and
// for any other text file that reads as one: a graph kept as .txt opens too.
[[nodiscard]] bool IstGraphDatei(const QString& pfad);

}  // namespace eulerkreis::dokument
