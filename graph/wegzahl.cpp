// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/wegzahl.h"

#include <array>
#include <bitset>
#include <limits>

namespace eulerkreis {

namespace {

std::uint64_t Summe(std::uint64_t a, std::uint64_t b, bool& genau) {
    if (a > std::numeric_limits<std::uint64_t>::max() - b) {
        genau = false;
        return std::numeric_limits<std::uint64_t>::max();
    }
    return a + b;
}

}  // namespace

Wegzaehler::Wegzaehler(const TGraph& g, int budget)
    : index_(g), kantenBei_(index_.AnzBuchstaben()), budget_(budget) {
    for (int k = 0; k < index_.AnzKanten(); ++k) {
        kantenBei_[index_.Anfang(k)].push_back(k);
        if (index_.Ende(k) != index_.Anfang(k)) {
            kantenBei_[index_.Ende(k)].push_back(k);
        }
    }
}

Wegzaehler::Schluessel Wegzaehler::Anfang(int bei) const {
    Schluessel s;
    for (int k = 0; k < index_.AnzKanten(); ++k) {
        (k < 64 ? s.unten : s.oben) |= std::uint64_t{1} << (k < 64 ? k : k - 64);
    }
    s.bei = bei;
    return s;
}

// No walk through the edges left from s.bei: they do not hang together with it, or their
// odd letters rule it out. Cheap next to the states it saves.
bool Wegzaehler::Aussichtslos(const Schluessel& s) const {
    std::array<int, detail::MaxBuchstaben> vater;
    std::bitset<detail::MaxBuchstaben> ungerade;
    const int n = index_.AnzBuchstaben();
    for (int b = 0; b < n; ++b) {
        vater[b] = b;
    }
    const auto wurzel = [&](int x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    };
    int rest = 0;
    for (int k = 0; k < index_.AnzKanten(); ++k) {
        if (Frei(s, k)) {
            ++rest;
            ungerade.flip(index_.Anfang(k));
            ungerade.flip(index_.Ende(k));
            vater[wurzel(index_.Anfang(k))] = wurzel(index_.Ende(k));
        }
    }
    if (rest == 0) {
        return false;
    }
    const int wurzelHier = wurzel(s.bei);
    for (int k = 0; k < index_.AnzKanten(); ++k) {
        if (Frei(s, k) && wurzel(index_.Anfang(k)) != wurzelHier) {
            return true;
        }
    }
    return !(ungerade.none() || (ungerade.count() == 2 && ungerade[s.bei]));
}

Wegzahl Wegzaehler::Zaehle(Schluessel s) {
    if (s.unten == 0 && s.oben == 0) {
        return {1, true};
    }
    if (const auto it = gezaehlt_.find(s); it != gezaehlt_.end()) {
        return {it->second, true};
    }
    if (Aussichtslos(s)) {
        return {0, true};
    }
    if (budget_ <= 0) {
        return {0, false};
    }
    --budget_;
    Wegzahl summe;
    for (const int k : kantenBei_[s.bei]) {
        if (!Frei(s, k)) {
            continue;
        }
        const Schluessel weiter = Ueber(s, k);
        const Wegzahl teil = Zaehle(weiter);
        summe.Genau = summe.Genau && teil.Genau;
        summe.Anzahl = Summe(summe.Anzahl, teil.Anzahl, summe.Genau);
    }
    if (summe.Genau) {
        gezaehlt_.emplace(s, summe.Anzahl);
    }
    return summe;
}

Wegzahl Wegzaehler::Zaehle(Buchstabe start) {
    const int id = index_.IdVon(start);
    if (id < 0) {
        return {0, true};
    }
    return Zaehle(Anfang(id));
}

bool Wegzaehler::Weg(Buchstabe start, std::uint64_t nummer, TWeg& weg) {
    weg.Anzahl = 0;
    const Wegzahl alle = Zaehle(start);
    if (!alle.Genau || nummer < 1 || nummer > alle.Anzahl) {
        return false;
    }
    Schluessel s = Anfang(index_.IdVon(start));
    for (int schritt = 0; schritt < index_.AnzKanten(); ++schritt) {
        for (const int k : kantenBei_[s.bei]) {
            if (!Frei(s, k)) {
                continue;
            }
            const Schluessel weiter = Ueber(s, k);
            const std::uint64_t dort = Zaehle(weiter).Anzahl;  // exact: counted before
            if (nummer <= dort) {
                weg.Schritte[schritt] = {
                    index_.BuchstabeVon(static_cast<detail::BuchstabenId>(s.bei)),
                    index_.BuchstabeVon(static_cast<detail::BuchstabenId>(weiter.bei))};
                weg.KanteJeSchritt[schritt] = k;
                s = weiter;
                break;
            }
            nummer -= dort;
        }
    }
    weg.Anzahl = index_.AnzKanten();
    return true;
}

std::uint64_t Wegzaehler::Nummer(Buchstabe start, const std::vector<int>& kanten) {
    const Wegzahl alle = Zaehle(start);
    if (!alle.Genau || alle.Anzahl == 0 || static_cast<int>(kanten.size()) != index_.AnzKanten()) {
        return 0;
    }
    Schluessel s = Anfang(index_.IdVon(start));
    std::uint64_t nummer = 1;
    for (const int genommen : kanten) {
        bool gefunden = false;
        for (const int k : kantenBei_[s.bei]) {
            if (!Frei(s, k)) {
                continue;
            }
            const Schluessel weiter = Ueber(s, k);
            if (k == genommen) {
                s = weiter;
                gefunden = true;
                break;
            }
            nummer += Zaehle(weiter).Anzahl;
        }
        if (!gefunden) {
            return 0;
        }
    }
    return nummer;
}

}  // namespace eulerkreis
