// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// German is the source language: each text is looked up in the installed catalogue under
// its context, Verlauf (the steps, as undo and redo name them) or Dateien (what a file
// command says), and shown as written here when none translates it.
#include "dokument/texte.h"

#include <QCoreApplication>
#include <cerrno>

#include "graph/texte.h"

namespace eulerkreis::dokument::texte {

namespace {

// A Buchstabe is one code point, but what Sichtbar makes of it may fill several QChars, so a
// step's name takes it as a string. The step names below that are given a Buchstabe show it
// through here.
QString Zeichen(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

}  // namespace

// Not looked up in the catalogue, so the name stays the same in every language.
QString Programm() {
    return QStringLiteral("Eulerkreis");
}

// Both values go into one arg call, which fills %1 and %2 in a single pass: a file name that
// itself contains "%2" keeps it, where a second chained arg would replace it. `name` goes in as it
// is, so a "[*]" of its own must already be escaped by the caller.
QString Fenstertitel(const QString& name) {
    //: The window's title: the file's name, the mark of changes not saved ([*], kept as it
    //: is) and the program's name.
    return QCoreApplication::translate("Dateien", "%1[*] – %2").arg(name, Programm());
}

// Wraps a finished title, so the "[*]" inside it survives: "haus.euler[*] – Eulerkreis" becomes
// "haus.euler[*] – Eulerkreis – Einbahnstraßen".
QString MitPfeilen(const QString& titel) {
    //: The window's title while the edges are arrows: %1 is the title without it.
    return QCoreApplication::translate("Dateien", "%1 – Einbahnstraßen").arg(titel);
}

QString Unbenannt() {
    return QCoreApplication::translate("Dateien", "Unbenannt");
}

// Each list has a whole sentence as a literal of its own: lupdate collects only literals, and a
// translation may need to change more than the last word.
QString Tippen(Liste liste) {
    return liste == Liste::Knoten
               ? QCoreApplication::translate("Verlauf", "Tippen in der Liste der Knoten")
               : QCoreApplication::translate("Verlauf", "Tippen in der Liste der Kanten");
}

QString KnotenHinzufuegen(Buchstabe knoten) {
    return QCoreApplication::translate("Verlauf", "Knoten %1 hinzufügen").arg(Zeichen(knoten));
}

QString KnotenEntfernen(Buchstabe knoten) {
    return QCoreApplication::translate("Verlauf", "Knoten %1 entfernen").arg(Zeichen(knoten));
}

// The letters appear in the order given, not sorted: A and B give "Kante A–B hinzufügen".
QString KanteHinzufuegen(Buchstabe a, Buchstabe b) {
    return QCoreApplication::translate("Verlauf", "Kante %1–%2 hinzufügen")
        .arg(Zeichen(a), Zeichen(b));
}

QString PfeilHinzufuegen(Buchstabe von, Buchstabe nach) {
    return QCoreApplication::translate("Verlauf", "Pfeil %1 → %2 hinzufügen")
        .arg(Zeichen(von), Zeichen(nach));
}

// translate itself replaces %n with the count, even when no catalogue is installed: 2 gives "2
// Kanten hinzufügen". Singular and plural forms come only from a catalogue; the source text has
// one form for every count. The nullptr is the unused disambiguation that stands before the count.
QString KantenHinzufuegen(int anzahl) {
    return QCoreApplication::translate("Verlauf", "%n Kanten hinzufügen", nullptr, anzahl);
}

QString PfeileHinzufuegen(int anzahl) {
    return QCoreApplication::translate("Verlauf", "%n Pfeile hinzufügen", nullptr, anzahl);
}

QString Einbahnstrassen(bool an) {
    return an ? QCoreApplication::translate("Verlauf", "Einbahnstraßen einschalten")
              : QCoreApplication::translate("Verlauf", "Einbahnstraßen ausschalten");
}

// Takes the line's text, not two letters, and inserts it unchanged: neither Zeichen nor Zitat is
// applied here.
QString KanteEntfernen(const QString& zeile) {
    return QCoreApplication::translate("Verlauf", "Kante %1 entfernen").arg(zeile);
}

QString KnotenVerschieben(Buchstabe knoten) {
    return QCoreApplication::translate("Verlauf", "Knoten %1 verschieben").arg(Zeichen(knoten));
}

QString AnordnungZuruecksetzen() {
    return QCoreApplication::translate("Verlauf", "Anordnung zurücksetzen");
}

// An empty `schritt`, which is what QUndoStack's undoText gives when nothing can be undone, yields
// the bare word without a colon.
QString Rueckgaengig(const QString& schritt) {
    return schritt.isEmpty()
               ? QCoreApplication::translate("Verlauf", "Rückgängig")
               : QCoreApplication::translate("Verlauf", "Rückgängig: %1").arg(schritt);
}

QString Wiederholen(const QString& schritt) {
    return schritt.isEmpty()
               ? QCoreApplication::translate("Verlauf", "Wiederholen")
               : QCoreApplication::translate("Verlauf", "Wiederholen: %1").arg(schritt);
}

// The full qualification is needed: inside this namespace a plain texte::Zitat would find this
// function's own namespace, not the core's.
QString Zitat(const QString& text) {
    return QString::fromStdU32String(eulerkreis::texte::Zitat(text.toStdU32String()));
}

QString NichtOeffnen(const QString& name, const QString& grund) {
    return QCoreApplication::translate("Dateien", "„%1“ lässt sich nicht öffnen: %2")
        .arg(Zitat(name), grund);
}

// `grund` must be a whole sentence with its full stop, as another sentence follows it directly.
// That last sentence is a promise the saving code has to keep: a failed save must leave an
// existing file as it was.
QString NichtSpeichern(const QString& name, const QString& grund) {
    return QCoreApplication::translate(
               "Dateien",
               "„%1“ lässt sich nicht speichern: %2 Eine Datei, die dort schon war, ist "
               "unverändert.")
        .arg(Zitat(name), grund);
}

QString IstOrdner() {
    return QCoreApplication::translate("Dateien", "Das ist ein Ordner, keine Datei.");
}

QString KeineGewoehnlicheDatei() {
    return QCoreApplication::translate(
        "Dateien", "Das ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät).");
}

QString NameNichtLesbar() {
    return QCoreApplication::translate(
               "Dateien",
               "Ihr Name enthält ein Zeichen, das sich nicht lesen lässt (hier „%1“). Gib der "
               "Datei einen neuen Namen oder öffne sie über die Befehlszeile.")
        .arg(QChar(QChar::ReplacementCharacter));
}

QString NameNichtLesbarSpeichern() {
    return QCoreApplication::translate(
               "Dateien",
               "Der Name enthält ein Zeichen, das sich nicht lesen lässt (hier „%1“). Gespeichert "
               "würde eine andere Datei, die nur gleich aussieht. Wähle einen anderen Namen.")
        .arg(QChar(QChar::ReplacementCharacter));
}

// `fehler` is an errno value. One without a sentence of its own keeps its number, so 24 ends in
// "(Fehler 24 des Systems)".
QString Lesefehler(int fehler) {
    switch (fehler) {
        case ENOENT:
            return QCoreApplication::translate("Dateien", "Die Datei gibt es nicht (mehr).");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("Dateien", "Du darfst die Datei nicht lesen.");
        case EISDIR:
            // The same words as for a folder recognised without an errno.
            return IstOrdner();
        case EIO:
            return QCoreApplication::translate("Dateien",
                                               "Beim Lesen meldet das Laufwerk einen Fehler.");
        default:
            return QCoreApplication::translate(
                       "Dateien", "Die Datei lässt sich nicht lesen (Fehler %1 des Systems).")
                .arg(fehler);
    }
}

QString Schreibfehler(int fehler) {
    switch (fehler) {
        case ENOSPC:
        // A used-up quota stops writing just as a full drive does, even if the drive still has
        // room.
        case EDQUOT:
            return QCoreApplication::translate("Dateien", "Das Laufwerk ist voll.");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("Dateien", "Du darfst dort nicht schreiben.");
        case EROFS:
            return QCoreApplication::translate("Dateien", "Das Laufwerk ist schreibgeschützt.");
        // Unlike in Lesefehler, this blames the folder: creating a file does not need the file to
        // exist, only the path to it.
        case ENOENT:
            return QCoreApplication::translate("Dateien", "Den Ordner gibt es nicht.");
        case EIO:
            return QCoreApplication::translate("Dateien",
                                               "Beim Schreiben meldet das Laufwerk einen Fehler.");
        default:
            return QCoreApplication::translate(
                       "Dateien", "Das Schreiben schlägt fehl (Fehler %1 des Systems).")
                .arg(fehler);
    }
}

// Yes means overwriting; a translation that turned the question round would reverse what the
// answer does.
QString UeberschreibenFrage(const QString& name) {
    return QCoreApplication::translate(
               "Dateien",
               "„%1“ wurde geändert, seit du die Datei geöffnet oder gespeichert hast. "
               "Überschreibst du sie?")
        .arg(Zitat(name));
}

}  // namespace eulerkreis::dokument::texte
