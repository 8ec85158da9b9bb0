// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/befehle.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QWidget>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "dokument/werkbank.h"
#include "dokument/zeilen.h"
#include "graph/bearbeitung.h"
#include "graph/beispiele.h"
#include "graph/diagnose.h"
#include "graph/texte.h"
#include "ui/texte.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

namespace {

QAction* Aktion(QObject* besitzer, const QString& name, const QString& text,
                const QList<QKeySequence>& tasten = {},
                Qt::ShortcutContext wo = Qt::WindowShortcut) {
    auto* a = new QAction(text, besitzer);
    a->setObjectName(name);
    a->setShortcuts(tasten);
    a->setShortcutContext(wo);
    a->setShortcutVisibleInContextMenu(true);
    return a;
}

QString Zeichen(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

// The .euler file a drag carries, if it carries one.
QString EulerDatei(const QMimeData* daten) {
    if (daten && daten->hasUrls() && daten->urls().size() == 1) {
        const QUrl url = daten->urls().front();
        if (url.isLocalFile() && url.toLocalFile().endsWith(u".euler", Qt::CaseInsensitive)) {
            return url.toLocalFile();
        }
    }
    return {};
}

// A .euler file dropped onto the window opens. Over a list it would paste its path as
// text; every other drop the list takes as before.
class DateiAblage : public QObject {
public:
    DateiAblage(QObject* eltern, std::function<void(const QString&)> oeffne)
        : QObject(eltern), oeffne_(std::move(oeffne)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const auto art = ereignis->type();
        if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop) {
            return QObject::eventFilter(objekt, ereignis);
        }
        auto* e = static_cast<QDropEvent*>(ereignis);
        const QString datei = EulerDatei(e->mimeData());
        if (datei.isEmpty()) {
            return false;
        }
        e->acceptProposedAction();
        if (art == QEvent::Drop) {
            oeffne_(datei);
        }
        return true;
    }

private:
    std::function<void(const QString&)> oeffne_;
};

}  // namespace

Befehle::Befehle(QWidget& fenster, dokument::Dokument& dokument, dokument::Werkbank& werkbank)
    : QObject(&fenster),
      AktionNeu(Aktion(this, QStringLiteral("Neu"), texte::Neu(), {QKeySequence::New})),
      AktionOeffnen(
          Aktion(this, QStringLiteral("Oeffnen"), texte::Oeffnen(), {QKeySequence::Open})),
      AktionSpeichern(
          Aktion(this, QStringLiteral("Speichern"), texte::Speichern(), {QKeySequence::Save})),
      AktionSpeichernUnter(Aktion(this, QStringLiteral("SpeichernUnter"), texte::SpeichernUnter(),
                                  {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)})),
      AktionRueckgaengig(Aktion(this, QStringLiteral("Rueckgaengig"),
                                dokument::texte::Rueckgaengig({}), {QKeySequence::Undo})),
      AktionWiederholen(Aktion(
          this, QStringLiteral("Wiederholen"), dokument::texte::Wiederholen({}),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})),
      // Only on the drawing: in a list these keys edit and copy the list's text.
      AktionBildKopieren(Aktion(this, QStringLiteral("BildKopieren"), texte::BildKopieren(),
                                {QKeySequence::Copy}, Qt::WidgetShortcut)),
      AktionEntfernen(Aktion(this, QStringLiteral("Entfernen"), texte::AuswahlEntfernen(),
                             {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
                             Qt::WidgetShortcut)),
      AktionZuruecksetzen(
          Aktion(this, QStringLiteral("Zuruecksetzen"), texte::AnordnungZuruecksetzen())),
      fenster_(fenster),
      dokument_(dokument),
      werkbank_(werkbank) {
    Frage = [this] { return FrageUngespeichert(fenster_); };
    // Window-wide, so that they work wherever the focus is, at the designed size too.
    fenster_.addActions({AktionNeu, AktionOeffnen, AktionSpeichern, AktionSpeichernUnter,
                         AktionRueckgaengig, AktionWiederholen});
    connect(AktionNeu, &QAction::triggered, this, [this] { Neu(); });
    connect(AktionOeffnen, &QAction::triggered, this, [this] { Oeffne(); });
    connect(AktionSpeichern, &QAction::triggered, this, [this] { Speichere(); });
    connect(AktionSpeichernUnter, &QAction::triggered, this, [this] { SpeichereUnter(); });
    QUndoStack& verlauf = dokument_.Verlauf();
    connect(AktionRueckgaengig, &QAction::triggered, &verlauf, &QUndoStack::undo);
    connect(AktionWiederholen, &QAction::triggered, &verlauf, &QUndoStack::redo);
    connect(&verlauf, &QUndoStack::indexChanged, this, &Befehle::Auffrischen);
    connect(&verlauf, &QUndoStack::cleanChanged, this, &Befehle::Auffrischen);
    connect(AktionBildKopieren, &QAction::triggered, this, &Befehle::KopiereBild);
    connect(AktionEntfernen, &QAction::triggered, &werkbank_, &dokument::Werkbank::EntferneAuswahl);
    connect(AktionZuruecksetzen, &QAction::triggered, &werkbank_,
            &dokument::Werkbank::AnordnungZuruecksetzen);
    connect(&werkbank_, &dokument::Werkbank::KontextmenueVerlangt, this,
            [this](QPoint global, QPointF punkt) { Kontextmenue(punkt)->popup(global); });

    fenster_.setAcceptDrops(true);
    auto* ablage = new DateiAblage(this, [this](const QString& datei) { Oeffne(datei); });
    fenster_.installEventFilter(ablage);
    for (auto* liste : fenster_.findChildren<QPlainTextEdit*>()) {
        liste->viewport()->installEventFilter(ablage);
    }
    Auffrischen();
}

void Befehle::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    zeichnung_->setToolTip(texte::ZeichnungMitDerMaus());
    zeichnung_->addActions({AktionEntfernen, AktionBildKopieren});
    connect(zeichnung_, &zeichnung::GraphZeichnung::AuswahlGeaendert, this, &Befehle::Auffrischen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AblaufGeaendert, this, &Befehle::Auffrischen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AntwortUebernehmen, this,
            &Befehle::FuegeKantenHinzu);
    Auffrischen();
}

bool Befehle::FuegeKantenHinzu(const std::vector<std::pair<char32_t, char32_t>>& kanten) {
    Zeilen knoten;
    Zeilen zeilen = dokument::LogischeZeilen(dokument_.Kanten());
    std::vector<TZeilenAenderung> aenderungen;
    for (const auto& [a, b] : kanten) {
        const TBearbeitung bearbeitung = NeueKante(zeilen, a, b);
        if (bearbeitung.Abgelehnt()) {
            if (zeichnung_) {
                zeichnung_->Melde(QString::fromStdU32String(bearbeitung.Ablehnung));
            }
            return false;
        }
        WendeAn(bearbeitung.Aenderungen, knoten, zeilen);
        aenderungen.insert(aenderungen.end(), bearbeitung.Aenderungen.begin(),
                           bearbeitung.Aenderungen.end());
    }
    return dokument_.Bearbeite(dokument::texte::KantenHinzufuegen(static_cast<int>(kanten.size())),
                               aenderungen, dokument_.Platziert());
}

void Befehle::Auffrischen() {
    const QUndoStack& verlauf = dokument_.Verlauf();
    AktionRueckgaengig->setEnabled(verlauf.canUndo());
    AktionRueckgaengig->setText(dokument::texte::Rueckgaengig(verlauf.undoText()));
    AktionWiederholen->setEnabled(verlauf.canRedo());
    AktionWiederholen->setText(dokument::texte::Wiederholen(verlauf.redoText()));
    AktionEntfernen->setEnabled(zeichnung_ && !zeichnung_->ImUebungsmodus() &&
                                !zeichnung_->AktuelleAuswahl().Leer());
}

QMessageBox::StandardButton Befehle::FrageUngespeichert(QWidget& fenster) {
    QMessageBox frage(QMessageBox::Question, dokument::texte::Programm(),
                      texte::UngespeichertFrage(),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &fenster);
    // German whatever Qt's own texts are.
    frage.button(QMessageBox::Save)->setText(texte::Speichern());
    frage.button(QMessageBox::Discard)->setText(texte::Verwerfen());
    frage.button(QMessageBox::Cancel)->setText(texte::Abbrechen());
    frage.setDefaultButton(QMessageBox::Save);
    return static_cast<QMessageBox::StandardButton>(frage.exec());
}

bool Befehle::DarfErsetzen() {
    if (!dokument_.Geaendert()) {
        return true;
    }
    switch (Frage()) {
        case QMessageBox::Save:
            return !Speichere().has_value();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

bool Befehle::DarfSchliessen() {
    return !dokument_.FragtVorDemSchliessen() || DarfErsetzen();
}

bool Befehle::Neu() {
    if (!DarfErsetzen()) {
        return false;
    }
    dokument_.Neu();
    return true;
}

bool Befehle::LadeBeispiel(int nummer) {
    if (!DarfErsetzen()) {
        return false;
    }
    dokument_.Lade(Beispiele().at(nummer).Inhalt);
    return true;
}

QMenu* Befehle::Kontextmenue(QPointF punkt) {
    auto* menue = new QMenu(&fenster_);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->setObjectName(QStringLiteral("Kontextmenue"));
    auto* neu = menue->addAction(texte::NeuerKnotenHier());
    connect(neu, &QAction::triggered, this, [this, punkt] {
        if (zeichnung_) {
            werkbank_.NeuerKnotenBei(zeichnung_->Lage().ImRaum(punkt));
        }
    });
    // What a drag from node to node does, for the keyboard: pick a node (Tab), then the menu.
    if (zeichnung_ && zeichnung_->AktuelleAuswahl().Was == zeichnung::Auswahl::Art::Knoten) {
        const auto& knoten = zeichnung_->Stand().Befund().Knoten;
        const int i = zeichnung_->AktuelleAuswahl().Index;
        if (i >= 0 && i < static_cast<int>(knoten.size())) {
            const Buchstabe von = knoten[i].Name;
            QMenu* kante = menue->addMenu(texte::NeueKanteVon(Zeichen(von)));
            for (const Knotenbefund& k : knoten) {
                const QString nach = Zeichen(k.Name);
                auto* a = kante->addAction(k.Name == von ? texte::Schleife(nach) : nach);
                connect(a, &QAction::triggered, this,
                        [this, von, nach = k.Name] { werkbank_.NeueKante(von, nach); });
            }
        }
    }
    Auffrischen();
    menue->addAction(AktionEntfernen);
    menue->addSeparator();
    menue->addAction(AktionRueckgaengig);
    menue->addAction(AktionWiederholen);
    menue->addSeparator();
    menue->addAction(AktionZuruecksetzen);
    QMenu* beispiele = menue->addMenu(texte::BeispielLaden());
    for (int nummer = 0; nummer < static_cast<int>(Beispiele().size()); ++nummer) {
        auto* a = beispiele->addAction(QString::fromStdU32String(Beispiele()[nummer].Titel));
        connect(a, &QAction::triggered, this, [this, nummer] { LadeBeispiel(nummer); });
    }
    menue->addSeparator();
    menue->addActions({AktionNeu, AktionOeffnen, AktionSpeichern, AktionSpeichernUnter});
    menue->addSeparator();
    menue->addAction(AktionBildKopieren);
    QMenu* export_ = menue->addMenu(texte::BildExportieren());
    for (int skala : {1, 2, 4}) {
        connect(export_->addAction(texte::PngExport(skala)), &QAction::triggered, this,
                [this, skala] { ExportiereMitDialog(QStringLiteral("png"), skala); });
    }
    connect(export_->addAction(texte::SvgExport()), &QAction::triggered, this,
            [this] { ExportiereMitDialog(QStringLiteral("svg")); });
    connect(export_->addAction(texte::PdfExport()), &QAction::triggered, this,
            [this] { ExportiereMitDialog(QStringLiteral("pdf")); });
    return menue;
}

void Befehle::ZeigeFehler(const std::optional<QString>& fehler) {
    if (fehler && !fehler->isEmpty()) {
        QMessageBox::warning(&fenster_, dokument::texte::Programm(), *fehler);
    }
}

std::optional<QString> Befehle::Oeffne(const QString& pfad) {
    if (!DarfErsetzen()) {
        return QString();
    }
    const QString datei =
        pfad.isEmpty()
            ? QFileDialog::getOpenFileName(&fenster_, texte::GraphOeffnen(),
                                           QFileInfo(dokument_.Pfad()).path(), texte::Dateifilter())
            : pfad;
    if (datei.isEmpty()) {
        return QString();  // the dialog was cancelled
    }
    auto fehler = dokument::Oeffne(dokument_, datei);
    ZeigeFehler(fehler);
    return fehler;
}

std::optional<QString> Befehle::Speichere() {
    if (dokument_.Pfad().isEmpty()) {
        return SpeichereUnter();
    }
    auto fehler = dokument::Speichere(dokument_, dokument_.Pfad());
    ZeigeFehler(fehler);
    return fehler;
}

std::optional<QString> Befehle::SpeichereUnter(const QString& pfad) {
    QString datei = pfad.isEmpty()
                        ? QFileDialog::getSaveFileName(&fenster_, texte::GraphSpeichern(),
                                                       dokument_.Pfad(), texte::Dateifilter())
                        : pfad;
    if (datei.isEmpty()) {
        return QString();
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += QStringLiteral(".euler");
    }
    auto fehler = dokument::Speichere(dokument_, datei);
    ZeigeFehler(fehler);
    return fehler;
}

void Befehle::KopiereBild() {
    if (zeichnung_) {
        QGuiApplication::clipboard()->setImage(zeichnung::AlsBild(*zeichnung_));
    }
}

void Befehle::ExportiereMitDialog(const QString& art, double skala) {
    if (!zeichnung_) {
        return;
    }
    QString datei = QFileDialog::getSaveFileName(&fenster_, texte::BildExportieren(), QString(),
                                                 texte::BildFilter(art));
    if (datei.isEmpty()) {
        return;
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += u'.' + art;
    }
    const bool ok = art == u"png"   ? zeichnung::SchreibePng(*zeichnung_, datei, skala)
                    : art == u"svg" ? zeichnung::SchreibeSvg(*zeichnung_, datei)
                                    : zeichnung::SchreibePdf(*zeichnung_, datei);
    if (!ok) {
        ZeigeFehler(texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

}  // namespace eulerkreis::ui
