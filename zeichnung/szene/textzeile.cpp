// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/textzeile.h"

#include <QStringList>

#include "graph/texte.h"
#include "sprache/befund.h"

namespace eulerkreis::zeichnung {

namespace {

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

}  // namespace

QString Uebersicht(const Diagnose& d, int anzKanten) {
    QStringList ungelistet;
    int gelistet = 0;
    for (const Knotenbefund& k : d.Knoten) {
        if (k.Gelistet) {
            ++gelistet;
        } else {
            ungelistet.append(AlsText(Sichtbar(k.Name)));
        }
    }
    QString text = QStringLiteral("%1 Knoten, %2 %3.")
                       .arg(gelistet)
                       .arg(anzKanten)
                       .arg(anzKanten == 1 ? QStringLiteral("Kante") : QStringLiteral("Kanten"));
    if (!ungelistet.isEmpty()) {
        text += QStringLiteral(" Nicht in der Liste der Knoten: %1.").arg(ungelistet.join(u", "));
    }
    return text;
}

QString MitWarnungen(QString text, const std::vector<Hinweis>& hinweise, bool uebersicht) {
    for (const Hinweis& hinweis : hinweise) {
        if (hinweis.Art != Hinweisart::Umbruch &&
            !(uebersicht && hinweis.Art == Hinweisart::NurInKanten)) {
            text += u' ' + sprache::Hinweistext(hinweis);
        }
    }
    return text;
}

QString NummernHinweis() {
    return QStringLiteral(
        "Nicht alle Nummern haben Platz. Zieh das Fenster größer, dann siehst du sie.");
}

}  // namespace eulerkreis::zeichnung
