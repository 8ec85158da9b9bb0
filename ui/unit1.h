// The program's one window: the node list, the edge list, the two buttons and the output
// field. A click reads the lists into the graph, runs the core and writes the result.
#pragma once

#include <QWidget>
#include <memory>

#include "graph/graph.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace eulerkreis::zeichnung {
class Ablaufleiste;
class GraphZeichnung;
}  // namespace eulerkreis::zeichnung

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

protected:
    // The drawing takes the room right of the controls once the window is widened.
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZeichneListen();
    void PlatziereZeichnung();
    // Refills Graph from the lists; on an error shows it and returns false.
    bool LiesGraph();
    void ZeigeLesefehler(const eulerkreis::LeseErgebnis& fehler);
    void SchreibeAusgabe(const QString& text);

    std::unique_ptr<Ui::TForm1> ui_;
    // Not part of the form: it has no room at the designed size, and is made when it has.
    eulerkreis::zeichnung::GraphZeichnung* Zeichnung = nullptr;
    // Its buttons below it, made with it.
    eulerkreis::zeichnung::Ablaufleiste* Leiste = nullptr;
    eulerkreis::TGraph Graph{};
};
