// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/befehle.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWidget>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "dokument/zeilen.h"
#include "graph/bearbeitung.h"
#include "graph/beispiele.h"
#include "graph/diagnose.h"
#include "graph/texte.h"
#include "kennung.h"
#include "ui/hilfeseite.h"
#include "ui/papier.h"
#include "ui/texte.h"
#include "ui/werkbank.h"
#include "zeichnung/widgets/ansage.h"
#include "zeichnung/widgets/arbeitsblatt.h"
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

// The platform's keys for a standard command, and `taste` among them, where the platform's
// scheme has none (Windows has no key to quit).
QList<QKeySequence> Standard(QKeySequence::StandardKey art, const QKeySequence& taste) {
    QList<QKeySequence> tasten = QKeySequence::keyBindings(art);
    if (!tasten.contains(taste)) {
        tasten.append(taste);
    }
    return tasten;
}

QString Zeichen(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

// The one local file a drag carries, if it carries one.
QString LokaleDatei(const QMimeData* daten) {
    if (daten && daten->hasUrls() && daten->urls().size() == 1) {
        const QUrl url = daten->urls().front();
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

// A graph file dropped onto the window opens: a .euler file, or a text file that reads as
// one. Over a list it would paste its path as text; every other drop the list takes as
// before.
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
        const QString datei = LokaleDatei(e->mimeData());
        // Judged once per drag: a move over the window reads no file.
        if (art == QEvent::DragEnter || datei != gesehen_) {
            gesehen_ = datei;
            istGraph_ = !datei.isEmpty() && dokument::IstGraphDatei(datei);
        }
        if (!istGraph_) {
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
    QString gesehen_;
    bool istGraph_ = false;
};

}  // namespace

Befehle::Befehle(QWidget& fenster, dokument::Dokument& dokument, ui::Werkbank& werkbank)
    : QObject(&fenster),
      AktionNeu(Aktion(this, QStringLiteral("Neu"), texte::Neu(), {QKeySequence::New})),
      AktionOeffnen(
          Aktion(this, QStringLiteral("Oeffnen"), texte::Oeffnen(), {QKeySequence::Open})),
      AktionSpeichern(
          Aktion(this, QStringLiteral("Speichern"), texte::Speichern(), {QKeySequence::Save})),
      AktionSpeichernUnter(
          Aktion(this, QStringLiteral("SpeichernUnter"), texte::SpeichernUnter(),
                 Standard(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)))),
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
      AktionMitTextzeile(Aktion(this, QStringLiteral("MitTextzeile"), texte::MitTextzeile())),
      AktionDrucken(
          Aktion(this, QStringLiteral("Drucken"), texte::Drucken(), {QKeySequence::Print})),
      AktionArbeitsblatt(
          Aktion(this, QStringLiteral("Arbeitsblatt"), texte::ArbeitsblattErstellen())),
      AktionVollbild(
          Aktion(this, QStringLiteral("Vollbild"), texte::Vollbild(), {QKeySequence(Qt::Key_F11)})),
      AktionSchliessen(Aktion(this, QStringLiteral("Schliessen"), texte::Schliessen(),
                              Standard(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)))),
      AktionBeenden(Aktion(this, QStringLiteral("Beenden"), texte::Beenden(),
                           Standard(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)))),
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
      fenster_(fenster),
      dokument_(dokument),
      werkbank_(werkbank) {
    Frage = [this] { return FrageUngespeichert(fenster_); };
    FrageUeberschreiben = [this](const QString& name) {
        QMessageBox frage(QMessageBox::Question, dokument::texte::Programm(),
                          dokument::texte::UeberschreibenFrage(name),
                          QMessageBox::Save | QMessageBox::Cancel, &fenster_);
        frage.button(QMessageBox::Save)->setText(texte::Ueberschreiben());
        frage.button(QMessageBox::Cancel)->setText(texte::Abbrechen());
        frage.setDefaultButton(QMessageBox::Cancel);
        return frage.exec() == QMessageBox::Save;
    };
    // Window-wide, so that they work wherever the focus is, at the designed size too.
    fenster_.addActions({AktionNeu, AktionOeffnen, AktionSpeichern, AktionSpeichernUnter,
                         AktionRueckgaengig, AktionWiederholen, AktionSchliessen, AktionBeenden,
                         AktionZeichnungZeigen, AktionHilfe});
    VerbindeDateibefehle();
    VerbindeBildbefehle();
    VerbindeAnsichtsbefehle();

    fenster_.setAcceptDrops(true);
    auto* ablage = new DateiAblage(this, [this](const QString& datei) { Oeffne(datei); });
    fenster_.installEventFilter(ablage);
    for (auto* liste : fenster_.findChildren<QPlainTextEdit*>()) {
        liste->viewport()->installEventFilter(ablage);
    }
    Auffrischen();
}

// New, open, save, undo, close: the file and its history.
void Befehle::VerbindeDateibefehle() {
    connect(AktionSchliessen, &QAction::triggered, &fenster_, &QWidget::close);
    connect(AktionBeenden, &QAction::triggered, &fenster_, &QWidget::close);
    connect(AktionNeu, &QAction::triggered, this, [this] { Neu(); });
    connect(AktionOeffnen, &QAction::triggered, this, [this] { Oeffne(); });
    connect(AktionSpeichern, &QAction::triggered, this, [this] { Speichere(); });
    connect(AktionSpeichernUnter, &QAction::triggered, this, [this] { SpeichereUnter(); });
    QUndoStack& verlauf = dokument_.Verlauf();
    connect(AktionRueckgaengig, &QAction::triggered, &verlauf, &QUndoStack::undo);
    connect(AktionWiederholen, &QAction::triggered, &verlauf, &QUndoStack::redo);
    connect(&verlauf, &QUndoStack::indexChanged, this, &Befehle::Auffrischen);
    connect(&verlauf, &QUndoStack::cleanChanged, this, &Befehle::Auffrischen);
}

// Copy, print, the worksheet, and the drawing's own edits by mouse and keys.
void Befehle::VerbindeBildbefehle() {
    AktionMitTextzeile->setCheckable(true);
    connect(AktionBildKopieren, &QAction::triggered, this, &Befehle::KopiereBild);
    connect(AktionDrucken, &QAction::triggered, this, &Befehle::Drucke);
    connect(AktionArbeitsblatt, &QAction::triggered, this, [this] { Arbeitsblatt(); });
    connect(AktionEntfernen, &QAction::triggered, &werkbank_, &ui::Werkbank::EntferneAuswahl);
    connect(AktionZuruecksetzen, &QAction::triggered, &werkbank_,
            &ui::Werkbank::AnordnungZuruecksetzen);
    connect(&werkbank_, &ui::Werkbank::KontextmenueVerlangt, this,
            [this](QPoint global, QPointF punkt) { Kontextmenue(punkt)->popup(global); });
}

// The drawing shown or not, full screen, help and about.
void Befehle::VerbindeAnsichtsbefehle() {
    AktionZeichnungZeigen->setCheckable(true);
    connect(AktionHilfe, &QAction::triggered, this, &Befehle::ZeigeHilfe);
    connect(AktionUeber, &QAction::triggered, this, &Befehle::ZeigeUeber);
    AktionVollbild->setCheckable(true);
    connect(AktionVollbild, &QAction::toggled, this, [this](bool an) {
        QWidget* w = fenster_.window();
        w->setWindowState(an ? w->windowState() | Qt::WindowFullScreen
                             : w->windowState() & ~Qt::WindowFullScreen);
    });
}

void Befehle::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    zeichnung_->setToolTip(texte::ZeichnungMitDerMaus());
    zeichnung_->addActions({AktionEntfernen, AktionBildKopieren});
    // Window-wide once the drawing is there: printing needs it.
    fenster_.addActions(
        {AktionDrucken, AktionVollbild, AktionGroesser, AktionKleiner, AktionNormaleGroesse});
    // Only while the drawing is shown: at the designed size the window is as it was.
    connect(AktionGroesser, &QAction::triggered, this, [this] {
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
    connect(zeichnung_, &zeichnung::GraphZeichnung::AuswahlGeaendert, this, &Befehle::Auffrischen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AblaufGeaendert, this, &Befehle::Auffrischen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AntwortUebernehmen, this,
            &Befehle::FuegeKantenHinzu);
    Auffrischen();
}

bool Befehle::FuegeKantenHinzu(const std::vector<std::pair<char32_t, char32_t>>& kanten) {
    Zeilen knoten;
    Zeilen zeilen = dokument::LogischeZeilen(dokument_.Kanten());
    std::vector<Zeilenaenderung> aenderungen;
    for (const auto& [a, b] : kanten) {
        const Listenbearbeitung bearbeitung = NeueKante(zeilen, a, b);
        if (bearbeitung.Abgelehnt()) {
            if (zeichnung_) {
                zeichnung_->Szene().Melde(QString::fromStdU32String(bearbeitung.Ablehnung));
            }
            return false;
        }
        WendeAn(bearbeitung.Aenderungen, knoten, zeilen);
        aenderungen.insert(aenderungen.end(), bearbeitung.Aenderungen.begin(),
                           bearbeitung.Aenderungen.end());
    }
    return dokument_.Bearbeite(dokument::texte::KantenHinzufuegen(static_cast<int>(kanten.size())),
                               aenderungen, dokument_.Orte());
}

void Befehle::Auffrischen() {
    const QUndoStack& verlauf = dokument_.Verlauf();
    AktionRueckgaengig->setEnabled(verlauf.canUndo());
    AktionRueckgaengig->setText(dokument::texte::Rueckgaengig(verlauf.undoText()));
    AktionWiederholen->setEnabled(verlauf.canRedo());
    AktionWiederholen->setText(dokument::texte::Wiederholen(verlauf.redoText()));
    AktionEntfernen->setEnabled(zeichnung_ && !zeichnung_->Szene().ImUebungsmodus() &&
                                !zeichnung_->Szene().AktuelleAuswahl().Leer());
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
    zeichnung::Sage(fenster_, texte::ListenGeleert());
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
            werkbank_.NeuerKnotenBei(zeichnung_->Szene().Lage().ImRaum(punkt));
        }
    });
    // What a drag from node to node does, for the keyboard: pick a node (Tab), then the menu.
    if (zeichnung_ &&
        zeichnung_->Szene().AktuelleAuswahl().Was == zeichnung::Auswahl::Art::Knoten) {
        const auto& knoten = zeichnung_->Szene().Stand().Befund().Knoten;
        const int i = zeichnung_->Szene().AktuelleAuswahl().Index;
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
    menue->addActions({AktionDrucken, AktionArbeitsblatt});
    menue->addActions({AktionGroesser, AktionKleiner, AktionNormaleGroesse});
    QMenu* export_ = menue->addMenu(texte::BildExportieren());
    for (int skala : {1, 2, 4}) {
        connect(export_->addAction(texte::PngExport(skala)), &QAction::triggered, this,
                [this, skala] { ExportiereMitDialog(QStringLiteral("png"), skala); });
    }
    connect(export_->addAction(texte::SvgExport()), &QAction::triggered, this,
            [this] { ExportiereMitDialog(QStringLiteral("svg")); });
    connect(export_->addAction(texte::PdfExport()), &QAction::triggered, this,
            [this] { ExportiereMitDialog(QStringLiteral("pdf")); });
    export_->addSeparator();
    export_->addAction(AktionMitTextzeile);
    return menue;
}

QMenu* Befehle::Formmenue() {
    auto* menue = new QMenu(&fenster_);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->setObjectName(QStringLiteral("Formmenue"));
    menue->addActions({AktionNeu, AktionOeffnen, AktionSpeichern, AktionSpeichernUnter});
    menue->addSeparator();
    // Printing joins here, beside the drawing it prints.
    menue->addAction(AktionZeichnungZeigen);
    menue->addSeparator();
    menue->addActions({AktionHilfe, AktionUeber});
    menue->addSeparator();
    menue->addActions({AktionSchliessen, AktionBeenden});
    return menue;
}

QString Befehle::StartOrdner() const {
    if (!dokument_.Pfad().isEmpty()) {
        return QFileInfo(dokument_.Pfad()).absolutePath();
    }
    // Where the user keeps documents, if there is such a folder; else the home folder.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QDir(dokumente).exists()
               ? dokumente
               : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

QWidget* Befehle::ZeigeHilfe() {
    if (!hilfe_) {
        auto* browser = new Hilfeseite(QStringLiteral("qrc:/hilfe/hilfe.html"), &fenster_);
        browser->setWindowFlag(Qt::Window);
        browser->setWindowTitle(texte::HilfeTitel());
        browser->resize(560, 640);
        // Its own keys: Escape and Ctrl+W close it.
        auto* zu = new QAction(browser);
        zu->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close)
                         << QKeySequence(Qt::Key_Escape));
        connect(zu, &QAction::triggered, browser, &QWidget::close);
        browser->addAction(zu);
        hilfe_ = browser;
    }
    hilfe_->show();
    hilfe_->raise();
    hilfe_->activateWindow();
    return hilfe_;
}

void Befehle::ZeigeUeber() {
    QMessageBox::about(
        &fenster_, texte::UeberEulerkreis(),
        texte::UeberText(QStringLiteral(EULERKREIS_VERSION), QStringLiteral(EULERKREIS_HOMEPAGE)));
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
    const QString datei = pfad.isEmpty()
                              ? QFileDialog::getOpenFileName(&fenster_, texte::GraphOeffnen(),
                                                             StartOrdner(), texte::OeffnenFilter())
                              : pfad;
    if (datei.isEmpty()) {
        return QString();  // the dialog was cancelled
    }
    auto fehler = dokument::Oeffne(dokument_, datei);
    ZeigeFehler(fehler);
    return fehler;
}

std::optional<QString> Befehle::OeffneBeimStart(const QByteArray& datei) {
    auto fehler = dokument::OeffneBytes(dokument_, datei);
    if (fehler) {
        QTimer::singleShot(0, this, [this, fehler] { ZeigeFehler(fehler); });
    }
    return fehler;
}

std::optional<QString> Befehle::Speichere() {
    if (dokument_.Datei().isEmpty()) {
        return SpeichereUnter();
    }
    if (dokument::AufDerPlatteGeaendert(dokument_) &&
        !FrageUeberschreiben(QFileInfo(dokument_.Pfad()).fileName())) {
        return QString();
    }
    // By the file's bytes: a name that is not UTF-8 is saved where it is.
    auto fehler = dokument::SpeichereBytes(dokument_, dokument_.Datei());
    ZeigeFehler(fehler);
    return fehler;
}

std::optional<QString> Befehle::SpeichereUnter(const QString& pfad) {
    QString datei = pfad.isEmpty()
                        ? QFileDialog::getSaveFileName(
                              &fenster_, texte::GraphSpeichern(),
                              dokument_.Pfad().isEmpty() ? StartOrdner() : dokument_.Pfad(),
                              texte::Dateifilter())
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
        QGuiApplication::clipboard()->setImage(zeichnung::AlsBild(*zeichnung_, 2, Bildwahl()));
    }
}

void Befehle::Drucke() {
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
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* d) {
        QPainter maler(d);
        zeichnung::MaleAusdruck(maler, *d, *zeichnung_);
    });
    vorschau.exec();
}

void Befehle::Arbeitsblatt(const QString& pfad) {
    // The graph in the window first, then every example; the window's graph is ticked.
    std::vector<zeichnung::Aufgabe> figuren{
        {dokument_.Pfad().isEmpty()
             ? texte::GraphImFenster().toStdU32String()
             : QFileInfo(dokument_.Pfad()).completeBaseName().toStdU32String(),
         dokument_.Inhalt()}};
    for (const Beispielgraph& b : Beispiele()) {
        figuren.push_back({b.Titel, b.Inhalt});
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
                  QDir(StartOrdner())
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
        ZeigeFehler(texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

zeichnung::Bildwahl Befehle::Bildwahl() const {
    return {AktionMitTextzeile->isChecked()};
}

void Befehle::ExportiereMitDialog(const QString& art, double skala) {
    if (!zeichnung_) {
        return;
    }
    QString datei = QFileDialog::getSaveFileName(
        &fenster_, texte::BildExportieren(),
        QDir(StartOrdner()).filePath(dokument::Dateivorschlag(dokument_, art)),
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
        ZeigeFehler(texte::NichtSchreibbar(QFileInfo(datei).fileName()));
    }
}

}  // namespace eulerkreis::ui
