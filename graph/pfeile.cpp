// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/pfeile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <optional>

#include "graph/kantenindex.h"
#include "graph/spur.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Kantenindex;
using detail::MaxBuchstaben;
using detail::Spur;
using detail::Startbuchstabe;
using detail::Uebertrage;

// The letters of the arrows as small dense ids, in the order the arrows first name them,
// as detail::Kantenindex numbers them. Letters below U+0080, which the lists hold nearly
// always, go through a table of their own instead of the index's hashing: the click along
// arrows builds this twice (for the test and for the search), and the hashing made a
// quarter of it. Any other letter takes the index.
class Pfeilindex {
public:
    explicit Pfeilindex(const TGraph& g) : anzKanten_(KantenImGraph(g)) {
        idPlusEins_.fill(0);
        for (int k = 0; k < anzKanten_; ++k) {
            const Buchstabe a = g.Kanten[k].Anfang;
            const Buchstabe e = g.Kanten[k].Ende;
            if (a >= Direkt || e >= Direkt) {
                Gehasht(g);
                return;
            }
            anfang_[k] = Aufnehmen(a);
            ende_[k] = Aufnehmen(e);
        }
    }

    int AnzKanten() const { return anzKanten_; }
    int AnzBuchstaben() const { return anzBuchstaben_; }
    BuchstabenId Anfang(int kante) const { return anfang_[kante]; }
    BuchstabenId Ende(int kante) const { return ende_[kante]; }
    Buchstabe BuchstabeVon(BuchstabenId id) const { return buchstaben_[id]; }
    // The id of a letter that some arrow names, or -1.
    int IdVon(Buchstabe b) const {
        if (gehasht_) {
            return gehasht_->IdVon(b);
        }
        return b < Direkt ? idPlusEins_[b] - 1 : -1;
    }

private:
    static constexpr Buchstabe Direkt = 0x80;

    BuchstabenId Aufnehmen(Buchstabe b) {
        if (idPlusEins_[b] == 0) {
            buchstaben_[anzBuchstaben_] = b;
            idPlusEins_[b] = static_cast<std::uint8_t>(++anzBuchstaben_);
        }
        return static_cast<BuchstabenId>(idPlusEins_[b] - 1);
    }
    void Gehasht(const TGraph& g) {
        const Kantenindex& index = gehasht_.emplace(g);
        anzBuchstaben_ = index.AnzBuchstaben();
        for (int k = 0; k < anzKanten_; ++k) {
            anfang_[k] = index.Anfang(k);
            ende_[k] = index.Ende(k);
        }
        for (int b = 0; b < anzBuchstaben_; ++b) {
            buchstaben_[b] = index.BuchstabeVon(static_cast<BuchstabenId>(b));
        }
    }

    // Written up to the counts before they are read.
    int anzKanten_ = 0;
    int anzBuchstaben_ = 0;
    std::array<BuchstabenId, MaxKanten> anfang_;
    std::array<BuchstabenId, MaxKanten> ende_;
    std::array<Buchstabe, MaxBuchstaben> buchstaben_;
    std::array<std::uint8_t, Direkt> idPlusEins_;  // 0: no arrow names the letter
    std::optional<Kantenindex> gehasht_;
};

// Each letter's arrows out in increasing index order, in one flat array, and how many of
// them are not walked yet: the arrows' counterpart of detail::Inzidenzen. An arrow is
// walked only from its start and always the highest one left there, so each letter's
// unwalked arrows are the bottom of its run and nothing needs to be skipped.
class Ausgaenge {
public:
    explicit Ausgaenge(const Pfeilindex& index) {
        const int n = index.AnzBuchstaben();
        std::fill_n(frei_.begin(), n, 0);
        std::fill_n(rein_.begin(), n, 0);
        for (int k = 0; k < index.AnzKanten(); ++k) {
            ++frei_[index.Anfang(k)];
            ++rein_[index.Ende(k)];
        }
        ausgeglichen_ = std::equal(frei_.begin(), frei_.begin() + n, rein_.begin());
        beginn_[0] = 0;
        for (int b = 0; b < n; ++b) {
            beginn_[b + 1] = static_cast<std::uint8_t>(beginn_[b] + frei_[b]);
            oben_[b] = beginn_[b];
        }
        for (int k = 0; k < index.AnzKanten(); ++k) {
            kanten_[oben_[index.Anfang(k)]++] = static_cast<std::uint8_t>(k);
        }
    }

    // The unwalked arrow out of b with the highest index, or -1.
    [[nodiscard]] int HoechsteFreie(BuchstabenId b) const {
        return oben_[b] > beginn_[b] ? kanten_[oben_[b] - 1] : -1;
    }
    bool HatFreie(BuchstabenId b) const { return frei_[b] > 0; }
    // Before any arrow is walked: every letter has as many arrows in as out.
    bool Ausgeglichen() const { return ausgeglichen_; }
    // Walks `kante`, which must be HoechsteFreie(anfang).
    void Benutze([[maybe_unused]] int kante, BuchstabenId anfang) {
        assert(kante == HoechsteFreie(anfang));
        --oben_[anfang];
        --frei_[anfang];
    }

private:
    std::array<std::uint8_t, MaxBuchstaben + 1> beginn_;
    std::array<std::uint8_t, MaxBuchstaben> oben_;
    std::array<std::uint8_t, MaxBuchstaben> frei_;
    std::array<std::uint8_t, MaxBuchstaben> rein_;
    std::array<std::uint8_t, MaxKanten> kanten_;
    bool ausgeglichen_ = false;
};

bool AlleAusgeglichen(const Pfeilindex& index) {
    std::array<std::int8_t, MaxBuchstaben> ueberschuss;  // -MaxKanten .. MaxKanten
    std::fill_n(ueberschuss.begin(), index.AnzBuchstaben(), 0);
    for (int k = 0; k < index.AnzKanten(); ++k) {
        ++ueberschuss[index.Anfang(k)];
        --ueberschuss[index.Ende(k)];
    }
    return std::all_of(ueberschuss.begin(), ueberschuss.begin() + index.AnzBuchstaben(),
                       [](std::int8_t u) { return u == 0; });
}

// All arrows in one piece, taken as edges.
bool EinStueck(const Pfeilindex& index) {
    std::array<BuchstabenId, MaxBuchstaben> vater;
    const int n = index.AnzBuchstaben();
    std::iota(vater.begin(), vater.begin() + n, 0);
    const auto wurzel = [&](BuchstabenId x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    };
    int stuecke = n;
    for (int k = 0; k < index.AnzKanten() && stuecke > 1; ++k) {
        const BuchstabenId a = wurzel(index.Anfang(k));
        const BuchstabenId b = wurzel(index.Ende(k));
        if (a != b) {
            vater[a] = b;
            --stuecke;
        }
    }
    return stuecke <= 1;
}

// The arrows left to walk, as the walk asks for them.
struct FreiePfeile {
    Ausgaenge& ausgaenge;
    const Pfeilindex& index;

    int HoechsteFreie(BuchstabenId b) { return ausgaenge.HoechsteFreie(b); }
    [[nodiscard]] bool HatFreie(BuchstabenId b) const { return ausgaenge.HatFreie(b); }
    BuchstabenId Nimm(int k, BuchstabenId von) {
        ausgaenge.Benutze(k, von);
        return index.Ende(k);
    }
};

}  // namespace

std::vector<Pfeilueberhang> Pfeildiagnose::MehrRein() const {
    std::vector<Pfeilueberhang> mehr;
    for (const Pfeilbefund& k : Knoten) {
        if (k.Rein > k.Raus) {
            mehr.push_back({k.Name, k.Rein - k.Raus});
        }
    }
    return mehr;
}

std::vector<Pfeilueberhang> Pfeildiagnose::MehrRaus() const {
    std::vector<Pfeilueberhang> mehr;
    for (const Pfeilbefund& k : Knoten) {
        if (k.Raus > k.Rein) {
            mehr.push_back({k.Name, k.Raus - k.Rein});
        }
    }
    return mehr;
}

Pfeildiagnose DiagnosePfeile(const TGraph& g) {
    Pfeildiagnose d;
    static_cast<Diagnose&>(d) = DiagnoseEulerkreis(g, true);
    const std::vector<Pfeilueberhang> rein = d.MehrRein();
    const std::vector<Pfeilueberhang> raus = d.MehrRaus();
    if (d.AnzTeile > 1) {
        d.Art = Pfeilart::Keiner;
    } else if (rein.empty()) {
        d.Art = Pfeilart::Kreis;
    } else if (rein.size() == 1 && raus.size() == 1 && rein[0].Um == 1 && raus[0].Um == 1) {
        d.Art = Pfeilart::Weg;
        d.Start = raus[0].Name;
        d.Ende = rein[0].Name;
    } else {
        d.Art = Pfeilart::Keiner;
    }
    return d;
}

namespace {

// The test when every letter lies below U+0080, as the lists' letters nearly always do: the
// balance and the pieces kept by the letters' own codes, with no ids to give out. False when
// some letter lies above.
bool PruefeDirekt(const TGraph& g, bool& ergebnis) {
    constexpr int n = 0x80;
    const int anzKanten = KantenImGraph(g);
    std::array<std::int8_t, n> ueberschuss{};  // -MaxKanten .. MaxKanten
    std::array<bool, n> gesehen{};
    int stuecke = 0;  // letters seen, less the joins below
    for (int k = 0; k < anzKanten; ++k) {
        const Buchstabe a = g.Kanten[k].Anfang;
        const Buchstabe e = g.Kanten[k].Ende;
        if ((a | e) >= n) {
            return false;
        }
        ++ueberschuss[a];
        --ueberschuss[e];
        stuecke += gesehen[a] ? 0 : 1;
        gesehen[a] = true;
        stuecke += gesehen[e] ? 0 : 1;
        gesehen[e] = true;
    }
    // Eight letters at a time.
    std::array<std::uint64_t, n / 8> woerter;
    std::memcpy(woerter.data(), ueberschuss.data(), n);
    if (std::any_of(woerter.begin(), woerter.end(), [](std::uint64_t w) { return w != 0; })) {
        ergebnis = false;
        return true;
    }
    // Once all letters are one piece, the remaining arrows cannot change that.
    static constexpr auto selbst = [] {
        std::array<std::uint8_t, n> a{};
        std::iota(a.begin(), a.end(), 0);
        return a;
    }();
    std::array<std::uint8_t, n> vater = selbst;
    const auto wurzel = [&vater](std::uint8_t x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    };
    for (int k = 0; k < anzKanten && stuecke > 1; ++k) {
        const std::uint8_t wa = wurzel(static_cast<std::uint8_t>(g.Kanten[k].Anfang));
        const std::uint8_t we = wurzel(static_cast<std::uint8_t>(g.Kanten[k].Ende));
        if (wa != we) {
            vater[wa] = we;
            --stuecke;
        }
    }
    ergebnis = stuecke <= 1;
    return true;
}

}  // namespace

bool PruefePfeilkreis(const TGraph& g) {
    if (bool ergebnis = false; PruefeDirekt(g, ergebnis)) {
        return ergebnis;
    }
    const Pfeilindex index(g);
    return AlleAusgeglichen(index) && EinStueck(index);
}

bool SuchePfeilkreis(const TGraph& G, TWeg& W, Suchbeobachter* beobachter) {
    W.Anzahl = 0;
    const Pfeilindex index(G);
    // As for edges, only the balance is tested here: a balanced walk gets stuck only where
    // it began, and if some arrows do not hang together with the start, no step of the
    // trail ends at one of them and the walk gives up below.
    Ausgaenge ausgaenge(index);
    if (!ausgaenge.Ausgeglichen()) {
        return false;
    }
    const int anzKanten = index.AnzKanten();
    if (anzKanten == 0) {
        return true;
    }
    FreiePfeile frei{ausgaenge, index};
    Spur spur;
    if (!detail::GeheRund(index, frei, Startbuchstabe(G, index), beobachter, spur)) {
        return false;
    }
    Uebertrage(spur, index, W);
    return true;
}

std::vector<Suchzug> ZeichnePfeilsucheAuf(const TGraph& g) {
    struct Aufzeichnung final : Suchbeobachter {
        std::vector<Suchzug> zuege;
        void Zug(const Suchzug& zug) override { zuege.push_back(zug); }
    } aufzeichnung;
    TWeg weg;
    SuchePfeilkreis(g, weg, &aufzeichnung);
    return std::move(aufzeichnung.zuege);
}

bool SuchePfeilweg(const TGraph& G, TWeg& W) {
    return SuchePfeilweg(G, DiagnosePfeile(G), W);
}

bool SuchePfeilweg(const TGraph& G, const Pfeildiagnose& d, TWeg& W) {
    W.Anzahl = 0;
    if (d.Art != Pfeilart::Weg) {
        return false;
    }
    const Pfeilindex index(G);
    // Hierholzer's walk: go on while the current letter has an unwalked arrow out; when
    // stuck, the step that led here is final and is set aside, from the end backwards.
    std::array<BuchstabenId, MaxKanten + 1> stapel{};
    std::array<int, MaxKanten + 1> kanteDahin{};
    Ausgaenge ausgaenge(index);
    int hoehe = 0;
    int fertig = 0;
    stapel[hoehe++] = static_cast<BuchstabenId>(index.IdVon(d.Start));
    while (hoehe > 0) {
        const BuchstabenId hier = stapel[hoehe - 1];
        if (const int k = ausgaenge.HoechsteFreie(hier); k >= 0) {
            ausgaenge.Benutze(k, hier);
            kanteDahin[hoehe] = k;
            stapel[hoehe++] = index.Ende(k);
        } else if (--hoehe > 0) {
            W.Schritte[fertig] = {index.BuchstabeVon(stapel[hoehe - 1]), index.BuchstabeVon(hier)};
            W.KanteJeSchritt[fertig++] = kanteDahin[hoehe];
        }
    }
    std::reverse(W.Schritte.begin(), W.Schritte.begin() + fertig);
    std::reverse(W.KanteJeSchritt.begin(), W.KanteJeSchritt.begin() + fertig);
    // Cannot fall short for one piece; checked so that a broken promise shows as "no path".
    W.Anzahl = fertig == index.AnzKanten() ? fertig : 0;
    return W.Anzahl > 0;
}

bool PfeilwegMoeglich(const TGraph& g, const Gegangen& gegangen, Buchstabe x) {
    const Pfeilindex index(g);
    const int n = index.AnzBuchstaben();
    std::array<BuchstabenId, MaxBuchstaben> vater;
    std::iota(vater.begin(), vater.begin() + n, 0);
    const auto wurzel = [&](BuchstabenId b) {
        while (vater[b] != b) {
            b = vater[b] = vater[vater[b]];
        }
        return b;
    };
    std::array<int, MaxBuchstaben> ueberschuss{};
    bool rest = false;
    for (int k = 0; k < index.AnzKanten(); ++k) {
        if (!gegangen[k]) {
            rest = true;
            ++ueberschuss[index.Anfang(k)];
            --ueberschuss[index.Ende(k)];
            vater[wurzel(index.Anfang(k))] = wurzel(index.Ende(k));
        }
    }
    if (!rest) {
        return true;
    }
    const int id = index.IdVon(x);
    if (id < 0) {
        return false;
    }
    const BuchstabenId hier = wurzel(static_cast<BuchstabenId>(id));
    int mehrRaus = 0;
    int mehrRein = 0;
    for (int k = 0; k < index.AnzKanten(); ++k) {
        if (!gegangen[k] && wurzel(index.Anfang(k)) != hier) {
            return false;  // an arrow that does not hang together with x
        }
    }
    for (int b = 0; b < n; ++b) {
        if (ueberschuss[b] == 1 && b == id) {
            ++mehrRaus;
        } else if (ueberschuss[b] == -1) {
            ++mehrRein;
        } else if (ueberschuss[b] != 0) {
            return false;
        }
    }
    // Balanced, x touching an unwalked arrow (it hangs together with them); or the start at x.
    return (mehrRaus == 0 && mehrRein == 0 && ueberschuss[id] == 0) ||
           (mehrRaus == 1 && mehrRein == 1);
}

}  // namespace eulerkreis
