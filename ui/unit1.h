// The program's one window: the node list, the edge list, the two buttons and the output
// field. A click reads the lists into the graph, runs the core and writes the result.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "graph/graph.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QPushButton;
namespace eulerkreis::zeichnung {
class GraphZeichnung;
}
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
    QPlainTextEdit* M_Knoten;
    QLabel* Label1;
    QLabel* Label2;
    QPlainTextEdit* M_Kanten;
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
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ZeichneListen();
    void RichteBefehleEin();
    void ExportiereMitDialog(const QString& art, double skala = 2);
    void ZeigeFehler(const std::optional<QString>& fehler);
    // Refills Graph from the lists; on an error shows it and returns false.
    bool LiesGraph();
    void ZeigeLesefehler(const eulerkreis::LeseErgebnis& fehler);
    void SchreibeAusgabe(const QString& text);

    std::unique_ptr<Ui::TForm1> ui_;
    // Not part of the form: it has no room at the designed size, and is made when it has.
    eulerkreis::zeichnung::GraphZeichnung* Zeichnung = nullptr;
    eulerkreis::TGraph Graph{};
};
