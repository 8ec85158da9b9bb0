// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every text of the window, German and translatable: its answers and hints, what it says to
// screen readers, its menus, dialogs and questions, the help and the command line. The
// contexts of the catalogue: Fenster (the output field and the hints), Vorlesen (said to
// screen readers only), Menue, Dialog, Hilfe, Befehlszeile; the designed form's captions are
// in unit1.ui (context TForm1). The document's texts are in dokument/texte.h, the core's findings
// in sprache/.
#pragma once

#include <QString>

#include "sprache/blatt.h"

namespace eulerkreis::ui::texte {

// The output field.
QString Ja();
QString Nein();
QString ZuGross();
QString ZuGrossWarum(qsizetype zeichen, qsizetype zeilenlaenge);
QString MitNullzeichen();
QString MitNullzeichenWarum();
QString SeitDemKlickGeaendert();
QString SeitDemKlickUmgeschaltet();
// Said to screen readers when F9 shows or hides the drawing, and after "Neu".
QString ZeichnungGezeigt();
QString ZeichnungVerborgen();
// Said when the edges become arrows or edges again.
QString EinbahnstrassenAn(bool an);
// The output's tooltip while the edges are arrows.
QString KantenAlsPfeile();
QString ListenGeleert();
// The controls' names for the ear (the captions' colons would be read aloud), a pressed
// button's state ("Gedrückt."), a picture of the help by its alt text.
QString AusgabeName();
QString KnotenlisteName();
QString KantenlisteName();
QString Gedrueckt(bool gedrueckt);
QString Bild(const QString& beschreibung);

// Hints.
QString FensterBreiterZiehen();
QString ZeichnungMitDerMaus();

// Commands, as menus show them.
QString Neu();
QString Oeffnen();
QString Speichern();
QString SpeichernUnter();
QString BildKopieren();
QString BildExportieren();
QString AuswahlEntfernen();
QString AnordnungZuruecksetzen();
QString NeuerKnotenHier();
QString NeueKanteVon(const QString& knoten);
QString NeuerPfeilVon(const QString& knoten);
QString Schleife(const QString& knoten);
QString BeispielLaden();
QString Einbahnstrassen();
QString PngExport(int skala);
QString SvgExport();
QString PdfExport();
QString MitTextzeile();
QString Drucken();
QString Vollbild();
QString Groesser();
QString Kleiner();
QString NormaleGroesse();
QString ArbeitsblattErstellen();
QString Schliessen();
QString Beenden();
QString ZeichnungZeigen();
QString Hilfe();
QString UeberEulerkreis();
QString UeberTitel();  // the dialog's title, without the menu's "…"

// The help window and the about box.
QString HilfeTitel();
// The help page in the language installed (sprache::Installiert), as a qrc URL.
QString HilfeSeite();
QString UeberText(const QString& version, const QString& homepage);

// The command line: what --help and --version print, and a refused command line in one
// line for stderr.
QString Aufruf(const QString& programm);
QString VersionZeile(const QString& programm, const QString& version);
QString UnbekannteOption(const QString& programm, const QString& option);
QString NurEineDatei(const QString& programm);
QString WertFehlt(const QString& programm, const QString& option);
// `grund`: why the answer could not be written (dokument::texte::Schreibfehler).
QString AusgabeNichtGeschrieben(const QString& programm, const QString& grund);

// Dialogs.
QString Dateifilter();
// Opening also offers text files and any file: a graph kept as .txt opens too.
QString OeffnenFilter();
QString BildFilter(const QString& art);
QString PdfFilter();
QString ArbeitsblattFrage();
// The worksheet's dialog: its title (without the menu's "…"), the title field, the kind of
// task beside each figure and its name for screen readers, the button that adds graph files
// and its file dialog's title, where the solutions go.
QString ArbeitsblattTitel();
QString TitelFeld();
QString Aufgabenart(sprache::Aufgabenart art);
QString AufgabenartFuer(const QString& figur);
QString DateienHinzufuegen();
QString GraphenHinzufuegen();
// A graph file whose lists do not read: its name and the fault.
QString FigurUnlesbar(const QString& datei, const QString& fehler);
QString LoesungenAmEnde();
QString LoesungenEigenesBlatt();
QString Erstellen();
// Dialogs' titles: the menu's entry without its "…".
QString DruckenTitel();
QString GraphOeffnen();
QString GraphSpeichern();
QString NichtSchreibbar(const QString& name);
QString UngespeichertFrage(const QString& datei);
// The questions' buttons, each with its mnemonic.
QString SpeichernKnopf();
QString Verwerfen();
QString Abbrechen();
QString Ueberschreiben();

}  // namespace eulerkreis::ui::texte
