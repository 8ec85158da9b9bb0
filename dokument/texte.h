// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Every text of the document and its editing, German and translatable: the names of the
// steps as the undo entries show them ("Rückgängig: Kante A–B hinzufügen"), and what a file
// command says.
#pragma once

#include <QString>

#include "graph/graph.h"

namespace eulerkreis::dokument::texte {

QString Programm();
QString Unbenannt();
// The window's title for a file shown as `name` ("haus.euler[*] – Eulerkreis").
QString Fenstertitel(const QString& name);
// The title when the edges are arrows ("Eulerkreis – Einbahnstraßen").
QString MitPfeilen(const QString& titel);

// The steps.
QString Tippen(Liste liste);
QString KnotenHinzufuegen(Buchstabe knoten);
QString KnotenEntfernen(Buchstabe knoten);
QString KanteHinzufuegen(Buchstabe a, Buchstabe b);
QString PfeilHinzufuegen(Buchstabe von, Buchstabe nach);
// The step that appends an answer's edges ("2 Kanten hinzufügen") or arrows.
QString KantenHinzufuegen(int anzahl);
QString PfeileHinzufuegen(int anzahl);
// Switching the arrows on or off.
QString Einbahnstrassen(bool an);
QString KanteEntfernen(const QString& zeile);
QString KnotenVerschieben(Buchstabe knoten);
QString AnordnungZuruecksetzen();
// The undo and redo entries, with the step they would take back or do again.
QString Rueckgaengig(const QString& schritt);
QString Wiederholen(const QString& schritt);

// Files. `name` is the file's name without its folder, quoted short and safe.
QString NichtOeffnen(const QString& name, const QString& grund);
QString NichtSpeichern(const QString& name, const QString& grund);
// The reasons: what is at the path, and what the system said (an errno).
QString IstOrdner();
QString KeineGewoehnlicheDatei();
QString Lesefehler(int fehler);
QString Schreibfehler(int fehler);
// A name a dialog or a drop gave with "�" for a byte that is not UTF-8: opened or saved
// under it would be another file that only looks the same.
QString NameNichtLesbar();
QString NameNichtLesbarSpeichern();
// Asked before Ctrl+S overwrites a file another program changed.
QString UeberschreibenFrage(const QString& name);
// `text` as the core quotes a user's text in a sentence (graph/texte.h, Zitat).
QString Zitat(const QString& text);

}  // namespace eulerkreis::dokument::texte
