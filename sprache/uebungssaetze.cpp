// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/uebungssaetze.h"

#include <QCoreApplication>

#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

namespace {

// "A", "A und B", "A, B und C"; with `oder`, "A oder B".
QString Reihe(const std::vector<Buchstabe>& buchstaben, bool oder = false) {
    // An empty or single list has no last pair to join. The guard also keeps end() - 1 and back()
    // below away from an empty vector.
    if (buchstaben.size() < 2) {
        return Aufzaehlung(buchstaben);
    }
    // The braces build a temporary vector from two iterators, holding every letter but the last:
    // for A, B, C it is A and B, and C is joined on with the last word.
    const QString vorne = Aufzaehlung({buchstaben.begin(), buchstaben.end() - 1});
    const QString letzter = Zeichen(buchstaben.back());
    return (oder ? QCoreApplication::translate("Uebung", "%1 oder %2")
                 : QCoreApplication::translate("Uebung", "%1 und %2"))
        .arg(vorne, letzter);
}

// Puts exactly one space between the parts and does not check for empty ones, so each part should
// be a complete sentence without spaces at its edges.
QString Saetze(const QString& a, const QString& b) {
    return a + u' ' + b;
}

// Why no walk goes through the arrows of `w`: one sentence, or none when one does.
QString KeinPfeilwegWeil(const Startmoeglichkeiten& w, bool rest) {
    // `rest` changes the wording only: false speaks of the whole figure, true of what is left of
    // it during a walk ("noch", "die übrigen"). Along arrows, w.Ungerade is read as the list of
    // nodes whose arrows in and out differ in number.
    switch (w.Art) {
        case Startart::Unausgeglichen:
            return (rest ? QCoreApplication::translate(
                               "Uebung",
                               "Bei %1 führen noch ungleich viele Pfeile hinein und hinaus. "
                               "Erlaubt ist nur: am Start 1 Pfeil mehr hinaus, am Ende 1 Pfeil "
                               "mehr hinein.")
                         : QCoreApplication::translate(
                               "Uebung",
                               "Bei %1 führen ungleich viele Pfeile hinein und hinaus. Erlaubt "
                               "ist nur: am Start 1 Pfeil mehr hinaus, am Ende 1 Pfeil mehr "
                               "hinein."))
                .arg(Reihe(w.Ungerade));
        case Startart::InTeilen:
            // translate() itself puts AnzTeile in place of %n and picks the plural form by it, so
            // no arg() follows.
            return rest ? QCoreApplication::translate(
                              "Uebung",
                              "Die übrigen Pfeile bilden %n Teile, und kein Weg kommt von einem "
                              "zum anderen.",
                              nullptr, w.AnzTeile)
                        : QCoreApplication::translate(
                              "Uebung",
                              "Die Pfeile bilden %n Teile, und kein Weg kommt von einem zum "
                              "anderen.",
                              nullptr, w.AnzTeile);
        // The remaining kinds have no reason to tell here. A caller that sets the result between
        // other sentences has to deal with kinds such as NurAmAnfang and Ueberall first, or a gap
        // is left in its text.
        default:
            return {};
    }
}

// Why no walk goes through the edges of `w`: one sentence, or none when one does.
QString KeinWegWeil(const Startmoeglichkeiten& w, bool rest) {
    // Hands figures with arrows on, so callers need not choose between the two functions. The
    // kinds differ: ZuVieleUngerade has a sentence only for edges, Unausgeglichen only for arrows,
    // and InTeilen has one in both.
    if (w.Pfeile) {
        return KeinPfeilwegWeil(w, rest);
    }
    switch (w.Art) {
        // In a square with both diagonals each of the four corners has degree 3, so all four are
        // odd and the text begins "A, B, C und D haben …". A walk can have odd degrees only at its
        // two ends, hence the limit of 2.
        case Startart::ZuVieleUngerade:
            return (rest ? QCoreApplication::translate("Uebung",
                                                       "%1 haben noch einen ungeraden Grad. "
                                                       "Erlaubt sind höchstens 2: Start und Ende.")
                         : QCoreApplication::translate("Uebung",
                                                       "%1 haben einen ungeraden Grad. Erlaubt "
                                                       "sind höchstens 2: Start und Ende."))
                .arg(Reihe(w.Ungerade));
        case Startart::InTeilen:
            return rest ? QCoreApplication::translate(
                              "Uebung",
                              "Die übrigen Kanten bilden %n Teile, und kein Weg kommt von einem "
                              "zum anderen.",
                              nullptr, w.AnzTeile)
                        : QCoreApplication::translate(
                              "Uebung",
                              "Die Kanten bilden %n Teile, und kein Weg kommt von einem zum "
                              "anderen.",
                              nullptr, w.AnzTeile);
        default:
            return {};
    }
}

// Names neither edges nor arrows, so both verdict functions share it as one translation.
QString WaehleStart() {
    return QCoreApplication::translate("Uebung", "Wähle zuerst einen Startknoten.");
}

QString MitZurueck(bool pfeile) {
    return pfeile ? QCoreApplication::translate("Uebung", "Mit „Zurück“ nimmst du Pfeile zurück.")
                  : QCoreApplication::translate("Uebung", "Mit „Zurück“ nimmst du Kanten zurück.");
}

// Only the first half of an answer: Starttext and Pfeilstarttext let the reason from KeinWegWeil
// follow it.
QString NichtAlle(bool pfeile) {
    return pfeile ? QCoreApplication::translate(
                        "Uebung", "Du kannst nicht alle Pfeile ablaufen, egal wo du startest.")
                  : QCoreApplication::translate(
                        "Uebung", "Du kannst nicht alle Kanten ablaufen, egal wo du startest.");
}

// Where a walk along all arrows can start, or why nowhere.
QString Pfeilstarttext(const Startmoeglichkeiten& w) {
    switch (w.Art) {
        case Startart::OhneKanten:
            return QCoreApplication::translate("Uebung", "Ohne Pfeile gibt es nichts abzulaufen.");
        case Startart::Ueberall:
            return QCoreApplication::translate("Uebung",
                                               "Bei jedem Knoten führen gleich viele Pfeile hinein "
                                               "wie hinaus. Starte, wo du willst: Du kommst dort "
                                               "wieder an.");
        // Along arrows there is just one possible start, while two odd nodes in a figure of edges
        // can each be one. With A → B and B → C, one arrow more leaves A and one more enters C, so
        // the text sends the pupil from A to C.
        case Startart::NurAmAnfang:
            return QCoreApplication::translate("Uebung",
                                               "Nur bei %1 führt ein Pfeil mehr hinaus als hinein. "
                                               "Starte dort, dann endest du bei %2.")
                .arg(Zeichen(w.Anfang), Zeichen(w.Ende));
        // Of the kinds that end up here, Unausgeglichen and InTeilen have a sentence in
        // KeinPfeilwegWeil. KeinWegWeil passes on to it because Starttext has already found
        // w.Pfeile to be true.
        default:
            return Saetze(NichtAlle(true), KeinWegWeil(w, false));
    }
}

}  // namespace

QString Starttext(const Startmoeglichkeiten& w) {
    if (w.Pfeile) {
        return Pfeilstarttext(w);
    }
    switch (w.Art) {
        case Startart::OhneKanten:
            return QCoreApplication::translate("Uebung", "Ohne Kanten gibt es nichts abzulaufen.");
        case Startart::Ueberall:
            return QCoreApplication::translate("Uebung",
                                               "Jeder Knoten hat einen geraden Grad. Starte, wo "
                                               "du willst: Du kommst dort wieder an.");
        // In the path A–B–C, A and C have degree 1 and B has degree 2, so the text names "A und
        // C", and either may be the start.
        case Startart::ZweiUngerade:
            return QCoreApplication::translate("Uebung",
                                               "Nur %1 haben einen ungeraden Grad. Starte bei "
                                               "einem von beiden, dann endest du beim anderen.")
                .arg(Reihe(w.Ungerade));
        // All kinds without a complete walk share one answer. The two arrow kinds are named so
        // that the switch needs no default; KeinWegWeil has no sentence for them when w.Pfeile is
        // false.
        case Startart::ZuVieleUngerade:
        case Startart::InTeilen:
        case Startart::NurAmAnfang:     // along arrows only
        case Startart::Unausgeglichen:  // along arrows only
            return Saetze(NichtAlle(false), KeinWegWeil(w, false));
    }
    return {};
}

// Standtext and Tipptext call this with u.Rest() before the first step, when what is left is still
// the whole figure. That is why the reasons below are asked for with `rest` false, without "noch".
QString FalscherStarttext(const Startmoeglichkeiten& w, Buchstabe start) {
    if (w.Pfeile) {
        if (w.Art == Startart::NurAmAnfang) {
            return QCoreApplication::translate(
                       "Uebung",
                       "Von %1 aus kannst du nicht alle Pfeile ablaufen. Nur bei %2 führt ein "
                       "Pfeil mehr hinaus als hinein. Starte lieber dort, oder probier es "
                       "trotzdem von hier.")
                .arg(Zeichen(start), Zeichen(w.Anfang));
        }
        // Every node is balanced and yet this start fails: that happens at a node without arrows,
        // such as a lone D beside the round A → B → C → A. So the advice is about having an arrow
        // at all, not about counts.
        if (w.Art == Startart::Ueberall) {
            return QCoreApplication::translate("Uebung",
                                               "Von %1 aus kannst du nicht alle Pfeile ablaufen. "
                                               "Starte bei einem Knoten, aus dem ein Pfeil "
                                               "hinausführt.")
                .arg(Zeichen(start));
        }
        // The reason goes into the middle as %1 and brings its own full stop, so the sentence
        // around it has none after the marker.
        return QCoreApplication::translate("Uebung",
                                           "Du kannst nicht alle Pfeile ablaufen, egal wo du "
                                           "startest. %1 Probier trotzdem, wie weit du kommst.")
            .arg(KeinWegWeil(w, false));
    }
    // The two odd nodes appear twice, joined differently: "Nur A und C haben …" states the fact,
    // "lieber bei A oder C" gives the choice.
    if (w.Art == Startart::ZweiUngerade) {
        return QCoreApplication::translate(
                   "Uebung",
                   "Von %1 aus kannst du nicht alle Kanten ablaufen. Nur %2 "
                   "haben einen ungeraden Grad. Starte lieber bei %3, "
                   "oder probier es trotzdem von hier.")
            .arg(Zeichen(start), Reihe(w.Ungerade), Reihe(w.Ungerade, true));
    }
    if (w.Art == Startart::Ueberall) {
        return QCoreApplication::translate("Uebung",
                                           "Von %1 aus kannst du nicht alle Kanten ablaufen. "
                                           "Starte bei einem Knoten mit Kanten.")
            .arg(Zeichen(start));
    }
    return QCoreApplication::translate("Uebung",
                                       "Du kannst nicht alle Kanten ablaufen, egal wo du "
                                       "startest. %1 Probier trotzdem, wie weit du kommst.")
        .arg(KeinWegWeil(w, false));
}

// Builds three parts in a fixed order: that the walk can no longer be completed, why, and how to
// go back. Call it only when no complete walk leads on from `hier`, because the first part claims
// this without testing it.
QString Auswegtext(const Startmoeglichkeiten& rest, Buchstabe hier) {
    if (rest.Pfeile) {
        // NurAmAnfang means the remaining arrows could still be walked, only not from here.
        // KeinWegWeil has no sentence for that, so it is told apart first.
        const QString warum =
            rest.Art == Startart::NurAmAnfang
                ? QCoreApplication::translate("Uebung",
                                              "Nur bei %1 führt noch ein Pfeil mehr hinaus als "
                                              "hinein, du bist aber bei %2.")
                      .arg(Zeichen(rest.Anfang), Zeichen(hier))
                : KeinWegWeil(rest, true);
        return Saetze(
            Saetze(QCoreApplication::translate(
                       "Uebung", "Von hier aus kannst du nicht mehr alle Pfeile ablaufen."),
                   warum),
            MitZurueck(true));
    }
    // Take the edges A–B, A–C, B–C, B–D and C–D, and a start at A that goes to B. Of what is left,
    // A has degree 1, B 2, C 3 and D 2. A walk would have to start at A or C, but the pupil stands
    // at B: "Nur A und C haben noch einen ungeraden Grad, du bist aber bei B."
    const QString warum =
        rest.Art == Startart::ZweiUngerade
            ? QCoreApplication::translate("Uebung",
                                          "Nur %1 haben noch einen ungeraden Grad, du bist aber "
                                          "bei %2.")
                  .arg(Reihe(rest.Ungerade), Zeichen(hier))
            : KeinWegWeil(rest, true);
    return Saetze(Saetze(QCoreApplication::translate(
                             "Uebung", "Von hier aus kannst du nicht mehr alle Kanten ablaufen."),
                         warum),
                  MitZurueck(false));
}

namespace {

QString Pfeilurteilstext(const Uebung& u, Urteil urteil, int kante) {
    // `kante` may lie outside the list, so it is tested before it is used as an index. The empty
    // TKante that stands in otherwise is never printed: the cases that name the arrow's ends ask
    // `bekannt` first.
    const bool bekannt = kante >= 0 && kante < u.AnzKanten();
    const TKante pfeil = bekannt ? u.Graph().Kanten[kante] : TKante{};
    switch (urteil) {
        case Urteil::Erlaubt:
            return {};
        case Urteil::Warnung:
            return QCoreApplication::translate(
                "Uebung", "Vorsicht: Nach diesem Pfeil kannst du nicht mehr alle Pfeile ablaufen.");
        // Without a known arrow there are no ends to name, so the case breaks out to the last
        // sentence, that this arrow does not exist. GegenPfeil and KeineKante use the same way
        // out.
        case Urteil::NichtHier:
            if (bekannt) {
                return QCoreApplication::translate("Uebung",
                                                   "Dieser Pfeil führt von %1 nach %2, du bist "
                                                   "aber bei %3.")
                    .arg(Zeichen(pfeil.Anfang), Zeichen(pfeil.Ende), Zeichen(u.Hier()));
            }
            break;
        // For the arrow A → B this says that it points to B and can be walked only from A. It
        // leaves out where the pupil stands, which NichtHier does name.
        case Urteil::GegenPfeil:
            if (bekannt) {
                return QCoreApplication::translate("Uebung",
                                                   "Dieser Pfeil zeigt nach %1. Du kannst ihn "
                                                   "nur von %2 aus ablaufen.")
                    .arg(Zeichen(pfeil.Ende), Zeichen(pfeil.Anfang));
            }
            break;
        case Urteil::SchonGegangen:
            return QCoreApplication::translate("Uebung", "Dieser Pfeil ist schon benutzt.");
        case Urteil::KeineKante:
            break;
        case Urteil::OhneStart:
            return WaehleStart();
    }
    return QCoreApplication::translate("Uebung", "Diesen Pfeil gibt es nicht.");
}

}  // namespace

// `kante` matters only along arrows, whose direction the sentences explain. The sentences about
// edges need no more than the verdict and u.Hier().
QString Urteilstext(const Uebung& u, Urteil urteil, int kante) {
    if (u.Pfeile()) {
        return Pfeilurteilstext(u, urteil, kante);
    }
    switch (urteil) {
        case Urteil::Erlaubt:
            return {};
        case Urteil::Warnung:
            return QCoreApplication::translate(
                "Uebung", "Vorsicht: Nach dieser Kante kannst du nicht mehr alle Kanten ablaufen.");
        case Urteil::NichtHier:
        case Urteil::GegenPfeil:  // along arrows only
            return QCoreApplication::translate("Uebung", "Diese Kante hängt nicht an %1.")
                .arg(Zeichen(u.Hier()));
        case Urteil::SchonGegangen:
            return QCoreApplication::translate("Uebung", "Diese Kante ist schon benutzt.");
        case Urteil::KeineKante:
            return QCoreApplication::translate("Uebung", "Diese Kante gibt es nicht.");
        case Urteil::OhneStart:
            return WaehleStart();
    }
    return {};
}

QString Standtext(const Uebung& u) {
    const QString hier = Zeichen(u.Hier());
    switch (u.Zustand()) {
        case Stand::OhneStart: {
            const Startmoeglichkeiten w = u.Anfaenge();
            // True for the three kinds with a complete walk: two for edges, one for arrows, and
            // Ueberall for both. Every other kind, OhneKanten included, gets the wording with
            // "trotzdem", so a start may be picked even where the walk cannot succeed.
            const bool geht = w.Art == Startart::Ueberall || w.Art == Startart::ZweiUngerade ||
                              w.Art == Startart::NurAmAnfang;
            return Saetze(Starttext(w),
                          geht ? QCoreApplication::translate("Uebung", "Wähle einen Startknoten.")
                               : QCoreApplication::translate(
                                     "Uebung", "Wähle trotzdem einen Startknoten und probier es."));
        }
        case Stand::Unterwegs: {
            const QString bei = QCoreApplication::translate("Uebung", "Du bist bei %1.").arg(hier);
            // An empty u.Kanten() means that no step has been walked, so the start itself is to
            // blame, and FalscherStarttext names it without "Du bist bei …". After at least one
            // step the position comes first and Auswegtext explains the rest.
            if (!u.WegMoeglich()) {
                if (u.Kanten().empty()) {
                    return FalscherStarttext(u.Rest(), u.Start());
                }
                return Saetze(bei, Auswegtext(u.Rest(), u.Hier()));
            }
            return Unterwegstext(u);
        }
        case Stand::Festgefahren:
            // translate() replaces %n with the number left over and picks singular or plural by
            // it; arg() then puts in the node.
            if (u.Pfeile()) {
                return QCoreApplication::translate("Uebung",
                                                   "Du steckst bei %1 fest: Dort führt kein Pfeil "
                                                   "mehr hinaus. Noch %n Pfeile sind übrig.",
                                                   nullptr, u.AnzUebrig())
                    .arg(hier);
            }
            return QCoreApplication::translate("Uebung",
                                               "Du steckst bei %1 fest: Dort ist keine Kante mehr "
                                               "frei. Noch %n Kanten sind übrig.",
                                               nullptr, u.AnzUebrig())
                .arg(hier);
        case Stand::Eulerkreis:
            if (u.Pfeile()) {
                return QCoreApplication::translate("Uebung",
                                                   "Geschafft! Du hast alle Pfeile abgelaufen und "
                                                   "bist wieder bei %1: ein Eulerkreis.")
                    .arg(hier);
            }
            return QCoreApplication::translate("Uebung",
                                               "Geschafft! Du hast alle Kanten abgelaufen und bist "
                                               "wieder bei %1: ein Eulerkreis.")
                .arg(hier);
        // Start and end differ here, so both are named; for the Eulerkreis above, `hier` alone is
        // enough because it is also the start.
        case Stand::Eulerweg:
            if (u.Pfeile()) {
                return QCoreApplication::translate("Uebung",
                                                   "Geschafft! Du hast alle Pfeile abgelaufen, "
                                                   "von %1 nach %2: ein Eulerweg.")
                    .arg(Zeichen(u.Start()), hier);
            }
            return QCoreApplication::translate("Uebung",
                                               "Geschafft! Du hast alle Kanten abgelaufen, von %1 "
                                               "nach %2: ein Eulerweg.")
                .arg(Zeichen(u.Start()), hier);
    }
    return {};
}

// Does not test whether the rest can still be walked. Standtext calls it only after WegMoeglich();
// any other caller has to decide that itself.
QString Unterwegstext(const Uebung& u) {
    return Saetze(
        QCoreApplication::translate("Uebung", "Du bist bei %1.").arg(Zeichen(u.Hier())),
        u.Pfeile()
            ? QCoreApplication::translate("Uebung", "Noch %n Pfeile.", nullptr, u.AnzUebrig())
            : QCoreApplication::translate("Uebung", "Noch %n Kanten.", nullptr, u.AnzUebrig()));
}

QString Tipptext(const Uebung& u) {
    if (u.Zustand() == Stand::OhneStart) {
        return Starttext(u.Anfaenge());
    }
    // Asked before u.Tipp(), so that below a negative result means "no complete walk from here"
    // and not "already finished". It covers a finished circuit and a finished path alike.
    if (u.AnzUebrig() == 0) {
        return u.Pfeile()
                   ? QCoreApplication::translate("Uebung", "Du hast schon alle Pfeile abgelaufen.")
                   : QCoreApplication::translate("Uebung", "Du hast schon alle Kanten abgelaufen.");
    }
    if (u.Zustand() == Stand::Festgefahren) {
        return Saetze(
            (u.Pfeile()
                 ? QCoreApplication::translate("Uebung", "Bei %1 führt kein Pfeil mehr hinaus.")
                 : QCoreApplication::translate("Uebung", "Bei %1 ist keine Kante mehr frei."))
                .arg(Zeichen(u.Hier())),
            MitZurueck(u.Pfeile()));
    }
    const int k = u.Tipp();
    // No next edge leads to a complete walk. As in Standtext, the answer depends on whether a step
    // has been taken: before the first one the start was wrong, later the way was.
    if (k < 0) {
        return u.Kanten().empty() ? FalscherStarttext(u.Rest(), u.Start())
                                  : Auswegtext(u.Rest(), u.Hier());
    }
    const TKante& e = u.Graph().Kanten[k];
    // An edge may be stored in either direction, so the far end is whichever one is not here:
    // standing at B on A–B gives A. A loop at A gives A again, and an arrow, walked from its
    // Anfang, gives its Ende.
    const Buchstabe nach = e.Anfang == u.Hier() ? e.Ende : e.Anfang;
    return (u.Pfeile()
                ? QCoreApplication::translate("Uebung", "Tipp: Nimm den Pfeil von %1 nach %2.")
                : QCoreApplication::translate("Uebung", "Tipp: Nimm die Kante von %1 nach %2."))
        .arg(Zeichen(u.Hier()), Zeichen(nach));
}

QString KeinStarttext(Buchstabe b, bool pfeile) {
    return (pfeile ? QCoreApplication::translate("Uebung", "Bei %1 führt kein Pfeil hinaus.")
                   : QCoreApplication::translate("Uebung", "An %1 hängt keine Kante."))
        .arg(Zeichen(b));
}

QString Wegfundtext(const Ganzzahl& nummer, const Wegzahl& zahl, int gefunden, bool neu) {
    // "Weg 3 von 8" needs both a number for the walk and an exact total. A nummer of 0 stands for
    // no number, and without Genau the total is only a bound ("Mehr als …" in Wegzahltext), so
    // nothing is said.
    if (nummer == 0 || !zahl.Genau) {
        return {};
    }
    const QString war = QCoreApplication::translate("Uebung", "Das war Weg %1 von %2.")
                            .arg(Zahlwort(nummer), Zahlwort(zahl.Anzahl));
    // A repeated walk gets no count, as the number found has not changed. For a new one,
    // `gefunden` must already include it, because the text says "jetzt".
    if (!neu) {
        return Saetze(war, QCoreApplication::translate("Uebung", "Diesen Weg hattest du schon."));
    }
    // The German singular reads "Das ist dein erster Weg.".
    return Saetze(
        war, QCoreApplication::translate("Uebung", "Du hast jetzt %n verschiedene Wege gefunden.",
                                         nullptr, gefunden));
}

QString Wegzahltext(Buchstabe start, const Ganzzahl& nummer, const Wegzahl& zahl) {
    const QString ab = Zeichen(start);
    // Tested before nummer: when the count is only a bound, "Weg %1 von %2" would give a false
    // total, so a known number is left out as well.
    if (!zahl.Genau) {
        return QCoreApplication::translate("Uebung", "Mehr als %1 Wege ab %2")
            .arg(Zahlwort(zahl.Anzahl), ab);
    }
    // The count is written through %1 by Zahlwort and not through %n. translate() takes an int to
    // choose the plural form, and Zaehlform supplies it from the Ganzzahl.
    if (nummer == 0) {
        return QCoreApplication::translate("Uebung", "%1 Wege ab %2", nullptr,
                                           Zaehlform(zahl.Anzahl))
            .arg(Zahlwort(zahl.Anzahl), ab);
    }
    return QCoreApplication::translate("Uebung", "Weg %1 von %2 ab %3")
        .arg(Zahlwort(nummer), Zahlwort(zahl.Anzahl), ab);
}

}  // namespace eulerkreis::sprache
