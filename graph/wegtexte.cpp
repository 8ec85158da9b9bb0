// Every sentence of the practice mode and of the playback, in one place.
#include <algorithm>

#include "ablauf.h"
#include "texte.h"
#include "uebung.h"
#include "zeichen.h"

namespace eulerkreis {

namespace {

using detail::Zahl;

// Only 1 takes the singular; 0 gives "0 Kanten".
std::u32string Kanten(int n) {
    return n == 1 ? U"1 Kante" : Zahl(n) + U" Kanten";
}

const std::u32string WaehleStart = U"Wähle zuerst einen Startknoten.";

}  // namespace

// NichtHier names the letter from u.Hier() at the time of this call. That is still the letter that
// was judged, as long as the walk has not changed since, because a refused Gehe() does not move.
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
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new Urteil has no sentence.
    return U"";
}

// Each sentence follows from Zustand() alone, so a new Stand needs its own case here. Without a
// start `hier` is built from KeinBuchstabe but not used.
std::u32string Standtext(const Uebung& u) {
    const std::u32string hier = Sichtbar(u.Hier());
    switch (u.Zustand()) {
        case Stand::OhneStart:
            return WaehleStart;
        case Stand::Unterwegs:
            return U"Du bist bei " + hier + U". Noch " + Kanten(u.AnzUebrig()) + U".";
        case Stand::Festgefahren:
            // The verb has to agree with the number: "1 Kante ist", "2 Kanten sind". Zero cannot
            // occur here, since Zustand() handles a finished walk before a stuck one.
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

// Tipp() returns -1 without a start, after the last edge and when the walk cannot be completed.
// The first two are answered beforehand, so a negative index below can only mean the third, being
// stuck included.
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
    // The edge may be stored in either direction; this picks the end away from the current letter.
    // For a loop both ends are the same, and the tip names that letter twice.
    const Buchstabe nach = e.Anfang == u.Hier() ? e.Ende : e.Anfang;
    return U"Tipp: nimm die Kante von " + Sichtbar(u.Hier()) + U" nach " + Sichtbar(nach) + U".";
}

std::u32string KeinStarttext(Buchstabe b) {
    return U"Bei " + Sichtbar(b) + U" beginnt keine Kante.";
}

// `bild` 0 is the picture before the first step, and `bild` n the one after step n, hence the
// index bild - 1. A trail of 3 steps has the pictures 0 to 3, and 7 is shown as 3. The empty trail
// returns early because it has no first step to name.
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

// Counts pictures as Schritttext does, but over search moves: dead ends and turns take up a
// picture too.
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
            // The step number is the length of the trail at this move, not `bild`, which also
            // counts the moves that add no step. The total is the length after the last move.
            return U"Schritt " + Zahl(zug.Weg.Anzahl) + U" von " + Zahl(zuege.back().Weg.Anzahl) +
                   U": " + Sichtbar(zug.Schritt.Von) + U" → " + Sichtbar(zug.Schritt.Nach);
        case Zugart::Festgefahren:
            return U"Sackgasse bei " + Sichtbar(zug.Bei) + U": alle Kanten dort sind gegangen.";
        case Zugart::Drehung:
            // A single turn is described without a number, any other count as for example "3
            // Drehungen"; the trail belonging to this move follows.
            return (zug.Drehungen == 1 ? U"Der Weg wird gedreht"
                                       : Zahl(zug.Drehungen) + U" Drehungen") +
                   std::u32string(U": ") + WegAlsText(zug.Weg);
    }
    return U"";
}

}  // namespace eulerkreis
