#include "unit1.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "dokument.h"
#include "graphzeichnung.h"
#include "memozeilen.h"
#include "ui_unit1.h"
#include "werkbank.h"

namespace {

const QString kJa = QStringLiteral("Ja, es gibt einen Eulerkreis!");
const QString kNein = QStringLiteral("Nein, es gibt keinen Eulerkreis!");

// The window is drawn for an 8-point "MS Sans Serif". Where that font is missing, Liberation
// Sans has the width that keeps every caption inside its control. Only a face that is there
// is named: a missing one costs a search for fallbacks at start-up.
QFont Formschrift() {
    QFont schrift = QApplication::font();
    for (const auto& familie :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
        if (QFontDatabase::hasFamily(familie)) {
            schrift.setFamily(familie);
            break;
        }
    }
    schrift.setPointSize(8);
    return schrift;
}

// Read as PNG straight away: letting Qt detect the format loads every image plugin.
QIcon Fenstersymbol() {
    QIcon symbol;
    for (const char* datei : {":/icons/eulerkreis-32.png", ":/icons/eulerkreis-64.png"}) {
        QImageReader leser(QString::fromLatin1(datei), "png");
        leser.setAutoDetectImageFormat(false);
        symbol.addPixmap(QPixmap::fromImage(leser.read()));
    }
    return symbol;
}

// The client width the form was designed for; the drawing uses only what lies beyond it.
constexpr int kEntworfeneBreite = 268;
// Below this much extra room a drawing would be too small to read.
constexpr int kMindestbreiteZeichnung = 120;
constexpr int kRand = 16;

const QString kHinweisZeichnung =
    QStringLiteral("Ziehen Sie das Fenster breiter, dann zeigt es den Graphen als Zeichnung.");

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
    // The one window's font is the program's: tooltips and menus match it, and the lists
    // are laid out in it from the start instead of first in a second font.
    QApplication::setFont(Formschrift());
    ui_->setupUi(this);
    move(192, 114);  // where the window was designed to open
    M_Knoten = ui_->M_Knoten;
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    M_Kanten = ui_->M_Kanten;
    B_SucheWeg = ui_->B_SucheWeg;
    T_Ausgabe = ui_->T_Ausgabe;
    Button1 = ui_->Button1;

    // Captions get the width their text needs in the font actually used.
    Label1->adjustSize();
    Label2->adjustSize();

    setWindowIcon(Fenstersymbol());

    setToolTip(kHinweisZeichnung);
    connect(M_Knoten, &QPlainTextEdit::textChanged, this, &TForm1::ZeichneListen);
    connect(M_Kanten, &QPlainTextEdit::textChanged, this, &TForm1::ZeichneListen);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(B_SucheWeg, &QPushButton::clicked, this, &TForm1::B_SucheWegClick);
    Werkbank = new eulerkreis::ui::Werkbank(*M_Knoten, *M_Kanten, this);
    Dokument = new eulerkreis::ui::Dokument(*this, *Werkbank);
    RichteBefehleEin();
    M_Knoten->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click() {
    if (Zeichnung) {
        Zeichnung->MarkierePruefung();
    }
    if (!LiesGraph()) {
        return;
    }
    SchreibeAusgabe(eulerkreis::PruefeEulerkreis(Graph) ? kJa : kNein);
}

void TForm1::B_SucheWegClick() {
    if (Zeichnung) {
        Zeichnung->MarkiereKreis();
    }
    if (!LiesGraph()) {
        return;
    }
    eulerkreis::TWeg W;
    if (eulerkreis::SucheEulerkreis(Graph, W)) {
        SchreibeAusgabe(QString::fromStdU32String(eulerkreis::WegAlsText(W)));
    } else {
        SchreibeAusgabe(kNein);
    }
}

bool TForm1::LiesGraph() {
    const auto ergebnis =
        eulerkreis::LiesGraph(eulerkreis::ui::ZeilenWieAngezeigt(*M_Knoten),
                              eulerkreis::ui::ZeilenWieAngezeigt(*M_Kanten), Graph);
    if (!ergebnis.Ok()) {
        ZeigeLesefehler(ergebnis);
    }
    return ergebnis.Ok();
}

void TForm1::ZeigeLesefehler(const eulerkreis::LeseErgebnis& fehler) {
    SchreibeAusgabe(QString::fromStdU32String(eulerkreis::Fehlertext(fehler)));
    QPlainTextEdit& liste = fehler.InListe == eulerkreis::Liste::Knoten ? *M_Knoten : *M_Kanten;
    eulerkreis::ui::WaehleZeile(liste, fehler.Zeile);
    liste.setFocus();
}

void TForm1::SchreibeAusgabe(const QString& text) {
    T_Ausgabe->setText(text);
    // Show the beginning of a long trail or sentence; the whole text is in the tooltip.
    T_Ausgabe->setCursorPosition(0);
    T_Ausgabe->setToolTip(text);
}

void TForm1::ZeichneListen() {
    if (!Zeichnung) {
        return;
    }
    Zeichnung->SetzeListen(eulerkreis::ui::ZeilenWieAngezeigt(*M_Knoten),
                           eulerkreis::ui::ZeilenWieAngezeigt(*M_Kanten));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int platz = width() - kEntworfeneBreite;
    const bool sichtbar = platz >= kMindestbreiteZeichnung;
    if (sichtbar && !Zeichnung) {
        // Made on first use, so that opening the window costs nothing for it.
        Zeichnung = new eulerkreis::zeichnung::GraphZeichnung(this);
        ZeichneListen();
        Werkbank->Verbinde(Zeichnung);
        Zeichnung->addAction(findChild<QAction*>(QStringLiteral("BildKopieren")));
    }
    if (sichtbar) {
        // Starts level with the lists and leaves the controls their designed margin.
        const int links = M_Kanten->geometry().right() + 1 + kRand;
        Zeichnung->setGeometry(links, kRand, width() - links - kRand, height() - 2 * kRand);
    }
    if (Zeichnung) {
        Zeichnung->setVisible(sichtbar);
    }
    setToolTip(sichtbar ? QString() : kHinweisZeichnung);
}
