// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/texte.h"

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

QString NichtOeffnen(const QString& name, const QString& grund) {
    return QStringLiteral("„%1“ lässt sich nicht öffnen: %2").arg(name, grund);
}

QString NichtLesbar() {
    return QStringLiteral("Die Datei lässt sich nicht lesen.");
}

QString NichtSpeichern(const QString& name) {
    return QStringLiteral(
               "„%1“ lässt sich nicht speichern. Eine Datei, die dort schon war, ist "
               "unverändert.")
        .arg(name);
}

}  // namespace eulerkreis::dokument::texte
