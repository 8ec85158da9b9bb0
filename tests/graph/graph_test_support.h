// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Helpers for the core's tests: lists of lines from literals, one-call reading plus test or
// search the way a click runs them, and references written independently of the core (a
// brute-force circuit test, the search rule carried out literally, checks of a trail and
// of the search's recorded moves) with the random graphs they are run on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "graph/graph.h"
#include "graph/suchzug.h"
#include "graph/texte.h"

namespace eulerkreis::testing {

inline Zeilen Z(std::initializer_list<std::u32string_view> zeilen) {
    Zeilen z;
    for (auto zeile : zeilen) {
        z.emplace_back(zeile);
    }
    return z;
}

inline TGraph Gelesen(const Zeilen& knoten, const Zeilen& kanten) {
    TGraph g;
    const LeseErgebnis e = LiesGraph(knoten, kanten, g);
    EXPECT_TRUE(e.Ok()) << "reading failed in line " << e.Zeile;
    return g;
}

// The printed trail, or nullopt when the search reports that no circuit exists.
inline std::optional<std::u32string> Gefunden(const TGraph& g) {
    TWeg w;
    if (!SucheEulerkreis(g, w)) {
        EXPECT_EQ(w.Anzahl, 0) << "a failed search must leave an empty trail";
        return std::nullopt;
    }
    return WegAlsText(w);
}

// Tables of cases: each case has a `name`, which names it in test output instead of a dump
// of its bytes (`using testing::PrintTo;` where the case is declared) and in the test's name.
template <class Fall>
requires requires(const Fall& fall) {
    std::string(fall.name);
}
void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.name;
}
inline constexpr auto NameDesFalls = [](const auto& info) { return std::string(info.param.name); };

inline const Zeilen& BeispielKnoten() {
    static const Zeilen z = Z({U"A", U"B", U"C", U"D", U"E", U"F"});
    return z;
}
inline const Zeilen& BeispielKanten() {
    static const Zeilen z =
        Z({U"AB", U"AC", U"AD", U"AE", U"BC", U"BC", U"BE", U"CE", U"DF", U"EF"});
    return z;
}

// ---- References -----------------------------------------------------------------------

using Kanten = std::vector<TKante>;

inline Kanten KantenVon(const TGraph& g) {
    return {g.Kanten.begin(), g.Kanten.begin() + g.AnzKanten};
}

inline bool SchliesseKreis(const Kanten& kanten, std::vector<bool>& benutzt, Buchstabe start,
                           Buchstabe hier, int rest) {
    if (rest == 0) {
        return hier == start;
    }
    for (std::size_t k = 0; k < kanten.size(); ++k) {
        if (benutzt[k] || (kanten[k].Anfang != hier && kanten[k].Ende != hier)) {
            continue;
        }
        benutzt[k] = true;
        const Buchstabe weiter = kanten[k].Anfang == hier ? kanten[k].Ende : kanten[k].Anfang;
        if (SchliesseKreis(kanten, benutzt, start, weiter, rest - 1)) {
            return true;
        }
        benutzt[k] = false;
    }
    return false;
}

// Tries every order of edges from the first edge's endpoint; fine for up to ~9 edges.
inline bool HatEulerkreisDurchProbieren(const Kanten& kanten) {
    if (kanten.empty()) {
        return true;
    }
    std::vector<bool> benutzt(kanten.size());
    const Buchstabe start = kanten[0].Anfang;
    return SchliesseKreis(kanten, benutzt, start, start, static_cast<int>(kanten.size()));
}

struct WoertlicherLauf {
    TWeg Weg;
    std::vector<int> Drehungen;  // each run of single rotations in a row, by its length
};

// The search rule step by step, as a person would carry it out on paper: scan every edge
// for each choice, move the whole trail to rotate. For graphs with a circuit. With `pfeile`
// the edges are arrows: one touches a letter only where it starts, and leads to its end.
inline WoertlicherLauf WoertlicheSuche(const TGraph& g, bool pfeile = false) {
    const Kanten kanten = KantenVon(g);
    WoertlicherLauf lauf;
    if (kanten.empty()) {
        return lauf;
    }
    const auto beruehrt = [pfeile](const TKante& k, Buchstabe x) {
        return k.Anfang == x || (!pfeile && k.Ende == x);
    };
    Buchstabe aktuell = kanten[0].Anfang;
    for (int i = g.AnzKnoten - 1; i >= 0; --i) {
        for (const TKante& k : kanten) {
            if (beruehrt(k, g.Knoten[i])) {
                aktuell = g.Knoten[i];
            }
        }
    }
    std::vector<bool> benutzt(kanten.size());
    std::vector<std::pair<TSchritt, int>> weg;  // each step with its edge
    bool gedreht = false;
    for (int runde = 0; runde < 100000 && std::count(benutzt.begin(), benutzt.end(), false) > 0;
         ++runde) {
        int gewaehlt = -1;
        for (std::size_t k = 0; k < kanten.size(); ++k) {
            if (!benutzt[k] && beruehrt(kanten[k], aktuell)) {
                gewaehlt = static_cast<int>(k);
            }
        }
        if (gewaehlt >= 0) {
            const TKante& k = kanten[gewaehlt];
            const Buchstabe anderer = !pfeile && aktuell == k.Ende ? k.Anfang : k.Ende;
            weg.push_back({{aktuell, anderer}, gewaehlt});
            benutzt[gewaehlt] = true;
            aktuell = anderer;
            gedreht = false;
        } else {
            std::rotate(weg.begin(), weg.begin() + 1, weg.end());
            aktuell = weg.back().first.Nach;
            if (!gedreht) {
                lauf.Drehungen.push_back(0);
            }
            ++lauf.Drehungen.back();
            gedreht = true;
        }
    }
    lauf.Weg.Anzahl = static_cast<int>(weg.size());
    for (std::size_t i = 0; i < weg.size(); ++i) {
        lauf.Weg.Schritte[i] = weg[i].first;
        lauf.Weg.KanteJeSchritt[i] = weg[i].second;
    }
    return lauf;
}

// The same steps over the same edges.
inline ::testing::AssertionResult GleicheWege(const TWeg& ist, const TWeg& soll) {
    if (ist.Anzahl != soll.Anzahl) {
        return ::testing::AssertionFailure() << ist.Anzahl << " steps instead of " << soll.Anzahl;
    }
    for (int i = 0; i < ist.Anzahl; ++i) {
        if (ist.Schritte[i].Von != soll.Schritte[i].Von ||
            ist.Schritte[i].Nach != soll.Schritte[i].Nach ||
            ist.KanteJeSchritt[i] != soll.KanteJeSchritt[i]) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// Each step walks the edge KanteJeSchritt names, between that edge's two letters, and
// every edge of `kanten` is walked exactly once.
inline ::testing::AssertionResult GehtJedeKanteEinmal(const TWeg& w, const Kanten& kanten) {
    if (w.Anzahl != static_cast<int>(kanten.size())) {
        return ::testing::AssertionFailure() << w.Anzahl << " steps for " << kanten.size();
    }
    std::vector<bool> gegangen(kanten.size());
    for (int i = 0; i < w.Anzahl; ++i) {
        const int k = w.KanteJeSchritt[i];
        if (k < 0 || k >= static_cast<int>(kanten.size()) || gegangen[k]) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " names edge " << k;
        }
        gegangen[k] = true;
        const TSchritt& s = w.Schritte[i];
        if (std::minmax(s.Von, s.Nach) != std::minmax(kanten[k].Anfang, kanten[k].Ende)) {
            return ::testing::AssertionFailure()
                   << "step " << i + 1 << " does not join the letters of edge " << k;
        }
    }
    return ::testing::AssertionSuccess();
}

// A closed walk that uses every edge exactly once, in either direction.
inline ::testing::AssertionResult IstEulerkreis(const TWeg& w, const Kanten& kanten) {
    for (int i = 0; i < w.Anzahl; ++i) {
        if (w.Schritte[i].Nach != w.Schritte[(i + 1) % w.Anzahl].Von) {
            return ::testing::AssertionFailure() << "step " << i + 1 << " does not meet the next";
        }
    }
    return GehtJedeKanteEinmal(w, kanten);
}

// Replays the recorded moves on a plain list of steps. Each move must fit the trail it
// acts on, each snapshot must be what the moves so far built, and the last trail must be
// the one the search returns. On success, `drehungen` holds the length of each run of
// rotations.
inline ::testing::AssertionResult ZuegeErgebenWeg(const std::vector<Suchzug>& zuege,
                                                  const TWeg& gefunden,
                                                  std::vector<int>& drehungen) {
    TWeg weg;
    drehungen.clear();
    for (std::size_t z = 0; z < zuege.size(); ++z) {
        const Suchzug& zug = zuege[z];
        auto fehler = [&] { return ::testing::AssertionFailure() << "move " << z + 1 << ": "; };
        const Buchstabe ende = weg.Anzahl > 0 ? weg.Schritte[weg.Anzahl - 1].Nach : KeinBuchstabe;
        switch (zug.Art) {
            case Zugart::Schritt:
                if (weg.Anzahl > 0 && zug.Schritt.Von != ende) {
                    return fehler() << "the step does not start where the trail ends";
                }
                weg.Schritte[weg.Anzahl] = zug.Schritt;
                weg.KanteJeSchritt[weg.Anzahl++] = zug.Kante;
                break;
            case Zugart::Festgefahren:
                if (zug.Bei != ende) {
                    return fehler() << "stuck elsewhere than at the end of the trail";
                }
                break;
            case Zugart::Drehung:
                if (z == 0 || zuege[z - 1].Art != Zugart::Festgefahren) {
                    return fehler() << "a rotation without being stuck";
                }
                if (zug.Drehungen < 1 || zug.Drehungen >= weg.Anzahl) {
                    return fehler() << zug.Drehungen << " rotations of " << weg.Anzahl << " steps";
                }
                std::rotate(weg.Schritte.begin(), weg.Schritte.begin() + zug.Drehungen,
                            weg.Schritte.begin() + weg.Anzahl);
                std::rotate(weg.KanteJeSchritt.begin(), weg.KanteJeSchritt.begin() + zug.Drehungen,
                            weg.KanteJeSchritt.begin() + weg.Anzahl);
                if (zug.Bei != weg.Schritte[weg.Anzahl - 1].Nach) {
                    return fehler() << "goes on elsewhere than at the new end";
                }
                drehungen.push_back(zug.Drehungen);
                break;
        }
        if (auto gleich = GleicheWege(zug.Weg, weg); !gleich) {
            return fehler() << "snapshot: " << gleich.message();
        }
    }
    return GleicheWege(weg, gefunden);
}

// The recorded moves replay to the trail the search returns, and they walk and rotate
// exactly as the literal rule does. For graphs with a circuit.
inline ::testing::AssertionResult ZuegeFolgenDerRegel(const TGraph& g) {
    TWeg gefunden;
    if (!SucheEulerkreis(g, gefunden)) {
        return ::testing::AssertionFailure() << "no circuit found";
    }
    std::vector<int> drehungen;
    if (auto ok = ZuegeErgebenWeg(ZeichneSucheAuf(g), gefunden, drehungen); !ok) {
        return ok;
    }
    const WoertlicherLauf lauf = WoertlicheSuche(g);
    if (auto gleich = GleicheWege(gefunden, lauf.Weg); !gleich) {
        return ::testing::AssertionFailure() << "against the literal rule: " << gleich.message();
    }
    if (drehungen != lauf.Drehungen) {
        return ::testing::AssertionFailure() << "the runs of rotations differ from the rule's";
    }
    return ::testing::AssertionSuccess();
}

// ---- Random graphs ----------------------------------------------------------------------

// Letters from a small alphabet so that loops, parallel edges and unlisted letters are
// common; node lists with duplicates, isolated letters, or none at all.
inline TGraph ZufallsGraph(std::mt19937& zufall, const std::u32string& alphabet, int maxKnoten,
                           int maxKanten) {
    auto buchstabe = [&] { return alphabet[zufall() % alphabet.size()]; };
    TGraph g;
    g.AnzKnoten = static_cast<int>(zufall() % (maxKnoten + 1));
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = buchstabe();
    }
    g.AnzKanten = static_cast<int>(zufall() % (maxKanten + 1));
    for (int k = 0; k < g.AnzKanten; ++k) {
        g.Kanten[k] = {buchstabe(), buchstabe()};
    }
    return g;
}

// A random closed walk, its edges then shuffled: always an Euler circuit of a connected
// graph, with up to 100 edges, so the search has to rotate in many different ways.
inline TGraph ZufallsKreis(std::mt19937& zufall, int anzKanten, int anzBuchstaben) {
    auto buchstabe = [&] { return static_cast<Buchstabe>(U'A' + zufall() % anzBuchstaben); };
    TGraph g;
    g.AnzKnoten = 1 + static_cast<int>(zufall() % MaxKnoten);
    for (int i = 0; i < g.AnzKnoten; ++i) {
        g.Knoten[i] = buchstabe();
    }
    const Buchstabe start = buchstabe();
    Buchstabe hier = start;
    for (int k = 0; k < anzKanten; ++k) {
        const Buchstabe weiter = k + 1 == anzKanten ? start : buchstabe();
        g.Kanten[k] = zufall() % 2 ? TKante{hier, weiter} : TKante{weiter, hier};
        hier = weiter;
    }
    g.AnzKanten = anzKanten;
    std::shuffle(g.Kanten.begin(), g.Kanten.begin() + anzKanten, zufall);
    return g;
}

}  // namespace eulerkreis::testing
