// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/texte.h"

#include <cerrno>

#include "graph/texte.h"

namespace eulerkreis::dokument::texte {

namespace {

QString Zeichen(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

}  // namespace

QString Programm() {
    return QStringLiteral("Eulerkreis");
}

QString Unbenannt() {
    return QStringLiteral("Unbenannt");
}

QString Tippen(Liste liste) {
    return liste == Liste::Knoten ? QStringLiteral("Tippen in der Liste der Knoten")
                                  : QStringLiteral("Tippen in der Liste der Kanten");
}

QString KnotenHinzufuegen(Buchstabe knoten) {
    return QStringLiteral("Knoten %1 hinzufügen").arg(Zeichen(knoten));
}

QString KnotenEntfernen(Buchstabe knoten) {
    return QStringLiteral("Knoten %1 entfernen").arg(Zeichen(knoten));
}

QString KanteHinzufuegen(Buchstabe a, Buchstabe b) {
    return QStringLiteral("Kante %1–%2 hinzufügen").arg(Zeichen(a), Zeichen(b));
}

QString KantenHinzufuegen(int anzahl) {
    return anzahl == 1 ? QStringLiteral("1 Kante hinzufügen")
                       : QStringLiteral("%1 Kanten hinzufügen").arg(anzahl);
}

QString KanteEntfernen(const QString& zeile) {
    return QStringLiteral("Kante %1 entfernen").arg(zeile);
}

QString KnotenVerschieben(Buchstabe knoten) {
    return QStringLiteral("Knoten %1 verschieben").arg(Zeichen(knoten));
}

QString AnordnungZuruecksetzen() {
    return QStringLiteral("Anordnung zurücksetzen");
}

QString Rueckgaengig(const QString& schritt) {
    return schritt.isEmpty() ? QStringLiteral("Rückgängig")
                             : QStringLiteral("Rückgängig: ") + schritt;
}

QString Wiederholen(const QString& schritt) {
    return schritt.isEmpty() ? QStringLiteral("Wiederholen")
                             : QStringLiteral("Wiederholen: ") + schritt;
}

QString Zitat(const QString& text) {
    return QString::fromStdU32String(eulerkreis::texte::Zitat(text.toStdU32String()));
}

QString NichtOeffnen(const QString& name, const QString& grund) {
    return QStringLiteral("„%1“ lässt sich nicht öffnen: %2").arg(Zitat(name), grund);
}

QString NichtSpeichern(const QString& name, const QString& grund) {
    return QStringLiteral(
               "„%1“ lässt sich nicht speichern: %2 Eine Datei, die dort schon war, ist "
               "unverändert.")
        .arg(Zitat(name), grund);
}

QString IstOrdner() {
    return QStringLiteral("Das ist ein Ordner, keine Datei.");
}

QString KeineGewoehnlicheDatei() {
    return QStringLiteral("Das ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät).");
}

QString NameNichtLesbar() {
    return QStringLiteral(
        "Ihr Name enthält ein Zeichen, das sich nicht lesen lässt (hier „\uFFFD“). Gib der "
        "Datei einen neuen Namen oder öffne sie über die Befehlszeile.");
}

QString NameNichtLesbarSpeichern() {
    return QStringLiteral(
        "Der Name enthält ein Zeichen, das sich nicht lesen lässt (hier „\uFFFD“). Gespeichert "
        "würde eine andere Datei, die nur gleich aussieht. Wähle einen anderen Namen.");
}

QString Lesefehler(int fehler) {
    switch (fehler) {
        case ENOENT:
            return QStringLiteral("Die Datei gibt es nicht (mehr).");
        case EACCES:
        case EPERM:
            return QStringLiteral("Du darfst die Datei nicht lesen.");
        case EISDIR:
            return IstOrdner();
        case EIO:
            return QStringLiteral("Beim Lesen meldet das Laufwerk einen Fehler.");
        default:
            return QStringLiteral("Die Datei lässt sich nicht lesen (Fehler %1 des Systems).")
                .arg(fehler);
    }
}

QString Schreibfehler(int fehler) {
    switch (fehler) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("Das Laufwerk ist voll.");
        case EACCES:
        case EPERM:
            return QStringLiteral("Du darfst dort nicht schreiben.");
        case EROFS:
            return QStringLiteral("Das Laufwerk ist schreibgeschützt.");
        case ENOENT:
            return QStringLiteral("Den Ordner gibt es nicht.");
        case EIO:
            return QStringLiteral("Beim Schreiben meldet das Laufwerk einen Fehler.");
        default:
            return QStringLiteral("Das Schreiben schlägt fehl (Fehler %1 des Systems).")
                .arg(fehler);
    }
}

QString UeberschreibenFrage(const QString& name) {
    return QStringLiteral(
               "„%1“ wurde geändert, seit du die Datei geöffnet oder gespeichert hast. "
               "Überschreibst du sie?")
        .arg(Zitat(name));
}

}  // namespace eulerkreis::dokument::texte
