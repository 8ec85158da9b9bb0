// A live drawing of the graph as the two lists are typed. It reads the lists on its own
// (never the window's graph), shows the Euler test's findings on request, and plays the
// found circuit step by step. Its text line says in German what the drawing shows.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "graph/diagnose.h"
#include "graph/graph.h"
#include "layout.h"

class QLabel;
class QTimer;
class QVariantAnimation;

class GraphZeichnung : public QWidget {
    Q_OBJECT

public:
    explicit GraphZeichnung(QWidget* parent = nullptr);

    // Call on every edit. The drawing follows a moment later, so that typing stays fluid;
    // lists equal to the ones drawn change nothing, and the marks stay.
    void setzeListen(const eulerkreis::Zeilen& knoten, const eulerkreis::Zeilen& kanten);
    // Reads the lists now and shows each letter's degree, the odd letters, the edges apart
    // from the biggest piece, and the finding in the text line.
    void markierePruefung();
    // Reads the lists now and searches a circuit: numbers its steps along the edges and
    // plays the walk once (a click on the drawing plays it again). Without a circuit it
    // shows what markierePruefung shows.
    void markiereKreis();
    [[nodiscard]] QString textzeile() const;

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Markierung { Keine, Pruefung, Kreis };

    void Uebernehmen();
    void Markiere(Markierung markierung, const std::u32string& text);
    void OrdneKreisZu(const eulerkreis::TWeg& weg);
    void Abspielen();
    void ZeigeText(const QString& text);
    [[nodiscard]] bool NummernFehlen() const;
    void Neuordnen();

    // The lists as drawn, and the ones waiting for the pause in typing.
    eulerkreis::Zeilen knoten_, kanten_, wartendeKnoten_, wartendeKanten_;
    eulerkreis::TGraph graph_;
    eulerkreis::LeseErgebnis lesung_;
    eulerkreis::Diagnose diagnose_;
    eulerkreis::zeichnung::Grapheingabe eingabe_;
    eulerkreis::zeichnung::Zeichnungslage lage_;
    QString grundtext_;  // the text line without the hint about missing numbers

    Markierung markierung_ = Markierung::Keine;
    std::vector<int> kanteJeSchritt_;
    std::vector<bool> vorwaerts_;
    int start_ = -1;

    QTimer* verzoegerung_;
    QVariantAnimation* animation_;
    QLabel* textzeile_;
};
