// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Says a sentence to screen readers at the moment it appears on screen, wherever the focus
// is, without moving it: an answer in the output field, the drawing's text line after a
// pick, a command's result. Qt 6.4 has no call for an announcement, so each window has one
// invisible object with the role of a notification; Orca speaks a notification the moment
// it is shown, whatever has the focus, and keeps it in its list of notifications.
#pragma once

#include <QString>

class QWidget;

namespace eulerkreis::zeichnung {

class GraphZeichnung;

// Announces `satz` in the window of `woher`. An empty sentence says nothing.
void Sage(QWidget& woher, const QString& satz);

// Announces `satz` before the sentence announced in the same turn of the event loop or
// within a moment after it (a tenth of a second), or alone: the state of a button just
// pressed, heard with the answer the press brings rather than cut off by it.
void SageVorweg(QWidget& woher, const QString& satz);

// The sentence as speech should say it: an edge "A–B" as "A und B", a step "D → A" as "D
// nach A", no quotation marks; what the screen shows stays as it is.
[[nodiscard]] QString FuersOhr(QString satz);

// Announces what the drawing's text line and "Wie viele Wege?" answer to what the pupil
// does in the drawing or in `leiste` (a pick, a button of the bar, a step), and the step a
// playback pauses or ends on; nothing while a walk plays, and nothing for changes that
// come from typing in the lists or from the form's buttons, which say their own answer.
void SageZeichnungAn(GraphZeichnung& zeichnung, QWidget& leiste);

}  // namespace eulerkreis::zeichnung
