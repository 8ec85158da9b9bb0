// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/uebungsleitung.h"

#include <algorithm>
#include <vector>

#include "sprache/uebungssaetze.h"
#include "zeichnung/szene/texte.h"

namespace eulerkreis::zeichnung {

namespace {

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

}  // namespace

// gefunden_ stays a reference to the caller's set, which must outlive this object; that way finds
// of earlier practice walks still count. The Diagnose is copied, so node indices keep their
// meaning here.
Uebungsleitung::Uebungsleitung(const TGraph& g, const Diagnose& d, GefundeneWege& gefunden,
                               Hilfe hilfe)
    : uebung_(g, d.Pfeile), befund_(d), gefunden_(gefunden), hilfe_(hilfe) {}

QString Uebungsleitung::Anfangstext() const {
    return Standsatz();
}

QString Uebungsleitung::Standsatz() const {
    const eulerkreis::Stand stand = uebung_.Zustand();
    if (stand == eulerkreis::Stand::OhneStart) {
        // Where to start, or that a walk through all edges cannot be: the answer itself.
        const bool ohneKanten = uebung_.Anfaenge().Art == Startart::OhneKanten;
        // Without any edges there is no start to give away, so the full sentence is said at every
        // level of help.
        return hilfe_ >= Hilfe::Start || ohneKanten ? sprache::Standtext(uebung_)
                                                    : texte::WaehleStartOhneHilfe();
    }
    if (stand == eulerkreis::Stand::Unterwegs && !uebung_.WegMoeglich()) {
        // That this start, or this walk, can no longer take all edges: a warning.
        const Hilfe noetig = uebung_.Kanten().empty() ? Hilfe::Start : Hilfe::Kanten;
        // With no edge walked the trouble lies in the start, which Hilfe::Start may tell; later it
        // lies in the edges taken, which needs Hilfe::Kanten. So at Hilfe::Start, after one edge,
        // a walk that can no longer be completed gets only the neutral Unterwegstext.
        if (hilfe_ < noetig) {
            return sprache::Unterwegstext(uebung_);
        }
    }
    return sprache::Standtext(uebung_);
}

// Each pick passes through here: a node goes to Beginne, an edge to Pruefe and then Gehe, and
// anything else only repeats where the walk stands.
QString Uebungsleitung::Waehle(Auswahl auswahl) {
    if (auswahl.Was == Auswahl::Art::Knoten) {
        // The range is checked before the cast to size_t below, where a negative index would turn
        // into a huge one.
        const bool gueltig =
            auswahl.Index >= 0 && auswahl.Index < static_cast<int>(befund_.Knoten.size());
        if (!gueltig) {
            return Anfangstext();
        }
        if (!uebung_.Kanten().empty()) {
            // Mid-walk a node says nothing new; the next move is an edge.
            return Standsatz();
        }
        const Buchstabe b = befund_.Knoten[static_cast<std::size_t>(auswahl.Index)].Name;
        // A warning belongs to the walk it was given in, so picking a start drops it, even if
        // Beginne then refuses the letter.
        gewarnt_ = -1;
        return uebung_.Beginne(b) ? Standsatz() : sprache::KeinStarttext(b, uebung_.Pfeile());
    }
    if (auswahl.Was != Auswahl::Art::Kante) {
        return Standsatz();
    }
    const int kante = auswahl.Index;
    const Urteil urteil = uebung_.Pruefe(kante);
    // The first pick of edge 3 stores 3 and returns without walking; the second finds gewarnt_
    // equal to 3 and goes on to Gehe. Picking another edge with a warning in between moves the
    // warning there, so edge 3 would be warned about again. Below Hilfe::Kanten the edge is walked
    // at once, as a warning would be help not asked for.
    if (urteil == Urteil::Warnung && gewarnt_ != kante && hilfe_ >= Hilfe::Kanten) {
        gewarnt_ = kante;
        return sprache::Urteilstext(uebung_, urteil, kante) + u' ' +
               (uebung_.Pfeile() ? texte::NochEinmalWaehlenPfeil() : texte::NochEinmalWaehlen());
    }
    // Cleared before the move, so that a warning never outlasts the next pick, whether Gehe takes
    // the edge or refuses it.
    gewarnt_ = -1;
    // Warnung counts as walked here, like Erlaubt; every other verdict is a refusal and gives its
    // own sentence.
    if (const Urteil getan = uebung_.Gehe(kante);
        getan != Urteil::Erlaubt && getan != Urteil::Warnung) {
        return sprache::Urteilstext(uebung_, getan, kante);
    }
    return Standsatz() + Fundtext();
}

QString Uebungsleitung::Fundtext() {
    const eulerkreis::Stand stand = uebung_.Zustand();
    if (stand != eulerkreis::Stand::Eulerkreis && stand != eulerkreis::Stand::Eulerweg) {
        return {};
    }
    Wegzahl zahl;
    Ganzzahl nummer;
    // Generic because the two counters are different types. The counter is built once and kept for
    // later completed walks, which works because the graph of the practice stays the same, even
    // when Zurueck starts a fresh Uebung.
    const auto zaehle = [&](auto& zaehler) {
        if (!zaehler) {
            zaehler.emplace(uebung_.Graph());  // within its budget: under a frame
        }
        zahl = zaehler->Zaehle(uebung_.Start());
        nummer = zaehler->Nummer(uebung_.Start(), uebung_.Kanten());
    };
    if (uebung_.Pfeile()) {
        zaehle(pfeilzaehler_);
    } else {
        zaehle(zaehler_);
    }
    // A walk without a number is not recorded: all such walks from one start would share the key
    // (start, 0) and pass for one way.
    if (nummer == 0) {
        return {};
    }
    // emplace reports true only for a pair not yet in the set. The size is read afterwards, so the
    // first way found is already counted as 1.
    const bool neu = gefunden_.emplace(uebung_.Start(), nummer).second;
    return u' ' + sprache::Wegfundtext(nummer, zahl, static_cast<int>(gefunden_.size()), neu);
}

Auswahl Uebungsleitung::NaechstesZiel(Auswahl jetzt, bool vor) const {
    std::vector<Auswahl> ziele;
    if (uebung_.Zustand() == eulerkreis::Stand::OhneStart) {
        for (std::size_t i = 0; i < befund_.Knoten.size(); ++i) {
            ziele.push_back(Auswahl::Knoten(static_cast<int>(i)));
        }
    } else {
        for (int k = 0; k < uebung_.AnzKanten(); ++k) {
            // The same two verdicts with which Waehle lets an edge be walked, so the keys reach no
            // edge that would be refused.
            if (uebung_.Pruefe(k) == Urteil::Erlaubt || uebung_.Pruefe(k) == Urteil::Warnung) {
                ziele.push_back(Auswahl::Kante(k));
            }
        }
    }
    // With targets 2, 5 and 7, going forward from 5 gives 7 and from 7 an empty Auswahl; going
    // back from 2 is empty too.
    const auto it = std::find(ziele.begin(), ziele.end(), jetzt);
    if (it == ziele.end()) {
        // Entering: the first (or the last) target.
        return ziele.empty() ? Auswahl{} : (vor ? ziele.front() : ziele.back());
    }
    if (vor) {
        return it + 1 == ziele.end() ? Auswahl{} : *(it + 1);
    }
    return it == ziele.begin() ? Auswahl{} : *(it - 1);
}

QString Uebungsleitung::Tipp(int& kante) {
    // Set first, so that the tips about degrees and start return with no edge named.
    kante = -1;
    const bool fertig =
        uebung_.Zustand() != eulerkreis::Stand::OhneStart && uebung_.AnzUebrig() == 0;
    // From Hilfe::Keine the first call gives the degrees and the second the start; the third
    // raises the level to Hilfe::Kanten and names an edge in the same call. Once every edge is
    // walked the level no longer rises.
    if (hilfe_ < Hilfe::Kanten && !fertig) {
        // Relies on the order of the enumerators in Hilfe; the check above keeps the sum from
        // passing Hilfe::Kanten.
        hilfe_ = static_cast<Hilfe>(static_cast<int>(hilfe_) + 1);
        switch (hilfe_) {
            case Hilfe::Grade:
                return uebung_.Pfeile() ? texte::PfeilGradeTipp() : texte::GradeTipp();
            case Hilfe::Start:
                return sprache::Starttext(uebung_.Anfaenge());
            case Hilfe::Keine:
            case Hilfe::Kanten:
                break;
        }
    }
    kante = uebung_.Tipp();
    return sprache::Tipptext(uebung_);
}

QString Uebungsleitung::Zurueck() {
    gewarnt_ = -1;
    // Only the walk is replaced: the help given so far, the ways found and the counters stay.
    if (!uebung_.Zurueck()) {
        // No edge walked: the start is taken back.
        uebung_ = Uebung(uebung_.Graph(), uebung_.Pfeile());
    }
    return Standsatz();
}

GezeichneterWeg Uebungsleitung::Weg() const {
    GezeichneterWeg weg = GezeichneterWegAus(uebung_.Graph(), befund_, uebung_.AlsWeg());
    weg.Start = befund_.IndexVon(uebung_.Start());
    const int hier = befund_.IndexVon(uebung_.Hier());
    // Ende is -1 while the walk stands at its start, so a closed circuit marks that node only as
    // the start.
    weg.Ende = hier != weg.Start ? hier : -1;
    return weg;
}

QString Uebungsleitung::Kette() const {
    return AlsText(uebung_.AlsKette());
}

}  // namespace eulerkreis::zeichnung
