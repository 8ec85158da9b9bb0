// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A maximum-weight matching by Edmonds' blossom algorithm on a complete graph with integer
// weights: letters 1..n, blossoms n+1..2n, every dual value doubled so that it stays whole.
// Distances become weights `gross - abstand`, with `gross` so large that every perfect
// matching outweighs every smaller one: the heaviest matching is then the shortest perfect
// pairing.
#include "graph/paarung.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace eulerkreis::detail {

namespace {

// Finds a heaviest matching by growing alternating trees from the unmatched nodes, where a node is
// a letter or an outermost blossom. Gewicht fills the edge table, Paare repeats Erweitere until no
// phase adds a pair, and KuerzestePaarung reads the partners back. Within a phase, tight edges go
// to Gefunden; when none is left, the dual values shift until another edge becomes tight or an
// inner blossom can be dissolved. Index 0 means none for partner, parent, blossom and nearest
// letter alike. Blossoms outlive a phase, while tree marks and the queue are rebuilt.
class Bluetensuche {
public:
    // w(u, v) for the letters 1..n; 0 means no edge.
    explicit Bluetensuche(int n)
        : n_(n),
          plaetze_(2 * n + 1),
          kante_(static_cast<std::size_t>(plaetze_) * plaetze_),
          lab_(plaetze_),
          partner_(plaetze_),
          knapp_(plaetze_),
          bluete_(plaetze_),
          vater_(plaetze_),
          art_(plaetze_),
          besucht_(plaetze_),
          herkunft_(static_cast<std::size_t>(plaetze_) * (n + 1)),
          blaetter_(plaetze_) {
        for (int u = 0; u < plaetze_; ++u) {
            for (int v = 0; v < plaetze_; ++v) {
                K(u, v) = {u, v, 0};
            }
        }
    }

    void Gewicht(int u, int v, int w) { K(u, v).w = K(v, u).w = w; }

    // The heaviest matching; partner of letter u (1..n), 0 when unmatched.
    std::vector<int> Paare() {
        std::fill(partner_.begin(), partner_.end(), 0);
        anzBlueten_ = n_;
        for (int u = 0; u < plaetze_; ++u) {
            bluete_[u] = u;
            blaetter_[u].clear();
        }
        int wMax = 0;
        for (int u = 1; u <= n_; ++u) {
            for (int v = 1; v <= n_; ++v) {
                // A letter holds just itself, so NeueBluete can read letters and blossoms the same
                // way.
                Herkunft(u, v) = u == v ? u : 0;
                wMax = std::max(wMax, K(u, v).w);
            }
        }
        for (int u = 1; u <= n_; ++u) {
            // No slack starts negative: with wMax 10, an edge of weight 7 has slack 10 + 10 - 14 =
            // 6 and the heaviest edge has 0.
            lab_[u] = wMax;
        }
        while (Erweitere()) {
        }
        return {partner_.begin(), partner_.begin() + n_ + 1};
    }

private:
    // The ends u and v are real letters even when the table's row or column is a blossom: u lies
    // on the row's side, v on the column's. Hence both directions are stored.
    struct Kante {
        int u = 0, v = 0, w = 0;
    };
    static constexpr int Frei = -1, Aussen = 0, Innen = 1;  // art_: not in a tree, S, T

    Kante& K(int u, int v) { return kante_[static_cast<std::size_t>(u) * plaetze_ + v]; }
    int& Herkunft(int b, int x) { return herkunft_[static_cast<std::size_t>(b) * (n_ + 1) + x]; }

    // Twice the reduced cost of an edge: 0 where it is tight.
    int Delta(const Kante& e) const { return lab_[e.u] + lab_[e.v] - e.w * 2; }
    int Delta(int u, int v) { return Delta(K(u, v)); }

    // Takes a letter u and an outermost node x; on equal slack the earlier letter stays.
    void NeuKnapp(int u, int x) {
        if (knapp_[x] == 0 || Delta(u, x) < Delta(knapp_[x], x)) {
            knapp_[x] = u;
        }
    }
    // Searches afresh over the letters in outer nodes, for a node that has just become outermost
    // and has no usable entry yet.
    void SetzeKnapp(int x) {
        knapp_[x] = 0;
        for (int u = 1; u <= n_; ++u) {
            if (K(u, x).w > 0 && bluete_[u] != x && art_[bluete_[u]] == Aussen) {
                NeuKnapp(u, x);
            }
        }
    }
    // Edges are scanned from letters only, so a blossom is queued as the letters inside it, at any
    // depth.
    void Einreihen(int x) {
        if (x <= n_) {
            schlange_.push_back(x);
        } else {
            for (const int b : blaetter_[x]) {
                Einreihen(b);
            }
        }
    }
    void SetzeBluete(int x, int b) {
        bluete_[x] = b;
        if (x > n_) {
            for (const int y : blaetter_[x]) {
                SetzeBluete(y, b);
            }
        }
    }
    // The even position of xr in blossom b's cycle, turning the cycle round if needed.
    int Stelle(int b, int xr) {
        std::vector<int>& f = blaetter_[b];
        const int pr = static_cast<int>(std::find(f.begin(), f.end(), xr) - f.begin());
        if (pr % 2 == 1) {
            // The base at the front stays put. In a cycle of five, position 3 becomes 5 - 3 = 2,
            // which leaves whole pairs between the base and xr.
            std::reverse(f.begin() + 1, f.end());
            return static_cast<int>(f.size()) - pr;
        }
        return pr;
    }
    // Sets u's side only, so a caller must set v's side as well. If u is a blossom, its cycle is
    // paired anew to let the letter at the edge's end leave it.
    void SetzePartner(int u, int v) {
        partner_[u] = K(u, v).v;
        if (u > n_) {
            const Kante e = K(u, v);
            const int xr = Herkunft(u, e.u);
            const int pr = Stelle(u, xr);
            for (int i = 0; i < pr; ++i) {
                // i ^ 1 is the neighbour within a pair: 0 with 1, 2 with 3, each side set in its
                // own turn.
                SetzePartner(blaetter_[u][i], blaetter_[u][i ^ 1]);
            }
            SetzePartner(xr, v);
            // xr now has the partner outside, so it must become the front, the blossom's new base.
            std::rotate(blaetter_[u].begin(), blaetter_[u].begin() + pr, blaetter_[u].end());
        }
    }
    // Swaps matched and unmatched edges from u up to its root, with v as u's new partner. The root
    // has no partner, which ends the climb.
    void Tausche(int u, int v) {
        while (true) {
            // Must be read before SetzePartner overwrites it.
            const int xnv = bluete_[partner_[u]];
            SetzePartner(u, v);
            if (xnv == 0) {
                return;
            }
            SetzePartner(xnv, bluete_[vater_[xnv]]);
            u = bluete_[vater_[xnv]];
            v = xnv;
        }
    }
    int GemeinsamerVorfahr(int u, int v) {
        // The two climbs take turns, from outer node to outer node, until one meets a mark of the
        // other. A new stamp per call saves clearing the marks; two different trees run out and
        // give 0.
        for (++zeit_; u != 0 || v != 0; std::swap(u, v)) {
            if (u == 0) {
                continue;
            }
            if (besucht_[u] == zeit_) {
                return u;
            }
            besucht_[u] = zeit_;
            u = bluete_[partner_[u]];
            if (u != 0) {
                u = bluete_[vater_[u]];
            }
        }
        return 0;
    }
    void NeueBluete(int u, int lca, int v) {
        // Takes the first slot that LoeseBluete has given back before opening a new one.
        int b = n_ + 1;
        while (b <= anzBlueten_ && bluete_[b] != 0) {
            ++b;
        }
        if (b > anzBlueten_) {
            ++anzBlueten_;
        }
        // A dual value of 0 leaves every slack as it was when the cycle is shrunk.
        lab_[b] = 0;
        art_[b] = Aussen;
        // Only the common ancestor is matched outside the cycle, or is the root and unmatched; the
        // blossom inherits that.
        partner_[b] = partner_[lca];
        std::vector<int>& f = blaetter_[b];
        f.clear();
        f.push_back(lca);
        for (int x = u, y = 0; x != lca; x = bluete_[vater_[y]]) {
            f.push_back(x);
            f.push_back(y = bluete_[partner_[x]]);
            // These nodes were inner and become outer within the blossom, so their letters now
            // have to be scanned.
            Einreihen(y);
        }
        // Turns lca, u, y into lca, y, u, so that v's side can follow and the found edge u-v joins
        // neighbours in the cycle.
        std::reverse(f.begin() + 1, f.end());
        for (int x = v, y = 0; x != lca; x = bluete_[vater_[y]]) {
            f.push_back(x);
            f.push_back(y = bluete_[partner_[x]]);
            Einreihen(y);
        }
        SetzeBluete(b, b);
        for (int x = 1; x <= anzBlueten_; ++x) {
            // The slot may still hold edges of an earlier blossom.
            K(b, x).w = K(x, b).w = 0;
        }
        for (int x = 1; x <= n_; ++x) {
            Herkunft(b, x) = 0;
        }
        for (const int xs : f) {
            for (int x = 1; x <= anzBlueten_; ++x) {
                // Keeps the edge of least slack, not of greatest weight. The choice holds while b
                // is outermost, since all its letters' dual values shift by the same amount.
                if (K(b, x).w == 0 || Delta(xs, x) < Delta(b, x)) {
                    K(b, x) = K(xs, x);
                    K(x, b) = K(x, xs);
                }
            }
            for (int x = 1; x <= n_; ++x) {
                if (Herkunft(xs, x) != 0) {
                    Herkunft(b, x) = xs;
                }
            }
        }
        // Needs the blossom's edges and the new outermost marks, so it comes last.
        SetzeKnapp(b);
    }
    void LoeseBluete(int b) {  // an inner blossom whose dual value reached 0
        for (const int x : blaetter_[b]) {
            SetzeBluete(x, x);
        }
        // The sub-blossom where the tree edge from the parent enters.
        const int xr = Herkunft(b, K(b, vater_[b]).u);
        const int pr = Stelle(b, xr);
        // From the base to xr the nodes alternate inner and outer and stay in the tree. With xr at
        // position 2 of five, 0 and 2 become inner, 1 outer, and 3 and 4 leave the tree.
        for (int i = 0; i < pr; i += 2) {
            const int xs = blaetter_[b][i];
            const int xns = blaetter_[b][i + 1];
            vater_[xs] = K(xns, xs).u;
            art_[xs] = Innen;
            art_[xns] = Aussen;
            knapp_[xs] = 0;
            SetzeKnapp(xns);
            Einreihen(xns);
        }
        art_[xr] = Innen;
        vater_[xr] = vater_[b];
        // The rest are matched among themselves and become free, but may border outer nodes, so
        // their nearest letter is looked up again.
        for (std::size_t i = pr + 1; i < blaetter_[b].size(); ++i) {
            const int xs = blaetter_[b][i];
            art_[xs] = Frei;
            SetzeKnapp(xs);
        }
        bluete_[b] = 0;
    }
    // A tight edge from an outer letter: grows the tree, forms a blossom, or augments.
    bool Gefunden(const Kante& e) {
        const int u = bluete_[e.u];
        const int v = bluete_[e.v];
        // A free node has a partner, since unmatched nodes start as roots; the partner joins the
        // tree as an outer node.
        if (art_[v] == Frei) {
            vater_[v] = e.u;
            art_[v] = Innen;
            const int nu = bluete_[partner_[v]];
            knapp_[v] = knapp_[nu] = 0;
            art_[nu] = Aussen;
            Einreihen(nu);
        } else if (art_[v] == Aussen) {
            const int lca = GemeinsamerVorfahr(u, v);
            if (lca == 0) {
                // Each call flips one tree's path and sets one side of the new pair.
                Tausche(u, v);
                Tausche(v, u);
                return true;
            }
            NeueBluete(u, lca, v);
        }
        return false;
    }
    // One augmentation; false when no heavier matching exists.
    bool Erweitere() {
        std::fill(art_.begin() + 1, art_.begin() + anzBlueten_ + 1, Frei);
        std::fill(knapp_.begin() + 1, knapp_.begin() + anzBlueten_ + 1, 0);
        schlange_.clear();
        for (int x = 1; x <= anzBlueten_; ++x) {
            if (bluete_[x] == x && partner_[x] == 0) {
                vater_[x] = 0;
                art_[x] = Aussen;
                Einreihen(x);
            }
        }
        if (schlange_.empty()) {
            return false;
        }
        while (true) {
            // By index, because Gefunden appends to the queue during the scan.
            for (std::size_t i = 0; i < schlange_.size(); ++i) {
                const int u = schlange_[i];
                if (art_[bluete_[u]] == Innen) {
                    continue;
                }
                for (int v = 1; v <= n_; ++v) {
                    if (K(u, v).w > 0 && bluete_[u] != bluete_[v]) {
                        if (Delta(u, v) == 0) {
                            if (Gefunden(K(u, v))) {
                                return true;
                            }
                        } else {
                            NeuKnapp(u, bluete_[v]);
                        }
                    }
                }
            }
            schlange_.clear();
            int d = std::numeric_limits<int>::max();
            for (int b = n_ + 1; b <= anzBlueten_; ++b) {
                if (bluete_[b] == b && art_[b] == Innen) {
                    // An inner blossom loses 2d and must not fall below 0.
                    d = std::min(d, lab_[b] / 2);
                }
            }
            for (int x = 1; x <= anzBlueten_; ++x) {
                if (bluete_[x] == x && knapp_[x] != 0) {
                    if (art_[x] == Frei) {
                        // Only the outer end falls, so slack 6 allows d = 6; between two outer
                        // nodes both ends fall, and it allows 3.
                        d = std::min(d, Delta(knapp_[x], x));
                    } else if (art_[x] == Aussen) {
                        d = std::min(d, Delta(knapp_[x], x) / 2);
                    }
                }
            }
            for (int u = 1; u <= n_; ++u) {
                if (art_[bluete_[u]] == Aussen) {
                    // An outer letter's dual value would reach 0, so no heavier matching exists.
                    // This also stops the search when nothing has bounded d.
                    if (lab_[u] <= d) {
                        return false;
                    }
                    lab_[u] -= d;
                } else if (art_[bluete_[u]] == Innen) {
                    lab_[u] += d;
                }
            }
            // Moves against the letters by twice the step, which keeps the edges inside a blossom
            // tight.
            for (int b = n_ + 1; b <= anzBlueten_; ++b) {
                if (bluete_[b] == b) {
                    if (art_[b] == Aussen) {
                        lab_[b] += d * 2;
                    } else if (art_[b] == Innen) {
                        lab_[b] -= d * 2;
                    }
                }
            }
            for (int x = 1; x <= anzBlueten_; ++x) {
                // The nearest letter may have been swallowed by x itself in the meantime, and such
                // an edge is no use.
                if (bluete_[x] == x && knapp_[x] != 0 && bluete_[knapp_[x]] != x &&
                    Delta(knapp_[x], x) == 0 && Gefunden(K(knapp_[x], x))) {
                    return true;
                }
            }
            for (int b = n_ + 1; b <= anzBlueten_; ++b) {
                if (bluete_[b] == b && art_[b] == Innen && lab_[b] == 0) {
                    LoeseBluete(b);
                }
            }
        }
    }

    int n_;
    int plaetze_;
    // The highest slot opened so far, counting the letters and slots free for reuse.
    int anzBlueten_ = 0;
    int zeit_ = 0;
    std::vector<Kante> kante_;  // between letters and blossoms: the best edge to each
    std::vector<int> lab_;      // doubled dual values
    // A letter even for a blossom, so bluete_ has to be applied to get the node.
    std::vector<int> partner_;
    std::vector<int> knapp_;   // the outer letter of the least slack towards each blossom
    std::vector<int> bluete_;  // the outermost blossom of each letter or blossom
    // The letter at the parent's end of the tree edge; read for inner nodes.
    std::vector<int> vater_;
    std::vector<int> art_;
    std::vector<int> besucht_;
    std::vector<int> herkunft_;  // herkunft_(b, x): the sub-blossom of b that holds letter x
    std::vector<std::vector<int>> blaetter_;  // a blossom's sub-blossoms round its cycle
    std::vector<int> schlange_;
};

}  // namespace

std::vector<std::pair<int, int>> KuerzestePaarung(const std::vector<std::vector<int>>& abstand,
                                                  bool einPaarFrei) {
    const int n = static_cast<int>(abstand.size());
    // Two extra letters take the pair left open: letter i costs them i, and every distance
    // is stretched by more than any two such costs, so among the least pairings the open ends
    // are the two earliest letters.
    const int alle = einPaarFrei ? n + 2 : n;
    const int dehnung = einPaarFrei ? 2 * n : 1;
    int weitester = 0;
    for (const std::vector<int>& zeile : abstand) {
        weitester = std::max(weitester, *std::max_element(zeile.begin(), zeile.end()));
    }
    // With four letters, farthest distance 10 and no open pair this is 21: two pairs weigh at
    // least 42 - 20 = 22, one pair at most 21.
    const int gross = (alle / 2) * std::max(weitester * dehnung, n) + 1;
    Bluetensuche suche(alle);
    for (int i = 0; i < alle; ++i) {
        for (int j = i + 1; j < alle; ++j) {
            if (j < n) {
                suche.Gewicht(i + 1, j + 1, gross - abstand[i][j] * dehnung);
            } else if (i < n) {
                // The two extra letters get no edge between them; paired with each other they
                // would leave no letter open.
                suche.Gewicht(i + 1, j + 1, gross - i);
            }
        }
    }
    const std::vector<int> partner = suche.Paare();
    std::vector<std::pair<int, int>> paare;
    for (int i = 0; i < n; ++i) {
        const int j = partner[i + 1] - 1;
        // Takes each pair once, from its smaller letter, and drops letters paired with an extra
        // one.
        if (i < j && j < n) {
            paare.emplace_back(i, j);
        }
    }
    return paare;
}

}  // namespace eulerkreis::detail
