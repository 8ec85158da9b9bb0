// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's commands around the drawing: open and save (window-wide shortcuts, dialogs,
// dropped files), the examples, the export of the picture, the context menu and the
// question before closing with changes not saved.
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>

#include "graph/beispiele.h"
#include "graph/diagnose.h"
#include "ui/dokument.h"
#include "ui/unit1.h"
#include "ui/werkbank.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace {

// Wires the window's actions to their handlers and hands the work on: reading and writing files to
// Dokument, edits of the graph to Werkbank, rendering to the export functions. RichteBefehleEin
// creates the actions under fixed object names and Kontextmenue later looks them up by those
// names, so it has to run first. Opening and saving by shortcut, menu, drop or close question go
// through the same Oeffne and Speichere functions. Their result has three states: nothing for
// success, an empty string for a cancelled dialog, a sentence for a failure; closing depends on
// the first two staying distinct.
const QString Dateifilter = QStringLiteral("Eulerkreis-Graphen (*.euler)");

// The object name is the key under which Kontextmenue finds the action again with findChild, which
// works because `besitzer` is its parent. A name changed here has to change there too.
QAction* Aktion(QWidget* besitzer, const QString& name, const QString& text,
                const QList<QKeySequence>& tasten, Qt::ShortcutContext wo) {
    auto* a = new QAction(text, besitzer);
    a->setObjectName(name);
    a->setShortcuts(tasten);
    a->setShortcutContext(wo);
    a->setShortcutVisibleInContextMenu(true);
    return a;
}

// The .euler file a drag carries, if it carries one.
QString EulerDatei(const QMimeData* daten) {
    // Exactly one URL: a drag of two files gives an empty result, even when both end in .euler.
    // The suffix is compared without case, so "haus.EULER" counts.
    if (daten && daten->hasUrls() && daten->urls().size() == 1) {
        const QUrl url = daten->urls().front();
        if (url.isLocalFile() && url.toLocalFile().endsWith(u".euler", Qt::CaseInsensitive)) {
            return url.toLocalFile();
        }
    }
    return {};
}

// A .euler file dragged over a list opens as over the rest of the window, where the list
// would paste its path as text; every other drop the list takes as before.
class DateiAblage : public QObject {
public:
    DateiAblage(QObject* eltern, std::function<void(const QString&)> oeffne)
        : QObject(eltern), oeffne_(std::move(oeffne)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        const auto art = ereignis->type();
        // The three kinds let through here all arrive as QDropEvent or a class derived from it,
        // which the cast below relies on. DragLeave is no QDropEvent and must stay outside.
        if (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop) {
            return QObject::eventFilter(objekt, ereignis);
        }
        auto* e = static_cast<QDropEvent*>(ereignis);
        const QString datei = EulerDatei(e->mimeData());
        if (datei.isEmpty()) {
            // Not handled, so the event goes on to the list, which decides about text drops
            // itself.
            return false;
        }
        // Needed for enter and move as well as for the drop: Qt delivers no drop to a widget that
        // refused the drag.
        e->acceptProposedAction();
        if (art == QEvent::Drop) {
            oeffne_(datei);
        }
        // Stops the event here; otherwise the list would also handle the drop and insert the path.
        return true;
    }

private:
    std::function<void(const QString&)> oeffne_;
};

}  // namespace

// Needs M_Knoten, M_Kanten, Dokument and Werkbank to exist already, since it connects to them and
// installs filters on the lists. Meant for one call per window: a second would create the named
// actions again and connect each signal twice.
void TForm1::RichteBefehleEin() {
    // Window-wide, so that they work wherever the focus is, at the designed size too.
    auto* oeffnen = Aktion(this, QStringLiteral("Oeffnen"), QStringLiteral("Öffnen …"),
                           {QKeySequence::Open}, Qt::WindowShortcut);
    auto* speichern = Aktion(this, QStringLiteral("Speichern"), QStringLiteral("Speichern"),
                             {QKeySequence::Save}, Qt::WindowShortcut);
    auto* unter =
        Aktion(this, QStringLiteral("SpeichernUnter"), QStringLiteral("Speichern unter …"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, Qt::WindowShortcut);
    // The returned error is dropped here because Oeffne and the save functions have already shown
    // it through ZeigeFehler.
    connect(oeffnen, &QAction::triggered, this, [this] { Oeffne(); });
    connect(speichern, &QAction::triggered, this, [this] { Speichere(); });
    connect(unter, &QAction::triggered, this, [this] { SpeichereUnter(); });
    addActions({oeffnen, speichern, unter});
    // Only on the drawing: in a list Ctrl+C copies the list's text.
    auto* kopieren = Aktion(this, QStringLiteral("BildKopieren"), QStringLiteral("Bild kopieren"),
                            {QKeySequence::Copy}, Qt::WidgetShortcut);
    // Left out of addActions above: a WidgetShortcut fires only while a widget that holds the
    // action has the focus, and the window itself should not be that widget.
    connect(kopieren, &QAction::triggered, this, &TForm1::KopiereBild);
    setAcceptDrops(true);
    auto* ablage = new DateiAblage(this, [this](const QString& datei) { Oeffne(datei); });
    // On the viewport, because a scroll area gets its drag events there and not on the list
    // widget. Qt runs the filter installed last first, so this one sees the event before the
    // list's own handling.
    M_Knoten->viewport()->installEventFilter(ablage);
    M_Kanten->viewport()->installEventFilter(ablage);
    // Typing counts as a change of a document in use, and typing it back as none.
    for (QPlainTextEdit* liste : {M_Knoten, M_Kanten}) {
        connect(liste, &QPlainTextEdit::textChanged, Dokument,
                &eulerkreis::ui::Dokument::Auffrischen);
    }
    connect(Werkbank, &eulerkreis::ui::Werkbank::KontextmenueVerlangt, this,
            [this](QPoint global, QPointF punkt) { Kontextmenue(punkt)->popup(global); });
}

// Builds a fresh menu for each request, so its entries match the present selection and nodes. The
// caller shows it with popup(), which returns at once; WA_DeleteOnClose therefore frees it once it
// closes.
QMenu* TForm1::Kontextmenue(QPointF punkt) {
    auto* menue = new QMenu(this);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->setObjectName(QStringLiteral("Kontextmenue"));
    auto* neu = menue->addAction(QStringLiteral("Neuer Knoten hier (Doppelklick)"));
    connect(neu, &QAction::triggered, this, [this, punkt] {
        // Checked and converted when the entry is chosen, not when the menu is built, so the
        // position follows the Lage() of that moment.
        if (Zeichnung) {
            Werkbank->NeuerKnotenBei(Zeichnung->Lage().ImRaum(punkt));
        }
    });
    // What a drag from node to node does, for the keyboard: pick a node (Tab), then the menu.
    if (Zeichnung &&
        Zeichnung->AktuelleAuswahl().Was == eulerkreis::zeichnung::Auswahl::Art::Knoten) {
        const auto& knoten = Zeichnung->Stand().Befund().Knoten;
        const int i = Zeichnung->AktuelleAuswahl().Index;
        // Guards the access below against an index that doesn't belong to the present node list,
        // such as -1.
        if (i >= 0 && i < static_cast<int>(knoten.size())) {
            const eulerkreis::Buchstabe von = knoten[i].Name;
            QMenu* kante =
                menue->addMenu(QStringLiteral("Neue Kante von %1 nach")
                                   .arg(QString::fromStdU32String(eulerkreis::Sichtbar(von))));
            // The actions keep copies of the two names, not indices or references into `knoten`,
            // so they don't depend on that list once the menu is open. The node itself is not
            // filtered out of the targets.
            for (const eulerkreis::Knotenbefund& k : knoten) {
                auto* a = kante->addAction(QString::fromStdU32String(eulerkreis::Sichtbar(k.Name)));
                connect(a, &QAction::triggered, this,
                        [this, von, nach = k.Name] { Werkbank->NeueKante(von, nach); });
            }
        }
    }
    // Shared actions: a menu doesn't take ownership of an action added this way, so Werkbank's
    // actions outlive the menu and show their current enabled state in it.
    menue->addAction(Werkbank->AktionEntfernen);
    menue->addSeparator();
    menue->addAction(Werkbank->AktionRueckgaengig);
    menue->addAction(Werkbank->AktionWiederholen);
    menue->addSeparator();
    menue->addAction(Werkbank->AktionZuruecksetzen);
    QMenu* beispiele = menue->addMenu(QStringLiteral("Beispiel laden"));
    for (const eulerkreis::TBeispiel& b : eulerkreis::Beispiele()) {
        auto* a = beispiele->addAction(QString::fromStdU32String(b.Titel));
        connect(a, &QAction::triggered, this, [this, &b] { Werkbank->Lade(b.Inhalt); });
    }
    menue->addSeparator();
    for (const char* name : {"Oeffnen", "Speichern", "SpeichernUnter"}) {
        // The names must match those given in RichteBefehleEin; findChild returns null for one it
        // can't find.
        menue->addAction(findChild<QAction*>(QString::fromLatin1(name)));
    }
    menue->addSeparator();
    menue->addAction(findChild<QAction*>(QStringLiteral("BildKopieren")));
    QMenu* export_ = menue->addMenu(QStringLiteral("Bild exportieren"));
    // The scale matters for PNG alone; SVG and PDF are written without one.
    for (int skala : {1, 2, 4}) {
        auto* a = export_->addAction(QStringLiteral("PNG (%1×) …").arg(skala));
        connect(a, &QAction::triggered, this,
                [this, skala] { ExportiereMitDialog(QStringLiteral("png"), skala); });
    }
    connect(export_->addAction(QStringLiteral("SVG …")), &QAction::triggered, this,
            [this] { ExportiereMitDialog(QStringLiteral("svg")); });
    connect(export_->addAction(QStringLiteral("PDF …")), &QAction::triggered, this,
            [this] { ExportiereMitDialog(QStringLiteral("pdf")); });
    return menue;
}

// Shows a box only for a real message. Both "worked" (no value) and "cancelled" (empty string)
// stay silent, so callers can pass on any result without checking it.
void TForm1::ZeigeFehler(const std::optional<QString>& fehler) {
    if (fehler && !fehler->isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Eulerkreis"), *fehler);
    }
}

// An empty `pfad` asks with a dialog that starts in the current document's folder; a given one, as
// from a drop, is opened directly.
std::optional<QString> TForm1::Oeffne(const QString& pfad) {
    const QString datei = pfad.isEmpty() ? QFileDialog::getOpenFileName(
                                               this, QStringLiteral("Graph öffnen"),
                                               QFileInfo(Dokument->Pfad()).path(), Dateifilter)
                                         : pfad;
    if (datei.isEmpty()) {
        return QString();  // the dialog was cancelled
    }
    auto fehler = Dokument->Oeffne(datei);
    ZeigeFehler(fehler);
    return fehler;
}

std::optional<QString> TForm1::Speichere() {
    // A document without a file has nowhere to go yet, so the first save asks for a name. A
    // cancelled dialog comes back from there as an empty string, which closeEvent in turn sees as
    // not saved.
    if (Dokument->Pfad().isEmpty()) {
        return SpeichereUnter();
    }
    auto fehler = Dokument->Speichere(Dokument->Pfad());
    ZeigeFehler(fehler);
    return fehler;
}

std::optional<QString> TForm1::SpeichereUnter(const QString& pfad) {
    QString datei = pfad.isEmpty()
                        ? QFileDialog::getSaveFileName(this, QStringLiteral("Graph speichern"),
                                                       Dokument->Pfad(), Dateifilter)
                        : pfad;
    if (datei.isEmpty()) {
        // Has a value although there is nothing to report: an absent value would tell
        // DarfSchliessen that the graph was saved, and the window would close and lose the
        // changes.
        return QString();
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += QStringLiteral(".euler");
    }
    auto fehler = Dokument->Speichere(datei);
    ZeigeFehler(fehler);
    return fehler;
}

void TForm1::KopiereBild() {
    if (Zeichnung) {
        QGuiApplication::clipboard()->setImage(eulerkreis::zeichnung::AlsBild(*Zeichnung));
    }
}

void TForm1::ExportiereMitDialog(const QString& art, double skala) {
    if (!Zeichnung) {
        return;
    }
    // For "png" this gives "PNG-Bild (*.png)".
    const QString filter = art.toUpper() + QStringLiteral("-Bild (*.") + art + u')';
    QString datei =
        QFileDialog::getSaveFileName(this, QStringLiteral("Bild exportieren"), QString(), filter);
    if (datei.isEmpty()) {
        return;
    }
    if (QFileInfo(datei).suffix().isEmpty()) {
        datei += u'.' + art;
    }
    using namespace eulerkreis::zeichnung;
    // Whatever is neither png nor svg is written as PDF, so a new format needs its own branch
    // here.
    const bool ok = art == u"png"   ? SchreibePng(*Zeichnung, datei, skala)
                    : art == u"svg" ? SchreibeSvg(*Zeichnung, datei)
                                    : SchreibePdf(*Zeichnung, datei);
    if (!ok) {
        ZeigeFehler(
            QStringLiteral("„%1“ lässt sich nicht schreiben.").arg(QFileInfo(datei).fileName()));
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Speichere runs only if the user picks Save. It may open a dialog of its own, and cancelling
    // that keeps the window open too.
    if (Dokument->DarfSchliessen([this] { return Speichere(); })) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!EulerDatei(event->mimeData()).isEmpty()) {
        // Without this the window would get no drop; other drags are left unaccepted.
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString datei = EulerDatei(event->mimeData());
    if (!datei.isEmpty()) {
        event->acceptProposedAction();
        // Opens by path, so no file dialog appears; a file that can't be read is reported by
        // Oeffne.
        Oeffne(datei);
    }
}
