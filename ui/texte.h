// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every German text of the window: its answers and hints, its menus, dialogs and
// questions. The core's sentences are in sprache/, the document's in dokument/texte.h.
#pragma once

#include <QString>

namespace eulerkreis::ui::texte {

// The output field.
QString Ja();
QString Nein();
QString ZuGross();
QString ZuGrossWarum(qsizetype zeichen, qsizetype zeilenlaenge);
QString MitNullzeichen();
QString MitNullzeichenWarum();
QString SeitDemKlickGeaendert();
// Said to screen readers when F9 shows or hides the drawing, and after "Neu".
QString ZeichnungGezeigt();
QString ZeichnungVerborgen();
QString ListenGeleert();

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
QString Schleife(const QString& knoten);
QString BeispielLaden();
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

// The help window and the about box.
QString HilfeTitel();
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
QString GraphImFenster();
QString Erstellen();
QString GraphOeffnen();
QString GraphSpeichern();
QString NichtSchreibbar(const QString& name);
QString UngespeichertFrage();
QString Verwerfen();
QString Abbrechen();
QString Ueberschreiben();

}  // namespace eulerkreis::ui::texte
