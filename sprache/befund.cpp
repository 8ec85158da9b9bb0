// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/befund.h"

#include <QCoreApplication>

#include "graph/eulersch.h"
#include "graph/texte.h"
#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

namespace {

// Puts the results of the graph checks into German sentences that go through Qt's translation,
// with letters, edges and line numbers filled in by arg. Where a wording depends on a count,
// translate gets that count and picks singular or plural by it. One call takes only one such
// count, so Kanten and NeueKanten turn further counts into phrases of their own. Befundtext
// collects its findings sentence by sentence through Satz, and both it and Kreistext fall back on
// OhneKantenText when there is nothing to walk.
void Satz(QString& text, const QString& satz) {
    if (!text.isEmpty()) {
        text += u' ';
    }
    text += satz;
}

// Copies the edges in the order of the indexes, which must be 0-based places in this very graph's
// Kanten; they are not checked here.
std::vector<TKante> KantenAus(const TGraph& g, const std::vector<int>& indexe) {
    std::vector<TKante> kanten;
    for (const int k : indexe) {
        kanten.push_back(g.Kanten[k]);
    }
    return kanten;
}

// The count apart from the call: lupdate reads no cast among a translation's arguments.
QString Kanten(std::size_t n) {
    const int anzahl = static_cast<int>(n);
    return QCoreApplication::translate("Befund", "%n Kanten", nullptr, anzahl);
}

// A text apart from Kanten because it stands after "Mit", where German wants the ending of
// "neuen".
QString NeueKanten(std::size_t n) {
    const int anzahl = static_cast<int>(n);
    return QCoreApplication::translate("Befund", "%n neuen Kanten", nullptr, anzahl);
}

}  // namespace

QString OhneKantenText() {
    return QCoreApplication::translate("Befund", "Ohne Kanten ist der Eulerkreis leer.");
}

// All three go in with one arg call, which fills the places in a single pass: a "%1" formed by
// letters of the chain stays as it is, while chained calls would replace it.
QString Eulerwegsatz(Buchstabe von, Buchstabe nach, const TWeg& weg) {
    // The chain inside the sentence: a full stop after its last "-" would read as a typo.
    //: %3 is a chain as the output field prints one ("AB-BC-"): keep it as it is.
    return QCoreApplication::translate("Befund", "Aber der Weg %3 ist ein Eulerweg von %1 nach %2.")
        .arg(Zeichen(von), Zeichen(nach),
             QString::fromStdU32String(WegAlsText(weg, Schreibweise::Sichtbar)));
}

QString Fehlertext(const LeseErgebnis& e) {
    // The line comes first, so that it shows even where the output field cuts the sentence.
    // The list shows itself: the window selects the line there and gives it the focus.
    const QString zeile = Zahl(e.Zeile);
    switch (e.Fehler) {
        // No error gives an empty text, as does a value outside the enumeration after the switch.
        case Lesefehler::Keiner:
            return {};
        case Lesefehler::Steuerzeichen:
            return QCoreApplication::translate("Befund", "Zeile %1: unsichtbares Zeichen.")
                .arg(zeile);
        case Lesefehler::NurEinKnoten:
            return QCoreApplication::translate("Befund", "Zeile %1: Kante mit nur einem Knoten.")
                .arg(zeile);
        case Lesefehler::ZuVieleKnoten:
            return QCoreApplication::translate("Befund", "Zeile %1: mehr als %2 Knoten.")
                .arg(zeile, Zahl(MaxKnoten));
        case Lesefehler::ZuVieleKanten:
            return QCoreApplication::translate("Befund", "Zeile %1: mehr als %2 Kanten.")
                .arg(zeile, Zahl(MaxKanten));
        case Lesefehler::Zusammengesetzt:
            return QCoreApplication::translate("Befund", "Zeile %1: zusammengesetztes Zeichen.")
                .arg(zeile);
    }
    return {};
}

QString Befundtext(const TGraph& g) {
    return Befundtext(g, DiagnoseEulerkreis(g));
}

// The diagnosis must belong to this graph, since the search for a path takes both. The findings
// add up: two separate edges AB and CD are told of their four odd letters and also of their 2
// parts.
QString Befundtext(const TGraph& g, const Diagnose& d) {
    // Asked first, so that a graph without edges gets its own sentence whatever the diagnosis
    // says.
    if (KantenImGraph(g) == 0) {
        return OhneKantenText();
    }
    if (d.HatEulerkreis()) {
        return QCoreApplication::translate(
            "Befund", "Alle Grade sind gerade, und alle Kanten hängen zusammen.");
    }
    QString text;
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    if (!ungerade.empty()) {
        Satz(text, QCoreApplication::translate("Befund", "Ungerader Grad: %1.")
                       .arg(Aufzaehlung(ungerade)));
        Satz(text, QCoreApplication::translate(
                       "Befund", "Für einen Eulerkreis müssen alle Grade gerade sein."));
    }
    if (d.AnzTeile > 1) {
        Satz(text, QCoreApplication::translate("Befund", "Die Kanten bilden %n Teile.", nullptr,
                                               d.AnzTeile));
    }
    // An Euler path found here has exactly two odd letters: with none it would close to a circuit,
    // which was answered above. So ungerade[0] and ungerade[1] exist.
    if (TWeg weg; SucheEulerweg(g, d, weg)) {
        Satz(text, Eulerwegsatz(ungerade[0], ungerade[1], weg));
    }
    return text;
}

QString Kreistext(const TWeg& W) {
    if (W.Anzahl <= 0) {
        return OhneKantenText();
    }
    // A circuit ends where it starts, so the first step's letter serves as both; the check above
    // keeps an empty walk from being read here.
    return QCoreApplication::translate("Befund", "Eulerkreis in %n Schritten, Start und Ziel: %1.",
                                       nullptr, W.Anzahl)
        .arg(Zeichen(W.Schritte[0].Von));
}

QString Hinweistext(const Hinweis& h) {
    QString zeilen;
    for (std::size_t i = 0; i < h.Zeilen.size(); ++i) {
        if (i > 0) {
            zeilen += QStringLiteral(", ");
        }
        zeilen += Zahl(h.Zeilen[i]);
    }
    const QString buchstaben = Aufzaehlung(h.Buchstaben);
    const bool knoten = h.InListe == Liste::Knoten;
    QString was;
    switch (h.Art) {
        case Hinweisart::Trennzeichen:
            was = QCoreApplication::translate(
                "Befund",
                "Das zweite Zeichen ist ein Leer- oder Trennzeichen und zählt als Knoten.");
            break;
        case Hinweisart::Schreibweise:
            was = QCoreApplication::translate(
                      "Befund", "Nur in Groß- und Kleinschreibung anders als ein Knoten: %1.")
                      .arg(buchstaben);
            break;
        case Hinweisart::NurInKanten:
            was = QCoreApplication::translate("Befund", "Nicht in der Liste der Knoten: %1.")
                      .arg(buchstaben);
            break;
        case Hinweisart::Umbruch:
            was = knoten ? QCoreApplication::translate(
                               "Befund", "Rest einer umbrochenen Zeile, zählt als eigener Knoten.")
                         : QCoreApplication::translate(
                               "Befund", "Rest einer umbrochenen Zeile, zählt als eigene Kante.");
            break;
        case Hinweisart::DoppelterKnoten:
            was = QCoreApplication::translate("Befund", "Schon weiter oben aufgeführt: %1.")
                      .arg(buchstaben);
            break;
    }
    const int n = static_cast<int>(h.Zeilen.size());
    return (knoten ? QCoreApplication::translate("Befund", "Warnung, Knoten in den Zeilen %1: %2",
                                                 nullptr, n)
                   : QCoreApplication::translate("Befund", "Warnung, Kanten in den Zeilen %1: %2",
                                                 nullptr, n))
        .arg(zeilen, was);
}

QString DoppeltGehenText(const TGraph& g, const Doppelkanten& kreis, const Doppelkanten& weg,
                         int anzTeile) {
    // Walking edges twice cannot join separate parts, so this answer names no edges to repeat;
    // anzTeile is read only here.
    if (!kreis.Moeglich) {
        //: „Ergänzen“ is the caption of the bar's button of that name.
        return QCoreApplication::translate("Befund",
                                           "Die Kanten bilden %n Teile. Auch mit Umwegen kannst du "
                                           "nicht alle Kanten ablaufen. „Ergänzen“ verbindet die "
                                           "Teile.",
                                           nullptr, anzTeile);
    }
    // This count brings its own plural form, because the last sentence below gives its %n to the
    // edges of the open walk. With three edges in kreis and one in weg, %1 stands for 3 and %n for
    // 1.
    const QString zweimal = Kanten(kreis.Kanten.size());
    const QString kreiskanten = Kantenliste(KantenAus(g, kreis.Kanten));
    // A walk that takes an edge twice is no Euler path: these sentences never call it one.
    if (weg.Kanten.empty()) {
        return QCoreApplication::translate("Befund",
                                           "Für einen Rundweg läufst du %1 zweimal ab (%2). Für "
                                           "einen Weg mit anderem Ende musst du keine zweimal "
                                           "ablaufen.")
            .arg(zweimal, kreiskanten);
    }
    const int wegkanten = static_cast<int>(weg.Kanten.size());  // lupdate reads no cast in a call
    //: %n: how many edges a walk with another end walks twice; %3 those edges.
    return QCoreApplication::translate("Befund",
                                       "Für einen Rundweg läufst du %1 zweimal ab (%2). Für einen "
                                       "Weg mit anderem Ende reichen %n (%3).",
                                       nullptr, wegkanten)
        .arg(zweimal, kreiskanten, Kantenliste(KantenAus(g, weg.Kanten)));
}

// The new edges come as edges, not as indexes into a graph. An empty weg means that an Euler path
// needs no new edge; kreis should hold at least one, since both sentences count and list it.
QString ErgaenzenText(const std::vector<TKante>& kreis, const std::vector<TKante>& weg) {
    if (weg.empty()) {
        return QCoreApplication::translate(
                   "Befund", "Mit %1 (%2) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon.")
            .arg(NeueKanten(kreis.size()), Kantenliste(kreis));
    }
    return QCoreApplication::translate(
               "Befund",
               "Mit %1 (%2) gibt es einen Eulerkreis. Mit %3 (%4) gibt es einen Eulerweg.")
        .arg(NeueKanten(kreis.size()), Kantenliste(kreis), NeueKanten(weg.size()),
             Kantenliste(weg));
}

}  // namespace eulerkreis::sprache
