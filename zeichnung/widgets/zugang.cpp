// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>
#include <utility>

#include "graph/texte.h"
#include "zeichnung/szene/szene.h"
#include "zeichnung/szene/texte.h"

namespace eulerkreis::zeichnung {

namespace {

QString Buchstabentext(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

int AnzKnoten(const Szene& s) {
    return static_cast<int>(s.Lage().Knoten.size());
}
int AnzKanten(const Szene& s) {
    return static_cast<int>(s.Lage().Kanten.size());
}

// The drawing widget shows the scene that is its direct child.
Szene* SzeneVon(QObject* widget) {
    // Searching direct children only keeps a scene nested deeper in some child widget from being
    // taken for this one's.
    return widget ? widget->findChild<Szene*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Position among the items: the nodes, then the edges; -1 for none.
int Stelle(const Szene& w, Auswahl a) {
    // With 5 nodes, node 3 is at 3 and edge 2 at 5 + 2 = 7. The upper bounds come from the current
    // layout, so a pick kept from longer lists yields -1 instead of reaching past the end.
    if (a.Was == Auswahl::Art::Knoten && a.Index >= 0 && a.Index < AnzKnoten(w)) {
        return a.Index;
    }
    if (a.Was == Auswahl::Art::Kante && a.Index >= 0 && a.Index < AnzKanten(w)) {
        return AnzKnoten(w) + a.Index;
    }
    return -1;
}

// One node or edge as a list item. It holds only kind and index and looks up name, place and state
// in the scene at each request, so a new layout needs no update here. Screen readers may keep it
// longer than its item exists: the QPointers turn null when widget or scene are destroyed, and
// isValid() turns false when the index falls out of range.
class ElementZugang : public QAccessibleInterface {
public:
    ElementZugang(QWidget* w, Szene* s, Auswahl was) : w_(w), s_(s), was_(was) {}

    [[nodiscard]] bool isValid() const override { return w_ && s_ && Stelle(*s_, was_) >= 0; }
    // Nodes and edges are painted, not QObjects; the item is reached through its parent and its
    // index.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override {
        return w_ ? w_->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return w_ ? QAccessible::queryAccessibleInterface(w_.data()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    [[nodiscard]] QString text(QAccessible::Text art) const override {
        if (art != QAccessible::Name || !isValid()) {
            return {};
        }
        return was_.Was == Auswahl::Art::Knoten ? ZugangsnameKnoten(*s_, was_.Index)
                                                : ZugangsnameKante(*s_, was_.Index);
    }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const Zeichnungslage& lage = s_->Lage();
        QRectF ort;
        if (was_.Was == Auswahl::Art::Knoten) {
            const QPointF r(lage.Radius, lage.Radius);
            // The square around the circle: centre (100, 50) and radius 20 give the corners (80,
            // 30) and (120, 70).
            ort = QRectF(lage.Knoten[static_cast<std::size_t>(was_.Index)].Mitte - r,
                         lage.Knoten[static_cast<std::size_t>(was_.Index)].Mitte + r);
        } else {
            ort = lage.Kanten[static_cast<std::size_t>(was_.Index)].Pfad().boundingRect();
        }
        // Rounds outwards, so no part of the item is cut off. Only the corner is then mapped to
        // the screen, since the shift leaves the size unchanged.
        const QRect innen = ort.toAlignedRect();
        return {w_->mapToGlobal(innen.topLeft()), innen.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State zustand;
        zustand.focusable = true;
        zustand.selectable = true;
        if (!isValid()) {
            zustand.invalid = true;
            return zustand;
        }
        // Keyboard focus belongs to the widget as a whole; an item counts as focused only while it
        // is the pick and the widget has the focus.
        const bool gewaehlt = s_->AktuelleAuswahl() == was_;
        zustand.selected = gewaehlt;
        zustand.focused = gewaehlt && w_->hasFocus();
        return zustand;
    }

private:
    QPointer<QWidget> w_;
    QPointer<Szene> s_;
    Auswahl was_;
};

// The widget's own children (the text line) come first, then the items.
class ZeichnungZugang : public QAccessibleWidget {
public:
    ZeichnungZugang(QWidget* w, Szene* s) : QAccessibleWidget(w, QAccessible::List), s_(s) {}
    ZeichnungZugang(const ZeichnungZugang&) = delete;
    ZeichnungZugang& operator=(const ZeichnungZugang&) = delete;
    ~ZeichnungZugang() override {
        // Registering handed the interfaces to Qt's cache, so they are released there by id and
        // not with delete.
        for (const auto& [schluessel, id] : elemente_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    [[nodiscard]] int childCount() const override {
        return Eigene() + AnzKnoten(*s_) + AnzKanten(*s_);
    }

    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < Eigene()) {
            return QAccessibleWidget::child(index);
        }
        // With 5 nodes and 7 edges, index 6 is edge 1 (6 - 5), and index 12 is past the end.
        const int stelle = index - Eigene();
        const int knoten = AnzKnoten(*s_);
        if (stelle >= knoten + AnzKanten(*s_)) {
            return nullptr;
        }
        return Element(stelle < knoten ? Auswahl::Knoten(stelle) : Auswahl::Kante(stelle - knoten));
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface* kind) const override {
        // Finds the item by identity among those already made. One whose index no longer exists in
        // the scene gives -1; an interface not found here is left to the base class.
        for (const auto& [schluessel, id] : elemente_) {
            if (QAccessible::accessibleInterface(id) == kind) {
                const Auswahl a{static_cast<Auswahl::Art>(schluessel.first), schluessel.second};
                const int stelle = Stelle(*s_, a);
                return stelle < 0 ? -1 : Eigene() + stelle;
            }
        }
        return QAccessibleWidget::indexOfChild(kind);
    }

    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        // Without focus or a valid pick there is no item to name, so the base class answers.
        if (!widget()->hasFocus() || Stelle(*s_, s_->AktuelleAuswahl()) < 0) {
            return QAccessibleWidget::focusChild();
        }
        return Element(s_->AktuelleAuswahl());
    }

    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= Eigene(); --i) {
            QAccessibleInterface* kind = child(i);
            if (kind && kind->rect().contains(x, y)) {
                return kind;
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // The text line is the list's description, not one of its items: were it a child, Orca
    // would count one item more in "Liste mit N Einträgen" than in where-am-I.
    [[nodiscard]] int Eigene() const { return 0; }

    // One interface per item, made when first asked for and kept, as screen readers expect.
    [[nodiscard]] QAccessibleInterface* Element(Auswahl a) const {
        // The kind is part of the key, so node 2 and edge 2 stay apart. Entries remain until the
        // destructor: if the lists shrink and grow again, the same index gets the same interface
        // back.
        const std::pair<int, int> schluessel{static_cast<int>(a.Was), a.Index};
        auto it = elemente_.find(schluessel);
        if (it == elemente_.end()) {
            auto* neu = new ElementZugang(widget(), s_, a);
            it = elemente_.emplace(schluessel, QAccessible::registerAccessibleInterface(neu)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    Szene* s_;  // a child of the widget, so it lives as long as this interface
    mutable std::map<std::pair<int, int>, QAccessible::Id> elemente_;
};

// Qt calls this with a class name and the object; nullptr means not handled here, and Qt goes on
// looking. The name must match the meta-object's, namespace included, so renaming the class or its
// namespace means changing this string.
QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("eulerkreis::zeichnung::GraphZeichnung")) {
        if (Szene* szene = SzeneVon(objekt)) {
            return new ZeichnungZugang(static_cast<QWidget*>(objekt), szene);
        }
    }
    return nullptr;
}

}  // namespace

void InstalliereZugang() {
    // The initialiser of a static local runs once, on the first call, and that carries the
    // installation.
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installiert;
}

QString ZugangsnameKnoten(const Szene& s, int i) {
    // Names come from the diagnosis, not from the layout that Stelle checks, so the index is
    // checked again against this list.
    const Diagnose& d = s.Stand().Befund();
    if (i < 0 || i >= static_cast<int>(d.Knoten.size())) {
        return {};
    }
    const Knotenbefund& k = d.Knoten[static_cast<std::size_t>(i)];
    // Tested before the arrows, so that in-degrees and out-degrees are kept back as well.
    if (!s.GradeSichtbar()) {
        return texte::KnotennameOhneGrad(Buchstabentext(k.Name));
    }
    return s.Stand().Pfeile() ? texte::KnotennameMitPfeilen(Buchstabentext(k.Name), k.Rein, k.Raus)
                              : texte::Knotenname(Buchstabentext(k.Name), k.Grad);
}

QString ZugangsnameKante(const Szene& s, int k) {
    const TGraph& g = s.Stand().Graph();
    if (k < 0 || k >= g.AnzKanten) {
        return {};
    }
    // Written for the ear: a colon and a dash would be read aloud.
    const Buchstabe anfang = g.Kanten[k].Anfang;
    const Buchstabe ende = g.Kanten[k].Ende;
    // Loops get a name with a single letter, with or without arrows. Edges are counted from 1 for
    // the listener, so index 0 is read as number 1.
    if (s.Stand().Pfeile()) {
        return anfang == ende
                   ? texte::Pfeilschleifenname(k + 1, Buchstabentext(anfang))
                   : texte::Pfeilname(k + 1, Buchstabentext(anfang), Buchstabentext(ende));
    }
    if (anfang == ende) {
        return texte::Schleifenname(k + 1, Buchstabentext(anfang));
    }
    return texte::Kantenname(k + 1, Buchstabentext(anfang), Buchstabentext(ende));
}

// With no valid pick the event carries no child and so reports the focus on the widget itself.
void MeldeFokus(QWidget& w, const Szene& s, Auswahl auswahl) {
    const int stelle = Stelle(s, auswahl);
    QAccessibleEvent ereignis(&w, QAccessible::Focus);
    if (stelle >= 0) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&w);
        // Taking the items off the child count leaves the number of children before them, the
        // offset child() uses. This holds only if w has the interface built by Fabrik and s is
        // that widget's scene.
        ereignis.setChild(zugang->childCount() - AnzKnoten(s) - AnzKanten(s) + stelle);
    }
    QAccessible::updateAccessibility(&ereignis);
}

void MeldeKnotennamen(QWidget& w, const Szene& s) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&w);
    const int erster = zugang->childCount() - AnzKnoten(s) - AnzKanten(s);
    // An event names a single child, so each node needs its own. Edges are left out because their
    // names contain no degree.
    for (int i = 0; i < AnzKnoten(s); ++i) {
        QAccessibleEvent ereignis(&w, QAccessible::NameChanged);
        ereignis.setChild(erster + i);
        QAccessible::updateAccessibility(&ereignis);
    }
}

}  // namespace eulerkreis::zeichnung
