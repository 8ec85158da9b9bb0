// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The document to and from a .euler file on disk. Only regular files are opened or
// replaced: a FIFO, a device or a folder gets its sentence at once, before anything could
// wait for it. Every read and write is checked, so a file that cannot be read says so, not
// a fault of its format, and a save that fails says why and leaves the old file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace eulerkreis::dokument {

class Dokument;
struct Dateistand;

// Each returns the German sentence for the user, or nothing when it worked. A refused file
// leaves the document as it was; a failed save leaves the old file as it was.
//
// A file is named by its bytes, as the system holds them (the command line's argument, the
// document's own file): a name that is not valid UTF-8 stays that file. A name as Qt gives
// it (a dialog, a drop) has lost such a byte to "�"; it is taken only where it still names
// a file as it is, else refused with a sentence, so that nothing opens or writes a file
// that only looks the same.
[[nodiscard]] std::optional<QString> OeffneBytes(Dokument& dokument, const QByteArray& datei);
[[nodiscard]] std::optional<QString> SpeichereBytes(Dokument& dokument, const QByteArray& datei);
[[nodiscard]] std::optional<QString> Oeffne(Dokument& dokument, const QString& pfad);
[[nodiscard]] std::optional<QString> Speichere(Dokument& dokument, const QString& pfad);

// Whether the document's file changed on disk since it was opened or saved (its size, its
// time or its content), or vanished: saving there would overwrite another program's work.
[[nodiscard]] bool AufDerPlatteGeaendert(const Dokument& dokument);
// The name a picture or worksheet of the document is offered under: beside its file with
// the file's name ("…/haus.euler" gives "…/haus.png"), else "Unbenannt.png".
[[nodiscard]] QString Dateivorschlag(const Dokument& dokument, const QString& endung);
// The file type of a graph on disk, as shared-mime-info names it.
inline constexpr const char* GraphDateityp = "application/x-eulerkreis";
// True for a file the desktop types as a graph (by its name, else by its content), and
// for any other text file that reads as one: a graph kept as .txt opens too. Something
// else named .euler (a FIFO, a device) counts too, and opening it says why it cannot.
[[nodiscard]] bool IstGraphDatei(const QString& pfad);

}  // namespace eulerkreis::dokument
