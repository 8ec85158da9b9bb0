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

QString MitNullzeichen() {
    return QStringLiteral("Nicht eingefügt: Ein Nullzeichen passt in keine Liste.");
}

QString MitNullzeichenWarum() {
    return QStringLiteral("Mit einem Nullzeichen ließen sich die Listen nicht speichern.");
}

QString SeitDemKlickGeaendert() {
    return QStringLiteral("Die Listen wurden seit diesem Klick geändert.");
}

QString ZeichnungGezeigt() {
    return QStringLiteral("Die Zeichnung ist jetzt neben den Listen zu sehen.");
}

QString ZeichnungVerborgen() {
    return QStringLiteral("Die Zeichnung ist jetzt ausgeblendet.");
}

QString ListenGeleert() {
    return QStringLiteral("Neu: Beide Listen sind jetzt leer.");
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

QString Schliessen() {
    return QStringLiteral("Schließen");
}

QString Beenden() {
    return QStringLiteral("Beenden");
}

QString ZeichnungZeigen() {
    return QStringLiteral("Zeichnung zeigen");
}

QString Hilfe() {
    return QStringLiteral("Hilfe");
}

QString UeberEulerkreis() {
    return QStringLiteral("Über Eulerkreis");
}

QString HilfeTitel() {
    return QStringLiteral("Hilfe – Eulerkreis");
}

QString UeberText(const QString& version, const QString& homepage) {
    return QStringLiteral(
               "<h3>Eulerkreis %1</h3>"
               "<p>Prüft, ob ein kleiner Graph einen Eulerkreis hat, und findet ihn."
               "</p><p>Freie Software unter der GNU General Public License, "
               "Version 3 oder später (GPL-3.0-or-later).</p>"
               "<p><a href=\"%2\">%2</a></p>")
        .arg(version.toHtmlEscaped(), homepage.toHtmlEscaped());
}

QString Aufruf(const QString& programm) {
    return QStringLiteral(
               "Aufruf: %1 [DATEI]\n"
               "Prüft, ob ein kleiner Graph einen Eulerkreis hat, und findet ihn.\n"
               "\n"
               "Mit einer DATEI (ein Graph im Format .euler) öffnet sich das Fenster mit dieser\n"
               "Datei und zeigt die Zeichnung. Ohne DATEI zeigt es den Beispielgraphen.\n"
               "\n"
               "Optionen:\n"
               "  -h, --help     zeigt diese Hilfe und endet\n"
               "  -v, --version  zeigt die Version und endet\n"
               "\n"
               "Dazu nimmt das Programm Qts eigene Optionen, etwa -platform offscreen.\n")
        .arg(programm);
}

QString VersionZeile(const QString& programm, const QString& version) {
    return QStringLiteral("%1 %2\n").arg(programm, version);
}

QString UnbekannteOption(const QString& programm, const QString& option) {
    return QStringLiteral("%1: Die Option „%2“ gibt es nicht. „%1 --help“ zeigt, welche es gibt.\n")
        .arg(programm, option);
}

QString AusgabeNichtGeschrieben(const QString& programm, const QString& grund) {
    return QStringLiteral("%1: Die Ausgabe lässt sich nicht schreiben. %2\n").arg(programm, grund);
}

QString NurEineDatei(const QString& programm) {
    return QStringLiteral("%1: Gib höchstens eine Datei an. „%1 --help“ zeigt den Aufruf.\n")
        .arg(programm);
}

QString WertFehlt(const QString& programm, const QString& option) {
    return QStringLiteral("%1: Nach „%2“ fehlt ein Wert. „%1 --help“ zeigt den Aufruf.\n")
        .arg(programm, option);
}

QString Dateifilter() {
    return QStringLiteral("Eulerkreis-Graphen (*.euler)");
}

QString MitTextzeile() {
    return QStringLiteral("Mit Textzeile darunter");
}

QString Drucken() {
    return QStringLiteral("Drucken …");
}

QString Vollbild() {
    return QStringLiteral("Vollbild");
}

QString Groesser() {
    return QStringLiteral("Zeichnung größer");
}

QString Kleiner() {
    return QStringLiteral("Zeichnung kleiner");
}

QString NormaleGroesse() {
    return QStringLiteral("Zeichnung in normaler Größe");
}

QString ArbeitsblattErstellen() {
    return QStringLiteral("Arbeitsblatt …");
}

QString PdfFilter() {
    return QStringLiteral("PDF-Dokument (*.pdf)");
}

QString ArbeitsblattFrage() {
    return QStringLiteral(
        "Welche Figuren kommen auf das Arbeitsblatt? Jede wird eine Aufgabe, am Ende folgen die "
        "Lösungen.");
}

QString Erstellen() {
    return QStringLiteral("Erstellen");
}

QString GraphImFenster() {
    return QStringLiteral("Der Graph im Fenster");
}

QString OeffnenFilter() {
    return Dateifilter() + QStringLiteral(";;Textdateien (*.txt);;Alle Dateien (*)");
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

QString Ueberschreiben() {
    return QStringLiteral("Überschreiben");
}

}  // namespace eulerkreis::ui::texte
