// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every German text of the window: its answers and hints, its menus, dialogs and
// questions. The core's sentences are in graph/texte.h, the document's in dokument/texte.h.
#pragma once

#include <QString>

namespace eulerkreis::ui::texte {

// The output field.
QString Ja();
QString Nein();
QString ZuGross();
QString ZuGrossWarum(qsizetype zeichen, qsizetype zeilenlaenge);
QString SeitDemKlickGeaendert();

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

// Dialogs.
QString Dateifilter();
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
