// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/zugaenglich.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/texte.h"
#include "zeichnung/widgets/ansage.h"

namespace eulerkreis::ui {

namespace {

// Qt 6.4 gives a checkable button the role of a check box ("Kontrollkästchen nicht
// ausgewählt") though it looks and acts like a push button that stays pressed. Its bridge
// to AT-SPI knows no toggle button, so it is a push button whose state says checked and
// pressed, and whose actions press and toggle it. Orca says neither state of a push button:
// the description begins with it, which Orca reads after the name and role ("Suche zeigen
// Druckknopf.", "Gedrückt. Zeigt …"); the name stays the caption.
class SchalterZugang : public QAccessibleWidget {
public:
    explicit SchalterZugang(QAbstractButton* knopf)
        : QAccessibleWidget(knopf, QAccessible::PushButton) {}

    [[nodiscard]] QAbstractButton* Knopf() const { return static_cast<QAbstractButton*>(widget()); }
    [[nodiscard]] QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QString text = Knopf()->text();
            text.remove(u'&');
            return text.isEmpty() ? Knopf()->toolTip() : text;
        }
        if (art == QAccessible::Description) {
            const QString beschreibung = QAccessibleWidget::text(art);
            // What the button is in, said before its description.
            const QString zustand = texte::Gedrueckt(Knopf()->isChecked());
            return beschreibung.isEmpty() ? zustand : zustand + u' ' + beschreibung;
        }
        return QAccessibleWidget::text(art);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.checkable = true;
        zustand.checked = Knopf()->isChecked();
        zustand.pressed = Knopf()->isDown();
        return zustand;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{toggleAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            Knopf()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    auto* knopf = qobject_cast<QAbstractButton*>(objekt);
    if (knopf && knopf->isCheckable() && !knopf->inherits("QCheckBox") &&
        !knopf->inherits("QRadioButton")) {
        return new SchalterZugang(knopf);
    }
    return nullptr;
}

// Says a button's new state when the pupil changes it, by key, click or a screen reader's
// Toggle: Orca says nothing of a push button's state change. Said with the answer the
// press brings, in one announcement, since the answer's would cut off a sentence of its own.
// Looked at once the turn is over: a click on the pressed "Suche zeigen" leaves it pressed,
// which is no change to tell.
class Zustandsansage : public QObject {
public:
    explicit Zustandsansage(QAbstractButton* knopf) : QObject(knopf) {
        connect(knopf, &QAbstractButton::toggled, this, [this, knopf](bool an) {
            QTimer::singleShot(0, this, [knopf, vorher = !an] {
                if (knopf->isChecked() != vorher) {
                    zeichnung::SageVorweg(*knopf, texte::Gedrueckt(knopf->isChecked()));
                }
            });
        });
    }
};

// Lets a focus by Tab reach the field as a focus by other means, which selects nothing.
class OhneAuswahl : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::FocusIn) {
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason) {
                QFocusEvent ersatz(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(ziel, &ersatz);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void ZeigeSchalterAlsKnoepfe(QWidget& wurzel) {
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installiert;
    for (QAbstractButton* knopf : wurzel.findChildren<QAbstractButton*>()) {
        // A check box says its state itself.
        if (!knopf->isCheckable() || knopf->inherits("QCheckBox")) {
            continue;
        }
        const QObjectList kinder = knopf->children();
        if (std::none_of(kinder.begin(), kinder.end(), [](QObject* kind) {
                return dynamic_cast<Zustandsansage*>(kind) != nullptr;
            })) {
            new Zustandsansage(knopf);
        }
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
        if (zugang && !dynamic_cast<SchalterZugang*>(zugang)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(zugang));
        }
    }
}

void HoereAusgabeEinmal(QLineEdit& ausgabe) {
    ausgabe.installEventFilter(new OhneAuswahl(&ausgabe));
}

}  // namespace eulerkreis::ui
