// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's picture commands: the drawing copied, exported as PNG, SVG or PDF, printed,
// and a worksheet of tasks made from it and the examples.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QAction;
class QPrinter;
class QWidget;

namespace eulerkreis::dokument {
class Dokument;
}  // namespace eulerkreis::dokument
namespace eulerkreis::zeichnung {
class GraphZeichnung;
struct Bildwahl;
struct Druckseite;
}  // namespace eulerkreis::zeichnung

namespace eulerkreis::ui {

// A file's name made from a worksheet's title: what no file system takes left out
// ("Arbeitsblatt: In einem Zug gezeichnet" gives "Arbeitsblatt In einem Zug gezeichnet").
[[nodiscard]] QString DateinameAusTitel(const QString& titel);

class Bildbefehle : public QObject {
    Q_OBJECT

public:
    Bildbefehle(QWidget& fenster, dokument::Dokument& dokument);

    // The drawing, once the window is wide enough for it: what the commands take.
    void Verbinde(zeichnung::GraphZeichnung* zeichnung);

    void KopiereBild();
    // The figures ticked in a small dialog (the graph in the window, the examples, graph
    // files added), each with its kind of task, under a title, the solutions at the end or on
    // a sheet of their own; then a PDF under a name asked for, made from the title; `pfad`
    // given, no dialog for the name.
    void Arbeitsblatt(const QString& pfad = {});
    // The graph files the worksheet's dialog adds, asked for over it. Replaceable for tests.
    std::function<QStringList(QWidget& dialog)> FrageDateien;
    // The printed page on `drucker` (Ctrl+P paints it into its preview); the plan of the
    // page, in points, as it was painted.
    zeichnung::Druckseite DruckeAuf(QPrinter& drucker);
    // The printed page's title and the window's graph's name on the worksheet: the file's
    // name, the example's while its graph is unchanged, else the name an unsaved document has.
    [[nodiscard]] QString Drucktitel() const;
    // The picture as `art` (png, svg, pdf) under a name asked for; PNG at `skala`.
    void ExportiereMitDialog(const QString& art, double skala = 2);

    // Only on the drawing: in a list this key copies the list's text.
    QAction* const AktionBildKopieren;
    // Pictures for paper: with the text line below (off at first), and printed.
    QAction* const AktionMitTextzeile;
    QAction* const AktionDrucken;       // Ctrl+P, with a preview
    QAction* const AktionArbeitsblatt;  // tasks and their solutions as a PDF

private:
    void VerbindeAktionen();
    void Drucke();
    [[nodiscard]] zeichnung::Bildwahl Bildwahl() const;

    QWidget& fenster_;
    dokument::Dokument& dokument_;
    zeichnung::GraphZeichnung* zeichnung_ = nullptr;
};

}  // namespace eulerkreis::ui
