// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/verlauf.h"

namespace eulerkreis::ui {

namespace {

// Ignores the node places, so a step still applies when only places differ from its snapshot.
bool GleicheListen(const Werkstand& a, const Werkstand& b) {
    return a.Knoten == b.Knoten && a.Kanten == b.Kanten;
}

}  // namespace

void Verlauf::Merke(const Werkstand& vorher, const Werkstand& nachher) {
    // This comparison includes the places, so moving a node alone is a step.
    if (vorher == nachher) {
        return;
    }
    zurueck_.push_back({vorher, nachher});
    vor_.clear();
}

Verlauf::Antwort Verlauf::Zurueck(const Werkstand& jetzt, Werkstand& ziel) {
    if (zurueck_.empty()) {
        return Antwort::Nichts;
    }
    if (!GleicheListen(zurueck_.back().Nachher, jetzt)) {
        // Both stacks go, since older steps build on the same outdated texts; `ziel` stays
        // untouched.
        Vergiss();
        return Antwort::Veraltet;
    }
    ziel = zurueck_.back().Vorher;
    // Copied before the pop, which destroys the element `back()` refers to.
    vor_.push_back(zurueck_.back());
    zurueck_.pop_back();
    return Antwort::Getan;
}

Verlauf::Antwort Verlauf::Vor(const Werkstand& jetzt, Werkstand& ziel) {
    if (vor_.empty()) {
        return Antwort::Nichts;
    }
    // Redo starts from the step's before-text, the state that undoing it restored.
    if (!GleicheListen(vor_.back().Vorher, jetzt)) {
        Vergiss();
        return Antwort::Veraltet;
    }
    ziel = vor_.back().Nachher;
    zurueck_.push_back(vor_.back());
    vor_.pop_back();
    return Antwort::Getan;
}

void Verlauf::Vergiss() {
    zurueck_.clear();
    vor_.clear();
}

}  // namespace eulerkreis::ui
