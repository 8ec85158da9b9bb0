// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Feeds the core arbitrary lists of lines, arbitrary raw records and arbitrary files, and
// checks what must always hold: no undefined behaviour, a bounded run, the test, the search
// and the diagnosis agree, every circuit found walks each edge exactly once (the edge its
// step names) and comes back to its start, every Euler path runs between the two odd
// letters, the moves an observer of the search sees replay to the trail it returns, a file
// that opens keeps each of its comment lines and is written so that it opens to the same
// content again, comments included, any lists (read or not) are written as a file that
// opens to them again, an edit of lists that read leaves lists that read,
// and the warnings about typing slips name real lines. On the same graphs, random moves
// of the practice mode and presses of the playback must keep their state whole.
// An input that begins with '~' is a .euler file (the bytes after the '~').
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graph/ablauf.h"
#include "graph/bearbeitung.h"
#include "graph/datei.h"
#include "graph/diagnose.h"
#include "graph/graph.h"
#include "graph/hinweise.h"
#include "graph/suchzug.h"
#include "graph/texte.h"
#include "graph/uebung.h"
#include "graph/zeilentext.h"
#include "sprache/befund.h"
#include "sprache/dateifehler.h"
#include "sprache/uebungssaetze.h"
#include "sprache/wiedergabe.h"

using namespace eulerkreis;

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) {
        __builtin_trap();
    }
}

// Mostly letters from a small Alphabet, so that edges meet; sometimes any code point.
char32_t Zeichen(FuzzedDataProvider& daten) {
    static constexpr char32_t Alphabet[] = U"ABCDEaÄ-\t\0[#\\\r\n\u2028\u2029\u0085\u0308\u202E";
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
    Pruefe(!sprache::Befundtext(g).isEmpty());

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

// Lists that read still read after any edit, and the edit does what it says.
void PruefeBearbeitungen(const Zeilen& knoten, const Zeilen& kanten) {
    const auto liest = [](const Zeilen& kn, const Zeilen& ka) {
        TGraph g;
        return LiesGraph(kn, ka, g).Ok();
    };
    const auto danach = [&](const Listenbearbeitung& b) {
        Zeilen kn = knoten;
        Zeilen ka = kanten;
        WendeAn(b.Aenderungen, kn, ka);
        Pruefe(liest(kn, ka));
        return std::pair{kn, ka};
    };
    const Listenbearbeitung neu = NeuerKnoten(knoten, kanten);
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
        const Listenbearbeitung kante = NeueKante(kanten, x, g.Knoten[0]);
        if (!kante.Abgelehnt()) {
            danach(kante);
        }
    }
    if (g.AnzKanten > 0) {
        const auto [kn, ka] = danach(EntferneKante(kanten, g.AnzKanten - 1));
        Pruefe(ka.size() == kanten.size() - 1);
    }
}

// The lines that begin with '#': a comment each, wherever it stands.
std::size_t Kommentarzeilen(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    std::size_t anzahl = bytes.starts_with('#') ? 1 : 0;
    for (std::size_t i = bytes.find('\n'); i != std::string_view::npos;
         i = bytes.find('\n', i + 1)) {
        anzahl += bytes.substr(i + 1).starts_with('#') ? 1 : 0;
    }
    return anzahl;
}

void PruefeDatei(std::string_view bytes) {
    const auto gelesen = LiesDatei(bytes, Pfeilabteilung::Lesen);
    if (const auto* fehler = std::get_if<Dateifehler>(&gelesen)) {
        // A fault of the whole file names no line, every other fault its line; a list's line
        // is told at the file's line.
        using enum Dateifehlerart;
        const Dateifehlerart art = fehler->Art;
        const bool ganzeDatei = art == DateiZuGross || art == FehlendeAbteilung ||
                                art == ListeZuLang || art == KommentareZuGross ||
                                art == ZuVieleOrte;
        Pruefe(ganzeDatei == (fehler->Zeile == 0));
        Pruefe(art != ListenzeileZuLang && art != ListenzeileNullzeichen);
        Pruefe(!sprache::Dateifehlertext(*fehler).isEmpty());
        Pruefe(fehler->Zeile >= 0 &&
               fehler->Zeile <= 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')));
        return;
    }
    const Dateiinhalt& inhalt = std::get<Dateiinhalt>(gelesen);
    // The lists as typed, whether they read yet or not, and within what a file holds.
    Pruefe(!PruefeGrenzen(inhalt));
    const auto gekennzeichnet = static_cast<std::size_t>(
        std::count_if(inhalt.Kommentare.begin(), inhalt.Kommentare.end(),
                      [](const Kommentar& k) { return k.Text.starts_with(U'#'); }));
    const std::string geschrieben = SchreibeDatei(inhalt);
    // Only the program's own header line, alone, reads as no comment.
    Pruefe(gekennzeichnet == Kommentarzeilen(bytes) ||
           (gekennzeichnet == 0 && Kommentarzeilen(bytes) == 1));
    Pruefe(Kommentarzeilen(geschrieben) == std::max<std::size_t>(gekennzeichnet, 1));
    const auto wieder = LiesDatei(geschrieben, Pfeilabteilung::Lesen);
    Pruefe(std::holds_alternative<Dateiinhalt>(wieder));
    Pruefe(std::get<Dateiinhalt>(wieder) == inhalt);
    Pruefe(SchreibeDatei(std::get<Dateiinhalt>(wieder)) == geschrieben);
    Pruefe(geschrieben.size() <= MaxDateigroesse);
    TGraph g;
    if (LiesGraph(inhalt.Knoten, inhalt.Kanten, g).Ok()) {
        PruefeBearbeitungen(inhalt.Knoten, inhalt.Kanten);
    }
}

// The walk stays one trail of distinct edges from the start, and the judgements hold.
void PruefeUebungsstand(const Uebung& u) {
    const auto& kanten = u.Kanten();
    const auto& schritte = u.Schritte();
    Pruefe(kanten.size() == schritte.size());
    Pruefe(u.GegangeneKanten().count() == kanten.size());
    Pruefe(u.AnzUebrig() >= 0);
    Pruefe(u.AlsKette().size() == 3 * schritte.size());
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const TKante& e = u.Graph().Kanten[kanten[i]];
        const TSchritt s = schritte[i];
        Pruefe(u.GegangeneKanten()[kanten[i]]);
        Pruefe(s.Von == (i == 0 ? u.Start() : schritte[i - 1].Nach));
        Pruefe((e.Anfang == s.Von && e.Ende == s.Nach) ||
               (!u.Pfeile() && e.Anfang == s.Nach && e.Ende == s.Von));
    }
    Pruefe(u.Hier() == (schritte.empty() ? u.Start() : schritte.back().Nach));
    const Stand stand = u.Zustand();
    Pruefe((stand == Stand::Eulerkreis || stand == Stand::Eulerweg) ==
           (u.AnzUebrig() == 0 && stand != Stand::OhneStart));
    Pruefe(stand != Stand::Eulerkreis || u.Hier() == u.Start());
    if (const int tipp = u.Tipp(); tipp >= 0) {
        Pruefe(u.Pruefe(tipp) == Urteil::Erlaubt);
    }
    Pruefe(!sprache::Standtext(u).isEmpty() && !sprache::Tipptext(u).isEmpty());
}

void PruefeUebung(const TGraph& g, FuzzedDataProvider& daten) {
    Uebung u(g, daten.ConsumeBool());
    const int anzKanten = KantenImGraph(g);
    for (int zug = 0; zug < 200 && daten.remaining_bytes() > 0; ++zug) {
        switch (daten.ConsumeIntegralInRange<int>(0, 3)) {
            case 0: {
                const Buchstabe start =
                    anzKanten > 0 && daten.ConsumeBool()
                        ? g.Kanten[daten.ConsumeIntegralInRange<int>(0, anzKanten - 1)].Ende
                        : Zeichen(daten);
                const std::u32string vorher = u.AlsKette();
                if (!u.Beginne(start)) {
                    Pruefe(u.AlsKette() == vorher &&
                           !sprache::KeinStarttext(start, u.Pfeile()).isEmpty());
                }
                break;
            }
            case 1:
                u.Zurueck();
                break;
            default: {
                const int kante = daten.ConsumeIntegralInRange<int>(-1, anzKanten);
                const Urteil erwartet = u.Pruefe(kante);
                const std::size_t vorher = u.Kanten().size();
                Pruefe(u.Gehe(kante) == erwartet);
                const bool zieht = erwartet == Urteil::Erlaubt || erwartet == Urteil::Warnung;
                Pruefe(u.Kanten().size() == vorher + (zieht ? 1 : 0));
                Pruefe(sprache::Urteilstext(u, erwartet, kante).isEmpty() ==
                       (erwartet == Urteil::Erlaubt));
                break;
            }
        }
        PruefeUebungsstand(u);
    }
}

void PruefeAblauf(FuzzedDataProvider& daten) {
    Ablauf a(daten.ConsumeIntegralInRange<int>(-1, MaxSchritte + 1));
    for (int druck = 0; druck < 50 && daten.remaining_bytes() > 0; ++druck) {
        switch (daten.ConsumeIntegralInRange<int>(0, 6)) {
            case 0:
                a.ZumAnfang();
                break;
            case 1:
                a.Zurueck();
                break;
            case 2:
                a.Weiter();
                break;
            case 3:
                a.ZumEnde();
                break;
            case 4:
                a.SpieleOderHalte();
                break;
            case 5:
                a.SetzeStufe(daten.ConsumeIntegral<int>());
                break;
            default:
                a.Tick();
                break;
        }
        Pruefe(a.Aktuell() >= 0 && a.Aktuell() < std::max(a.AnzBilder(), 1));
        Pruefe(!a.Spielt() || !a.AmEnde());
        Pruefe(a.MsProBild() > 0);
    }
}

// Every frame of the search replay has its line, and the last shows the trail returned.
void PruefeSuchbilder(const TGraph& g) {
    const std::vector<Suchzug> zuege = ZeichneSucheAuf(g);
    for (int bild = 0; bild < BilderVonSuche(zuege); ++bild) {
        Pruefe(!sprache::Suchtext(zuege, bild).isEmpty());
    }
    TWeg w;
    if (SucheEulerkreis(g, w)) {
        Pruefe(WegAlsText(WegImSuchbild(zuege, BilderVonSuche(zuege) - 1)) == WegAlsText(w));
    }
}

}  // namespace

// Any lists, as a list holds them once their line breaks are read (a list line holds none)
// and a code point that is no character (a surrogate) is the replacement character:
// what may be written opens to the same lists, and what is refused is refused before
// anything is written, never on opening.
void PruefeListenImDateiKreis(const Zeilen& knoten, const Zeilen& kanten) {
    const auto alsListe = [](const Zeilen& zeilen) {
        Zeilen liste;
        for (const std::u32string& zeile : zeilen) {
            for (std::u32string& stueck : InZeilen(zeile)) {
                std::replace_if(
                    stueck.begin(), stueck.end(),
                    [](char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }, U'\uFFFD');
                liste.push_back(std::move(stueck));
            }
        }
        return liste;
    };
    const Dateiinhalt inhalt{alsListe(knoten), alsListe(kanten), {}};
    if (PruefeGrenzen(inhalt)) {
        return;
    }
    const auto gelesen = LiesDatei(SchreibeDatei(inhalt));
    Pruefe(std::holds_alternative<Dateiinhalt>(gelesen));
    Pruefe(std::get<Dateiinhalt>(gelesen) == inhalt);
}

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
        PruefeDiagnose(roh);
        PruefeUebung(roh, daten);
        return 0;
    }
    const Zeilen knoten = ZufallsZeilen(daten, 14);
    const Zeilen kanten = ZufallsZeilen(daten, 110);
    PruefeListenImDateiKreis(knoten, kanten);
    TGraph g;
    const LeseErgebnis ergebnis = LiesGraph(knoten, kanten, g);
    if (!ergebnis.Ok()) {
        Pruefe(!sprache::Fehlertext(ergebnis).isEmpty());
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
        Pruefe(!sprache::Hinweistext(h).isEmpty());
    }
    PruefeUebung(g, daten);
    PruefeAblauf(daten);
    PruefeSuchbilder(g);
    return 0;
}
