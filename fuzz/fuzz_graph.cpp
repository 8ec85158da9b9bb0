// Feeds the core arbitrary lists of lines, and arbitrary raw records, and checks what
// must always hold: no undefined behaviour, a bounded run, the test, the search and the
// diagnosis agree, every circuit found walks each edge exactly once (the edge its step
// names) and comes back to its start, every Euler path runs between the two odd letters,
// the moves an observer of the search sees replay to the trail it returns, and the
// warnings about typing slips name real lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "graph/hinweise.h"
#include "graph/suchzug.h"

using namespace eulerkreis;

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) {
        __builtin_trap();
    }
}

// Mostly letters from a small Alphabet, so that edges meet; sometimes any code point.
char32_t Zeichen(FuzzedDataProvider& daten) {
    static constexpr char32_t Alphabet[] = U"ABCDEaÄ-\t\0";
    if (daten.ConsumeBool()) {
        return daten.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
    }
    return Alphabet[daten.ConsumeIntegralInRange<std::size_t>(0, std::size(Alphabet) - 1)];
}

Zeilen ZufallsZeilen(FuzzedDataProvider& daten, int hoechstens) {
    Zeilen zeilen(daten.ConsumeIntegralInRange<int>(0, hoechstens));
    for (auto& zeile : zeilen) {
        zeile.resize(daten.ConsumeIntegralInRange<std::size_t>(0, 3));
        std::generate(zeile.begin(), zeile.end(), [&] { return Zeichen(daten); });
    }
    return zeilen;
}

// Each step walks the edge it names, between that edge's letters, each edge once.
void PruefeKantenJeSchritt(const TGraph& g, const TWeg& w) {
    const int kanten = KantenImGraph(g);
    Pruefe(w.Anzahl == kanten);
    bool benutzt[MaxKanten] = {};
    for (int i = 0; i < w.Anzahl; ++i) {
        const int k = w.KanteJeSchritt[i];
        Pruefe(k >= 0 && k < kanten && !benutzt[k]);
        benutzt[k] = true;
        const TSchritt s = w.Schritte[i];
        const TKante e = g.Kanten[k];
        Pruefe((e.Anfang == s.Von && e.Ende == s.Nach) || (e.Anfang == s.Nach && e.Ende == s.Von));
    }
}

bool GleicheWege(const TWeg& a, const TWeg& b) {
    if (a.Anzahl != b.Anzahl) {
        return false;
    }
    for (int i = 0; i < a.Anzahl; ++i) {
        if (a.Schritte[i].Von != b.Schritte[i].Von || a.Schritte[i].Nach != b.Schritte[i].Nach ||
            a.KanteJeSchritt[i] != b.KanteJeSchritt[i]) {
            return false;
        }
    }
    return true;
}

// Replays each move on its own copy of the trail and compares it with the snapshot.
struct Nachspielen final : Suchbeobachter {
    TWeg weg;
    void Zug(const Suchzug& zug) override {
        switch (zug.Art) {
            case Zugart::Schritt:
                Pruefe(weg.Anzahl < MaxSchritte);
                weg.Schritte[weg.Anzahl] = zug.Schritt;
                weg.KanteJeSchritt[weg.Anzahl++] = zug.Kante;
                break;
            case Zugart::Festgefahren:
                Pruefe(weg.Anzahl == 0 || zug.Bei == weg.Schritte[weg.Anzahl - 1].Nach);
                break;
            case Zugart::Drehung:
                Pruefe(zug.Drehungen >= 1 && zug.Drehungen < weg.Anzahl);
                std::rotate(weg.Schritte.begin(), weg.Schritte.begin() + zug.Drehungen,
                            weg.Schritte.begin() + weg.Anzahl);
                std::rotate(weg.KanteJeSchritt.begin(), weg.KanteJeSchritt.begin() + zug.Drehungen,
                            weg.KanteJeSchritt.begin() + weg.Anzahl);
                Pruefe(zug.Bei == weg.Schritte[weg.Anzahl - 1].Nach);
                break;
        }
        Pruefe(GleicheWege(zug.Weg, weg));
    }
};

void PruefeEulerkreisEigenschaften(const TGraph& g) {
    TWeg w;
    w.Anzahl = -1;
    const bool gefunden = SucheEulerkreis(g, w);
    Pruefe(gefunden == PruefeEulerkreis(g));

    Nachspielen nachspielen;
    TWeg beobachtet;
    Pruefe(SucheEulerkreis(g, beobachtet, &nachspielen) == gefunden);
    Pruefe(GleicheWege(beobachtet, w));
    if (!gefunden) {
        Pruefe(w.Anzahl == 0);
        return;
    }
    Pruefe(GleicheWege(nachspielen.weg, w));
    PruefeKantenJeSchritt(g, w);
    for (int i = 0; i < w.Anzahl; ++i) {
        Pruefe(w.Schritte[i].Nach == w.Schritte[(i + 1) % w.Anzahl].Von);
    }
    Pruefe(WegAlsText(w).size() == 3 * static_cast<std::size_t>(w.Anzahl));
}

void PruefeDiagnose(const TGraph& g) {
    const Diagnose d = DiagnoseEulerkreis(g);
    Pruefe(d.HatEulerkreis() == PruefeEulerkreis(g));
    const int kanten = KantenImGraph(g);
    int grade = 0;
    for (const Knotenbefund& k : d.Knoten) {
        grade += k.Grad;
    }
    Pruefe(grade == 2 * kanten);
    Pruefe(static_cast<int>(d.TeilDerKante.size()) == kanten);
    Pruefe(std::all_of(d.TeilDerKante.begin(), d.TeilDerKante.end(),
                       [&](int t) { return t >= 0 && t < d.AnzTeile; }));
    Pruefe(!Befundtext(g).empty());

    TWeg w;
    w.Anzahl = -1;
    const std::vector<Buchstabe> ungerade = d.UngeradeBuchstaben();
    const bool gefunden = SucheEulerweg(g, w);
    Pruefe(gefunden == (ungerade.size() == 2 && d.AnzTeile == 1));
    if (!gefunden) {
        Pruefe(w.Anzahl == 0);
        return;
    }
    PruefeKantenJeSchritt(g, w);
    Pruefe(w.Schritte[0].Von == ungerade[0] && w.Schritte[w.Anzahl - 1].Nach == ungerade[1]);
    for (int i = 0; i + 1 < w.Anzahl; ++i) {
        Pruefe(w.Schritte[i].Nach == w.Schritte[i + 1].Von);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider daten(data, size);
    if (daten.ConsumeBool()) {
        // A record as other code might fill it: any counts, any letters.
        TGraph roh;
        const auto bytes = daten.ConsumeBytes<std::uint8_t>(sizeof roh);
        if (!bytes.empty()) {
            std::memcpy(&roh, bytes.data(), bytes.size());
        }
        PruefeEulerkreisEigenschaften(roh);
        PruefeDiagnose(roh);
        return 0;
    }
    const Zeilen knoten = ZufallsZeilen(daten, 14);
    const Zeilen kanten = ZufallsZeilen(daten, 110);
    TGraph g;
    const LeseErgebnis ergebnis = LiesGraph(knoten, kanten, g);
    if (!ergebnis.Ok()) {
        Pruefe(!Fehlertext(ergebnis).empty());
        Pruefe(ergebnis.Zeile >= 1);
        return 0;
    }
    Pruefe(g.AnzKnoten <= MaxKnoten && g.AnzKanten <= MaxKanten);
    PruefeEulerkreisEigenschaften(g);
    PruefeDiagnose(g);
    // Warnings name only lines that exist and are not empty, each once, in order.
    for (const Hinweis& h : FindeHinweise(knoten, kanten)) {
        const Zeilen& liste = h.InListe == Liste::Knoten ? knoten : kanten;
        Pruefe(!h.Zeilen.empty() && std::is_sorted(h.Zeilen.begin(), h.Zeilen.end()));
        Pruefe(std::adjacent_find(h.Zeilen.begin(), h.Zeilen.end()) == h.Zeilen.end());
        for (const int z : h.Zeilen) {
            Pruefe(z >= 1 && z <= static_cast<int>(liste.size()) && !liste[z - 1].empty());
        }
        Pruefe(!Hinweistext(h).empty());
    }
    return 0;
}
