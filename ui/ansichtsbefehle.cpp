// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/ansichtsbefehle.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include "kennung.h"
#include "ui/aktion.h"
#include "ui/hilfeseite.h"
#include "ui/texte.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

// Makes the view actions up front and wires them in two stages. Full screen, help and about work
// from construction on; the three size actions exist from then too, but get their keys in the
// window and their effect only in Verbinde, which supplies the drawing. Verbinde is meant for one
// call, since a second would connect each size action again and double its step. The help window
// is made on demand and then kept in `hilfe_`.
Ansichtsbefehle::Ansichtsbefehle(QWidget& fenster)
    : QObject(&fenster),
      AktionVollbild(
          Aktion(this, QStringLiteral("Vollbild"), texte::Vollbild(), {QKeySequence(Qt::Key_F11)})),
      AktionZeichnungZeigen(Aktion(this, QStringLiteral("ZeichnungZeigen"),
                                   texte::ZeichnungZeigen(), {QKeySequence(Qt::Key_F9)})),
      AktionHilfe(Aktion(this, QStringLiteral("Hilfe"), texte::Hilfe(),
                         Standard(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)))),
      AktionUeber(Aktion(this, QStringLiteral("Ueber"), texte::UeberEulerkreis())),
      AktionGroesser(Aktion(this, QStringLiteral("Groesser"), texte::Groesser(),
                            {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)})),
      AktionKleiner(
          Aktion(this, QStringLiteral("Kleiner"), texte::Kleiner(), {QKeySequence::ZoomOut})),
      AktionNormaleGroesse(Aktion(this, QStringLiteral("NormaleGroesse"), texte::NormaleGroesse(),
                                  {QKeySequence(Qt::CTRL | Qt::Key_0)})),
      fenster_(fenster) {
    VerbindeAktionen();
}

// The drawing shown or not, full screen, help and about.
void Ansichtsbefehle::VerbindeAktionen() {
    // Window-wide, so that they work wherever the focus is, at the designed size too.
    fenster_.addActions({AktionZeichnungZeigen, AktionHilfe, AktionVollbild});
    AktionZeichnungZeigen->setCheckable(true);
    connect(AktionHilfe, &QAction::triggered, this, &Ansichtsbefehle::ZeigeHilfe);
    connect(AktionUeber, &QAction::triggered, this, &Ansichtsbefehle::ZeigeUeber);
    AktionVollbild->setCheckable(true);
    // `toggled` rather than `triggered`, so a setChecked from code switches the window as well.
    connect(AktionVollbild, &QAction::toggled, this, [this](bool an) {
        QWidget* w = fenster_.window();
        // Only the full-screen bit changes: a maximized window keeps its maximized bit and comes
        // back maximized.
        w->setWindowState(an ? w->windowState() | Qt::WindowFullScreen
                             : w->windowState() & ~Qt::WindowFullScreen);
    });
}

void Ansichtsbefehle::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    fenster_.addActions({AktionGroesser, AktionKleiner, AktionNormaleGroesse});
    // Only while the drawing is shown: at the designed size the window is as it was.
    connect(AktionGroesser, &QAction::triggered, this, [this] {
        // Tested at each key press because the action itself stays enabled while the drawing is
        // hidden. `zeichnung_` is set before these connections are made, so it is not null here.
        if (zeichnung_->isVisible()) {
            zeichnung_->Vergroessere();
        }
    });
    connect(AktionKleiner, &QAction::triggered, this, [this] {
        if (zeichnung_->isVisible()) {
            zeichnung_->Verkleinere();
        }
    });
    connect(AktionNormaleGroesse, &QAction::triggered, this, [this] {
        if (zeichnung_->isVisible()) {
            zeichnung_->NormaleGroesse();
        }
    });
}

QWidget* Ansichtsbefehle::ZeigeHilfe() {
    // The pointer outlives the help's closing and is used again on the next call, so the page must
    // not be given WA_DeleteOnClose. The window, as its parent, deletes it.
    if (!hilfe_) {
        auto* browser = new Hilfeseite(texte::HilfeSeite(), &fenster_);
        // With a parent and without this flag the page would be laid inside the main window as a
        // child widget.
        browser->setWindowFlag(Qt::Window);
        browser->setWindowTitle(texte::HilfeTitel());
        browser->resize(browser->sizeHint());  // the pictures at their own size
        // Its own keys: Escape and Ctrl+W close it.
        auto* zu = new QAction(browser);
        zu->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close)
                         << QKeySequence(Qt::Key_Escape));
        connect(zu, &QAction::triggered, browser, &QWidget::close);
        browser->addAction(zu);
        hilfe_ = browser;
    }
    // show() alone does nothing for a help window that is already open behind another; the next
    // two calls bring it forward and give it the focus.
    hilfe_->show();
    hilfe_->raise();
    hilfe_->activateWindow();
    return hilfe_;
}

void Ansichtsbefehle::ZeigeUeber() {
    QMessageBox::about(
        &fenster_, texte::UeberTitel(),
        texte::UeberText(QStringLiteral(EULERKREIS_VERSION), QStringLiteral(EULERKREIS_HOMEPAGE)));
}

}  // namespace eulerkreis::ui
