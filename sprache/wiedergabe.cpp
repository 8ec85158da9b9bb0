// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/wiedergabe.h"

#include <QCoreApplication>
#include <algorithm>

#include "graph/texte.h"
#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

namespace {

QString Leer() {
    return QCoreApplication::translate("Wiedergabe", "Ohne Kanten ist der Weg leer.");
}

QString Start(Buchstabe b) {
    return QCoreApplication::translate("Wiedergabe", "Start bei %1.").arg(Zeichen(b));
}

QString Schritt(int nummer, int von, const TSchritt& s) {
    return QCoreApplication::translate("Wiedergabe", "Schritt %1 von %2: %3 → %4.")
        .arg(Zahl(nummer), Zahl(von), Zeichen(s.Von), Zeichen(s.Nach));
}

}  // namespace

QString Schritttext(const TWeg& w, int bild) {
    const int anzahl = std::clamp<int>(w.Anzahl, 0, MaxSchritte);
    if (anzahl == 0) {
        return Leer();
    }
    bild = std::clamp(bild, 0, anzahl);
    if (bild == 0) {
        return Start(w.Schritte[0].Von);
    }
    return Schritt(bild, anzahl, w.Schritte[bild - 1]);
}

QString Suchtext(const std::vector<Suchzug>& zuege, int bild) {
    if (zuege.empty()) {
        return Leer();
    }
    bild = std::clamp(bild, 0, static_cast<int>(zuege.size()));
    if (bild == 0) {
        return Start(zuege.front().Schritt.Von);
    }
    const Suchzug& zug = zuege[bild - 1];
    switch (zug.Art) {
        case Zugart::Schritt:
            return Schritt(zug.Weg.Anzahl, zuege.back().Weg.Anzahl, zug.Schritt);
        case Zugart::Festgefahren:
            return QCoreApplication::translate("Wiedergabe",
                                               "Sackgasse bei %1: Dort ist keine Kante mehr frei.")
                .arg(Zeichen(zug.Bei));
        case Zugart::Drehung:
            // The trail is closed when the search is stuck, so after the rotation it starts
            // and ends at Bei, and its steps are numbered from there. A rotation by n moves
            // the first n steps to the end. The chain stands inside the last sentence: a
            // full stop after its last "-" would read as a typo.
            //: %n: how many steps move from the walk's start to its end; %2 the walk as a
            //: chain ("AB-BC-"), kept as it is.
            return QCoreApplication::translate(
                       "Wiedergabe",
                       "Bei %1 sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei %1 "
                       "beginnt. Dafür wandern %n Schritte vom Anfang ans Ende. Jetzt ist %2 der "
                       "Weg.",
                       nullptr, zug.Drehungen)
                .arg(Zeichen(zug.Bei), QString::fromStdU32String(WegAlsText(zug.Weg)));
    }
    return {};
}

}  // namespace eulerkreis::sprache
