// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/dateifehler.h"

#include <QCoreApplication>

#include "graph/texte.h"
#include "sprache/zahlwort.h"

namespace eulerkreis::sprache {

// Turns the core's fault and refusal values into text for the user. Both functions work alike: a
// switch on the kind picks a whole German source text, translate() looks it up in the installed
// catalogue, and arg() fills in line numbers, section heads and limits that are already formatted
// as strings. The limits come from the core's own constants, so a changed limit shows up without a
// new translation. Nothing is stored between calls, so the text is in the language installed at
// the moment of the call.
QString Dateifehlertext(const Dateifehler& f) {
    const QString zeile = Zahl(f.Zeile);
    const QString kopf = QString::fromStdU32String(f.Kopf);
    // Picks between two whole sentences instead of inserting a word, so that a translator can
    // inflect each freely. Any value other than Liste::Knoten reads as the list of edges.
    const bool knoten = f.InListe == Liste::Knoten;
    switch (f.Art) {
        case Dateifehlerart::DateiZuGross:
            // The limit is held in bytes and divided down to KiB: 65536 would read as 64. The
            // division drops a remainder, so a limit that is no multiple of 1024 would be named
            // too low.
            return QCoreApplication::translate("Dateifehler", "Die Datei ist größer als %1 KiB.")
                .arg(Zahl(static_cast<long long>(MaxDateigroesse / 1024)));
        case Dateifehlerart::NichtUtf8:
            return QCoreApplication::translate("Dateifehler",
                                               "Zeile %1 ist nicht in UTF-8 geschrieben.")
                .arg(zeile);
        case Dateifehlerart::Nullzeichen:
            return QCoreApplication::translate("Dateifehler", "Zeile %1 enthält ein Nullzeichen.")
                .arg(zeile);
        case Dateifehlerart::EinzelnesCr:
            return QCoreApplication::translate(
                       "Dateifehler",
                       "Zeile %1 enthält einen Wagenrücklauf (CR), auf den kein Zeilenende folgt.")
                .arg(zeile);
        case Dateifehlerart::OhneAbteilung:
            return QCoreApplication::translate("Dateifehler",
                                               "Zeile %1 steht vor der ersten Abteilung. Die Datei "
                                               "beginnt mit [Knoten] oder [Kanten].")
                .arg(zeile);
        case Dateifehlerart::UnbekannteAbteilung:
            // One arg() call fills both markers and does not search text it has just inserted, so
            // a head that itself contains "%2" stays as the file has it.
            return QCoreApplication::translate(
                       "Dateifehler",
                       "Zeile %1 nennt die unbekannte Abteilung „%2“. "
                       "Bekannt sind [Knoten], [Kanten], [Pfeile] und [Lage].")
                .arg(zeile, QString::fromStdU32String(texte::Zitat(f.Kopf)));
        case Dateifehlerart::DoppelteAbteilung:
            return QCoreApplication::translate(
                       "Dateifehler", "Die Abteilung %1 steht in Zeile %2 ein zweites Mal.")
                .arg(kopf, zeile);
        case Dateifehlerart::FehlendeAbteilung:
            return QCoreApplication::translate("Dateifehler",
                                               "In der Datei fehlt die Abteilung %1.")
                .arg(kopf);
        case Dateifehlerart::FalscherOrt:
            // The sample place is literal text with decimal points, because it shows what to type
            // into the file. A translation must keep the points even where its prose would write a
            // comma.
            return QCoreApplication::translate("Dateifehler",
                                               "Die Lage in Zeile %1 muss ein Buchstabe und zwei "
                                               "Zahlen von 0 bis 1 sein, etwa „A 0.25 0.5“.")
                .arg(zeile);
        case Dateifehlerart::DoppelterOrt:
            // The parentheses matter: they make a string of one character, the letter. With
            // braces, {1, f.Knoten} would be a string of two characters, U+0001 and the letter.
            return QCoreApplication::translate(
                       "Dateifehler", "Die Lage von „%1“ steht in Zeile %2 ein zweites Mal.")
                .arg(QString::fromStdU32String(texte::Zitat(std::u32string(1, f.Knoten))), zeile);
        case Dateifehlerart::ZeileZuLang:
            return QCoreApplication::translate(
                       "Dateifehler",
                       "Zeile %1 ist länger als %2 Zeichen, die eine Zeile der Liste hält.")
                .arg(zeile, Zahl(static_cast<long long>(MaxZeilenlaenge)));
        case Dateifehlerart::ListeZuLang:
            // The outer parentheses make arg() apply to whichever sentence was chosen. Without
            // them it would bind to the second one alone, and the sentence about nodes would show
            // a bare "%1".
            return (knoten ? QCoreApplication::translate("Dateifehler",
                                                         "Die Liste der Knoten ist länger als %1 "
                                                         "Zeichen, die eine Liste hält.")
                           : QCoreApplication::translate("Dateifehler",
                                                         "Die Liste der Kanten ist länger als %1 "
                                                         "Zeichen, die eine Liste hält."))
                .arg(Zahl(static_cast<long long>(MaxListenzeichen)));
        // Counts lines within the list (Listenzeile), not within the file (Zeile), but quotes the
        // same limit as ZeileZuLang.
        case Dateifehlerart::ListenzeileZuLang:
            return (knoten ? QCoreApplication::translate(
                                 "Dateifehler",
                                 "In der Liste der Knoten ist Zeile %1 länger als %2 Zeichen.")
                           : QCoreApplication::translate(
                                 "Dateifehler",
                                 "In der Liste der Kanten ist Zeile %1 länger als %2 Zeichen."))
                .arg(Zahl(f.Listenzeile), Zahl(static_cast<long long>(MaxZeilenlaenge)));
        case Dateifehlerart::ListenzeileNullzeichen:
            return (knoten ? QCoreApplication::translate(
                                 "Dateifehler",
                                 "In der Liste der Knoten enthält Zeile %1 ein Nullzeichen.")
                           : QCoreApplication::translate(
                                 "Dateifehler",
                                 "In der Liste der Kanten enthält Zeile %1 ein Nullzeichen."))
                .arg(Zahl(f.Listenzeile));
        case Dateifehlerart::KommentareZuGross:
            return QCoreApplication::translate(
                       "Dateifehler", "Die Kommentare der Datei sind zusammen größer als %1 KiB.")
                .arg(Zahl(static_cast<long long>(MaxKommentarbytes / 1024)));
        case Dateifehlerart::ZuVieleOrte:
            return QCoreApplication::translate("Dateifehler",
                                               "Die Datei gibt mehr als %1 Lagen an.")
                .arg(Zahl(static_cast<long long>(MaxOrte)));
    }
    // Reached only by a value that no case names. With no default label, a compiler that checks
    // switches over enums can report a kind added without its sentence.
    return {};
}

// Reads b.InListe only for the limit on characters; the other two reasons already say which list
// is full.
QString Ablehnungstext(const Listenbearbeitung& b) {
    switch (b.Ablehnung) {
        case Ablehnungsgrund::Keiner:
            return {};
        case Ablehnungsgrund::KeinPlatzFuerKnoten:
            return QCoreApplication::translate(
                       "Bearbeitung",
                       "Mehr als %1 Knoten passen nicht in die Liste. Entferne erst einen.")
                .arg(Zahl(MaxKnoten));
        case Ablehnungsgrund::KeinPlatzFuerKanten:
            return QCoreApplication::translate(
                       "Bearbeitung",
                       "Mehr als %1 Kanten passen nicht in die Liste. Entferne erst eine.")
                .arg(Zahl(MaxKanten));
        // Quotes the same constant as ListeZuLang above, so opening a file and editing a list name
        // one limit.
        case Ablehnungsgrund::KeinPlatzFuerZeichen:
            return (b.InListe == Liste::Knoten
                        ? QCoreApplication::translate("Bearbeitung",
                                                      "Mehr als %1 Zeichen passen nicht in die "
                                                      "Liste der Knoten. Kürze sie erst.")
                        : QCoreApplication::translate("Bearbeitung",
                                                      "Mehr als %1 Zeichen passen nicht in die "
                                                      "Liste der Kanten. Kürze sie erst."))
                .arg(Zahl(static_cast<long long>(MaxListenzeichen)));
    }
    return {};
}

}  // namespace eulerkreis::sprache
