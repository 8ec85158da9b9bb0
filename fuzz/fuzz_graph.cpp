// Feeds the core arbitrary lists of lines, and arbitrary raw records, and checks what
// must always hold: no undefined behaviour, a bounded run, the test and the search agree,
// every circuit found walks each edge exactly once and comes back to its start, and the
// warnings about typing slips name real lines.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "graph/graph.h"
#include "graph/hinweise.h"

using namespace eulerkreis;

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) {
        __builtin_trap();
    }
}

// Mostly letters from a small alphabet, so that edges meet; sometimes any code point.
char32_t Zeichen(FuzzedDataProvider& daten) {
    static constexpr char32_t alphabet[] = U"ABCDEaÄ-\t\0";
    if (daten.ConsumeBool()) {
        return daten.ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
    }
    return alphabet[daten.ConsumeIntegralInRange<std::size_t>(0, std::size(alphabet) - 1)];
}

Zeilen ZufallsZeilen(FuzzedDataProvider& daten, int hoechstens) {
    Zeilen zeilen(daten.ConsumeIntegralInRange<int>(0, hoechstens));
    for (auto& zeile : zeilen) {
        zeile.resize(daten.ConsumeIntegralInRange<std::size_t>(0, 3));
        std::generate(zeile.begin(), zeile.end(), [&] { return Zeichen(daten); });
    }
    return zeilen;
}

void PruefeEulerkreisEigenschaften(const TGraph& g) {
    TWeg w;
    w.Anzahl = -1;
    const bool gefunden = SucheEulerkreis(g, w);
    Pruefe(gefunden == PruefeEulerkreis(g));
    if (!gefunden) {
        Pruefe(w.Anzahl == 0);
        return;
    }
    const int kanten = std::clamp<int>(g.AnzKanten, 0, MaxKanten);
    Pruefe(w.Anzahl == kanten);
    bool benutzt[MaxKanten] = {};
    for (int i = 0; i < w.Anzahl; ++i) {
        const TSchritt s = w.Schritte[i];
        Pruefe(s.Nach == w.Schritte[(i + 1) % w.Anzahl].Von);
        bool gefundenKante = false;
        for (int k = 0; k < kanten && !gefundenKante; ++k) {
            const TKante e = g.Kanten[k];
            if (!benutzt[k] && ((e.Anfang == s.Von && e.Ende == s.Nach) ||
                                (e.Anfang == s.Nach && e.Ende == s.Von))) {
                benutzt[k] = gefundenKante = true;
            }
        }
        Pruefe(gefundenKante);
    }
    Pruefe(WegAlsText(w).size() == 3 * static_cast<std::size_t>(w.Anzahl));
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
