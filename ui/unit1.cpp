// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/unit1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "dokument/dokument.h"
#include "dokument/zeilen.h"
#include "graph/ablauf.h"
#include "graph/diagnose.h"
#include "graph/pfeile.h"
#include "sprache/befund.h"
#include "sprache/pfeilbefund.h"
#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/texte.h"
#include "ui/werkbank.h"
#include "ui/zugaenglich.h"
#include "ui_unit1.h"
#include "zeichnung/widgets/ablaufleiste.h"
#include "zeichnung/widgets/ansage.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace {

// The window is drawn for an 8-point "MS Sans Serif". Where that font is missing, Liberation
// Sans has the width that keeps every caption inside its control. Only a face that is there
// is named: a missing one costs a search for fallbacks at start-up. The faces are looked up
// in the list of families the first font fills anyway; QFontDatabase::hasFamily would ask
// fontconfig to resolve each name as an alias first (1.7 M instructions at start-up).
QFont Formschrift() {
    QFont schrift = QApplication::font();
    const QStringList da = QFontDatabase::families();
    for (const auto& familie :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
        if (da.contains(familie, Qt::CaseInsensitive)) {
            schrift.setFamily(familie);
            break;
        }
    }
    schrift.setPointSize(8);
    // Chosen outright, so that a font a desktop theme gives a class of controls (qt6ct, a
    // style's own fonts) cannot fill them in.
    schrift.setWeight(QFont::Normal);
    schrift.setStyle(QFont::StyleNormal);
    return schrift;
}

// The window icon, decoded only when a platform asks for a picture of it: X11 does when the
// window is made, the offscreen platform never, so that no PNG is decoded before the first
// paint there. Read as PNG straight away: letting Qt detect the format loads every image
// plugin.
class Fenstersymbol : public QIconEngine {
public:
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override {
        const bool gross = groesse.width() > 32 || groesse.height() > 32;
        QPixmap& bild = gross ? gross_ : klein_;
        if (bild.isNull()) {
            QImageReader leser(gross ? QStringLiteral(":/icons/eulerkreis-64.png")
                                     : QStringLiteral(":/icons/eulerkreis-32.png"),
                               "png");
            leser.setAutoDetectImageFormat(false);
            bild = QPixmap::fromImage(leser.read());
        }
        (void)modus;
        (void)zustand;
        return bild.size() == groesse
                   ? bild
                   : bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus,
               QIcon::State zustand) override {
        maler->drawPixmap(rechteck, pixmap(rechteck.size(), modus, zustand));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(32, 32), QSize(64, 64)};
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        return groesse.boundedTo(QSize(64, 64));
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new Fenstersymbol(*this); }
    QString key() const override { return QStringLiteral("Eulerkreis"); }

private:
    QPixmap klein_;
    QPixmap gross_;
};

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

// The client width the form was designed for; the drawing uses only what lies beyond it.
constexpr int EntworfeneBreite = 268;
// Below this much extra room a drawing would be too small to read.
constexpr int MindestbreiteZeichnung = 120;
constexpr int Rand = 16;
// The room F9 gives the drawing right of the form, and the least height it then has.
constexpr int BreiteZeichnung = 480;
constexpr int HoeheMitZeichnung = 420;

}  // namespace

namespace eulerkreis::ui {

namespace {

// The finding in one line, along the arrows when the edges are arrows.
QString Befundtext(const Lesung& gelesen) {
    return gelesen.Pfeile() ? sprache::Pfeilbefundtext(gelesen.Graph(), gelesen.Pfeilbefund())
                            : sprache::Befundtext(gelesen.Graph(), gelesen.Befund());
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      // The form's font is the program's before anything lays out text: the document's
      // lists are laid out as they are made, and in the default font they would load a
      // second font.
      Dokument([this] {
          QApplication::setFont(Formschrift());
          return new dokument::Dokument(this);
      }()),
      Werkbank(new ui::Werkbank(*Dokument, this)),
      ui_(std::make_unique<Ui::TForm1>()) {
    // The one window's font is the program's (set above): tooltips and menus match it, and
    // the lists are laid out in it from the start instead of first in a second font.
    const QFont schrift = QApplication::font();
    // The form was made before that font was chosen: it takes it now, so that the controls
    // made inside it lay out their text in it at once.
    setFont(schrift);
    ui_->setupUi(this);
    Entworfen = size();
    move(192, 114);  // where the window was designed to open
    M_Knoten = ui_->M_Knoten;
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    M_Kanten = ui_->M_Kanten;
    B_SucheWeg = ui_->B_SucheWeg;
    T_Ausgabe = ui_->T_Ausgabe;
    Button1 = ui_->Button1;

    // The lists show the document's text, starting with the sample the form holds.
    Dokument->Beginne(M_Knoten->toPlainText(), M_Kanten->toPlainText());
    M_Knoten->setDocument(&Dokument->Knoten());
    M_Kanten->setDocument(&Dokument->Kanten());
    Dokument->Lies();  // as the lists wrap the lines

    // Pinned on the form and on each control: a desktop theme may give labels, buttons or
    // edits fonts of their own, which would win over the application font.
    setFont(schrift);
    for (QWidget* control : std::initializer_list<QWidget*>{M_Knoten, Label1, Label2, M_Kanten,
                                                            B_SucheWeg, T_Ausgabe, Button1}) {
        control->setFont(schrift);
    }
    // Captions get the width their text needs in the font actually used.
    Label1->adjustSize();
    Label2->adjustSize();
    Entwurfsschrift = schrift;
    for (QWidget* control : std::initializer_list<QWidget*>{M_Knoten, Label1, Label2, M_Kanten,
                                                            B_SucheWeg, T_Ausgabe, Button1}) {
        Entwurf.emplace_back(control, control->geometry());
    }

    setWindowIcon(QIcon(new Fenstersymbol));
    T_Ausgabe->setAccessibleName(texte::AusgabeName());
    // Named for the ear: the captions' colons would be read aloud.
    M_Knoten->setAccessibleName(texte::KnotenlisteName());
    M_Kanten->setAccessibleName(texte::KantenlisteName());
    Label1->setAccessibleName(M_Knoten->accessibleName());  // the lists' labels name them
    Label2->setAccessibleName(M_Kanten->accessibleName());
    HoereAusgabeEinmal(*T_Ausgabe);

    setToolTip(texte::FensterBreiterZiehen());
    Dateibefehle = new ui::Dateibefehle(*this, *Dokument);
    Bildbefehle = new ui::Bildbefehle(*this, *Dokument);
    Ansichtsbefehle = new ui::Ansichtsbefehle(*this);
    Befehle =
        new ui::Befehle(*this, *Dokument, *Werkbank, *Dateibefehle, *Bildbefehle, *Ansichtsbefehle);
    for (Listenfeld* liste : {M_Knoten, M_Kanten}) {
        // The document's font is the list's, so that lines wrap where the list shows them.
        liste->document()->setDefaultFont(schrift);
        liste->SetzeVerlauf(Befehle->AktionRueckgaengig, Befehle->AktionWiederholen);
        connect(liste, &QPlainTextEdit::textChanged, this, &TForm1::ListenGeaendert);
        connect(liste, &Listenfeld::ZuGrossAbgelehnt, this, [this] {
            Hinweise.clear();  // they were about the lists of the last click
            SchreibeAusgabe(texte::ZuGross(), texte::ZuGrossWarum(Listenfeld::MaxZeichen,
                                                                  Listenfeld::MaxZeilenlaenge));
        });
        connect(liste, &Listenfeld::NullzeichenAbgelehnt, this, [this] {
            Hinweise.clear();
            SchreibeAusgabe(texte::MitNullzeichen(), texte::MitNullzeichenWarum());
        });
    }
    connect(Dokument, &dokument::Dokument::ZustandGeaendert, this, &TForm1::ZeigeTitel);
    connect(Dokument, &dokument::Dokument::ZustandGeaendert, this, [this] {
        if (Dokument->Pfeile() != PfeileErklaert) {
            ListenGeaendert();  // the answer shown read the edges the other way
            ZeigeErklaerungJetzt();
        }
    });
    connect(Dokument, &dokument::Dokument::Ersetzt, this, &TForm1::LeereAusgabe);
    connect(Ansichtsbefehle->AktionZeichnungZeigen, &QAction::triggered, this, [this](bool zeigen) {
        ZeigeZeichnung(zeigen);
        zeichnung::Sage(*this, zeigen ? texte::ZeichnungGezeigt() : texte::ZeichnungVerborgen());
    });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(B_SucheWeg, &QPushButton::clicked, this, &TForm1::B_SucheWegClick);
    ZeigeTitel();
    M_Knoten->setFocus();
}

// Taken apart in order while everything still stands: nothing the document sends on its
// way out reaches a window half destroyed, and the lists never show a text that is gone.
TForm1::~TForm1() {
    for (QObject* sender : std::initializer_list<QObject*>{Dokument, M_Knoten, M_Kanten}) {
        disconnect(sender, nullptr, this, nullptr);
    }
    M_Knoten->setDocument(nullptr);
    M_Kanten->setDocument(nullptr);
    delete Befehle;
    Befehle = nullptr;
    delete Ansichtsbefehle;
    Ansichtsbefehle = nullptr;
    delete Bildbefehle;
    Bildbefehle = nullptr;
    delete Dateibefehle;
    Dateibefehle = nullptr;
    delete Werkbank;
    delete Dokument;
}

void TForm1::ZeigeTitel() {
    setWindowTitle(Dokument->Titel());
    setWindowModified(Dokument->InGebrauch() && Dokument->Geaendert());
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (Dateibefehle->DarfSchliessen()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Labels and buttons pass theirs on; only the form's own room shows the menu.
    if (childAt(event->pos())) {
        event->ignore();
        return;
    }
    Befehle->Formmenue()->popup(event->globalPos());
    event->accept();
}

void TForm1::ZeigeZeichnung(bool zeigen) {
    if (zeigen) {
        if (!Zeichnung || !Zeichnung->isVisible()) {
            // Widened for the zoom the drawing had, so the form takes it back.
            const double zoom = Zeichnung ? Zeichnung->Zoom() : 1;
            Fensterzoom = zoom;
            QSize ziel(qRound((EntworfeneBreite + BreiteZeichnung) * zoom),
                       qMax(height(), qRound(HoeheMitZeichnung * zoom)));
            if (const QScreen* schirm = screen(); schirm && isVisible() && zoom > 1) {
                ziel = ziel.boundedTo(schirm->availableGeometry().size() -
                                      (frameGeometry().size() - size()));
            }
            Grundgroesse = (QSizeF(ziel) / zoom).toSize();
            GezoomteGroesse = ziel;
            resize(ziel);
        }
    } else {
        resize(Entworfen);
    }
}

void TForm1::OeffneBeimStart(const QByteArray& datei) {
    ZeigeZeichnung(true);
    Dateibefehle->OeffneBeimStart(datei);
}

// The drawing and the bar show the click's reading and result; they search nothing.
void TForm1::Button1Click() {
    const bool gelesen = LiesGraph();
    if (Zeichnung) {
        Zeichnung->Szene().MarkierePruefung();
    }
    if (!gelesen) {
        return;
    }
    SchreibeAusgabe(Gelesen->Befund().HatEulerkreis() ? texte::Ja() : texte::Nein(),
                    Befundtext(*Gelesen));
}

void TForm1::B_SucheWegClick() {
    const bool gelesen = LiesGraph();
    TWeg W;
    const bool gefunden =
        gelesen && (Gelesen->Pfeile() ? SuchePfeilkreis(Graph, W) : SucheEulerkreis(Graph, W));
    if (Zeichnung) {
        gefunden ? Zeichnung->Szene().MarkiereKreis(W) : Zeichnung->Szene().MarkierePruefung();
    }
    if (!gelesen) {
        return;
    }
    if (gefunden) {
        SchreibeAusgabe(AlsText(WegAlsText(W)), sprache::Kreistext(W));
    } else {
        SchreibeAusgabe(texte::Nein(), Befundtext(*Gelesen));
    }
}

bool TForm1::LiesGraph() {
    // The document read the lines as shown at their last change; a list rewrapped since is
    // read anew.
    Gelesen = Dokument->Lies();
    Hinweise.clear();
    if (!Gelesen->Ok()) {
        ZeigeLesefehler(Gelesen->Ergebnis());
        return false;
    }
    Graph = Gelesen->Graph();
    Hinweise = Gelesen->Hinweise();
    return true;
}

void TForm1::ZeigeLesefehler(const LeseErgebnis& fehler) {
    SchreibeAusgabe(sprache::Fehlertext(fehler));
    Listenfeld& liste = fehler.InListe == Liste::Knoten ? *M_Knoten : *M_Kanten;
    liste.setTextCursor(dokument::ZeileAlsAuswahl(*liste.document(), fehler.Zeile));
    liste.setFocus();
}

void TForm1::SchreibeAusgabe(const QString& text, const QString& erklaerung) {
    T_Ausgabe->setText(text);
    // Show the beginning of a long trail or sentence; the whole text is in the tooltip.
    T_Ausgabe->setCursorPosition(0);

    QStringList zeilen{text};
    QStringList ohneBefund{text};
    if (!erklaerung.isEmpty()) {
        zeilen.append(erklaerung);
    }
    for (const Hinweis& hinweis : Hinweise) {
        zeilen.append(sprache::Hinweistext(hinweis));
        ohneBefund.append(zeilen.back());
    }
    Erklaerung = zeilen.join(u'\n');
    ErklaerungOhneBefund = ohneBefund.join(u'\n');
    Veraltet = false;
    T_Ausgabe->setPalette(QPalette());  // back to the colours the field inherits
    ZeigeErklaerungJetzt();

    zeichnung::Sage(*this, text);
}

void TForm1::ZeigeErklaerung(const QString& befund) {
    // While the edges are arrows the tooltip says so first, answer or not: an answer that
    // differs from the edges' one is then no surprise.
    PfeileErklaert = Dokument->Pfeile();
    QString erklaerung = befund;
    if (PfeileErklaert) {
        erklaerung = erklaerung.isEmpty() ? texte::KantenAlsPfeile()
                                          : erklaerung + u'\n' + texte::KantenAlsPfeile();
    }
    // As rich text a tooltip wraps at a readable width instead of running across the screen;
    // the line breaks stay where they are.
    T_Ausgabe->setToolTip(erklaerung.isEmpty()
                              ? QString()
                              : QStringLiteral("<p style='white-space:pre-wrap'>%1</p>")
                                    .arg(erklaerung.toHtmlEscaped()));
    T_Ausgabe->setWhatsThis(erklaerung);  // Shift+F1 on the focused field shows it
    // Qt tells screen readers of the new description itself, once. It follows the field's
    // text when the field is read, so it leaves out the first line, which is that text.
    T_Ausgabe->setAccessibleDescription(erklaerung.section(u'\n', 1));
}

void TForm1::LeereAusgabe() {
    Hinweise.clear();
    Erklaerung.clear();
    ErklaerungOhneBefund.clear();
    Veraltet = false;
    T_Ausgabe->clear();
    T_Ausgabe->setPalette(QPalette());
    ZeigeErklaerung({});
}

void TForm1::ZeigeErklaerungJetzt() {
    QString erklaerung = BefundVerborgen ? ErklaerungOhneBefund : Erklaerung;
    if (Veraltet) {
        // The same lines read the other way: only the switch changed.
        const bool umgeschaltet =
            Gelesen && Gelesen->Pfeile() != Dokument->Pfeile() &&
            Dokument->Gelesen()->GleicheZeilen(Gelesen->Knotenzeilen(), Gelesen->Kantenzeilen(),
                                               Dokument->Pfeile());
        erklaerung += u'\n' + (umgeschaltet ? texte::SeitDemKlickUmgeschaltet()
                                            : texte::SeitDemKlickGeaendert());
    }
    ZeigeErklaerung(erklaerung);
}

void TForm1::ListenGeaendert() {
    if (Veraltet || Erklaerung.isEmpty()) {
        return;
    }
    // The answer stays as the click wrote it, but dimmed: it belongs to other lists.
    Veraltet = true;
    ZeigeBlass();
    ZeigeErklaerungJetzt();
    zeichnung::Sage(*this, texte::SeitDemKlickGeaendert());  // once, at the first edit
}

void TForm1::ZeigeBlass() {
    QPalette farben = T_Ausgabe->palette();
    const QColor blass = farben.color(QPalette::Disabled, QPalette::Text);
    farben.setColor(QPalette::Active, QPalette::Text, blass);
    farben.setColor(QPalette::Inactive, QPalette::Text, blass);
    T_Ausgabe->setPalette(farben);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Veraltet) {
        T_Ausgabe->setPalette(QPalette());
        ZeigeBlass();
    }
    if (event->type() == QEvent::LayoutDirectionChange) {
        PlatziereForm();
        if (Zeichnung && Zeichnung->isVisible()) {
            PlatziereZeichnung();
        }
    }
}

// The scene follows the document directly: each reading, each change of the places.
void TForm1::VerbindeSzene() {
    zeichnung::Szene& szene = Zeichnung->Szene();
    connect(Dokument, &dokument::Dokument::NeuGelesen, &szene,
            [this, &szene] { szene.SetzeLesung(Dokument->Gelesen()); });
    connect(Dokument, &dokument::Dokument::OrteGeaendert, &szene,
            [this, &szene] { szene.SetzeOrte(Dokument->Orte()); });
    connect(Dokument, &dokument::Dokument::Ersetzt, &szene, &zeichnung::Szene::VergissFreieOrte);
    szene.SetzeLesung(Dokument->Lies());
    szene.SetzeOrte(Dokument->Orte());
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlatziereForm();
    const int platz = width() - EntworfeneBreite;
    const bool sichtbar = platz >= MindestbreiteZeichnung;
    if (sichtbar && !Zeichnung) {
        // Made on first use, so that opening the window costs nothing for it. Made after
        // the form's controls, the drawing and then its buttons follow them in the tab order.
        Zeichnung = new zeichnung::GraphZeichnung(this);
        Leiste = new zeichnung::Ablaufleiste(Zeichnung, this);
        connect(Leiste, &zeichnung::Ablaufleiste::HoeheGeaendert, this,
                &TForm1::PlatziereZeichnung);
        connect(Zeichnung, &zeichnung::GraphZeichnung::ZoomGeaendert, this,
                &TForm1::ZeigeLeisteInGroesse);
        connect(Zeichnung, &zeichnung::GraphZeichnung::AblaufGeaendert, this, [this] {
            const bool verborgen = !Zeichnung->Szene().GradeSichtbar();
            if (verborgen != BefundVerborgen) {
                BefundVerborgen = verborgen;
                ZeigeErklaerungJetzt();
            }
        });
        VerbindeSzene();
        Werkbank->Verbinde(Zeichnung);
        Befehle->Verbinde(Zeichnung);
        Bildbefehle->Verbinde(Zeichnung);
        Ansichtsbefehle->Verbinde(Zeichnung);
        Leiste->ZeigeEinbahnstrassen(Befehle->AktionEinbahnstrassen);
        zeichnung::SageZeichnungAn(*Zeichnung, *Leiste);
        ZeigeSchalterAlsKnoepfe(*Leiste);
    }
    ZeigeFormInGroesse(sichtbar ? Formfaktor() : 1);
    if (sichtbar) {
        PlatziereZeichnung();
    }
    if (Zeichnung) {
        Zeichnung->setVisible(sichtbar);
        Leiste->setVisible(sichtbar);
    }
    setToolTip(sichtbar ? QString() : texte::FensterBreiterZiehen());
    if (Ansichtsbefehle) {
        Ansichtsbefehle->AktionZeichnungZeigen->setChecked(sichtbar);
    }
}

// Right to left the form is mirrored, as a layout would mirror it: each control keeps its
// designed margin from the right edge, and the drawing lies left of the controls.
void TForm1::PlatziereForm() {
    for (const auto& [control, entworfen] : Entwurf) {
        const QPoint ort(qRound(entworfen.x() * Formzoom), qRound(entworfen.y() * Formzoom));
        control->setGeometry(
            QStyle::visualRect(layoutDirection(), rect(), QRect(ort, control->size())));
    }
}

// Starts level with the lists and leaves the controls their designed margin; the buttons
// below keep the room of all their rows, shown or not, so the drawing never moves for them.
void TForm1::PlatziereZeichnung() {
    // Placed from the left, as designed, then mirrored right to left.
    const auto gespiegelt = [this](QRect ort) {
        return QStyle::visualRect(layoutDirection(), rect(), ort);
    };
    const int rand = qRound(Rand * Formzoom);
    const int links = gespiegelt(M_Kanten->geometry()).right() + 1 + rand;
    const int breite = width() - links - rand;
    // Zoomed, the bar keeps its room at zoom 1 times the zoom, as the drawing does: its frames
    // and gaps grow less than its text.
    int leiste = Leiste->VolleHoehe();
    const double zoom = Zeichnung->Zoom();
    if (zoom == 1) {
        Leistenhoehe = leiste;
    } else if (Leistenhoehe > 0) {
        leiste = std::max(leiste, qRound(Leistenhoehe * zoom));
    }
    const int hoehe = height() - 2 * rand - leiste - rand / 2;
    Zeichnung->setGeometry(gespiegelt({links, rand, breite, hoehe}));
    Leiste->setGeometry(gespiegelt({links, height() - rand - leiste, breite, leiste}));
}

// The drawing's zoom, for the form too while the window is wide enough for the form at it
// and a drawing beside; on the way there (the window being widened) in between.
double TForm1::Formfaktor() const {
    const double zoom = Zeichnung ? Zeichnung->Zoom() : 1;
    if (zoom <= 1) {
        return zoom;
    }
    const double passt =
        static_cast<double>(width()) / (EntworfeneBreite + MindestbreiteZeichnung + Rand);
    return std::clamp(passt, 1.0, zoom);
}

void TForm1::ZeigeFormInGroesse(double faktor) {
    if (faktor == Formzoom) {
        return;
    }
    Formzoom = faktor;
    QFont schrift = Entwurfsschrift;
    if (faktor != 1) {
        schrift.setPointSizeF(Entwurfsschrift.pointSizeF() * faktor);
    }
    for (const auto& [control, entworfen] : Entwurf) {
        control->setFont(schrift);
        if (faktor == 1) {
            control->resize(entworfen.size());
        } else if (auto* beschriftung = qobject_cast<QLabel*>(control)) {
            beschriftung->adjustSize();  // as wide as its text needs at this size
        } else {
            control->resize(qRound(entworfen.width() * faktor),
                            qRound(entworfen.height() * faktor));
        }
    }
    PlatziereForm();
}

// The whole widened window grows with the drawing (Ctrl+Plus), so the drawing keeps its share
// of it while the form, the bar and the text line grow round it; a window that fills the
// screen keeps its size, and the form and the bar take their room from the drawing.
void TForm1::ZeigeLeisteInGroesse(double zoom) {
    const double vorher = Fensterzoom;
    Fensterzoom = zoom;
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && zoom != vorher) {
        // The size the user gave, at zoom 1, is kept while only the zoom changes the size; the
        // screen bounds it, and then the form and the bar take their room from the drawing.
        if (size() != GezoomteGroesse || Grundgroesse.isEmpty()) {
            Grundgroesse = (QSizeF(size()) / vorher).toSize();
        }
        QSize ziel = (QSizeF(Grundgroesse) * zoom).toSize();
        if (const QScreen* schirm = screen(); schirm && isVisible()) {
            const QSize rahmen = frameGeometry().size() - size();
            ziel = ziel.boundedTo(schirm->availableGeometry().size() - rahmen);
        }
        GezoomteGroesse = ziel;
        resize(ziel);
    }
    ZeigeFormInGroesse(Formfaktor());
    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * zoom);
    Leiste->setFont(schrift);
    const int kante = qRound(QFontMetrics(schrift).height() * 1.2);
    for (auto* knopf : Leiste->findChildren<QToolButton*>()) {
        knopf->setIconSize(zoom == 1 ? QSize() : QSize(kante, kante));
    }
    PlatziereZeichnung();
}

bool TForm1::event(QEvent* event) {
    if (Zeichnung && event->type() == QEvent::WindowBlocked) {
        SpielteVorDemDialog = Zeichnung->Szene().Wiedergegeben().Ablauf().Spielt();
        if (SpielteVorDemDialog) {
            Zeichnung->Szene().SpieleOderHalte();
        }
    } else if (Zeichnung && event->type() == QEvent::WindowUnblocked) {
        if (SpielteVorDemDialog && !Zeichnung->Szene().Wiedergegeben().Ablauf().Spielt()) {
            Zeichnung->Szene().SpieleOderHalte();
        }
        SpielteVorDemDialog = false;
    }
    return QWidget::event(event);
}

}  // namespace eulerkreis::ui
