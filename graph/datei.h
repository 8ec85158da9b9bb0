// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The .euler file: the two lists and the places of the nodes in a plain UTF-8 text file
// that can be read and written by hand.
//
//   # Comment lines begin with '#'.
//   [Knoten]
//   A
//   Bahnhof
//
//   [Kanten]
//   AB über die Brücke
//
//   [Lage]
//   A 0.2500 0.5000
//   B 0.7500 0.5000
//
// A line beginning with '[' is a section header (spaces after it do not count): [Knoten]
// and [Kanten] must each appear once, [Lage] at most once, in any order. [Pfeile] stands
// in place of [Kanten] in a file whose edges are arrows ("AB" from A to B); a file holds
// one of the two, never both. A line beginning
// with '#' is a comment. Below [Knoten] and [Kanten] every line is one list line, exactly
// as in the list (trailing text and empty lines included); empty lines at the end of a
// section only separate it from the next and are not list lines. A list line that begins
// with '[', '#' or '\' is written with a '\' in front, and an empty list line at the end
// of a list as a lone '\': one leading '\' is taken away on reading. Below [Lage] each
// line gives a letter, then x and y in units 0..1 of the drawing (0 0 the top left
// corner), separated by spaces or tabs, with a decimal point; empty lines are skipped.
// A place is kept to four decimals, a five in the fifth rounded up. Line ends LF or CRLF;
// a UTF-8 byte order mark at the start is skipped.
//
// Comment lines are kept where they stood (see Kommentar), and so is the order of the
// sections: a file that is opened and saved again keeps what the hand wrote.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "graph/graph.h"

namespace eulerkreis {

// What a file and the lists hold at most, so that every file the program writes opens
// again. A list holds at most MaxListenzeichen characters and a line of it MaxZeilenlaenge,
// counted as the window counts them (UTF-16 code units, a line break one; the window lays
// out no more without freezing). A file's comments take at most MaxKommentarbytes, its
// places MaxOrte lines. MaxDateigroesse is larger than any file written from such a
// content: a list writes at most three bytes for each of its characters and line breaks.
inline constexpr std::size_t MaxListenzeichen = 64 * 1024;
inline constexpr std::size_t MaxZeilenlaenge = 4096;
inline constexpr std::size_t MaxKommentarbytes = 64 * 1024;
inline constexpr std::size_t MaxOrte = 4096;
inline constexpr std::size_t MaxDateigroesse = 640 * 1024;
static_assert(2 * 3 * (MaxListenzeichen + 1) + MaxKommentarbytes + 20 * MaxOrte + 256 <=
                  MaxDateigroesse,
              "a content within the limits is written as a file that opens");

// Where a node lies in the drawing: x from left to right, y from top to bottom, each 0..1.
struct Ort {
    Buchstabe Knoten = KeinBuchstabe;
    double X = 0;
    double Y = 0;

    bool operator==(const Ort&) const = default;
};

// The sections of a file; Keine is the part before the first header.
enum class Abteilung { Keine, Knoten, Kanten, Lage };

// One comment line of a file and where it stood: in section In (Keine: before the first
// header), below Vor lines of that section (list lines of [Knoten] or [Kanten], places
// of [Lage]); Vor == the number of the section's lines is after its last line, up to the
// next header or the end of the file. A stretch of comment and empty lines between two
// other lines (or the start or end of the file) that holds a comment keeps its empty
// lines too, as entries with an empty Text, except inside a list: there an empty line is
// a list line. A stretch without a comment is not kept.
struct Kommentar {
    Abteilung In = Abteilung::Keine;
    std::size_t Vor = 0;
    std::u32string Text;  // the whole line, its '#' included

    bool operator==(const Kommentar&) const = default;
};

// What a file holds. The lists are the logical lines as the list counts them: give them
// without the empty piece after a final line break ("A\nB\n" as {"A", "B"}), or that
// piece is kept as an empty last line (a lone '\' in the file). Orte keeps the file's
// order; a letter appears in it once, with x and y of at most four decimals if they are
// to come back unchanged. Kommentare are part of the content (a changed comment is a
// change), in the file's order; none at all means a file as the program writes it.
// Reihenfolge is the order of the sections in the file, [Lage] last if it had none.
// Pfeile: the edges are arrows (the file has [Pfeile] in place of [Kanten]).
struct Dateiinhalt {
    Zeilen Knoten;
    Zeilen Kanten;
    std::vector<Ort> Orte;
    std::vector<Kommentar> Kommentare{};
    std::array<Abteilung, 3> Reihenfolge{Abteilung::Knoten, Abteilung::Kanten, Abteilung::Lage};
    bool Pfeile = false;

    bool operator==(const Dateiinhalt&) const = default;
};

// Why a file was refused, as data (the sentence is the text layer's, sprache/dateifehler.h):
// the kind of fault, the 1-based line of the file (0 when no single line is at fault: the
// file is too large or lacks a section; for PruefeGrenzen the line's index over both
// lists), and what the sentence names: the section head as written, the node whose place
// is given twice, the list and its 1-based line.
enum class Dateifehlerart {
    DateiZuGross,
    NichtUtf8,
    Nullzeichen,
    EinzelnesCr,
    OhneAbteilung,
    UnbekannteAbteilung,  // Kopf
    DoppelteAbteilung,    // Kopf
    FehlendeAbteilung,    // Kopf, no line
    FalscherOrt,
    DoppelterOrt,  // Knoten
    ZeileZuLang,
    ListeZuLang,             // InListe, no line
    ListenzeileZuLang,       // InListe, Listenzeile
    ListenzeileNullzeichen,  // InListe, Listenzeile
    KommentareZuGross,
    ZuVieleOrte,
};

struct Dateifehler {
    Dateifehlerart Art = Dateifehlerart::DateiZuGross;
    int Zeile = 0;
    std::u32string Kopf{};
    Buchstabe Knoten = KeinBuchstabe;
    Liste InListe = Liste::Knoten;
    int Listenzeile = 0;

    bool operator==(const Dateifehler&) const = default;
};

// Reads a file's bytes. The lists are taken as typed, whether or not they read as a graph
// yet (the window then says what a reading says); a file is refused only for what the
// lists could not hold (see MaxListenzeichen) and for faults of the format. A list line is
// split at the line breaks it holds besides the file's own (U+2029, U+0085; see
// graph/zeilentext.h), as the list splits it.
// Whether a [Pfeile] section is read. A reader that does not show arrows refuses such a file
// as a section it does not know, as an older version does, rather than take the arrows for
// edges and write them back as [Kanten].
enum class Pfeilabteilung { Unbekannt, Lesen };
[[nodiscard]] std::variant<Dateiinhalt, Dateifehler> LiesDatei(
    std::string_view bytes, Pfeilabteilung pfeile = Pfeilabteilung::Unbekannt);

// Whether `inhalt` keeps within the limits above, so that its file opens again; the
// fault, at the 1-based index of the list line where one line is at fault, otherwise.
[[nodiscard]] std::optional<Dateifehler> PruefeGrenzen(const Dateiinhalt& inhalt);

// The characters a list of logical lines ({"A", "B", ""} for "A\nB\n") holds, counted as
// MaxListenzeichen counts them: UTF-16 code units, each line break one.
[[nodiscard]] std::size_t Listenzeichen(const Zeilen& zeilen);

// The file's bytes: UTF-8, LF line ends, a final line break, the sections in Reihenfolge,
// every comment line at its place, x and y with four decimals. A content without comments
// gets one header line of the program's own, which reads back as no comment. The lines
// must hold no line break or NUL, the comments be as LiesDatei gives them; what reads also
// writes, and LiesDatei(SchreibeDatei(i)) gives i again when every place has at most four
// decimals (LiesDatei never gives more).
[[nodiscard]] std::string SchreibeDatei(const Dateiinhalt& inhalt);

}  // namespace eulerkreis
