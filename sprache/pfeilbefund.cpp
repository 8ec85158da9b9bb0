// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/pfeilbefund.h"

#include <QCoreApplication>
#include <algorithm>
#include <set>
#include <utility>

#include "sprache/befund.h"
#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

namespace {

void Satz(QString& text, const QString& satz) {
    if (!text.isEmpty()) {
        text += u' ';
    }
    text += satz;
}

QString Pfeil(const TKante& k) {
    return Zeichen(k.Anfang) + QStringLiteral(" → ") + Zeichen(k.Ende);
}

// The letters with too many arrows in (or out), each with by how many: "A (1 mehr), C (2 mehr)".
QString Ueberhaenge(const std::vector<Pfeilueberhang>& ueberhaenge) {
    QString text;
    for (const Pfeilueberhang& u : ueberhaenge) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        //: %1 a node, %n how many arrows more go in than out there (or out than in).
        text += QCoreApplication::translate("Pfeile", "%1 (%n mehr)", nullptr, u.Um)
                    .arg(Zeichen(u.Name));
    }
    return text;
}

// The count apart from the call: lupdate reads no cast among a translation's arguments.
QString Pfeile(std::size_t n) {
    const int anzahl = static_cast<int>(n);
    return QCoreApplication::translate("Pfeile", "%n Pfeile", nullptr, anzahl);
}

QString NeuePfeile(std::size_t n) {
    const int anzahl = static_cast<int>(n);
    return QCoreApplication::translate("Pfeile", "%n neuen Pfeilen", nullptr, anzahl);
}

// The arrows a drive takes more than once, in the order of the list of edges.
struct Mehrfach {
    std::vector<std::pair<TKante, int>> Pfeile;  // the arrow, how often in all
    int Schritte = 0;                            // the steps beyond one for each arrow
    bool NurZweimal = true;
};

Mehrfach MehrfachVon(const TGraph& g, const Pfeilfahrt& fahrt) {
    Mehrfach m;
    const int anzahl = std::min<int>(KantenImGraph(g), static_cast<int>(fahrt.Mehr.size()));
    for (int k = 0; k < anzahl; ++k) {
        if (const int mehr = fahrt.Mehr[k]; mehr > 0) {
            m.Pfeile.emplace_back(g.Kanten[k], 1 + mehr);
            m.Schritte += mehr;
            m.NurZweimal = m.NurZweimal && mehr == 1;
        }
    }
    return m;
}

QString Liste(const Mehrfach& m) {
    QString text;
    for (const auto& [pfeil, mal] : m.Pfeile) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        if (m.NurZweimal) {
            text += Pfeil(pfeil);
        } else {
            //: %1 an arrow ("A → B"), %n how often a walk drives it in all (2 or more).
            text +=
                QCoreApplication::translate("Pfeile", "%1 %n-mal", nullptr, mal).arg(Pfeil(pfeil));
        }
    }
    return text;
}

// What a possible drive takes twice or more: for a round trip, or for a walk with free ends.
QString Fahrtsatz(const TGraph& g, const Pfeilfahrt& fahrt, bool rund) {
    const Mehrfach m = MehrfachVon(g, fahrt);
    if (m.Pfeile.empty()) {
        return rund ? QCoreApplication::translate(
                          "Pfeile", "Für einen Rundweg musst du keinen Pfeil zweimal ablaufen.")
                    : QCoreApplication::translate(
                          "Pfeile",
                          "Für einen Weg mit anderem Ende musst du keinen Pfeil zweimal ablaufen.");
    }
    const QString pfeile = Pfeile(m.Pfeile.size());
    if (m.NurZweimal) {
        return (rund
                    ? QCoreApplication::translate("Pfeile",
                                                  "Für einen Rundweg läufst du %1 zweimal ab (%2).")
                    : QCoreApplication::translate(
                          "Pfeile", "Für einen Weg mit anderem Ende läufst du %1 zweimal ab (%2)."))
            .arg(pfeile, Liste(m));
    }
    //: %1 the arrows ("2 Pfeile"), %2 each with how often, %n the steps the walk gets longer.
    return (rund
                ? QCoreApplication::translate(
                      "Pfeile",
                      "Für einen Rundweg läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.",
                      nullptr, m.Schritte)
                : QCoreApplication::translate("Pfeile",
                                              "Für einen Weg mit anderem Ende läufst du %1 "
                                              "mehrmals ab (%2). Das sind %n Schritte mehr.",
                                              nullptr, m.Schritte))
        .arg(pfeile, Liste(m));
}

// Why a drive is impossible: the two letters that no way along the arrows joins.
QString Grundsatz(const Pfeilfahrt& fahrt) {
    const QString von = Zeichen(fahrt.Von);
    const QString nach = Zeichen(fahrt.Nach);
    return fahrt.AuchZurueck ? QCoreApplication::translate(
                                   "Pfeile",
                                   "Von %1 kommst du entlang der Pfeile nicht nach %2 und von %2 "
                                   "nicht nach %1.")
                                   .arg(von, nach)
                             : QCoreApplication::translate(
                                   "Pfeile", "Von %1 kommst du entlang der Pfeile nicht nach %2.")
                                   .arg(von, nach);
}

bool IstZiffer(Buchstabe b) {
    return b >= U'0' && b <= U'9';
}

}  // namespace

QString Pfeilliste(const std::vector<TKante>& pfeile) {
    QString text;
    for (const TKante& k : pfeile) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        text += Pfeil(k);
    }
    return text;
}

QString Pfeilbefundtext(const TGraph& g, const Pfeildiagnose& d) {
    if (KantenImGraph(g) == 0) {
        return OhneKantenText();
    }
    if (d.Art == Pfeilart::Kreis) {
        return QCoreApplication::translate("Pfeile",
                                           "An jedem Knoten führen gleich viele Pfeile hinein wie "
                                           "hinaus, und alle Pfeile hängen zusammen.");
    }
    QString text;
    const std::vector<Pfeilueberhang> rein = d.MehrRein();
    const std::vector<Pfeilueberhang> raus = d.MehrRaus();
    if (!rein.empty()) {
        Satz(text, QCoreApplication::translate("Pfeile", "Mehr Pfeile hinein als hinaus: %1.")
                       .arg(Ueberhaenge(rein)));
    }
    if (!raus.empty()) {
        Satz(text, QCoreApplication::translate("Pfeile", "Mehr Pfeile hinaus als hinein: %1.")
                       .arg(Ueberhaenge(raus)));
    }
    if (!rein.empty() || !raus.empty()) {
        Satz(text, QCoreApplication::translate("Pfeile",
                                               "Für einen Eulerkreis müssen an jedem Knoten gleich "
                                               "viele Pfeile hinein- wie hinausführen."));
    }
    if (d.AnzTeile > 1) {
        Satz(text, QCoreApplication::translate("Pfeile", "Die Pfeile bilden %n Teile.", nullptr,
                                               d.AnzTeile));
    }
    if (TWeg weg; d.Art == Pfeilart::Weg && SuchePfeilweg(g, d, weg)) {
        Satz(text, Eulerwegsatz(d.Start, d.Ende, weg));
    }
    return text;
}

QString PfeilDoppeltGehenText(const TGraph& g, const Pfeilfahrt& kreis, const Pfeilfahrt& weg) {
    if (kreis.Moeglich) {
        QString text = Fahrtsatz(g, kreis, true);
        // With nothing twice on the round trip, the walk with free ends needs nothing either.
        if (kreis.AnzMehr() > 0 && weg.Moeglich) {
            Satz(text, Fahrtsatz(g, weg, false));
        }
        return text;
    }
    if (weg.Moeglich) {
        QString text = Grundsatz(kreis);
        Satz(text, QCoreApplication::translate("Pfeile",
                                               "Darum kannst du auf keinem Rundweg alle Pfeile "
                                               "ablaufen."));
        Satz(text, Fahrtsatz(g, weg, false));
        return text;
    }
    QString text = Grundsatz(weg);
    Satz(text, QCoreApplication::translate(
                   "Pfeile", "Darum kannst du auch mit Umwegen nicht alle Pfeile ablaufen."));
    return text;
}

QString PfeilErgaenzenText(const std::vector<TKante>& kreis, const std::vector<TKante>& weg) {
    if (weg.empty()) {
        return QCoreApplication::translate(
                   "Pfeile", "Mit %1 (%2) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon.")
            .arg(NeuePfeile(kreis.size()), Pfeilliste(kreis));
    }
    return QCoreApplication::translate(
               "Pfeile",
               "Mit %1 (%2) gibt es einen Eulerkreis. Mit %3 (%4) gibt es einen Eulerweg.")
        .arg(NeuePfeile(kreis.size()), Pfeilliste(kreis), NeuePfeile(weg.size()), Pfeilliste(weg));
}

QString Schlosstext(const TGraph& g, const TWeg& kreis) {
    std::set<Buchstabe> ziffern;
    for (int i = 0; i < KnotenImGraph(g); ++i) {
        if (!IstZiffer(g.Knoten[i])) {
            return {};
        }
        ziffern.insert(g.Knoten[i]);
    }
    const int anzPfeile = KantenImGraph(g);
    const std::size_t codes = ziffern.size() * ziffern.size();
    if (ziffern.size() < 2 || static_cast<std::size_t>(anzPfeile) != codes ||
        kreis.Anzahl != anzPfeile) {
        return {};
    }
    std::set<std::pair<Buchstabe, Buchstabe>> paare;
    for (int k = 0; k < anzPfeile; ++k) {
        const TKante& p = g.Kanten[k];
        if (!ziffern.contains(p.Anfang) || !ziffern.contains(p.Ende) ||
            !paare.emplace(p.Anfang, p.Ende).second) {
            return {};
        }
    }
    // The lock opens when its last two keys are the code: each step adds one key, and so
    // each arrow walked is one code tried. In groups of ten, to be read, counted and wrapped.
    QString tasten = Zeichen(kreis.Schritte[0].Von);
    for (int i = 0; i < kreis.Anzahl; ++i) {
        if ((i + 1) % 10 == 0) {
            tasten += u' ';
        }
        tasten += Zeichen(kreis.Schritte[i].Nach);
    }
    const int anzTasten = anzPfeile + 1;
    const QString wieviele = QCoreApplication::translate("Pfeile", "%n Tasten", nullptr, anzTasten);
    if (ziffern.size() == 10) {
        //: %1 the keys to press one after another, %2 how many ("101 Tasten"), %n the codes.
        return QCoreApplication::translate(
                   "Pfeile", "Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern.",
                   nullptr, anzPfeile)
            .arg(tasten, wieviele);
    }
    //: %1 the keys to press, %2 how many ("10 Tasten"), %n the codes, %3 the digits ("0, 1, 2").
    return QCoreApplication::translate(
               "Pfeile", "Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern aus %3.",
               nullptr, anzPfeile)
        .arg(tasten, wieviele, Aufzaehlung(std::vector<Buchstabe>(ziffern.begin(), ziffern.end())));
}

}  // namespace eulerkreis::sprache
