// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// All names alike: the thing the figure shows, with its article.
#include "sprache/beispielname.h"

#include <QCoreApplication>

namespace eulerkreis::sprache {

QString Beispielname(Beispiel name) {
    switch (name) {
        case Beispiel::Start:
            //: The example the window starts with.
            return QCoreApplication::translate("Beispiel", "Das Startbeispiel");
        case Beispiel::HausVomNikolaus:
            //: The German children's puzzle: draw the house in one stroke.
            return QCoreApplication::translate("Beispiel", "Das Haus vom Nikolaus");
        case Beispiel::Koenigsberg:
            return QCoreApplication::translate("Beispiel", "Die sieben Brücken von Königsberg");
        case Beispiel::Dreieck:
            return QCoreApplication::translate("Beispiel", "Das Dreieck");
        case Beispiel::ZweiDreiecke:
            return QCoreApplication::translate("Beispiel", "Die zwei getrennten Dreiecke");
        case Beispiel::SchleifeUndParallele:
            return QCoreApplication::translate("Beispiel",
                                               "Die Schleife und die parallelen Kanten");
        case Beispiel::Vollstaendig5:
            return QCoreApplication::translate("Beispiel", "Der vollständige Graph mit 5 Knoten");
        case Beispiel::SackgasseUndDrehung:
            //: Three triangles in a row, on which the search runs into dead ends and turns
            //: its walk.
            return QCoreApplication::translate("Beispiel", "Die Sackgasse und die Drehung");
        case Beispiel::OffenerBriefumschlag:
            return QCoreApplication::translate("Beispiel", "Der offene Briefumschlag");
        case Beispiel::GeschlossenerBriefumschlag:
            return QCoreApplication::translate("Beispiel", "Der geschlossene Briefumschlag");
        case Beispiel::Stern:
            return QCoreApplication::translate("Beispiel", "Der Stern");
        case Beispiel::Doppelhaus:
            return QCoreApplication::translate("Beispiel", "Das Doppelhaus");
        case Beispiel::Sanduhr:
            return QCoreApplication::translate("Beispiel", "Die Sanduhr");
    }
    return {};
}

QString Beispielname(const Beispielgraph& beispiel) {
    return Beispielname(beispiel.Name);
}

QString Beispielname(Pfeilbeispiel name) {
    switch (name) {
        case Pfeilbeispiel::Zahlenschloss:
            //: The digits 0 to 9 and every code of two digits as an arrow.
            return QCoreApplication::translate("Beispiel", "Das Zahlenschloss");
        case Pfeilbeispiel::DreiZiffern:
            return QCoreApplication::translate("Beispiel", "Das Schloss mit drei Ziffern");
        case Pfeilbeispiel::Stadt:
            //: Six places of a town joined by one-way streets.
            return QCoreApplication::translate("Beispiel", "Die Einbahnstraßen der Stadt");
    }
    return {};
}

QString Beispielname(const Pfeilbeispielgraph& beispiel) {
    return Beispielname(beispiel.Name);
}

}  // namespace eulerkreis::sprache
