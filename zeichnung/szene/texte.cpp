// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Lines starting with "//:" are notes for the translator; the catalogues carry them.
#include "zeichnung/szene/texte.h"

#include <QCoreApplication>

namespace eulerkreis::zeichnung::texte {

QString ZumAnfang() {
    //: Playback button (icon only): back to the walk's first step.
    return QCoreApplication::translate("Leiste", "Zum Anfang");
}

QString SchrittZurueck() {
    return QCoreApplication::translate("Leiste", "Einen Schritt zurück");
}

QString Abspielen() {
    //: Playback button (icon only), while the walk stands still.
    return QCoreApplication::translate("Leiste", "Abspielen");
}

QString Anhalten() {
    //: Playback button (icon only), while the walk is played.
    return QCoreApplication::translate("Leiste", "Anhalten");
}

QString SchrittWeiter() {
    return QCoreApplication::translate("Leiste", "Einen Schritt weiter");
}

QString ZumEnde() {
    return QCoreApplication::translate("Leiste", "Zum Ende");
}

QString Tempo() {
    //: The slider of the playback's pace, as screen readers name it.
    return QCoreApplication::translate("Leiste", "Tempo");
}

QString TempoTipp() {
    return QCoreApplication::translate("Leiste", "Tempo: links langsam, rechts schnell");
}

QString SucheZeigen() {
    //: Button in the bar under the drawing: keep it about as short as the German.
    return QCoreApplication::translate("Leiste", "Suche zeigen");
}

QString SucheZeigenTipp() {
    return QCoreApplication::translate(
        "Leiste", "Zeigt Schritt für Schritt, wie die Suche den Eulerkreis findet.");
}

QString SelbstVersuchen() {
    //: Button in the bar: the pupil walks the graph by hand.
    return QCoreApplication::translate("Leiste", "Selbst versuchen");
}

QString Einbahnstrassen() {
    //: Check box in the bar under the drawing: every edge line is read as an arrow.
    return QCoreApplication::translate("Leiste", "Einbahnstraßen");
}

QString EinbahnstrassenTipp() {
    return QCoreApplication::translate("Leiste",
                                       "Liest jede Kante als Pfeil: AB führt von A nach B.");
}

QString SelbstVersuchenTipp() {
    return QCoreApplication::translate(
        "Leiste", "Geh den Weg selbst: Wähle einen Startknoten, dann Kante um Kante.");
}

QString MitHilfeVersuchen() {
    //: Button in the bar: the pupil walks the graph by hand and sees every help at once.
    return QCoreApplication::translate("Leiste", "Mit Hilfe versuchen");
}

QString MitHilfeVersuchenTipp() {
    return QCoreApplication::translate(
        "Leiste",
        "Geh den Weg mit Hilfe: Du siehst die Grade und wo du starten kannst. Vor einer "
        "falschen Kante wirst du gewarnt.");
}

QString Tipp() {
    //: Button while the pupil walks by hand: one hint at a time (the degrees, the start, the
    //: next good edge).
    return QCoreApplication::translate("Leiste", "Tipp");
}

QString TippTipp() {
    return QCoreApplication::translate(
        "Leiste",
        "Hilft dir weiter: erst mit den Graden, dann mit dem Start, dann mit der nächsten Kante.");
}

QString UebungZurueck() {
    //: Button while the pupil walks by hand: takes the last edge back.
    return QCoreApplication::translate("Leiste", "Zurück");
}

QString UebungZurueckTipp() {
    return QCoreApplication::translate("Leiste", "Nimmt die letzte Kante zurück.");
}

QString KetteKopieren() {
    return QCoreApplication::translate("Leiste", "Kette kopieren");
}

QString KetteKopierenTipp() {
    //: "AB-BC-" is a chain as the program prints one: keep it as it is.
    return QCoreApplication::translate(
        "Leiste", "Kopiert deinen Weg als Kette wie AB-BC- in die Zwischenablage.");
}

QString UebungBeenden() {
    //: Button: ends walking by hand.
    return QCoreApplication::translate("Leiste", "Beenden");
}

QString NochEinmal() {
    //: Button after the pupil's walk ended (done or stuck): starts walking again.
    return QCoreApplication::translate("Leiste", "Noch einmal");
}

QString NochEinmalTipp() {
    return QCoreApplication::translate("Leiste", "Fängt den Weg auf demselben Graphen neu an.");
}

QString DoppeltGehen() {
    //: Button: shows which edges a round trip walks twice.
    return QCoreApplication::translate("Leiste", "Doppelt gehen");
}

QString DoppeltGehenTipp() {
    return QCoreApplication::translate(
        "Leiste", "Zeigt, welche Kanten du für einen Rundweg zweimal ablaufen musst.");
}

QString Ergaenzen() {
    //: Button: shows the new edges that would make an Euler circuit.
    return QCoreApplication::translate("Leiste", "Ergänzen");
}

QString ErgaenzenTipp() {
    return QCoreApplication::translate(
        "Leiste", "Zeigt, welche neuen Kanten fehlen, damit es einen Eulerkreis gibt.");
}

QString Uebernehmen() {
    //: Button: adds the dashed edges to the list of edges.
    return QCoreApplication::translate("Leiste", "Übernehmen");
}

QString UebernehmenTipp() {
    //: „Finde Eulerkreis“ is the caption of the window's button of that name.
    return QCoreApplication::translate("Leiste",
                                       "Fügt die gestrichelten Kanten zur Liste der Kanten hinzu. "
                                       "Dann findet „Finde Eulerkreis“ den Rundweg.");
}

QString WieVieleWege() {
    return QCoreApplication::translate("Leiste", "Wie viele Wege?");
}

QString WieVieleWegeTipp() {
    return QCoreApplication::translate(
        "Leiste", "Zählt, auf wie vielen Wegen du ab diesem Start alle Kanten ablaufen kannst.");
}

QString VorigerWeg() {
    return QCoreApplication::translate("Leiste", "Voriger Weg");
}

QString NaechsterWeg() {
    return QCoreApplication::translate("Leiste", "Nächster Weg");
}

QString Uebersicht(int knoten, int kanten, bool pfeile) {
    //: %n: the nodes in the list of nodes; %1: the edges ("10 Kanten") or arrows.
    return QCoreApplication::translate("Textzeile", "%n Knoten, %1.", nullptr, knoten)
        .arg(pfeile ? QCoreApplication::translate("Textzeile", "%n Pfeile", nullptr, kanten)
                    : QCoreApplication::translate("Textzeile", "%n Kanten", nullptr, kanten));
}

QString NichtGelistet(const QStringList& buchstaben) {
    return QCoreApplication::translate("Textzeile", "Nicht in der Liste der Knoten: %1.")
        .arg(buchstaben.join(u", "));
}

QString NummernHinweis() {
    return QCoreApplication::translate(
        "Textzeile",
        "Nicht alle Nummern haben Platz. Zieh das Fenster größer, dann siehst du sie.");
}

QString NochEinmalWaehlen() {
    //: Follows a warning about the edge just picked ("sie" is that edge).
    return QCoreApplication::translate(
        "Textzeile", "Wähle sie noch einmal, wenn du sie trotzdem benutzen willst.");
}

QString WaehleStartOhneHilfe() {
    //: „Tipp“ is the caption of the bar's button of that name.
    return QCoreApplication::translate("Textzeile",
                                       "Wähle einen Startknoten. Hilfe bekommst du mit „Tipp“.");
}

QString GradeTipp() {
    return QCoreApplication::translate(
        "Textzeile",
        "Tipp: An jedem Knoten steht jetzt sein Grad. Er zählt die Kanten, die an ihm hängen.");
}

QString Pfeilgradmarke(int rein, int raus) {
    //: The badge beside a node when the edges are arrows, on two short lines: %1 arrows
    //: point into the node, %2 start from it. Keep both lines as short as the German.
    return QCoreApplication::translate("Marke", "%1 rein\n%2 raus")
        .arg(QString::number(rein), QString::number(raus));
}

QString NochEinmalWaehlenPfeil() {
    //: Follows a warning about the arrow just picked ("ihn" is that arrow).
    return QCoreApplication::translate(
        "Textzeile", "Wähle ihn noch einmal, wenn du ihn trotzdem benutzen willst.");
}

QString PfeilGradeTipp() {
    return QCoreApplication::translate(
        "Textzeile",
        "Tipp: An jedem Knoten steht jetzt, wie viele Pfeile hineinführen und wie viele hinaus.");
}

QString ZeichnungDesGraphen() {
    //: The drawing's name for screen readers.
    return QCoreApplication::translate("Zugang", "Zeichnung des Graphen");
}

QString Knotenname(const QString& knoten, int grad) {
    //: A node of the drawing for screen readers: %1 its letter, %2 its degree.
    return QCoreApplication::translate("Zugang", "Knoten %1, Grad %2")
        .arg(knoten, QString::number(grad));
}

QString KnotennameOhneGrad(const QString& knoten) {
    //: A node of the drawing for screen readers while its degree is not to be told.
    return QCoreApplication::translate("Zugang", "Knoten %1").arg(knoten);
}

QString Kantenname(int nummer, const QString& von, const QString& bis) {
    //: An edge for screen readers, written for the ear: %1 its line, %2 and %3 its nodes.
    return QCoreApplication::translate("Zugang", "Kante %1 zwischen %2 und %3")
        .arg(QString::number(nummer), von, bis);
}

QString Schleifenname(int nummer, const QString& knoten) {
    //: A loop for screen readers: %1 its line in the list of edges, %2 its node.
    return QCoreApplication::translate("Zugang", "Kante %1, Schleife an %2")
        .arg(QString::number(nummer), knoten);
}

QString KnotennameMitPfeilen(const QString& knoten, int rein, int raus) {
    //: A node for screen readers when the edges are arrows: %1 its letter, %n the arrows that
    //: point into it, %2 those that start from it.
    return QCoreApplication::translate("Zugang", "Knoten %1, %n Pfeile hinein, %2 hinaus", nullptr,
                                       rein)
        .arg(knoten, QString::number(raus));
}

QString Pfeilname(int nummer, const QString& von, const QString& nach) {
    //: An arrow for screen readers: %1 its line in the list of edges, from %2 to %3.
    return QCoreApplication::translate("Zugang", "Pfeil %1 von %2 nach %3")
        .arg(QString::number(nummer), von, nach);
}

QString Pfeilschleifenname(int nummer, const QString& knoten) {
    //: An arrow from a node back to itself, for screen readers: %1 its line, %2 its node.
    return QCoreApplication::translate("Zugang", "Pfeil %1, Schleife an %2")
        .arg(QString::number(nummer), knoten);
}

QString UndFuersOhr() {
    //: Read aloud for the dash of an edge: "A–B" is spoken "A und B".
    return QCoreApplication::translate("Zugang", "und");
}

QString NachFuersOhr() {
    //: Read aloud for the arrow of a step: "D → A" is spoken "D nach A".
    return QCoreApplication::translate("Zugang", "nach");
}

QStringList ErsteSchritte() {
    return {QCoreApplication::translate("Leinwand", "So zeichnest du einen Graphen:"),
            QCoreApplication::translate("Leinwand", "Doppelklick: ein neuer Knoten."),
            QCoreApplication::translate("Leinwand",
                                        "Von einem Knoten auf einen anderen ziehen: eine neue "
                                        "Kante."),
            QCoreApplication::translate("Leinwand",
                                        "Von einem Knoten weg und zurück ziehen: eine Schleife."),
            QCoreApplication::translate("Leinwand", "Rechtsklick: das Menü mit den Beispielen.")};
}

}  // namespace eulerkreis::zeichnung::texte
