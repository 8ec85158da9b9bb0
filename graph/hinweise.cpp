// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/hinweise.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "graph/zeichen.h"

namespace eulerkreis {

namespace {

using detail::IstUnsichtbar;

// Finds likely typing slips in the node and edge lines without altering them. The node lines are
// walked first and collect the listed letters; the edge lines are then held against that list, so
// the two passes cannot be swapped. Both report into one collector with a slot per kind and list,
// and only slots that received a line reach the caller.
bool IstTrennzeichen(Buchstabe b) {
    return b == U' ' || b == U'\u00A0' || b == U'-' || b == U';' || b == U',' || b == U'/';
}

// The other case of a letter, for the scripts pupils type: Latin (ASCII and Latin-1),
// Greek and Cyrillic. Other letters have none here.
Buchstabe AndereSchreibweise(Buchstabe b) {
    // Capitals whose small form lies 0x20 higher. The gaps 0xD7 (multiplication sign) and 0x3A2
    // (unassigned) are cut out, which also keeps 0xF7 and the final sigma 0x3C2 from being paired
    // when b - 0x20 is tested below.
    const auto gross = [](Buchstabe x) {
        return (x >= U'A' && x <= U'Z') || (x >= 0xC0 && x <= 0xDE && x != 0xD7) ||
               (x >= 0x391 && x <= 0x3A9 && x != 0x3A2) || (x >= 0x410 && x <= 0x42F);
    };
    if (gross(b)) {
        return b + 0x20;
    }
    if (gross(b - 0x20)) {
        return b - 0x20;
    }
    // These Cyrillic letters lie 0x50 from their small forms: U+0401 gives U+0451.
    if (b >= 0x400 && b <= 0x40F) {
        return b + 0x50;
    }
    if (b >= 0x450 && b <= 0x45F) {
        return b - 0x50;
    }
    return KeinBuchstabe;
}

template <typename T>
void FuegeEinmalHinzu(std::vector<T>& liste, T wert) {
    if (std::find(liste.begin(), liste.end(), wert) == liste.end()) {
        liste.push_back(wert);
    }
}

// The lines the reading takes: each call gets the 1-based line number and the line.
template <typename Besuch>
void FuerGeleseneZeilen(const Zeilen& zeilen, int hoechstens, Besuch besuch) {
    int gelesen = 0;
    for (std::size_t i = 0; i < zeilen.size() && gelesen < hoechstens; ++i) {
        if (!zeilen[i].empty()) {
            ++gelesen;
            besuch(static_cast<int>(i) + 1, zeilen[i]);
        }
    }
}

class Sammlung {
public:
    void Melde(Hinweisart art, Liste liste, int zeile, Buchstabe b = KeinBuchstabe) {
        // Kind times two, plus one for the edge list: Schreibweise in the edges lands in slot 1 *
        // 2 + 1 = 3. The slot order becomes the order of the result, and a further Hinweisart
        // needs a larger array.
        Hinweis& h = hinweise_[static_cast<std::size_t>(art) * 2 + (liste == Liste::Kanten)];
        h.Art = art;
        h.InListe = liste;
        FuegeEinmalHinzu(h.Zeilen, zeile);
        if (b != KeinBuchstabe) {
            FuegeEinmalHinzu(h.Buchstaben, b);
        }
    }
    std::vector<Hinweis> Ergebnis() const {
        std::vector<Hinweis> gefunden;
        std::copy_if(hinweise_.begin(), hinweise_.end(), std::back_inserter(gefunden),
                     [](const Hinweis& h) { return !h.Zeilen.empty(); });
        return gefunden;
    }

private:
    std::array<Hinweis, 10> hinweise_{};  // one per kind and list
};

}  // namespace

std::vector<Hinweis> FindeHinweise(const Zeilen& knotenZeilen, const Zeilen& kantenZeilen,
                                   const Umbrueche& umbrueche) {
    Sammlung sammlung;
    const auto gebrochen = [](const std::vector<int>& liste, int zeile) {
        return std::find(liste.begin(), liste.end(), zeile) != liste.end();
    };

    std::vector<Buchstabe> knoten;
    FuerGeleseneZeilen(knotenZeilen, MaxKnoten, [&](int nr, const std::u32string& zeile) {
        const Buchstabe b = zeile[0];
        if (std::find(knoten.begin(), knoten.end(), b) != knoten.end()) {
            sammlung.Melde(Hinweisart::DoppelterKnoten, Liste::Knoten, nr, b);
        }
        if (gebrochen(umbrueche.Knoten, nr)) {
            sammlung.Melde(Hinweisart::Umbruch, Liste::Knoten, nr);
        }
        knoten.push_back(b);
    });
    const auto gelistet = [&](Buchstabe b) {
        return std::find(knoten.begin(), knoten.end(), b) != knoten.end();
    };

    FuerGeleseneZeilen(kantenZeilen, MaxKanten, [&](int nr, const std::u32string& zeile) {
        if (gebrochen(umbrueche.Kanten, nr)) {
            sammlung.Melde(Hinweisart::Umbruch, Liste::Kanten, nr);
        }
        if (zeile.size() < 2) {
            return;  // the reading refuses it
        }
        if (IstTrennzeichen(zeile[1])) {
            sammlung.Melde(Hinweisart::Trennzeichen, Liste::Kanten, nr);
        }
        for (const Buchstabe b : {zeile[0], zeile[1]}) {
            // A separator has its own warning; an invisible letter is refused anyway.
            if (knoten.empty() || gelistet(b) || IstTrennzeichen(b) || IstUnsichtbar(b)) {
                continue;
            }
            const Buchstabe anders = AndereSchreibweise(b);
            const bool schreibweise = anders != KeinBuchstabe && gelistet(anders);
            // With only A listed, the edge "aC" gives Schreibweise for a and NurInKanten for C,
            // both on the same line.
            sammlung.Melde(schreibweise ? Hinweisart::Schreibweise : Hinweisart::NurInKanten,
                           Liste::Kanten, nr, b);
        }
    });
    return sammlung.Ergebnis();
}

}  // namespace eulerkreis
