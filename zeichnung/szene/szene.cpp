// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/szene/szene.h"

#include <QStringList>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>
#include <utility>

#include "graph/diagnose.h"
#include "graph/eulersch.h"
#include "graph/hinweise.h"
#include "graph/texte.h"
#include "zeichnung/geometrie/tastatur.h"
#include "zeichnung/szene/zahlschrift.h"

namespace eulerkreis::zeichnung {

namespace {

constexpr int Bedenkzeit = 150;  // ms after the last edit before unreadable lists are shown

QString NummernHinweis() {
    return QStringLiteral(
        "Nicht alle Nummern haben Platz. Zieh das Fenster größer, dann siehst du sie.");
}

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

// What the plain drawing shows, in words: the counts, and the letters drawn dashed.
QString Uebersicht(const Diagnose& d, int anzKanten) {
    QStringList ungelistet;
    int gelistet = 0;
    for (const Knotenbefund& k : d.Knoten) {
        if (k.Gelistet) {
            ++gelistet;
        } else {
            ungelistet.append(AlsText(Sichtbar(k.Name)));
        }
    }
    QString text = QStringLiteral("%1 Knoten, %2 %3.")
                       .arg(gelistet)
                       .arg(anzKanten)
                       .arg(anzKanten == 1 ? QStringLiteral("Kante") : QStringLiteral("Kanten"));
    if (!ungelistet.isEmpty()) {
        text += QStringLiteral(" Nicht in der Liste der Knoten: %1.").arg(ungelistet.join(u", "));
    }
    return text;
}

// The text line ends with a warning for each kind of likely typing slip in the lists; the
// drawing shows the graph as read all the same. The overview already names the letters
// that only edges name, so it leaves out that warning.
QString MitWarnungen(QString text, const Zeilen& knoten, const Zeilen& kanten, bool uebersicht) {
    for (const Hinweis& hinweis : FindeHinweise(knoten, kanten)) {
        if (!(uebersicht && hinweis.Art == Hinweisart::NurInKanten)) {
            text += u' ' + AlsText(Hinweistext(hinweis));
        }
    }
    return text;
}

}  // namespace

Szene::Szene(QObject* parent)
    : QObject(parent), verzoegerung_(new QTimer(this)), animation_(new QVariantAnimation(this)) {
    verzoegerung_->setSingleShot(true);
    connect(verzoegerung_, &QTimer::timeout, this, &Szene::Uebernehmen);
    animation_->setObjectName(QStringLiteral("Kreisanimation"));
    // The animation moves the dot smoothly; the playback's frame follows its whole steps.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& wert) {
        bool gewechselt = false;
        while (wiedergabe_.Ablauf().Spielt() &&
               wiedergabe_.Ablauf().Aktuell() < static_cast<int>(wert.toDouble())) {
            gewechselt = wiedergabe_.Ablauf().Tick() || gewechselt;
        }
        gewechselt ? BildGewechselt() : Q_EMIT BildGeaendert();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        while (wiedergabe_.Ablauf().Spielt() && wiedergabe_.Ablauf().Tick()) {
        }
        BildGewechselt();
    });
    Lege();
    grundtext_ = Uebersicht(stand_.Befund(), 0);
}

// ---- The lists and the text line ----------------------------------------------------------

void Szene::SetzeListen(const Zeilen& knoten, const Zeilen& kanten) {
    wartendeKnoten_ = knoten;
    wartendeKanten_ = kanten;
    // Lists that read as a graph are drawn in the next frame (a few hundred lines read in
    // well under a millisecond). Only while they do not read, a line half typed, the last
    // graph stays for a pause before it fades with the error, so typing never flickers.
    TGraph probe;
    verzoegerung_->start(LiesGraph(knoten, kanten, probe).Ok() ? 0 : Bedenkzeit);
}

void Szene::Uebernehmen() {
    verzoegerung_->stop();
    if (stand_.Lies(wartendeKnoten_, wartendeKanten_)) {
        Lege();
        SetzeAuswahl({});  // indexes of the old lists mean nothing in the new ones
        ziehvorschau_ = {};
        VerlasseUebung();
        VergissFragen();
        gefundeneWege_.clear();
        wiedergabe_.Leeren();
        anzeige_.Weg = {};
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
    Uebernehmen();
    VerlasseUebung();
    wiedergabe_.Leeren();
    anzeige_.Weg = {};
    const std::u32string befund = Befundtext(stand_.Graph(), stand_.Befund());
    // With exactly two odd letters the Euler path is ready to be played.
    if (TWeg weg; stand_.Lesbar() && SucheEulerweg(stand_.Graph(), stand_.Befund(), weg)) {
        wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), weg, AlsText(befund));
        anzeige_.Weg = wiedergabe_.Weg();
    }
    VergissFragen();
    Markiere(Markierung::Pruefung, befund);
    befundtext_ = grundtext_;
    antwortenMoeglich_ =
        stand_.Lesbar() && stand_.Graph().AnzKanten > 0 && !stand_.Befund().HatEulerkreis();
    Q_EMIT AblaufGeaendert();
}

void Szene::MarkiereKreis() {
    Uebernehmen();
    if (TWeg weg; stand_.Lesbar() && SucheEulerkreis(stand_.Graph(), weg)) {
        VerlasseUebung();
        VergissFragen();
        const std::u32string text = Kreistext(weg);
        wiedergabe_.ZeigeWeg(stand_.Graph(), stand_.Befund(), weg, AlsText(text));
        anzeige_.Weg = wiedergabe_.Weg();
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
        zuege = ZeichneSucheAuf(stand_.Graph());
    }
    if (zuege.empty()) {
        Markiere(Markierung::Pruefung, Befundtext(stand_.Graph(), stand_.Befund()));
    } else {
        wiedergabe_.ZeigeSuche(stand_.Graph(), stand_.Befund(), std::move(zuege));
        Markiere(Markierung::Kreis, {});
        BildGewechselt();
    }
    Q_EMIT AblaufGeaendert();
}

void Szene::Markiere(Markierung markierung, const std::u32string& text) {
    animation_->stop();
    if (!stand_.Lesbar()) {
        anzeige_.Art = Markierung::Keine;
        ZeigeText(AlsText(Fehlertext(stand_.Lesung())));
    } else {
        anzeige_.Art = markierung;
        const bool uebersicht = markierung == Markierung::Keine;
        ZeigeText(MitWarnungen(
            uebersicht ? Uebersicht(stand_.Befund(), stand_.Graph().AnzKanten) : AlsText(text),
            stand_.Knotenzeilen(), stand_.Kantenzeilen(), uebersicht));
    }
}

void Szene::ZeigeText(const QString& text) {
    grundtext_ = text;
    Q_EMIT TextGeaendert();
    Q_EMIT BildGeaendert();
}

QString Szene::Textzeile() const {
    return NummernFehlen() ? grundtext_ + u' ' + NummernHinweis() : grundtext_;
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

void Szene::SetzeFesteLagen(FesteLagen lagen) {
    festeLagen_ = std::move(lagen);
    Lege();
    // Whether all step numbers fit may have changed with the places.
    Q_EMIT TextGeaendert();
}

void Szene::Lege() {
    const Grapheingabe& eingabe = stand_.Eingabe();
    lage_ = LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand_, festeLagen_, zoom_);
    Q_EMIT BildGeaendert();
}

void Szene::SetzeZiehvorschau(const Ziehvorschau& vorschau) {
    if (vorschau != ziehvorschau_) {
        ziehvorschau_ = vorschau;
        Q_EMIT BildGeaendert();
    }
}

Zeichnungslage Szene::LageIn(const QRectF& leinwand) const {
    const Grapheingabe& eingabe = stand_.Eingabe();
    return LegeZeichnung(eingabe.Knoten, eingabe.Kanten, leinwand, festeLagen_);
}

double Szene::Fortschritt() const {
    if (uebung_ || wiedergabe_.Was() == Wiedergabe::Art::Suche || wiedergabe_.Leer()) {
        return static_cast<double>(anzeige_.Weg.Schritte());
    }
    return animation_->state() == QAbstractAnimation::Stopped
               ? static_cast<double>(wiedergabe_.Ablauf().Aktuell())
               : animation_->currentValue().toDouble();
}

Bildinhalt Szene::Inhalt() const {
    const bool steht = animation_->state() == QAbstractAnimation::Stopped;
    const int markiert = !uebung_ && steht && wiedergabe_.Was() == Wiedergabe::Art::Weg
                             ? wiedergabe_.Ablauf().Aktuell() - 1
                             : -1;
    Bildinhalt inhalt = InhaltFuer(stand_, anzeige_, Fortschritt(), markiert);
    if (!uebung_ && wiedergabe_.Was() == Wiedergabe::Art::Weg && !inhalt.KanteJeSchritt.empty()) {
        inhalt.Steht = anzeige_.Weg.StehtNach(static_cast<int>(inhalt.Fortschritt));
    }
    inhalt.Gewaehlt = auswahl_;
    inhalt.Ziehen = ziehvorschau_;
    return inhalt;
}

void Szene::SetzeAuswahl(Auswahl auswahl) {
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
    const double von = animation_->state() == QAbstractAnimation::Stopped
                           ? static_cast<double>(ablauf.Aktuell())
                           : animation_->currentValue().toDouble();
    const double bis = ablauf.AnzBilder() - 1;
    animation_->stop();
    animation_->setStartValue(von);
    animation_->setEndValue(bis);
    animation_->setDuration(static_cast<int>((bis - von) * ablauf.MsProBild()));
    animation_->start();
}

void Szene::BildGewechselt() {
    if (!uebung_ && !wiedergabe_.Leer()) {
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
    if (!antwortenMoeglich_ || antwort == antwort_) {
        return;
    }
    antwort_ = antwort;
    anzeige_.Zweimal.clear();
    anzeige_.Neu.clear();
    vorgeschlagen_.clear();
    const TGraph& g = stand_.Graph();
    const Diagnose& d = stand_.Befund();
    std::u32string satz;
    if (antwort == Antwort::DoppeltGehen) {
        const TDoppeltGehen kreis = DoppeltGehen(g, Ziel::Eulerkreis);
        satz = DoppeltGehenText(g, kreis, DoppeltGehen(g, Ziel::Eulerweg), d.AnzTeile);
        for (const int k : kreis.Kanten) {
            anzeige_.Zweimal.push_back(k);
            vorgeschlagen_.emplace_back(g.Kanten[k].Anfang, g.Kanten[k].Ende);
        }
    } else if (antwort == Antwort::Ergaenzen) {
        const std::vector<TKante> kreis = Ergaenzen(g, Ziel::Eulerkreis);
        satz = ErgaenzenText(kreis, Ergaenzen(g, Ziel::Eulerweg));
        for (const TKante& k : kreis) {
            anzeige_.Neu.emplace_back(d.IndexVon(k.Anfang), d.IndexVon(k.Ende));
            vorgeschlagen_.emplace_back(k.Anfang, k.Ende);
        }
    }
    ZeigeText(satz.empty() ? befundtext_ : befundtext_ + u' ' + AlsText(satz));
    Q_EMIT AblaufGeaendert();
}

void Szene::UebernimmAntwort() {
    if (antwortenMoeglich_ && !vorgeschlagen_.empty()) {
        const Kantenpaare kanten = vorgeschlagen_;  // the lists' change ends the offer
        Q_EMIT AntwortUebernehmen(kanten);
    }
}

void Szene::VergissFragen() {
    wegzaehler_.reset();
    wegNummer_ = 0;
    antwortenMoeglich_ = false;
    antwort_ = Antwort::Keine;
    anzeige_.Zweimal.clear();
    anzeige_.Neu.clear();
    vorgeschlagen_.clear();
}

// ---- How many ways -------------------------------------------------------------------------

bool Szene::WegeZaehlbar() const {
    return !uebung_ && wiedergabe_.Was() == Wiedergabe::Art::Weg && wiedergabe_.Weg().Start >= 0;
}

void Szene::ZaehleWege() {
    if (!WegeZaehlbar() || wegzaehler_) {
        return;
    }
    const GezeichneterWeg weg = wiedergabe_.Weg();
    wegStart_ = stand_.Befund().Knoten[static_cast<std::size_t>(weg.Start)].Name;
    wegzaehler_.emplace(stand_.Graph());
    wegZahl_ = wegzaehler_->Zaehle(wegStart_);
    wegNummer_ = wegzaehler_->Nummer(wegStart_, weg.KanteJeSchritt);
    Q_EMIT AblaufGeaendert();
}

QString Szene::Wegzahl() const {
    return wegzaehler_
               ? AlsText(Wegzahltext(wegStart_, wegNummer_, wegZahl_, ZahlschriftDesFensters()))
               : QString();
}

bool Szene::HatNachbarweg(bool vor) const {
    if (!wegzaehler_ || !wegZahl_.Genau || wegNummer_ == 0) {
        return false;
    }
    return vor ? wegNummer_ < wegZahl_.Anzahl : wegNummer_ > 1;
}

void Szene::ZeigeNachbarweg(bool vor) {
    if (!HatNachbarweg(vor)) {
        return;
    }
    TWeg weg;
    const Ganzzahl nummer = vor ? Ganzzahl(wegNummer_ + 1) : Ganzzahl(wegNummer_ - 1);
    if (!wegzaehler_->Weg(wegStart_, nummer, weg)) {
        return;
    }
    wegNummer_ = nummer;
    wiedergabe_.ZeigeWeg(
        stand_.Graph(), stand_.Befund(), weg,
        AlsText(Wegzahltext(wegStart_, wegNummer_, wegZahl_, ZahlschriftDesFensters())) + u'.');
    anzeige_.Weg = wiedergabe_.Weg();
    Abspielen();
    Q_EMIT AblaufGeaendert();
}

// ---- The user's own walk -------------------------------------------------------------------

void Szene::BeginneUebung() {
    Uebernehmen();
    animation_->stop();
    wiedergabe_.Leeren();
    if (!stand_.Lesbar()) {
        Markiere(Markierung::Keine, {});
        Q_EMIT AblaufGeaendert();
        return;
    }
    VergissFragen();
    uebung_.emplace(stand_.Graph(), stand_.Befund(), gefundeneWege_);
    anzeige_.Weg = {};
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
    return zeichnung::NaechstesZiel(auswahl_, static_cast<int>(lage_.Knoten.size()),
                                    static_cast<int>(lage_.Kanten.size()), vor);
}

Auswahl Szene::NaechstesZielRundum(bool vor) const {
    const Auswahl ziel = NaechstesZiel(vor);
    if (!ziel.Leer()) {
        return ziel;
    }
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
    if (uebung_) {
        uebung_.reset();
        SetzeAuswahl({});
    }
}

void Szene::ZeigeUebung(const QString& text) {
    anzeige_.Weg = uebung_->Weg();
    ZeigeText(text);
    Q_EMIT AblaufGeaendert();
}

}  // namespace eulerkreis::zeichnung
