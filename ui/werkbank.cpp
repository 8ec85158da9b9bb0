// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/werkbank.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "dokument/texte.h"
#include "dokument/zeilen.h"
#include "sprache/dateifehler.h"
#include "zeichnung/geometrie/treffer.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

using dokument::Dokument;
using dokument::LogischeKante;
using dokument::LogischeZeilen;
using dokument::Orte;

namespace {

// Room units run from 0 to 1 on both axes, so a drop or key step past the edge lands on the border
// instead of being refused: (1.2, -0.1) becomes (1, 0).
QPointF ImRaumBegrenzt(QPointF p) {
    return {std::clamp(p.x(), 0.0, 1.0), std::clamp(p.y(), 0.0, 1.0)};
}

}  // namespace

Werkbank::Werkbank(Dokument& dokument, QObject* parent) : QObject(parent), dokument_(dokument) {
    // A running drag refers to its node by index, which need not mean the same letter once Ersetzt
    // has fired, so the drag is dropped first. ZeigeGezogen then finds no drag and tells the
    // drawing that no node is held. The null check is needed because the document can signal
    // before Verbinde has been called.
    connect(&dokument_, &Dokument::Ersetzt, this, [this] {
        ziehen_.reset();
        if (zeichnung_) {
            zeichnung_->Szene().SetzeAuswahl({});
            zeichnung_->Szene().SetzeZiehvorschau({});
            ZeigeGezogen();
        }
    });
}

void Werkbank::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    // The filter sees the drawing's events before its own handlers do. Where eventFilter returns
    // true the drawing gets nothing, where it returns false the drawing handles the event as
    // usual.
    zeichnung_->installEventFilter(this);
}

bool Werkbank::NeuerKnotenBei(QPointF imRaum) {
    const Listenbearbeitung b = eulerkreis::NeuerKnoten(LogischeZeilen(dokument_.Knoten()),
                                                        LogischeZeilen(dokument_.Kanten()));
    if (b.Abgelehnt()) {
        Melde(sprache::Ablehnungstext(b));
        return false;
    }
    // A place on the circle depends on how many nodes there are: the second letter stands at 30
    // degrees among three nodes but at 0 among four. Writing down all the shown places keeps the
    // others from shifting when the new letter joins.
    Orte orte = WieGezeigt();
    orte[b.NeuerBuchstabe] = ImRaumBegrenzt(imRaum);
    return dokument_.Bearbeite(dokument::texte::KnotenHinzufuegen(b.NeuerBuchstabe), b.Aenderungen,
                               orte);
}

bool Werkbank::NeueKante(Buchstabe a, Buchstabe b) {
    // The namespace must be spelled out, as plain NeueKante would find this method and not the
    // free function that works out the edit. Equal letters are a valid call: Maus passes the same
    // one twice for a loop.
    const Listenbearbeitung bearbeitung =
        eulerkreis::NeueKante(LogischeZeilen(dokument_.Kanten()), a, b);
    if (bearbeitung.Abgelehnt()) {
        Melde(sprache::Ablehnungstext(bearbeitung));
        return false;
    }
    // The line keeps the order of the drag: along arrows it is the arrow's direction.
    return dokument_.Bearbeite(dokument_.Pfeile() ? dokument::texte::PfeilHinzufuegen(a, b)
                                                  : dokument::texte::KanteHinzufuegen(a, b),
                               bearbeitung.Aenderungen, dokument_.Orte());
}

bool Werkbank::EntferneAuswahl() {
    if (!zeichnung_ || zeichnung_->Szene().ImUebungsmodus()) {
        return false;
    }
    // The selection is an index into the lists as last read. Reading pending typing first means a
    // changed list clears the selection, so the delete then does nothing rather than hit a node or
    // edge that has moved up.
    zeichnung_->Szene().FolgeSofort();
    const zeichnung::Auswahl a = zeichnung_->Szene().AktuelleAuswahl();
    if (a.Was == zeichnung::Auswahl::Art::Knoten) {
        const Buchstabe x = BuchstabeVon(a.Index);
        // The removed letter's place goes in the same step. Unlike adding or moving, this starts
        // from the document's own places, so letters without one are not pinned where they stand.
        Orte orte = dokument_.Orte();
        orte.erase(x);
        return dokument_.Bearbeite(dokument::texte::KnotenEntfernen(x),
                                   EntferneKnoten(LogischeZeilen(dokument_.Knoten()),
                                                  LogischeZeilen(dokument_.Kanten()), x)
                                       .Aenderungen,
                                   orte);
    }
    if (a.Was == zeichnung::Auswahl::Art::Kante) {
        const Zeilen kanten = LogischeZeilen(dokument_.Kanten());
        const int logisch = LogischeKante(dokument_.Kanten(), a.Index);
        QString name;
        // Counts only lines that hold something, because the test for empty comes before the
        // increment. With the lines AB, empty, BC and logisch 1, k is 0 at the first line, stays 0
        // at the second and reaches 1 at the third. Without a match the name stays empty.
        for (int zeile = 0, k = -1; zeile < static_cast<int>(kanten.size()); ++zeile) {
            if (!kanten[zeile].empty() && ++k == logisch) {
                const std::u32string& z = kanten[zeile];
                // A line with a single letter names that letter at both ends, which also keeps
                // z[1] from being read where it does not exist.
                name = QString::fromStdU32String(Sichtbar(z[0])) + u'–' +
                       QString::fromStdU32String(Sichtbar(z.size() > 1 ? z[1] : z[0]));
                break;
            }
        }
        return dokument_.Bearbeite(dokument::texte::KanteEntfernen(name),
                                   EntferneKante(kanten, logisch).Aenderungen, dokument_.Orte());
    }
    return false;
}

void Werkbank::AnordnungZuruecksetzen() {
    if (zeichnung_) {
        zeichnung_->Szene().VergissFreieOrte();
    }
    // No line edits and an empty set of places: the lists stay as they are and only the
    // arrangement goes. If Bearbeite returns false, the document's places are handed to the
    // drawing directly.
    if (!dokument_.Bearbeite(dokument::texte::AnordnungZuruecksetzen(), {}, {}) && zeichnung_) {
        zeichnung_->Szene().SetzeOrte(dokument_.Orte());
    }
}

Orte Werkbank::WieGezeigt() const {
    Orte orte = dokument_.Orte();
    if (!zeichnung_) {
        return orte;
    }
    const auto& knoten = zeichnung_->Szene().Stand().Befund().Knoten;
    const auto& lage = zeichnung_->Szene().Lage();
    for (std::size_t i = 0; i < knoten.size() && i < lage.Knoten.size(); ++i) {
        // try_emplace leaves a place the document already has untouched; only letters without one
        // get their shown centre, turned from pixels into room units.
        orte.try_emplace(knoten[i].Name, lage.ImRaum(lage.Knoten[i].Mitte));
    }
    return orte;
}

// Before a drawing is connected the sentence is dropped, and the caller's false return is the only
// sign of a refusal.
void Werkbank::Melde(const QString& satz) {
    if (zeichnung_) {
        zeichnung_->Szene().Melde(satz);
    }
}

// The node being dragged where the mouse is, while a drop would move it.
void Werkbank::ZeigeGezogen() {
    if (!zeichnung_) {
        return;
    }
    const bool gezogen = ziehen_ && ziehen_->Jetzt && ziehen_->Verschieben;
    zeichnung_->Szene().SetzeGezogen(gezogen ? ziehen_->Knoten : -1,
                                     gezogen ? ziehen_->Jetzt : std::nullopt);
}

// An index outside the last reading, including -1 for no node, gives KeinBuchstabe. The drawing
// must be connected, since it is used here unchecked.
Buchstabe Werkbank::BuchstabeVon(int knoten) const {
    const auto& befund = zeichnung_->Szene().Stand().Befund().Knoten;
    return knoten >= 0 && knoten < static_cast<int>(befund.size()) ? befund[knoten].Name
                                                                   : KeinBuchstabe;
}

int Werkbank::KnotenUnter(QPointF punkt, int ausser) const {
    const auto& lage = zeichnung_->Szene().Lage();
    // Where discs overlap, the highest index wins. Squared distances are compared, so no root is
    // needed, and a point exactly on the rim counts as a hit. `ausser` keeps a dragged node from
    // being found as its own target.
    for (int i = static_cast<int>(lage.Knoten.size()) - 1; i >= 0; --i) {
        const QPointF d = lage.Knoten[i].Mitte - punkt;
        if (i != ausser && QPointF::dotProduct(d, d) <= lage.Radius * lage.Radius) {
            return i;
        }
    }
    return -1;
}

bool Werkbank::eventFilter(QObject* objekt, QEvent* ereignis) {
    // While no drawing is connected the first comparison already ends the call, so the pointer is
    // not followed when null. In practice mode everything passes through to the drawing.
    if (objekt != zeichnung_ || zeichnung_->Szene().ImUebungsmodus()) {
        return false;
    }
    switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return Maus(ereignis);
        case QEvent::ContextMenu: {
            auto* e = static_cast<QContextMenuEvent*>(ereignis);
            // What the menu does acts on the drawing, so the keys go there.
            zeichnung_->setFocus(Qt::PopupFocusReason);
            Q_EMIT KontextmenueVerlangt(e->globalPos(), e->pos());
            return true;
        }
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Alt) {
                laufKnoten_ = -1;  // the run ends with the Alt key
            }
            return false;
        case QEvent::FocusOut:
            // If the focus leaves while Alt is still down, the key's release goes elsewhere, so
            // the run has to end here too.
            laufKnoten_ = -1;
            return false;
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(ereignis);
            const bool menue = e->key() == Qt::Key_Menu ||
                               (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier);
            if (menue) {
                // At the focused node or edge, else in the middle of the drawing.
                const zeichnung::Auswahl a = zeichnung_->Szene().AktuelleAuswahl();
                const auto& lage = zeichnung_->Szene().Lage();
                QPointF ort = QRectF(zeichnung_->rect()).center();
                if (a.Was == zeichnung::Auswahl::Art::Knoten &&
                    a.Index < static_cast<int>(lage.Knoten.size())) {
                    // Down and to the right by 0.7 radii each way, about 0.99 radii from the
                    // centre, so the menu opens just inside the node's rim.
                    ort = lage.Knoten[a.Index].Mitte + QPointF(lage.Radius, lage.Radius) * 0.7;
                } else if (a.Was == zeichnung::Auswahl::Art::Kante &&
                           a.Index < static_cast<int>(lage.Kanten.size())) {
                    ort = lage.Kanten[a.Index].PunktBei(0.5);
                }
                Q_EMIT KontextmenueVerlangt(zeichnung_->mapToGlobal(ort.toPoint()), ort);
                return true;
            }
            if (Tastenschub(e)) {
                return true;
            }
            // Nothing has reached the document yet, so dropping the drag is enough. The moves and
            // the release that still follow find no drag in Maus and change nothing. Without a
            // drag, Escape is left to others.
            if (e->key() == Qt::Key_Escape && ziehen_) {
                // The drag is called off: the node goes back.
                ziehen_.reset();
                ZeigeGezogen();
                ZeigeZiehen();
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

bool Werkbank::Tastenschub(QKeyEvent* e) {
    constexpr double Schritt = 0.01;         // of the room's side
    constexpr double GrosserSchritt = 0.05;  // with Shift
    // Some platforms report arrow keys with the keypad modifier, which would otherwise fail the
    // strict test below. That test wants Alt, allows Shift and leaves combinations such as
    // Ctrl+Alt+arrow alone.
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    if (!(mod & Qt::AltModifier) || (mod & ~(Qt::AltModifier | Qt::ShiftModifier))) {
        return false;
    }
    QPointF richtung;
    switch (e->key()) {
        case Qt::Key_Left:
            richtung = {-1, 0};
            break;
        case Qt::Key_Right:
            richtung = {1, 0};
            break;
        case Qt::Key_Up:
            richtung = {0, -1};
            break;
        case Qt::Key_Down:
            richtung = {0, 1};
            break;
        default:
            return false;
    }
    const zeichnung::Auswahl a = zeichnung_->Szene().AktuelleAuswahl();
    if (a.Was != zeichnung::Auswahl::Art::Knoten) {
        return false;
    }
    zeichnung_->Szene().FolgeSofort();
    const Buchstabe b = BuchstabeVon(a.Index);
    Orte orte = WieGezeigt();
    const auto ort = orte.find(b);
    if (b == KeinBuchstabe || ort == orte.end()) {
        return false;
    }
    const double weite = (mod & Qt::ShiftModifier) ? GrosserSchritt : Schritt;
    // Clamped like a drop: from 0.98 a step of 0.05 to the right ends at 1, not 1.03.
    ort->second = ImRaumBegrenzt(ort->second + richtung * weite);
    // A new run unless this node's run goes on with nothing else done in between.
    if (laufKnoten_ != a.Index || dokument_.Verlauf().index() != laufStand_) {
        ++lauf_;
    }
    // Presses of one run hand over the same number, which marks them as belonging to one step.
    dokument_.Verschiebe(dokument::texte::KnotenVerschieben(b), orte, lauf_);
    laufKnoten_ = a.Index;
    // Read after the move, which may itself change the index. Another edit or an undo in between
    // then shows up as a different index at the next press and starts a new run.
    laufStand_ = dokument_.Verlauf().index();
    return true;
}

void Werkbank::ZeigeZiehen() {
    using Art = zeichnung::Ziehvorschau::Art;
    zeichnung::Ziehvorschau v;
    if (ziehen_ && ziehen_->Jetzt) {
        v.Von = ziehen_->Knoten;
        const auto& lage = zeichnung_->Szene().Lage();
        const QPointF zeiger = lage.AufLeinwand(*ziehen_->Jetzt);
        const int ziel = KnotenUnter(zeiger, ziehen_->Knoten);
        // Maus clears Verschieben only over another node or for a loop, so with no target found
        // here a loop is what remains. Without a drag the default preview is sent, which clears
        // the old one.
        v.Was = ziehen_->Verschieben ? Art::Verschieben : ziel >= 0 ? Art::Kante : Art::Schleife;
        v.Nach = v.Was == Art::Kante ? ziel : -1;
        v.Ursprung = ziehen_->Ursprung;
    }
    zeichnung_->Szene().SetzeZiehvorschau(v);
}

bool Werkbank::Maus(QEvent* ereignis) {
    auto* e = static_cast<QMouseEvent*>(ereignis);
    const QPointF p = e->position();
    const auto& lage = zeichnung_->Szene().Lage();
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        if (e->button() == Qt::LeftButton && zeichnung::TrefferBei(lage, p).Leer() &&
            lage.Raum.contains(p)) {
            NeuerKnotenBei(lage.ImRaum(p));
            return true;
        }
        return false;
    }
    if (ereignis->type() == QEvent::MouseButtonPress) {
        if (e->button() != Qt::LeftButton) {
            return false;
        }
        // `lage` is a reference to the drawing's own layout, so the hit test below already uses
        // whatever this call lays out anew. The earlier selection must be read before SetzeAuswahl
        // replaces it.
        zeichnung_->Szene().FolgeSofort();
        const zeichnung::Auswahl vorher = zeichnung_->Szene().AktuelleAuswahl();
        const zeichnung::Auswahl treffer = zeichnung::TrefferBei(lage, p);
        using Art = zeichnung::Auswahl::Art;
        if ((e->modifiers() & Qt::ShiftModifier) && vorher.Was == Art::Knoten &&
            treffer.Was == Art::Knoten && treffer.Index != vorher.Index) {
            // Picked, then Shift+clicked: the edge between the two, without dragging.
            NeueKante(BuchstabeVon(vorher.Index), BuchstabeVon(treffer.Index));
            return true;
        }
        zeichnung_->Szene().SetzeAuswahl(treffer);
        if (treffer.Leer()) {
            return false;  // the drawing replays a found circuit
        }
        if (treffer.Was == Art::Knoten) {
            // This only prepares a drag. Jetzt stays empty until the pointer has gone far enough,
            // and a release before that is a plain click.
            ziehen_ = Ziehen{treffer.Index, p,     lage.Knoten[treffer.Index].Mitte,
                             std::nullopt,  false, true};
        }
        return true;
    }
    if (!ziehen_) {
        return false;
    }
    if (ereignis->type() == QEvent::MouseMove) {
        // The distance is only tested until Jetzt is first set. After that, coming back close to
        // the start still counts as dragging, which a loop depends on.
        if (!ziehen_->Jetzt &&
            (p - ziehen_->Start).manhattanLength() < QApplication::startDragDistance()) {
            return true;
        }
        // Weit stays set once reached. With a radius of 20, going 41 pixels away and returning to
        // within 20 of the start makes a loop, while a nudge of 15 pixels that never went far is a
        // move.
        if (QLineF(p, ziehen_->Start).length() > 2 * lage.Radius) {
            ziehen_->Weit = true;
        }
        // Over another node the line snaps to it and the dragged node stays put, so it
        // never covers its target; back on its own place after leaving it, a loop.
        const int ziel = KnotenUnter(p, ziehen_->Knoten);
        const bool schleife = ziehen_->Weit && QLineF(p, ziehen_->Start).length() <= lage.Radius;
        ziehen_->Verschieben = ziel < 0 && !schleife;
        ziehen_->Jetzt = ImRaumBegrenzt(lage.ImRaum(p));
        ZeigeGezogen();
        ZeigeZiehen();
        zeichnung_->Szene().SetzeAuswahl(
            zeichnung::Auswahl::Knoten(ziel >= 0 ? ziel : ziehen_->Knoten));
        return true;
    }
    // Released: back onto its own disc after leaving it is a loop, onto another node an
    // edge (the node goes back), anywhere else a move. All of a drag is one step.
    const Ziehen zug = *ziehen_;
    if (!zug.Jetzt) {
        ziehen_.reset();
        return true;
    }
    const Buchstabe b = BuchstabeVon(zug.Knoten);
    // Tested again at the release point by the same rules as during the move, so the drop does
    // what the preview promised.
    const int ziel = KnotenUnter(p, zug.Knoten);
    const bool schleife = zug.Weit && QLineF(p, zug.Start).length() <= lage.Radius;
    ziehen_.reset();
    ZeigeZiehen();
    if (ziel >= 0 || schleife) {
        ZeigeGezogen();
        NeueKante(b, schleife ? b : BuchstabeVon(ziel));
        return true;
    }
    Orte orte = WieGezeigt();
    // The node lands at the last move's place, already clamped to the room. The edit below carries
    // no line changes, so the lists' text stays as it is.
    orte[b] = *zug.Jetzt;
    ZeigeGezogen();
    dokument_.Bearbeite(dokument::texte::KnotenVerschieben(b), {}, orte);
    return true;
}

}  // namespace eulerkreis::ui
