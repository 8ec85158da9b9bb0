// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The drawing's edits reach the lists as whole-line edits of their text documents, each as
// one edit of the list's own undo; a list also gives its logical lines (split at its line
// breaks) and maps an edge as the drawing counts it to the logical line it stands on.
#pragma once

#include <QString>
#include <vector>

#include "graph/bearbeitung.h"

class QPlainTextEdit;

namespace eulerkreis::ui {

// The list's lines split at its line breaks: "A\nB\n" is {"A", "B", ""}.
[[nodiscard]] Zeilen LogischeZeilen(const QPlainTextEdit& memo);

// Applies the edits in order; each list changes in one edit block, so its own Ctrl+Z takes
// the whole change back at once.
void WendeAn(const std::vector<TZeilenAenderung>& aenderungen, QPlainTextEdit& knoten,
             QPlainTextEdit& kanten);

// Replaces the whole text as one edit, unless it is that text already.
void ErsetzeText(QPlainTextEdit& memo, const QString& text);

// The drawing counts an edge for each non-empty line shown, so a wrapped line gives one
// edge per piece. The logical edge (counted as EntferneKante counts) that edge k of the
// drawing stands on, or -1.
[[nodiscard]] int LogischeKante(const QPlainTextEdit& kanten, int k);

}  // namespace eulerkreis::ui
