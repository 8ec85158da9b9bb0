// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/zugaenglich.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>

namespace eulerkreis::ui {

namespace {

// Qt 6.4 gives a checkable button the role of a check box ("Kontrollkästchen nicht
// ausgewählt") though it looks and acts like a push button that stays pressed. Its bridge
// to AT-SPI knows no toggle button, so it is a push button whose state says checked and
// pressed, and whose actions press and toggle it.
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
        if (!knopf->isCheckable()) {
            continue;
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
