// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/befehle.h"

#include <QAction>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

#include "dokument/dokument.h"
#include "dokument/texte.h"
#include "dokument/zeilen.h"
#include "graph/bearbeitung.h"
#include "graph/beispiele.h"
#include "graph/diagnose.h"
#include "sprache/beispielname.h"
#include "sprache/dateifehler.h"
#include "ui/aktion.h"
#include "ui/ansichtsbefehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/texte.h"
#include "ui/werkbank.h"
#include "zeichnung/widgets/ansage.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::ui {

namespace {

// Ties the editing commands and two menus to one document, its workbench and, later, its drawing.
// The constructor makes the actions and connects them to the undo stack, the workbench and the
// document's state signal. Verbinde adds the drawing afterwards; until then `zeichnung_` is null,
// and the other methods test it before use. Commands go out to the document or the workbench,
// while changes of history and selection come back as signals to Auffrischen, which sets texts and
// enabled states. Both menus are built anew on each call from these same actions, so an entry and
// its key share one state.
QString Zeichen(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

}  // namespace

Befehle::Befehle(QWidget& fenster, dokument::Dokument& dokument, ui::Werkbank& werkbank,
                 Dateibefehle& datei, Bildbefehle& bild, Ansichtsbefehle& ansicht)
    : QObject(&fenster),
      AktionRueckgaengig(Aktion(this, QStringLiteral("Rueckgaengig"),
                                dokument::texte::Rueckgaengig({}), {QKeySequence::Undo})),
      AktionWiederholen(Aktion(
          this, QStringLiteral("Wiederholen"), dokument::texte::Wiederholen({}),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})),
      // Only on the drawing: in a list these keys edit the list's text.
      AktionEntfernen(Aktion(this, QStringLiteral("Entfernen"), texte::AuswahlEntfernen(),
                             {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
                             Qt::WidgetShortcut)),
      AktionZuruecksetzen(
          Aktion(this, QStringLiteral("Zuruecksetzen"), texte::AnordnungZuruecksetzen())),
      AktionEinbahnstrassen(Aktion(this, QStringLiteral("Einbahnstrassen"),
                                   texte::Einbahnstrassen(), {QKeySequence(Qt::CTRL | Qt::Key_E)})),
      fenster_(fenster),
      dokument_(dokument),
      werkbank_(werkbank),
      datei_(datei),
      bild_(bild),
      ansicht_(ansicht) {
    VerbindeVerlauf();
    VerbindeBearbeitung();
    VerbindeEinbahnstrassen();
    // Sets the enabled states once by hand, as no signal has come yet: without it undo would look
    // available on an empty history.
    Auffrischen();
}

// Undo and redo of the document's one history, window-wide.
void Befehle::VerbindeVerlauf() {
    fenster_.addActions({AktionRueckgaengig, AktionWiederholen});
    QUndoStack& verlauf = dokument_.Verlauf();
    connect(AktionRueckgaengig, &QAction::triggered, &verlauf, &QUndoStack::undo);
    connect(AktionWiederholen, &QAction::triggered, &verlauf, &QUndoStack::redo);
    connect(&verlauf, &QUndoStack::indexChanged, this, &Befehle::Auffrischen);
    connect(&verlauf, &QUndoStack::cleanChanged, this, &Befehle::Auffrischen);
}

// The switch belongs to the document: the command shows its state, whatever changed it (an
// undo, a file opened), and asks it for the change.
void Befehle::VerbindeEinbahnstrassen() {
    AktionEinbahnstrassen->setCheckable(true);
    fenster_.addAction(AktionEinbahnstrassen);
    // `triggered` comes from a click or key but not from setChecked, so the update below cannot
    // run back into this slot. The comparison skips a request for the state the document already
    // has.
    connect(AktionEinbahnstrassen, &QAction::triggered, this, [this](bool an) {
        if (dokument_.Pfeile() != an) {
            dokument_.SetzePfeile(an);
        }
    });
    connect(&dokument_, &dokument::Dokument::ZustandGeaendert, this, [this] {
        const bool an = dokument_.Pfeile();
        // The signal also comes for other changes of state, so the last shown value decides
        // whether there is anything to announce. The action's own check mark would not do: after a
        // click it is already switched when this runs, and the announcement would be lost.
        if (pfeileGezeigt_ != an) {
            pfeileGezeigt_ = an;
            AktionEinbahnstrassen->setChecked(an);
            // Before what the drawing then says of the graph read anew, not cut off by it.
            zeichnung::SageVorweg(fenster_, texte::EinbahnstrassenAn(an));
        }
    });
}

// The drawing's own edits by mouse and keys, and its context menu.
void Befehle::VerbindeBearbeitung() {
    connect(AktionEntfernen, &QAction::triggered, &werkbank_, &ui::Werkbank::EntferneAuswahl);
    connect(AktionZuruecksetzen, &QAction::triggered, &werkbank_,
            &ui::Werkbank::AnordnungZuruecksetzen);
    // popup() returns at once and the menu deletes itself on closing. `global` is where it opens;
    // `punkt` stays with the menu as the place for a new node.
    connect(&werkbank_, &ui::Werkbank::KontextmenueVerlangt, this,
            [this](QPoint global, QPointF punkt) { Kontextmenue(punkt)->popup(global); });
}

// To be called once per drawing, as a repeated call would connect its signals again and add a list
// of edges twice.
void Befehle::Verbinde(zeichnung::GraphZeichnung* zeichnung) {
    zeichnung_ = zeichnung;
    zeichnung_->setToolTip(texte::ZeichnungMitDerMaus());
    // The action has the context Qt::WidgetShortcut, so its keys work only while a widget it was
    // added to has the focus; adding it to the window would take them away from the drawing.
    zeichnung_->addAction(AktionEntfernen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AuswahlGeaendert, this, &Befehle::Auffrischen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AblaufGeaendert, this, &Befehle::Auffrischen);
    connect(zeichnung_, &zeichnung::GraphZeichnung::AntwortUebernehmen, this,
            &Befehle::FuegeKantenHinzu);
    Auffrischen();
}

// Adds all the edges or none. Each one is planned against a local copy of the lines that already
// holds the edges before it, and the document is touched only after the last. If the second of
// three is refused, the first one's changes vanish with the local copy and false is returned.
bool Befehle::FuegeKantenHinzu(const std::vector<std::pair<char32_t, char32_t>>& kanten) {
    Zeilen knoten;
    Zeilen zeilen = dokument::LogischeZeilen(dokument_.Kanten());
    std::vector<Zeilenaenderung> aenderungen;
    for (const auto& [a, b] : kanten) {
        const Listenbearbeitung bearbeitung = NeueKante(zeilen, a, b);
        if (bearbeitung.Abgelehnt()) {
            // Without a drawing there is nowhere to show the reason, and the caller learns of the
            // refusal only from the result.
            if (zeichnung_) {
                zeichnung_->Szene().Melde(sprache::Ablehnungstext(bearbeitung));
            }
            return false;
        }
        // Must come before the next NeueKante, which would otherwise plan on lines that lack this
        // edge. The collected changes therefore build on each other and have to be applied in this
        // order.
        WendeAn(bearbeitung.Aenderungen, knoten, zeilen);
        aenderungen.insert(aenderungen.end(), bearbeitung.Aenderungen.begin(),
                           bearbeitung.Aenderungen.end());
    }
    // One call carries the changes of all the edges, under a text with their number: three edges
    // are named as three, not one at a time.
    const int anzahl = static_cast<int>(kanten.size());
    return dokument_.Bearbeite(dokument_.Pfeile() ? dokument::texte::PfeileHinzufuegen(anzahl)
                                                  : dokument::texte::KantenHinzufuegen(anzahl),
                               aenderungen, dokument_.Orte());
}

void Befehle::Auffrischen() {
    const QUndoStack& verlauf = dokument_.Verlauf();
    AktionRueckgaengig->setEnabled(verlauf.canUndo());
    AktionRueckgaengig->setText(dokument::texte::Rueckgaengig(verlauf.undoText()));
    AktionWiederholen->setEnabled(verlauf.canRedo());
    AktionWiederholen->setText(dokument::texte::Wiederholen(verlauf.redoText()));
    // The null test comes first and guards the two after it. Removal needs a drawing, no
    // Uebungsmodus and a selection that is not empty; a disabled action ignores its keys too.
    AktionEntfernen->setEnabled(zeichnung_ && !zeichnung_->Szene().ImUebungsmodus() &&
                                !zeichnung_->Szene().AktuelleAuswahl().Leer());
}

// Only builds the menu; the caller shows it. Closing deletes it, so the pointer must not be kept.
// The shared actions survive that, because addAction with an existing action does not make the
// menu its owner.
QMenu* Befehle::Kontextmenue(QPointF punkt) {
    auto* menue = new QMenu(&fenster_);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->setObjectName(QStringLiteral("Kontextmenue"));
    auto* neu = menue->addAction(texte::NeuerKnotenHier());
    connect(neu, &QAction::triggered, this, [this, punkt] {
        if (zeichnung_) {
            // Converted when the entry is chosen, not when the menu opens, so the layout of that
            // moment counts.
            werkbank_.NeuerKnotenBei(zeichnung_->Szene().Lage().ImRaum(punkt));
        }
    });
    // What a drag from node to node does, for the keyboard: pick a node (Tab), then the menu.
    if (zeichnung_ &&
        zeichnung_->Szene().AktuelleAuswahl().Was == zeichnung::Auswahl::Art::Knoten) {
        const auto& knoten = zeichnung_->Szene().Stand().Befund().Knoten;
        const int i = zeichnung_->Szene().AktuelleAuswahl().Index;
        // The selection's index is checked against the findings before use; one outside them just
        // leaves out the submenu.
        if (i >= 0 && i < static_cast<int>(knoten.size())) {
            const Buchstabe von = knoten[i].Name;
            QMenu* kante = menue->addMenu(dokument_.Pfeile() ? texte::NeuerPfeilVon(Zeichen(von))
                                                             : texte::NeueKanteVon(Zeichen(von)));
            // The picked node is in the list as well: with A, B and C and A picked, there are
            // three entries, and A's is worded as a loop.
            for (const Knotenbefund& k : knoten) {
                const QString nach = Zeichen(k.Name);
                auto* a = kante->addAction(k.Name == von ? texte::Schleife(nach) : nach);
                connect(a, &QAction::triggered, this,
                        [this, von, nach = k.Name] { werkbank_.NeueKante(von, nach); });
            }
        }
    }
    // Brings undo, redo and removal up to date for the moment of opening, whichever signals came
    // before.
    Auffrischen();
    menue->addAction(AktionEntfernen);
    menue->addSeparator();
    menue->addAction(AktionRueckgaengig);
    menue->addAction(AktionWiederholen);
    menue->addSeparator();
    menue->addAction(AktionZuruecksetzen);
    menue->addAction(AktionEinbahnstrassen);
    FuegeBeispieleHinzu(*menue);
    menue->addSeparator();
    menue->addActions({datei_.AktionNeu, datei_.AktionOeffnen, datei_.AktionSpeichern,
                       datei_.AktionSpeichernUnter});
    menue->addSeparator();
    menue->addAction(bild_.AktionBildKopieren);
    menue->addActions({bild_.AktionDrucken, bild_.AktionArbeitsblatt});
    menue->addActions({ansicht_.AktionGroesser, ansicht_.AktionKleiner,
                       ansicht_.AktionNormaleGroesse, ansicht_.AktionVollbild});
    // A local variable despite its underscore; `export` is a C++ keyword.
    QMenu* export_ = menue->addMenu(texte::BildExportieren());
    for (int skala : {1, 2, 4}) {
        // `skala` is copied into each slot, so the three entries keep 1, 2 and 4 after the loop
        // has ended.
        connect(export_->addAction(texte::PngExport(skala)), &QAction::triggered, this,
                [this, skala] { bild_.ExportiereMitDialog(QStringLiteral("png"), skala); });
    }
    connect(export_->addAction(texte::SvgExport()), &QAction::triggered, this,
            [this] { bild_.ExportiereMitDialog(QStringLiteral("svg")); });
    connect(export_->addAction(texte::PdfExport()), &QAction::triggered, this,
            [this] { bild_.ExportiereMitDialog(QStringLiteral("pdf")); });
    export_->addSeparator();
    export_->addAction(bild_.AktionMitTextzeile);
    return menue;
}

// Serves both menus. Label and loading go by the same index into Beispiele(), copied into the
// slot; the submenu is a child of `menue` and goes with it.
void Befehle::FuegeBeispieleHinzu(QMenu& menue) {
    QMenu* beispiele = menue.addMenu(texte::BeispielLaden());
    for (int nummer = 0; nummer < static_cast<int>(Beispiele().size()); ++nummer) {
        auto* a = beispiele->addAction(sprache::Beispielname(Beispiele()[nummer]));
        connect(a, &QAction::triggered, this, [this, nummer] { datei_.LadeBeispiel(nummer); });
    }
}

// Like Kontextmenue it hands back an unshown menu that deletes itself on closing. It takes no
// point and holds no command that needs a selection, so it does not call Auffrischen.
QMenu* Befehle::Formmenue() {
    auto* menue = new QMenu(&fenster_);
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->setObjectName(QStringLiteral("Formmenue"));
    menue->addActions({datei_.AktionNeu, datei_.AktionOeffnen, datei_.AktionSpeichern,
                       datei_.AktionSpeichernUnter});
    FuegeBeispieleHinzu(*menue);
    menue->addAction(AktionEinbahnstrassen);
    menue->addSeparator();
    // Printing joins here, beside the drawing it prints.
    menue->addActions({ansicht_.AktionZeichnungZeigen, ansicht_.AktionVollbild});
    menue->addSeparator();
    menue->addActions({ansicht_.AktionHilfe, ansicht_.AktionUeber});
    menue->addSeparator();
    menue->addActions({datei_.AktionSchliessen, datei_.AktionBeenden});
    return menue;
}

}  // namespace eulerkreis::ui
