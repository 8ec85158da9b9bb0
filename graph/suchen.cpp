// The circuit search: walk the highest-indexed unwalked edge, rotate the trail when stuck.
//
// The rule is quadratic when done literally (every choice scans all edges, every rotation
// moves the whole trail). Here each letter keeps its edges in index order, so the highest
// unwalked one is found by stepping back over walked ones, and the trail is a ring buffer,
// so a rotation moves one step. The trail produced is the same to the letter.
#include <algorithm>
#include <array>
#include <cstdint>

#include "graph.h"
#include "kantenbild.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Kantenbild;
using detail::MaxBuchstaben;

// Each letter's edges in increasing index order (a loop once), in one flat array.
class Inzidenzen {
public:
    explicit Inzidenzen(const Kantenbild& bild) {
        const int n = bild.AnzBuchstaben();
        std::array<std::uint8_t, MaxBuchstaben + 1> grad{};
        for (int k = 0; k < bild.AnzKanten(); ++k) {
            ++grad[bild.Anfang(k)];
            if (bild.Ende(k) != bild.Anfang(k)) {
                ++grad[bild.Ende(k)];
            }
        }
        for (int b = 0; b < n; ++b) {
            beginn_[b + 1] = static_cast<std::uint8_t>(beginn_[b] + grad[b]);
            oben_[b] = beginn_[b];  // filled upwards, then used as the top of the stack
        }
        for (int k = 0; k < bild.AnzKanten(); ++k) {
            kanten_[oben_[bild.Anfang(k)]++] = static_cast<std::uint8_t>(k);
            if (bild.Ende(k) != bild.Anfang(k)) {
                kanten_[oben_[bild.Ende(k)]++] = static_cast<std::uint8_t>(k);
            }
        }
    }

    // The unwalked edge with the highest index at letter b, or -1. Walked edges are
    // dropped for good: once walked, an edge never qualifies again.
    int HoechsteFreie(BuchstabenId b, const std::array<bool, MaxKanten>& benutzt) {
        while (oben_[b] > beginn_[b] && benutzt[kanten_[oben_[b] - 1]]) {
            --oben_[b];
        }
        return oben_[b] > beginn_[b] ? kanten_[oben_[b] - 1] : -1;
    }

private:
    // 8-bit offsets: at most 2 * MaxKanten = 200 entries.
    std::array<std::uint8_t, MaxBuchstaben + 1> beginn_{};
    std::array<std::uint8_t, MaxBuchstaben> oben_{};
    std::array<std::uint8_t, 2 * MaxKanten> kanten_{};
};

// The trail so far; rotating it left moves its first step behind its last.
class Ring {
public:
    struct Schritt {
        BuchstabenId von;
        BuchstabenId nach;
    };

    int Anzahl() const { return anzahl_; }
    void Anhaengen(Schritt s) { plaetze_[(kopf_ + anzahl_++) & Maske] = s; }
    void RotiereLinks() {
        plaetze_[(kopf_ + anzahl_) & Maske] = plaetze_[kopf_];
        kopf_ = (kopf_ + 1) & Maske;
    }
    Schritt Letzter() const { return plaetze_[(kopf_ + anzahl_ - 1) & Maske]; }
    Schritt operator[](int i) const { return plaetze_[(kopf_ + i) & Maske]; }

private:
    // A rotation writes one place past the last step, so the ring needs one spare place.
    static constexpr int Groesse = 128;
    static constexpr int Maske = Groesse - 1;
    static_assert(Groesse > MaxSchritte);
    std::array<Schritt, Groesse> plaetze_{};
    int kopf_ = 0;
    int anzahl_ = 0;
};

// The first listed node that touches an edge, else the first endpoint of the first edge.
BuchstabenId Startbuchstabe(const TGraph& g, const Kantenbild& bild) {
    for (int i = 0; i < detail::KnotenImGraph(g); ++i) {
        if (const int id = bild.IdVon(g.Knoten[i]); id >= 0) {
            return static_cast<BuchstabenId>(id);
        }
    }
    return bild.Anfang(0);
}

void Uebertrage(const Ring& ring, const Kantenbild& bild, TWeg& W) {
    W.Anzahl = ring.Anzahl();
    for (int i = 0; i < ring.Anzahl(); ++i) {
        W.Schritte[i] = {bild.BuchstabeVon(ring[i].von), bild.BuchstabeVon(ring[i].nach)};
    }
}

}  // namespace

bool SucheEulerkreis(TGraph G, TWeg& W) {
    W.Anzahl = 0;
    const Kantenbild bild(G);
    if (!bild.HatEulerkreis()) {
        return false;
    }
    const int anzKanten = bild.AnzKanten();
    if (anzKanten == 0) {
        return true;
    }
    Inzidenzen inzidenzen(bild);
    std::array<bool, MaxKanten> benutzt{};
    Ring ring;
    BuchstabenId aktuell = Startbuchstabe(G, bild);

    // Between two walked edges the rotations bring every step's end to the end of the
    // trail at most once, so a run longer than this bound means the reasoning failed.
    int schritteErlaubt = anzKanten * (anzKanten + 1) + 1;
    int gegangen = 0;
    while (gegangen < anzKanten && schritteErlaubt-- > 0) {
        if (const int k = inzidenzen.HoechsteFreie(aktuell, benutzt); k >= 0) {
            const BuchstabenId anderer = aktuell == bild.Ende(k) ? bild.Anfang(k) : bild.Ende(k);
            ring.Anhaengen({aktuell, anderer});
            benutzt[k] = true;
            ++gegangen;
            aktuell = anderer;
        } else if (ring.Anzahl() > 0) {
            ring.RotiereLinks();
            aktuell = ring.Letzter().nach;
        } else {
            break;
        }
    }
    if (gegangen < anzKanten) {
        return false;
    }
    Uebertrage(ring, bild, W);
    return true;
}

}  // namespace eulerkreis
