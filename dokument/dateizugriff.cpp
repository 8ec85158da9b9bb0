// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/dateizugriff.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "graph/datei.h"
#include "graph/texte.h"

namespace eulerkreis::dokument {

namespace {

QString Name(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

}  // namespace

bool IstGraphDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isFile()) {
        return false;
    }
    const QMimeType art = QMimeDatabase().mimeTypeForFile(info);
    // Where the type is not installed (a build not installed yet), the name still says it.
    if (art.inherits(QString::fromLatin1(GraphDateityp)) ||
        info.suffix().compare(u"euler", Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (!art.inherits(QStringLiteral("text/plain")) ||
        info.size() > static_cast<qint64>(MaxDateigroesse)) {
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = datei.read(static_cast<qint64>(MaxDateigroesse) + 1);
    return bytes.size() <= static_cast<qsizetype>(MaxDateigroesse) &&
           std::holds_alternative<TDateiInhalt>(
               LiesDatei(std::string_view(bytes.constData(), bytes.size())));
}

std::optional<QString> Oeffne(Dokument& dokument, const QString& pfad) {
    const auto zuGross = [&] {
        return texte::NichtOeffnen(Name(pfad),
                                   QString::fromStdU32String(eulerkreis::texte::DateiZuGross()));
    };
    // The size first: a file too large for the lists is never read whole.
    if (QFileInfo(pfad).size() > static_cast<qint64>(MaxDateigroesse)) {
        return zuGross();
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return texte::NichtOeffnen(Name(pfad), texte::NichtLesbar());
    }
    // A file that grew since the check is still read no further than the limit allows.
    const QByteArray bytes = datei.read(static_cast<qint64>(MaxDateigroesse) + 1);
    if (bytes.size() > static_cast<qsizetype>(MaxDateigroesse)) {
        return zuGross();
    }
    const auto gelesen = LiesDatei(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* fehler = std::get_if<TDateiFehler>(&gelesen)) {
        return texte::NichtOeffnen(Name(pfad), QString::fromStdU32String(fehler->Text));
    }
    dokument.Lade(std::get<TDateiInhalt>(gelesen), pfad);
    return std::nullopt;
}

std::optional<QString> Speichere(Dokument& dokument, const QString& pfad) {
    const std::string bytes = SchreibeDatei(dokument.Inhalt());
    // Written beside the old file and renamed over it, so that a failure keeps the old one.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !datei.commit()) {
        return texte::NichtSpeichern(Name(pfad));
    }
    dokument.Gespeichert(pfad);
    return std::nullopt;
}

}  // namespace eulerkreis::dokument
