// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <cerrno>

#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "graph/datei.h"
#include "graph/texte.h"

namespace eulerkreis::dokument {

namespace {

QString Name(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

QString AusDemKern(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

QByteArray Pruefsumme(const char* daten, std::size_t laenge) {
    return QCryptographicHash::hash(QByteArrayView(daten, static_cast<qsizetype>(laenge)),
                                    QCryptographicHash::Sha256);
}

Dateistand Stand(const struct stat& s, QByteArray pruefsumme) {
    return {static_cast<qint64>(s.st_size),
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(s.st_mtim.tv_sec) * 1000 +
                                           s.st_mtim.tv_nsec / 1'000'000),
            std::move(pruefsumme)};
}

// What is at `pfad` when it is no regular file: its sentence, or nothing.
std::optional<QString> KeineDatei(const struct stat& s) {
    if (S_ISDIR(s.st_mode)) {
        return texte::IstOrdner();
    }
    if (!S_ISREG(s.st_mode)) {
        return texte::KeineGewoehnlicheDatei();
    }
    return std::nullopt;
}

// The file's bytes, up to one more than a file may hold. Opened without waiting (a FIFO
// would wait for a writer for ever) and taken only when it is a regular file.
struct Gelesen {
    std::string bytes;
    struct stat stand {};
    std::optional<QString> fehler;
};

Gelesen LiesBytes(const QString& pfad) {
    Gelesen g;
    const QByteArray name = QFile::encodeName(pfad);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        g.fehler = texte::Lesefehler(errno);
        return g;
    }
    if (::fstat(fd, &g.stand) != 0) {
        g.fehler = texte::Lesefehler(errno);
    } else if (auto keine = KeineDatei(g.stand)) {
        g.fehler = keine;
    } else if (g.stand.st_size > static_cast<off_t>(MaxDateigroesse)) {
        g.fehler = AusDemKern(eulerkreis::texte::DateiZuGross());
    } else {
        // A file that grew since the check is still read no further than the limit allows.
        g.bytes.resize(MaxDateigroesse + 1);
        std::size_t gelesen = 0;
        while (gelesen < g.bytes.size()) {
            const ssize_t n = ::read(fd, g.bytes.data() + gelesen, g.bytes.size() - gelesen);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                g.fehler = texte::Lesefehler(errno);
                break;
            }
            if (n == 0) {
                break;
            }
            gelesen += static_cast<std::size_t>(n);
        }
        g.bytes.resize(gelesen);
        if (!g.fehler && gelesen > MaxDateigroesse) {
            g.fehler = AusDemKern(eulerkreis::texte::DateiZuGross());
        }
    }
    ::close(fd);
    return g;
}

}  // namespace

bool IstGraphDatei(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.isFile()) {
        // Never looked into (a FIFO would block the window); by its name it is one, and
        // opening says at once why it cannot be taken.
        return !info.isDir() && info.suffix().compare(u"euler", Qt::CaseInsensitive) == 0;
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
           std::holds_alternative<Dateiinhalt>(
               LiesDatei(std::string_view(bytes.constData(), bytes.size())));
}

std::optional<QString> Oeffne(Dokument& dokument, const QString& pfad) {
    const Gelesen g = LiesBytes(pfad);
    if (g.fehler) {
        return texte::NichtOeffnen(Name(pfad), *g.fehler);
    }
    const auto gelesen = LiesDatei(g.bytes);
    if (const auto* fehler = std::get_if<Dateifehler>(&gelesen)) {
        return texte::NichtOeffnen(Name(pfad), AusDemKern(fehler->Text));
    }
    dokument.Lade(std::get<Dateiinhalt>(gelesen), pfad,
                  Stand(g.stand, Pruefsumme(g.bytes.data(), g.bytes.size())));
    return std::nullopt;
}

std::optional<QString> Speichere(Dokument& dokument, const QString& pfad) {
    const Dateiinhalt inhalt = dokument.Inhalt();
    // Nothing is written that would not open again.
    if (const auto fehler = PruefeGrenzen(inhalt)) {
        return texte::NichtSpeichern(Name(pfad), AusDemKern(fehler->Text));
    }
    const QByteArray name = QFile::encodeName(pfad);
    struct stat ziel {};
    if (::stat(name.constData(), &ziel) == 0) {
        if (auto keine = KeineDatei(ziel)) {
            return texte::NichtSpeichern(Name(pfad), *keine);
        }
    }
    const std::string bytes = SchreibeDatei(inhalt);
    // Written beside the old file and renamed over it, so that a failure keeps the old one.
    // Unbuffered and synced before the rename: a full disk fails the write itself, not a
    // flush that the rename would no longer wait for.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return texte::NichtSpeichern(Name(pfad), texte::Schreibfehler(errno));
    }
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        errno = 0;
        const qint64 n = datei.write(bytes.data() + geschrieben,
                                     static_cast<qint64>(bytes.size() - geschrieben));
        if (n <= 0) {
            // Qt keeps the system's errno; a write that took nothing without one had no room.
            const int fehler = errno != 0 ? errno : ENOSPC;
            datei.cancelWriting();
            return texte::NichtSpeichern(Name(pfad), texte::Schreibfehler(fehler));
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::fsync(datei.handle()) != 0) {
        const int fehler = errno;
        datei.cancelWriting();
        return texte::NichtSpeichern(Name(pfad), texte::Schreibfehler(fehler));
    }
    errno = 0;
    if (!datei.commit()) {
        return texte::NichtSpeichern(Name(pfad), texte::Schreibfehler(errno));
    }
    struct stat neu {};
    const bool bekannt = ::stat(name.constData(), &neu) == 0;
    dokument.Gespeichert(
        pfad, bekannt ? Stand(neu, Pruefsumme(bytes.data(), bytes.size())) : Dateistand{});
    return std::nullopt;
}

bool AufDerPlatteGeaendert(const Dokument& dokument) {
    const Dateistand& stand = dokument.Stand();
    if (dokument.Pfad().isEmpty() || stand.Groesse < 0) {
        return false;
    }
    const QByteArray name = QFile::encodeName(dokument.Pfad());
    struct stat jetzt {};
    if (::stat(name.constData(), &jetzt) != 0) {
        return false;  // vanished: nothing is overwritten; any other fault the save reports
    }
    const Dateistand ohneInhalt = Stand(jetzt, stand.Pruefsumme);
    if (!S_ISREG(jetzt.st_mode) || ohneInhalt != stand) {
        return true;
    }
    // Same size and time: the content decides (a change within the time's resolution).
    const Gelesen g = LiesBytes(dokument.Pfad());
    return !g.fehler && Pruefsumme(g.bytes.data(), g.bytes.size()) != stand.Pruefsumme;
}

QString Dateivorschlag(const Dokument& dokument, const QString& endung) {
    const QString pfad = dokument.Pfad();
    if (pfad.isEmpty()) {
        return texte::Unbenannt() + u'.' + endung;
    }
    const QFileInfo datei(pfad);
    return datei.dir().filePath(datei.completeBaseName() + u'.' + endung);
}

}  // namespace eulerkreis::dokument
