// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/szene.h"

#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

#include "graph/diagnose.h"
#include "graph/pfeile.h"
#include "sprache/antworttext.h"
#include "sprache/befund.h"
#include "zeichnung/geometrie/freiraum.h"
#include "zeichnung/geometrie/tastatur.h"
#include "zeichnung/szene/texte.h"
#include "zeichnung/szene/textzeile.h"

namespace eulerkreis::zeichnung {

namespace {

// Holds what the drawing shows between the lists and the widget: the reading, the layout, the
// marks, the playback and the user's own walk. A new reading waits in wartend_ until Uebernehmen
// takes it and drops whatever refers to the old graph. Playback and own walk exclude each other:
// showing a check, circuit or search leaves uebung_, and BeginneUebung empties the playback.
// Changed places go through Lege and new text through ZeigeText, which signal the repaint.
constexpr int Bedenkzeit = 150;  // ms after the last edit before unreadable lists are shown

}  // namespace

Szene::Szene(QObject* parent)
    : QObject(parent), verzoegerung_(new QTimer(this)), animation_(new QVariantAnimation(this)) {
    verzoegerung_->setSingleShot(true);
    connect(verzoegerung_, &QTimer::timeout, this, &Szene::Uebernehmen);
    animation_->setObjectName(QStringLiteral("Kreisanimation"));
    // The animation moves the dot smoothly; the playback's frame follows its whole steps.
    // Only while it runs: SpieleAb sets a stopped animation up anew, and Qt recomputes its
    // value for each new start value, end value and duration at the time the last run had
    // reached. After a change of pace that value may lie far ahead (a shorter duration than
    // the time reached is the end), and the frame followed it there while the dot started
    // from where it was: the text line said the last step while the drawing showed an early
    // one until the dot caught up.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        if (animation_->state() != QAbstractAnimation::Running) {
            return;
        }
        bool gewechselt = false;
        // Ticks until the frame has caught up with the whole steps of the value: at 3.7 with frame
        // 1 showing, it ticks twice and stops at 3.
        while (wiedergabe_.Ablauf().Spielt() &&
               wiedergabe_.Ablauf().Aktuell() < static_cast<int>(wert.toDouble())) {
            // Tick stands first so that it runs on each pass; behind a true gewechselt the ||
            // would skip it and the loop would not advance.
            gewechselt = wiedergabe_.Ablauf().Tick() || gewechselt;
        }
        gewechselt ? BildGewechselt() : Q_EMIT BildGeaendert();
    });
    // Qt emits finished when a run reaches its end, not on stop(), so halting or stepping by hand
    // does not tick through the remaining frames.
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        while (wiedergabe_.Ablauf().Spielt() && wiedergabe_.Ablauf().Tick()) {
        }
        BildGewechselt();
    });
    // Lays out the still empty lists, so that lage_ and the text are set before the first reading
    // arrives.
    Lege();
    grundtext_ = Uebersicht(stand_.Befund(), 0);
}

// ---- The lists and the text line ----------------------------------------------------------

void Szene::SetzeLesung(std::shared_ptr<const Lesung> lesung) {
    if (!lesung) {
        return;
    }
    // Lists that read as a graph are drawn in the next frame. Only while they do not read,
    // a line half typed, the last graph stays for a pause before it fades with the error,
    // so typing never flickers.
    const bool ok = lesung->Ok();
    wartend_ = std::move(lesung);
    // Starting a running timer restarts it, so of several quick edits only the last reading is
    // taken. With 0 it fires once control is back in the event loop.
    verzoegerung_->start(ok ? 0 : Bedenkzeit);
}

void Szene::SetzeListen(const Zeilen& knoten, const Zeilen& kanten, bool pfeile) {
    // The pending reading is newer than the shown one. Passing the shown one instead would fall
    // back behind a good graph that has not been taken yet.
    const Lesung* vorige = wartend_ ? wartend_.get() : stand_.Gelesen().get();
    SetzeLesung(std::make_shared<const Lesung>(knoten, kanten, Umbrueche{}, vorige, pfeile));
}

void Szene::Uebernehmen() {
    // Also called directly, ahead of the timer. With nothing pending, wartend_ is null, Nimm
    // returns false and the scene stays as it is.
    verzoegerung_->stop();
    std::shared_ptr<const Lesung> lesung = std::move(wartend_);
    wartend_.reset();
    if (stand_.Nimm(std::move(lesung))) {
        // Before Lege, because Festgelegt reads the places found here.
        SetzeFreieOrte();
        Lege();
        SetzeAuswahl({});  // indexes of the old lists mean nothing in the new ones
        ziehvorschau_ = {};
        VerlasseUebung();
        VergissFragen();
        gefundeneWege_.clear();
        wiedergabe_.Leeren();
        anzeige_.Weg = {};
        gezogen_ = -1;  // indexes again
        // At this point the indexes are already reset, but the text line and anzeige_.Art are
        // still the old ones; Markiere replaces them right after.
        Q_EMIT ListenGelesen();
        Markiere(Markierung::Keine, {});
        Q_EMIT AblaufGeaendert();
    }
}

void Szene::FolgeSofort() {
    if (verzoegerung_->isActive()) {
        Uebernehmen();
    }
}

void Szene::Melde(const QString& satz) {
    ZeigeText(satz);
}

void Szene::MarkierePruefung() {
    // Takes a pending reading first, so the check speaks about the latest lines even within the
    // pause after an edit.
    Uebernehmen();
    VerlasseUebung();
    wiedergabe_.Leeren();
    anzeige_.Weg = {};
    const QString befund = sprache::Befundtext(*stand_.Gelesen());
    // With exactly two odd letters the Euler path is ready to be played.
    if (const auto& weg = stand_.Gelesen()->Eulerweg(); stand_.Lesbar() && weg) {
        // The path is loaded but not started; its frames wait for the user to play or step through
        // them.
        wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), *weg, befund);
        anzeige_.Weg = wiedergabe_.Weg();
    }
    // Has to come before Biete, as it would withdraw the new offer together with the old marks.
    VergissFragen();
    Markiere(Markierung::Pruefung, befund);
    // Comes after Markiere, so that grundtext_ already holds the finding with its warnings and an
    // answer's sentence follows that whole line. A graph without edges gets no offer.
    antworten_.Biete(
        stand_.Lesbar() && stand_.Graph().AnzKanten > 0 && !stand_.Befund().HatEulerkreis(),
        grundtext_);
    Q_EMIT AblaufGeaendert();
}

void Szene::MarkiereKreis() {
    FolgeSofort();
    // Counts the searches the scene runs itself; the overload that is handed a walk does not add
    // to it.
    ++eigeneSuchen_;
    TWeg weg;
    const bool gefunden =
        stand_.Lesbar() && (stand_.Pfeile() ? SuchePfeilkreis(stand_.Graph(), weg)
                                            : SucheEulerkreis(stand_.Graph(), weg));
    if (gefunden) {
        MarkiereKreis(weg);
    } else {
        // Without a circuit, or with unreadable lists, the check's text or the error takes its
        // place.
        MarkierePruefung();
    }
}

void Szene::MarkiereKreis(const TWeg& weg) {
    Uebernehmen();
    // The edge numbers in weg must belong to the reading taken here. MarkiereKreis() ensures this
    // by taking the pending one before it searches.
    if (stand_.Lesbar()) {
        VerlasseUebung();
        VergissFragen();
        const QString text = sprache::Kreistext(*stand_.Gelesen(), weg);
        wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), weg, text);
        anzeige_.Weg = wiedergabe_.Weg();
        // Markiere stops the animation, so it must come before Abspielen starts it.
        Markiere(Markierung::Kreis, text);
        Abspielen();
        Q_EMIT AblaufGeaendert();
    } else {
        MarkierePruefung();
    }
}

void Szene::ZeigeSuche() {
    Uebernehmen();
    VerlasseUebung();
    VergissFragen();
    wiedergabe_.Leeren();
    anzeige_.Weg = {};
    std::vector<Suchzug> zuege;
    if (stand_.Lesbar()) {
        zuege = stand_.Gelesen()->Suchzuege();
    }
    if (zuege.empty()) {
        Markiere(Markierung::Pruefung, sprache::Befundtext(*stand_.Gelesen()));
    } else {
        wiedergabe_.ZeigeSuche(stand_.Graph(), stand_.Befund(), std::move(zuege));
        // The empty text is replaced at once: BildGewechselt fetches walk and text of the search's
        // current frame.
        Markiere(Markierung::Kreis, {});
        BildGewechselt();
    }
    Q_EMIT AblaufGeaendert();
}

void Szene::Markiere(Markierung markierung, const QString& text) {
    animation_->stop();
    if (!stand_.Lesbar()) {
        // Whatever mark was asked for, lists that do not read show the error and no marks, since
        // the graph at hand is an older one.
        anzeige_.Art = Markierung::Keine;
        ZeigeText(sprache::Fehlertext(stand_.Ergebnis()));
    } else {
        anzeige_.Art = markierung;
        const bool uebersicht = markierung == Markierung::Keine;
        ZeigeText(
            MitWarnungen(uebersicht ? Uebersicht(stand_.Befund(), stand_.Graph().AnzKanten) : text,
                         stand_.Gelesen()->Hinweise(), uebersicht));
    }
}

void Szene::ZeigeText(const QString& text) {
    grundtext_ = text;
    Q_EMIT TextGeaendert();
    Q_EMIT BildGeaendert();
}

QString Szene::Textzeile() const {
    // The hint is added on each call instead of being stored, because a new zoom or new places can
    // change it while grundtext_ stays the same.
    return NummernFehlen() ? grundtext_ + u' ' + texte::NummernHinweis() : grundtext_;
}

bool Szene::NummernFehlen() const {
    return anzeige_.Art == Markierung::Kreis &&
           std::any_of(lage_.Kanten.begin(), lage_.Kanten.end(),
                       [](const Kantenlage& k) { return !k.NummerPasst; });
}

// ---- The layout and the picture ----------------------------------------------------------

void Szene::SetzeLeinwand(const QRectF& leinwand) {
    if (leinwand == leinwand_) {
        return;
    }
    leinwand_ = leinwand;
    Lege();
}

void Szene::SetzeZoom(double zoom) {
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    Lege();
    Q_EMIT TextGeaendert();  // whether all step numbers fit may have changed
}

void Szene::SetzeFesteOrte(FesteOrte lagen) {
    festeLagen_ = std::move(lagen);
    Lege();
    // Whether all step numbers fit may have changed with the places.
    Q_EMIT TextGeaendert();
}

void Szene::SetzeOrte(Orte orte) {
    orte_ = std::move(orte);
    if (verzoegerung_->isActive()) {
        Uebernehmen();  // the reading and the places of one change, laid out once
    } else {
        Lege();
    }
    Q_EMIT TextGeaendert();
}

void Szene::VergissFreieOrte() {
    frei_.clear();
}

void Szene::SetzeGezogen(int knoten, std::optional<QPointF> ort) {
    // Pointer events that change nothing cost no new layout.
    if (knoten == gezogen_ && ort == gezogenOrt_) {
        return;
    }
    gezogen_ = knoten;
    gezogenOrt_ = ort;
    Lege();
    Q_EMIT TextGeaendert();
}

// Once the user has arranged the picture, the lists' change moves no node: a letter typed
// anew gets the freest place instead of a place on the circle that another node may have
// taken.
void Szene::SetzeFreieOrte() {
    // As long as nobody has placed a node, the layout is left to place them all.
    if (orte_.empty()) {
        return;
    }
    Orte belegt = orte_;
    // insert keeps entries that exist, so a place from orte_ wins over one from frei_, the same
    // precedence as in Festgelegt.
    belegt.insert(frei_.begin(), frei_.end());
    const auto& knoten = stand_.Befund().Knoten;
    const auto buchstabe = [&](int i) {
        return i >= 0 && i < static_cast<int>(knoten.size()) ? knoten[i].Name : KeinBuchstabe;
    };
    for (const Knotenbefund& k : knoten) {
        // Places in frei_ outlast their letter: one that is deleted and typed again returns to its
        // spot, and until VergissFreieOrte that spot counts as taken.
        if (belegt.contains(k.Name)) {
            continue;
        }
        // Clear of the nodes placed and of the edges between them.
        std::vector<QPointF> orteJetzt;
        for (const auto& [b, ort] : belegt) {
            orteJetzt.push_back(ort);
        }
        std::vector<QLineF> linien;
        for (const KantenEingabe& kante : stand_.Eingabe().Kanten) {
            const auto von = belegt.find(buchstabe(kante.Von));
            const auto nach = belegt.find(buchstabe(kante.Nach));
            if (von != belegt.end() && nach != belegt.end()) {
                linien.emplace_back(von->second, nach->second);
            }
        }
        const QPointF ort = FreierOrt(orteJetzt, linien);
        frei_[k.Name] = ort;
        // Counted as taken at once, so that a second new letter in the same change is placed clear
        // of the first.
        belegt[k.Name] = ort;
    }
}

FesteOrte Szene::Festgelegt() const {
    const auto& knoten = stand_.Befund().Knoten;
    FesteOrte feste = festeLagen_;
    if (!orte_.empty() || !frei_.empty() || gezogenOrt_) {
        // festeLagen_ may be shorter than the node list; the added entries stay empty unless a
        // place is found below.
        feste.resize(std::max(feste.size(), knoten.size()));
        for (std::size_t i = 0; i < knoten.size(); ++i) {
            const Buchstabe b = knoten[i].Name;
            // The dragged place goes first, then the user's, then a free one; a node with none of
            // these keeps its entry from festeLagen_.
            if (gezogenOrt_ && static_cast<int>(i) == gezogen_) {
                feste[i] = gezogenOrt_;
            } else if (const auto ort = orte_.find(b); ort != orte_.end()) {
                feste[i] = ort->second;
            } else if (const auto frei = frei_.find(b); frei != frei_.end()) {
                feste[i] = frei->second;
            }
        }
    }
    return feste;
}

void Szene::Lege() {
    const Grapheingabe& eingabe = stand_.Eingabe();
    lage_ = LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand_, Festgelegt(), zoom_);
    ++legungen_;
    Q_EMIT BildGeaendert();
}

void Szene::SetzeZiehvorschau(const Ziehvorschau& vorschau) {
    if (vorschau != ziehvorschau_) {
        ziehvorschau_ = vorschau;
        Q_EMIT BildGeaendert();
    }
}

// Lays the same graph out for another canvas without this view's zoom, and leaves lage_ and the
// count of layouts untouched.
Zeichnungslage Szene::LageIn(const QRectF& leinwand) const {
    const Grapheingabe& eingabe = stand_.Eingabe();
    return LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand, Festgelegt());
}

double Szene::Fortschritt() const {
    // The own walk and the search show their walk as far as it is built, so all its steps count as
    // walked.
    if (uebung_ || wiedergabe_.Was() == Wiedergabe::Art::Suche || wiedergabe_.Leer()) {
        return static_cast<double>(anzeige_.Weg.Schritte());
    }
    // At rest the frame number is the progress; while the animation runs, its value lies between
    // frames, such as 2.4 on the way from 2 to 3.
    return animation_->state() == QAbstractAnimation::Stopped
               ? static_cast<double>(wiedergabe_.Ablauf().Aktuell())
               : animation_->currentValue().toDouble();
}

Bildinhalt Szene::Inhalt() const {
    const bool steht = animation_->state() == QAbstractAnimation::Stopped;
    // Frame 0 is the start, so frame 3 has walked steps 0 to 2 and marks step 2; frame 0 gives -1,
    // no mark.
    const int markiert = !uebung_ && steht && wiedergabe_.Was() == Wiedergabe::Art::Weg
                             ? wiedergabe_.Ablauf().Aktuell() - 1
                             : -1;
    Bildinhalt inhalt = InhaltFuer(stand_, anzeige_, Fortschritt(), markiert);
    if (!uebung_ && wiedergabe_.Was() == Wiedergabe::Art::Weg && !inhalt.KanteJeSchritt.empty()) {
        // The cast cuts the fraction off: at 2.7 the walker still stands where step 2 arrived.
        inhalt.Steht = anzeige_.Weg.StehtNach(static_cast<int>(inhalt.Fortschritt));
    }
    if (uebung_) {
        // The badges as the check shows them, once the walk may tell the degrees.
        if (GradeSichtbar()) {
            // InhaltFuer adds degrees only for Markierung::Pruefung, and an own walk runs under
            // Kreis, so the lists are filled once and not twice.
            GradeInsBild(stand_.Befund(), inhalt);
        }
        inhalt.Gewarnt = uebung_->Gewarnt();
    }
    inhalt.Gewaehlt = auswahl_;
    inhalt.Ziehen = ziehvorschau_;
    return inhalt;
}

void Szene::SetzeAuswahl(Auswahl auswahl) {
    // Lets a slot on AuswahlGeaendert set the same pick again without setting off another round of
    // signals.
    if (auswahl == auswahl_) {
        return;
    }
    auswahl_ = auswahl;
    Q_EMIT BildGeaendert();
    Q_EMIT AuswahlGeaendert(auswahl_);
}

// ---- Playback ------------------------------------------------------------------------------

Szene::Betrieb Szene::Modus() const {
    if (uebung_) {
        return Betrieb::Ueben;
    }
    return wiedergabe_.Leer() ? Betrieb::Zeichnen : Betrieb::Abspielen;
}

void Szene::ZumAnfang() {
    // Fortschritt follows a running animation and not the frame, so the animation must stop for
    // the chosen frame to show. The same holds for the other step buttons.
    animation_->stop();
    wiedergabe_.Ablauf().ZumAnfang();
    BildGewechselt();
}

void Szene::Zurueck() {
    animation_->stop();
    wiedergabe_.Ablauf().Zurueck();
    BildGewechselt();
}

void Szene::Weiter() {
    animation_->stop();
    wiedergabe_.Ablauf().Weiter();
    BildGewechselt();
}

void Szene::ZumEnde() {
    animation_->stop();
    wiedergabe_.Ablauf().ZumEnde();
    BildGewechselt();
}

void Szene::SpieleOderHalte() {
    Ablauf& ablauf = wiedergabe_.Ablauf();
    if (ablauf.AnzBilder() < 2) {
        return;
    }
    // Stopping first brings the dot back to a whole frame: halted at 2.6 it rests at 2, and
    // playing starts again from there.
    animation_->stop();
    ablauf.SpieleOderHalte();
    if (ablauf.Spielt()) {
        SpieleAb();
    }
    BildGewechselt();
}

void Szene::SetzeTempo(int stufe) {
    wiedergabe_.Ablauf().SetzeStufe(stufe);
    if (wiedergabe_.Ablauf().Spielt()) {
        // Unlike in SpieleOderHalte the animation is still running here, so SpieleAb can pick up a
        // value between two frames.
        SpieleAb();  // on from where the dot is, at the new pace
    }
    Q_EMIT AblaufGeaendert();
}

void Szene::SpieleKreisNochmal() {
    if (!uebung_ && anzeige_.Art == Markierung::Kreis &&
        wiedergabe_.Was() == Wiedergabe::Art::Weg) {
        Abspielen();
    }
}

void Szene::Abspielen() {
    if (uebung_ || wiedergabe_.Ablauf().AnzBilder() < 2) {
        return;
    }
    animation_->stop();
    wiedergabe_.Ablauf().ZumAnfang();
    SpieleOderHalte();
}

void Szene::SpieleAb() {
    const Ablauf& ablauf = wiedergabe_.Ablauf();
    // Must be read before stop(), after which the state would name the whole frame and the dot
    // would jump back.
    const double von = animation_->state() == QAbstractAnimation::Stopped
                           ? static_cast<double>(ablauf.Aktuell())
                           : animation_->currentValue().toDouble();
    const double bis = ablauf.AnzBilder() - 1;
    animation_->stop();
    animation_->setStartValue(von);
    animation_->setEndValue(bis);
    // Only the rest of the way is timed, which keeps the pace even: from 2.5 to 5 at 400 ms a
    // frame takes 1000 ms.
    animation_->setDuration(static_cast<int>((bis - von) * ablauf.MsProBild()));
    animation_->start();
}

void Szene::BildGewechselt() {
    if (!uebung_ && !wiedergabe_.Leer()) {
        // Each frame of a search may have a walk of its own, so it is fetched anew; a played walk
        // stays the same and only its progress moves.
        if (wiedergabe_.Was() == Wiedergabe::Art::Suche) {
            anzeige_.Weg = wiedergabe_.Weg();
        }
        ZeigeText(wiedergabe_.Text());
    }
    Q_EMIT BildGeaendert();
    Q_EMIT AblaufGeaendert();
}

// ---- How the graph becomes Eulerian -------------------------------------------------------

void Szene::ZeigeAntwort(Antwort antwort) {
    if (const auto text = antworten_.Zeige(antwort, *stand_.Gelesen(), anzeige_)) {
        ZeigeText(*text);
        Q_EMIT AblaufGeaendert();
    }
}

void Szene::UebernimmAntwort() {
    if (antworten_.Moeglich() && !antworten_.Vorgeschlagen().empty()) {
        const Kantenpaare kanten = antworten_.Vorgeschlagen();  // the lists' change ends the offer
        Q_EMIT AntwortUebernehmen(kanten);
    }
}

// Both the count and the answers belong to the graph and walk on show, so they are dropped before
// another is shown.
void Szene::VergissFragen() {
    wegzaehlung_.Vergiss();
    antworten_.Vergiss(anzeige_);
}

// ---- How many ways -------------------------------------------------------------------------

bool Szene::WegeZaehlbar() const {
    return !uebung_ && wiedergabe_.Was() == Wiedergabe::Art::Weg && wiedergabe_.Weg().Start >= 0;
}

void Szene::ZaehleWege() {
    // A finished count is kept until VergissFragen. WegeZaehlbar also guarantees a Start of at
    // least 0, which the index below relies on.
    if (!WegeZaehlbar() || wegzaehlung_.Gezaehlt()) {
        return;
    }
    const GezeichneterWeg weg = wiedergabe_.Weg();
    wegzaehlung_.Zaehle(stand_.Graph(),
                        stand_.Befund().Knoten[static_cast<std::size_t>(weg.Start)].Name,
                        weg.KanteJeSchritt, stand_.Gelesen()->Pfeile());
    Q_EMIT AblaufGeaendert();
}

QString Szene::Wegzahl() const {
    return wegzaehlung_.Text();
}

bool Szene::HatNachbarweg(bool vor) const {
    return wegzaehlung_.HatNachbarweg(vor);
}

void Szene::ZeigeNachbarweg(bool vor) {
    TWeg weg;
    if (!wegzaehlung_.Nachbarweg(vor, weg)) {
        return;
    }
    // VergissFragen is not called here: the count has to survive for the next neighbour to be
    // asked for.
    wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), weg, wegzaehlung_.Text() + u'.');
    anzeige_.Weg = wiedergabe_.Weg();
    Abspielen();
    Q_EMIT AblaufGeaendert();
}

// ---- The user's own walk -------------------------------------------------------------------

void Szene::BeginneUebung(Hilfe hilfe) {
    // Kept outside uebung_, so UebungNochEinmal can begin again with the same help after the old
    // walk is gone.
    hilfe_ = hilfe;
    Uebernehmen();
    animation_->stop();
    wiedergabe_.Leeren();
    if (!stand_.Lesbar()) {
        Markiere(Markierung::Keine, {});
        Q_EMIT AblaufGeaendert();
        return;
    }
    VergissFragen();
    // gefundeneWege_ belongs to the scene, so a new try is given the same one; only new lists
    // empty it.
    uebung_.emplace(stand_.Graph(), stand_.Befund(), gefundeneWege_, hilfe);
    anzeige_.Weg = {};
    // Set directly and not through Markiere, which would put the check's warnings into the text;
    // ZeigeUebung sets the walk's own text.
    anzeige_.Art = Markierung::Kreis;
    ZeigeUebung(uebung_->Anfangstext());
}

void Szene::BeendeUebung() {
    if (!uebung_) {
        return;
    }
    VerlasseUebung();
    anzeige_.Weg = {};
    Markiere(Markierung::Keine, {});
    Q_EMIT AblaufGeaendert();
}

void Szene::UebungNochEinmal() {
    if (uebung_) {
        VerlasseUebung();
        BeginneUebung(hilfe_);
    }
}

bool Szene::UebungAmEnde() const {
    if (!uebung_) {
        return false;
    }
    const eulerkreis::Stand stand = uebung_->Stand().Zustand();
    return stand == eulerkreis::Stand::Festgefahren || stand == eulerkreis::Stand::Eulerkreis ||
           stand == eulerkreis::Stand::Eulerweg;
}

bool Szene::GradeSichtbar() const {
    // Relies on the order of Hilfe's values: Grade and those after it show the degrees. Outside an
    // own walk they may always be shown.
    return !uebung_ || uebung_->Hilfestufe() >= Hilfe::Grade;
}

void Szene::Waehle(Auswahl auswahl) {
    if (!uebung_) {
        return;
    }
    SetzeAuswahl(auswahl);
    ZeigeUebung(uebung_->Waehle(auswahl));
}

void Szene::UebungTipp() {
    if (!uebung_) {
        return;
    }
    // Stays -1 when the tip names no edge, and the pick is then left as it is.
    int kante = -1;
    const QString text = uebung_->Tipp(kante);
    if (kante >= 0) {
        SetzeAuswahl(Auswahl::Kante(kante));
    }
    ZeigeUebung(text);
}

void Szene::UebungZurueck() {
    if (uebung_) {
        SetzeAuswahl({});  // the tip's halo pointed at a move from where the walk was
        ZeigeUebung(uebung_->Zurueck());
    }
}

Auswahl Szene::NaechstesZiel(bool vor) const {
    if (uebung_) {
        return uebung_->NaechstesZiel(auswahl_, vor);
    }
    // The namespace is spelled out because the member of the same name hides the free function.
    return zeichnung::NaechstesZiel(auswahl_, static_cast<int>(lage_.Knoten.size()),
                                    static_cast<int>(lage_.Kanten.size()), vor);
}

Auswahl Szene::NaechstesZielRundum(bool vor) const {
    const Auswahl ziel = NaechstesZiel(vor);
    if (!ziel.Leer()) {
        return ziel;
    }
    // Past the last target the search starts again from an empty pick. Outside an own walk, going
    // backwards needs LetztesZiel for that.
    if (uebung_) {
        return uebung_->NaechstesZiel({}, vor);
    }
    const int knoten = static_cast<int>(lage_.Knoten.size());
    const int kanten = static_cast<int>(lage_.Kanten.size());
    return vor ? zeichnung::NaechstesZiel({}, knoten, kanten, true) : LetztesZiel(knoten, kanten);
}

QString Szene::UebungsKette() const {
    return uebung_ ? uebung_->Kette() : QString();
}

void Szene::VerlasseUebung() {
    // Callers may call this without asking first: with no own walk running, a pick in the drawing
    // survives.
    if (uebung_) {
        uebung_.reset();
        SetzeAuswahl({});
    }
}

void Szene::ZeigeUebung(const QString& text) {
    // Needs a running own walk; the callers check uebung_ or have just created it. The walk is
    // copied before the text signals the repaint.
    anzeige_.Weg = uebung_->Weg();
    ZeigeText(text);
    Q_EMIT AblaufGeaendert();
}

}  // namespace eulerkreis::zeichnung
