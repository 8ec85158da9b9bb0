// Feeds the core arbitrary lists of lines, arbitrary raw records and arbitrary files, and
// checks what must always hold: no undefined behaviour, a bounded run, the test and the
// search agree, every circuit found walks each edge exactly once and comes back to its
// start, a file that opens is written so that it opens to the same content again, and an
// edit of lists that read leaves lists that read.
// An input that begins with '~' is a .euler file (the bytes after the '~').
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "graph/bearbeitung.h"
#include "graph/datei.h"
#include "graph/graph.h"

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

// Lists that read still read after any edit, and the edit does what it says.
void PruefeBearbeitungen(const Zeilen& knoten, const Zeilen& kanten) {
    const auto liest = [](const Zeilen& kn, const Zeilen& ka) {
        TGraph g;
        return LiesGraph(kn, ka, g).Ok();
    };
    const auto danach = [&](const TBearbeitung& b) {
        Zeilen kn = knoten;
        Zeilen ka = kanten;
        WendeAn(b.Aenderungen, kn, ka);
        Pruefe(liest(kn, ka));
        return std::pair{kn, ka};
    };
    const TBearbeitung neu = NeuerKnoten(knoten, kanten);
    if (!neu.Abgelehnt()) {
        Pruefe(neu.Aenderungen.size() == 1);
        const auto [kn, ka] = danach(neu);
        Pruefe(FreierBuchstabe(kn, ka) != neu.NeuerBuchstabe);
    }
    TGraph g;
    Pruefe(LiesGraph(knoten, kanten, g).Ok());
    for (int i = 0; i < g.AnzKnoten; ++i) {
        const Buchstabe x = g.Knoten[i];
        const auto [kn, ka] = danach(EntferneKnoten(knoten, kanten, x));
        TGraph ohne;
        Pruefe(LiesGraph(kn, ka, ohne).Ok());
        for (int k = 0; k < ohne.AnzKanten; ++k) {
            Pruefe(ohne.Kanten[k].Anfang != x && ohne.Kanten[k].Ende != x);
        }
        Pruefe(std::find(ohne.Knoten.begin(), ohne.Knoten.begin() + ohne.AnzKnoten, x) ==
               ohne.Knoten.begin() + ohne.AnzKnoten);
        const TBearbeitung kante = NeueKante(kanten, x, g.Knoten[0]);
        if (!kante.Abgelehnt()) {
            danach(kante);
        }
    }
    if (g.AnzKanten > 0) {
        const auto [kn, ka] = danach(EntferneKante(kanten, g.AnzKanten - 1));
        Pruefe(ka.size() == kanten.size() - 1);
    }
}

void PruefeDatei(std::string_view bytes) {
    const auto gelesen = LiesDatei(bytes);
    if (const auto* fehler = std::get_if<TDateiFehler>(&gelesen)) {
        Pruefe(!fehler->Text.empty());
        Pruefe(fehler->Zeile >= 0 &&
               fehler->Zeile <= 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')));
        return;
    }
    const TDateiInhalt& inhalt = std::get<TDateiInhalt>(gelesen);
    TGraph g;
    Pruefe(LiesGraph(inhalt.Knoten, inhalt.Kanten, g).Ok());
    const std::string geschrieben = SchreibeDatei(inhalt);
    const auto wieder = LiesDatei(geschrieben);
    Pruefe(std::holds_alternative<TDateiInhalt>(wieder));
    Pruefe(std::get<TDateiInhalt>(wieder) == inhalt);
    Pruefe(SchreibeDatei(std::get<TDateiInhalt>(wieder)) == geschrieben);
    PruefeBearbeitungen(inhalt.Knoten, inhalt.Kanten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == '~') {
        PruefeDatei({reinterpret_cast<const char*>(data) + 1, size - 1});
        return 0;
    }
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
    return 0;
}
