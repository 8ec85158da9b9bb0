// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/wegzahl.h"

#include <algorithm>
#include <bitset>
#include <map>

#include "graph/kantenindex.h"

namespace eulerkreis {

// Counts the walks from a start by recursion over the copies left of each class of parallel edges,
// and turns numbers into walks and back. The constructor builds the classes, the letters' lists
// and the place values; Beginne sets the working state in uebrig_ and anBuchstabe_ for one start.
// Addiere takes a copy, asks Sackgasse, recurses and gives the copy back, keeping exact counts in
// the table. Weg and Nummer call Zaehle first, so that their own steps find those counts there.
// All starts of one counter share the budget, which is not refilled.
Wegzaehler::Wegzaehler(const TGraph& g, int budget) : budget_(budget) {
    const detail::Kantenindex index(g);
    anzBuchstaben_ = index.AnzBuchstaben();
    anzKanten_ = index.AnzKanten();
    for (int b = 0; b < anzBuchstaben_; ++b) {
        buchstabe_.push_back(index.BuchstabeVon(static_cast<detail::BuchstabenId>(b)));
    }
    klassenBei_.resize(anzBuchstaben_);
    kantenBei_.resize(anzBuchstaben_);
    // Classes numbered by their first edge; the copies of each counted.
    std::map<std::pair<int, int>, int> klasseVon;
    for (int k = 0; k < anzKanten_; ++k) {
        const int a = index.Anfang(k);
        const int b = index.Ende(k);
        // The key is the sorted pair of ids, so AB and BA fall into one class. A new pair gets the
        // number of classes so far as its index, which is why kopien_ grows only afterwards.
        const auto [it, neu] =
            klasseVon.emplace(std::minmax(a, b), static_cast<int>(kopien_.size()));
        if (neu) {
            ende_.push_back({a, b});
            kopien_.push_back(0);
            klassenBei_[a].push_back(it->second);
            if (b != a) {
                klassenBei_[b].push_back(it->second);
            }
        }
        ++kopien_[it->second];
        klasseDerKante_.push_back(it->second);
        kantenBei_[a].push_back(k);
        if (b != a) {
            kantenBei_[b].push_back(k);
        }
    }
    besucht_.assign(anzBuchstaben_, 0);
    Rest stelle = 1;
    for (const std::uint8_t kopien : kopien_) {
        // Classes with 2 and 1 copies get the place values 1 and 3, and alle_ becomes 2 * 1 + 1 *
        // 3 = 5. Taking one copy of a class then subtracts its place value.
        stelle_.push_back(stelle);
        alle_ += stelle * kopien;
        stelle *= kopien + 1U;
    }
}

std::size_t Wegzaehler::Tafel::Erster(Rest rest, int bei) const {
    // Mixed as splitmix64 finishes: the rests of one graph differ in a few low digits.
    std::uint64_t h = static_cast<std::uint64_t>(rest) ^
                      (static_cast<std::uint64_t>(rest >> 64) * 0x9E3779B97F4A7C15ULL) ^
                      (static_cast<std::uint64_t>(bei) * 0xD6E8FEB86659FD93ULL);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ULL;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBULL;
    // The mask needs a table size that is a power of two; Lege keeps it so by starting at 64 and
    // doubling. An empty table must not be asked.
    return static_cast<std::size_t>(h ^ (h >> 31)) & (plaetze_.size() - 1);
}

const Ganzzahl* Wegzaehler::Tafel::Finde(Rest rest, int bei) const {
    if (plaetze_.empty()) {
        return nullptr;
    }
    // The probing ends because at least half the places are empty. The pointer returned leads into
    // werte_ and holds only until the next Lege, which may move the counts.
    for (std::size_t i = Erster(rest, bei);; i = (i + 1) & (plaetze_.size() - 1)) {
        const Platz& p = plaetze_[i];
        if (p.wert == 0) {
            return nullptr;
        }
        if (p.rest == rest && p.bei == bei) {
            return &werte_[p.wert - 1];
        }
    }
}

void Wegzaehler::Tafel::Lege(Rest rest, int bei, Ganzzahl&& anzahl) {
    if (2 * (werte_.size() + 1) > plaetze_.size()) {
        // The 33rd count finds 2 * 33 > 64 and doubles the table to 128. The places move because
        // the mask changes; the counts stay in werte_, so each wert remains right.
        std::vector<Platz> alt(std::max<std::size_t>(64, 2 * plaetze_.size()));
        alt.swap(plaetze_);
        for (const Platz& p : alt) {
            if (p.wert != 0) {
                std::size_t i = Erster(p.rest, p.bei);
                while (plaetze_[i].wert != 0) {
                    i = (i + 1) & (plaetze_.size() - 1);
                }
                plaetze_[i] = p;
            }
        }
    }
    std::size_t i = Erster(rest, bei);
    while (plaetze_[i].wert != 0) {
        i = (i + 1) & (plaetze_.size() - 1);
    }
    werte_.push_back(std::move(anzahl));
    plaetze_[i] = {rest, bei, static_cast<int>(werte_.size())};
}

// No walk through the copies left from `bei`: they do not hang together with it, or their
// odd letters rule it out. Asked of the start only; Sackgasse keeps it so on every step.
bool Wegzaehler::Aussichtslos(int bei) const {
    std::array<int, detail::MaxBuchstaben> vater;
    std::bitset<detail::MaxBuchstaben> ungerade;
    for (int b = 0; b < anzBuchstaben_; ++b) {
        vater[b] = b;
    }
    const auto wurzel = [&](int x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    };
    for (std::size_t c = 0; c < uebrig_.size(); ++c) {
        if (uebrig_[c] != 0) {
            const auto [a, b] = ende_[c];
            // A loop adds two to its letter's degree, and an even number of copies changes no
            // parity, so neither is flipped.
            if (uebrig_[c] % 2 != 0 && a != b) {
                ungerade.flip(a);
                ungerade.flip(b);
            }
            vater[wurzel(a)] = wurzel(b);
        }
    }
    const int wurzelHier = wurzel(bei);
    for (std::size_t c = 0; c < uebrig_.size(); ++c) {
        if (uebrig_[c] != 0 && wurzel(ende_[c][0]) != wurzelHier) {
            return true;
        }
    }
    // With no odd letter the walk comes back to its start; with two it must start at one of them
    // and ends at the other.
    return !(ungerade.none() || (ungerade.count() == 2 && ungerade[bei]));
}

bool Wegzaehler::Sackgasse(int bei, int klasse, int dort) {
    // Parallel copies left, or nothing left at `bei` behind: the rest still hangs together
    // with `dort`. Otherwise the edge was the last way back to what is left at `bei` unless
    // the rest leads from `dort` to `bei` another way. (The odd letters need no look: a walk
    // from a rest that can be walked leaves one that can, but for its ends.)
    if (uebrig_[klasse] != 0 || anBuchstabe_[bei] == 0 || dort == bei) {
        return false;
    }
    // A new mark number makes all older marks stale, so besucht_ need not be cleared for each
    // look.
    ++marke_;
    stapel_.clear();
    stapel_.push_back(dort);
    besucht_[dort] = marke_;
    while (!stapel_.empty()) {
        const int hier = stapel_.back();
        stapel_.pop_back();
        for (const int c : klassenBei_[hier]) {
            if (uebrig_[c] == 0) {
                continue;
            }
            const int weiter = Gegenueber(c, hier);
            if (weiter == bei) {
                return false;
            }
            if (besucht_[weiter] != marke_) {
                besucht_[weiter] = marke_;
                stapel_.push_back(weiter);
            }
        }
    }
    return true;
}

void Wegzaehler::Nimm(int klasse, int bei, int dort) {
    --uebrig_[klasse];
    --anBuchstabe_[bei];
    if (dort != bei) {
        --anBuchstabe_[dort];
    }
}

void Wegzaehler::GibZurueck(int klasse, int bei, int dort) {
    ++uebrig_[klasse];
    ++anBuchstabe_[bei];
    if (dort != bei) {
        ++anBuchstabe_[dort];
    }
}

bool Wegzaehler::Addiere(int bei, Rest rest, unsigned long faktor, Ganzzahl& summe) {
    if (rest == 0) {
        summe += faktor;
        return true;
    }
    if (const Ganzzahl* gezaehlt = gezaehlt_.Finde(rest, bei)) {
        mpz_addmul_ui(summe.get_mpz_t(), gezaehlt->get_mpz_t(), faktor);
        return true;
    }
    if (budget_ <= 0) {
        return false;
    }
    --budget_;
    Ganzzahl hier;
    bool genau = true;
    for (const int c : klassenBei_[bei]) {
        // Read before Nimm lowers it. Three parallel edges between two letters give the factors 3,
        // 2 and 1, so 6 walks from three states.
        const unsigned long kopien = uebrig_[c];
        if (kopien == 0) {
            continue;
        }
        // Any of the copies left: each leaves the same rest behind.
        const int dort = Gegenueber(c, bei);
        Nimm(c, bei, dort);
        if (!Sackgasse(bei, c, dort)) {
            // The call stands before && so that it runs even when an earlier branch ran out of
            // budget: what it finds still raises the lower bound.
            genau = Addiere(dort, rest - stelle_[c], kopien, hier) && genau;
        }
        GibZurueck(c, bei, dort);
    }
    mpz_addmul_ui(summe.get_mpz_t(), hier.get_mpz_t(), faktor);
    // A lower bound is not kept, since a later hit would pass for an exact count. The count kept
    // is without faktor, so every way into this state can use it.
    if (genau) {
        gezaehlt_.Lege(rest, bei, std::move(hier));
    }
    return genau;
}

int Wegzaehler::Beginne(Buchstabe start) {
    // Everything is set back here, since Weg and Nummer leave the copies they walked taken.
    uebrig_ = kopien_;
    anBuchstabe_.assign(anzBuchstaben_, 0);
    for (int b = 0; b < anzBuchstaben_; ++b) {
        anBuchstabe_[b] = static_cast<int>(kantenBei_[b].size());
    }
    const auto it = std::find(buchstabe_.begin(), buchstabe_.end(), start);
    return start == KeinBuchstabe || it == buchstabe_.end()
               ? -1
               : static_cast<int>(it - buchstabe_.begin());
}

Wegzahl Wegzaehler::Zaehle(Buchstabe start) {
    const int bei = Beginne(start);
    if (bei < 0) {
        return {0, true};
    }
    // Asked again after the budget ran out, the count would find only what was kept.
    if (const auto it = ergebnis_.find(bei); it != ergebnis_.end()) {
        return it->second;
    }
    Wegzahl zahl;
    // Both calls need the state Beginne has just set. A hopeless start is an exact 0 and costs no
    // budget.
    zahl.Genau = Aussichtslos(bei) || Addiere(bei, alle_, 1, zahl.Anzahl);
    return ergebnis_.emplace(bei, zahl).first->second;
}

// Each free edge at the current letter, by index, stands for a block of as many numbers as there
// are walks after it; rang is the position counted from the block being looked at.
bool Wegzaehler::Weg(Buchstabe start, const Ganzzahl& nummer, TWeg& weg) {
    weg.Anzahl = 0;
    const Wegzahl alle = Zaehle(start);
    if (!alle.Genau || nummer < 1 || nummer > alle.Anzahl) {
        return false;
    }
    int bei = Beginne(start);
    Rest rest = alle_;
    std::vector<bool> benutzt(anzKanten_);
    Ganzzahl rang = nummer;
    for (int schritt = 0; schritt < anzKanten_; ++schritt) {
        for (const int k : kantenBei_[bei]) {
            if (benutzt[k]) {
                continue;
            }
            const int c = klasseDerKante_[k];
            const int dort = Gegenueber(c, bei);
            Nimm(c, bei, dort);
            Ganzzahl wege;
            if (!Sackgasse(bei, c, dort)) {
                Addiere(dort, rest - stelle_[c], 1, wege);  // exact: counted before
            }
            // With two parallel edges 0 and 1, number 2 passes edge 0 (one way, rang falls to 1)
            // and takes edge 1, whose copy stays taken. A dead end has 0 ways and is not chosen,
            // as rang is at least 1.
            if (rang <= wege) {
                weg.Schritte[schritt] = {buchstabe_[bei], buchstabe_[dort]};
                weg.KanteJeSchritt[schritt] = k;
                benutzt[k] = true;
                rest -= stelle_[c];
                bei = dort;
                break;
            }
            GibZurueck(c, bei, dort);
            rang -= wege;
        }
    }
    weg.Anzahl = anzKanten_;
    return true;
}

// The reverse of Weg: 1 plus the walks behind every free edge of smaller index passed over. Two
// parallel edges walked as 1, 0 give 1 + 1 = 2.
Ganzzahl Wegzaehler::Nummer(Buchstabe start, const std::vector<int>& kanten) {
    const Wegzahl alle = Zaehle(start);
    if (!alle.Genau || alle.Anzahl == 0 || static_cast<int>(kanten.size()) != anzKanten_) {
        return 0;
    }
    int bei = Beginne(start);
    Rest rest = alle_;
    std::vector<bool> benutzt(anzKanten_);
    Ganzzahl nummer = 1;
    for (const int genommen : kanten) {
        bool gefunden = false;
        for (const int k : kantenBei_[bei]) {
            if (benutzt[k]) {
                continue;
            }
            const int c = klasseDerKante_[k];
            const int dort = Gegenueber(c, bei);
            Nimm(c, bei, dort);
            if (k == genommen) {
                benutzt[k] = true;
                rest -= stelle_[c];
                bei = dort;
                gefunden = true;
                break;
            }
            if (!Sackgasse(bei, c, dort)) {
                Addiere(dort, rest - stelle_[c], 1, nummer);
            }
            GibZurueck(c, bei, dort);
        }
        // The edge was walked before, does not touch this letter or does not exist. With the
        // length checked above, a list that gets through takes each edge once.
        if (!gefunden) {
            return 0;
        }
    }
    return nummer;
}

}  // namespace eulerkreis
