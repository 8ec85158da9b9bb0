// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the window tells screen readers beyond Qt's own: checkable buttons as the push
// buttons they look like, pressed or not, the lists named without the colon of their
// captions, and the output field heard once when the focus comes to it (its answer, then
// the explanation).
#pragma once

class QLineEdit;
class QWidget;

namespace eulerkreis::ui {

// Checkable buttons under `wurzel` are push buttons that stay pressed for screen readers,
// not check boxes: their description begins with their state ("Gedrückt.", "Nicht
// gedrückt."), which is announced when the pupil changes it. Qt may have made their
// interfaces already, before they were checkable (setting a button's text does): those are
// dropped, so that the next query makes ours.
void ZeigeSchalterAlsKnoepfe(QWidget& wurzel);

// Tab to the output field leaves its text unselected, as a click does: a selection made on
// the way in is spoken by Orca before the field and once more with it.
void HoereAusgabeEinmal(QLineEdit& ausgabe);

}  // namespace eulerkreis::ui
