#include "texte.h"

#include <vector>

#include "diagnose.h"
#include "hinweise.h"
#include "zeichen.h"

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
