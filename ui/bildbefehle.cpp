// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/bildbefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "graph/beispiele.h"
#include "sprache/beispielname.h"
#include "ui/aktion.h"
#include "ui/dateibefehle.h"
#include "ui/papier.h"
#include "ui/texte.h"
#include "zeichnung/widgets/arbeitsblatt.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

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
    VerbindeAktionen();
}

void Bildbefehle::VerbindeAktionen() {
    AktionMitTextzeile->setCheckable(true);
    connect(AktionBildKopieren, &QAction::triggered, this, &Bildbefehle::KopiereBild);
    connect(AktionDrucken, &QAction::triggered, this, &Bildbefehle::Drucke);
    connect(AktionArbeitsblatt, &QAction::triggered, this, [this] { Arbeitsblatt(); });
}

void Bildbefehle::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    zeichnung_->addAction(AktionBildKopieren);
    // Window-wide once the drawing is there: printing needs it.
    fenster_.addAction(AktionDrucken);
}

void Bildbefehle::KopiereBild() {
    if (zeichnung_) {
        QGuiApplication::clipboard()->setImage(zeichnung::AlsBild(*zeichnung_, 2, Bildwahl()));
    }
}

void Bildbefehle::Drucke() {
    if (!zeichnung_) {
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPageSize(Papier(QPrinterInfo(drucker)));
    drucker.setDocName(
        QFileInfo(dokument::Dateivorschlag(dokument_, QStringLiteral("pdf"))).baseName());
    QPrintPreviewDialog vorschau(&drucker, &fenster_);
    vorschau.setObjectName(QStringLiteral("Druckvorschau"));
    vorschau.setWindowTitle(texte::Drucken());
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* d) { DruckeAuf(*d); });
    vorschau.exec();
}

zeichnung::Druckseite Bildbefehle::DruckeAuf(QPrinter& drucker) {
    if (!zeichnung_) {
        return {};
    }
    QPainter maler(&drucker);
    return zeichnung::MaleAusdruck(maler, drucker, *zeichnung_, Drucktitel());
}

QString Bildbefehle::Drucktitel() const {
    if (!dokument_.Pfad().isEmpty()) {
        return QFileInfo(dokument_.Pfad()).completeBaseName();
    }
    const Dateiinhalt inhalt = dokument_.Inhalt();
    for (const Beispielgraph& b : Beispiele()) {
        if (b.Inhalt.Knoten == inhalt.Knoten && b.Inhalt.Kanten == inhalt.Kanten) {
            return sprache::Beispielname(b);
        }
    }
    return QFileInfo(dokument::Dateivorschlag(dokument_, QStringLiteral("pdf"))).completeBaseName();
}

void Bildbefehle::Arbeitsblatt(const QString& pfad) {
    // The graph in the window first, then every example; the window's graph is ticked.
    std::vector<zeichnung::Aufgabe> figuren{
        {dokument_.Pfad().isEmpty()
             ? texte::GraphImFenster().toStdU32String()
             : QFileInfo(dokument_.Pfad()).completeBaseName().toStdU32String(),
         dokument_.Inhalt()}};
    for (const Beispielgraph& b : Beispiele()) {
        figuren.push_back({sprache::Beispielname(b).toStdU32String(), b.Inhalt});
    }
    QDialog dialog(&fenster_);
    dialog.setObjectName(QStringLiteral("ArbeitsblattDialog"));
    dialog.setWindowTitle(texte::ArbeitsblattErstellen());
    auto* spalte = new QVBoxLayout(&dialog);
    spalte->addWidget(new QLabel(texte::ArbeitsblattFrage(), &dialog));
    std::vector<QCheckBox*> haken;
    for (const zeichnung::Aufgabe& f : figuren) {
        haken.push_back(new QCheckBox(QString::fromStdU32String(f.Titel), &dialog));
        spalte->addWidget(haken.back());
    }
    haken.front()->setChecked(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    knoepfe->button(QDialogButtonBox::Ok)->setText(texte::Erstellen());
    knoepfe->button(QDialogButtonBox::Cancel)->setText(texte::Abbrechen());
    connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    spalte->addWidget(knoepfe);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    std::vector<zeichnung::Aufgabe> aufgaben;
    for (std::size_t i = 0; i < figuren.size(); ++i) {
        if (haken[i]->isChecked()) {
            aufgaben.push_back(figuren[i]);
        }
    }
    QString datei =
        pfad.isEmpty()
            ? QFileDialog::getSaveFileName(
                  &fenster_, texte::ArbeitsblattErstellen(),
                  QDir(StartOrdner(dokument_))
                      .filePath(dokument::Dateivorschlag(dokument_, QStringLiteral("pdf"))),
                  texte::PdfFilter())
            : pfad;
    if (aufgaben.empty() || datei.isEmpty()) {
        return;
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += QStringLiteral(".pdf");
    }
    if (!zeichnung::SchreibeArbeitsblatt(aufgaben, datei, Papier())) {
        ZeigeFehler(fenster_, texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

zeichnung::Bildwahl Bildbefehle::Bildwahl() const {
    return {AktionMitTextzeile->isChecked()};
}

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
    const bool ok = art == u"png"   ? zeichnung::SchreibePng(*zeichnung_, datei, skala, wahl)
                    : art == u"svg" ? zeichnung::SchreibeSvg(*zeichnung_, datei, wahl)
                                    : zeichnung::SchreibePdf(*zeichnung_, datei, Papier(), wahl);
    if (!ok) {
        ZeigeFehler(fenster_, texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

}  // namespace eulerkreis::ui
