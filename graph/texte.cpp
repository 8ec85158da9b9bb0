// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/texte.h"

#include <algorithm>
#include <vector>

#include "graph/ablauf.h"
#include "graph/datei.h"
#include "graph/diagnose.h"
#include "graph/eulersch.h"
#include "graph/hinweise.h"
#include "graph/loesung.h"
#include "graph/uebung.h"
#include "graph/wegzahl.h"
#include "graph/zeichen.h"

namespace eulerkreis {

namespace {

using detail::Zahl;

std::u32string Aufzaehlung(const std::vector<Buchstabe>& buchstaben) {
    std::u32string text;
    for (const Buchstabe b : buchstaben) {
        text += (text.empty() ? U"" : U", ") + Sichtbar(b);
    }
    return text;
}

void Satz(std::u32string& text, const std::u32string& satz) {
    text += (text.empty() ? U"" : U" ") + satz;
}

const std::u32string OhneKanten = U"Ohne Kanten ist der Eulerkreis leer.";

}  // namespace

std::u32string Fehlertext(const LeseErgebnis& e) {
    // The line comes first, so that it shows even where the output field cuts the sentence.
    const std::u32string zeile = U"Zeile " + Zahl(e.Zeile) + U": ";
    // The list shows itself: the window selects the line there and gives it the focus.
    switch (e.Fehler) {
        case Lesefehler::Keiner:
            return {};
        case Lesefehler::Steuerzeichen:
            return zeile + U"unsichtbares Zeichen.";
        case Lesefehler::NurEinKnoten:
            return zeile + U"Kante mit nur einem Knoten.";
        case Lesefehler::ZuVieleKnoten:
            return zeile + U"mehr als " + Zahl(MaxKnoten) + U" Knoten.";
        case Lesefehler::ZuVieleKanten:
            return zeile + U"mehr als " + Zahl(MaxKanten) + U" Kanten.";
        case Lesefehler::Zusammengesetzt:
            return zeile + U"zusammengesetztes Zeichen.";
    }
    return {};
}

std::u32string WegAlsText(const TWeg& W, Schreibweise schreibweise) {
    std::u32string text;
    const int anzahl = SchritteImWeg(W);
    text.reserve(3 * static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        if (schreibweise == Schreibweise::Sichtbar) {
            text += Sichtbar(W.Schritte[i].Von) + Sichtbar(W.Schritte[i].Nach);
        } else {
            text += W.Schritte[i].Von;
            text += W.Schritte[i].Nach;
        }
        text += U'-';
    }
    return text;
}

std::u32string Befundtext(const TGraph& g) {
    return Befundtext(g, DiagnoseEulerkreis(g));
}

std::u32string Befundtext(const TGraph& g, const Diagnose& d) {
    if (KantenImGraph(g) == 0) {
        return OhneKanten;
    }
    if (d.HatEulerkreis()) {
        return U"Alle Grade sind gerade, und alle Kanten hängen zusammen.";
    }
    std::u32string text;
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    if (!ungerade.empty()) {
        Satz(text, U"Ungerader Grad: " + Aufzaehlung(ungerade) + U".");
    }
    if (d.AnzTeile > 1) {
        Satz(text, U"Die Kanten zerfallen in " + Zahl(d.AnzTeile) + U" Teile.");
    }
    if (TWeg weg; SucheEulerweg(g, d, weg)) {
        Satz(text, U"Kein Eulerkreis, aber ein Eulerweg von " + Sichtbar(ungerade[0]) + U" nach " +
                       Sichtbar(ungerade[1]) + U": " + WegAlsText(weg, Schreibweise::Sichtbar));
    }
    return text;
}

std::u32string Kreistext(const TWeg& W) {
    if (W.Anzahl <= 0) {
        return OhneKanten;
    }
    const std::u32string schritte = W.Anzahl == 1 ? U"1 Schritt" : Zahl(W.Anzahl) + U" Schritten";
    return U"Eulerkreis in " + schritte + U", Start und Ziel: " + Sichtbar(W.Schritte[0].Von) +
           U".";
}

std::u32string Hinweistext(const Hinweis& h) {
    const bool mehrere = h.Zeilen.size() > 1;
    std::u32string text = U"Warnung, ";
    if (h.InListe == Liste::Knoten) {
        text += mehrere ? U"Knoten in den Zeilen " : U"Knoten in Zeile ";
    } else {
        text += mehrere ? U"Kanten in den Zeilen " : U"Kante in Zeile ";
    }
    for (std::size_t i = 0; i < h.Zeilen.size(); ++i) {
        text += (i == 0 ? U"" : U", ") + Zahl(h.Zeilen[i]);
    }
    text += U": ";
    const std::u32string buchstaben = Aufzaehlung(h.Buchstaben);
    switch (h.Art) {
        case Hinweisart::Trennzeichen:
            return text +
                   U"Das zweite Zeichen ist ein Leer- oder Trennzeichen und zählt als Knoten.";
        case Hinweisart::Schreibweise:
            return text + U"Nur in Groß- und Kleinschreibung anders als ein Knoten: " + buchstaben +
                   U".";
        case Hinweisart::NurInKanten:
            return text + U"Nicht in der Liste der Knoten: " + buchstaben + U".";
        case Hinweisart::Umbruch:
            return text + U"Rest einer umbrochenen Zeile, zählt als eigene" +
                   (h.InListe == Liste::Knoten ? U"r Knoten." : U" Kante.");
        case Hinweisart::DoppelterKnoten:
            return text + U"Schon weiter oben aufgeführt: " + buchstaben + U".";
    }
    return {};
}

std::u32string Sichtbar(Buchstabe b) {
    if (b == U' ' || b == U'\u00A0') {
        return U"\u2423";
    }
    const bool keinZeichen = (b >= 0xD800 && b <= 0xDFFF) || b > 0x10FFFF;
    return detail::IstUnsichtbar(b) || keinZeichen ? U"\uFFFD" : std::u32string(1, b);
}

}  // namespace eulerkreis

// The practice mode and the playback.
namespace eulerkreis {

namespace {

using detail::Zahl;

std::u32string Kanten(int n) {
    return n == 1 ? U"1 Kante" : Zahl(n) + U" Kanten";
}

// "A", "A und B", "A, B und C".
std::u32string Reihe(const std::vector<Buchstabe>& buchstaben, std::u32string_view und = U"und") {
    std::u32string text;
    for (std::size_t i = 0; i < buchstaben.size(); ++i) {
        if (i > 0) {
            text += i + 1 == buchstaben.size() ? U" " + std::u32string(und) + U" " : U", ";
        }
        text += Sichtbar(buchstaben[i]);
    }
    return text;
}

// Why no walk goes through the edges of `w`: one sentence, or none when one does.
std::u32string KeinWegWeil(const Startmoeglichkeiten& w, bool rest) {
    switch (w.Art) {
        case Startart::ZuVieleUngerade:
            return Reihe(w.Ungerade) + (rest ? U" haben noch" : U" haben") +
                   U" einen ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende.";
        case Startart::InTeilen:
            return (rest ? U"Die übrigen Kanten bilden " : U"Die Kanten bilden ") +
                   Zahl(w.AnzTeile) + U" Teile, und kein Weg kommt von einem zum anderen.";
        default:
            return U"";
    }
}

const std::u32string WaehleStart = U"Wähle zuerst einen Startknoten.";
const std::u32string MitZurueck = U"Mit „Zurück“ nimmst du Kanten zurück.";

}  // namespace

std::u32string Starttext(const Startmoeglichkeiten& w) {
    switch (w.Art) {
        case Startart::OhneKanten:
            return U"Ohne Kanten gibt es nichts abzulaufen.";
        case Startart::Ueberall:
            return U"Jeder Knoten hat einen geraden Grad. Starte, wo du willst: Du kommst "
                   U"dort wieder an.";
        case Startart::ZweiUngerade:
            return U"Nur " + Reihe(w.Ungerade) +
                   U" haben einen ungeraden Grad. Starte bei einem von beiden, dann endest "
                   U"du beim anderen.";
        case Startart::ZuVieleUngerade:
        case Startart::InTeilen:
            return U"Kein Weg kommt durch alle Kanten. " + KeinWegWeil(w, false);
    }
    return U"";
}

std::u32string FalscherStarttext(const Startmoeglichkeiten& w, Buchstabe start) {
    const std::u32string von =
        U"Von " + Sichtbar(start) + U" aus kommst du nicht durch alle Kanten. ";
    if (w.Art == Startart::ZweiUngerade) {
        return von + U"Nur " + Reihe(w.Ungerade) +
               U" haben einen ungeraden Grad. Starte lieber bei " + Reihe(w.Ungerade, U"oder") +
               U", oder probier es trotzdem von hier.";
    }
    if (w.Art == Startart::Ueberall) {
        return von + U"Starte bei einem Knoten mit Kanten.";
    }
    return U"Kein Weg kommt durch alle Kanten, egal wo du startest. " + KeinWegWeil(w, false) +
           U" Probier trotzdem, wie weit du kommst.";
}

std::u32string Auswegtext(const Startmoeglichkeiten& rest, Buchstabe hier) {
    std::u32string text = U"Von hier aus kommst du nicht mehr durch alle Kanten. ";
    if (rest.Art == Startart::ZweiUngerade) {
        text += U"Nur " + Reihe(rest.Ungerade) +
                U" haben noch einen ungeraden Grad, du bist aber bei " + Sichtbar(hier) + U".";
    } else {
        text += KeinWegWeil(rest, true);
    }
    return text + U" " + MitZurueck;
}

std::u32string Urteilstext(const Uebung& u, Urteil urteil) {
    switch (urteil) {
        case Urteil::Erlaubt:
            return U"";
        case Urteil::Warnung:
            return U"Vorsicht: Nach dieser Kante kommst du nicht mehr zu allen Kanten.";
        case Urteil::NichtHier:
            return U"Diese Kante hängt nicht an " + Sichtbar(u.Hier()) + U".";
        case Urteil::SchonGegangen:
            return U"Diese Kante ist schon benutzt.";
        case Urteil::KeineKante:
            return U"Diese Kante gibt es nicht.";
        case Urteil::OhneStart:
            return WaehleStart;
    }
    return U"";
}

std::u32string Standtext(const Uebung& u) {
    const std::u32string hier = Sichtbar(u.Hier());
    switch (u.Zustand()) {
        case Stand::OhneStart: {
            const Startmoeglichkeiten w = Startwahl(u.Graph());
            const bool geht = w.Art == Startart::Ueberall || w.Art == Startart::ZweiUngerade;
            return Starttext(w) + (geht ? U" Wähle einen Startknoten."
                                        : U" Wähle trotzdem einen Startknoten und probier es.");
        }
        case Stand::Unterwegs: {
            if (!u.WegMoeglich()) {
                if (u.Kanten().empty()) {
                    return FalscherStarttext(u.Rest(), u.Start());
                }
                return U"Du bist bei " + hier + U". " + Auswegtext(u.Rest(), u.Hier());
            }
            return U"Du bist bei " + hier + U". Noch " + Kanten(u.AnzUebrig()) + U".";
        }
        case Stand::Festgefahren:
            return U"Du steckst bei " + hier + U" fest: Dort ist keine Kante mehr frei, aber " +
                   Kanten(u.AnzUebrig()) + (u.AnzUebrig() == 1 ? U" ist" : U" sind") +
                   U" noch übrig.";
        case Stand::Eulerkreis:
            return U"Geschafft! Du hast alle Kanten abgelaufen und bist wieder bei " + hier +
                   U": ein Eulerkreis.";
        case Stand::Eulerweg:
            return U"Geschafft! Du hast alle Kanten abgelaufen, von " + Sichtbar(u.Start()) +
                   U" nach " + hier + U": ein Eulerweg.";
    }
    return U"";
}

std::u32string Tipptext(const Uebung& u) {
    if (u.Zustand() == Stand::OhneStart) {
        return Starttext(Startwahl(u.Graph()));
    }
    if (u.AnzUebrig() == 0) {
        return U"Du hast schon alle Kanten abgelaufen.";
    }
    if (u.Zustand() == Stand::Festgefahren) {
        return U"Bei " + Sichtbar(u.Hier()) + U" ist keine Kante mehr frei. " + MitZurueck;
    }
    const int k = u.Tipp();
    if (k < 0) {
        return u.Kanten().empty() ? FalscherStarttext(u.Rest(), u.Start())
                                  : Auswegtext(u.Rest(), u.Hier());
    }
    const TKante& e = u.Graph().Kanten[k];
    const Buchstabe nach = e.Anfang == u.Hier() ? e.Ende : e.Anfang;
    return U"Tipp: Nimm die Kante von " + Sichtbar(u.Hier()) + U" nach " + Sichtbar(nach) + U".";
}

std::u32string KeinStarttext(Buchstabe b) {
    return U"An " + Sichtbar(b) + U" hängt keine Kante.";
}

namespace {

// "A–B, C–D": edges in prose, with an en dash.
std::u32string Kantenliste(const std::vector<TKante>& kanten) {
    std::u32string text;
    for (const TKante& k : kanten) {
        text += (text.empty() ? U"" : U", ") + Sichtbar(k.Anfang) + U"–" + Sichtbar(k.Ende);
    }
    return text;
}

std::vector<TKante> KantenAus(const TGraph& g, const std::vector<int>& indexe) {
    std::vector<TKante> kanten;
    for (const int k : indexe) {
        kanten.push_back(g.Kanten[k]);
    }
    return kanten;
}

std::u32string AnzahlKanten(std::size_t n, const std::u32string& beiwort) {
    return Zahl(static_cast<int>(n)) + U" " + beiwort + (n == 1 ? U"Kante" : U"Kanten");
}

}  // namespace

std::u32string DoppeltGehenText(const TGraph& g, const Doppelkanten& kreis,
                                const Doppelkanten& weg, int anzTeile) {
    if (!kreis.Moeglich) {
        return U"Kein Weg läuft alle Kanten ab, denn sie bilden " + Zahl(anzTeile) +
               U" Teile; „Ergänzen“ verbindet sie.";
    }
    std::u32string text = U"Für einen Rundweg läufst du " + AnzahlKanten(kreis.Kanten.size(), U"") +
                          U" zweimal ab (" + Kantenliste(KantenAus(g, kreis.Kanten)) +
                          U"), für einen Weg mit anderem Ende ";
    if (weg.Kanten.empty()) {
        return text + U"keine.";
    }
    return text + U"nur " + Zahl(static_cast<int>(weg.Kanten.size())) + U" (" +
           Kantenliste(KantenAus(g, weg.Kanten)) + U").";
}

std::u32string ErgaenzenText(const std::vector<TKante>& kreis, const std::vector<TKante>& weg) {
    std::u32string text = U"Mit " + AnzahlKanten(kreis.size(), U"neuen ") + U" (" +
                          Kantenliste(kreis) + U") gibt es einen Eulerkreis";
    if (weg.empty()) {
        return text + U"; einen Eulerweg gibt es schon.";
    }
    return text + U", mit " + AnzahlKanten(weg.size(), U"neuen ") + U" (" + Kantenliste(weg) +
           U") einen Eulerweg.";
}

std::u32string Zahlwort(const Ganzzahl& zahl, const Zahlschrift& schrift) {
    const std::string ziffern = zahl.get_str();
    const std::size_t n = ziffern.size();
    if (zahl < 0 || n <= 4) {
        return {ziffern.begin(), ziffern.end()};
    }
    std::u32string text;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            text += schrift.Gruppe;
        }
        text += static_cast<char32_t>(ziffern[i]);
    }
    if (n > 15) {
        // Two digits, rounded by the third: 9,33… · 10^157 is "etwa 9,3 · 10^157".
        int zwei = (ziffern[0] - '0') * 10 + (ziffern[1] - '0') + (ziffern[2] >= '5' ? 1 : 0);
        std::size_t hoch = n - 1;
        if (zwei == 100) {
            zwei = 10;
            ++hoch;
        }
        text += U" (etwa " + Zahl(zwei / 10) + schrift.Komma + Zahl(zwei % 10) + U" · 10^" +
                Zahl(static_cast<int>(hoch)) + U")";
    }
    return text;
}

std::u32string Wegfundtext(const Ganzzahl& nummer, const Wegzahl& zahl, int gefunden, bool neu,
                           const Zahlschrift& schrift) {
    if (nummer == 0 || !zahl.Genau) {
        return U"";
    }
    std::u32string text = U"Das war Weg " + Zahlwort(nummer, schrift) + U" von " +
                          Zahlwort(zahl.Anzahl, schrift) + U".";
    if (!neu) {
        return text + U" Diesen Weg hattest du schon.";
    }
    return text + (gefunden == 1
                       ? U" Das ist dein erster Weg."
                       : U" Du hast jetzt " + Zahl(gefunden) + U" verschiedene Wege gefunden.");
}

std::u32string Wegzahltext(Buchstabe start, const Ganzzahl& nummer, const Wegzahl& zahl,
                           const Zahlschrift& schrift) {
    const std::u32string ab = U" ab " + Sichtbar(start);
    if (!zahl.Genau) {
        return U"Mehr als " + Zahlwort(zahl.Anzahl, schrift) + U" Wege" + ab;
    }
    if (nummer == 0) {
        return Zahlwort(zahl.Anzahl, schrift) + (zahl.Anzahl == 1 ? U" Weg" : U" Wege") + ab;
    }
    return U"Weg " + Zahlwort(nummer, schrift) + U" von " + Zahlwort(zahl.Anzahl, schrift) + ab;
}

std::u32string Schritttext(const TWeg& w, int bild) {
    const int anzahl = std::clamp<int>(w.Anzahl, 0, MaxSchritte);
    if (anzahl == 0) {
        return U"Ohne Kanten ist der Weg leer.";
    }
    bild = std::clamp(bild, 0, anzahl);
    if (bild == 0) {
        return U"Start bei " + Sichtbar(w.Schritte[0].Von) + U".";
    }
    const TSchritt& s = w.Schritte[bild - 1];
    return U"Schritt " + Zahl(bild) + U" von " + Zahl(anzahl) + U": " + Sichtbar(s.Von) + U" → " +
           Sichtbar(s.Nach) + U".";
}

std::u32string Suchtext(const std::vector<Suchzug>& zuege, int bild) {
    if (zuege.empty()) {
        return U"Ohne Kanten ist der Weg leer.";
    }
    bild = std::clamp(bild, 0, static_cast<int>(zuege.size()));
    if (bild == 0) {
        return U"Start bei " + Sichtbar(zuege.front().Schritt.Von) + U".";
    }
    const Suchzug& zug = zuege[bild - 1];
    switch (zug.Art) {
        case Zugart::Schritt:
            return U"Schritt " + Zahl(zug.Weg.Anzahl) + U" von " + Zahl(zuege.back().Weg.Anzahl) +
                   U": " + Sichtbar(zug.Schritt.Von) + U" → " + Sichtbar(zug.Schritt.Nach) + U".";
        case Zugart::Festgefahren:
            return U"Sackgasse bei " + Sichtbar(zug.Bei) + U": Dort ist keine Kante mehr frei.";
        case Zugart::Drehung: {
            // The trail is closed when the search is stuck, so after the rotation it starts
            // and ends at Bei, and its steps are numbered from there.
            const std::u32string bei = Sichtbar(zug.Bei);
            return U"Bei " + bei +
                   U" sind noch Kanten frei, also wird der Weg so gedreht, dass er bei " + bei +
                   U" weitergeht" +
                   (zug.Drehungen == 1 ? U"" : U" (" + Zahl(zug.Drehungen) + U" Drehungen)") +
                   U". Die Schritte zählen jetzt ab " + bei + U" neu: " + WegAlsText(zug.Weg);
        }
    }
    return U"";
}

}  // namespace eulerkreis

namespace eulerkreis::texte {

using detail::Zahl;

std::u32string KeinPlatzFuerKnoten() {
    return U"Mehr als " + Zahl(MaxKnoten) +
           U" Knoten passen nicht in die Liste; entferne erst einen.";
}

std::u32string KeinPlatzFuerKanten() {
    return U"Mehr als " + Zahl(MaxKanten) +
           U" Kanten passen nicht in die Liste; entferne erst eine.";
}

std::u32string KeinPlatzFuerZeichen(Liste liste) {
    static_assert(MaxListenzeichen == 65536, "the number below is the limit, grouped");
    return U"Mehr als 65.536 Zeichen passen nicht in die Liste der " +
           std::u32string(liste == Liste::Knoten ? U"Knoten" : U"Kanten") + U"; kürze sie erst.";
}

std::u32string DateiZuGross() {
    return U"Die Datei ist größer als " + Zahl(static_cast<int>(MaxDateigroesse / 1024)) + U" KiB.";
}

std::u32string NichtUtf8(int zeile) {
    return U"Zeile " + Zahl(zeile) + U" ist nicht in UTF-8 geschrieben.";
}

std::u32string Nullzeichen(int zeile) {
    return U"Zeile " + Zahl(zeile) + U" enthält ein Nullzeichen.";
}

std::u32string EinzelnesCr(int zeile) {
    return U"Zeile " + Zahl(zeile) +
           U" enthält einen Wagenrücklauf (CR), auf den kein Zeilenende folgt.";
}

std::u32string OhneAbteilung(int zeile) {
    return U"Zeile " + Zahl(zeile) +
           U" steht vor der ersten Abteilung; die Datei beginnt mit [Knoten] oder [Kanten].";
}

std::u32string UnbekannteAbteilung(int zeile, std::u32string_view kopf) {
    return U"Zeile " + Zahl(zeile) + U" nennt die unbekannte Abteilung „" + Zitat(kopf) +
           U"“; bekannt sind [Knoten], [Kanten] und [Lage].";
}

std::u32string DoppelteAbteilung(int zeile, std::u32string_view kopf) {
    return U"Die Abteilung " + std::u32string(kopf) + U" steht in Zeile " + Zahl(zeile) +
           U" ein zweites Mal.";
}

std::u32string FehlendeAbteilung(std::u32string_view kopf) {
    return U"In der Datei fehlt die Abteilung " + std::u32string(kopf) + U".";
}

std::u32string FalscherOrt(int zeile) {
    return U"Die Lage in Zeile " + Zahl(zeile) +
           U" muss ein Buchstabe und zwei Zahlen von 0 bis 1 sein, etwa „A 0.25 0.5“.";
}

std::u32string DoppelterOrt(int zeile, Buchstabe knoten) {
    return U"Die Lage von „" + Zitat(std::u32string(1, knoten)) + U"“ steht in Zeile " +
           Zahl(zeile) + U" ein zweites Mal.";
}

std::u32string ZeileZuLang(int zeile) {
    return U"Zeile " + Zahl(zeile) + U" ist länger als " + Zahl(static_cast<int>(MaxZeilenlaenge)) +
           U" Zeichen, die eine Zeile der Liste hält.";
}

std::u32string ListeZuLang(Liste liste) {
    return (liste == Liste::Knoten ? U"Die Liste der Knoten" : U"Die Liste der Kanten") +
           std::u32string(U" ist länger als ") + Zahl(static_cast<int>(MaxListenzeichen)) +
           U" Zeichen, die eine Liste hält.";
}

std::u32string ListenzeileNichtSchreibbar(Liste liste, int zeile, bool nullzeichen) {
    return (liste == Liste::Knoten ? U"In der Liste der Knoten " : U"In der Liste der Kanten ") +
           (nullzeichen ? U"enthält Zeile " + Zahl(zeile) + U" ein Nullzeichen."
                        : U"ist Zeile " + Zahl(zeile) + U" länger als " +
                              Zahl(static_cast<int>(MaxZeilenlaenge)) + U" Zeichen.");
}

std::u32string KommentareZuGross() {
    return U"Die Kommentare der Datei sind zusammen größer als " +
           Zahl(static_cast<int>(MaxKommentarbytes / 1024)) + U" KiB.";
}

std::u32string ZuVieleOrte() {
    return U"Die Datei gibt mehr als " + Zahl(static_cast<int>(MaxOrte)) + U" Lagen an.";
}

std::u32string Zitat(std::u32string_view text) {
    constexpr std::size_t Laenge = 40;
    std::u32string zitat;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (zeichen == Laenge) {
            zitat += U'…';
            break;
        }
        if (detail::IstFormatzeichen(c) || c == 0x2028 || c == 0x2029) {
            continue;  // direction marks and isolates, joiners, separators: left out
        }
        // A control character as the sign Sichtbar shows for it.
        zitat += detail::IstSteuerzeichen(c) ? Sichtbar(c) : std::u32string(1, c);
        ++zeichen;
    }
    return zitat;
}

}  // namespace eulerkreis::texte

// The worksheet's task and its solution.
namespace eulerkreis::texte {

std::u32string Aufgabe() {
    return U"Kann man die Figur in einem Zug zeichnen? Wenn ja: Wo musst du anfangen?";
}

std::u32string Grade(const Diagnose& d) {
    std::u32string text;
    for (const Knotenbefund& k : d.Knoten) {
        text +=
            (text.empty() ? U"Grade: " : U", ") + Sichtbar(k.Name) + U' ' + detail::Zahl(k.Grad);
    }
    return text.empty() ? text : text + U'.';
}

std::u32string AntwortKreis() {
    return U"Ja, und du kommst dort an, wo du angefangen hast: Alle Grade sind gerade, "
           U"also kannst du bei jedem Knoten anfangen.";
}

std::u32string AntwortWeg(Buchstabe von, Buchstabe nach) {
    return U"Ja, aber nur von " + Sichtbar(von) + U" nach " + Sichtbar(nach) +
           U" oder umgekehrt: Genau diese beiden Knoten haben einen ungeraden Grad.";
}

std::u32string AntwortUngerade(const Diagnose& d) {
    std::u32string namen;
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    for (const Buchstabe b : ungerade) {
        namen += (namen.empty() ? U"" : U", ") + Sichtbar(b);
    }
    return U"Nein: " + detail::Zahl(static_cast<int>(ungerade.size())) +
           U" Knoten haben einen ungeraden Grad (" + namen +
           U"), für einen Zug dürfen es höchstens zwei sein.";
}

std::u32string AntwortTeile(int teile) {
    return U"Nein: Die Kanten zerfallen in " + detail::Zahl(teile) +
           U" Teile, die nicht zusammenhängen.";
}

std::u32string AntwortLeer() {
    return U"Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.";
}

std::u32string EinWeg(const TWeg& weg) {
    std::u32string text = U"Ein Weg: ";
    for (int i = 0; i < SchritteImWeg(weg); ++i) {
        text +=
            (i == 0 ? Sichtbar(weg.Schritte[i].Von) : U"") + U"–" + Sichtbar(weg.Schritte[i].Nach);
    }
    return text + U'.';
}

std::u32string Anzahl(Buchstabe start, const Ganzzahl& anzahl, const Zahlschrift& schrift) {
    return U"Von " + Sichtbar(start) + U" aus gibt es " +
           (anzahl == 1 ? std::u32string(U"genau einen Weg.")
                        : Zahlwort(anzahl, schrift) + U" Wege.");
}

std::u32string Arbeitsblatt() {
    return U"Arbeitsblatt: In einem Zug gezeichnet";
}

std::u32string NameUndDatum() {
    return U"Name: ______________________   Datum: ____________";
}

std::u32string Aufgabennummer(int nummer, const std::u32string& titel) {
    return U"Aufgabe " + detail::Zahl(nummer) + U": " + titel;
}

std::u32string Loesungen() {
    return U"Lösungen";
}

}  // namespace eulerkreis::texte
