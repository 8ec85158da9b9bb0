// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The open graph: the one owner of everything the user edits. It holds the two lists' text
// documents (the lists only show them), the places the user gave nodes, the file the graph
// belongs to with the content last opened or saved, and one history of every change.
// After every change it reads the lists once (the lines as shown) into one Lesung, which
// every view of them shows.
//
// Every change is a step on the one QUndoStack: typing in a list (each edit the text
// document records for its own undo becomes a step whose undo and redo are the
// document's), an edit by mouse (whole lines of the lists and the places, one step), a
// move, a reset of the arrangement. So undo and redo walk through what happened in the
// order it happened, and the lists always show a state the user saw.
//
// Until a file command, an example or a mouse edit is used, the document is not "in use":
// the window stays the plain "Eulerkreis" and closing asks nothing.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTextDocument>
#include <QUndoStack>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "graph/bearbeitung.h"
#include "graph/datei.h"
#include "graph/lesung.h"

namespace eulerkreis::dokument {

// Where the user put letters, in units of the drawing's room (0..1 across, 0..1 down);
// letters not in it are placed by the drawing.
using Orte = std::map<Buchstabe, QPointF>;

// How the document's file looked when it was last opened or saved: another program that
// changed it since changed its size, its time or its content.
struct Dateistand {
    qint64 Groesse = -1;
    QDateTime Zeit;
    QByteArray Pruefsumme;

    bool operator==(const Dateistand&) const = default;
};

class Dokument : public QObject {
    Q_OBJECT

public:
    explicit Dokument(QObject* parent = nullptr);
    ~Dokument() override;

    [[nodiscard]] QTextDocument& Text(Liste liste) const;
    [[nodiscard]] QTextDocument& Knoten() const { return Text(Liste::Knoten); }
    [[nodiscard]] QTextDocument& Kanten() const { return Text(Liste::Kanten); }
    [[nodiscard]] const dokument::Orte& Orte() const { return orte_; }
    [[nodiscard]] QUndoStack& Verlauf() { return verlauf_; }

    // Whether the edges are arrows ("Einbahnstraßen"): part of the content, read with the
    // lists and kept in the file.
    [[nodiscard]] bool Pfeile() const { return pfeile_; }
    // Switches it as one step ("Einbahnstraßen einschalten"); false when it already was so.
    bool SetzePfeile(bool pfeile);

    // The lists as read after the last change, shared with every view.
    [[nodiscard]] const std::shared_ptr<const Lesung>& Gelesen() const { return gelesen_; }
    // The lines as shown now, read anew only where they differ from the last reading (a
    // list that was rewrapped since): what a click reads.
    const std::shared_ptr<const Lesung>& Lies();
    // How many readings were made: one change reads once.
    [[nodiscard]] long Lesungen() const { return lesungen_; }

    // The lists as the window starts with them: not a step, and not yet in use.
    void Beginne(const QString& knoten, const QString& kanten);

    // One step named `name` ("Kante A–B hinzufügen"): the line edits, then the places.
    // A step that changes nothing is none; returns whether it was one.
    bool Bearbeite(const QString& name, const std::vector<Zeilenaenderung>& aenderungen,
                   const dokument::Orte& orte);

    // A move by keys, the places only: one step named `name` for each run of moves (the
    // caller numbers its runs), so one undo takes back the whole run.
    bool Verschiebe(const QString& name, const dokument::Orte& orte, int lauf);

    // A new document, with an empty history: empty lists ("Neu"), or `inhalt` as an
    // example (no file: "Unbenannt") or as the file `datei` holds. A file is named by its
    // bytes as the system holds them, an absolute path: a name that is not valid UTF-8 (a
    // Latin-1 name from an old USB stick) stays that file.
    void Neu();
    void Lade(const Dateiinhalt& inhalt, const QByteArray& datei = {},
              const Dateistand& stand = {});
    // `datei` now holds the content as it is (it was saved there), and looks like `stand`.
    void Gespeichert(const QByteArray& datei, const Dateistand& stand = {});

    // The content as a file keeps it: the logical lines without the empty piece after a
    // final line break, the places, and the comments of the file it came from.
    [[nodiscard]] Dateiinhalt Inhalt() const;

    // The file's bytes, empty for none.
    [[nodiscard]] const QByteArray& Datei() const { return datei_; }
    // The file's name to show: a byte that is no UTF-8 shown as U+FFFD. Not a way back to
    // the file: a name with such a byte names another one.
    [[nodiscard]] QString Pfad() const;
    [[nodiscard]] const Dateistand& Stand() const { return stand_; }
    [[nodiscard]] bool InGebrauch() const { return inGebrauch_; }
    // The content differs from the one last opened or saved (at the start: the lists the
    // window started with).
    [[nodiscard]] bool Geaendert() const;
    // Closing asks first: in use, and changed.
    [[nodiscard]] bool FragtVorDemSchliessen() const { return inGebrauch_ && Geaendert(); }
    // "haus.euler[*] – Eulerkreis", "Unbenannt[*] – Eulerkreis", or "Eulerkreis" while the
    // document is not in use; with arrows followed by " – Einbahnstraßen". A "[*]" of the file's
    // name is kept (written as the window's title shows it literally), a control or format
    // character of it shown as a sign.
    [[nodiscard]] QString Titel() const;

Q_SIGNALS:
    // Gelesen() is a new reading.
    void NeuGelesen();
    // The places changed (a step, its undo or redo, a new document).
    void OrteGeaendert();
    // A new document replaced the old one: whatever pointed into the old graph is void.
    void Ersetzt();
    // The title, or whether there are changes not saved, may have changed.
    void ZustandGeaendert();

private:
    friend class OrteEintrag;
    friend class PfeileEintrag;
    friend class TextEintrag;
    void StelleOrte(const dokument::Orte& orte);
    void StellePfeile(bool pfeile);
    [[nodiscard]] QString Dateititel() const;
    void TextBearbeitet(Liste liste);
    void TextGeaendert();
    // Typing after a step of another kind, or in the other list, starts a step of its own
    // instead of joining the document's last edit.
    void TrenneTippen();

    QTextDocument knoten_, kanten_;
    dokument::Orte orte_;
    bool pfeile_ = false;
    QUndoStack verlauf_;
    QByteArray datei_;
    Dateistand stand_;
    bool inGebrauch_ = false;
    Dateiinhalt gespeichert_;  // as last opened or saved
    Dateiinhalt herkunft_;     // what the file held besides the lists and places
    // While a step of our own edits the documents, their edits join that step.
    bool imSchritt_ = false;
    // While both lists are set or edited as one change, they are read once at its end.
    bool lesenAufgeschoben_ = false;
    std::shared_ptr<const Lesung> gelesen_;
    long lesungen_ = 0;
};

}  // namespace eulerkreis::dokument
