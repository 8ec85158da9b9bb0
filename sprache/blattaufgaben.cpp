// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/blattaufgaben.h"

#include <QCoreApplication>

#include "graph/texte.h"

namespace eulerkreis::sprache {

namespace {

// Words the worksheet's tasks about edges and the solutions for edges walked twice or missing.
// Both solutions end in the same way: an empty list gives the shared sentence that one stroke is
// already enough, and any other list is joined into text and put into a template whose plural
// follows its length. Doubled edges arrive as positions in the graph and are looked up first,
// while missing ones arrive as edges.
QString Kanten(const std::vector<TKante>& kanten) {
    QString text;
    for (const TKante& k : kanten) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        text += QString::fromStdU32String(Sichtbar(k.Anfang)) + u'–' +
                QString::fromStdU32String(Sichtbar(k.Ende));
    }
    return text;
}

QString SchonInEinemZug() {
    return QCoreApplication::translate("Blatt",
                                       "Keine: Du kannst die Figur schon in einem Zug zeichnen.");
}

}  // namespace

// InEinemZug leaves the switch and gives an empty string, so a caller has to get that task's
// sentence elsewhere.
QString Aufgabensatz(Aufgabenart art) {
    switch (art) {
        case Aufgabenart::InEinemZug:
            break;
        case Aufgabenart::Anfang:
            return QCoreApplication::translate("Blatt",
                                               "Du willst die Figur in einem Zug zeichnen. Bei "
                                               "welchen Knoten kannst du anfangen? Wo hörst du "
                                               "dann auf?");
        case Aufgabenart::Weg:
            return QCoreApplication::translate("Blatt",
                                               "Zeichne die Figur in einem Zug nach. Schreib an "
                                               "jede Kante, als wievielte du sie abläufst.");
        case Aufgabenart::Doppelt:
            return QCoreApplication::translate("Blatt",
                                               "Lauf alle Kanten in einem Zug ab. Welche Kanten "
                                               "musst du dafür mindestens zweimal ablaufen?");
        case Aufgabenart::Fehlt:
            return QCoreApplication::translate("Blatt",
                                               "Welche Kanten musst du mindestens dazuzeichnen, "
                                               "damit die Figur in einem Zug geht?");
    }
    return {};
}

// Moeglich is tested before the list, so that an impossible walk is not reported as a figure that
// one stroke already draws.
QString DoppeltLoesung(const TGraph& g, const Doppelkanten& doppelt, int teile) {
    if (!doppelt.Moeglich) {
        return QCoreApplication::translate(
            "Blatt", "Das geht nicht: Die Kanten bilden %n Teile. Kein Weg verbindet sie.", nullptr,
            teile);
    }
    if (doppelt.Kanten.empty()) {
        return SchonInEinemZug();
    }
    std::vector<TKante> kanten;
    // Each k is a position in g.Kanten and is used without a range check, so g must be the graph
    // that `doppelt` was made from. Positions 0 and 2 pick the first and third edge and make %n 2.
    for (const int k : doppelt.Kanten) {
        kanten.push_back(g.Kanten[static_cast<std::size_t>(k)]);
    }
    const int anzahl = static_cast<int>(kanten.size());  // lupdate reads no cast in a call
    return QCoreApplication::translate("Blatt", "Du läufst %n Kanten zweimal ab: %1.", nullptr,
                                       anzahl)
        .arg(Kanten(kanten));
}

// The count is the length of the list, so two new edges give the plural form with 2 and both are
// named.
QString FehltLoesung(const std::vector<TKante>& dazu) {
    if (dazu.empty()) {
        return SchonInEinemZug();
    }
    const int anzahl = static_cast<int>(dazu.size());
    return QCoreApplication::translate("Blatt", "Es fehlen %n Kanten, zum Beispiel %1.", nullptr,
                                       anzahl)
        .arg(Kanten(dazu));
}

}  // namespace eulerkreis::sprache
