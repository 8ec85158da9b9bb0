// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing for screen readers: the widget is a list whose items are its nodes ("Knoten
// A, Grad 4") and edges ("Kante 3 zwischen A und E"), each with its place on screen and whether it
// has the keyboard's focus; the text line is the widget's description and is announced when it
// changes.
#pragma once

#include <QString>

class QWidget;

#include "zeichnung/geometrie/auswahl.h"

namespace eulerkreis::zeichnung {

class Szene;

// Makes Qt build the drawing's accessible interface; once per program, later calls do nothing.
// It is built for each GraphZeichnung (known by its class name), from the Szene that is the
// widget's direct child.
void InstalliereZugang();

// The accessible names of a node and of an edge.
[[nodiscard]] QString ZugangsnameKnoten(const Szene& s, int i);
[[nodiscard]] QString ZugangsnameKante(const Szene& s, int k);

// Tells screen readers which item has the focus (the text line is the widget's description,
// which Qt announces itself when it changes).
void MeldeFokus(QWidget& w, const Szene& s, Auswahl auswahl);

// Tells screen readers that the nodes' names changed (their degrees shown or kept back).
void MeldeKnotennamen(QWidget& w, const Szene& s);

}  // namespace eulerkreis::zeichnung
