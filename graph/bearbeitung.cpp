// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Whole-line edits of the two lists, and their application to lists of lines.
#include "graph/bearbeitung.h"

#include <algorithm>
#include <set>

#include "graph/datei.h"

namespace eulerkreis {

namespace {

int NichtLeere(const Zeilen& zeilen) {
    return static_cast<int>(
        std::count_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return !z.empty(); }));
}

// A new line goes right after the last line with text, as if typed there: before the
// empty piece after a final line break (so the break stays), never glued to a line.
int Anhaengestelle(const Zeilen& zeilen) {
    auto letzte =
        std::find_if(zeilen.rbegin(), zeilen.rend(), [](const auto& z) { return !z.empty(); });
    return static_cast<int>(zeilen.rend() - letzte);
}

// Refused when the list would hold more characters than a list may (typed text can fill
// it to the limit), since a list past it could no longer be saved.
Listenbearbeitung Anhaengen(Liste liste, const Zeilen& zeilen, std::u32string text) {
    const int stelle = Anhaengestelle(zeilen);
    Zeilen nachher = zeilen;
    nachher.insert(nachher.begin() + stelle, text);
    if (Listenzeichen(nachher) > MaxListenzeichen) {
        return {.Ablehnung = Ablehnungsgrund::KeinPlatzFuerZeichen, .InListe = liste};
    }
    Listenbearbeitung b;
    b.Aenderungen.push_back({liste, stelle, Aenderungsart::Einfuegen, std::move(text)});
    return b;
}

bool Nennt(const std::u32string& kantenZeile, Buchstabe x) {
    return (!kantenZeile.empty() && kantenZeile[0] == x) ||
           (kantenZeile.size() >= 2 && kantenZeile[1] == x);
}

// Removals from the bottom up, so that each index still means the line it meant.
void EntferneVonUnten(Liste liste, const Zeilen& zeilen, auto&& trifft, Listenbearbeitung& b) {
    for (int i = static_cast<int>(zeilen.size()) - 1; i >= 0; --i) {
        if (trifft(zeilen[i])) {
            b.Aenderungen.push_back({liste, i, Aenderungsart::Entfernen, {}});
        }
    }
}

}  // namespace

Buchstabe FreierBuchstabe(const Zeilen& knoten, const Zeilen& kanten) {
    std::set<Buchstabe> benutzt;
    for (const auto& z : knoten) {
        if (!z.empty()) {
            benutzt.insert(z[0]);
        }
    }
    for (const auto& z : kanten) {
        benutzt.insert(z.begin(), z.begin() + std::min<std::size_t>(z.size(), 2));
    }
    for (Buchstabe b = U'A'; b <= U'Z'; ++b) {
        if (!benutzt.contains(b)) {
            return b;
        }
    }
    for (Buchstabe b = U'a'; b <= U'z'; ++b) {
        if (!benutzt.contains(b)) {
            return b;
        }
    }
    // À to ɏ (Latin-1 and Latin Extended-A/B) less × and ÷: more letters than the lists
    // can use (MaxKnoten + 2 * MaxKanten), so this always finds one.
    for (Buchstabe b = 0xC0; b <= 0x24F; ++b) {
        if (b != 0xD7 && b != 0xF7 && !benutzt.contains(b)) {
            return b;
        }
    }
    return KeinBuchstabe;
}

Listenbearbeitung NeuerKnoten(const Zeilen& knoten, const Zeilen& kanten) {
    if (NichtLeere(knoten) >= MaxKnoten) {
        return {.Ablehnung = Ablehnungsgrund::KeinPlatzFuerKnoten, .InListe = Liste::Knoten};
    }
    const Buchstabe neu = FreierBuchstabe(knoten, kanten);
    Listenbearbeitung b = Anhaengen(Liste::Knoten, knoten, std::u32string(1, neu));
    if (!b.Abgelehnt()) {
        b.NeuerBuchstabe = neu;
    }
    return b;
}

Listenbearbeitung NeueKante(const Zeilen& kanten, Buchstabe a, Buchstabe b) {
    if (NichtLeere(kanten) >= MaxKanten) {
        return {.Ablehnung = Ablehnungsgrund::KeinPlatzFuerKanten, .InListe = Liste::Kanten};
    }
    return Anhaengen(Liste::Kanten, kanten, {a, b});
}

Listenbearbeitung EntferneKante(const Zeilen& kanten, int k) {
    Listenbearbeitung b;
    int gezaehlt = 0;
    for (std::size_t i = 0; i < kanten.size(); ++i) {
        if (!kanten[i].empty() && gezaehlt++ == k) {
            b.Aenderungen.push_back(
                {Liste::Kanten, static_cast<int>(i), Aenderungsart::Entfernen, {}});
            break;
        }
    }
    return b;
}

Listenbearbeitung EntferneKnoten(const Zeilen& knoten, const Zeilen& kanten, Buchstabe x) {
    Listenbearbeitung b;
    EntferneVonUnten(
        Liste::Kanten, kanten, [x](const auto& z) { return Nennt(z, x); }, b);
    EntferneVonUnten(
        Liste::Knoten, knoten, [x](const auto& z) { return !z.empty() && z[0] == x; }, b);
    return b;
}

void WendeAn(const std::vector<Zeilenaenderung>& aenderungen, Zeilen& knoten, Zeilen& kanten) {
    for (const auto& a : aenderungen) {
        Zeilen& zeilen = a.InListe == Liste::Knoten ? knoten : kanten;
        if (a.Art == Aenderungsart::Einfuegen) {
            zeilen.insert(zeilen.begin() + a.Zeile, a.Text);
        } else {
            zeilen.erase(zeilen.begin() + a.Zeile);
        }
    }
}

}  // namespace eulerkreis
