// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/textzeile.h"

#include <QStringList>

#include "graph/texte.h"
#include "sprache/befund.h"
#include "zeichnung/szene/texte.h"

namespace eulerkreis::zeichnung {

namespace {

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

}  // namespace

// The count takes only nodes with Gelistet set; the others are gathered by name for a second
// sentence. With A and B listed and X named only by an edge, the text counts 2 nodes and then
// names X, though anzKanten still includes the edge to X.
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
    QString text = texte::Uebersicht(gelistet, anzKanten, d.Pfeile);
    if (!ungelistet.isEmpty()) {
        text += u' ' + texte::NichtGelistet(ungelistet);
    }
    return text;
}

// `text` comes by value and serves as the working copy. The warnings follow in the order of
// `hinweise`, each behind one space.
QString MitWarnungen(QString text, const std::vector<Hinweis>& hinweise, bool uebersicht) {
    for (const Hinweis& hinweis : hinweise) {
        if (hinweis.Art != Hinweisart::Umbruch &&
            !(uebersicht && hinweis.Art == Hinweisart::NurInKanten)) {
            text += u' ' + sprache::Hinweistext(hinweis);
        }
    }
    return text;
}

}  // namespace eulerkreis::zeichnung
