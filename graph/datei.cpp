// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Reading and writing .euler files.
#include "graph/datei.h"

#include <array>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "graph/texte.h"
#include "graph/zeichen.h"

namespace eulerkreis {

namespace {

constexpr std::u32string_view KopfKnoten = U"[Knoten]";
constexpr std::u32string_view KopfKanten = U"[Kanten]";
constexpr std::u32string_view KopfLage = U"[Lage]";

enum class Abteilung { Keine, Knoten, Kanten, Lage };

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

// One number 0..1 with a decimal point; the text is ASCII or it is no number.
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
    return wert;
}

// "A 0.25 0.5": the letter, then two numbers, each after spaces or tabs.
std::optional<TLage> LiesLage(std::u32string_view zeile) {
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
    return TLage{zeile[0], *x, *y};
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
struct TListe {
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

}  // namespace

std::variant<TDateiInhalt, TDateiFehler> LiesDatei(std::string_view bytes) {
    if (bytes.size() > MaxDateigroesse) {
        return TDateiFehler{0, texte::DateiZuGross()};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    TListe knoten;
    TListe kanten;
    std::vector<TLage> lagen;
    std::unordered_set<Buchstabe> gelegt;
    std::array<bool, 4> gesehen{};
    Abteilung abteilung = Abteilung::Keine;
    int nummer = 0;
    while (!bytes.empty()) {
        ++nummer;
        const std::size_t ende = bytes.find('\n');
        std::string_view roh = bytes.substr(0, ende);
        bytes.remove_prefix(ende == std::string_view::npos ? bytes.size() : ende + 1);
        if (roh.ends_with('\r')) {
            roh.remove_suffix(1);
        }
        if (roh.find('\r') != std::string_view::npos) {
            return TDateiFehler{nummer, texte::EinzelnesCr(nummer)};
        }
        if (roh.find('\0') != std::string_view::npos) {
            return TDateiFehler{nummer, texte::Nullzeichen(nummer)};
        }
        const std::optional<std::u32string> text = AlsUtf32(roh);
        if (!text) {
            return TDateiFehler{nummer, texte::NichtUtf8(nummer)};
        }
        const std::u32string_view zeile = *text;
        if (zeile.starts_with(U'[')) {
            const std::u32string_view kopf = OhneLeerAmEnde(zeile);
            const Abteilung neu = AlsAbteilung(kopf);
            if (neu == Abteilung::Keine) {
                return TDateiFehler{nummer, texte::UnbekannteAbteilung(nummer, kopf)};
            }
            if (gesehen[static_cast<int>(neu)]) {
                return TDateiFehler{nummer, texte::DoppelteAbteilung(nummer, kopf)};
            }
            gesehen[static_cast<int>(neu)] = true;
            abteilung = neu;
            continue;
        }
        if (zeile.starts_with(U'#')) {
            continue;
        }
        switch (abteilung) {
            case Abteilung::Keine:
                if (!zeile.empty()) {
                    return TDateiFehler{nummer, texte::OhneAbteilung(nummer)};
                }
                break;
            case Abteilung::Knoten:
            case Abteilung::Kanten: {
                TListe& liste = abteilung == Abteilung::Knoten ? knoten : kanten;
                if (zeile.empty()) {
                    liste.Leer(nummer);
                } else {
                    liste.Zeile(OhneSchutz(zeile), nummer);
                }
                break;
            }
            case Abteilung::Lage: {
                if (zeile.empty()) {
                    break;
                }
                const std::optional<TLage> lage = LiesLage(OhneSchutz(zeile));
                if (!lage) {
                    return TDateiFehler{nummer, texte::FalscheLage(nummer)};
                }
                // A set, not a scan of the earlier lines: a large file holds thousands.
                if (!gelegt.insert(lage->Knoten).second) {
                    return TDateiFehler{nummer, texte::DoppelteLage(nummer, lage->Knoten)};
                }
                lagen.push_back(*lage);
                break;
            }
        }
    }
    if (!gesehen[static_cast<int>(Abteilung::Knoten)]) {
        return TDateiFehler{0, texte::FehlendeAbteilung(KopfKnoten)};
    }
    if (!gesehen[static_cast<int>(Abteilung::Kanten)]) {
        return TDateiFehler{0, texte::FehlendeAbteilung(KopfKanten)};
    }
    // The lists' own rules, told at the line of the file.
    TGraph g;
    LeseErgebnis ergebnis = LiesGraph(knoten.zeilen, kanten.zeilen, g);
    if (!ergebnis.Ok()) {
        const TListe& liste = ergebnis.InListe == Liste::Knoten ? knoten : kanten;
        ergebnis.Zeile = liste.dateizeilen[ergebnis.Zeile - 1];
        return TDateiFehler{ergebnis.Zeile, Fehlertext(ergebnis)};
    }
    return TDateiInhalt{std::move(knoten.zeilen), std::move(kanten.zeilen), std::move(lagen)};
}

namespace {

void SchreibeListe(std::u32string_view kopf, const Zeilen& zeilen, std::string& bytes) {
    AlsUtf8(kopf, bytes);
    bytes.push_back('\n');
    // Empty lines from here on would be taken for the gap before the next section.
    std::size_t ohneText = zeilen.size();
    while (ohneText > 0 && zeilen[ohneText - 1].empty()) {
        --ohneText;
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (BrauchtSchutz(zeilen[i]) || i >= ohneText) {
            bytes.push_back('\\');
        }
        AlsUtf8(zeilen[i], bytes);
        bytes.push_back('\n');
    }
    bytes.push_back('\n');
}

void SchreibeZahl(double wert, std::string& bytes) {
    std::array<char, 32> puffer{};
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    bytes.append(puffer.data(), ende);
}

}  // namespace

std::string SchreibeDatei(const TDateiInhalt& inhalt) {
    std::string bytes = "# Eulerkreis: Knoten, Kanten und ihre Lage (x und y von 0 bis 1)\n";
    SchreibeListe(KopfKnoten, inhalt.Knoten, bytes);
    SchreibeListe(KopfKanten, inhalt.Kanten, bytes);
    AlsUtf8(KopfLage, bytes);
    bytes.push_back('\n');
    for (const TLage& lage : inhalt.Lagen) {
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
    return bytes;
}

}  // namespace eulerkreis
