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
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>

#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "graph/datei.h"
#include "sprache/dateifehler.h"

namespace eulerkreis::dokument {

namespace {

QString Name(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

// The last part of a file's bytes, as it is shown: a byte that is no UTF-8 as "�".
QString Name(const QByteArray& datei) {
    return QFile::decodeName(datei.mid(datei.lastIndexOf('/') + 1));
}

// The bytes as an absolute path, with "." and ".." taken out as QFileInfo does: the same
// file after the working folder changed. Latin-1 maps each byte to one character and back.
QByteArray Absolut(const QByteArray& datei) {
    QByteArray absolut = datei;
    if (!datei.startsWith('/')) {
        char* hier = ::getcwd(nullptr, 0);
        if (!hier) {
            return datei;  // still the file, as long as the working folder stays
        }
        absolut = QByteArray(hier) + '/' + datei;
        std::free(hier);
    }
    return QDir::cleanPath(QString::fromLatin1(absolut)).toLatin1();
}

// The bytes of a name as Qt gives it, or nothing where the name no longer leads to them:
// Qt puts U+FFFD for a byte that is no UTF-8, and writes it back as the three bytes of
// U+FFFD. A name that really holds U+FFFD is taken where it exists.
std::optional<QByteArray> BytesVon(const QString& pfad) {
    const QByteArray bytes = QFile::encodeName(pfad);
    if (QFile::decodeName(bytes) != pfad) {
        return std::nullopt;  // a lone surrogate
    }
    struct stat s {};
    if (pfad.contains(QChar::ReplacementCharacter) && ::lstat(bytes.constData(), &s) != 0) {
        return std::nullopt;
    }
    return bytes;
}

// A descriptor closed at the end of the scope; for those only read from or a folder, where
// closing loses nothing.
struct Offen {
    explicit Offen(int offen) : fd(offen) {}
    const int fd;
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    ~Offen() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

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

Gelesen LiesBytes(const QByteArray& datei) {
    Gelesen g;
    // Links are followed: a graph kept under a link opens as the file it points to.
    const int fd = ::open(datei.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        g.fehler = texte::Lesefehler(errno);
        return g;
    }
    if (::fstat(fd, &g.stand) != 0) {
        g.fehler = texte::Lesefehler(errno);
    } else if (auto keine = KeineDatei(g.stand)) {
        g.fehler = keine;
    } else if (g.stand.st_size > static_cast<off_t>(MaxDateigroesse)) {
        g.fehler = sprache::Dateifehlertext({.Art = Dateifehlerart::DateiZuGross});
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
            g.fehler = sprache::Dateifehlertext({.Art = Dateifehlerart::DateiZuGross});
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
               LiesDatei(std::string_view(bytes.constData(), bytes.size()), Pfeilabteilung::Lesen));
}

std::optional<QString> OeffneBytes(Dokument& dokument, const QByteArray& datei) {
    const Gelesen g = LiesBytes(datei);
    if (g.fehler) {
        return texte::NichtOeffnen(Name(datei), *g.fehler);
    }
    const auto gelesen = LiesDatei(g.bytes, Pfeilabteilung::Lesen);
    if (const auto* fehler = std::get_if<Dateifehler>(&gelesen)) {
        return texte::NichtOeffnen(Name(datei), sprache::Dateifehlertext(*fehler));
    }
    dokument.Lade(std::get<Dateiinhalt>(gelesen), Absolut(datei),
                  Stand(g.stand, Pruefsumme(g.bytes.data(), g.bytes.size())));
    return std::nullopt;
}

std::optional<QString> Oeffne(Dokument& dokument, const QString& pfad) {
    const auto bytes = BytesVon(pfad);
    if (!bytes) {
        return texte::NichtOeffnen(Name(pfad), texte::NameNichtLesbar());
    }
    return OeffneBytes(dokument, *bytes);
}

std::optional<QString> SpeichereBytes(Dokument& dokument, const QByteArray& datei) {
    const QString name = Name(datei);
    const auto scheitert = [&name](int fehler) {
        return texte::NichtSpeichern(name, texte::Schreibfehler(fehler));
    };
    const Dateiinhalt inhalt = dokument.Inhalt();
    // Nothing is written that would not open again.
    if (const auto fehler = PruefeGrenzen(inhalt)) {
        return texte::NichtSpeichern(name, sprache::Dateifehlertext(*fehler));
    }
    const QByteArray pfad = Absolut(datei);
    // A link is followed to the file it names, which is replaced; the link stays.
    QByteArray ziel = pfad;
    struct stat alt {};
    if (::lstat(pfad.constData(), &alt) == 0 && S_ISLNK(alt.st_mode)) {
        char* echt = ::realpath(pfad.constData(), nullptr);
        if (!echt) {
            return scheitert(errno);
        }
        ziel = echt;
        std::free(echt);
    }
    const bool gibtEs = ::stat(ziel.constData(), &alt) == 0;
    if (!gibtEs && errno != ENOENT) {
        return scheitert(errno);
    }
    if (gibtEs) {
        if (auto keine = KeineDatei(alt)) {
            return texte::NichtSpeichern(name, *keine);
        }
    }
    const qsizetype schnitt = ziel.lastIndexOf('/');
    const QByteArray ordner = schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
    const QByteArray blatt = ziel.mid(schnitt + 1);
    if (blatt.isEmpty()) {
        return texte::NichtSpeichern(name, texte::IstOrdner());
    }
    const std::string bytes = SchreibeDatei(inhalt);

    // Written beside the old file under a name of its own, synced, and renamed over it (as
    // QSaveFile does, which would write a name with "�" instead): a failure at any step
    // keeps the old file. Each step names the file through the folder opened once.
    const Offen ordnerFd(::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (ordnerFd.fd < 0) {
        return scheitert(errno);
    }
    QByteArray zwischen;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        static constexpr char Zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        zwischen = blatt + '.';
        for (int i = 0; i < 6; ++i) {
            zwischen += Zeichen[QRandomGenerator::global()->bounded(int(sizeof(Zeichen) - 1))];
        }
        fd = ::openat(ordnerFd.fd, zwischen.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        return scheitert(errno);
    }
    // On failure the half-written file goes; should even that fail, the first fault is the
    // one to tell.
    const auto verwirf = [&](int fehler) {
        ::unlinkat(ordnerFd.fd, zwischen.constData(), 0);
        return scheitert(fehler);
    };
    // The old file's permissions, where the file system keeps them (FAT does not, and the
    // save goes on there as QSaveFile's does).
    if (gibtEs) {
        static_cast<void>(::fchmod(fd, alt.st_mode & 07777));
    }
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that took nothing without a fault had no room.
            const int fehler = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return verwirf(fehler);
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // Synced before the rename: a full disk fails here, not after the old file is gone.
    if (::fsync(fd) != 0) {
        const int fehler = errno;
        ::close(fd);
        return verwirf(fehler);
    }
    if (::close(fd) != 0) {
        return verwirf(errno);
    }
    if (::renameat(ordnerFd.fd, zwischen.constData(), ordnerFd.fd, blatt.constData()) != 0) {
        return verwirf(errno);
    }
    struct stat neu {};
    const bool bekannt = ::fstatat(ordnerFd.fd, blatt.constData(), &neu, 0) == 0;
    dokument.Gespeichert(
        pfad, bekannt ? Stand(neu, Pruefsumme(bytes.data(), bytes.size())) : Dateistand{});
    return std::nullopt;
}

std::optional<QString> Speichere(Dokument& dokument, const QString& pfad) {
    const auto bytes = BytesVon(pfad);
    if (!bytes) {
        return texte::NichtSpeichern(Name(pfad), texte::NameNichtLesbarSpeichern());
    }
    return SpeichereBytes(dokument, *bytes);
}

bool AufDerPlatteGeaendert(const Dokument& dokument) {
    const Dateistand& stand = dokument.Stand();
    if (dokument.Datei().isEmpty() || stand.Groesse < 0) {
        return false;
    }
    struct stat jetzt {};
    if (::stat(dokument.Datei().constData(), &jetzt) != 0) {
        return false;  // vanished: nothing is overwritten; any other fault the save reports
    }
    const Dateistand ohneInhalt = Stand(jetzt, stand.Pruefsumme);
    if (!S_ISREG(jetzt.st_mode) || ohneInhalt != stand) {
        return true;
    }
    // Same size and time: the content decides (a change within the time's resolution).
    const Gelesen g = LiesBytes(dokument.Datei());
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
