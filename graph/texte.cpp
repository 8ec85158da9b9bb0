// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/texte.h"

#include <algorithm>
#include <vector>

#include "graph/ablauf.h"
#include "graph/diagnose.h"
#include "graph/hinweise.h"
#include "graph/loesung.h"
#include "graph/uebung.h"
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

const std::u32string WaehleStart = U"Wähle zuerst einen Startknoten.";

}  // namespace

std::u32string Urteilstext(const Uebung& u, Urteil urteil) {
    switch (urteil) {
        case Urteil::Erlaubt:
            return U"";
        case Urteil::Warnung:
            return U"Vorsicht: nach dieser Kante kommst du nicht mehr zu allen Kanten.";
        case Urteil::NichtHier:
            return U"Diese Kante beginnt nicht bei " + Sichtbar(u.Hier()) + U".";
        case Urteil::SchonGegangen:
            return U"Diese Kante ist schon gegangen.";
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
        case Stand::OhneStart:
            return WaehleStart;
        case Stand::Unterwegs:
            return U"Du bist bei " + hier + U". Noch " + Kanten(u.AnzUebrig()) + U".";
        case Stand::Festgefahren:
            return U"Du steckst bei " + hier + U" fest: dort ist keine Kante mehr frei, aber " +
                   Kanten(u.AnzUebrig()) + (u.AnzUebrig() == 1 ? U" ist" : U" sind") +
                   U" noch übrig.";
        case Stand::Eulerkreis:
            return U"Geschafft! Du bist alle Kanten gegangen und wieder bei " + hier +
                   U": ein Eulerkreis.";
        case Stand::Eulerweg:
            return U"Geschafft! Du bist alle Kanten gegangen, von " + Sichtbar(u.Start()) +
                   U" nach " + hier + U": ein Eulerweg.";
    }
    return U"";
}

std::u32string Tipptext(const Uebung& u) {
    if (u.Zustand() == Stand::OhneStart) {
        return WaehleStart;
    }
    if (u.AnzUebrig() == 0) {
        return U"Alle Kanten sind schon gegangen.";
    }
    const int k = u.Tipp();
    if (k < 0) {
        return U"Von hier aus kommst du nicht mehr durch alle Kanten.";
    }
    const TKante& e = u.Graph().Kanten[k];
    const Buchstabe nach = e.Anfang == u.Hier() ? e.Ende : e.Anfang;
    return U"Tipp: nimm die Kante von " + Sichtbar(u.Hier()) + U" nach " + Sichtbar(nach) + U".";
}

std::u32string KeinStarttext(Buchstabe b) {
    return U"Bei " + Sichtbar(b) + U" beginnt keine Kante.";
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
           Sichtbar(s.Nach);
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
                   U": " + Sichtbar(zug.Schritt.Von) + U" → " + Sichtbar(zug.Schritt.Nach);
        case Zugart::Festgefahren:
            return U"Sackgasse bei " + Sichtbar(zug.Bei) + U": alle Kanten dort sind gegangen.";
        case Zugart::Drehung:
            return (zug.Drehungen == 1 ? U"Der Weg wird gedreht"
                                       : Zahl(zug.Drehungen) + U" Drehungen") +
                   std::u32string(U": ") + WegAlsText(zug.Weg);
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

std::u32string DateiZuGross() {
    return U"Die Datei ist größer als " + Zahl(64) + U" KiB.";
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
    return U"Zeile " + Zahl(zeile) + U" nennt die unbekannte Abteilung „" + std::u32string(kopf) +
           U"“; bekannt sind [Knoten], [Kanten] und [Lage].";
}

std::u32string DoppelteAbteilung(int zeile, std::u32string_view kopf) {
    return U"Die Abteilung " + std::u32string(kopf) + U" steht in Zeile " + Zahl(zeile) +
           U" ein zweites Mal.";
}

std::u32string FehlendeAbteilung(std::u32string_view kopf) {
    return U"In der Datei fehlt die Abteilung " + std::u32string(kopf) + U".";
}

std::u32string FalscheLage(int zeile) {
    return U"Die Lage in Zeile " + Zahl(zeile) +
           U" muss ein Buchstabe und zwei Zahlen von 0 bis 1 sein, etwa „A 0.25 0.5“.";
}

std::u32string DoppelteLage(int zeile, Buchstabe knoten) {
    return U"Die Lage von „" + std::u32string(1, knoten) + U"“ steht in Zeile " + Zahl(zeile) +
           U" ein zweites Mal.";
}

}  // namespace eulerkreis::texte

// The worksheet's task and its solution.
namespace eulerkreis::texte {

namespace {

std::u32string GrosseZahl(long long n) {
    const std::string ziffern = std::to_string(n);
    return {ziffern.begin(), ziffern.end()};
}

}  // namespace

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

std::u32string Anzahl(Buchstabe start, long long anzahl) {
    return U"Von " + Sichtbar(start) + U" aus gibt es " +
           (anzahl == 1 ? std::u32string(U"genau einen Weg.") : GrosseZahl(anzahl) + U" Wege.");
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
