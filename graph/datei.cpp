// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Reading and writing .euler files.
#include "graph/datei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "graph/zeichen.h"
#include "graph/zeilentext.h"

namespace eulerkreis {

namespace {

constexpr std::u32string_view KopfKnoten = U"[Knoten]";
constexpr std::u32string_view KopfKanten = U"[Kanten]";
// The edge list of a file whose edges are arrows: a version that reads no arrows refuses
// the file for this head instead of reading them as edges.
constexpr std::u32string_view KopfPfeile = U"[Pfeile]";
constexpr std::u32string_view KopfLage = U"[Lage]";
constexpr std::u32string_view EigeneKopfzeile =
    U"# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)";
constexpr int Stellen = 10000;  // a place is kept in ten-thousandths

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::optional<std::u32string> AlsUtf32(std::string_view bytes) {
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const int folgende = b < 0x80             ? 0
                             : (b & 0xE0) == 0xC0 ? 1
                             : (b & 0xF0) == 0xE0 ? 2
                             : (b & 0xF8) == 0xF0 ? 3
                                                  : -1;
        if (folgende < 0 || i + folgende >= bytes.size()) {
            return std::nullopt;
        }
        char32_t c = folgende == 0 ? b : b & (0x3F >> folgende);
        for (int k = 1; k <= folgende; ++k) {
            const auto f = static_cast<unsigned char>(bytes[i + k]);
            if ((f & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = (c << 6) | (f & 0x3F);
        }
        static constexpr std::array<char32_t, 4> kleinste{0, 0x80, 0x800, 0x10000};
        if (c < kleinste[folgende] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return std::nullopt;
        }
        text.push_back(c);
        i += folgende + 1;
    }
    return text;
}

void AlsUtf8(std::u32string_view text, std::string& bytes) {
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

bool IstLeer(char32_t c) {
    return c == U' ' || c == U'\t';
}

// The ten-thousandths a number stands for, a five in the fifth decimal rounded up
// ("0.12345" is 1235), taken from its digits, not from the nearest double, so that no
// binary rounding decides. The text is one from_chars took, at most 1, so at most 10000.
int Zehntausendstel(std::string_view zahl) {
    if (zahl.starts_with('-')) {
        zahl.remove_prefix(1);  // only "-0" and the like reach here
    }
    long long exponent = 0;
    if (const std::size_t e = zahl.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view hoch = zahl.substr(e + 1);
        zahl = zahl.substr(0, e);
        const bool negativ = hoch.starts_with('-');
        if (negativ || hoch.starts_with('+')) {
            hoch.remove_prefix(1);
        }
        for (const char c : hoch) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL);
        }
        exponent = negativ ? -exponent : exponent;
    }
    std::string ziffern;
    for (const char c : zahl) {
        if (c == '.') {
            exponent -= static_cast<long long>(zahl.size() - zahl.find('.') - 1);
        } else if (c != '0' || !ziffern.empty()) {
            ziffern.push_back(c);
        }
    }
    // The value is ziffern * 10^(exponent + 4) ten-thousandths.
    const long long verschiebung = exponent + 4;
    const auto laenge = static_cast<long long>(ziffern.size());
    if (ziffern.empty() || -verschiebung > laenge) {
        return 0;
    }
    if (laenge + verschiebung > 5) {
        return Stellen;
    }
    const auto ganz = static_cast<std::size_t>(laenge + std::min(verschiebung, 0LL));
    int wert = 0;
    for (std::size_t i = 0; i < ganz; ++i) {
        wert = wert * 10 + (ziffern[i] - '0');
    }
    for (long long i = 0; i < verschiebung; ++i) {
        wert *= 10;
    }
    if (ganz < ziffern.size() && ziffern[ganz] >= '5') {
        ++wert;
    }
    return std::min(wert, Stellen);
}

// One number 0..1 with a decimal point, kept to four decimals; the text is ASCII or it is
// no number.
std::optional<double> Zahl01(std::u32string_view text) {
    std::string ascii;
    for (const char32_t c : text) {
        if (c >= 0x80) {
            return std::nullopt;
        }
        ascii.push_back(static_cast<char>(c));
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), wert,
                                                std::chars_format::general);
    if (fehler != std::errc{} || ende != ascii.data() + ascii.size() || !(wert >= 0 && wert <= 1)) {
        return std::nullopt;
    }
    return static_cast<double>(Zehntausendstel(ascii)) / Stellen;
}

// "A 0.25 0.5": the letter, then two numbers, each after spaces or tabs.
std::optional<Ort> LiesOrt(std::u32string_view zeile) {
    if (zeile.size() < 2 || detail::IstSteuerzeichen(zeile[0]) || !IstLeer(zeile[1])) {
        return std::nullopt;
    }
    std::vector<std::u32string_view> teile;
    for (std::size_t i = 1; i < zeile.size();) {
        while (i < zeile.size() && IstLeer(zeile[i])) {
            ++i;
        }
        const std::size_t anfang = i;
        while (i < zeile.size() && !IstLeer(zeile[i])) {
            ++i;
        }
        if (i > anfang) {
            teile.push_back(zeile.substr(anfang, i - anfang));
        }
    }
    if (teile.size() != 2) {
        return std::nullopt;
    }
    const auto x = Zahl01(teile[0]);
    const auto y = Zahl01(teile[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Ort{zeile[0], *x, *y};
}

// A header may carry spaces at its end, which nobody sees in an editor.
std::u32string_view OhneLeerAmEnde(std::u32string_view zeile) {
    while (!zeile.empty() && IstLeer(zeile.back())) {
        zeile.remove_suffix(1);
    }
    return zeile;
}

Abteilung AlsAbteilung(std::u32string_view kopf) {
    return kopf == KopfKnoten   ? Abteilung::Knoten
           : kopf == KopfKanten ? Abteilung::Kanten
           : kopf == KopfPfeile ? Abteilung::Kanten
           : kopf == KopfLage   ? Abteilung::Lage
                                : Abteilung::Keine;
}

std::u32string_view OhneSchutz(std::u32string_view zeile) {
    if (!zeile.empty() && zeile[0] == U'\\') {
        zeile.remove_prefix(1);
    }
    return zeile;
}

bool BrauchtSchutz(std::u32string_view zeile) {
    return !zeile.empty() && (zeile[0] == U'[' || zeile[0] == U'#' || zeile[0] == U'\\');
}

// One list while it is read: its lines with their line numbers in the file, and the empty
// lines seen since its last line with text, which count only if more text follows.
struct Dateiliste {
    Zeilen zeilen;
    std::vector<int> dateizeilen;
    std::vector<int> offeneLeere;

    void Leer(int nummer) { offeneLeere.push_back(nummer); }
    void Zeile(std::u32string_view text, int nummer) {
        for (const int leer : offeneLeere) {
            zeilen.emplace_back();
            dateizeilen.push_back(leer);
        }
        offeneLeere.clear();
        zeilen.emplace_back(text);
        dateizeilen.push_back(nummer);
    }
};

// The comment and empty lines since the last other line, each noted with the section's
// lines above it so far (a list's open empty lines included, which count once text
// follows), until the next line says where the stretch belongs.
struct Strecke {
    std::vector<Kommentar> zeilen;
    bool mitKommentar = false;

    void Merke(Abteilung in, std::size_t vor, std::u32string_view text) {
        zeilen.push_back({in, vor, std::u32string(text)});
        mitKommentar = mitKommentar || !text.empty();
    }
    // A list line follows: the empty lines were list lines, the comments stay between.
    void InDerListe(std::vector<Kommentar>& kommentare) {
        for (Kommentar& k : zeilen) {
            if (!k.Text.empty()) {
                kommentare.push_back(std::move(k));
            }
        }
        Leere();
    }
    // A place, a header or the end of the file follows: the stretch stands as it is.
    void Ganz(std::size_t vor, std::vector<Kommentar>& kommentare) {
        if (mitKommentar) {
            for (Kommentar& k : zeilen) {
                k.Vor = vor;
                kommentare.push_back(std::move(k));
            }
        }
        Leere();
    }
    void Leere() {
        zeilen.clear();
        mitKommentar = false;
    }
};

// The reading of one file, line by line: the lists, the places, the comments where they
// stood and the order of the sections. Each step returns the file's first fault.
class Leser {
public:
    explicit Leser(Pfeilabteilung pfeile) : pfeileLesen_(pfeile == Pfeilabteilung::Lesen) {}

    // A line of the file as text: a header, or a line of the section it is in.
    std::optional<Dateifehler> Zeile(int nummer, std::u32string_view zeile) {
        if (zeile.starts_with(U'[')) {
            return Kopf(nummer, OhneLeerAmEnde(zeile));
        }
        switch (abteilung_) {
            case Abteilung::Keine:
                if (!zeile.empty() && !zeile.starts_with(U'#')) {
                    return Dateifehler{.Art = Dateifehlerart::OhneAbteilung, .Zeile = nummer};
                }
                strecke_.Merke(abteilung_, 0, zeile);
                return std::nullopt;
            case Abteilung::Knoten:
            case Abteilung::Kanten:
                Listenzeile(abteilung_ == Abteilung::Knoten ? knoten_ : kanten_, nummer, zeile);
                return std::nullopt;
            case Abteilung::Lage:
                return Ortszeile(nummer, zeile);
        }
        return std::nullopt;
    }

    // After the last line: what the file holds, or why it cannot be taken.
    std::variant<Dateiinhalt, Dateifehler> Ende() {
        strecke_.Ganz(Bisher(), kommentare_);
        if (!gesehen_[static_cast<int>(Abteilung::Knoten)]) {
            return Dateifehler{.Art = Dateifehlerart::FehlendeAbteilung,
                               .Kopf = std::u32string(KopfKnoten)};
        }
        if (!gesehen_[static_cast<int>(Abteilung::Kanten)]) {
            return Dateifehler{.Art = Dateifehlerart::FehlendeAbteilung,
                               .Kopf = std::u32string(KopfKanten)};
        }
        Dateiinhalt inhalt{std::move(knoten_.zeilen), std::move(kanten_.zeilen), std::move(orte_)};
        // The line the program writes into a file without comments is none.
        if (kommentare_.size() != 1 ||
            kommentare_[0] != Kommentar{Abteilung::Keine, 0, std::u32string(EigeneKopfzeile)}) {
            inhalt.Kommentare = std::move(kommentare_);
        }
        if (reihenfolge_.size() < inhalt.Reihenfolge.size()) {
            reihenfolge_.push_back(Abteilung::Lage);
        }
        std::copy(reihenfolge_.begin(), reihenfolge_.end(), inhalt.Reihenfolge.begin());
        inhalt.Pfeile = pfeile_;
        if (auto fehler = PruefeGrenzen(inhalt)) {
            if (fehler->Zeile > 0) {
                // The list line's index, told at the line of the file.
                const Dateiliste& liste =
                    static_cast<std::size_t>(fehler->Zeile) <= inhalt.Knoten.size() ? knoten_
                                                                                    : kanten_;
                const std::size_t i = static_cast<std::size_t>(fehler->Zeile) - 1 -
                                      (&liste == &knoten_ ? 0 : inhalt.Knoten.size());
                fehler->Zeile = liste.dateizeilen[i];
                fehler->Art = Dateifehlerart::ZeileZuLang;
            }
            return *fehler;
        }
        return inhalt;
    }

private:
    std::optional<Dateifehler> Kopf(int nummer, std::u32string_view kopf) {
        const Abteilung neu = AlsAbteilung(kopf);
        if (neu == Abteilung::Keine || (kopf == KopfPfeile && !pfeileLesen_)) {
            return Dateifehler{.Art = Dateifehlerart::UnbekannteAbteilung,
                               .Zeile = nummer,
                               .Kopf = std::u32string(kopf)};
        }
        if (gesehen_[static_cast<int>(neu)]) {
            return Dateifehler{.Art = Dateifehlerart::DoppelteAbteilung,
                               .Zeile = nummer,
                               .Kopf = std::u32string(kopf)};
        }
        gesehen_[static_cast<int>(neu)] = true;
        pfeile_ = pfeile_ || kopf == KopfPfeile;
        strecke_.Ganz(Bisher(), kommentare_);
        reihenfolge_.push_back(neu);
        abteilung_ = neu;
        return std::nullopt;
    }

    void Listenzeile(Dateiliste& liste, int nummer, std::u32string_view zeile) {
        if (zeile.empty() || zeile.starts_with(U'#')) {
            strecke_.Merke(abteilung_, liste.zeilen.size() + liste.offeneLeere.size(), zeile);
            if (zeile.empty()) {
                liste.Leer(nummer);
            }
            return;
        }
        strecke_.InDerListe(kommentare_);
        // U+2029 and U+0085 break the line in the list as well.
        for (const std::u32string& stueck : InZeilen(OhneSchutz(zeile))) {
            liste.Zeile(stueck, nummer);
        }
    }

    std::optional<Dateifehler> Ortszeile(int nummer, std::u32string_view zeile) {
        if (zeile.empty() || zeile.starts_with(U'#')) {
            strecke_.Merke(abteilung_, orte_.size(), zeile);
            return std::nullopt;
        }
        const std::optional<Ort> ort = LiesOrt(OhneSchutz(zeile));
        if (!ort) {
            return Dateifehler{.Art = Dateifehlerart::FalscherOrt, .Zeile = nummer};
        }
        // A set, not a scan of the earlier lines: a large file holds thousands.
        if (!gelegt_.insert(ort->Knoten).second) {
            return Dateifehler{
                .Art = Dateifehlerart::DoppelterOrt, .Zeile = nummer, .Knoten = ort->Knoten};
        }
        strecke_.Ganz(orte_.size(), kommentare_);
        orte_.push_back(*ort);
        return std::nullopt;
    }

    // The lines of the current section so far, for a stretch that ends it.
    [[nodiscard]] std::size_t Bisher() const {
        switch (abteilung_) {
            case Abteilung::Knoten:
                return knoten_.zeilen.size();
            case Abteilung::Kanten:
                return kanten_.zeilen.size();
            case Abteilung::Lage:
                return orte_.size();
            case Abteilung::Keine:
                break;
        }
        return 0;
    }

    Dateiliste knoten_;
    Dateiliste kanten_;
    std::vector<Ort> orte_;
    std::unordered_set<Buchstabe> gelegt_;
    std::array<bool, 4> gesehen_{};
    std::vector<Abteilung> reihenfolge_;
    std::vector<Kommentar> kommentare_;
    Strecke strecke_;
    Abteilung abteilung_ = Abteilung::Keine;
    bool pfeile_ = false;
    bool pfeileLesen_;
};

}  // namespace

std::variant<Dateiinhalt, Dateifehler> LiesDatei(std::string_view bytes, Pfeilabteilung pfeile) {
    if (bytes.size() > MaxDateigroesse) {
        return Dateifehler{.Art = Dateifehlerart::DateiZuGross};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    Leser leser(pfeile);
    for (int nummer = 1; !bytes.empty(); ++nummer) {
        const std::size_t ende = bytes.find('\n');
        std::string_view roh = bytes.substr(0, ende);
        bytes.remove_prefix(ende == std::string_view::npos ? bytes.size() : ende + 1);
        if (roh.ends_with('\r')) {
            roh.remove_suffix(1);
        }
        if (roh.find('\r') != std::string_view::npos) {
            return Dateifehler{.Art = Dateifehlerart::EinzelnesCr, .Zeile = nummer};
        }
        if (roh.find('\0') != std::string_view::npos) {
            return Dateifehler{.Art = Dateifehlerart::Nullzeichen, .Zeile = nummer};
        }
        const std::optional<std::u32string> text = AlsUtf32(roh);
        if (!text) {
            return Dateifehler{.Art = Dateifehlerart::NichtUtf8, .Zeile = nummer};
        }
        if (auto fehler = leser.Zeile(nummer, *text)) {
            return *fehler;
        }
    }
    return leser.Ende();
}

namespace {

// UTF-16 code units, as the window counts.
std::size_t Einheiten(std::u32string_view zeile) {
    std::size_t n = zeile.size();
    for (const char32_t c : zeile) {
        n += c >= 0x10000 ? 1 : 0;
    }
    return n;
}

}  // namespace

std::size_t Listenzeichen(const Zeilen& zeilen) {
    std::size_t zeichen = 0;
    for (const std::u32string& zeile : zeilen) {
        zeichen += Einheiten(zeile) + 1;
    }
    return zeilen.empty() ? 0 : zeichen - 1;
}

std::optional<Dateifehler> PruefeGrenzen(const Dateiinhalt& inhalt) {
    // A line at fault is told at its index counted over both lists, nodes first.
    std::size_t index = 0;
    for (const Liste liste : {Liste::Knoten, Liste::Kanten}) {
        const Zeilen& zeilen = liste == Liste::Knoten ? inhalt.Knoten : inhalt.Kanten;
        std::size_t zeichen = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            ++index;
            const std::size_t laenge = Einheiten(zeilen[i]);
            // A NUL the list may hold (a paste) no text file holds: nothing is written that
            // would not open.
            const bool null = zeilen[i].find(U'\0') != std::u32string::npos;
            if (laenge > MaxZeilenlaenge || null) {
                return Dateifehler{.Art = null ? Dateifehlerart::ListenzeileNullzeichen
                                               : Dateifehlerart::ListenzeileZuLang,
                                   .Zeile = static_cast<int>(index),
                                   .InListe = liste,
                                   .Listenzeile = static_cast<int>(i) + 1};
            }
            zeichen += laenge + 1;
        }
        // Each line with its line break, the last one's not counted.
        if (zeichen > MaxListenzeichen + 1) {
            return Dateifehler{.Art = Dateifehlerart::ListeZuLang, .InListe = liste};
        }
    }
    std::size_t kommentarbytes = 0;
    for (const Kommentar& k : inhalt.Kommentare) {
        std::string bytes;
        AlsUtf8(k.Text, bytes);
        kommentarbytes += bytes.size() + 1;
    }
    if (kommentarbytes > MaxKommentarbytes) {
        return Dateifehler{.Art = Dateifehlerart::KommentareZuGross};
    }
    if (inhalt.Orte.size() > MaxOrte) {
        return Dateifehler{.Art = Dateifehlerart::ZuVieleOrte};
    }
    return std::nullopt;
}

namespace {

void SchreibeZeile(std::u32string_view zeile, std::string& bytes) {
    AlsUtf8(zeile, bytes);
    bytes.push_back('\n');
}

// "0.2500": the ten-thousandths the shortest form of the value stands for, as read.
void SchreibeZahl(double wert, std::string& bytes) {
    int zehntausendstel = 0;
    if (wert > 1) {
        zehntausendstel = Stellen;
    } else if (wert > 0) {
        std::array<char, 32> puffer{};
        const auto ende = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert).ptr;
        zehntausendstel = Zehntausendstel({puffer.data(), ende});
    }
    std::array<char, 8> text{};
    text[0] = static_cast<char>('0' + zehntausendstel / Stellen);
    text[1] = '.';
    for (int stelle = 5, rest = zehntausendstel % Stellen; stelle > 1; --stelle, rest /= 10) {
        text[stelle] = static_cast<char>('0' + rest % 10);
    }
    bytes.append(text.data(), 6);
}

void SchreibeOrt(const Ort& lage, std::string& bytes) {
    const std::u32string buchstabe(1, lage.Knoten);
    if (BrauchtSchutz(buchstabe)) {
        bytes.push_back('\\');
    }
    AlsUtf8(buchstabe, bytes);
    bytes.push_back(' ');
    SchreibeZahl(lage.X, bytes);
    bytes.push_back(' ');
    SchreibeZahl(lage.Y, bytes);
    bytes.push_back('\n');
}

// The index of the first of the empty lines at the end of a list: those and the lines after
// it would be taken for the gap before the next section, so they are written as '\'.
std::size_t OhneText(const Zeilen& zeilen) {
    std::size_t ohneText = zeilen.size();
    while (ohneText > 0 && zeilen[ohneText - 1].empty()) {
        --ohneText;
    }
    return ohneText;
}

// The comments of one section, by the lines above them (a stable sort keeps the file's
// order among those at one place).
std::vector<const Kommentar*> KommentareIn(Abteilung in, std::size_t anzahl,
                                           const std::vector<Kommentar>& kommentare) {
    std::vector<const Kommentar*> in_;
    for (const Kommentar& k : kommentare) {
        if (k.In == in) {
            in_.push_back(&k);
        }
    }
    std::stable_sort(in_.begin(), in_.end(), [anzahl](const auto* a, const auto* b) {
        return std::min(a->Vor, anzahl) < std::min(b->Vor, anzahl);
    });
    return in_;
}

}  // namespace

std::string SchreibeDatei(const Dateiinhalt& inhalt) {
    std::string bytes;
    if (inhalt.Kommentare.empty()) {
        SchreibeZeile(EigeneKopfzeile, bytes);
    }
    for (const Kommentar* k : KommentareIn(Abteilung::Keine, 0, inhalt.Kommentare)) {
        SchreibeZeile(k->Text, bytes);
    }
    for (std::size_t nr = 0; nr < inhalt.Reihenfolge.size(); ++nr) {
        const Abteilung abteilung = inhalt.Reihenfolge[nr];
        const Zeilen* liste = abteilung == Abteilung::Knoten   ? &inhalt.Knoten
                              : abteilung == Abteilung::Kanten ? &inhalt.Kanten
                                                               : nullptr;
        SchreibeZeile(abteilung == Abteilung::Knoten   ? KopfKnoten
                      : abteilung == Abteilung::Kanten ? (inhalt.Pfeile ? KopfPfeile : KopfKanten)
                                                       : KopfLage,
                      bytes);
        const std::size_t anzahl = liste != nullptr ? liste->size() : inhalt.Orte.size();
        const std::size_t ohneText = liste != nullptr ? OhneText(*liste) : 0;
        const std::vector<const Kommentar*> kommentare =
            KommentareIn(abteilung, anzahl, inhalt.Kommentare);
        auto kommentar = kommentare.begin();
        for (std::size_t i = 0; i < anzahl; ++i) {
            for (; kommentar != kommentare.end() && (*kommentar)->Vor == i; ++kommentar) {
                SchreibeZeile((*kommentar)->Text, bytes);
            }
            if (liste == nullptr) {
                SchreibeOrt(inhalt.Orte[i], bytes);
                continue;
            }
            if (BrauchtSchutz((*liste)[i]) || i >= ohneText) {
                bytes.push_back('\\');
            }
            SchreibeZeile((*liste)[i], bytes);
        }
        // After the last line: the comments as they stood, or else one empty line as the gap
        // before the next section.
        if (kommentar == kommentare.end() && nr + 1 < inhalt.Reihenfolge.size()) {
            bytes.push_back('\n');
        }
        for (; kommentar != kommentare.end(); ++kommentar) {
            SchreibeZeile((*kommentar)->Text, bytes);
        }
    }
    return bytes;
}

}  // namespace eulerkreis
