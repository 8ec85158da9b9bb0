// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/wiedergabe.h"

#include <utility>

#include "sprache/wiedergabe.h"

namespace eulerkreis::zeichnung {

void Wiedergabe::ZeigeWeg(const TGraph& g, const Diagnose& d, const TWeg& weg,
                          const QString& ueberblick) {
    art_ = Art::Weg;
    weg_ = weg;
    // Built once, since the frames of a found walk differ only in how much of it Gegangen reports.
    kreis_ = GezeichneterWegAus(g, d, weg);
    ueberblick_ = ueberblick;
    zuege_.clear();
    ablauf_.NeueBilder(BilderVonWeg(weg));
}

void Wiedergabe::ZeigeSuche(const TGraph& g, const Diagnose& d, std::vector<Suchzug> zuege) {
    art_ = Art::Suche;
    // Graph and reading are kept because Weg builds the trail anew for whichever frame is current.
    graph_ = g;
    befund_ = d;
    zuege_ = std::move(zuege);
    // The frames must be counted from zuege_, as the parameter has just been moved from.
    ablauf_.NeueBilder(BilderVonSuche(zuege_));
}

void Wiedergabe::Leeren() {
    art_ = Art::Keine;
    zuege_.clear();
    kreis_ = {};
    // With no frames and Art::Keine, Weg and Text return empty values, so weg_ and ueberblick_ may
    // keep their old contents.
    ablauf_.NeueBilder(0);
}

GezeichneterWeg Wiedergabe::Weg() const {
    switch (art_) {
        case Art::Weg:
            return kreis_;
        case Art::Suche:
            return GezeichneterWegAus(graph_, befund_, WegImSuchbild(zuege_, ablauf_.Aktuell()));
        case Art::Keine:
            break;
    }
    return {};
}

int Wiedergabe::Gegangen() const {
    // For a found walk the frame number is the number of steps, so frame 3 means 3 walked. A
    // search frame counts moves instead, so there the length of the trail at that moment is taken.
    return art_ == Art::Suche ? WegImSuchbild(zuege_, ablauf_.Aktuell()).Anzahl : ablauf_.Aktuell();
}

QString Wiedergabe::Text() const {
    switch (art_) {
        case Art::Weg:
            return ablauf_.AmAnfang() ? ueberblick_ : sprache::Schritttext(weg_, ablauf_.Aktuell());
        case Art::Suche:
            return sprache::Suchtext(zuege_, ablauf_.Aktuell());
        case Art::Keine:
            break;
    }
    return {};
}

}  // namespace eulerkreis::zeichnung
