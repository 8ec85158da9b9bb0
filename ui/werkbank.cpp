// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/werkbank.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

#include "ui/listenbearbeitung.h"
#include "zeichnung/geometrie/treffer.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

namespace {

QString Veraltet() {
    return QStringLiteral(
        "Die Listen wurden inzwischen von Hand geändert; Strg+Z in einer Liste nimmt das "
        "Tippen zurück.");
}

// The lists as a file keeps them: without the empty piece after a final line break.
Zeilen OhneLetztesStueck(Zeilen zeilen) {
    if (!zeilen.empty() && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    return zeilen;
}

QString AlsText(const Zeilen& zeilen) {
    QString text;
    for (const auto& z : zeilen) {
        text += QString::fromStdU32String(z) + u'\n';
    }
    return text;
}

void SetzeOrt(Buchstabe b, const std::optional<QPointF>& ort, Lagen& orte) {
    if (ort) {
        orte[b] = *ort;
    } else {
        orte.erase(b);
    }
}

// The point of a coarse grid farthest from every placed node.
QPointF FreierOrt(const Lagen& orte) {
    QPointF bester(0.5, 0.5);
    double weiteste = -1;
    for (int i = 1; i <= 9; ++i) {
        for (int j = 1; j <= 9; ++j) {
            const QPointF p(i / 10.0, j / 10.0);
            double naechste = 2;
            for (const auto& [b, ort] : orte) {
                naechste = std::min(naechste, QLineF(p, ort).length());
            }
            if (naechste > weiteste) {
                weiteste = naechste;
                bester = p;
            }
        }
    }
    return bester;
}

QPointF ImRaumBegrenzt(QPointF p) {
    return {std::clamp(p.x(), 0.0, 1.0), std::clamp(p.y(), 0.0, 1.0)};
}

}  // namespace

Werkbank::Werkbank(QPlainTextEdit& knoten, QPlainTextEdit& kanten, QObject* parent)
    : QObject(parent),
      AktionRueckgaengig(new QAction(QStringLiteral("Rückgängig"), this)),
      AktionWiederholen(new QAction(QStringLiteral("Wiederholen"), this)),
      AktionEntfernen(new QAction(QStringLiteral("Auswahl entfernen"), this)),
      AktionZuruecksetzen(new QAction(QStringLiteral("Anordnung zurücksetzen"), this)),
      knoten_(knoten),
      kanten_(kanten) {
    AktionRueckgaengig->setShortcut(QKeySequence::Undo);
    AktionWiederholen->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    AktionEntfernen->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    for (QAction* a : {AktionRueckgaengig, AktionWiederholen, AktionEntfernen}) {
        // Only while the drawing has the focus: in a list these keys edit the list.
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setShortcutVisibleInContextMenu(true);
    }
    connect(AktionRueckgaengig, &QAction::triggered, this, &Werkbank::Rueckgaengig);
    connect(AktionWiederholen, &QAction::triggered, this, &Werkbank::Wiederholen);
    connect(AktionEntfernen, &QAction::triggered, this, &Werkbank::EntferneAuswahl);
    connect(AktionZuruecksetzen, &QAction::triggered, this, &Werkbank::AnordnungZuruecksetzen);
    AktionenAuffrischen();
}

void Werkbank::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    zeichnung_->installEventFilter(this);
    zeichnung_->setToolTip(QStringLiteral(
        "Doppelklick: neuer Knoten. Einen Knoten auf einen anderen ziehen: neue Kante, auf "
        "sich selbst zurück: Schleife. Klick und Entf: entfernen. Rechtsklick: Menü."));
    zeichnung_->addActions(
        {AktionRueckgaengig, AktionWiederholen, AktionEntfernen, AktionZuruecksetzen});
    connect(zeichnung_, &zeichnung::GraphZeichnung::ListenGelesen, this,
            &Werkbank::ListenNeuGelesen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AuswahlGeaendert, this,
            &Werkbank::AktionenAuffrischen);
    ZeigeOrte();
}

Werkstand Werkbank::Jetzt() const {
    return {knoten_.toPlainText(), kanten_.toPlainText(), orte_};
}

TDateiInhalt Werkbank::Inhalt() const {
    TDateiInhalt inhalt{
        OhneLetztesStueck(LogischeZeilen(knoten_)), OhneLetztesStueck(LogischeZeilen(kanten_)), {}};
    for (const auto& [b, p] : orte_) {
        inhalt.Lagen.push_back({b, p.x(), p.y()});
    }
    return inhalt;
}

// One step: the line edits and the new places, recorded for undo. A step that changes
// both lists would be split by the lists' own undo, so it leaves them none to split.
bool Werkbank::Schritt(const std::vector<TZeilenAenderung>& aenderungen, const Lagen& orte) {
    const Werkstand vorher = Jetzt();
    WendeAn(aenderungen, knoten_, kanten_);
    orte_ = orte;
    const Werkstand nachher = Jetzt();
    if (vorher.Knoten != nachher.Knoten && vorher.Kanten != nachher.Kanten) {
        knoten_.document()->clearUndoRedoStacks();
        kanten_.document()->clearUndoRedoStacks();
    }
    verlauf_.Merke(vorher, nachher);
    ZeigeOrte();
    AktionenAuffrischen();
    if (vorher == nachher) {
        return false;
    }
    Q_EMIT Bearbeitet();
    return true;
}

void Werkbank::Stelle(const Werkstand& ziel) {
    const Werkstand vorher = Jetzt();
    ErsetzeText(knoten_, ziel.Knoten);
    ErsetzeText(kanten_, ziel.Kanten);
    orte_ = ziel.Orte;
    if (vorher.Knoten != ziel.Knoten && vorher.Kanten != ziel.Kanten) {
        knoten_.document()->clearUndoRedoStacks();
        kanten_.document()->clearUndoRedoStacks();
    }
    ZeigeOrte();
    AktionenAuffrischen();
    Q_EMIT Bearbeitet();
}

bool Werkbank::NeuerKnotenBei(QPointF imRaum) {
    const TBearbeitung b =
        eulerkreis::NeuerKnoten(LogischeZeilen(knoten_), LogischeZeilen(kanten_));
    if (b.Abgelehnt()) {
        Melde(QString::fromStdU32String(b.Ablehnung));
        return false;
    }
    Lagen orte = orte_;
    orte[b.NeuerBuchstabe] = ImRaumBegrenzt(imRaum);
    return Schritt(b.Aenderungen, orte);
}

bool Werkbank::NeueKante(Buchstabe a, Buchstabe b) {
    const TBearbeitung bearbeitung = eulerkreis::NeueKante(LogischeZeilen(kanten_), a, b);
    if (bearbeitung.Abgelehnt()) {
        Melde(QString::fromStdU32String(bearbeitung.Ablehnung));
        return false;
    }
    return Schritt(bearbeitung.Aenderungen, orte_);
}

bool Werkbank::EntferneAuswahl() {
    if (!zeichnung_ || zeichnung_->ImUebungsmodus()) {
        return false;
    }
    zeichnung_->FolgeSofort();
    const zeichnung::Auswahl a = zeichnung_->AktuelleAuswahl();
    if (a.Was == zeichnung::Auswahl::Art::Knoten) {
        const Buchstabe x = BuchstabeVon(a.Index);
        Lagen orte = orte_;
        orte.erase(x);
        return Schritt(
            EntferneKnoten(LogischeZeilen(knoten_), LogischeZeilen(kanten_), x).Aenderungen, orte);
    }
    if (a.Was == zeichnung::Auswahl::Art::Kante) {
        return Schritt(
            EntferneKante(LogischeZeilen(kanten_), LogischeKante(kanten_, a.Index)).Aenderungen,
            orte_);
    }
    return false;
}

void Werkbank::Verschiebe(Buchstabe knoten, QPointF imRaum) {
    Lagen orte = orte_;
    orte[knoten] = ImRaumBegrenzt(imRaum);
    Schritt({}, orte);
}

void Werkbank::AnordnungZuruecksetzen() {
    Schritt({}, {});
}

void Werkbank::Lade(const TDateiInhalt& inhalt) {
    const Werkstand vorher = Jetzt();
    Werkstand ziel{AlsText(inhalt.Knoten), AlsText(inhalt.Kanten), {}};
    for (const TLage& l : inhalt.Lagen) {
        ziel.Orte[l.Knoten] = {l.X, l.Y};
    }
    Stelle(ziel);
    verlauf_.Merke(vorher, Jetzt());
    AktionenAuffrischen();
}

bool Werkbank::Rueckgaengig() {
    return GeheImVerlauf(&Verlauf::Zurueck);
}

bool Werkbank::Wiederholen() {
    return GeheImVerlauf(&Verlauf::Vor);
}

// One step back or on in the drawing's history, unless the lists were typed in since.
bool Werkbank::GeheImVerlauf(Verlauf::Antwort (Verlauf::*schritt)(const Werkstand&, Werkstand&)) {
    Werkstand ziel;
    switch ((verlauf_.*schritt)(Jetzt(), ziel)) {
        case Verlauf::Antwort::Getan:
            Stelle(ziel);
            return true;
        case Verlauf::Antwort::Veraltet:
            Melde(Veraltet());
            AktionenAuffrischen();
            return false;
        case Verlauf::Antwort::Nichts:
            return false;
    }
    return false;
}

void Werkbank::AktionenAuffrischen() {
    AktionRueckgaengig->setEnabled(verlauf_.KannZurueck());
    AktionWiederholen->setEnabled(verlauf_.KannVor());
    AktionEntfernen->setEnabled(zeichnung_ && !zeichnung_->AktuelleAuswahl().Leer());
}

void Werkbank::Melde(const QString& satz) {
    if (zeichnung_) {
        zeichnung_->Melde(satz);
    }
}

// The drawing after every edit: read the lists now (the edit shows in this frame, not
// after the pause for typing) and give each letter its place.
void Werkbank::ZeigeOrte() {
    if (!zeichnung_) {
        return;
    }
    zeichnung_->FolgeSofort();
    const auto& knoten = zeichnung_->Stand().Befund().Knoten;
    zeichnung::FesteLagen feste(knoten.size());
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        if (const auto ort = orte_.find(knoten[i].Name); ort != orte_.end()) {
            feste[i] = ort->second;
        }
    }
    // Reading the lists may have placed them already; each layout of 100 edges costs.
    if (feste != gezeigt_) {
        gezeigt_ = feste;
        zeichnung_->SetzeFesteLagen(std::move(feste));
    }
    sichtbar_.clear();
    for (std::size_t i = 0; i < knoten.size() && i < zeichnung_->Lage().Knoten.size(); ++i) {
        sichtbar_[knoten[i].Name] = OrtVon(static_cast<int>(i));
    }
}

// Once the user has arranged the picture, the lists' change moves no node: letters still
// on the circle stay where they were shown, and a letter typed anew gets a free place
// instead of a place on the circle that another node may have taken.
void Werkbank::ListenNeuGelesen() {
    if (!orte_.empty()) {
        for (const Knotenbefund& k : zeichnung_->Stand().Befund().Knoten) {
            if (!orte_.contains(k.Name)) {
                const auto ort = sichtbar_.find(k.Name);
                orte_[k.Name] = ort != sichtbar_.end() ? ort->second : FreierOrt(orte_);
            }
        }
    }
    ZeigeOrte();
}

Buchstabe Werkbank::BuchstabeVon(int knoten) const {
    const auto& befund = zeichnung_->Stand().Befund().Knoten;
    return knoten >= 0 && knoten < static_cast<int>(befund.size()) ? befund[knoten].Name
                                                                   : KeinBuchstabe;
}

QPointF Werkbank::OrtVon(int knoten) const {
    return zeichnung_->Lage().ImRaum(zeichnung_->Lage().Knoten[knoten].Mitte);
}

int Werkbank::KnotenUnter(QPointF punkt, int ausser) const {
    const auto& lage = zeichnung_->Lage();
    for (int i = static_cast<int>(lage.Knoten.size()) - 1; i >= 0; --i) {
        const QPointF d = lage.Knoten[i].Mitte - punkt;
        if (i != ausser && QPointF::dotProduct(d, d) <= lage.Radius * lage.Radius) {
            return i;
        }
    }
    return -1;
}

bool Werkbank::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != zeichnung_ || zeichnung_->ImUebungsmodus()) {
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
            // What the menu does is undone by Ctrl+Z on the drawing, so the keys go there.
            zeichnung_->setFocus(Qt::PopupFocusReason);
            Q_EMIT KontextmenueVerlangt(e->globalPos(), e->pos());
            return true;
        }
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(ereignis);
            const bool menue = e->key() == Qt::Key_Menu ||
                               (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier);
            if (menue) {
                const QPointF mitte = QRectF(zeichnung_->rect()).center();
                Q_EMIT KontextmenueVerlangt(zeichnung_->mapToGlobal(mitte.toPoint()), mitte);
                return true;
            }
            if (e->key() == Qt::Key_Escape && zug_) {
                // The drag is called off: the node goes back.
                SetzeOrt(BuchstabeVon(zug_->Knoten), zug_->AlterOrt, orte_);
                zug_.reset();
                ZeigeOrte();
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

bool Werkbank::Maus(QEvent* ereignis) {
    auto* e = static_cast<QMouseEvent*>(ereignis);
    const QPointF p = e->position();
    const auto& lage = zeichnung_->Lage();
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        if (e->button() == Qt::LeftButton && zeichnung::TrefferBei(lage, p).Leer() &&
            lage.Raum.contains(p)) {
            NeuerKnotenBei(lage.ImRaum(p));
            zeichnung_->setFocus(Qt::MouseFocusReason);
            return true;
        }
        return false;
    }
    if (ereignis->type() == QEvent::MouseButtonPress) {
        if (e->button() != Qt::LeftButton) {
            return false;
        }
        zeichnung_->FolgeSofort();
        const zeichnung::Auswahl treffer = zeichnung::TrefferBei(lage, p);
        zeichnung_->SetzeAuswahl(treffer);
        if (treffer.Leer()) {
            return false;  // the drawing replays a found circuit
        }
        // Picking an edit target takes the keys for Delete and undo; a click on empty room
        // leaves the focus where the user types.
        zeichnung_->setFocus(Qt::MouseFocusReason);
        if (treffer.Was == zeichnung::Auswahl::Art::Knoten) {
            const Buchstabe b = BuchstabeVon(treffer.Index);
            std::optional<QPointF> alt;
            if (const auto ort = orte_.find(b); ort != orte_.end()) {
                alt = ort->second;
            }
            zug_ = Zug{treffer.Index, p, alt};
        }
        return true;
    }
    if (!zug_) {
        return false;
    }
    const Buchstabe b = BuchstabeVon(zug_->Knoten);
    if (ereignis->type() == QEvent::MouseMove) {
        if ((p - zug_->Start).manhattanLength() >= QApplication::startDragDistance()) {
            zug_->Bewegt = true;
        }
        if (QLineF(p, zug_->Start).length() > 2 * lage.Radius) {
            zug_->Weit = true;
        }
        if (zug_->Bewegt) {
            orte_[b] = ImRaumBegrenzt(lage.ImRaum(p));
            ZeigeOrte();
            // The node a drop would join is ringed, so the user sees the edge coming.
            const int ziel = KnotenUnter(p, zug_->Knoten);
            zeichnung_->SetzeAuswahl(zeichnung::Auswahl::Knoten(ziel >= 0 ? ziel : zug_->Knoten));
        }
        return true;
    }
    // Released: back onto its own disc after leaving it is a loop, onto another node an
    // edge (the node goes back), anywhere else a move.
    const Zug zug = *zug_;
    zug_.reset();
    if (!zug.Bewegt) {
        return true;
    }
    Lagen vorher = orte_;
    SetzeOrt(b, zug.AlterOrt, vorher);
    const int ziel = KnotenUnter(p, zug.Knoten);
    const bool schleife = zug.Weit && QLineF(p, zug.Start).length() <= lage.Radius;
    if (ziel >= 0 || schleife) {
        orte_ = vorher;
        ZeigeOrte();
        NeueKante(b, schleife ? b : BuchstabeVon(ziel));
        return true;
    }
    const Lagen nachher = orte_;
    orte_ = vorher;
    Schritt({}, nachher);
    return true;
}

}  // namespace eulerkreis::ui
