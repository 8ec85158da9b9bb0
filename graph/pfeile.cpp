// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "graph/pfeile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "graph/kantenindex.h"
#include "graph/spur.h"

namespace eulerkreis {

namespace {

using detail::BuchstabenId;
using detail::Kantenindex;
using detail::MaxBuchstaben;
using detail::Spur;

// Each letter's arrows out in increasing index order, in one flat array, and which of them
// are walked: the arrows' counterpart of detail::Inzidenzen.
class Ausgaenge {
public:
    explicit Ausgaenge(const Kantenindex& kantenindex) {
        const int n = kantenindex.AnzBuchstaben();
        std::fill_n(frei_.begin(), n, 0);
        std::fill_n(rein_.begin(), n, 0);
        std::fill_n(benutzt_.begin(), kantenindex.AnzKanten(), false);
        for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
            ++frei_[kantenindex.Anfang(k)];
            ++rein_[kantenindex.Ende(k)];
        }
        ausgeglichen_ = std::equal(frei_.begin(), frei_.begin() + n, rein_.begin());
        beginn_[0] = 0;
        for (int b = 0; b < n; ++b) {
            beginn_[b + 1] = static_cast<std::uint8_t>(beginn_[b] + frei_[b]);
            oben_[b] = beginn_[b];
        }
        for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
            kanten_[oben_[kantenindex.Anfang(k)]++] = static_cast<std::uint8_t>(k);
        }
    }

    // The unwalked arrow out of b with the highest index, or -1.
    int HoechsteFreie(BuchstabenId b) {
        while (oben_[b] > beginn_[b] && benutzt_[kanten_[oben_[b] - 1]]) {
            --oben_[b];
        }
        return oben_[b] > beginn_[b] ? kanten_[oben_[b] - 1] : -1;
    }
    bool HatFreie(BuchstabenId b) const { return frei_[b] > 0; }
    // Before any arrow is walked: every letter has as many arrows in as out.
    bool Ausgeglichen() const { return ausgeglichen_; }
    void Benutze(int kante, BuchstabenId anfang) {
        benutzt_[kante] = true;
        --frei_[anfang];
    }

private:
    std::array<std::uint8_t, MaxBuchstaben + 1> beginn_;
    std::array<std::uint8_t, MaxBuchstaben> oben_;
    std::array<std::uint8_t, MaxBuchstaben> frei_;
    std::array<std::uint8_t, MaxBuchstaben> rein_;
    std::array<std::uint8_t, MaxKanten> kanten_;
    std::array<bool, MaxKanten> benutzt_;
    bool ausgeglichen_ = false;
};

bool AlleAusgeglichen(const Kantenindex& kantenindex) {
    std::array<std::int8_t, MaxBuchstaben> ueberschuss;  // -MaxKanten .. MaxKanten
    std::fill_n(ueberschuss.begin(), kantenindex.AnzBuchstaben(), 0);
    for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
        ++ueberschuss[kantenindex.Anfang(k)];
        --ueberschuss[kantenindex.Ende(k)];
    }
    return std::all_of(ueberschuss.begin(), ueberschuss.begin() + kantenindex.AnzBuchstaben(),
                       [](std::int8_t u) { return u == 0; });
}

// All arrows in one piece, taken as edges.
bool EinStueck(const Kantenindex& kantenindex) {
    std::array<BuchstabenId, MaxBuchstaben> vater;
    const int n = kantenindex.AnzBuchstaben();
    std::iota(vater.begin(), vater.begin() + n, 0);
    const auto wurzel = [&](BuchstabenId x) {
        while (vater[x] != x) {
            x = vater[x] = vater[vater[x]];
        }
        return x;
    };
    int stuecke = n;
    for (int k = 0; k < kantenindex.AnzKanten() && stuecke > 1; ++k) {
        const BuchstabenId a = wurzel(kantenindex.Anfang(k));
        const BuchstabenId b = wurzel(kantenindex.Ende(k));
        if (a != b) {
            vater[a] = b;
            --stuecke;
        }
    }
    return stuecke <= 1;
}

void Uebertrage(const Spur& spur, const Kantenindex& kantenindex, TWeg& W) {
    W.Anzahl = spur.Anzahl();
    for (int i = 0; i < spur.Anzahl(); ++i) {
        W.Schritte[i] = {kantenindex.BuchstabeVon(spur[i].von),
                         kantenindex.BuchstabeVon(spur[i].nach)};
        W.KanteJeSchritt[i] = spur[i].kante;
    }
}

void Melde(Suchbeobachter& beobachter, Suchzug& zug, const Spur& spur,
           const Kantenindex& kantenindex) {
    Uebertrage(spur, kantenindex, zug.Weg);
    beobachter.Zug(zug);
}

// The first listed node that an arrow starts at, else the start of the first arrow. With
// balanced letters, a letter that an arrow touches is one that an arrow starts at.
BuchstabenId Startbuchstabe(const TGraph& g, const Kantenindex& kantenindex) {
    for (int i = 0; i < KnotenImGraph(g); ++i) {
        if (const int id = kantenindex.IdVon(g.Knoten[i]); id >= 0) {
            return static_cast<BuchstabenId>(id);
        }
    }
    return kantenindex.Anfang(0);
}

}  // namespace

int Pfeildiagnose::IndexVon(Buchstabe b) const {
    const auto it = std::find_if(Knoten.begin(), Knoten.end(),
                                 [b](const Pfeilbefund& k) { return k.Name == b; });
    return it == Knoten.end() ? -1 : static_cast<int>(it - Knoten.begin());
}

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
    const Kantenindex kantenindex(g);
    const auto aufnehmen = [&d](Buchstabe b, bool gelistet) {
        if (d.IndexVon(b) < 0) {
            d.Knoten.push_back({b, gelistet, 0, 0});
        }
    };
    for (int i = 0; i < KnotenImGraph(g); ++i) {
        aufnehmen(g.Knoten[i], true);
    }
    std::array<int, MaxBuchstaben> indexVonId{};
    for (int id = 0; id < kantenindex.AnzBuchstaben(); ++id) {
        const Buchstabe b = kantenindex.BuchstabeVon(static_cast<BuchstabenId>(id));
        aufnehmen(b, false);
        indexVonId[id] = d.IndexVon(b);
    }
    for (int k = 0; k < kantenindex.AnzKanten(); ++k) {
        ++d.Knoten[indexVonId[kantenindex.Anfang(k)]].Raus;
        ++d.Knoten[indexVonId[kantenindex.Ende(k)]].Rein;
    }
    std::array<int, MaxKanten> teilDerKante{};
    d.AnzTeile = kantenindex.TeileDerKanten(teilDerKante);
    d.TeilDerKante.assign(teilDerKante.begin(), teilDerKante.begin() + kantenindex.AnzKanten());
    std::vector<int> groesse(d.AnzTeile);
    for (const int teil : d.TeilDerKante) {
        ++groesse[teil];
    }
    if (!groesse.empty()) {
        d.GroesstesTeil =
            static_cast<int>(std::max_element(groesse.begin(), groesse.end()) - groesse.begin());
    }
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

bool PruefePfeilkreis(const TGraph& g) {
    const Kantenindex kantenindex(g);
    return AlleAusgeglichen(kantenindex) && EinStueck(kantenindex);
}

bool SuchePfeilkreis(const TGraph& G, TWeg& W, Suchbeobachter* beobachter) {
    W.Anzahl = 0;
    const Kantenindex kantenindex(G);
    // As for edges, only the balance is tested here: a balanced walk gets stuck only where
    // it began, and if some arrows do not hang together with the start, no step of the
    // trail ends at one of them and the walk gives up below.
    Ausgaenge ausgaenge(kantenindex);
    if (!ausgaenge.Ausgeglichen()) {
        return false;
    }
    const int anzKanten = kantenindex.AnzKanten();
    if (anzKanten == 0) {
        return true;
    }
    Spur spur;
    BuchstabenId aktuell = Startbuchstabe(G, kantenindex);
    for (int gegangen = 0; gegangen < anzKanten;) {
        if (const int k = ausgaenge.HoechsteFreie(aktuell); k >= 0) {
            const BuchstabenId dort = kantenindex.Ende(k);
            spur.Anhaengen({aktuell, dort, static_cast<std::uint8_t>(k)});
            ausgaenge.Benutze(k, aktuell);
            ++gegangen;
            if (beobachter) {
                Suchzug zug;
                zug.Kante = k;
                zug.Schritt = {kantenindex.BuchstabeVon(aktuell), kantenindex.BuchstabeVon(dort)};
                Melde(*beobachter, zug, spur, kantenindex);
            }
            aktuell = dort;
        } else {
            if (beobachter) {
                Suchzug zug;
                zug.Art = Zugart::Festgefahren;
                zug.Bei = kantenindex.BuchstabeVon(aktuell);
                Melde(*beobachter, zug, spur, kantenindex);
            }
            const int drehungen =
                spur.DrehungenBis([&](Spur::Schritt s) { return ausgaenge.HatFreie(s.nach); });
            if (drehungen == 0) {
                W.Anzahl = 0;
                return false;
            }
            spur.RotiereLinks(drehungen);
            aktuell = spur.Letzter().nach;
            if (beobachter) {
                Suchzug zug;
                zug.Art = Zugart::Drehung;
                zug.Bei = kantenindex.BuchstabeVon(aktuell);
                zug.Drehungen = drehungen;
                Melde(*beobachter, zug, spur, kantenindex);
            }
        }
    }
    Uebertrage(spur, kantenindex, W);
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
    const Kantenindex kantenindex(G);
    // Hierholzer's walk: go on while the current letter has an unwalked arrow out; when
    // stuck, the step that led here is final and is set aside, from the end backwards.
    std::array<BuchstabenId, MaxKanten + 1> stapel{};
    std::array<int, MaxKanten + 1> kanteDahin{};
    Ausgaenge ausgaenge(kantenindex);
    int hoehe = 0;
    int fertig = 0;
    stapel[hoehe++] = static_cast<BuchstabenId>(kantenindex.IdVon(d.Start));
    while (hoehe > 0) {
        const BuchstabenId hier = stapel[hoehe - 1];
        if (const int k = ausgaenge.HoechsteFreie(hier); k >= 0) {
            ausgaenge.Benutze(k, hier);
            kanteDahin[hoehe] = k;
            stapel[hoehe++] = kantenindex.Ende(k);
        } else if (--hoehe > 0) {
            W.Schritte[fertig] = {kantenindex.BuchstabeVon(stapel[hoehe - 1]),
                                  kantenindex.BuchstabeVon(hier)};
            W.KanteJeSchritt[fertig++] = kanteDahin[hoehe];
        }
    }
    std::reverse(W.Schritte.begin(), W.Schritte.begin() + fertig);
    std::reverse(W.KanteJeSchritt.begin(), W.KanteJeSchritt.begin() + fertig);
    // Cannot fall short for one piece; checked so that a broken promise shows as "no path".
    W.Anzahl = fertig == kantenindex.AnzKanten() ? fertig : 0;
    return W.Anzahl > 0;
}

}  // namespace eulerkreis
