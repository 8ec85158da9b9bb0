// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/uebungssaetze.h"

#include <QCoreApplication>

#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

namespace {

// "A", "A und B", "A, B und C"; with `oder`, "A oder B".
QString Reihe(const std::vector<Buchstabe>& buchstaben, bool oder = false) {
    if (buchstaben.size() < 2) {
        return Aufzaehlung(buchstaben);
    }
    const QString vorne = Aufzaehlung({buchstaben.begin(), buchstaben.end() - 1});
    const QString letzter = Zeichen(buchstaben.back());
    return (oder ? QCoreApplication::translate("Uebung", "%1 oder %2")
                 : QCoreApplication::translate("Uebung", "%1 und %2"))
        .arg(vorne, letzter);
}

// Why no walk goes through the edges of `w`: one sentence, or none when one does.
QString KeinWegWeil(const Startmoeglichkeiten& w, bool rest) {
    switch (w.Art) {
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

QString WaehleStart() {
    return QCoreApplication::translate("Uebung", "Wähle zuerst einen Startknoten.");
}

QString MitZurueck() {
    return QCoreApplication::translate("Uebung", "Mit „Zurück“ nimmst du Kanten zurück.");
}

QString Saetze(const QString& a, const QString& b) {
    return a + u' ' + b;
}

}  // namespace

QString Starttext(const Startmoeglichkeiten& w) {
    switch (w.Art) {
        case Startart::OhneKanten:
            return QCoreApplication::translate("Uebung", "Ohne Kanten gibt es nichts abzulaufen.");
        case Startart::Ueberall:
            return QCoreApplication::translate("Uebung",
                                               "Jeder Knoten hat einen geraden Grad. Starte, wo "
                                               "du willst: Du kommst dort wieder an.");
        case Startart::ZweiUngerade:
            return QCoreApplication::translate("Uebung",
                                               "Nur %1 haben einen ungeraden Grad. Starte bei "
                                               "einem von beiden, dann endest du beim anderen.")
                .arg(Reihe(w.Ungerade));
        case Startart::ZuVieleUngerade:
        case Startart::InTeilen:
            return Saetze(
                QCoreApplication::translate(
                    "Uebung", "Du kannst nicht alle Kanten ablaufen, egal wo du startest."),
                KeinWegWeil(w, false));
    }
    return {};
}

QString FalscherStarttext(const Startmoeglichkeiten& w, Buchstabe start) {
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

QString Auswegtext(const Startmoeglichkeiten& rest, Buchstabe hier) {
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
                  MitZurueck());
}

QString Urteilstext(const Uebung& u, Urteil urteil) {
    switch (urteil) {
        case Urteil::Erlaubt:
            return {};
        case Urteil::Warnung:
            return QCoreApplication::translate(
                "Uebung", "Vorsicht: Nach dieser Kante kannst du nicht mehr alle Kanten ablaufen.");
        case Urteil::NichtHier:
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
            const Startmoeglichkeiten w = Startwahl(u.Graph());
            const bool geht = w.Art == Startart::Ueberall || w.Art == Startart::ZweiUngerade;
            return Saetze(Starttext(w),
                          geht ? QCoreApplication::translate("Uebung", "Wähle einen Startknoten.")
                               : QCoreApplication::translate(
                                     "Uebung", "Wähle trotzdem einen Startknoten und probier es."));
        }
        case Stand::Unterwegs: {
            const QString bei = QCoreApplication::translate("Uebung", "Du bist bei %1.").arg(hier);
            if (!u.WegMoeglich()) {
                if (u.Kanten().empty()) {
                    return FalscherStarttext(u.Rest(), u.Start());
                }
                return Saetze(bei, Auswegtext(u.Rest(), u.Hier()));
            }
            return Unterwegstext(u);
        }
        case Stand::Festgefahren:
            return QCoreApplication::translate("Uebung",
                                               "Du steckst bei %1 fest: Dort ist keine Kante mehr "
                                               "frei. Noch %n Kanten sind übrig.",
                                               nullptr, u.AnzUebrig())
                .arg(hier);
        case Stand::Eulerkreis:
            return QCoreApplication::translate("Uebung",
                                               "Geschafft! Du hast alle Kanten abgelaufen und bist "
                                               "wieder bei %1: ein Eulerkreis.")
                .arg(hier);
        case Stand::Eulerweg:
            return QCoreApplication::translate("Uebung",
                                               "Geschafft! Du hast alle Kanten abgelaufen, von %1 "
                                               "nach %2: ein Eulerweg.")
                .arg(Zeichen(u.Start()), hier);
    }
    return {};
}

QString Unterwegstext(const Uebung& u) {
    return Saetze(QCoreApplication::translate("Uebung", "Du bist bei %1.").arg(Zeichen(u.Hier())),
                  QCoreApplication::translate("Uebung", "Noch %n Kanten.", nullptr, u.AnzUebrig()));
}

QString Tipptext(const Uebung& u) {
    if (u.Zustand() == Stand::OhneStart) {
        return Starttext(Startwahl(u.Graph()));
    }
    if (u.AnzUebrig() == 0) {
        return QCoreApplication::translate("Uebung", "Du hast schon alle Kanten abgelaufen.");
    }
    if (u.Zustand() == Stand::Festgefahren) {
        return Saetze(QCoreApplication::translate("Uebung", "Bei %1 ist keine Kante mehr frei.")
                          .arg(Zeichen(u.Hier())),
                      MitZurueck());
    }
    const int k = u.Tipp();
    if (k < 0) {
        return u.Kanten().empty() ? FalscherStarttext(u.Rest(), u.Start())
                                  : Auswegtext(u.Rest(), u.Hier());
    }
    const TKante& e = u.Graph().Kanten[k];
    const Buchstabe nach = e.Anfang == u.Hier() ? e.Ende : e.Anfang;
    return QCoreApplication::translate("Uebung", "Tipp: Nimm die Kante von %1 nach %2.")
        .arg(Zeichen(u.Hier()), Zeichen(nach));
}

QString KeinStarttext(Buchstabe b) {
    return QCoreApplication::translate("Uebung", "An %1 hängt keine Kante.").arg(Zeichen(b));
}

QString Wegfundtext(const Ganzzahl& nummer, const Wegzahl& zahl, int gefunden, bool neu) {
    if (nummer == 0 || !zahl.Genau) {
        return {};
    }
    const QString war = QCoreApplication::translate("Uebung", "Das war Weg %1 von %2.")
                            .arg(Zahlwort(nummer), Zahlwort(zahl.Anzahl));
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
    if (!zahl.Genau) {
        return QCoreApplication::translate("Uebung", "Mehr als %1 Wege ab %2")
            .arg(Zahlwort(zahl.Anzahl), ab);
    }
    if (nummer == 0) {
        return QCoreApplication::translate("Uebung", "%1 Wege ab %2", nullptr,
                                           Zaehlform(zahl.Anzahl))
            .arg(Zahlwort(zahl.Anzahl), ab);
    }
    return QCoreApplication::translate("Uebung", "Weg %1 von %2 ab %3")
        .arg(Zahlwort(nummer), Zahlwort(zahl.Anzahl), ab);
}

}  // namespace eulerkreis::sprache
