// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// A live drawing of the graph as the two lists are typed. It shows its Szene (the lists
// read, the marks, the pick, playback and practice), paints it with Male, and turns the
// mouse, the keys and the focus into calls of the scene. Its text line says in German what
// the drawing shows. The member functions below the constructor hand on to the scene.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <utility>

#include "zeichnung/malen/malen.h"
#include "zeichnung/szene/szene.h"

class QLabel;
class QPainter;

namespace eulerkreis::zeichnung {

class GraphZeichnung : public QWidget {
    Q_OBJECT

public:
    explicit GraphZeichnung(QWidget* parent = nullptr);

    [[nodiscard]] zeichnung::Szene& Szene() { return *szene_; }
    [[nodiscard]] const zeichnung::Szene& Szene() const { return *szene_; }

    // Paints the drawing and its text line as on screen, without the focus frame: what
    // export and the clipboard take.
    void MaleBild(QPainter& maler) const;

    void SetzeListen(const Zeilen& knoten, const Zeilen& kanten) {
        szene_->SetzeListen(knoten, kanten);
    }
    void MarkierePruefung() { szene_->MarkierePruefung(); }
    void MarkiereKreis() { szene_->MarkiereKreis(); }
    [[nodiscard]] QString Textzeile() const { return szene_->Textzeile(); }

    // For a projector: one step larger or smaller (Zoomstufen), or back to 1. The text line
    // grows with the drawing; ZoomGeaendert tells the window, whose bar grows too.
    void Vergroessere();
    void Verkleinere();
    void NormaleGroesse();
    [[nodiscard]] double Zoom() const { return szene_->Zoom(); }
    static constexpr double Zoomstufen[] = {0.8, 1, 1.25, 1.5, 1.75, 2, 2.5, 3};

    void SetzeFesteOrte(FesteOrte lagen) { szene_->SetzeFesteOrte(std::move(lagen)); }
    [[nodiscard]] const Zeichnungslage& Lage() const { return szene_->Lage(); }
    [[nodiscard]] const Listenstand& Stand() const { return szene_->Stand(); }
    [[nodiscard]] Bildinhalt Inhalt() const { return szene_->Inhalt(); }

    void SetzeAuswahl(Auswahl auswahl) { szene_->SetzeAuswahl(auswahl); }
    void SetzeZiehvorschau(const Ziehvorschau& v) { szene_->SetzeZiehvorschau(v); }
    [[nodiscard]] Auswahl AktuelleAuswahl() const { return szene_->AktuelleAuswahl(); }

    using Betrieb = zeichnung::Szene::Betrieb;
    [[nodiscard]] Betrieb Modus() const { return szene_->Modus(); }
    [[nodiscard]] bool ImUebungsmodus() const { return szene_->ImUebungsmodus(); }

    [[nodiscard]] const Wiedergabe& Wiedergegeben() const { return szene_->Wiedergegeben(); }
    void ZumAnfang() { szene_->ZumAnfang(); }
    void Zurueck() { szene_->Zurueck(); }
    void SpieleOderHalte() { szene_->SpieleOderHalte(); }
    void Weiter() { szene_->Weiter(); }
    void ZumEnde() { szene_->ZumEnde(); }
    void SetzeTempo(int stufe) { szene_->SetzeTempo(stufe); }
    void ZeigeSuche() { szene_->ZeigeSuche(); }

    void BeginneUebung() { szene_->BeginneUebung(); }
    void BeendeUebung() { szene_->BeendeUebung(); }
    void UebungTipp() { szene_->UebungTipp(); }
    void UebungZurueck() { szene_->UebungZurueck(); }
    [[nodiscard]] QString UebungsKette() const { return szene_->UebungsKette(); }
    [[nodiscard]] const Uebungsleitung* Uebungsstand() const { return szene_->Uebungsstand(); }
    void Waehle(Auswahl auswahl) { szene_->Waehle(auswahl); }

    using Antwort = zeichnung::Szene::Antwort;
    [[nodiscard]] bool AntwortenMoeglich() const { return szene_->AntwortenMoeglich(); }
    [[nodiscard]] Antwort GezeigteAntwort() const { return szene_->GezeigteAntwort(); }
    void ZeigeAntwort(Antwort antwort) { szene_->ZeigeAntwort(antwort); }
    [[nodiscard]] const Kantenpaare& VorgeschlageneKanten() const {
        return szene_->VorgeschlageneKanten();
    }
    void UebernimmAntwort() { szene_->UebernimmAntwort(); }

    [[nodiscard]] bool WegeZaehlbar() const { return szene_->WegeZaehlbar(); }
    void ZaehleWege() { szene_->ZaehleWege(); }
    [[nodiscard]] bool WegeGezaehlt() const { return szene_->WegeGezaehlt(); }
    [[nodiscard]] QString Wegzahl() const { return szene_->Wegzahl(); }
    [[nodiscard]] bool HatNachbarweg(bool vor) const { return szene_->HatNachbarweg(vor); }
    void ZeigeNachbarweg(bool vor) { szene_->ZeigeNachbarweg(vor); }
    void FolgeSofort() { szene_->FolgeSofort(); }
    void Melde(const QString& satz) { szene_->Melde(satz); }

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    // The scene's signals, handed on.
    void AuswahlGeaendert(eulerkreis::zeichnung::Auswahl auswahl);
    void AblaufGeaendert();
    void ListenGelesen();
    void AntwortUebernehmen(const eulerkreis::zeichnung::Kantenpaare& kanten);
    void ZoomGeaendert(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays out the text line and hands the canvas left to the scene.
    void Neuordnen();
    void SetzeZoom(double zoom);
    void ZeigeTextzeileInGroesse();

    zeichnung::Szene* szene_;
    QLabel* textzeile_;
    mutable bool fuerBild_ = false;  // painting for MaleBild: no focus frame
    Bildvorrat vorrat_;              // the screen's pixels of what did not change
};

}  // namespace eulerkreis::zeichnung
