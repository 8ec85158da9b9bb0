// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/bildbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <vector>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "sprache/befund.h"
#include "sprache/beispielname.h"
#include "sprache/blatt.h"
#include "ui/aktion.h"
#include "ui/dateibefehle.h"
#include "ui/papier.h"
#include "ui/texte.h"
#include "zeichnung/widgets/arbeitsblatt.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

namespace {

// The same lists read the same way: the lines of an example read as arrows are another
// figure, with other answers.
bool GleicherGraph(const Dateiinhalt& a, const Dateiinhalt& b) {
    // Titles take no part, so a graph file with an example's lists counts as the same figure as
    // the example.
    return a.Knoten == b.Knoten && a.Kanten == b.Kanten && a.Pfeile == b.Pfeile;
}

// One figure the worksheet may take: its tick and its kind of task.
struct Figurzeile {
    // Its Art stays as passed in; the kind chosen in the dialog replaces it only in the copies
    // Angehakt makes.
    zeichnung::Aufgabe aufgabe;
    // Both widgets belong to the dialog, so a row is of use only as long as the dialog lives, and
    // a copied row points to the same widgets.
    QCheckBox* haken = nullptr;
    QComboBox* art = nullptr;
};

// The dialog's figures: each once, with a tick and a choice of task beside it.
class Figurenliste {
public:
    // Keeps references to both, so the list must not outlive the dialog or its grid.
    Figurenliste(QDialog& dialog, QGridLayout& raster) : dialog_(dialog), raster_(raster) {}

    // A figure not yet there becomes a row; one that is there (the same lists) is only
    // ticked. Returns its row.
    Figurzeile& Dazu(const zeichnung::Aufgabe& aufgabe, bool angehakt) {
        // The first row with these lists wins and keeps its title; the title passed with a later
        // duplicate is dropped.
        for (Figurzeile& z : zeilen_) {
            if (GleicherGraph(z.aufgabe.Inhalt, aufgabe.Inhalt)) {
                // Adding a figure again can tick it but not untick it: a ticked row stays ticked
                // when angehakt is false.
                z.haken->setChecked(z.haken->isChecked() || angehakt);
                return z;
            }
        }
        const QString name = QString::fromStdU32String(aufgabe.Titel);
        // A check box takes a single & as the mark of its shortcut letter, so "A & B" is passed as
        // "A && B" to show one. The replacement works on a copy, since the plain name is still
        // needed for the choice of task.
        Figurzeile z{aufgabe,
                     new QCheckBox(QString(name).replace(u'&', QStringLiteral("&&")), &dialog_),
                     new QComboBox(&dialog_)};
        for (const sprache::Aufgabenart a : sprache::Aufgabenarten) {
            // The kind travels as the item's data, so that Angehakt reads it back without relying
            // on the item's text or position.
            z.art->addItem(texte::Aufgabenart(a), static_cast<int>(a));
        }
        z.art->setAccessibleName(texte::AufgabenartFuer(name));
        z.haken->setChecked(angehakt);
        // Choosing a kind of task means the figure is wanted.
        QCheckBox* haken = z.haken;
        // activated comes only from the user's choice, not from filling the box, so a new row
        // keeps the tick it was given. The lambda takes the check box's pointer because z is a
        // local that is copied into the list.
        QObject::connect(z.art, &QComboBox::activated, haken, [haken] { haken->setChecked(true); });
        // Read once before either widget goes in: the first addWidget makes the grid taller, and a
        // second reading would put the choice one row below its tick.
        const int reihe = raster_.rowCount();
        raster_.addWidget(z.haken, reihe, 0);
        raster_.addWidget(z.art, reihe, 1);
        zeilen_.push_back(z);
        return zeilen_.back();
    }

    // The ticked figures in the order of their rows, as copies that no longer depend on the
    // widgets.
    [[nodiscard]] std::vector<zeichnung::Aufgabe> Angehakt() const {
        std::vector<zeichnung::Aufgabe> aufgaben;
        for (const Figurzeile& z : zeilen_) {
            if (z.haken->isChecked()) {
                zeichnung::Aufgabe a = z.aufgabe;
                // Turns back the cast to int made when Dazu filled the box.
                a.Art = static_cast<sprache::Aufgabenart>(z.art->currentData().toInt());
                aufgaben.push_back(std::move(a));
            }
        }
        return aufgaben;
    }

private:
    QDialog& dialog_;
    QGridLayout& raster_;
    // A deque, because push_back leaves references to its elements valid, and Dazu hands out
    // references to rows.
    std::deque<Figurzeile> zeilen_;
};

}  // namespace

QString DateinameAusTitel(const QString& titel) {
    QString name;
    for (const QChar c : titel) {
        // Control characters include tab and line break; format characters are invisible ones such
        // as zero-width joiners and direction marks.
        const bool verboten = c.category() == QChar::Other_Control ||
                              c.category() == QChar::Other_Format ||
                              QStringView(u"/\\:*?\"<>|").contains(c);
        name += verboten ? QChar(u' ') : c;
    }
    name = name.simplified();
    while (name.endsWith(u'.')) {
        name.chop(1);
    }
    // Cutting a dot can bare a space before it: "Zug ." becomes "Zug " and only here "Zug".
    return name.trimmed();
}

Bildbefehle::Bildbefehle(QWidget& fenster, dokument::Dokument& dokument)
    : QObject(&fenster),
      AktionBildKopieren(Aktion(this, QStringLiteral("BildKopieren"), texte::BildKopieren(),
                                {QKeySequence::Copy}, Qt::WidgetShortcut)),
      AktionMitTextzeile(Aktion(this, QStringLiteral("MitTextzeile"), texte::MitTextzeile())),
      AktionDrucken(
          Aktion(this, QStringLiteral("Drucken"), texte::Drucken(), {QKeySequence::Print})),
      AktionArbeitsblatt(
          Aktion(this, QStringLiteral("Arbeitsblatt"), texte::ArbeitsblattErstellen())),
      fenster_(fenster),
      dokument_(dokument) {
    // The default asks with a file dialog over the worksheet's dialog, starting in the document's
    // folder. It is looked up at each click, so a replacement set later takes effect.
    FrageDateien = [this](QWidget& dialog) {
        return QFileDialog::getOpenFileNames(&dialog, texte::GraphenHinzufuegen(),
                                             StartOrdner(dokument_), texte::OeffnenFilter());
    };
    VerbindeAktionen();
}

void Bildbefehle::VerbindeAktionen() {
    // Without this isChecked would stay false. The action needs no slot, since Bildwahl reads its
    // state whenever a picture is made.
    AktionMitTextzeile->setCheckable(true);
    connect(AktionBildKopieren, &QAction::triggered, this, &Bildbefehle::KopiereBild);
    connect(AktionDrucken, &QAction::triggered, this, &Bildbefehle::Drucke);
    // The lambda drops the signal's checked flag and leaves pfad empty, so that the command asks
    // for a file name.
    connect(AktionArbeitsblatt, &QAction::triggered, this, [this] { Arbeitsblatt(); });
}

// Must be given a drawing, as it is used at once. Until this has run, zeichnung_ is null and
// copying, printing and exporting return without doing anything.
void Bildbefehle::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    zeichnung_->addAction(AktionBildKopieren);
    // Window-wide once the drawing is there: printing needs it.
    fenster_.addAction(AktionDrucken);
}

void Bildbefehle::KopiereBild() {
    if (zeichnung_) {
        // Twice the drawing's size, the same scale ExportiereMitDialog uses for a PNG unless told
        // otherwise.
        QGuiApplication::clipboard()->setImage(zeichnung::AlsBild(*zeichnung_, 2, Bildwahl()));
    }
}

void Bildbefehle::Drucke() {
    if (!zeichnung_) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    // Set before the preview is built on this printer, so that its first page already has the
    // right size.
    drucker.setPageSize(Papier(QPrinterInfo(drucker)));
    drucker.setDocName(
        QFileInfo(dokument::Dateivorschlag(dokument_, QStringLiteral("pdf"))).baseName());
    QPrintPreviewDialog vorschau(&drucker, &fenster_);
    vorschau.setObjectName(QStringLiteral("Druckvorschau"));
    vorschau.setWindowTitle(texte::DruckenTitel());
    // The preview asks for the page again whenever its settings change and once more for the real
    // print, so DruckeAuf has to paint the whole page from the start each time.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* d) { DruckeAuf(*d); });
    vorschau.exec();
}

zeichnung::Druckseite Bildbefehle::DruckeAuf(QPrinter& drucker) {
    if (!zeichnung_) {
        return {};
    }
    // The painter lives only in this call: its destructor ends painting on the printer before the
    // caller goes on with it.
    QPainter maler(&drucker);
    return zeichnung::MaleAusdruck(maler, drucker, *zeichnung_, Drucktitel());
}

QString Bildbefehle::Drucktitel() const {
    if (!dokument_.Pfad().isEmpty()) {
        // Only the last ending goes: "haus.v2.euler" gives "haus.v2".
        return QFileInfo(dokument_.Pfad()).completeBaseName();
    }
    // The match goes by the lists alone, so an unsaved graph typed in by hand that equals an
    // example gets the example's name too.
    const Dateiinhalt inhalt = dokument_.Inhalt();
    for (const Beispielgraph& b : Beispiele()) {
        if (GleicherGraph(b.Inhalt, inhalt)) {
            return sprache::Beispielname(b);
        }
    }
    for (const Pfeilbeispielgraph& b : Pfeilbeispiele()) {
        if (GleicherGraph(b.Inhalt, inhalt)) {
            return sprache::Beispielname(b);
        }
    }
    return QFileInfo(dokument::Dateivorschlag(dokument_, QStringLiteral("pdf"))).completeBaseName();
}

void Bildbefehle::Arbeitsblatt(const QString& pfad) {
    // On the stack, with the widgets as its children: they stay readable after exec returns and go
    // when this method ends.
    QDialog dialog(&fenster_);
    dialog.setObjectName(QStringLiteral("ArbeitsblattDialog"));
    dialog.setWindowTitle(texte::ArbeitsblattTitel());
    auto* spalte = new QVBoxLayout(&dialog);
    spalte->addWidget(new QLabel(texte::ArbeitsblattFrage(), &dialog));

    auto* form = new QFormLayout;
    auto* titel = new QLineEdit(sprache::Arbeitsblatt(), &dialog);
    titel->setObjectName(QStringLiteral("Titel"));
    auto* titelname = new QLabel(texte::TitelFeld(), &dialog);
    titelname->setBuddy(titel);
    form->addRow(titelname, titel);
    spalte->addLayout(form);

    // The graph in the window first (unless it is one of the examples, which then is ticked
    // where it stands), then every example, then the files added.
    auto* raster = new QGridLayout;
    // The grid takes its place above the button for files before it has rows, so figures added
    // while the dialog is open appear there, below the examples.
    spalte->addLayout(raster);
    Figurenliste figuren(dialog, *raster);
    const Dateiinhalt fenster = dokument_.Inhalt();
    // Both lists are searched beforehand because a row made first would keep its own title and
    // place, and the example would then merge into it. A saved file with an example's lists
    // therefore appears under the example's name.
    const bool istBeispiel =
        std::any_of(Beispiele().begin(), Beispiele().end(),
                    [&](const Beispielgraph& b) { return GleicherGraph(b.Inhalt, fenster); }) ||
        std::any_of(Pfeilbeispiele().begin(), Pfeilbeispiele().end(),
                    [&](const Pfeilbeispielgraph& b) { return GleicherGraph(b.Inhalt, fenster); });
    // An empty window adds no row of its own.
    if (!istBeispiel && !fenster.Knoten.empty()) {
        figuren.Dazu({Drucktitel().toStdU32String(), fenster}, true);
    }
    for (const Beispielgraph& b : Beispiele()) {
        figuren.Dazu({sprache::Beispielname(b).toStdU32String(), b.Inhalt},
                     GleicherGraph(b.Inhalt, fenster));
    }
    for (const Pfeilbeispielgraph& b : Pfeilbeispiele()) {
        figuren.Dazu({sprache::Beispielname(b).toStdU32String(), b.Inhalt},
                     GleicherGraph(b.Inhalt, fenster));
    }
    auto* dateien = new QPushButton(texte::DateienHinzufuegen(), &dialog);
    dateien->setObjectName(QStringLiteral("DateienHinzufuegen"));
    // Capturing the locals by reference holds because clicks arrive only while exec runs further
    // down in this same method.
    connect(dateien, &QPushButton::clicked, &dialog, [&] {
        for (const QString& datei : FrageDateien(dialog)) {
            // A document of its own for each file, so that the one in the window is not touched. A
            // file that fails is reported and the loop goes on with the next.
            dokument::Dokument gelesen;
            const auto fehler = dokument::Oeffne(gelesen, datei);
            if (fehler) {
                ZeigeFehler(dialog, fehler);
                continue;
            }
            // A file whose lists the window would refuse makes no figure either.
            const auto lesung = gelesen.Lies();
            if (!lesung->Ok()) {
                ZeigeFehler(dialog, texte::FigurUnlesbar(QFileInfo(datei).fileName(),
                                                         sprache::Fehlertext(lesung->Ergebnis())));
                continue;
            }
            // Ticked at once, since the user picked it. If its lists are already in the dialog,
            // that row is ticked and keeps its title.
            figuren.Dazu({QFileInfo(datei).completeBaseName().toStdU32String(), gelesen.Inhalt()},
                         true);
        }
    });
    spalte->addWidget(dateien, 0, Qt::AlignLeft);

    auto* amEnde = new QRadioButton(texte::LoesungenAmEnde(), &dialog);
    amEnde->setObjectName(QStringLiteral("LoesungenAmEnde"));
    auto* eigenesBlatt = new QRadioButton(texte::LoesungenEigenesBlatt(), &dialog);
    eigenesBlatt->setObjectName(QStringLiteral("LoesungenEigenesBlatt"));
    // The two radio buttons share the dialog as parent and so exclude each other; asking amEnde
    // alone is enough to know the choice later.
    eigenesBlatt->setChecked(true);
    spalte->addWidget(amEnde);
    spalte->addWidget(eigenesBlatt);

    // Buttons of our own: a standard button takes Qt's text again at a change of language.
    auto* knoepfe = new QDialogButtonBox(&dialog);
    QPushButton* erstellen = knoepfe->addButton(texte::Erstellen(), QDialogButtonBox::AcceptRole);
    erstellen->setObjectName(QStringLiteral("Erstellen"));
    // Enter in the title field creates the worksheet.
    erstellen->setDefault(true);
    knoepfe->addButton(texte::Abbrechen(), QDialogButtonBox::RejectRole);
    // The button box only sends signals; these two connections are what closes the dialog and lets
    // exec return.
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    spalte->addWidget(knoepfe);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const std::vector<zeichnung::Aufgabe> aufgaben = figuren.Angehakt();
    const zeichnung::Blattwahl wahl{titel->text(), amEnde->isChecked()
                                                       ? zeichnung::Loesungsort::AmEnde
                                                       : zeichnung::Loesungsort::EigenesBlatt};
    // With nothing ticked the command ends before it asks for a file name.
    if (aufgaben.empty()) {
        return;
    }
    const QString name = DateinameAusTitel(wahl.Titel);
    // The title "Zug" suggests "Zug.pdf"; a title that leaves no usable name falls back to the
    // document's own suggestion.
    QString datei = pfad.isEmpty()
                        ? QFileDialog::getSaveFileName(
                              &fenster_, texte::ArbeitsblattTitel(),
                              QDir(StartOrdner(dokument_))
                                  .filePath(name.isEmpty() ? dokument::Dateivorschlag(
                                                                 dokument_, QStringLiteral("pdf"))
                                                           : name + QStringLiteral(".pdf")),
                              texte::PdfFilter())
                        : pfad;
    if (datei.isEmpty()) {
        return;
    }
    // "Blatt" becomes "Blatt.pdf"; a name that already has an ending is left as it is.
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += QStringLiteral(".pdf");
    }
    // Papier is asked without a printer here, unlike in Drucke, because the sheet goes to a file.
    if (!zeichnung::SchreibeArbeitsblatt(aufgaben, datei, Papier(), wahl)) {
        ZeigeFehler(fenster_, texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

zeichnung::Bildwahl Bildbefehle::Bildwahl() const {
    return {AktionMitTextzeile->isChecked()};
}

// art is at once the suggested ending, the dialog's filter and the choice of writer; skala reaches
// only the PNG writer.
void Bildbefehle::ExportiereMitDialog(const QString& art, double skala) {
    if (!zeichnung_) {
        return;
    }
    QString datei = QFileDialog::getSaveFileName(
        &fenster_, texte::BildExportieren(),
        QDir(StartOrdner(dokument_)).filePath(dokument::Dateivorschlag(dokument_, art)),
        texte::BildFilter(art));
    if (datei.isEmpty()) {
        return;
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += u'.' + art;
    }
    const zeichnung::Bildwahl wahl = Bildwahl();
    // Anything but "png" and "svg" is written as PDF. The format follows art, not the ending typed
    // in the dialog.
    const bool ok = art == u"png"   ? zeichnung::SchreibePng(*zeichnung_, datei, skala, wahl)
                    : art == u"svg" ? zeichnung::SchreibeSvg(*zeichnung_, datei, wahl)
                                    : zeichnung::SchreibePdf(*zeichnung_, datei, Papier(), wahl);
    if (!ok) {
        ZeigeFehler(fenster_, texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

}  // namespace eulerkreis::ui
