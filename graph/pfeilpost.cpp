// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The letters are numbered in the diagnosis' order (only those an arrow touches), so that
// every loop below visits them in that order and every tie is broken the same way.
#include "graph/pfeilpost.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

#include "graph/pfeile.h"

namespace eulerkreis {

namespace {

// The letters the arrows touch, in diagnosis order, each arrow as two indexes into them.
struct Pfeiltafel {
    std::vector<Buchstabe> Namen;
    std::vector<std::pair<int, int>> Pfeile;  // (from, to) by arrow index

    explicit Pfeiltafel(const TGraph& g) {
        for (const Pfeilbefund& k : DiagnosePfeile(g).Knoten) {
            if (k.Rein + k.Raus > 0) {
                Namen.push_back(k.Name);
            }
        }
        for (int k = 0; k < KantenImGraph(g); ++k) {
            Pfeile.emplace_back(Index(g.Kanten[k].Anfang), Index(g.Kanten[k].Ende));
        }
    }
    [[nodiscard]] int Index(Buchstabe b) const {
        return static_cast<int>(std::find(Namen.begin(), Namen.end(), b) - Namen.begin());
    }
    [[nodiscard]] int Anzahl() const { return static_cast<int>(Namen.size()); }
    // Arrows out minus arrows in, for each letter.
    [[nodiscard]] std::vector<int> Ueberschuss() const {
        std::vector<int> u(Namen.size());
        for (const auto& [a, b] : Pfeile) {
            ++u[a];
            --u[b];
        }
        return u;
    }
    // The piece of each letter, numbered by first arrow; returns the number of pieces.
    int Teile(std::vector<int>& teil) const {
        std::vector<int> vater(Namen.size());
        std::iota(vater.begin(), vater.end(), 0);
        const auto wurzel = [&](int x) {
            while (vater[x] != x) {
                x = vater[x] = vater[vater[x]];
            }
            return x;
        };
        for (const auto& [a, b] : Pfeile) {
            vater[wurzel(a)] = wurzel(b);
        }
        std::vector<int> teilDerWurzel(Namen.size(), -1);
        teil.assign(Namen.size(), -1);
        int anzahl = 0;
        for (const auto& [a, b] : Pfeile) {
            int& t = teilDerWurzel[wurzel(a)];
            if (t < 0) {
                t = anzahl++;
            }
            teil[a] = teil[b] = t;
        }
        return anzahl;
    }
};

// Shortest ways along the arrows from one letter: the distance of each letter (-1 where no
// way leads) and the arrow it is first reached by, arrows tried by index.
void Kuerzeste(const Pfeiltafel& tafel, const std::vector<std::vector<int>>& aus, int von,
               std::vector<int>& abstand, std::vector<int>& pfeilDahin) {
    abstand.assign(tafel.Anzahl(), -1);
    pfeilDahin.assign(tafel.Anzahl(), -1);
    std::vector<int> schlange{von};
    abstand[von] = 0;
    for (std::size_t i = 0; i < schlange.size(); ++i) {
        const int hier = schlange[i];
        for (const int k : aus[hier]) {
            const int dort = tafel.Pfeile[k].second;
            if (abstand[dort] < 0) {
                abstand[dort] = abstand[hier] + 1;
                pfeilDahin[dort] = k;
                schlange.push_back(dort);
            }
        }
    }
}

// A minimum-cost flow by successive shortest paths, Bellman–Ford on the residual network.
class Fluss {
public:
    explicit Fluss(int knoten) : aus_(knoten) {}

    void Kante(int von, int nach, int kapazitaet, int kosten) {
        aus_[von].push_back(static_cast<int>(bogen_.size()));
        bogen_.push_back({nach, kapazitaet, kosten});
        aus_[nach].push_back(static_cast<int>(bogen_.size()));
        bogen_.push_back({von, 0, -kosten});
    }
    // Sends as much as can go from `quelle` to `senke`, each unit as cheaply as possible;
    // returns how much went.
    int Sende(int quelle, int senke) {
        const int n = static_cast<int>(aus_.size());
        int gesendet = 0;
        while (true) {
            constexpr int unendlich = std::numeric_limits<int>::max() / 2;
            std::vector<int> kosten(n, unendlich), ueber(n, -1);
            kosten[quelle] = 0;
            for (bool anders = true; anders;) {
                anders = false;
                for (int v = 0; v < n; ++v) {
                    if (kosten[v] == unendlich) {
                        continue;
                    }
                    for (const int b : aus_[v]) {
                        const Bogen& bogen = bogen_[b];
                        if (bogen.rest > 0 && kosten[v] + bogen.kosten < kosten[bogen.nach]) {
                            kosten[bogen.nach] = kosten[v] + bogen.kosten;
                            ueber[bogen.nach] = b;
                            anders = true;
                        }
                    }
                }
            }
            if (ueber[senke] < 0) {
                return gesendet;
            }
            int menge = std::numeric_limits<int>::max();
            for (int v = senke; v != quelle; v = bogen_[ueber[v] ^ 1].nach) {
                menge = std::min(menge, bogen_[ueber[v]].rest);
            }
            for (int v = senke; v != quelle; v = bogen_[ueber[v] ^ 1].nach) {
                bogen_[ueber[v]].rest -= menge;
                bogen_[ueber[v] ^ 1].rest += menge;
            }
            gesendet += menge;
        }
    }
    // What flows over the arc added as number `kante` (in the order of Kante()).
    [[nodiscard]] int Menge(int kante) const { return bogen_[2 * kante + 1].rest; }

private:
    struct Bogen {
        int nach;
        int rest;
        int kosten;
    };
    std::vector<std::vector<int>> aus_;
    std::vector<Bogen> bogen_;
};

// Hierholzer's walk along the arrows with their copies, from `start`: the arrow indexes in
// driving order, the highest index first at each letter.
std::vector<int> Fahre(const Pfeiltafel& tafel, const std::vector<int>& mehr, int start) {
    std::vector<std::vector<int>> aus(tafel.Anzahl());
    for (std::size_t k = 0; k < tafel.Pfeile.size(); ++k) {
        for (int kopie = 0; kopie <= mehr[k]; ++kopie) {
            aus[tafel.Pfeile[k].first].push_back(static_cast<int>(k));
        }
    }
    std::vector<int> stapel{start}, pfeile{-1}, fahrt;
    while (!stapel.empty()) {
        std::vector<int>& hier = aus[stapel.back()];
        if (!hier.empty()) {
            const int k = hier.back();
            hier.pop_back();
            stapel.push_back(tafel.Pfeile[k].second);
            pfeile.push_back(k);
        } else {
            stapel.pop_back();
            if (pfeile.back() >= 0) {
                fahrt.push_back(pfeile.back());
            }
            pfeile.pop_back();
        }
    }
    std::reverse(fahrt.begin(), fahrt.end());
    return fahrt;
}

}  // namespace

int Pfeilfahrt::AnzMehr() const {
    return std::accumulate(Mehr.begin(), Mehr.end(), 0);
}

Pfeilfahrt DoppeltGehenPfeile(const TGraph& g, Ziel ziel) {
    const Pfeiltafel tafel(g);
    const int n = tafel.Anzahl();
    Pfeilfahrt antwort;
    std::vector<std::vector<int>> aus(n);
    for (std::size_t k = 0; k < tafel.Pfeile.size(); ++k) {
        aus[tafel.Pfeile[k].first].push_back(static_cast<int>(k));
    }
    std::vector<std::vector<int>> abstand(n), pfeilDahin(n);
    for (int v = 0; v < n; ++v) {
        Kuerzeste(tafel, aus, v, abstand[v], pfeilDahin[v]);
    }
    // Which letters no walk can join: for a round trip a letter some other cannot reach, for
    // free ends two letters neither of which reaches the other.
    for (int x = 0; x < n && antwort.Von == KeinBuchstabe; ++x) {
        for (int y = 0; y < n; ++y) {
            const bool fehlt = ziel == Ziel::Eulerkreis ? abstand[x][y] < 0
                                                        : abstand[x][y] < 0 && abstand[y][x] < 0;
            if (fehlt) {
                antwort.Von = tafel.Namen[x];
                antwort.Nach = tafel.Namen[y];
                antwort.AuchZurueck = abstand[y][x] < 0;
                break;
            }
        }
    }
    if (antwort.Von != KeinBuchstabe) {
        return antwort;
    }
    antwort.Moeglich = true;
    antwort.Mehr.assign(tafel.Pfeile.size(), 0);
    // Letters with more in than out send extra drives to letters with more out than in.
    const std::vector<int> ueberschuss = tafel.Ueberschuss();
    std::vector<int> quellen, senken;
    for (int v = 0; v < n; ++v) {
        if (ueberschuss[v] < 0) {
            quellen.push_back(v);
        } else if (ueberschuss[v] > 0) {
            senken.push_back(v);
        }
    }
    const int q = static_cast<int>(quellen.size());
    const int s = static_cast<int>(senken.size());
    // Nodes: 0 the source, 1..q the letters with more in, q+1..q+s those with more out, then
    // the free step from a walk's end back to its start (in and out), then the sink.
    const int sprungRein = q + s + 1;
    const int sprungRaus = q + s + 2;
    const int senke = q + s + 3;
    Fluss fluss(senke + 1);
    int kanten = 0;
    std::vector<std::tuple<int, int, int>> paare;  // (source, sink, arc number)
    std::vector<int> quellbogen(q), senkbogen(s);
    for (int i = 0; i < q; ++i) {
        fluss.Kante(0, 1 + i, -ueberschuss[quellen[i]], 0);
        quellbogen[i] = kanten++;
        for (int j = 0; j < s; ++j) {
            // Every letter reaches every other here, when the round trip is asked for.
            if (const int d = abstand[quellen[i]][senken[j]]; d >= 0) {
                fluss.Kante(1 + i, 1 + q + j, MaxKanten, d);
                paare.emplace_back(i, j, kanten++);
            }
        }
    }
    for (int j = 0; j < s; ++j) {
        fluss.Kante(1 + q + j, senke, ueberschuss[senken[j]], 0);
        senkbogen[j] = kanten++;
    }
    if (ziel == Ziel::Eulerweg) {
        fluss.Kante(sprungRein, sprungRaus, 1, 0);
        for (int i = 0; i < q; ++i) {
            fluss.Kante(1 + i, sprungRein, 1, 0);
        }
        for (int j = 0; j < s; ++j) {
            fluss.Kante(sprungRaus, 1 + q + j, 1, 0);
        }
    }
    fluss.Sende(0, senke);
    // Only with free ends can units be left over: then a letter with arrows in left over
    // cannot reach one with arrows out left over, or the flow would have gone there.
    int i = 0;
    int j = 0;
    while (i < q && fluss.Menge(quellbogen[i]) == -ueberschuss[quellen[i]]) {
        ++i;
    }
    while (j < s && fluss.Menge(senkbogen[j]) == ueberschuss[senken[j]]) {
        ++j;
    }
    if (i < q && j < s) {
        antwort.Moeglich = false;
        antwort.Mehr.clear();
        antwort.Von = tafel.Namen[quellen[i]];
        antwort.Nach = tafel.Namen[senken[j]];
        antwort.AuchZurueck = abstand[senken[j]][quellen[i]] < 0;
        return antwort;
    }
    for (const auto& [i, j, kante] : paare) {
        const int menge = fluss.Menge(kante);
        for (int hier = senken[j]; menge > 0 && hier != quellen[i];) {
            const int k = pfeilDahin[quellen[i]][hier];
            antwort.Mehr[k] += menge;
            hier = tafel.Pfeile[k].first;
        }
    }
    if (tafel.Pfeile.empty()) {
        return antwort;
    }
    // The walk starts where one arrow more leaves than arrives, with the extra drives.
    std::vector<int> rest = ueberschuss;
    for (std::size_t k = 0; k < tafel.Pfeile.size(); ++k) {
        rest[tafel.Pfeile[k].first] += antwort.Mehr[k];
        rest[tafel.Pfeile[k].second] -= antwort.Mehr[k];
    }
    const auto start = std::find(rest.begin(), rest.end(), 1);
    antwort.Fahrt = Fahre(tafel, antwort.Mehr,
                          start == rest.end() ? 0 : static_cast<int>(start - rest.begin()));
    return antwort;
}

std::vector<TKante> ErgaenzePfeile(const TGraph& g, Ziel ziel) {
    const Pfeiltafel tafel(g);
    std::vector<int> teil;
    const int teile = tafel.Teile(teil);
    std::vector<TKante> neu;
    if (teile == 0) {
        return neu;
    }
    // Each piece's letters with more in (each once per arrow too many) and with more out; a
    // new arrow leads from the first kind to the second.
    const std::vector<int> ueberschuss = tafel.Ueberschuss();
    std::vector<std::vector<int>> mehrRein(teile), mehrRaus(teile);
    std::vector<int> erster(teile, -1);
    for (int v = 0; v < tafel.Anzahl(); ++v) {
        const int t = teil[v];
        erster[t] = erster[t] < 0 ? v : erster[t];
        for (int i = 0; i < -ueberschuss[v]; ++i) {
            mehrRein[t].push_back(v);
        }
        for (int i = 0; i < ueberschuss[v]; ++i) {
            mehrRaus[t].push_back(v);
        }
    }
    const auto verbinde = [&](int a, int b) { neu.push_back({tafel.Namen[a], tafel.Namen[b]}); };
    const auto paare = [&](int t, std::size_t ab) {
        for (std::size_t i = ab; i < mehrRein[t].size(); ++i) {
            verbinde(mehrRein[t][i], mehrRaus[t][i]);
        }
    };
    if (teile == 1) {
        // For a walk, the first letter with more in stays its end, the first with more out
        // its start.
        paare(0, ziel == Ziel::Eulerweg ? 1 : 0);
        return neu;
    }
    // Several pieces: joined in a ring (a chain for a walk), each left from its first letter
    // with more in and entered at its first with more out (at its first letter if balanced),
    // the rest of each piece paired within it.
    const auto ausgang = [&](int t) { return mehrRein[t].empty() ? erster[t] : mehrRein[t][0]; };
    const auto eingang = [&](int t) { return mehrRaus[t].empty() ? erster[t] : mehrRaus[t][0]; };
    for (int t = 0; t + 1 < teile; ++t) {
        verbinde(ausgang(t), eingang(t + 1));
    }
    if (ziel == Ziel::Eulerkreis) {
        verbinde(ausgang(teile - 1), eingang(0));
    }
    for (int t = 0; t < teile; ++t) {
        paare(t, mehrRein[t].empty() ? 0 : 1);
    }
    return neu;
}

bool ErfuelltPfeilziel(const TGraph& g, const std::vector<TKante>& dazu, Ziel ziel) {
    std::vector<TKante> pfeile(g.Kanten.begin(), g.Kanten.begin() + KantenImGraph(g));
    pfeile.insert(pfeile.end(), dazu.begin(), dazu.end());
    std::vector<Buchstabe> namen;
    const auto index = [&namen](Buchstabe b) {
        const auto it = std::find(namen.begin(), namen.end(), b);
        if (it != namen.end()) {
            return static_cast<int>(it - namen.begin());
        }
        namen.push_back(b);
        return static_cast<int>(namen.size()) - 1;
    };
    std::vector<std::pair<int, int>> paare;
    for (const TKante& p : pfeile) {
        paare.emplace_back(index(p.Anfang), index(p.Ende));
    }
    std::vector<int> ueberschuss(namen.size()), vater(namen.size());
    std::iota(vater.begin(), vater.end(), 0);
    const auto wurzel = [&](int x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    };
    int stuecke = static_cast<int>(namen.size());
    for (const auto& [a, b] : paare) {
        ++ueberschuss[a];
        --ueberschuss[b];
        if (wurzel(a) != wurzel(b)) {
            vater[wurzel(a)] = wurzel(b);
            --stuecke;
        }
    }
    if (stuecke > 1) {
        return false;
    }
    int plus = 0, minus = 0, sonst = 0;
    for (const int u : ueberschuss) {
        plus += u == 1 ? 1 : 0;
        minus += u == -1 ? 1 : 0;
        sonst += u != 0 && u != 1 && u != -1 ? 1 : 0;
    }
    const bool kreis = plus == 0 && minus == 0 && sonst == 0;
    return kreis || (ziel == Ziel::Eulerweg && plus == 1 && minus == 1 && sonst == 0);
}

}  // namespace eulerkreis
