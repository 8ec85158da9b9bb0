// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The program's one window: the node list, the edge list, the two buttons and the output
// field. A click reads the lists into the graph, runs the core and writes the result.
// Widened, it shows the drawing beside them. The lists show the document's text; the
// commands around it are in Dateibefehle, Bildbefehle, Ansichtsbefehle and Befehle.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "graph/graph.h"
#include "graph/hinweise.h"
#include "graph/lesung.h"
#include "ui/listenfeld.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace eulerkreis::zeichnung {
class Ablaufleiste;
class GraphZeichnung;
}  // namespace eulerkreis::zeichnung
namespace eulerkreis::dokument {
class Dokument;
}  // namespace eulerkreis::dokument

namespace Ui {
class TForm1;
}

namespace eulerkreis::ui {

class Ansichtsbefehle;
class Befehle;
class Bildbefehle;
class Dateibefehle;
class Werkbank;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, named as in the form description.
    Listenfeld* M_Knoten;
    QLabel* Label1;
    QLabel* Label2;
    Listenfeld* M_Kanten;
    QPushButton* B_SucheWeg;
    QLineEdit* T_Ausgabe;
    QPushButton* Button1;

    // The open graph, the drawing's mouse on it, and the window's commands: the file's,
    // the picture's, the view's, and the edits with the context menus.
    dokument::Dokument* const Dokument;
    ui::Werkbank* const Werkbank;
    ui::Dateibefehle* Dateibefehle = nullptr;
    ui::Bildbefehle* Bildbefehle = nullptr;
    ui::Ansichtsbefehle* Ansichtsbefehle = nullptr;
    ui::Befehle* Befehle = nullptr;

    // The file named on the command line (its bytes), opened in the widened window.
    void OeffneBeimStart(const QByteArray& datei);
    // Widens the window so that the drawing shows (F9), or brings it back to its designed
    // size.
    void ZeigeZeichnung(bool zeigen);

public Q_SLOTS:
    void B_SucheWegClick();
    void Button1Click();

protected:
    // The drawing takes the room right of the controls once the window is widened.
    void resizeEvent(QResizeEvent* event) override;
    // A new palette (the desktop switched to dark) dims a stale answer in its own colours.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Right-click on the form's free room: the window's commands, at the designed size too.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A modal dialog over the window pauses the walk being played; it plays on after.
    bool event(QEvent* event) override;

private:
    void ListenGeaendert();
    void ZeigeBlass();
    void VerbindeSzene();
    void PlatziereForm();
    void PlatziereZeichnung();
    void ZeigeLeisteInGroesse(double zoom);
    // The form's controls at `faktor` times their designed geometry and font; 1 is the form
    // exactly as designed.
    void ZeigeFormInGroesse(double faktor);
    [[nodiscard]] double Formfaktor() const;
    void ZeigeTitel();
    // Refills Graph from the lists (the document's reading of them); on an error shows it and
    // returns false. On success the likely typing slips of the lines read are in Hinweise.
    bool LiesGraph();
    void ZeigeLesefehler(const LeseErgebnis& fehler);
    // Writes `text` into the output field. Its tooltip, and Shift+F1 on it, show the text in
    // full, then `erklaerung` and the warnings about the lines read.
    void SchreibeAusgabe(const QString& text, const QString& erklaerung = {});
    // The tooltip, Shift+F1 and the screen readers' description of the output field.
    void ZeigeErklaerung(const QString& erklaerung);
    // A new document: the answer of the old one goes, with its tooltip.
    void LeereAusgabe();
    // That description as things stand: without the click's explanation (the degrees, the
    // circuit's start) while the pupil walks the graph without help, with the note after an
    // edit.
    void ZeigeErklaerungJetzt();

    std::unique_ptr<Ui::TForm1> ui_;
    QSize Entworfen;  // the size the form was designed for
    // The controls with the geometry (from the left; mirrored right to left) and the font they
    // were designed with, and the factor
    // they are shown at now.
    std::vector<std::pair<QWidget*, QRect>> Entwurf;
    QFont Entwurfsschrift;
    double Formzoom = 1;
    double Fensterzoom = 1;       // the drawing's zoom the window's size was last scaled for
    QSize Grundgroesse;           // the window's size at zoom 1 that the zoom scales
    QSize GezoomteGroesse;        // the size the zoom gave it last
    bool PfeileErklaert = false;  // the output's tooltip says that the edges are arrows
    int Leistenhoehe = 0;         // the bar's room at zoom 1
    // Not part of the form: it has no room at the designed size, and is made when it has.
    zeichnung::GraphZeichnung* Zeichnung = nullptr;
    // Its buttons below it, made with it.
    zeichnung::Ablaufleiste* Leiste = nullptr;
    TGraph Graph{};
    // The reading of the last click, with the slips among its lines.
    std::shared_ptr<const Lesung> Gelesen;
    std::vector<Hinweis> Hinweise;
    QString Erklaerung;            // the output field's tooltip as the last click wrote it
    QString ErklaerungOhneBefund;  // the same without the click's explanation
    bool BefundVerborgen = false;  // "Selbst versuchen" keeps the degrees back
    bool Veraltet = false;         // a list has changed since the output was written
    bool SpielteVorDemDialog = false;
};

}  // namespace eulerkreis::ui
