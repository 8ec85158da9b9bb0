// The German sentences of the editing model and of the .euler files, in one place.
#pragma once

#include <string>
#include <string_view>

#include "graph.h"
#include "zeichen.h"

namespace eulerkreis::texte {

// The number comes from MaxKnoten, so the sentence follows the limit when it changes. The
// functions are inline because several source files may include this header.
inline std::u32string KeinPlatzFuerKnoten() {
    return U"Mehr als " + detail::Zahl(MaxKnoten) +
           U" Knoten passen nicht in die Liste; entferne erst einen.";
}

inline std::u32string KeinPlatzFuerKanten() {
    return U"Mehr als " + detail::Zahl(MaxKanten) +
           U" Kanten passen nicht in die Liste; entferne erst eine.";
}

// The size is written out here rather than taken from a constant, so this sentence has to be
// changed together with the limit it names.
inline std::u32string DateiZuGross() {
    return U"Die Datei ist größer als " + detail::Zahl(64) + U" KiB.";
}

// The number is printed as passed, here and in the sentences below; for the first line to read
// "Zeile 1", callers have to count from 1.
inline std::u32string NichtUtf8(int zeile) {
    return U"Zeile " + detail::Zahl(zeile) + U" ist nicht in UTF-8 geschrieben.";
}

inline std::u32string Nullzeichen(int zeile) {
    return U"Zeile " + detail::Zahl(zeile) + U" enthält ein Nullzeichen.";
}

inline std::u32string EinzelnesCr(int zeile) {
    return U"Zeile " + detail::Zahl(zeile) +
           U" enthält einen Wagenrücklauf (CR), auf den kein Zeilenende folgt.";
}

inline std::u32string OhneAbteilung(int zeile) {
    return U"Zeile " + detail::Zahl(zeile) +
           U" steht vor der ersten Abteilung; die Datei beginnt mit [Knoten] oder [Kanten].";
}

inline std::u32string UnbekannteAbteilung(int zeile, std::u32string_view kopf) {
    return U"Zeile " + detail::Zahl(zeile) + U" nennt die unbekannte Abteilung „" +
           std::u32string(kopf) + U"“; bekannt sind [Knoten], [Kanten] und [Lage].";
}

// No brackets are added around `kopf`: it has to bring its own to read like the [Knoten] in the
// other sentences. The same holds for FehlendeAbteilung.
inline std::u32string DoppelteAbteilung(int zeile, std::u32string_view kopf) {
    return U"Die Abteilung " + std::u32string(kopf) + U" steht in Zeile " + detail::Zahl(zeile) +
           U" ein zweites Mal.";
}

inline std::u32string FehlendeAbteilung(std::u32string_view kopf) {
    return U"In der Datei fehlt die Abteilung " + std::u32string(kopf) + U".";
}

inline std::u32string FalscheLage(int zeile) {
    return U"Die Lage in Zeile " + detail::Zahl(zeile) +
           U" muss ein Buchstabe und zwei Zahlen von 0 bis 1 sein, etwa „A 0.25 0.5“.";
}

// The constructor takes the count first, then the letter: a string of one character.
inline std::u32string DoppelteLage(int zeile, Buchstabe knoten) {
    return U"Die Lage von „" + std::u32string(1, knoten) + U"“ steht in Zeile " +
           detail::Zahl(zeile) + U" ein zweites Mal.";
}

}  // namespace eulerkreis::texte
