// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// What the live drawing shows and does, without painting: the reading of the lists it is
// given (Listenstand), the marks asked for (Anzeige), the places by letter and the layout
// they give, the pick (Auswahl), the walk played (Wiedergabe, moved by a timer and an
// animation), the user's own walk (Uebungsleitung), and the text line's sentence. It shows
// the document's one reading and the clicks' results; it reads no list of its own. The
// widget paints Inhalt() into Lage() and turns mouse and keys into the calls below; the
// signals say what to show anew.
#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "graph/lesung.h"
#include "graph/wegzahl.h"
#include "zeichnung/geometrie/auswahl.h"
#include "zeichnung/geometrie/lage.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/szene/antworten.h"
#include "zeichnung/szene/anzeige.h"
#include "zeichnung/szene/listenstand.h"
#include "zeichnung/szene/uebungsleitung.h"
#include "zeichnung/szene/wegzaehlung.h"
#include "zeichnung/szene/wiedergabe.h"

class QTimer;
class QVariantAnimation;

namespace eulerkreis::zeichnung {

// Where the user put letters, in units of the room (see LegeZeichnung): the document's
// places, the same type as dokument::Orte.
using Orte = std::map<Buchstabe, QPointF>;

class Szene : public QObject {
    Q_OBJECT

public:
    explicit Szene(QObject* parent = nullptr);

    // The document's reading after every change. One of lines that read as a graph is
    // shown in the next frame; one of lines that do not (a line half typed) only after a
    // pause in typing, so the drawing does not fade at every keystroke. A reading of the
    // lines shown changes nothing, and the marks stay.
    void SetzeLesung(std::shared_ptr<const Lesung> lesung);
    // The same for a drawing without a document (tests, pictures): reads the lines itself.
    void SetzeListen(const Zeilen& knoten, const Zeilen& kanten, bool pfeile = false);
    // Takes the reading handed in now, without waiting for the pause.
    void FolgeSofort();
    // Shows each letter's degree, the odd letters, the edges apart from the biggest piece,
    // and the finding in the text line, for the reading handed in last.
    void MarkierePruefung();
    // The circuit a click found on that reading: numbers its steps along the edges and
    // plays the walk once.
    void MarkiereKreis(const TWeg& kreis);
    // Without a click: searches the circuit of the reading itself. Without a circuit it
    // shows what MarkierePruefung shows.
    void MarkiereKreis();
    // How many times the scene searched a circuit itself: in the window, never.
    [[nodiscard]] long EigeneSuchen() const { return eigeneSuchen_; }
    // Replays how the search finds the circuit, paused at its start.
    void ZeigeSuche();
    // One sentence in the text line until the lists next change (a refused edit).
    void Melde(const QString& satz);
    // What the text line says, with the hint when step numbers find no room.
    [[nodiscard]] QString Textzeile() const;

    // The canvas the drawing is laid out in; the widget sets it whenever its size or its
    // text line's height changes.
    void SetzeLeinwand(const QRectF& leinwand);
    // The document's places by letter; the layout follows at once (once, with a reading
    // still waiting). Letters without a place are put on the circle, or, once the picture
    // is arranged, where it is freest when they first appear, and they stay there.
    void SetzeOrte(Orte orte);
    // The free places go: a new document, or the arrangement reset.
    void VergissFreieOrte();
    // Node `knoten` drawn at `ort` while it is dragged (nothing: back to its place).
    void SetzeGezogen(int knoten, std::optional<QPointF> ort);
    // Places by the index of the reading's letters, for a drawing without a document; the
    // letters' places above go first.
    void SetzeFesteOrte(FesteOrte lagen);
    // How many times the layout was made: one edit lays out once.
    [[nodiscard]] long Legungen() const { return legungen_; }
    [[nodiscard]] const Zeichnungslage& Lage() const { return lage_; }
    // How many times larger than at first nodes, letters, marks and lines are drawn (see
    // LegeZeichnung); pictures for paper keep 1.
    void SetzeZoom(double zoom);
    [[nodiscard]] double Zoom() const { return zoom_; }
    // The same graph and places laid out in another canvas (a picture for paper).
    [[nodiscard]] Zeichnungslage LageIn(const QRectF& leinwand) const;
    [[nodiscard]] const Listenstand& Stand() const { return stand_; }
    // What the next paint shows, the walk as far as it is played.
    [[nodiscard]] Bildinhalt Inhalt() const;

    // The one node or edge picked, by mouse or keyboard; editing, the practice walk and
    // screen readers all act on it. It is cleared when the lists change.
    void SetzeAuswahl(Auswahl auswahl);
    // What a drag would do if dropped now; drawn over the picture until set back to none.
    void SetzeZiehvorschau(const Ziehvorschau& vorschau);
    [[nodiscard]] Auswahl AktuelleAuswahl() const { return auswahl_; }

    // What the drawing is doing: showing the lists (where they may be edited with the
    // mouse), playing a walk, or leading the user's own walk, where a pick is a move.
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
    // Plays a found circuit once more from its start (a click on the drawing); nothing
    // while anything else is shown.
    void SpieleKreisNochmal();

    // The user's own walk: Beginne asks for a start node; Waehle takes the picks (a click,
    // or Enter or Space on the focused item) as its moves until Beende. With Hilfe::Keine
    // ("Selbst versuchen") the degrees, the start and the warnings wait for the tips; with
    // Hilfe::Kanten ("Mit Hilfe versuchen") they show at once.
    void BeginneUebung(Hilfe hilfe = Hilfe::Kanten);
    void BeendeUebung();
    // The walk begun anew on the same graph, with the help it was begun with: as Beenden and
    // the same button once more.
    void UebungNochEinmal();
    // Whether the walk has ended, done or stuck, so that "Noch einmal" makes sense.
    [[nodiscard]] bool UebungAmEnde() const;
    void UebungTipp();
    void UebungZurueck();
    // Whether the drawing, screen readers and the window may tell the degrees (and so the
    // start): not while the own walk keeps them back.
    [[nodiscard]] bool GradeSichtbar() const;
    [[nodiscard]] QString UebungsKette() const;
    [[nodiscard]] const Uebungsleitung* Uebungsstand() const {
        return uebung_ ? &*uebung_ : nullptr;
    }
    // "Wie wird er eulersch?": after the check on a graph without an Euler circuit the two
    // answers may be asked for. Each is computed only when asked, drawn dashed in its own
    // colour and said in the text line; Keiner hides it again. The lists changing, the
    // circuit, the search and practice mode end the offer.
    using Antwort = Antworten::Art;
    [[nodiscard]] bool AntwortenMoeglich() const { return antworten_.Moeglich(); }
    [[nodiscard]] Antwort GezeigteAntwort() const { return antworten_.Gezeigt(); }
    void ZeigeAntwort(Antwort antwort);
    // The edges the answer shown would append for the round trip, as letter pairs.
    [[nodiscard]] const Kantenpaare& VorgeschlageneKanten() const {
        return antworten_.Vorgeschlagen();
    }
    // Hands them on with AntwortUebernehmen, for the window to append as one step.
    void UebernimmAntwort();

    // "Wie viele Wege?": the walks through all edges from the start of the circuit or Euler
    // path played, counted when asked within the counter's budget (under one frame), and
    // stepped through in their fixed order (see Wegzaehler), each played like the first.
    // Along arrows the count is exact at every size (see Pfeilzaehler).
    [[nodiscard]] bool WegeZaehlbar() const;
    void ZaehleWege();
    [[nodiscard]] bool WegeGezaehlt() const { return wegzaehlung_.Gezaehlt(); }
    // "Weg 17 von 44 ab A", or "Mehr als 4000 Wege ab A".
    [[nodiscard]] QString Wegzahl() const;
    // Way n-1 or n+1 in the fixed order; nothing past either end or without an exact count.
    [[nodiscard]] bool HatNachbarweg(bool vor) const;
    void ZeigeNachbarweg(bool vor);

    // A pick as a practice move; nothing outside practice mode.
    void Waehle(Auswahl auswahl);
    // The item a key moves the pick to from the current one: in practice mode only what can
    // be picked as the next move (see Uebungsleitung::NaechstesZiel), otherwise every node,
    // then every edge. Nothing past either end, where the focus leaves the drawing.
    [[nodiscard]] Auswahl NaechstesZiel(bool vor) const;
    // The same, but past either end round to the other one (the Up and Down keys).
    [[nodiscard]] Auswahl NaechstesZielRundum(bool vor) const;

Q_SIGNALS:
    void AuswahlGeaendert(eulerkreis::zeichnung::Auswahl auswahl);
    // The mode, the walk to play, its frame or whether it plays has changed.
    void AblaufGeaendert();
    // The lists were read anew: node indexes may now stand for other letters.
    void ListenGelesen();
    // Textzeile() says something else now (its height may change the canvas).
    void TextGeaendert();
    // Inhalt() or Lage() changed: the picture is to be painted anew.
    void BildGeaendert();
    // "Übernehmen": these edge lines are to be appended to the lists, as one step.
    void AntwortUebernehmen(const eulerkreis::zeichnung::Kantenpaare& kanten);

private:
    void Uebernehmen();
    // Letters that appear in an arranged picture get the freest place.
    void SetzeFreieOrte();
    // The places the layout keeps, by the index of the reading's letters.
    [[nodiscard]] FesteOrte Festgelegt() const;
    void Lege();
    void Markiere(Markierung markierung, const QString& text);
    // Plays the walk from its start.
    void Abspielen();
    // Plays from the current frame to the last one.
    void SpieleAb();
    void BildGewechselt();
    void ZeigeUebung(const QString& text);
    // Ends the own walk, whichever way: its picks were moves, never an edit's target, so
    // the pick goes with it.
    void VerlasseUebung();
    void ZeigeText(const QString& text);
    // Ends the answers and the count of ways: the lists, the walk or the mode changed.
    void VergissFragen();
    [[nodiscard]] bool NummernFehlen() const;
    // Steps walked so far: for a circuit or path the frame, or the dot while it plays; for
    // the search and the practice walk the whole trail of the moment.
    [[nodiscard]] double Fortschritt() const;

    // The reading waiting for the next frame or the pause in typing, and the one shown.
    std::shared_ptr<const Lesung> wartend_;
    Listenstand stand_;
    Anzeige anzeige_;
    Orte orte_;
    // Where letters that appeared in an arranged picture without a place were first shown.
    Orte frei_;
    int gezogen_ = -1;
    std::optional<QPointF> gezogenOrt_;
    FesteOrte festeLagen_;
    long legungen_ = 0;
    long eigeneSuchen_ = 0;
    QRectF leinwand_;
    double zoom_ = 1;
    Zeichnungslage lage_;
    Auswahl auswahl_;
    Ziehvorschau ziehvorschau_;
    Wiedergabe wiedergabe_;
    std::optional<Uebungsleitung> uebung_;
    Hilfe hilfe_ = Hilfe::Kanten;  // the help the own walk was begun with
    GefundeneWege gefundeneWege_;  // the own walk's ways, until the lists change
    QString grundtext_;            // the text line without the hint about missing numbers
    Antworten antworten_;
    Wegzaehlung wegzaehlung_;

    QTimer* verzoegerung_;
    QVariantAnimation* animation_;
};

}  // namespace eulerkreis::zeichnung
