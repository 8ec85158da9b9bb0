// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/blatt.h"

#include <QCoreApplication>

#include "sprache/pfeilbefund.h"
#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

namespace {

// Puts worksheet tasks and their solutions into translated sentences, working from data that is
// already solved: a diagnosis, a solution, a walk or a list of edges. A flag, or the diagnosis's
// own Pfeile field, leads figures with arrows to wordings of their own. Where a sentence names
// nodes or edges, their list is built first and then put into the template, while translate()
// fills in %n and picks the plural by it. The four solutions about doubled and missing edges or
// arrows share one sentence for a figure that needs nothing more. No state is kept between calls,
// so their order is free.
QString SchonInEinemZug() {
    return QCoreApplication::translate("Blatt",
                                       "Keine: Du kannst die Figur schon in einem Zug zeichnen.");
}

// "Pfeile: A 2 rein, 1 raus; B 1 rein, 1 raus."
QString PfeileReinRaus(const Diagnose& d) {
    // Entries are parted by semicolons because each entry already has a comma between its two
    // numbers.
    QString liste;
    for (const Knotenbefund& k : d.Knoten) {
        if (!liste.isEmpty()) {
            liste += QStringLiteral("; ");
        }
        // One arg() call fills all three places in a single pass, so no inserted text is searched
        // again for place markers.
        liste += QCoreApplication::translate("Blatt", "%1 %2 rein, %3 raus")
                     .arg(Zeichen(k.Name), Zahl(k.Rein), Zahl(k.Raus));
    }
    // Without nodes the list stays empty and is returned as it is, which spares the page a heading
    // with nothing after it.
    return liste.isEmpty() ? liste : QCoreApplication::translate("Blatt", "Pfeile: %1.").arg(liste);
}

// Answers for figures with arrows. Antwort() calls it for every case but Leer, which it words
// itself, so the Leer branch here just falls through to the empty string.
QString PfeilAntwort(const Loesung& l) {
    const std::vector<Buchstabe> unausgeglichen = l.Befund.UnausgeglicheneBuchstaben();
    const int anzahl = static_cast<int>(unausgeglichen.size());  // lupdate reads no cast in a call
    switch (l.Antwort) {
        case Antwortart::Leer:
            break;
        case Antwortart::Teile:
            return QCoreApplication::translate(
                "Blatt", "Nein: Die Pfeile bilden %n Teile, die nicht zusammenhängen.", nullptr,
                l.Befund.AnzTeile);
        // The count and the letters come from the same list, so they always agree: with A, B and C
        // unbalanced, %n becomes 3 and %1 names those three. translate() has already replaced %n
        // when arg() fills %1.
        case Antwortart::Ungerade:
            return QCoreApplication::translate(
                       "Blatt",
                       "Nein: Bei %n Knoten führen nicht gleich viele Pfeile hinein wie hinaus "
                       "(%1). Für einen Zug darf nur bei einem Knoten ein Pfeil mehr hinausführen "
                       "und nur bei einem einer mehr hinein.",
                       nullptr, anzahl)
                .arg(Aufzaehlung(unausgeglichen));
        case Antwortart::Kreis:
            return QCoreApplication::translate(
                "Blatt",
                "Ja, und du kommst dort an, wo du angefangen hast. Bei jedem Knoten führen gleich "
                "viele Pfeile hinein wie hinaus, also kannst du bei jedem Knoten anfangen.");
        // Arrows fix the direction, so the two ends are read from the walk itself: the first
        // step's Von and the last step's Nach. For A → B → C these are Schritte[0].Von = A and
        // Schritte[1].Nach = C. The walk must have at least one step, or the last index would be
        // -1. Both letters occur twice in the sentence, and arg() replaces each occurrence.
        case Antwortart::Weg:
            return QCoreApplication::translate("Blatt",
                                               "Ja, aber nur von %1 nach %2. Bei %1 führt ein "
                                               "Pfeil mehr hinaus als hinein, bei %2 einer mehr "
                                               "hinein als hinaus.")
                .arg(Zeichen(l.Weg.Schritte[0].Von),
                     Zeichen(l.Weg.Schritte[SchritteImWeg(l.Weg) - 1].Nach));
    }
    return {};
}

}  // namespace

QString Aufgabe(bool pfeile) {
    if (pfeile) {
        return QCoreApplication::translate("Blatt",
                                           "Kannst du die Figur in einem Zug zeichnen, jeden "
                                           "Pfeil in seiner Richtung? Wenn ja: Wo musst du "
                                           "anfangen?");
    }
    return QCoreApplication::translate(
        "Blatt", "Kannst du die Figur in einem Zug zeichnen? Wenn ja: Wo musst du anfangen?");
}

// The diagnosis itself says whether it is about arrows, so the caller passes no flag. Nodes appear
// in the order of d.Knoten.
QString Grade(const Diagnose& d) {
    if (d.Pfeile) {
        return PfeileReinRaus(d);
    }
    QString grade;
    for (const Knotenbefund& k : d.Knoten) {
        if (!grade.isEmpty()) {
            grade += QStringLiteral(", ");
        }
        // Each entry is letter, blank, degree. Nodes A, B and C with degrees 2, 3 and 3 give "A 2,
        // B 3, C 3", which the template then frames.
        grade += Zeichen(k.Name) + u' ' + Zahl(k.Grad);
    }
    // As with the arrows, a graph without nodes gives an empty string and no bare heading.
    return grade.isEmpty() ? grade : QCoreApplication::translate("Blatt", "Grade: %1.").arg(grade);
}

// Chooses the sentence by l.Antwort and takes the numbers and letters in it from l.Befund. It
// searches for nothing itself, so both parts of the solution must belong to the same figure.
QString Antwort(const Loesung& l) {
    // Leer is kept out of the arrow branch, so a figure with nothing to draw gets the same
    // sentence whether it was meant for edges or arrows.
    if (l.Befund.Pfeile && l.Antwort != Antwortart::Leer) {
        return PfeilAntwort(l);
    }
    // Two cases use this list: Ungerade names all its letters, Weg its first two.
    const std::vector<Buchstabe> ungerade = l.Befund.UngeradeBuchstaben();
    const int anzahl = static_cast<int>(ungerade.size());  // lupdate reads no cast in a call
    switch (l.Antwort) {
        case Antwortart::Leer:
            return QCoreApplication::translate(
                "Blatt", "Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.");
        case Antwortart::Teile:
            return QCoreApplication::translate(
                "Blatt", "Nein: Die Kanten bilden %n Teile, die nicht zusammenhängen.", nullptr,
                l.Befund.AnzTeile);
        case Antwortart::Ungerade:
            return QCoreApplication::translate("Blatt",
                                               "Nein: %n Knoten haben einen ungeraden Grad (%1). "
                                               "Für einen Zug dürfen es höchstens zwei sein.",
                                               nullptr, anzahl)
                .arg(Aufzaehlung(ungerade));
        case Antwortart::Kreis:
            return QCoreApplication::translate("Blatt",
                                               "Ja, und du kommst dort an, wo du angefangen hast. "
                                               "Alle Grade sind gerade, also kannst du bei jedem "
                                               "Knoten anfangen.");
        // Edges can be walked either way, so the sentence names both ends as possible starts and
        // takes them from the odd nodes, not from the walk. With B and C odd it reads "von B nach
        // C oder umgekehrt". The list must hold at least two letters, since at() throws on a
        // shorter one.
        case Antwortart::Weg:
            return QCoreApplication::translate("Blatt",
                                               "Ja, aber nur von %1 nach %2 oder umgekehrt. Genau "
                                               "diese beiden Knoten haben einen ungeraden Grad.")
                .arg(Zeichen(ungerade.at(0)), Zeichen(ungerade.at(1)));
    }
    return {};
}

// A walk of n steps gives n + 1 letters: the first step adds its Von, and then every step adds the
// separator and its Nach. The steps A to B, B to C and C to A become "A–B–C–A". The Von of later
// steps is not looked at, so each step has to begin where the one before ended.
QString EinWeg(const TWeg& weg, bool pfeile) {
    const QString zwischen = pfeile ? QStringLiteral(" → ") : QStringLiteral("–");
    QString kette;
    for (int i = 0; i < SchritteImWeg(weg); ++i) {
        if (i == 0) {
            kette += Zeichen(weg.Schritte[i].Von);
        }
        kette += zwischen + Zeichen(weg.Schritte[i].Nach);
    }
    return QCoreApplication::translate("Blatt", "Ein Weg: %1.").arg(kette);
}

// translate() picks the plural by an int, which comes from Zaehlform(), while the reader sees the
// text from Zahlwort(). That is why the template has %2 and not %n: %n would print the value that
// merely selects the plural form.
QString Anzahl(Buchstabe start, const Ganzzahl& anzahl) {
    // The German singular reads "Von A aus gibt es genau einen Weg.": it leaves out %2,
    // which arg() would warn about, so the two are put in by hand, the count first (digits
    // only), then the letter.
    QString text = QCoreApplication::translate("Blatt", "Von %1 aus gibt es %2 Wege.", nullptr,
                                               Zaehlform(anzahl));
    text.replace(QStringLiteral("%2"), Zahlwort(anzahl));
    return text.replace(QStringLiteral("%1"), Zeichen(start));
}

QString Arbeitsblatt() {
    return QCoreApplication::translate("Blatt", "Arbeitsblatt: In einem Zug gezeichnet");
}

QString NameUndDatum() {
    return QCoreApplication::translate("Blatt",
                                       "Name: ______________________   Datum: ____________");
}

// Number and title go in with one arg() call, so a title that itself contains something like "%1"
// is shown unchanged.
QString Aufgabennummer(int nummer, const QString& titel) {
    return QCoreApplication::translate("Blatt", "Aufgabe %1: %2").arg(Zahl(nummer), titel);
}

QString Loesungen() {
    return QCoreApplication::translate("Blatt", "Lösungen");
}

// InEinemZug gives an empty string for edges and arrows alike, as its sentence comes from
// Aufgabe(). Edges and arrows have whole sentences of their own, because in German the words
// around them change too ("jede Kante, als wievielte", "jeden Pfeil, als wievielten").
QString Aufgabensatz(Aufgabenart art, bool pfeile) {
    if (pfeile) {
        switch (art) {
            case Aufgabenart::InEinemZug:
                return {};
            case Aufgabenart::Anfang:
                return QCoreApplication::translate(
                    "Blatt",
                    "Du willst die Figur in einem Zug zeichnen, jeden Pfeil in seiner Richtung. "
                    "Bei welchen Knoten kannst du anfangen? Wo hörst du dann auf?");
            case Aufgabenart::Weg:
                return QCoreApplication::translate(
                    "Blatt",
                    "Zeichne die Figur in einem Zug nach, jeden Pfeil in seiner Richtung. Schreib "
                    "an jeden Pfeil, als wievielten du ihn abläufst.");
            case Aufgabenart::Doppelt:
                return QCoreApplication::translate(
                    "Blatt",
                    "Lauf alle Pfeile in einem Zug ab, jeden in seiner Richtung. Welche Pfeile "
                    "musst du dafür mehr als einmal ablaufen?");
            case Aufgabenart::Fehlt:
                return QCoreApplication::translate("Blatt",
                                                   "Welche Pfeile musst du mindestens "
                                                   "dazuzeichnen, damit die Figur in einem Zug "
                                                   "geht?");
        }
        // Ends the arrow branch, so a task about arrows cannot run on into the sentences about
        // edges.
        return {};
    }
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

// Tells three outcomes apart, and their order matters: an impossible walk is dealt with first, so
// that an empty list afterwards can only mean that nothing has to be walked twice. `teile` is used
// in the impossible case alone.
QString DoppeltLoesung(const TGraph& g, const Doppelkanten& doppelt, int teile) {
    if (!doppelt.Moeglich) {
        return QCoreApplication::translate(
            "Blatt", "Das geht nicht: Die Kanten bilden %n Teile. Kein Weg läuft sie alle ab.",
            nullptr, teile);
    }
    if (doppelt.Kanten.empty()) {
        return SchonInEinemZug();
    }
    // doppelt.Kanten holds positions in g.Kanten, not edges, so g must be the graph the result was
    // worked out for, with its edges in the same order. If g has A–B, B–C and C–D, the positions 0
    // and 2 stand for A–B and C–D, and %n is 2.
    std::vector<TKante> kanten;
    for (const int k : doppelt.Kanten) {
        kanten.push_back(g.Kanten[static_cast<std::size_t>(k)]);
    }
    const int anzahl = static_cast<int>(kanten.size());  // lupdate reads no cast in a call
    return QCoreApplication::translate("Blatt", "Du läufst %n Kanten zweimal ab: %1.", nullptr,
                                       anzahl)
        .arg(Kantenliste(kanten));
}

// Takes finished edges instead of positions, since the new ones are not in the graph. An empty
// list means that the figure needs no addition.
QString FehltLoesung(const std::vector<TKante>& dazu) {
    if (dazu.empty()) {
        return SchonInEinemZug();
    }
    const int anzahl = static_cast<int>(dazu.size());
    return QCoreApplication::translate("Blatt", "Es fehlen %n Kanten, zum Beispiel %1.", nullptr,
                                       anzahl)
        .arg(Kantenliste(dazu));
}

// The result either names two letters that no way joins or counts extra runs for each arrow. Mehr
// runs parallel to g.Kanten, so g must be the graph the result was made for.
QString PfeilDoppeltLoesung(const TGraph& g, const Pfeilfahrt& fahrt) {
    if (!fahrt.Moeglich) {
        // AuchZurueck decides how much is claimed: if set, no way leads from Von to Nach or back;
        // otherwise just the way from Von to Nach is denied, and there the order of the two
        // letters matters.
        if (fahrt.AuchZurueck) {
            return QCoreApplication::translate("Blatt",
                                               "Das geht nicht: Zwischen %1 und %2 führt in "
                                               "keiner Richtung ein Weg entlang der Pfeile. Kein "
                                               "Weg läuft alle Pfeile ab.")
                .arg(Zeichen(fahrt.Von), Zeichen(fahrt.Nach));
        }
        return QCoreApplication::translate("Blatt",
                                           "Das geht nicht: Von %1 kommst du entlang der Pfeile "
                                           "nicht nach %2. Kein Weg läuft alle Pfeile ab.")
            .arg(Zeichen(fahrt.Von), Zeichen(fahrt.Nach));
    }
    QString liste;
    int anzahl = 0;
    // Mehr[k] counts the runs beyond the first, so an arrow is driven 1 + Mehr[k] times. With Mehr
    // = {0, 1, 2} the first arrow is left out, the second stands alone and the third gets
    // "(3-mal)".
    for (std::size_t k = 0; k < fahrt.Mehr.size(); ++k) {
        if (fahrt.Mehr[k] == 0) {
            continue;
        }
        // Counts arrows, not extra runs, because %n stands before "Pfeile" in the sentence: {0, 1,
        // 2} gives 2, not 3.
        ++anzahl;
        if (!liste.isEmpty()) {
            liste += QStringLiteral(", ");
        }
        const QString pfeil = Pfeilliste({g.Kanten[k]});
        // Driven twice goes without saying; more often is said.
        liste += fahrt.Mehr[k] == 1 ? pfeil
                                    : QCoreApplication::translate("Blatt", "%1 (%2-mal)")
                                          .arg(pfeil, Zahl(1 + fahrt.Mehr[k]));
    }
    // Tested after the loop because Mehr can be full of zeros: its size says nothing about whether
    // an arrow is repeated.
    if (anzahl == 0) {
        return SchonInEinemZug();
    }
    return QCoreApplication::translate("Blatt", "Du läufst %n Pfeile mehr als einmal ab: %1.",
                                       nullptr, anzahl)
        .arg(liste);
}

// The counterpart of FehltLoesung() for new arrows, listed by Pfeilliste() so that they look like
// those in PfeilDoppeltLoesung().
QString PfeilFehltLoesung(const std::vector<TKante>& dazu) {
    if (dazu.empty()) {
        return SchonInEinemZug();
    }
    const int anzahl = static_cast<int>(dazu.size());
    return QCoreApplication::translate("Blatt", "Es fehlen %n Pfeile, zum Beispiel %1.", nullptr,
                                       anzahl)
        .arg(Pfeilliste(dazu));
}

}  // namespace eulerkreis::sprache
