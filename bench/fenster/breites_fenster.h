// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window the window's benchmarks measure: ten nodes A..J and `anzahlKanten`
// edges over them, the drawing following each change at once. Made on first use and closed
// before the application ends, as a window must be.
#pragma once

#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <memory>

#include "ui/unit1.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::bench {

struct BreitesFenster {
    explicit BreitesFenster(int anzahlKanten) {
        form.resize(700, 420);
        form.show();
        QString knoten, kanten;
        for (char c = 'A'; c <= 'J'; ++c) {
            knoten += QChar(QLatin1Char(c)) + u'\n';
        }
        for (int i = 0; i < anzahlKanten; ++i) {
            kanten +=
                QChar(QLatin1Char('A' + i % 10)) + QChar(QLatin1Char('A' + (i / 10) % 10)) + u'\n';
        }
        form.M_Knoten->setPlainText(knoten);
        form.M_Kanten->setPlainText(kanten);
        zeichnung = form.findChild<zeichnung::GraphZeichnung*>();
        zeichnung->Szene().FolgeSofort();
    }
    ui::TForm1 form;
    zeichnung::GraphZeichnung* zeichnung = nullptr;
};

// The one window of a benchmark program; `fenster` is reset before the application ends.
inline BreitesFenster& DasFenster(std::unique_ptr<BreitesFenster>& fenster, int anzahlKanten) {
    if (!fenster) {
        fenster = std::make_unique<BreitesFenster>(anzahlKanten);
    }
    return *fenster;
}

}  // namespace eulerkreis::bench
