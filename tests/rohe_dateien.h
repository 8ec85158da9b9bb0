// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Files made, read and listed by their bytes, past Qt, which reads a name that is not
// UTF-8 with U+FFFD for the bad byte: shared by the document's tests and the window's.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <set>

namespace eulerkreis::testing {

inline bool SchreibeRoh(const QByteArray& datei, const QByteArray& inhalt) {
    const int fd = ::open(datei.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ganz = ::write(fd, inhalt.constData(), static_cast<std::size_t>(inhalt.size())) ==
                      static_cast<ssize_t>(inhalt.size());
    return ::close(fd) == 0 && ganz;
}

inline QByteArray LiesRoh(const QByteArray& datei) {
    const int fd = ::open(datei.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "(fehlt)";
    }
    QByteArray inhalt;
    char puffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0) {
        inhalt.append(puffer, n);
    }
    ::close(fd);
    return n < 0 ? QByteArray("(unlesbar)") : inhalt;
}

// The names in `ordner` as the system lists them.
inline std::set<QByteArray> Eintraege(const QByteArray& ordner) {
    std::set<QByteArray> namen;
    DIR* d = ::opendir(ordner.constData());
    if (!d) {
        return {"(kein Ordner)"};
    }
    while (const dirent* e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name != "." && name != "..") {
            namen.insert(name);
        }
    }
    ::closedir(d);
    return namen;
}

// A folder made for a test, emptied by its bytes: QTemporaryDir alone would leave behind a
// name that is not UTF-8, for the very reason tested.
class RoherOrdner {
public:
    RoherOrdner() : pfad_(QFile::encodeName(ordner_.path())) {}
    RoherOrdner(const RoherOrdner&) = delete;
    RoherOrdner& operator=(const RoherOrdner&) = delete;
    ~RoherOrdner() {
        for (const QByteArray& name : Eintraege(pfad_)) {
            const QByteArray eintrag = pfad_ + '/' + name;
            if (::unlink(eintrag.constData()) != 0) {
                ::rmdir(eintrag.constData());
            }
        }
    }
    [[nodiscard]] bool Gibt() const { return ordner_.isValid(); }
    [[nodiscard]] const QByteArray& Pfad() const { return pfad_; }

private:
    QTemporaryDir ordner_;
    QByteArray pfad_;
};

}  // namespace eulerkreis::testing
