// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The letters are numbered in the diagnosis' order, so that every loop below visits them in
// that order and every tie is broken the same way.
#include "graph/eulersch.h"

#include <algorithm>
#include <numeric>

#include "graph/diagnose.h"
#include "graph/paarung.h"

namespace eulerkreis {

namespace {

// The graph's letters in diagnosis order, each edge as two indexes into them.
struct Buchstabentafel {
    std::vector<Buchstabe> Namen;
    std::vector<std::pair<int, int>> Kanten;

    explicit Buchstabentafel(const TGraph& g) {
        const Diagnose d = DiagnoseEulerkreis(g);
        for (const Knotenbefund& k : d.Knoten) {
            Namen.push_back(k.Name);
        }
        for (int k = 0; k < KantenImGraph(g); ++k) {
            Kanten.emplace_back(d.IndexVon(g.Kanten[k].Anfang), d.IndexVon(g.Kanten[k].Ende));
        }
    }
    [[nodiscard]] int Index(Buchstabe b) const {
        const auto it = std::find(Namen.begin(), Namen.end(), b);
        return it == Namen.end() ? -1 : static_cast<int>(it - Namen.begin());
    }
};

struct Teile {
    std::vector<int> vater;
    explicit Teile(std::size_t n) : vater(n) { std::iota(vater.begin(), vater.end(), 0); }
    int Wurzel(int x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    }
    void Verbinde(int a, int b) { vater[Wurzel(a)] = Wurzel(b); }
};

// Degrees and pieces of a set of edges given as index pairs.
struct Befund {
    std::vector<int> grad;
    std::vector<int> teil;  // the piece of each touched letter, numbered by first edge; else -1
    int anzTeile = 0;

    Befund(std::size_t anzBuchstaben, const std::vector<std::pair<int, int>>& kanten)
        : grad(anzBuchstaben), teil(anzBuchstaben, -1) {
        Teile teile(anzBuchstaben);
        for (const auto& [a, b] : kanten) {
            ++grad[a];
            ++grad[b];
            teile.Verbinde(a, b);
        }
        std::vector<int> teilDerWurzel(anzBuchstaben, -1);
        for (const auto& [a, b] : kanten) {
            int& t = teilDerWurzel[teile.Wurzel(a)];
            if (t < 0) {
                t = anzTeile++;
            }
            teil[a] = teil[b] = t;
        }
    }
    [[nodiscard]] std::vector<int> Ungerade() const {
        std::vector<int> u;
        for (std::size_t i = 0; i < grad.size(); ++i) {
            if (grad[i] % 2 != 0) {
                u.push_back(static_cast<int>(i));
            }
        }
        return u;
    }
};

// The length of a shortest walk between any two letters, and the edges of one, the edge
// with the lowest index first wherever several are as short.
class Wege {
public:
    explicit Wege(const Buchstabentafel& tafel) : beginn_(tafel.Namen.size() + 1) {
        // Each letter's edges by index (a loop never leads anywhere new), as one flat array.
        for (const auto& [a, b] : tafel.Kanten) {
            ++beginn_[a + 1];
            ++beginn_[b + 1];
        }
        for (std::size_t i = 1; i < beginn_.size(); ++i) {
            beginn_[i] += beginn_[i - 1];
        }
        std::vector<int> frei(beginn_.begin(), beginn_.end() - 1);
        nachbarn_.resize(2 * tafel.Kanten.size());
        for (std::size_t k = 0; k < tafel.Kanten.size(); ++k) {
            const auto [a, b] = tafel.Kanten[k];
            nachbarn_[frei[a]++] = {b, static_cast<int>(k)};
            nachbarn_[frei[b]++] = {a, static_cast<int>(k)};
        }
    }

    // From letter `von`: distance to each letter (-1 unreachable) and the edge it is reached by.
    void Von(int von, std::vector<int>& abstand, std::vector<int>& kanteDahin) const {
        const std::size_t n = beginn_.size() - 1;
        abstand.assign(n, -1);
        kanteDahin.assign(n, -1);
        std::vector<int> schlange{von};
        schlange.reserve(n);
        abstand[von] = 0;
        for (std::size_t i = 0; i < schlange.size(); ++i) {
            const int hier = schlange[i];
            for (int j = beginn_[hier]; j < beginn_[hier + 1]; ++j) {
                const auto [dort, kante] = nachbarn_[j];
                if (abstand[dort] < 0) {
                    abstand[dort] = abstand[hier] + 1;
                    kanteDahin[dort] = kante;
                    schlange.push_back(dort);
                }
            }
        }
    }

private:
    std::vector<int> beginn_;
    std::vector<std::pair<int, int>> nachbarn_;  // (letter, edge) round each letter
};

}  // namespace

bool Startmoeglichkeiten::ErlaubtBei(Buchstabe x) const {
    const auto enthaelt = [x](const std::vector<Buchstabe>& v) {
        return std::find(v.begin(), v.end(), x) != v.end();
    };
    switch (Art) {
        case Startart::Ueberall:
            return enthaelt(Beruehrt);
        case Startart::ZweiUngerade:
            return enthaelt(Ungerade);
        case Startart::NurAmAnfang:
            return x == Anfang;
        default:
            return false;
    }
}

Startmoeglichkeiten Startwahl(const TGraph& g, const Gegangen& gegangen) {
    const Buchstabentafel tafel(g);
    std::vector<std::pair<int, int>> frei;
    for (std::size_t k = 0; k < tafel.Kanten.size(); ++k) {
        if (!gegangen[k]) {
            frei.push_back(tafel.Kanten[k]);
        }
    }
    const Befund befund(tafel.Namen.size(), frei);
    Startmoeglichkeiten w;
    w.AnzTeile = befund.anzTeile;
    for (std::size_t i = 0; i < tafel.Namen.size(); ++i) {
        if (befund.teil[i] >= 0) {
            w.Beruehrt.push_back(tafel.Namen[i]);
        }
    }
    for (const int u : befund.Ungerade()) {
        w.Ungerade.push_back(tafel.Namen[u]);
    }
    if (frei.empty()) {
        w.Art = Startart::OhneKanten;
    } else if (befund.anzTeile > 1) {
        w.Art = Startart::InTeilen;
    } else if (w.Ungerade.empty()) {
        w.Art = Startart::Ueberall;
    } else {
        w.Art = w.Ungerade.size() == 2 ? Startart::ZweiUngerade : Startart::ZuVieleUngerade;
    }
    return w;
}

Startmoeglichkeiten Pfeilstartwahl(const TGraph& g, const Gegangen& gegangen) {
    const Buchstabentafel tafel(g);
    std::vector<std::pair<int, int>> frei;
    std::vector<int> ueberschuss(tafel.Namen.size());  // arrows out minus arrows in
    for (std::size_t k = 0; k < tafel.Kanten.size(); ++k) {
        if (!gegangen[k]) {
            frei.push_back(tafel.Kanten[k]);
            ++ueberschuss[tafel.Kanten[k].first];
            --ueberschuss[tafel.Kanten[k].second];
        }
    }
    const Befund befund(tafel.Namen.size(), frei);
    Startmoeglichkeiten w;
    w.Pfeile = true;
    w.AnzTeile = befund.anzTeile;
    int mehrRaus = -1;
    int mehrRein = -1;
    bool wegform = true;  // every letter balances but one +1 and one -1
    for (std::size_t i = 0; i < tafel.Namen.size(); ++i) {
        if (befund.teil[i] >= 0) {
            w.Beruehrt.push_back(tafel.Namen[i]);
        }
        if (ueberschuss[i] == 0) {
            continue;
        }
        w.Ungerade.push_back(tafel.Namen[i]);
        int& platz = ueberschuss[i] == 1 ? mehrRaus : mehrRein;
        wegform = wegform && (ueberschuss[i] == 1 || ueberschuss[i] == -1) && platz < 0;
        platz = static_cast<int>(i);
    }
    if (frei.empty()) {
        w.Art = Startart::OhneKanten;
    } else if (befund.anzTeile > 1) {
        w.Art = Startart::InTeilen;
    } else if (w.Ungerade.empty()) {
        w.Art = Startart::Ueberall;
    } else if (wegform) {
        // The sums balance, so one +1 comes with exactly one -1.
        w.Art = Startart::NurAmAnfang;
        w.Anfang = tafel.Namen[static_cast<std::size_t>(mehrRaus)];
        w.Ende = tafel.Namen[static_cast<std::size_t>(mehrRein)];
    } else {
        w.Art = Startart::Unausgeglichen;
    }
    return w;
}

Doppelkanten DoppeltGehen(const TGraph& g, Ziel ziel) {
    const Buchstabentafel tafel(g);
    const Befund befund(tafel.Namen.size(), tafel.Kanten);
    Doppelkanten antwort;
    if (befund.anzTeile > 1) {
        return antwort;
    }
    antwort.Moeglich = true;
    const std::vector<int> ungerade = befund.Ungerade();
    const int n = static_cast<int>(ungerade.size());
    if (n == 0 || (ziel == Ziel::Eulerweg && n == 2)) {
        return antwort;
    }
    const Wege wege(tafel);
    std::vector<std::vector<int>> abstand(n), kanteDahin(n);
    std::vector<std::vector<int>> paarAbstand(n, std::vector<int>(n));
    for (int i = 0; i < n; ++i) {
        wege.Von(ungerade[i], abstand[i], kanteDahin[i]);
        for (int j = 0; j < n; ++j) {
            paarAbstand[i][j] = abstand[i][ungerade[j]];
        }
    }
    const auto paare = detail::KuerzestePaarung(paarAbstand, ziel == Ziel::Eulerweg);
    // Each pair's shortest walk, back from its second letter; an edge on two walks cancels.
    std::vector<bool> doppelt(tafel.Kanten.size());
    for (const auto& [i, j] : paare) {
        for (int hier = ungerade[j]; hier != ungerade[i];) {
            const int k = kanteDahin[i][hier];
            doppelt[k] = !doppelt[k];
            const auto [a, b] = tafel.Kanten[k];
            hier = a == hier ? b : a;
        }
    }
    for (std::size_t k = 0; k < doppelt.size(); ++k) {
        if (doppelt[k]) {
            antwort.Kanten.push_back(static_cast<int>(k));
        }
    }
    return antwort;
}

std::vector<TKante> Ergaenzen(const TGraph& g, Ziel ziel) {
    const Buchstabentafel tafel(g);
    const Befund befund(tafel.Namen.size(), tafel.Kanten);
    std::vector<TKante> neu;
    if (befund.anzTeile == 0) {
        return neu;  // no edge, no piece: nothing to walk, so nothing is missing
    }
    const auto verbinde = [&](int a, int b) { neu.push_back({tafel.Namen[a], tafel.Namen[b]}); };
    // Each piece's odd letters; a piece without one offers its first letter twice.
    std::vector<std::vector<int>> ungerade(befund.anzTeile);
    std::vector<int> ersterBuchstabe(befund.anzTeile, -1);
    for (const auto& [a, b] : tafel.Kanten) {
        int& erster = ersterBuchstabe[befund.teil[a]];
        erster = erster < 0 ? a : erster;
    }
    for (const int u : befund.Ungerade()) {
        ungerade[befund.teil[u]].push_back(u);
    }
    if (befund.anzTeile == 1) {
        // Pair the odd letters in order; for a walk the first two stay its ends.
        const std::vector<int>& u = ungerade[0];
        for (std::size_t i = ziel == Ziel::Eulerweg ? 2 : 0; i + 1 < u.size(); i += 2) {
            verbinde(u[i], u[i + 1]);
        }
        return neu;
    }
    // Several pieces: join them in a ring (a chain for a walk), each piece entered at its
    // first odd letter and left at its second, its other odd letters paired among themselves.
    const int teile = befund.anzTeile;
    std::vector<int> eingang(teile), ausgang(teile);
    for (int t = 0; t < teile; ++t) {
        const std::vector<int>& u = ungerade[t];
        eingang[t] = u.empty() ? ersterBuchstabe[t] : u[0];
        ausgang[t] = u.empty() ? ersterBuchstabe[t] : u[1];
    }
    for (int t = 0; t + 1 < teile; ++t) {
        verbinde(ausgang[t], eingang[t + 1]);
    }
    if (ziel == Ziel::Eulerkreis) {
        verbinde(ausgang[teile - 1], eingang[0]);
    }
    for (int t = 0; t < teile; ++t) {
        for (std::size_t i = 2; i + 1 < ungerade[t].size(); i += 2) {
            verbinde(ungerade[t][i], ungerade[t][i + 1]);
        }
    }
    return neu;
}

bool ErfuelltZiel(const TGraph& g, const std::vector<TKante>& dazu, Ziel ziel) {
    Buchstabentafel tafel(g);
    for (const TKante& e : dazu) {
        for (const Buchstabe b : {e.Anfang, e.Ende}) {
            if (tafel.Index(b) < 0) {
                tafel.Namen.push_back(b);
            }
        }
        tafel.Kanten.emplace_back(tafel.Index(e.Anfang), tafel.Index(e.Ende));
    }
    const Befund befund(tafel.Namen.size(), tafel.Kanten);
    const std::size_t ungerade = befund.Ungerade().size();
    return befund.anzTeile <= 1 && (ungerade == 0 || (ziel == Ziel::Eulerweg && ungerade == 2));
}

}  // namespace eulerkreis
