// A live drawing of the graph as the two lists are typed. It reads the lists on its own
// (never the window's graph), shows the Euler test's findings on request, and plays the
// found circuit step by step. Its text line says in German what the drawing shows.
//
// Reading the lists (Listenstand), what to show (Anzeige), where things go (lage.h) and
// painting (malen.h) each live apart; the widget ties them to timers and events.
#pragma once

#include <QString>
#include <QWidget>

#include "anzeige.h"
#include "auswahl.h"
#include "lage.h"
#include "listenstand.h"
#include "malen.h"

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

    // Reads the lists handed in by SetzeListen now, without waiting for the pause.
    void FolgeSofort();
    // One sentence in the text line until the lists next change (a refused edit).
    void Melde(const QString& satz);
    // In practice mode a click is a move of the walk, not an edit.
    [[nodiscard]] bool ImUebungsmodus() const { return uebungsmodus_; }

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void AuswahlGeaendert(eulerkreis::zeichnung::Auswahl auswahl);
    // The lists were read anew: node indexes may now stand for other letters.
    void ListenGelesen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Uebernehmen();
    void Markiere(Markierung markierung, const std::u32string& text);
    void Abspielen();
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
    Zeichnungslage lage_;
    bool uebungsmodus_ = false;  // set by the practice walk
    QString grundtext_;          // the text line without the hint about missing numbers

    QTimer* verzoegerung_;
    QVariantAnimation* animation_;
    QLabel* textzeile_;
};

}  // namespace eulerkreis::zeichnung
