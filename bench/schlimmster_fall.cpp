// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Searches for the 100-edge graph with an Euler circuit on which the search rotates its
// trail most often, the slowest input the window can take. Run by hand:
//   schlimmster_fall [seed] [rounds] [pfad]
// With "pfad" the annealing starts, cool, from the doubled path below instead of at random.
// It prints the best graph as node and edge lines for klick_bench.cpp.
//
// A candidate is a closed walk over 100 edges (so every candidate is connected and even),
// the order in which its edges are listed, and the start letter. Simulated annealing
// changes one walk letter, swaps or moves edge lines, or picks another start, and keeps
// the change when the rotations grow or shrink only a little.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"

namespace {

constexpr int AnzKanten = eulerkreis::MaxKanten;
constexpr int Alphabet = 2 * AnzKanten;  // more letters than a 100-edge walk can use

struct Kandidat {
    std::array<int, AnzKanten> weg{};    // walk edge i joins weg[i] and weg[i + 1]
    std::array<int, AnzKanten> reihe{};  // list line j holds walk edge reihe[j]
    int start = 0;

    std::pair<int, int> Kante(int zeile) const {
        const int i = reihe[zeile];
        return {weg[i], weg[(i + 1) % AnzKanten]};
    }
};

// Carries out the search rule and counts the rotations: each letter's edges highest index
// first, walked ones skipped; the trail as a queue of to-letters, since only they matter.
int Drehungen(const Kandidat& k) {
    std::array<std::vector<int>, Alphabet> offen;  // list lines per letter, ascending
    for (int zeile = 0; zeile < AnzKanten; ++zeile) {
        const auto [a, b] = k.Kante(zeile);
        offen[a].push_back(zeile);
        if (b != a) {
            offen[b].push_back(zeile);
        }
    }
    std::array<bool, AnzKanten> benutzt{};
    std::deque<int> nach;
    int aktuell = k.start;
    int drehungen = 0;
    for (int gegangen = 0; gegangen < AnzKanten;) {
        std::vector<int>& frei = offen[aktuell];
        while (!frei.empty() && benutzt[frei.back()]) {
            frei.pop_back();
        }
        if (!frei.empty()) {
            const auto [a, b] = k.Kante(frei.back());
            benutzt[frei.back()] = true;
            aktuell = aktuell == b ? a : b;
            nach.push_back(aktuell);
            ++gegangen;
        } else {
            nach.push_back(nach.front());
            nach.pop_front();
            aktuell = nach.back();
            ++drehungen;
        }
    }
    return drehungen;
}

Kandidat Zufaellig(std::mt19937& zufall) {
    Kandidat k;
    const int buchstaben = 2 + static_cast<int>(zufall() % Alphabet);
    for (int& b : k.weg) {
        b = static_cast<int>(zufall() % buchstaben);
    }
    std::iota(k.reihe.begin(), k.reihe.end(), 0);
    std::shuffle(k.reihe.begin(), k.reihe.end(), zufall);
    k.start = k.weg[0];
    return k;
}

// A letter not yet in the walk, if there is one: new letters make new dead ends.
int NeuerOderAlterBuchstabe(const Kandidat& k, std::mt19937& zufall) {
    std::array<bool, Alphabet> benutzt{};
    for (const int b : k.weg) {
        benutzt[b] = true;
    }
    const auto frei = std::find(benutzt.begin(), benutzt.end(), false);
    if (zufall() % 2 == 0 && frei != benutzt.end()) {
        return static_cast<int>(frei - benutzt.begin());
    }
    return k.weg[zufall() % AnzKanten];
}

Kandidat Veraendert(Kandidat k, std::mt19937& zufall) {
    const int i = static_cast<int>(zufall() % AnzKanten);
    const int j = static_cast<int>(zufall() % AnzKanten);
    switch (zufall() % 4) {
        case 0:
            k.weg[i] = NeuerOderAlterBuchstabe(k, zufall);
            break;
        case 1:
            std::swap(k.reihe[i], k.reihe[j]);
            break;
        case 2:  // move line i to place j, the lines between shift by one
            if (i < j) {
                std::rotate(k.reihe.begin() + i, k.reihe.begin() + i + 1, k.reihe.begin() + j + 1);
            } else {
                std::rotate(k.reihe.begin() + j, k.reihe.begin() + i, k.reihe.begin() + i + 1);
            }
            break;
        default:
            k.start = k.weg[i];
            break;
    }
    // The start must touch an edge, else the walk never begins.
    if (std::find(k.weg.begin(), k.weg.end(), k.start) == k.weg.end()) {
        k.start = k.weg[0];
    }
    return k;
}

// A path s-x1-x2-...-x50 with every edge doubled, deepest edges listed first: each dead end
// is found only after the rotations have gone round the whole trail. Annealing from random
// walks stays far below it, so it is the other start.
Kandidat DoppelterPfad() {
    Kandidat k;
    for (int i = 0; i < AnzKanten; ++i) {
        k.weg[i] = i <= AnzKanten / 2 ? i : AnzKanten - i;  // out along the path and back
    }
    // Walk edges i and 99 - i are the two copies of path edge i; list the far ones first.
    for (int j = 0; j < AnzKanten / 2; ++j) {
        k.reihe[2 * j] = AnzKanten / 2 - 1 - j;
        k.reihe[2 * j + 1] = AnzKanten / 2 + j;
    }
    k.start = 0;
    return k;
}

std::pair<Kandidat, int> Abkuehlen(Kandidat k, std::mt19937& zufall, int runden,
                                   double anfangstemperatur) {
    int wert = Drehungen(k);
    Kandidat bester = k;
    int besterWert = wert;
    for (int runde = 0; runde < runden; ++runde) {
        const double temperatur =
            anfangstemperatur * (1.0 - static_cast<double>(runde) / runden) + 0.5;
        const Kandidat neu = Veraendert(k, zufall);
        const int neuWert = Drehungen(neu);
        const double zufallszahl = std::uniform_real_distribution<double>(0.0, 1.0)(zufall);
        if (neuWert >= wert || zufallszahl < std::exp((neuWert - wert) / temperatur)) {
            k = neu;
            wert = neuWert;
        }
        if (wert > besterWert) {
            bester = k;
            besterWert = wert;
        }
    }
    return {bester, besterWert};
}

// Printable names in order of first use: A-Z, a-z, 0-9, then Greek letters.
std::u32string Namen() {
    std::u32string namen;
    auto bereich = [&](char32_t von, char32_t bis) {
        for (char32_t c = von; c <= bis; ++c) {
            namen += c;
        }
    };
    bereich(U'A', U'Z');
    bereich(U'a', U'z');
    bereich(U'0', U'9');
    bereich(U'Α', U'Ρ');  // the Greek capitals have a gap after Rho
    bereich(U'Σ', U'Ω');
    bereich(U'α', U'ω');
    return namen;
}

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else {  // the names stay below U+0800
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Prints the candidate as lines, checked once more by the core itself.
void Ausgeben(const Kandidat& k, int drehungen) {
    const std::u32string namen = Namen();
    std::array<int, Alphabet> name;
    name.fill(-1);
    int vergeben = 0;
    auto nameVon = [&](int b) {
        if (name[b] < 0) {
            name[b] = vergeben++;
        }
        return namen[name[b]];
    };
    // Named along the walk from the start, so the start is A.
    const auto anfang = std::find(k.weg.begin(), k.weg.end(), k.start) - k.weg.begin();
    for (int i = 0; i < AnzKanten; ++i) {
        nameVon(k.weg[(anfang + i) % AnzKanten]);
    }
    eulerkreis::TGraph g;
    g.AnzKnoten = 1;
    g.Knoten[0] = nameVon(k.start);
    std::string zeilen;
    for (int zeile = 0; zeile < AnzKanten; ++zeile) {
        const auto [a, b] = k.Kante(zeile);
        g.Kanten[zeile] = {nameVon(a), nameVon(b)};
        zeilen += std::string(zeile % 10 == 0 ? "\n" : " ") + "U\"" + Utf8(g.Kanten[zeile].Anfang) +
                  Utf8(g.Kanten[zeile].Ende) + "\",";
    }
    g.AnzKanten = AnzKanten;
    eulerkreis::TWeg w;
    const bool ok = eulerkreis::SucheEulerkreis(g, w) && w.Anzahl == AnzKanten;
    std::printf("rotations %d, letters %d, core finds the circuit: %s\nnode: %s\nedges:%s\n",
                drehungen, vergeben, ok ? "yes" : "NO", Utf8(g.Knoten[0]).c_str(), zeilen.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::stoul(argv[1])) : 1;
    const int runden = argc > 2 ? std::stoi(argv[2]) : 200000;
    const bool vomPfad = argc > 3 && std::string(argv[3]) == "pfad";
    std::mt19937 zufall(seed);
    const auto [bester, drehungen] = vomPfad ? Abkuehlen(DoppelterPfad(), zufall, runden, 5.0)
                                             : Abkuehlen(Zufaellig(zufall), zufall, runden, 200.0);
    Ausgeben(bester, drehungen);
}
