// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/ablaufleiste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "graph/ablauf.h"
#include "zeichnung/szene/texte.h"
#include "zeichnung/widgets/graphzeichnung.h"
#include "zeichnung/widgets/kuerzende_zeile.h"

namespace eulerkreis::zeichnung {

namespace {

// Builds the bar of buttons that steers a GraphZeichnung, as a column of five rows of which only
// the fitting ones show. Clicks go to the drawing's methods, and the bar keeps no copy of the mode
// or the playback. Instead each AblaufGeaendert leads to Auffrischen, which reads the drawing and
// sets what is visible, enabled, pressed and labelled. When a row appears or goes, HoeheGeaendert
// is emitted, and VolleHoehe tells how much room the fullest combination needs.
QToolButton* Knopf(QWidget* eltern, QStyle::StandardPixmap bild, const QString& name,
                   const QString& objektname) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(objektname);
    knopf->setIcon(eltern->style()->standardIcon(bild));
    knopf->setToolTip(name);
    // The button shows only an icon, so screen readers depend on this name. For the play button
    // Auffrischen also compares it to see which icon is set.
    knopf->setAccessibleName(name);
    // A tool button takes the focus only by Tab unless told otherwise; this lets a click give it
    // the focus too.
    knopf->setFocusPolicy(Qt::StrongFocus);
    return knopf;
}

QPushButton* Taste(QWidget* eltern, const QString& text, const QString& objektname) {
    auto* taste = new QPushButton(text, eltern);
    taste->setObjectName(objektname);
    // In a dialog, a push button with auto-default could be triggered by Enter pressed in another
    // field.
    taste->setAutoDefault(false);
    return taste;
}

// Passing the widget to the layout installs it there, so w owns the row. Without margins the rows
// line up at the left, and the column's spacing is the only gap between them.
QHBoxLayout* Zeile(QWidget* w) {
    auto* zeile = new QHBoxLayout(w);
    zeile->setContentsMargins(0, 0, 0, 0);
    return zeile;
}

}  // namespace

Ablaufleiste::Ablaufleiste(GraphZeichnung* zeichnung, QWidget* parent)
    : QWidget(parent), zeichnung_(zeichnung) {
    setObjectName(QStringLiteral("Ablaufleiste"));
    ErstelleWiedergabe();
    ErstelleNormaleZeile();
    ErstelleUebungszeile();
    ErstelleAntwortzeile();
    ErstelleWegezeile();
    Stapele();
    VerbindeKnoepfe();
    Auffrischen();
}

// The playback: to the start, a step back, play or pause, a step on, to the end, the pace.
void Ablaufleiste::ErstelleWiedergabe() {
    wiedergabe_ = new QWidget(this);
    anfang_ = Knopf(wiedergabe_, QStyle::SP_MediaSkipBackward, texte::ZumAnfang(),
                    QStringLiteral("ZumAnfang"));
    zurueck_ = Knopf(wiedergabe_, QStyle::SP_MediaSeekBackward, texte::SchrittZurueck(),
                     QStringLiteral("SchrittZurueck"));
    spielen_ =
        Knopf(wiedergabe_, QStyle::SP_MediaPlay, texte::Abspielen(), QStringLiteral("Abspielen"));
    weiter_ = Knopf(wiedergabe_, QStyle::SP_MediaSeekForward, texte::SchrittWeiter(),
                    QStringLiteral("SchrittWeiter"));
    ende_ = Knopf(wiedergabe_, QStyle::SP_MediaSkipForward, texte::ZumEnde(),
                  QStringLiteral("ZumEnde"));
    tempo_ = new QSlider(Qt::Horizontal, wiedergabe_);
    tempo_->setObjectName(QStringLiteral("Tempo"));
    tempo_->setAccessibleName(texte::Tempo());
    tempo_->setToolTip(texte::TempoTipp());
    tempo_->setRange(0, static_cast<int>(Ablauf::Geschwindigkeiten.size()) - 1);
    tempo_->setPageStep(1);
    tempo_->setValue(Ablauf::NormaleStufe);
    tempo_->setTickPosition(QSlider::TicksBelow);
    tempo_->setMaximumWidth(110);
    QHBoxLayout* knoepfe = Zeile(wiedergabe_);
    for (QWidget* w : {static_cast<QWidget*>(anfang_), static_cast<QWidget*>(zurueck_),
                       static_cast<QWidget*>(spielen_), static_cast<QWidget*>(weiter_),
                       static_cast<QWidget*>(ende_)}) {
        knoepfe->addWidget(w);
    }
    knoepfe->addSpacing(8);
    knoepfe->addWidget(tempo_, 1);
    knoepfe->addStretch();
    // The room of the check box "Einbahnstraßen", which stands at the end of this row.
    platzFuerSchalter_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    knoepfe->addItem(platzFuerSchalter_);
}

// Outside practice: the search shown, the own walk begun.
void Ablaufleiste::ErstelleNormaleZeile() {
    normal_ = new QWidget(this);
    sucheZeigen_ = Taste(normal_, texte::SucheZeigen(), QStringLiteral("SucheZeigen"));
    sucheZeigen_->setToolTip(texte::SucheZeigenTipp());
    sucheZeigen_->setCheckable(true);  // pressed while the search is shown
    selbstVersuchen_ = Taste(normal_, texte::SelbstVersuchen(), QStringLiteral("SelbstVersuchen"));
    selbstVersuchen_->setToolTip(texte::SelbstVersuchenTipp());
    mitHilfe_ = Taste(normal_, texte::MitHilfeVersuchen(), QStringLiteral("MitHilfeVersuchen"));
    mitHilfe_->setToolTip(texte::MitHilfeVersuchenTipp());
    QHBoxLayout* zeile = Zeile(normal_);
    for (QPushButton* t : {sucheZeigen_, selbstVersuchen_, mitHilfe_}) {
        zeile->addWidget(t);
    }
    zeile->addStretch();
    // Whether the edges are arrows, in every mode: at the end of the top row, whose
    // playback leaves that room free, so that no row gets narrower for it.
    einbahnstrassen_ = new QCheckBox(texte::Einbahnstrassen(), this);
    einbahnstrassen_->setObjectName(QStringLiteral("einbahnstrassen"));
    einbahnstrassen_->setToolTip(texte::EinbahnstrassenTipp());
    einbahnstrassen_->setEnabled(false);  // until it shows the window's command
}

// The own walk: a tip, a step back, the chain copied, the end, and once the walk has ended
// a new one; last in the row, so that nothing moves when it shows.
void Ablaufleiste::ErstelleUebungszeile() {
    uebung_ = new QWidget(this);
    tipp_ = Taste(uebung_, texte::Tipp(), QStringLiteral("Tipp"));
    tipp_->setToolTip(texte::TippTipp());
    uebungZurueck_ = Taste(uebung_, texte::UebungZurueck(), QStringLiteral("UebungZurueck"));
    uebungZurueck_->setToolTip(texte::UebungZurueckTipp());
    kopieren_ = Taste(uebung_, texte::KetteKopieren(), QStringLiteral("KetteKopieren"));
    kopieren_->setToolTip(texte::KetteKopierenTipp());
    beenden_ = Taste(uebung_, texte::UebungBeenden(), QStringLiteral("UebungBeenden"));
    nochEinmal_ = Taste(uebung_, texte::NochEinmal(), QStringLiteral("NochEinmal"));
    nochEinmal_->setToolTip(texte::NochEinmalTipp());
    QHBoxLayout* uebungszeile = Zeile(uebung_);
    for (QPushButton* t : {tipp_, uebungZurueck_, kopieren_, beenden_, nochEinmal_}) {
        uebungszeile->addWidget(t);
    }
    uebungszeile->addStretch();
}

// "Wie wird er eulersch?": the two answers, and the answer taken over.
void Ablaufleiste::ErstelleAntwortzeile() {
    antworten_ = new QWidget(this);
    doppeltGehen_ = Taste(antworten_, texte::DoppeltGehen(), QStringLiteral("DoppeltGehen"));
    doppeltGehen_->setToolTip(texte::DoppeltGehenTipp());
    ergaenzen_ = Taste(antworten_, texte::Ergaenzen(), QStringLiteral("Ergaenzen"));
    ergaenzen_->setToolTip(texte::ErgaenzenTipp());
    for (QPushButton* t : {doppeltGehen_, ergaenzen_}) {
        t->setCheckable(true);  // pressed while its answer is shown
    }
    uebernehmen_ = Taste(antworten_, texte::Uebernehmen(), QStringLiteral("Uebernehmen"));
    uebernehmen_->setToolTip(texte::UebernehmenTipp());
    QHBoxLayout* antwortzeile = Zeile(antworten_);
    for (QPushButton* t : {doppeltGehen_, ergaenzen_, uebernehmen_}) {
        antwortzeile->addWidget(t);
    }
    antwortzeile->addStretch();
}

// "Wie viele Wege?": the count, and the ways before and after the one played.
void Ablaufleiste::ErstelleWegezeile() {
    wege_ = new QWidget(this);
    wieVieleWege_ = Taste(wege_, texte::WieVieleWege(), QStringLiteral("WieVieleWege"));
    wieVieleWege_->setToolTip(texte::WieVieleWegeTipp());
    vorigerWeg_ =
        Knopf(wege_, QStyle::SP_ArrowBack, texte::VorigerWeg(), QStringLiteral("VorigerWeg"));
    wegzahl_ = new KuerzendeZeile(wege_);
    wegzahl_->setObjectName(QStringLiteral("Wegzahl"));
    naechsterWeg_ = Knopf(wege_, QStyle::SP_ArrowForward, texte::NaechsterWeg(),
                          QStringLiteral("NaechsterWeg"));
    QHBoxLayout* wegezeile = Zeile(wege_);
    for (QWidget* w : {static_cast<QWidget*>(wieVieleWege_), static_cast<QWidget*>(vorigerWeg_),
                       static_cast<QWidget*>(wegzahl_), static_cast<QWidget*>(naechsterWeg_)}) {
        wegezeile->addWidget(w);
    }
    wegezeile->addStretch();
}

// The rows one under the other; each is shown only while it has something to do, and each
// keeps its place when another comes or goes: a row hidden keeps its room, and the row of
// the modes and the row of the practice share one place.
void Ablaufleiste::Stapele() {
    auto* spalte = new QGridLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(4);
    spalte->addWidget(wiedergabe_, 0, 0);
    spalte->addWidget(einbahnstrassen_, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    spalte->addWidget(normal_, 1, 0);
    spalte->addWidget(uebung_, 1, 0);
    spalte->addWidget(antworten_, 2, 0);
    spalte->addWidget(wege_, 3, 0);
    spalte->setRowStretch(4, 1);  // the rows stay at the top of the room kept
    for (QWidget* zeile : {wiedergabe_, normal_, uebung_, antworten_, wege_}) {
        QSizePolicy art = zeile->sizePolicy();
        art.setRetainSizeWhenHidden(true);
        zeile->setSizePolicy(art);
    }
}

void Ablaufleiste::ZeigeEinbahnstrassen(QAction* aktion) {
    einbahnstrassen_->setEnabled(true);
    einbahnstrassen_->setChecked(aktion->isChecked());
    connect(aktion, &QAction::toggled, einbahnstrassen_, &QCheckBox::setChecked);
    connect(einbahnstrassen_, &QCheckBox::toggled, aktion, [aktion](bool an) {
        if (aktion->isChecked() != an) {
            aktion->trigger();
        }
    });
}

// What each button asks of the drawing.
void Ablaufleiste::VerbindeKnoepfe() {
    connect(anfang_, &QToolButton::clicked, &zeichnung_->Szene(), &Szene::ZumAnfang);
    connect(zurueck_, &QToolButton::clicked, &zeichnung_->Szene(), &Szene::Zurueck);
    connect(spielen_, &QToolButton::clicked, &zeichnung_->Szene(), &Szene::SpieleOderHalte);
    connect(weiter_, &QToolButton::clicked, &zeichnung_->Szene(), &Szene::Weiter);
    connect(ende_, &QToolButton::clicked, &zeichnung_->Szene(), &Szene::ZumEnde);
    connect(tempo_, &QSlider::valueChanged, &zeichnung_->Szene(), &Szene::SetzeTempo);
    // The checkable buttons act on `toggled`: a click toggles them too, and a screen
    // reader's Toggle does nothing else. Auffrischen sets them without a signal.
    connect(sucheZeigen_, &QPushButton::toggled, &zeichnung_->Szene(), &Szene::ZeigeSuche);
    connect(selbstVersuchen_, &QPushButton::clicked, this, [this] { Uebe(Hilfe::Keine); });
    connect(mitHilfe_, &QPushButton::clicked, this, [this] { Uebe(Hilfe::Kanten); });
    connect(nochEinmal_, &QPushButton::clicked, this, [this] {
        zeichnung_->Szene().UebungNochEinmal();
        zeichnung_->setFocus(Qt::TabFocusReason);
    });
    connect(tipp_, &QPushButton::clicked, &zeichnung_->Szene(), &Szene::UebungTipp);
    connect(uebungZurueck_, &QPushButton::clicked, &zeichnung_->Szene(), &Szene::UebungZurueck);
    connect(kopieren_, &QPushButton::clicked, this, &Ablaufleiste::KopiereKette);
    connect(beenden_, &QPushButton::clicked, this, [this] {
        zeichnung_->Szene().BeendeUebung();
        // Where the walk was begun.
        (letzteHilfe_ == Hilfe::Kanten ? mitHilfe_ : selbstVersuchen_)
            ->setFocus(Qt::OtherFocusReason);
    });
    using Antwort = Szene::Antwort;
    const auto zeige = [this](Antwort antwort, bool an) {
        zeichnung_->Szene().ZeigeAntwort(an ? antwort : Antwort::Keine);
        Auffrischen();  // also when nothing changed, so the buttons show what is shown
    };
    connect(doppeltGehen_, &QPushButton::toggled, this,
            [zeige](bool an) { zeige(Antwort::DoppeltGehen, an); });
    connect(ergaenzen_, &QPushButton::toggled, this,
            [zeige](bool an) { zeige(Antwort::Ergaenzen, an); });
    connect(uebernehmen_, &QPushButton::clicked, &zeichnung_->Szene(), &Szene::UebernimmAntwort);
    connect(wieVieleWege_, &QPushButton::clicked, this, [this] {
        zeichnung_->Szene().ZaehleWege();
        (naechsterWeg_->isEnabled() ? naechsterWeg_ : vorigerWeg_)->setFocus(Qt::OtherFocusReason);
    });
    connect(vorigerWeg_, &QToolButton::clicked, this,
            [this] { zeichnung_->Szene().ZeigeNachbarweg(false); });
    connect(naechsterWeg_, &QToolButton::clicked, this,
            [this] { zeichnung_->Szene().ZeigeNachbarweg(true); });
    connect(zeichnung_, &GraphZeichnung::AblaufGeaendert, this, &Ablaufleiste::Auffrischen);
}

void Ablaufleiste::Auffrischen() {
    const Ablauf& ablauf = zeichnung_->Szene().Wiedergegeben().Ablauf();
    const bool ueben = zeichnung_->Szene().ImUebungsmodus();
    const bool abspielbar = !ueben && ablauf.AnzBilder() > 1;
    const bool antworten = !ueben && zeichnung_->Szene().AntwortenMoeglich();
    const bool wege = zeichnung_->Szene().WegeZaehlbar();
    const bool geaendert = wiedergabe_->isHidden() == abspielbar || uebung_->isHidden() == ueben ||
                           antworten_->isHidden() == antworten || wege_->isHidden() == wege;

    anfang_->setEnabled(!ablauf.AmAnfang());
    zurueck_->setEnabled(!ablauf.AmAnfang());
    weiter_->setEnabled(!ablauf.AmEnde());
    ende_->setEnabled(!ablauf.AmEnde());
    const QString spielName = ablauf.Spielt() ? texte::Anhalten() : texte::Abspielen();
    if (spielen_->accessibleName() != spielName) {
        spielen_->setIcon(
            style()->standardIcon(ablauf.Spielt() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        spielen_->setToolTip(spielName);
        spielen_->setAccessibleName(spielName);
    }
    if (tempo_->value() != ablauf.Stufe()) {
        const QSignalBlocker still(tempo_);
        tempo_->setValue(ablauf.Stufe());
    }
    uebungZurueck_->setEnabled(ueben && zeichnung_->Szene().Uebungsstand()->Stand().Zustand() !=
                                            Stand::OhneStart);
    nochEinmal_->setVisible(zeichnung_->Szene().UebungAmEnde());

    {
        // The state shown, not a request: set without `toggled`, so that nothing runs again.
        const QSignalBlocker stillSuche(sucheZeigen_);
        const QSignalBlocker stillDoppelt(doppeltGehen_);
        const QSignalBlocker stillErgaenzen(ergaenzen_);
        // A click on the pressed "Suche zeigen" shows the search again from its start; it
        // stays pressed.
        sucheZeigen_->setChecked(zeichnung_->Szene().Wiedergegeben().Was() ==
                                 Wiedergabe::Art::Suche);
        const Szene::Antwort antwort = zeichnung_->Szene().GezeigteAntwort();
        doppeltGehen_->setChecked(antwort == Szene::Antwort::DoppeltGehen);
        ergaenzen_->setChecked(antwort == Szene::Antwort::Ergaenzen);
    }
    uebernehmen_->setEnabled(!zeichnung_->Szene().VorgeschlageneKanten().empty());

    const bool gezaehlt = zeichnung_->Szene().WegeGezaehlt();
    wieVieleWege_->setVisible(!gezaehlt);
    for (QWidget* w : {static_cast<QWidget*>(vorigerWeg_), static_cast<QWidget*>(wegzahl_),
                       static_cast<QWidget*>(naechsterWeg_)}) {
        w->setVisible(gezaehlt);
    }
    wegzahl_->SetzeText(zeichnung_->Szene().Wegzahl());
    vorigerWeg_->setEnabled(zeichnung_->Szene().HatNachbarweg(false));
    naechsterWeg_->setEnabled(zeichnung_->Szene().HatNachbarweg(true));

    wiedergabe_->setVisible(abspielbar);
    normal_->setVisible(!ueben);
    uebung_->setVisible(ueben);
    antworten_->setVisible(antworten);
    wege_->setVisible(wege);
    HalteZeilen();
    if (geaendert) {
        Q_EMIT HoeheGeaendert();
    }
}

// Every row that can show at once: the playback, the row of the modes or of the practice,
// the answers to "Wie wird er eulersch?" and the ways.
int Ablaufleiste::VolleHoehe() const {
    const int abstand = layout()->spacing();
    return std::max(Zeilenhoehe(wiedergabe_), einbahnstrassen_->sizeHint().height()) + abstand +
           std::max(Zeilenhoehe(normal_), Zeilenhoehe(uebung_)) + abstand +
           Zeilenhoehe(antworten_) + abstand + Zeilenhoehe(wege_);
}

// As high as the highest thing the row may show, shown now or not: the row of the ways
// shows "Wie viele Wege?" or the count between its arrows.
int Ablaufleiste::Zeilenhoehe(const QWidget* zeile) {
    int hoehe = zeile->sizeHint().height();
    for (const QWidget* w : zeile->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        hoehe = std::max(hoehe, w->sizeHint().height());
    }
    return hoehe;
}

void Ablaufleiste::HalteZeilen() {
    auto* spalte = static_cast<QGridLayout*>(layout());
    spalte->setRowMinimumHeight(
        0, std::max(Zeilenhoehe(wiedergabe_), einbahnstrassen_->sizeHint().height()));
    platzFuerSchalter_->changeSize(einbahnstrassen_->sizeHint().width() + spalte->spacing(), 0,
                                   QSizePolicy::Fixed, QSizePolicy::Minimum);
    wiedergabe_->layout()->invalidate();
    spalte->setRowMinimumHeight(1, std::max(Zeilenhoehe(normal_), Zeilenhoehe(uebung_)));
    spalte->setRowMinimumHeight(2, Zeilenhoehe(antworten_));
    spalte->setRowMinimumHeight(3, Zeilenhoehe(wege_));
}

void Ablaufleiste::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange) {
        HalteZeilen();
    }
}

void Ablaufleiste::Uebe(Hilfe hilfe) {
    letzteHilfe_ = hilfe;
    zeichnung_->Szene().BeginneUebung(hilfe);
    if (zeichnung_->Szene().ImUebungsmodus()) {
        // The walk is picked in the drawing: by mouse, or by Tab and Enter from here.
        zeichnung_->setFocus(Qt::TabFocusReason);
    }
}

void Ablaufleiste::KopiereKette() {
    QApplication::clipboard()->setText(zeichnung_->Szene().UebungsKette());
}

}  // namespace eulerkreis::zeichnung
