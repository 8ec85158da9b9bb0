// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Shared by the two start-up programs: ends the process right after the window's first
// paint, and prints when that was, so that a script can tell the time to the first picture
// apart from the time the whole process took.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace eulerkreis::bench {

class NachErstemBildBeenden : public QObject {
public:
    explicit NachErstemBildBeenden(QWidget& fenster) : QObject(&fenster) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gesehen_) {
            gesehen_ = true;
            // The top-level window is painted first; the queued call runs once the children
            // are painted too and the picture has gone to the screen.
            QTimer::singleShot(0, this, &NachErstemBildBeenden::Beenden);
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    static void Beenden() {
        const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
        std::printf("erstes_bild_ns %lld\n",
                    static_cast<long long>(std::chrono::nanoseconds(jetzt).count()));
        QCoreApplication::quit();
    }

    bool gesehen_ = false;
};

}  // namespace eulerkreis::bench
