// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every text of the drawing beyond the core's sentences, in German (the source) and through
// Qt's catalogues in the user's language: the bar's buttons and their tooltips (context
// "Leiste"), the text line's overview and hints (context "Textzeile"), and what screen
// readers are told and how a sentence is read aloud (context "Zugang"). The core's sentences
// (the finding, the circuit, the practice mode's and the ways') come from the layer below.
#pragma once

#include <QString>
#include <QStringList>

namespace eulerkreis::zeichnung::texte {

// ---- The bar: the playback (icon buttons: tooltip and name for screen readers) ----
QString ZumAnfang();
QString SchrittZurueck();
QString Abspielen();
QString Anhalten();
QString SchrittWeiter();
QString ZumEnde();
QString Tempo();
QString TempoTipp();

// ---- The bar: the modes, the practice, the answers and the ways (captions, tooltips) ----
QString SucheZeigen();
QString SucheZeigenTipp();
QString Einbahnstrassen();
QString EinbahnstrassenTipp();
QString SelbstVersuchen();
QString SelbstVersuchenTipp();
QString MitHilfeVersuchen();
QString MitHilfeVersuchenTipp();
QString Tipp();
QString TippTipp();
QString UebungZurueck();
QString UebungZurueckTipp();
QString KetteKopieren();
QString KetteKopierenTipp();
QString UebungBeenden();
QString NochEinmal();
QString NochEinmalTipp();
QString DoppeltGehen();
QString DoppeltGehenTipp();
QString Ergaenzen();
QString ErgaenzenTipp();
QString Uebernehmen();
QString UebernehmenTipp();
QString WieVieleWege();
QString WieVieleWegeTipp();
QString VorigerWeg();
QString NaechsterWeg();

// ---- The text line ----
// The plain drawing's counts: "6 Knoten, 10 Kanten.", "1 Knoten, 1 Kante."
// "6 Knoten, 10 Kanten.", or with arrows "6 Knoten, 10 Pfeile."
QString Uebersicht(int knoten, int kanten, bool pfeile = false);
// The letters that only edges name, drawn dashed: "Nicht in der Liste der Knoten: X, Y."
QString NichtGelistet(const QStringList& buchstaben);
QString NummernHinweis();
// After the practice mode's warning about an edge: picked once more, it is walked.
QString NochEinmalWaehlen();
// "Selbst versuchen" before any help: no word of where to start.
QString WaehleStartOhneHilfe();
// The first tip of "Selbst versuchen": the degrees are shown now.
QString GradeTipp();
// The same two along arrows ("ihn" for the arrow, the arrows in and out at each node).
QString NochEinmalWaehlenPfeil();
QString PfeilGradeTipp();

// ---- The drawing's badges (context "Marke") ----
// A letter's arrows in and out on its badge, on two lines: "2 rein" over "1 raus".
QString Pfeilgradmarke(int rein, int raus);

// ---- Screen readers ----
QString ZeichnungDesGraphen();
QString Knotenname(const QString& knoten, int grad);
// The same while "Selbst versuchen" keeps the degrees to itself.
QString KnotennameOhneGrad(const QString& knoten);
// `nummer` counts from 1, as the list of edges does.
QString Kantenname(int nummer, const QString& von, const QString& bis);
QString Schleifenname(int nummer, const QString& knoten);
// The same for arrows: a letter's arrows in and out, an arrow from a letter to a letter.
QString KnotennameMitPfeilen(const QString& knoten, int rein, int raus);
QString Pfeilname(int nummer, const QString& von, const QString& nach);
QString Pfeilschleifenname(int nummer, const QString& knoten);
// ---- The empty canvas (context "Leinwand"): how to draw, until the first node exists ----
// Its lines: a heading, then one line for each way of drawing.
QStringList ErsteSchritte();

// The words that speech puts for an edge's dash ("A und B") and a step's arrow ("D nach A").
QString UndFuersOhr();
QString NachFuersOhr();

}  // namespace eulerkreis::zeichnung::texte
