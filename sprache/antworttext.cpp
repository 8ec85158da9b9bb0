// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/antworttext.h"

#include "sprache/befund.h"
#include "sprache/pfeilbefund.h"

namespace eulerkreis::sprache {

// Words the answers for one reading: whether its edges are arrows decides the finding's text and
// whether a circuit's text can gain a second part.
QString Befundtext(const Lesung& gelesen) {
    return gelesen.Pfeile() ? Pfeilbefundtext(gelesen.Graph(), gelesen.Pfeilbefund())
                            : Befundtext(gelesen.Graph(), gelesen.Befund());
}

QString Kreistext(const Lesung& gelesen, const TWeg& kreis) {
    const QString text = Kreistext(kreis);
    // Plain edges leave this empty, and an empty part adds no trailing space.
    const QString schloss = gelesen.Pfeile() ? Schlosstext(gelesen.Graph(), kreis) : QString();
    return schloss.isEmpty() ? text : text + u' ' + schloss;
}

}  // namespace eulerkreis::sprache
