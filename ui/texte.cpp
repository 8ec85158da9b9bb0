// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// German is the source language: each text is looked up in the installed catalogue under
// its context and shown as written here when none translates it.
#include "ui/texte.h"

#include <QCoreApplication>

#include "dokument/texte.h"
#include "sprache/sprache.h"

namespace eulerkreis::ui::texte {

namespace {

// Up to four digits as they are ("4096"), from five on grouped as the language writes them.
QString Zahl(qsizetype zahl) {
    // The bound is on the value itself: 9999 stays "9999", while 10000 goes through the language's
    // number locale. QString::number knows no locale and writes no separators.
    return zahl >= 10000 ? sprache::Zahlenlocale().toString(zahl) : QString::number(zahl);
}

}  // namespace

// The context ("Fenster") and the German wording together are the key of the catalogue entry, here
// and in the functions below. Changing a single character of either makes the lookup miss, and the
// German text then shows in every language until the catalogue follows. The lookup runs on each
// call, so a text fetched earlier keeps the language it was fetched in.
QString Ja() {
    return QCoreApplication::translate("Fenster", "Ja, es gibt einen Eulerkreis!");
}

QString Nein() {
    return QCoreApplication::translate("Fenster", "Nein, es gibt keinen Eulerkreis!");
}

QString ZuGross() {
    return QCoreApplication::translate("Fenster", "Nicht eingefügt: zu groß für die Liste.");
}

// Both numbers pass through Zahl, so each is grouped or not by its own size: 65536 and 4096 give a
// grouped first number and a plain "4096".
QString ZuGrossWarum(qsizetype zeichen, qsizetype zeilenlaenge) {
    return QCoreApplication::translate(
               "Fenster", "Eine Liste nimmt höchstens %1 Zeichen auf, eine Zeile höchstens %2.")
        .arg(Zahl(zeichen), Zahl(zeilenlaenge));
}

QString MitNullzeichen() {
    return QCoreApplication::translate("Fenster",
                                       "Nicht eingefügt: Ein Nullzeichen passt in keine Liste.");
}

QString MitNullzeichenWarum() {
    return QCoreApplication::translate(
        "Fenster", "Mit einem Nullzeichen ließen sich die Listen nicht speichern.");
}

QString SeitDemKlickGeaendert() {
    return QCoreApplication::translate("Fenster", "Die Listen wurden seit diesem Klick geändert.");
}

// Quotes the menu entry's wording from Einbahnstrassen(). The two are separate catalogue entries,
// so a new name for the entry has to be made here too, and in each translation of both.
QString SeitDemKlickUmgeschaltet() {
    return QCoreApplication::translate("Fenster",
                                       "„Einbahnstraßen“ wurde seit diesem Klick umgeschaltet.");
}

QString FensterBreiterZiehen() {
    return QCoreApplication::translate("Fenster",
                                       "Zieh das Fenster breiter, dann siehst du den Graphen.");
}

// The adjacent literals join into one source text before the lookup. The space at the end of each
// piece is part of it; dropping one would run two words together and also change the key.
QString ZeichnungMitDerMaus() {
    return QCoreApplication::translate(
        "Fenster",
        "Doppelklick: neuer Knoten. Einen Knoten auf einen anderen ziehen: neue Kante. Einen "
        "Knoten wegziehen und auf ihn zurück: Schleife. Anklicken und Entf: entfernen. "
        "Rechtsklick: Menü.");
}

// A context of its own keeps its entries apart: the same words under "Fenster" or "Menue" would
// need a second translation.
QString ZeichnungGezeigt() {
    return QCoreApplication::translate("Vorlesen",
                                       "Die Zeichnung ist jetzt neben den Listen zu sehen.");
}

QString ZeichnungVerborgen() {
    return QCoreApplication::translate("Vorlesen", "Die Zeichnung ist jetzt ausgeblendet.");
}

// `an` is the state after the switch, as both sentences say "jetzt". Each state has its whole
// sentence, so a translation may order its words freely.
QString EinbahnstrassenAn(bool an) {
    return an ? QCoreApplication::translate("Vorlesen",
                                            "Einbahnstraßen an. Die Kanten sind jetzt Pfeile.")
              : QCoreApplication::translate(
                    "Vorlesen", "Einbahnstraßen aus. Die Kanten haben jetzt keine Richtung.");
}

QString KantenAlsPfeile() {
    return QCoreApplication::translate("Fenster",
                                       "Einbahnstraßen: Die Kanten sind Pfeile. AB führt von A "
                                       "nach B.");
}

QString ListenGeleert() {
    return QCoreApplication::translate("Vorlesen", "Neu: Beide Listen sind jetzt leer.");
}

QString AusgabeName() {
    return QCoreApplication::translate("Vorlesen", "Ausgabe");
}

QString KnotenlisteName() {
    return QCoreApplication::translate("Vorlesen", "Liste der Knoten");
}

QString KantenlisteName() {
    return QCoreApplication::translate("Vorlesen", "Liste der Kanten");
}

QString Gedrueckt(bool gedrueckt) {
    return gedrueckt ? QCoreApplication::translate("Vorlesen", "Gedrückt.")
                     : QCoreApplication::translate("Vorlesen", "Nicht gedrückt.");
}

// The full stop comes from the pattern: "Ein Dreieck" becomes "Bild: Ein Dreieck." A description
// that brings its own full stop would end in two.
QString Bild(const QString& beschreibung) {
    return QCoreApplication::translate("Vorlesen", "Bild: %1.").arg(beschreibung);
}

QString Neu() {
    return QCoreApplication::translate("Menue", "Neu");
}

// The ellipsis is the single character U+2026 and belongs to the key; three dots typed in its
// place would miss the catalogue entry.
QString Oeffnen() {
    return QCoreApplication::translate("Menue", "Öffnen …");
}

QString Speichern() {
    return QCoreApplication::translate("Menue", "Speichern");
}

QString SpeichernUnter() {
    return QCoreApplication::translate("Menue", "Speichern unter …");
}

QString BildKopieren() {
    return QCoreApplication::translate("Menue", "Bild kopieren");
}

QString BildExportieren() {
    return QCoreApplication::translate("Menue", "Bild exportieren");
}

QString AuswahlEntfernen() {
    return QCoreApplication::translate("Menue", "Auswahl entfernen");
}

QString AnordnungZuruecksetzen() {
    return QCoreApplication::translate("Menue", "Anordnung zurücksetzen");
}

QString NeuerKnotenHier() {
    return QCoreApplication::translate("Menue", "Neuer Knoten hier (Doppelklick)");
}

// The name goes in as it is and is not scanned again, so a node name with a percent sign and a
// digit in it stays as written.
QString NeueKanteVon(const QString& knoten) {
    //: A submenu: the nodes it lists complete the sentence ("Neue Kante von A nach" > "B").
    return QCoreApplication::translate("Menue", "Neue Kante von %1 nach").arg(knoten);
}

// A text of its own instead of NeueKanteVon with another noun, since the adjective's ending
// changes with it: "Neue Kante" but "Neuer Pfeil".
QString NeuerPfeilVon(const QString& knoten) {
    return QCoreApplication::translate("Menue", "Neuer Pfeil von %1 nach").arg(knoten);
}

// For the node A this reads "A (Schleife)".
QString Schleife(const QString& knoten) {
    return QCoreApplication::translate("Menue", "%1 (Schleife)").arg(knoten);
}

QString Einbahnstrassen() {
    return QCoreApplication::translate("Menue", "Einbahnstraßen");
}

QString BeispielLaden() {
    return QCoreApplication::translate("Menue", "Beispiel laden");
}

// %1 without an L writes the number without regard to the locale: a scale of 2 gives "PNG (2×) …".
QString PngExport(int skala) {
    return QCoreApplication::translate("Menue", "PNG (%1×) …").arg(skala);
}

QString SvgExport() {
    return QCoreApplication::translate("Menue", "SVG …");
}

QString PdfExport() {
    return QCoreApplication::translate("Menue", "PDF …");
}

QString MitTextzeile() {
    return QCoreApplication::translate("Menue", "Mit Textzeile darunter");
}

QString Drucken() {
    return QCoreApplication::translate("Menue", "Drucken …");
}

QString Vollbild() {
    return QCoreApplication::translate("Menue", "Vollbild");
}

QString Groesser() {
    return QCoreApplication::translate("Menue", "Zeichnung größer");
}

QString Kleiner() {
    return QCoreApplication::translate("Menue", "Zeichnung kleiner");
}

QString NormaleGroesse() {
    return QCoreApplication::translate("Menue", "Zeichnung in normaler Größe");
}

QString ArbeitsblattErstellen() {
    return QCoreApplication::translate("Menue", "Arbeitsblatt …");
}

QString Schliessen() {
    return QCoreApplication::translate("Menue", "Schließen");
}

QString Beenden() {
    return QCoreApplication::translate("Menue", "Beenden");
}

QString ZeichnungZeigen() {
    return QCoreApplication::translate("Menue", "Zeichnung zeigen");
}

QString Hilfe() {
    return QCoreApplication::translate("Menue", "Hilfe");
}

QString UeberEulerkreis() {
    return QCoreApplication::translate("Menue", "Über Eulerkreis …");
}

QString UeberTitel() {
    //: The title of the dialog the menu's „Über Eulerkreis …“ opens.
    return QCoreApplication::translate("Hilfe", "Über Eulerkreis");
}

QString HilfeTitel() {
    return QCoreApplication::translate("Hilfe", "Hilfe – Eulerkreis");
}

// The page follows the installed language, not the catalogue, and is chosen anew on each call.
// Whatever is not English gets the German page, so a further language needs its own branch here as
// well as its page in the resources.
QString HilfeSeite() {
    return sprache::Installiert() == sprache::Sprache::Englisch
               ? QStringLiteral("qrc:/hilfe/hilfe.en.html")
               : QStringLiteral("qrc:/hilfe/hilfe.html");
}

// The markup stays outside the catalogue, so translators see plain sentences. Each inserted piece
// is escaped, because the result is read as HTML: "A & B" has to arrive as "A &amp;amp; B". That
// covers quotation marks too, without which one in `homepage` would end the href attribute early.
QString UeberText(const QString& version, const QString& homepage) {
    // %4 stands twice, as the link's target and as its visible text, and one argument fills both.
    // All four values go in with one call, so a "%2" inside the version is kept as text and not
    // taken for a place to fill.
    return QStringLiteral("<h3>Eulerkreis %1</h3><p>%2</p><p>%3</p><p><a href=\"%4\">%4</a></p>")
        .arg(version.toHtmlEscaped(),
             QCoreApplication::translate(
                 "Hilfe", "Prüft, ob ein kleiner Graph einen Eulerkreis hat, und findet ihn.")
                 .toHtmlEscaped(),
             QCoreApplication::translate("Hilfe",
                                         "Freie Software unter der GNU General Public License, "
                                         "Version 3 oder später (GPL-3.0-or-later).")
                 .toHtmlEscaped(),
             homepage.toHtmlEscaped());
}

// The final line break is part of the translated text here, whereas the error messages below
// append theirs after the lookup. A translation that drops it leaves the output without its end of
// line.
QString Aufruf(const QString& programm) {
    //: What --help prints. Keep the options' names and the line breaks; lines of at most
    //: 80 characters.
    return QCoreApplication::translate(
               "Befehlszeile",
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

// Not looked up, so the line is the same in every language: the name, one space, the version and a
// line break.
QString VersionZeile(const QString& programm, const QString& version) {
    return QStringLiteral("%1 %2\n").arg(programm, version);
}

// The program's name fills both places marked %1. Name and option go in with one call: with two
// calls in a row, a "%2" in the program's name would be replaced by the option.
QString UnbekannteOption(const QString& programm, const QString& option) {
    return QCoreApplication::translate(
               "Befehlszeile",
               "%1: Die Option „%2“ gibt es nicht. „%1 --help“ zeigt, welche es gibt.")
               .arg(programm, option) +
           u'\n';
}

// `grund` follows a full stop, so it has to be a sentence of its own. An empty one leaves a space
// before the line break.
QString AusgabeNichtGeschrieben(const QString& programm, const QString& grund) {
    return QCoreApplication::translate("Befehlszeile",
                                       "%1: Die Ausgabe lässt sich nicht schreiben. %2")
               .arg(programm, grund) +
           u'\n';
}

QString NurEineDatei(const QString& programm) {
    return QCoreApplication::translate(
               "Befehlszeile", "%1: Gib höchstens eine Datei an. „%1 --help“ zeigt den Aufruf.")
               .arg(programm) +
           u'\n';
}

QString WertFehlt(const QString& programm, const QString& option) {
    return QCoreApplication::translate(
               "Befehlszeile", "%1: Nach „%2“ fehlt ein Wert. „%1 --help“ zeigt den Aufruf.")
               .arg(programm, option) +
           u'\n';
}

// The pattern in brackets is what Qt's file dialog filters by, so a translation may change the
// words before it but not "(*.euler)".
QString Dateifilter() {
    return QCoreApplication::translate("Dialog", "Eulerkreis-Graphen (*.euler)");
}

// Two semicolons are Qt's separator between filters. The graph filter stands first, which is the
// one a file dialog starts with unless told otherwise.
QString OeffnenFilter() {
    return QStringList{Dateifilter(), QCoreApplication::translate("Dialog", "Textdateien (*.txt)"),
                       QCoreApplication::translate("Dialog", "Alle Dateien (*)")}
        .join(QStringLiteral(";;"));
}

// `art` is expected in lower case, since it is used unchanged as the ending: "png" gives "PNG-Bild
// (*.png)".
QString BildFilter(const QString& art) {
    //: A file dialog's filter: %1 the kind in capitals (PNG, SVG), %2 the file ending.
    return QCoreApplication::translate("Dialog", "%1-Bild (*.%2)").arg(art.toUpper(), art);
}

QString PdfFilter() {
    return QCoreApplication::translate("Dialog", "PDF-Dokument (*.pdf)");
}

QString ArbeitsblattFrage() {
    return QCoreApplication::translate(
        "Dialog", "Wähle die Figuren für das Arbeitsblatt und zu jeder die Art der Aufgabe.");
}

QString ArbeitsblattTitel() {
    return QCoreApplication::translate("Dialog", "Arbeitsblatt");
}

QString TitelFeld() {
    return QCoreApplication::translate("Dialog", "&Titel:");
}

// There is no default branch, so a compiler that warns about unhandled enumerators can point here
// when a kind of task is added.
QString Aufgabenart(sprache::Aufgabenart art) {
    switch (art) {
        case sprache::Aufgabenart::InEinemZug:
            return QCoreApplication::translate("Dialog", "In einem Zug?");
        case sprache::Aufgabenart::Anfang:
            return QCoreApplication::translate("Dialog", "Wo musst du anfangen?");
        case sprache::Aufgabenart::Weg:
            return QCoreApplication::translate("Dialog", "Zeichne den Weg ein");
        case sprache::Aufgabenart::Doppelt:
            return QCoreApplication::translate("Dialog", "Welche Kanten doppelt?");
        case sprache::Aufgabenart::Fehlt:
            return QCoreApplication::translate("Dialog", "Welche Kante fehlt?");
    }
    // Reached only by a value that none of the cases names; the result is then an empty text.
    return {};
}

QString AufgabenartFuer(const QString& figur) {
    //: A screen reader's name for the choice of task beside a figure's tick.
    return QCoreApplication::translate("Dialog", "Aufgabe zu „%1“").arg(figur);
}

QString DateienHinzufuegen() {
    return QCoreApplication::translate("Dialog", "&Dateien hinzufügen …");
}

// File name and fault go in with one call, so a file called "a%2.euler" keeps its name and the
// fault still lands at the end.
QString FigurUnlesbar(const QString& datei, const QString& fehler) {
    //: %2 is the fault as the output field shows it ("Zeile 2: …").
    return QCoreApplication::translate("Dialog", "„%1“ kommt nicht auf das Blatt. %2")
        .arg(datei, fehler);
}

QString GraphenHinzufuegen() {
    return QCoreApplication::translate("Dialog", "Graphen hinzufügen");
}

// The ampersand marks the letter after it, here the N inside the word, because E is taken by
// Erstellen. A visible ampersand would have to be written twice.
QString LoesungenAmEnde() {
    return QCoreApplication::translate("Dialog", "Lösungen am E&nde");
}

QString LoesungenEigenesBlatt() {
    return QCoreApplication::translate("Dialog", "Lösungen auf einem eigenen &Blatt");
}

QString Erstellen() {
    //: Mnemonics of the worksheet's dialog: T, D, N, B, E, A; keep them apart.
    return QCoreApplication::translate("Dialog", "&Erstellen");
}

QString DruckenTitel() {
    return QCoreApplication::translate("Dialog", "Drucken");
}

QString GraphOeffnen() {
    return QCoreApplication::translate("Dialog", "Graph öffnen");
}

QString GraphSpeichern() {
    return QCoreApplication::translate("Dialog", "Graph speichern");
}

QString NichtSchreibbar(const QString& name) {
    return QCoreApplication::translate("Dialog", "„%1“ lässt sich nicht speichern.").arg(name);
}

// A null string counts as empty too. The question without a name is a whole text of its own, since
// only the other one has quotation marks and a place to fill.
QString UngespeichertFrage(const QString& datei) {
    // The file's name first, as in every message about a file; a graph without a file yet
    // is "Der Graph".
    if (datei.isEmpty()) {
        return QCoreApplication::translate(
            "Dialog",
            "Der Graph hat Änderungen, die nicht gespeichert sind. Willst du sie speichern?");
    }
    // The name passes through Zitat before it is set between the quotation marks.
    return QCoreApplication::translate(
               "Dialog",
               "„%1“ hat Änderungen, die nicht gespeichert sind. Willst du sie speichern?")
        .arg(dokument::texte::Zitat(datei));
}

// Separate from the menu's Speichern(), which has no mnemonic; a new wording has to be made in
// both.
QString SpeichernKnopf() {
    //: Mnemonics of the save question: S, V, A; keep them apart.
    return QCoreApplication::translate("Dialog", "&Speichern");
}

QString Verwerfen() {
    return QCoreApplication::translate("Dialog", "&Verwerfen");
}

// Its A is counted in the mnemonics of the worksheet's dialog and of the save question, and
// Ueberschreiben has to avoid it as well. Another letter here has to be checked against all three.
QString Abbrechen() {
    return QCoreApplication::translate("Dialog", "&Abbrechen");
}

// The S is also SpeichernKnopf's letter, so the two would clash as buttons of one dialog.
QString Ueberschreiben() {
    //: Its mnemonic must differ from Abbrechen's.
    return QCoreApplication::translate("Dialog", "Über&schreiben");
}

}  // namespace eulerkreis::ui::texte
