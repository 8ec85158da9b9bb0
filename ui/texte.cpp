// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/texte.h"

namespace eulerkreis::ui::texte {

QString Ja() {
    return QStringLiteral("Ja, es gibt einen Eulerkreis!");
}

QString Nein() {
    return QStringLiteral("Nein, es gibt keinen Eulerkreis!");
}

QString ZuGross() {
    return QStringLiteral("Nicht eingefügt: zu groß für die Liste.");
}

QString ZuGrossWarum(qsizetype zeichen, qsizetype zeilenlaenge) {
    return QStringLiteral("Eine Liste nimmt höchstens %1 Zeichen auf, eine Zeile höchstens %2.")
        .arg(zeichen)
        .arg(zeilenlaenge);
}

QString SeitDemKlickGeaendert() {
    return QStringLiteral("Du hast die Listen seit diesem Klick geändert.");
}

QString FensterBreiterZiehen() {
    return QStringLiteral("Zieh das Fenster breiter, dann siehst du den Graphen.");
}

QString ZeichnungMitDerMaus() {
    return QStringLiteral(
        "Doppelklick: neuer Knoten. Einen Knoten auf einen anderen ziehen: neue Kante. Einen "
        "Knoten wegziehen und auf ihn zurück: Schleife. Anklicken und Entf: entfernen. "
        "Rechtsklick: Menü.");
}

QString Neu() {
    return QStringLiteral("Neu");
}

QString Oeffnen() {
    return QStringLiteral("Öffnen …");
}

QString Speichern() {
    return QStringLiteral("Speichern");
}

QString SpeichernUnter() {
    return QStringLiteral("Speichern unter …");
}

QString BildKopieren() {
    return QStringLiteral("Bild kopieren");
}

QString BildExportieren() {
    return QStringLiteral("Bild exportieren");
}

QString AuswahlEntfernen() {
    return QStringLiteral("Auswahl entfernen");
}

QString AnordnungZuruecksetzen() {
    return QStringLiteral("Anordnung zurücksetzen");
}

QString NeuerKnotenHier() {
    return QStringLiteral("Neuer Knoten hier (Doppelklick)");
}

QString NeueKanteVon(const QString& knoten) {
    return QStringLiteral("Neue Kante von %1 nach").arg(knoten);
}

QString Schleife(const QString& knoten) {
    return QStringLiteral("%1 (Schleife)").arg(knoten);
}

QString BeispielLaden() {
    return QStringLiteral("Beispiel laden");
}

QString PngExport(int skala) {
    return QStringLiteral("PNG (%1×) …").arg(skala);
}

QString SvgExport() {
    return QStringLiteral("SVG …");
}

QString PdfExport() {
    return QStringLiteral("PDF …");
}

QString Dateifilter() {
    return QStringLiteral("Eulerkreis-Graphen (*.euler)");
}

QString BildFilter(const QString& art) {
    return art.toUpper() + QStringLiteral("-Bild (*.") + art + u')';
}

QString GraphOeffnen() {
    return QStringLiteral("Graph öffnen");
}

QString GraphSpeichern() {
    return QStringLiteral("Graph speichern");
}

QString NichtSchreibbar(const QString& name) {
    return QStringLiteral("„%1“ lässt sich nicht speichern.").arg(name);
}

QString UngespeichertFrage() {
    return QStringLiteral(
        "Der Graph hat Änderungen, die nicht gespeichert sind. Willst du sie vorher speichern?");
}

QString Verwerfen() {
    return QStringLiteral("Verwerfen");
}

QString Abbrechen() {
    return QStringLiteral("Abbrechen");
}

}  // namespace eulerkreis::ui::texte
