// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The program's one window: the node list, the edge list, the two buttons and the output
// field. A click reads the lists into the graph, runs the core and writes the result.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "graph/graph.h"
#include "graph/hinweise.h"
#include "ui/listenfeld.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace eulerkreis::zeichnung {
class Ablaufleiste;
class GraphZeichnung;
}  // namespace eulerkreis::zeichnung
namespace eulerkreis::ui {
class Dokument;
class Werkbank;
}  // namespace eulerkreis::ui

namespace Ui {
class TForm1;
}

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

public Q_SLOTS:
    void B_SucheWegClick();
    void Button1Click();

public:
    // The graph from a .euler file, and saved to one (dateibefehle.cpp). Each returns the
    // German sentence it showed, or nothing when it worked; with an empty path it asks.
    std::optional<QString> Oeffne(const QString& pfad = {});
    std::optional<QString> Speichere();
    std::optional<QString> SpeichereUnter(const QString& pfad = {});
    // Export of the drawing: to the clipboard, and to a file chosen by dialog.
    void KopiereBild();
    // The context menu, as right-click and the Menu key show it.
    [[nodiscard]] QMenu* Kontextmenue(QPointF punkt);

    eulerkreis::ui::Werkbank* Werkbank;
    eulerkreis::ui::Dokument* Dokument;

protected:
    // The drawing takes the room right of the controls once the window is widened.
    void resizeEvent(QResizeEvent* event) override;
    // A new palette (the desktop switched to dark) dims a stale answer in its own colours.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ListenGeaendert();
    void ZeigeBlass();
    void GibListenWeiter();
    void PlatziereZeichnung();
    void RichteBefehleEin();
    void ExportiereMitDialog(const QString& art, double skala = 2);
    void ZeigeFehler(const std::optional<QString>& fehler);
    // Refills Graph from the lists; on an error shows it and returns false. On success the
    // likely typing slips of the lines read are in Hinweise.
    bool LiesGraph();
    void ZeigeLesefehler(const eulerkreis::LeseErgebnis& fehler);
    // Writes `text` into the output field. Its tooltip, and Shift+F1 on it, show the text in
    // full, then `erklaerung` and the warnings about the lines read.
    void SchreibeAusgabe(const QString& text, const QString& erklaerung = {});
    void ZeigeErklaerung(const QString& erklaerung);

    std::unique_ptr<Ui::TForm1> ui_;
    // Not part of the form: it has no room at the designed size, and is made when it has.
    eulerkreis::zeichnung::GraphZeichnung* Zeichnung = nullptr;
    // Its buttons below it, made with it.
    eulerkreis::zeichnung::Ablaufleiste* Leiste = nullptr;
    eulerkreis::TGraph Graph{};
    std::vector<eulerkreis::Hinweis> Hinweise;
    QString Erklaerung;     // the output field's tooltip as the last click wrote it
    bool Veraltet = false;  // a list has changed since the output was written
};
