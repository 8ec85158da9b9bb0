// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/dateibefehle.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "ui/aktion.h"
#include "ui/texte.h"
#include "zeichnung/widgets/ansage.h"

namespace eulerkreis::ui {

namespace {

// The one local file a drag carries, if it carries one.
QString LokaleDatei(const QMimeData* daten) {
    // Exactly one: a drag with two files gives the empty string and is treated as carrying no
    // graph.
    if (daten && daten->hasUrls() && daten->urls().size() == 1) {
        const QUrl url = daten->urls().front();
        // A link dragged from a browser is a URL too, but has no path to open.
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
        // Everything but these three kinds goes on untouched. The cast below relies on this test:
        // drag enter and drag move events derive from QDropEvent, other events do not.
        if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop) {
            return QObject::eventFilter(objekt, ereignis);
        }
        auto* e = static_cast<QDropEvent*>(ereignis);
        const QString datei = LokaleDatei(e->mimeData());
        // Judged once per drag: a move over the window reads no file.
        if (art == QEvent::DragEnter || datei != gesehen_) {
            // Entering judges again even for the same path, as the file may have changed since the
            // last drag. The comparison with gesehen_ covers a move or drop that brings another
            // file.
            gesehen_ = datei;
            istGraph_ = !datei.isEmpty() && dokument::IstGraphDatei(datei);
        }
        // False hands the event on, so that a list still takes dropped text in its usual way.
        if (!istGraph_) {
            return false;
        }
        // Needed on entering and moving as well, for Qt delivers no drop to a target that has not
        // accepted the drag.
        e->acceptProposedAction();
        if (art == QEvent::Drop) {
            oeffne_(datei);
        }
        // True ends the event here, which keeps a list from pasting the path.
        return true;
    }

private:
    std::function<void(const QString&)> oeffne_;
    // Together with istGraph_ the last verdict: the path that was judged and what came of it. The
    // two must change together.
    QString gesehen_;
    bool istGraph_ = false;
};

}  // namespace

Dateibefehle::Dateibefehle(QWidget& fenster, dokument::Dokument& dokument)
    : QObject(&fenster),
      AktionNeu(Aktion(this, QStringLiteral("Neu"), texte::Neu(), {QKeySequence::New})),
      AktionOeffnen(
          Aktion(this, QStringLiteral("Oeffnen"), texte::Oeffnen(), {QKeySequence::Open})),
      AktionSpeichern(
          Aktion(this, QStringLiteral("Speichern"), texte::Speichern(), {QKeySequence::Save})),
      AktionSpeichernUnter(
          Aktion(this, QStringLiteral("SpeichernUnter"), texte::SpeichernUnter(),
                 Standard(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)))),
      AktionSchliessen(Aktion(this, QStringLiteral("Schliessen"), texte::Schliessen(),
                              Standard(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)))),
      AktionBeenden(Aktion(this, QStringLiteral("Beenden"), texte::Beenden(),
                           Standard(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)))),
      fenster_(fenster),
      dokument_(dokument) {
    // DarfErsetzen asks through this member, so that a replacement can answer without a message
    // box.
    Frage = [this] { return FrageUngespeichert(); };
    FrageUeberschreiben = [this](const QString& name) {
        QMessageBox frage(QMessageBox::Question, dokument::texte::Programm(),
                          dokument::texte::UeberschreibenFrage(name),
                          QMessageBox::Save | QMessageBox::Cancel, &fenster_);
        // Only the label changes; the button still answers as Save, which the comparison below
        // relies on.
        frage.button(QMessageBox::Save)->setText(texte::Ueberschreiben());
        frage.button(QMessageBox::Cancel)->setText(texte::Abbrechen());
        // Enter must not overwrite: Cancel is the default, and closing the box counts as Cancel
        // too.
        frage.setDefaultButton(QMessageBox::Cancel);
        return frage.exec() == QMessageBox::Save;
    };
    VerbindeAktionen();
    NimmAbgelegteDateien();
}

void Dateibefehle::VerbindeAktionen() {
    // Window-wide, so that they work wherever the focus is, at the designed size too.
    fenster_.addActions({AktionNeu, AktionOeffnen, AktionSpeichern, AktionSpeichernUnter,
                         AktionSchliessen, AktionBeenden});
    // Both actions run the window's close(), whose close event can still refuse.
    connect(AktionSchliessen, &QAction::triggered, &fenster_, &QWidget::close);
    connect(AktionBeenden, &QAction::triggered, &fenster_, &QWidget::close);
    // The lambdas drop the signal's checked flag and the results; opening and saving under a new
    // name thus get an empty path and ask for one.
    connect(AktionNeu, &QAction::triggered, this, [this] { Neu(); });
    connect(AktionOeffnen, &QAction::triggered, this, [this] { Oeffne(); });
    connect(AktionSpeichern, &QAction::triggered, this, [this] { Speichere(); });
    connect(AktionSpeichernUnter, &QAction::triggered, this, [this] { SpeichereUnter(); });
}

void Dateibefehle::NimmAbgelegteDateien() {
    fenster_.setAcceptDrops(true);
    auto* ablage = new DateiAblage(this, [this](const QString& datei) { Oeffne(datei); });
    fenster_.installEventFilter(ablage);
    // Finds only the lists that exist now, so the window must have built them before this object
    // is made. The filter sits on the viewport because that is where a scroll area receives its
    // drag events.
    for (auto* liste : fenster_.findChildren<QPlainTextEdit*>()) {
        liste->viewport()->installEventFilter(ablage);
    }
}

QMessageBox::StandardButton Dateibefehle::FrageUngespeichert() {
    // A document without a file passes an empty name to the question.
    return FrageUngespeichert(
        fenster_, dokument_.Pfad().isEmpty() ? QString() : QFileInfo(dokument_.Pfad()).fileName());
}

QMessageBox::StandardButton Dateibefehle::FrageUngespeichert(QWidget& fenster,
                                                             const QString& datei) {
    QMessageBox frage(QMessageBox::Question, dokument::texte::Programm(),
                      texte::UngespeichertFrage(datei),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &fenster);
    // German whatever Qt's own texts are.
    frage.button(QMessageBox::Save)->setText(texte::SpeichernKnopf());
    frage.button(QMessageBox::Discard)->setText(texte::Verwerfen());
    frage.button(QMessageBox::Cancel)->setText(texte::Abbrechen());
    // Enter saves, the answer that loses nothing; closing the box counts as Cancel.
    frage.setDefaultButton(QMessageBox::Save);
    return static_cast<QMessageBox::StandardButton>(frage.exec());
}

// Stands before each step that replaces the document's content on the user's command. True means
// the old content may go: it was unchanged, is now saved, or was given up.
bool Dateibefehle::DarfErsetzen() {
    if (!dokument_.Geaendert()) {
        return true;
    }
    switch (Frage()) {
        case QMessageBox::Save:
            // Speichere returns no value only on success. A cancelled dialog gives an empty string
            // and a failure its message; both hold a value, so the content is kept.
            return !Speichere().has_value();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

bool Dateibefehle::DarfSchliessen() {
    // A document that does not ask before closing skips the question even if it has changes.
    return !dokument_.FragtVorDemSchliessen() || DarfErsetzen();
}

bool Dateibefehle::Neu() {
    if (!DarfErsetzen()) {
        return false;
    }
    dokument_.Neu();
    zeichnung::Sage(fenster_, texte::ListenGeleert());
    return true;
}

bool Dateibefehle::LadeBeispiel(int nummer) {
    if (!DarfErsetzen()) {
        return false;
    }
    // nummer counts from 0 in the order of Beispiele().
    dokument_.Lade(Beispiele().at(nummer).Inhalt);
    return true;
}

bool Dateibefehle::LadePfeilbeispiel(int nummer) {
    if (!DarfErsetzen()) {
        return false;
    }
    dokument_.Lade(Pfeilbeispiele().at(nummer).Inhalt);
    return true;
}

QString StartOrdner(const dokument::Dokument& dokument_) {
    if (!dokument_.Pfad().isEmpty()) {
        return QFileInfo(dokument_.Pfad()).absolutePath();
    }
    // Where the user keeps documents, if there is such a folder; else the home folder.
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation may name a folder that does not exist, hence the second test. The first is
    // needed because an empty QDir stands for the current directory, which would pass.
    return !dokumente.isEmpty() && QDir(dokumente).exists()
               ? dokumente
               : QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

// The result has three cases: no value when the file was opened, an empty string when the user
// backed out, and otherwise the error's text.
std::optional<QString> Dateibefehle::Oeffne(const QString& pfad) {
    // Asked before the file dialog, so that whoever keeps the old graph need not choose a file
    // first.
    if (!DarfErsetzen()) {
        return QString();
    }
    const QString datei = pfad.isEmpty() ? QFileDialog::getOpenFileName(
                                               &fenster_, texte::GraphOeffnen(),
                                               StartOrdner(dokument_), texte::OeffnenFilter())
                                         : pfad;
    if (datei.isEmpty()) {
        return QString();  // the dialog was cancelled
    }
    auto fehler = dokument::Oeffne(dokument_, datei);
    ZeigeFehler(fenster_, fehler);
    return fehler;
}

// Replaces the content without DarfErsetzen, so it fits only while the document holds nothing
// worth keeping.
std::optional<QString> Dateibefehle::OeffneBeimStart(const QByteArray& datei) {
    auto fehler = dokument::OeffneBytes(dokument_, datei);
    if (fehler) {
        // The message waits until the event loop runs instead of blocking the start. The lambda
        // holds its own copy of the text, and with this as context the call lapses if the object
        // is gone by then.
        QTimer::singleShot(0, this, [this, fehler] { ZeigeFehler(fenster_, fehler); });
    }
    return fehler;
}

std::optional<QString> Dateibefehle::Speichere() {
    if (dokument_.Datei().isEmpty()) {
        return SpeichereUnter();
    }
    // The question comes only when the file on disk has changed; otherwise saving goes ahead
    // unasked.
    if (dokument::AufDerPlatteGeaendert(dokument_) &&
        !FrageUeberschreiben(QFileInfo(dokument_.Pfad()).fileName())) {
        // Not an empty optional, which DarfErsetzen would take for a successful save and then drop
        // the changes.
        return QString();
    }
    // By the file's bytes: a name that is not UTF-8 is saved where it is.
    auto fehler = dokument::SpeichereBytes(dokument_, dokument_.Datei());
    ZeigeFehler(fenster_, fehler);
    return fehler;
}

std::optional<QString> Dateibefehle::SpeichereUnter(const QString& pfad) {
    // A document with a file starts the dialog at that very file, one without it in StartOrdner's
    // folder.
    QString datei =
        pfad.isEmpty() ? QFileDialog::getSaveFileName(
                             &fenster_, texte::GraphSpeichern(),
                             dokument_.Pfad().isEmpty() ? StartOrdner(dokument_) : dokument_.Pfad(),
                             texte::Dateifilter())
                       : pfad;
    if (datei.isEmpty()) {
        return QString();
    }
    // "haus" becomes "haus.euler", while "haus.txt" keeps its ending.
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += QStringLiteral(".euler");
    }
    auto fehler = dokument::Speichere(dokument_, datei);
    ZeigeFehler(fenster_, fehler);
    return fehler;
}

}  // namespace eulerkreis::ui
