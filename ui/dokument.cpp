// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/dokument.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QWidget>

#include "graph/texte.h"
#include "ui/werkbank.h"

namespace eulerkreis::ui {

namespace {

// Ties the graph held by Werkbank to a file on disk. Oeffne and Speichere move the content between
// the two and, once that has worked, record the path and a snapshot of the content. Geaendert
// compares the snapshot with what Werkbank holds now, and both the title and the question before
// closing follow from that comparison. State is set only after the last step that can fail, and
// Auffrischen comes last so that the title shows the new state.
QString Name(const QString& pfad) {
    return QFileInfo(pfad).fileName();
}

QString NichtOeffnen(const QString& pfad, const QString& grund) {
    return QStringLiteral("„%1“ lässt sich nicht öffnen: %2").arg(Name(pfad), grund);
}

}  // namespace

// The window is the QObject parent and so deletes this object; both references must stay valid for
// as long as it lives.
Dokument::Dokument(QWidget& fenster, Werkbank& werkbank)
    : QObject(&fenster), fenster_(fenster), werkbank_(werkbank) {
    Frage = [this] { return FrageVorDemSchliessen(fenster_); };
    connect(&werkbank_, &Werkbank::Bearbeitet, this, &Dokument::Benutze);
}

QMessageBox::StandardButton Dokument::FrageVorDemSchliessen(QWidget& fenster) {
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Eulerkreis"),
                      QStringLiteral("Der Graph hat Änderungen, die nicht gespeichert sind. "
                                     "Vor dem Schließen speichern?"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &fenster);
    // German whatever Qt's own texts are.
    frage.button(QMessageBox::Save)->setText(QStringLiteral("Speichern"));
    frage.button(QMessageBox::Discard)->setText(QStringLiteral("Verwerfen"));
    frage.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // Return saves. Escape or closing the box counts as Cancel, so no changes are lost by
    // dismissing the question.
    frage.setDefaultButton(QMessageBox::Save);
    return static_cast<QMessageBox::StandardButton>(frage.exec());
}

std::optional<QString> Dokument::Oeffne(const QString& pfad) {
    QFile datei(pfad);
    // The size first: a file too large for the lists is never read whole.
    if (QFileInfo(pfad).size() > static_cast<qint64>(MaxDateigroesse)) {
        return NichtOeffnen(pfad, QString::fromStdU32String(texte::DateiZuGross()));
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        return NichtOeffnen(pfad, QStringLiteral("Die Datei lässt sich nicht lesen."));
    }
    // A file that grew since the check is still read no further than the limit allows.
    const QByteArray bytes = datei.read(static_cast<qint64>(MaxDateigroesse) + 1);
    // One byte more than the limit was asked for, to tell a full file from one too large: with a
    // limit of 100, 100 bytes pass and 101 are refused.
    if (bytes.size() > static_cast<qsizetype>(MaxDateigroesse)) {
        return NichtOeffnen(pfad, QString::fromStdU32String(texte::DateiZuGross()));
    }
    const auto gelesen = LiesDatei(std::string_view(bytes.constData(), bytes.size()));
    if (const auto* fehler = std::get_if<TDateiFehler>(&gelesen)) {
        return NichtOeffnen(pfad, QString::fromStdU32String(fehler->Text));
    }
    // From here on nothing is refused, so a bad file has touched neither lists nor path.
    werkbank_.Lade(std::get<TDateiInhalt>(gelesen));
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    // Taken back from Werkbank and not from the parsed file, so that later comparisons set like
    // against like and a file just opened counts as unchanged.
    gespeichert_ = werkbank_.Inhalt();
    benutzt_ = true;
    Auffrischen();
    return std::nullopt;
}

std::optional<QString> Dokument::Speichere(const QString& pfad) {
    // Fetched once, so the snapshot kept below is exactly what was written.
    const TDateiInhalt inhalt = werkbank_.Inhalt();
    const std::string bytes = SchreibeDatei(inhalt);
    // Written beside the old file and renamed over it, so that a failure keeps the old one.
    QSaveFile datei(pfad);
    // The order matters: a short write skips commit(), and without commit() QSaveFile leaves the
    // target alone.
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !datei.commit()) {
        return QStringLiteral(
                   "„%1“ lässt sich nicht speichern; eine Datei, die dort schon "
                   "war, bleibt, wie sie war.")
            .arg(Name(pfad));
    }
    // Reached only after a successful save, so a failed save under a new name keeps the old path.
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    gespeichert_ = inhalt;
    benutzt_ = true;
    Auffrischen();
    return std::nullopt;
}

bool Dokument::Geaendert() const {
    // A document in use but never opened or saved has no snapshot and always counts as changed.
    // Otherwise content decides, so undoing back to the saved state clears the mark.
    return benutzt_ && (!gespeichert_ || *gespeichert_ != werkbank_.Inhalt());
}

void Dokument::Benutze() {
    benutzt_ = true;
    Auffrischen();
}

void Dokument::Auffrischen() {
    if (!benutzt_) {
        return;
    }
    const QString name = pfad_.isEmpty() ? QStringLiteral("Unbenannt") : Name(pfad_);
    // Qt shows "[*]" as the modified mark or hides it, according to setWindowModified. The title
    // goes first because that call expects the placeholder to be there.
    fenster_.setWindowTitle(name + QStringLiteral("[*] – Eulerkreis"));
    fenster_.setWindowModified(Geaendert());
}

bool Dokument::DarfSchliessen(const std::function<std::optional<QString>()>& speichern) {
    if (!Geaendert()) {
        return true;
    }
    switch (Frage()) {
        case QMessageBox::Save:
            // Only an absent value means saved; an error text and the empty string of a cancelled
            // dialog both keep the window open.
            return !speichern().has_value();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

}  // namespace eulerkreis::ui
