// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A live drawing of the graph as the two lists are typed. It reads the lists on its own
// (never the window's graph), shows the Euler test's findings on request, and plays the
// found circuit step by step. Its text line says in German what the drawing shows.
//
// Reading the lists (Listenstand), what to show (Anzeige), where things go (lage.h) and
// painting (malen.h) each live apart; the widget ties them to timers and events. The walks
// it follows (playback, the replayed search, the user's own walk) and their keys are
// defined in graphzeichnung_wege.cpp, the frames in Wiedergabe, the own walk in
// Uebungsleitung.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/geometrie/lage.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/szene/anzeige.h"
#include "zeichnung/szene/listenstand.h"
#include "zeichnung/szene/uebungsleitung.h"
#include "zeichnung/szene/wiedergabe.h"

class QLabel;
class QTimer;
class QVariantAnimation;

namespace eulerkreis::zeichnung {

class GraphZeichnung : public QWidget {
    Q_OBJECT

public:
    explicit GraphZeichnung(QWidget* parent = nullptr);

    // Call on every edit. The drawing follows a moment later, so that typing stays fluid;
    // lists equal to the ones drawn change nothing, and the marks stay.
    void SetzeListen(const Zeilen& knoten, const Zeilen& kanten);
    // Reads the lists now and shows each letter's degree, the odd letters, the edges apart
    // from the biggest piece, and the finding in the text line.
    void MarkierePruefung();
    // Reads the lists now and searches a circuit: numbers its steps along the edges and
    // plays the walk once (a click on the drawing plays it again). Without a circuit it
    // shows what MarkierePruefung shows.
    void MarkiereKreis();
    [[nodiscard]] QString Textzeile() const;

    // Places that replace letters' places on the circle, in units of the room (see
    // LegeZeichnung); the drawing follows at once.
    void SetzeFesteLagen(FesteLagen lagen);
    [[nodiscard]] const Zeichnungslage& Lage() const { return lage_; }
    [[nodiscard]] const Listenstand& Stand() const { return stand_; }
    [[nodiscard]] const Anzeige& Angezeigt() const { return anzeige_; }
    // What the next paint shows, the walk as far as it is played.
    [[nodiscard]] Bildinhalt Inhalt() const;

    // The one node or edge picked, by mouse or keyboard; editing, the practice walk and
    // screen readers all act on it. It is cleared when the lists change.
    void SetzeAuswahl(Auswahl auswahl);
    [[nodiscard]] Auswahl AktuelleAuswahl() const { return auswahl_; }

    // What the drawing is doing: showing the lists (where they may be edited with the
    // mouse), playing a walk, or leading the user's own walk, where a click is a move.
    enum class Betrieb { Zeichnen, Abspielen, Ueben };
    [[nodiscard]] Betrieb Modus() const;
    [[nodiscard]] bool ImUebungsmodus() const { return uebung_.has_value(); }

    // The walk being played (a circuit, an Euler path, or the search), and its playback.
    [[nodiscard]] const Wiedergabe& Wiedergegeben() const { return wiedergabe_; }
    void ZumAnfang();
    void Zurueck();
    void SpieleOderHalte();
    void Weiter();
    void ZumEnde();
    void SetzeTempo(int stufe);  // 0 (slow) .. Ablauf::Geschwindigkeiten.size()-1 (fast)
    // Reads the lists now and replays how the search finds the circuit, paused at its start.
    void ZeigeSuche();

    // The user's own walk: Beginne asks for a start node; the picks of the drawing (a click,
    // or Enter on the focused item) are its moves until Beende.
    void BeginneUebung();
    void BeendeUebung();
    void UebungTipp();
    void UebungZurueck();
    [[nodiscard]] QString UebungsKette() const;
    [[nodiscard]] const Uebungsleitung* Uebungsstand() const {
        return uebung_ ? &*uebung_ : nullptr;
    }
    // A pick as a practice move (what a click or Enter does in practice mode).
    void Waehle(Auswahl auswahl);
    // Reads the lists handed in by SetzeListen now, without waiting for the pause.
    void FolgeSofort();
    // One sentence in the text line until the lists next change (a refused edit).
    void Melde(const QString& satz);

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void AuswahlGeaendert(eulerkreis::zeichnung::Auswahl auswahl);
    // The mode, the walk to play, its frame or whether it plays has changed.
    void AblaufGeaendert();
    // The lists were read anew: node indexes may now stand for other letters.
    void ListenGelesen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    void Uebernehmen();
    void Markiere(Markierung markierung, const std::u32string& text);
    void Abspielen();
    // Plays from the current frame to the last one.
    void SpieleAb();
    void Angehalten();
    void BildGewechselt();
    void ZeigeUebung(const QString& text);
    void ZeigeText(const QString& text);
    [[nodiscard]] bool NummernFehlen() const;
    void Neuordnen();
    [[nodiscard]] double Fortschritt() const;

    // The lists waiting for the pause in typing, and the ones read.
    Zeilen wartendeKnoten_, wartendeKanten_;
    Listenstand stand_;
    Anzeige anzeige_;
    FesteLagen festeLagen_;
    Auswahl auswahl_;
    Wiedergabe wiedergabe_;
    std::optional<Uebungsleitung> uebung_;
    Zeichnungslage lage_;
    QString grundtext_;  // the text line without the hint about missing numbers

    QTimer* verzoegerung_;
    QVariantAnimation* animation_;
    QLabel* textzeile_;
};

}  // namespace eulerkreis::zeichnung
