// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window's picture and view: the context menus and their keys, copying the
// picture, zoom, the bar, a modal dialog over playback, print, worksheet and export.
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

#include "graph/pfeilbeispiele.h"
#include "tests/ui/werkbankprobe.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/malen/papier.h"
#include "zeichnung/widgets/arbeitsblatt.h"

class BildTest : public Werkbankprobe {
    Q_OBJECT

private Q_SLOTS:
    void init() { Beginne(); }
    void cleanup() { Ende(); }

    void theContextMenuOffersTheCommandsWithTheirKeys() {
        std::unique_ptr<QMenu> menue(form_->Befehle->Kontextmenue(QPointF(Frei())));
        QStringList eintraege;
        for (QAction* a : menue->actions()) {
            if (!a->isSeparator()) {
                eintraege << a->text() + u'|' + a->shortcut().toString();
            }
        }
        for (const char* erwartet :
             {"Auswahl entfernen|Del", "Rückgängig|Ctrl+Z", "Wiederholen|Ctrl+Shift+Z",
              "Anordnung zurücksetzen|", "Beispiel laden|", "Öffnen …|Ctrl+O", "Speichern|Ctrl+S",
              "Speichern unter …|Ctrl+Shift+S", "Bild kopieren|Ctrl+C"}) {
            QVERIFY2(eintraege.contains(QString::fromUtf8(erwartet)), erwartet);
        }
        QMenu* beispiele = nullptr;
        for (QAction* a : menue->actions()) {
            if (a->text() == u"Beispiel laden") {
                beispiele = a->menu();
            }
        }
        QVERIFY(beispiele);
        // Every name alike, the two envelopes side by side; after a line the ones with arrows.
        QStringList namen;
        for (const QAction* a : beispiele->actions()) {
            namen << a->text();
        }
        QCOMPARE(
            namen,
            (QStringList{
                QStringLiteral("Das Startbeispiel"), QStringLiteral("Das Haus vom Nikolaus"),
                QStringLiteral("Die sieben Brücken von Königsberg"), QStringLiteral("Das Dreieck"),
                QStringLiteral("Die zwei getrennten Dreiecke"),
                QStringLiteral("Die Schleife und die parallelen Kanten"),
                QStringLiteral("Der vollständige Graph mit 5 Knoten"),
                QStringLiteral("Die Sackgasse und die Drehung"),
                QStringLiteral("Der offene Briefumschlag"),
                QStringLiteral("Der geschlossene Briefumschlag"), QStringLiteral("Der Stern"),
                QStringLiteral("Das Doppelhaus"), QStringLiteral("Die Sanduhr"), QString(),
                QStringLiteral("Das Zahlenschloss"), QStringLiteral("Das Schloss mit drei Ziffern"),
                QStringLiteral("Die Einbahnstraßen der Stadt")}));
        QVERIFY(beispiele->actions()[13]->isSeparator());
        beispiele->actions()[15]->trigger();  // the lock with three digits
        QCOMPARE(Knoten(), QStringLiteral("0\n1\n2\n"));
        QVERIFY(form_->Dokument->Pfeile());
        QVERIFY(form_->Befehle->AktionEinbahnstrassen->isChecked());
        std::unique_ptr<QMenu> wieder(form_->Befehle->Kontextmenue(QPointF(Frei())));
        for (QAction* a : wieder->actions()) {
            if (a->text() == u"Beispiel laden") {
                beispiele = a->menu();
            }
        }
        beispiele->actions()[1]->trigger();  // das Haus vom Nikolaus
        QCOMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nE\n"));
        QVERIFY(!form_->Dokument->Pfeile());
        // The roof's tip lies above the house.
        QVERIFY(Mitte(u'E').y() < Mitte(u'C').y() && Mitte(u'C').y() < Mitte(u'A').y());
    }

    // Ctrl+O is the window's: it asks for a file from a list at the designed size too.
    // With a node picked (by Tab or a click), the menu adds an edge from it, as a drag does.
    void thePickedNodesMenuAddsAnEdgeWithoutTheMouse() {
        z_->Szene().SetzeAuswahl(Auswahl::Knoten(Index(u'D')));
        std::unique_ptr<QMenu> menue(form_->Befehle->Kontextmenue(QPointF(Frei())));
        QMenu* kante = nullptr;
        for (QAction* a : menue->actions()) {
            if (a->text() == u"Neue Kante von D nach") {
                kante = a->menu();
            }
        }
        QVERIFY(kante);
        QCOMPARE(kante->actions().size(), qsizetype(6));
        kante->actions()[Index(u'E')]->trigger();
        QCOMPARE(Kanten(), kKanten + QStringLiteral("DE\n"));
        // Without a picked node there is no such entry.
        z_->Szene().SetzeAuswahl({});
        std::unique_ptr<QMenu> ohne(form_->Befehle->Kontextmenue(QPointF(Frei())));
        for (QAction* a : ohne->actions()) {
            QVERIFY(!a->text().startsWith(u"Neue Kante"));
        }
    }

    void theMenuKeyOpensTheContextMenuAndCtrlCCopiesThePicture() {
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QVERIFY(z_->hasFocus());
        Taste(z_, Qt::Key_Menu);
        QMenu* menue = form_->findChild<QMenu*>(QStringLiteral("Kontextmenue"));
        QVERIFY(menue);
        QTRY_VERIFY(menue->isVisible());
        menue->close();

        QGuiApplication::clipboard()->clear();
        Taste(z_, Qt::Key_C, Qt::ControlModifier);
        const QImage bild = QGuiApplication::clipboard()->image();
        QCOMPARE(bild.size(), (eulerkreis::zeichnung::Bildgroesse(*z_) * 2).toSize());
        // In a list Ctrl+C copies text, not the picture.
        QGuiApplication::clipboard()->clear();
        form_->M_Knoten->selectAll();
        Taste(form_->M_Knoten, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kKnoten);
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
    }

    // Ctrl+Plus grows the whole widened window for a projector: the form's lists, buttons
    // and output, the drawing, its text line and its bar, so the drawing keeps its share of
    // the window and the graph grows. Ctrl+Minus and Ctrl+0 go back. At the designed size
    // (F9) the form is as designed; widened again, the zoom is back. Nothing of it acts at
    // the designed size.
    void ctrlPlusGrowsTheWholeWidenedWindowAndTheDrawingKeepsItsShare() {
        // Small enough that the grown window fits any test screen (offscreen: 800 × 600).
        form_->resize(480, 300);
        QTRY_COMPARE(form_->width(), 480);
        QVERIFY(z_->isVisible());
        std::vector<std::pair<QWidget*, QRect>> entworfen;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 form_->M_Knoten, form_->Label1, form_->Label2, form_->M_Kanten, form_->B_SucheWeg,
                 form_->T_Ausgabe, form_->Button1}) {
            entworfen.emplace_back(w, w->geometry());
            QCOMPARE(w->font().pointSize(), 8);
        }
        auto* leiste = form_->findChild<QWidget*>(QStringLiteral("Ablaufleiste"));
        auto* textzeile = z_->findChild<QLabel*>(QStringLiteral("Textzeile"));
        QVERIFY(leiste && textzeile);
        const auto anteil = [this] {
            return double(z_->width()) * z_->height() / (double(form_->width()) * form_->height());
        };
        const double anteilVorher = anteil();
        const double hoeheVorher = double(z_->height()) / form_->height();
        const double breiteVorher = double(z_->width()) / form_->width();
        const QSize fenster = form_->size();
        const double radius = z_->Szene().Lage().Radius;
        const qreal punkte = textzeile->font().pointSizeF();
        z_->setFocus();
        for (int i = 0; i < 2; ++i) {
            Taste(i == 1 ? static_cast<QWidget*>(form_->M_Knoten) : z_, Qt::Key_Plus,
                  Qt::ControlModifier);  // window-wide
        }
        QCOMPARE(z_->Zoom(), 1.5);
        QTRY_COMPARE(form_->width(), qRound(fenster.width() * 1.5));
        QTRY_COMPARE(form_->height(), qRound(fenster.height() * 1.5));
        QCOMPARE(form_->M_Knoten->font().pointSizeF(), 8 * 1.5);
        QCOMPARE(form_->Button1->font().pointSizeF(), 8 * 1.5);
        QCOMPARE(form_->T_Ausgabe->font().pointSizeF(), 8 * 1.5);
        QCOMPARE(form_->M_Kanten->width(), qRound(entworfen[3].second.width() * 1.5));
        QCOMPARE(textzeile->font().pointSizeF(), 1.5 * punkte);
        QTRY_VERIFY2(std::abs(anteil() / anteilVorher - 1) < 0.03,
                     qPrintable(QStringLiteral("%1 %2 %3x%4")
                                    .arg(anteil())
                                    .arg(anteilVorher)
                                    .arg(z_->width())
                                    .arg(z_->height())));
        QVERIFY(std::abs(z_->width() / double(form_->width()) / breiteVorher - 1) < 0.01);
        QVERIFY(std::abs(z_->height() / double(form_->height()) / hoeheVorher - 1) < 0.02);
        QVERIFY(z_->Szene().Lage().Radius > 1.4 * radius);
        QVERIFY(leiste->geometry().bottom() < form_->height());
        QVERIFY(form_->Button1->geometry().right() < z_->geometry().left());

        // F9: the designed form, exactly; F9 again: the zoom is back.
        form_->Ansichtsbefehle->AktionZeichnungZeigen->trigger();
        QTRY_VERIFY(!z_->isVisible());
        for (const auto& [w, rahmen] : entworfen) {
            QCOMPARE(w->geometry(), rahmen);
            QCOMPARE(w->font().pointSizeF(), 8.0);
        }
        QCOMPARE(z_->Zoom(), 1.5);
        form_->Ansichtsbefehle->AktionZeichnungZeigen->trigger();
        QTRY_VERIFY(z_->isVisible());
        QTRY_COMPARE(form_->M_Knoten->font().pointSizeF(), 8 * 1.5);

        Taste(z_, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(z_->Zoom(), 1.25);
        QTRY_COMPARE(form_->M_Knoten->font().pointSizeF(), 8 * 1.25);
        Taste(z_, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(z_->Zoom(), 1.0);
        QTRY_COMPARE(form_->M_Knoten->font().pointSize(), 8);
        for (const auto& [w, rahmen] : entworfen) {
            QCOMPARE(w->geometry(), rahmen);  // widened at zoom 1: the form as designed
        }
        QCOMPARE(textzeile->font().pointSizeF(), punkte);
        form_->resize(300, form_->height());  // narrower than the drawing needs
        QTRY_VERIFY(!z_->isVisible());
        Taste(form_->M_Knoten, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(z_->Zoom(), 1.0);
    }

    // "Prüfe" and the search bring rows into the bar: the drawing keeps its size and every
    // node its place, and so it does when the rows go.
    void theDrawingStaysWhereItIsWhenTheBarChanges() {
        const QRect rahmen = z_->geometry();
        std::vector<QPointF> orte;
        for (const auto& k : z_->Szene().Lage().Knoten) {
            orte.push_back(k.Mitte);
        }
        auto gleich = [&] {
            QCOMPARE(z_->geometry(), rahmen);
            for (std::size_t i = 0; i < orte.size(); ++i) {
                QCOMPARE(z_->Szene().Lage().Knoten[i].Mitte, orte[i]);
            }
        };
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        gleich();
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        QVERIFY(form_->findChild<QWidget*>(QStringLiteral("ZumAnfang"))->isVisible());
        gleich();
        TippeAmEnde(form_->M_Kanten, QStringLiteral("AF"));
        QVERIFY(!form_->findChild<QWidget*>(QStringLiteral("ZumAnfang"))->isVisible());
        QCOMPARE(z_->geometry(), rahmen);
    }

    // A modal dialog over the window holds the walk being played; it plays on after.
    void aModalDialogPausesPlayback() {
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        const auto& ablauf = z_->Szene().Wiedergegeben().Ablauf();
        QVERIFY(ablauf.Spielt());
        bool spielteImDialog = true;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            spielteImDialog = ablauf.Spielt();
            if (dialog) {
                dialog->accept();
            }
        });
        QMessageBox frage(QMessageBox::Question, QStringLiteral("Eulerkreis"),
                          QStringLiteral("Frage"), QMessageBox::Ok, form_.get());
        frage.exec();
        QVERIFY(!spielteImDialog);
        QVERIFY(ablauf.Spielt());
    }

    // Ctrl+P shows the print's preview, "Drucken": one page, the drawing and its solution.
    void ctrlPShowsThePrintPreview() {
        int seiten = -1;
        QString titel;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (d) {
                titel = d->windowTitle();
                auto* vorschau = d->findChild<QPrintPreviewWidget*>();
                seiten = vorschau ? vorschau->pageCount() : -2;
                if (qEnvironmentVariableIsSet("EULERKREIS_VORSCHAU")) {
                    d->resize(900, 1000);
                    QTest::qWait(100);
                    d->grab().save(qEnvironmentVariable("EULERKREIS_VORSCHAU"));
                }
                d->reject();
            }
        });
        Taste(z_, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(seiten, 1);
        // The dialog is named without the menu's "…".
        QCOMPARE(titel, QStringLiteral("Drucken"));
    }

    // A worksheet of the window's graph (the first example, ticked in its place) and four
    // ticked examples: the tasks two to a page, then the solutions three to a page.
    void aWorksheetHasItsTasksThenItsSolutions() {
        const QString pdf = ordner_->filePath(QStringLiteral("blatt.pdf"));
        QStringList gezeigt;
        QTimer::singleShot(0, this, [&] {
            auto* d = QApplication::activeModalWidget();
            if (!d || d->objectName() != u"ArbeitsblattDialog") {
                return;
            }
            const auto haken = d->findChildren<QCheckBox*>();
            for (QCheckBox* h : haken) {
                gezeigt.append(h->text());
                for (const char* titel : {"Das Haus vom Nikolaus", "Der Stern", "Die Sanduhr",
                                          "Der geschlossene Briefumschlag"}) {
                    if (h->text() == QString::fromUtf8(titel)) {
                        h->setChecked(true);
                    }
                }
            }
            qobject_cast<QDialog*>(d)->accept();
        });
        form_->Bildbefehle->Arbeitsblatt(pdf);
        QCOMPARE(gezeigt.value(0), QStringLiteral("Das Startbeispiel"));
        QCOMPARE(gezeigt.size(),
                 int(eulerkreis::Beispiele().size() + eulerkreis::Pfeilbeispiele().size()));
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        const QByteArray bytes = p.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // Five tasks: three pages of tasks, two of solutions.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), qsizetype(5));
    }

    // The export dialog offers a name from the document, beside its file; without a file
    // "Unbenannt".
    void exportSuggestsANameFromTheDocument() {
        auto vorgeschlagen = [&](const QString& eintrag) {
            QString name;
            QTimer::singleShot(0, this, [&] {
                if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    name = d->selectedFiles().value(0);
                    d->reject();
                }
            });
            QMenu* menue = form_->Befehle->Kontextmenue(Frei());
            for (QAction* a : menue->findChildren<QAction*>()) {
                if (a->text() == eintrag) {
                    a->trigger();
                    break;
                }
            }
            menue->deleteLater();
            return name;
        };
        const QString png = eulerkreis::ui::texte::PngExport(2);
        QCOMPARE(QFileInfo(vorgeschlagen(png)).fileName(), QStringLiteral("Unbenannt.png"));
        const QString datei = Datei(QStringLiteral("haus.euler"), "[Knoten]\nA\n[Kanten]\nAA\n");
        QVERIFY(!form_->Dateibefehle->Oeffne(datei));
        QCOMPARE(vorgeschlagen(png), ordner_->filePath(QStringLiteral("haus.png")));
        QCOMPARE(vorgeschlagen(eulerkreis::ui::texte::SvgExport()),
                 ordner_->filePath(QStringLiteral("haus.svg")));
    }

    // The house keeps its proportions: the positions' width per height (0.6 / 0.8) on the
    // wide canvas and in a PNG export alike; no bungalow.
    void theHouseKeepsItsProportionsOnScreenAndInAnExport() {
        form_->Dateibefehle->LadeBeispiel(1);  // das Haus vom Nikolaus
        z_->Szene().FolgeSofort();
        QTRY_COMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nE\n"));
        QVERIFY(z_->width() > 1.3 * z_->height());  // a wide canvas
        const auto format = [](const std::vector<QPointF>& p) {
            double l = 1e9, r = -1e9, o = 1e9, u = -1e9;
            for (const QPointF q : p) {
                l = std::min(l, q.x());
                r = std::max(r, q.x());
                o = std::min(o, q.y());
                u = std::max(u, q.y());
            }
            return (r - l) / (u - o);
        };
        std::vector<QPointF> amSchirm;
        for (const auto& k : z_->Szene().Lage().Knoten) {
            amSchirm.push_back(k.Mitte);
        }
        QVERIFY2(std::abs(format(amSchirm) - 0.75) < 0.01,
                 qPrintable(QString::number(format(amSchirm))));
        // In the export: the node discs' centres found by their fill colour.
        const QImage bild = eulerkreis::zeichnung::AlsBild(*z_, 1);
        const QColor fuellung = eulerkreis::zeichnung::Farben::Papier().Fuellung;
        std::vector<QPointF> gefuellt;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (std::abs(c.red() - fuellung.red()) + std::abs(c.green() - fuellung.green()) +
                        std::abs(c.blue() - fuellung.blue()) <
                    12) {
                    gefuellt.push_back(QPointF(x, y));
                }
            }
        }
        QVERIFY(gefuellt.size() > 100);
        // The discs' outer box: the centres' box grown by one diameter each way.
        const double durchmesser = 2 * z_->Szene().LageIn(QRectF(QPointF(), bild.size())).Radius;
        const double b = format(gefuellt);
        QVERIFY(b > 0);
        double l = 1e9, r = -1e9, o = 1e9, u = -1e9;
        for (const QPointF q : gefuellt) {
            l = std::min(l, q.x());
            r = std::max(r, q.x());
            o = std::min(o, q.y());
            u = std::max(u, q.y());
        }
        const double export_ = (r - l - durchmesser * 0.9) / (u - o - durchmesser * 0.9);
        QVERIFY2(std::abs(export_ - 0.75) < 0.06, qPrintable(QString::number(export_)));
    }

    // Ctrl+P's page, printed to a PDF: the example's name as its title, the graph as large as
    // the printable area allows (at least 80 % of its width or height), the answer below.
    void thePrintedPageHasATitleAndAGraphThatFillsIt() {
        form_->Dateibefehle->LadeBeispiel(1);
        z_->Szene().FolgeSofort();
        QTRY_COMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nE\n"));
        form_->Button1->click();
        const QString pdf = ordner_->filePath(QStringLiteral("druck.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        drucker.setPageSize(QPageSize(QPageSize::A4));
        const eulerkreis::zeichnung::Druckseite plan = form_->Bildbefehle->DruckeAuf(drucker);
        const QSizeF druckbar = drucker.pageLayout().paintRectPoints().size();
        QVERIFY2(plan.Graph.width() >= 0.8 * druckbar.width() ||
                     plan.Graph.height() >= 0.8 * druckbar.height(),
                 qPrintable(QStringLiteral("%1x%2 of %3x%4")
                                .arg(plan.Graph.width())
                                .arg(plan.Graph.height())
                                .arg(druckbar.width())
                                .arg(druckbar.height())));
        QVERIFY(plan.Titel.bottom() <= plan.Graph.top() && plan.Graph.bottom() <= plan.Text.top());
        QVERIFY(plan.Text.bottom() <= druckbar.height() + 1);
        // The graph in its own proportions: the house is higher than wide.
        QVERIFY(plan.Graph.height() > plan.Graph.width());

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        const QString gelesen = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(gelesen.startsWith(QStringLiteral("Das Haus vom Nikolaus")), qPrintable(gelesen));
        QVERIFY(gelesen.contains(QStringLiteral("Eulerkreis")));

        // What is drawn reaches across the plan's box: rendered, its ink spans the box.
        const QString bildname = ordner_->filePath(QStringLiteral("seite"));
        QProcess ppm;
        ppm.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), pdf, bildname});
        QVERIFY(ppm.waitForFinished(20000));
        const QImage seite(bildname + QStringLiteral(".png"));
        QVERIFY(!seite.isNull());
        const QRectF rand = drucker.pageLayout().paintRectPoints();  // in points, 36 dpi: half
        const QRect box =
            QRectF(plan.Graph.translated(rand.topLeft()).topLeft() / 2, plan.Graph.size() / 2)
                .toRect();
        int links = box.right(), rechts = box.left(), oben = box.bottom(), unten = box.top();
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qGray(seite.pixel(x, y)) < 200) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
            }
        }
        QVERIFY2(unten - oben >= 0.9 * box.height(), qPrintable(QString::number(unten - oben)));
        QVERIFY2(unten - oben >= 0.8 * druckbar.height() / 2 ||
                     rechts - links >= 0.8 * druckbar.width() / 2,
                 qPrintable(QStringLiteral("%1 %2").arg(rechts - links).arg(unten - oben)));
    }

    // Every picture is for paper: the graph on white, no strip, no frame, 16 cm wide, lines
    // of at least 1.5 pt, and the text line only when asked for.
    void exportWritesAPngAnSvgAndAPdfForPaper() {
        using eulerkreis::zeichnung::Bildwahl;
        form_->Button1->click();  // the check's marks are exported too
        const QSizeF groesse = eulerkreis::zeichnung::Bildgroesse(*z_);
        QCOMPARE(qRound(groesse.width()), 454);  // 16 cm in points
        const QString png = ordner_->filePath(QStringLiteral("b.png"));
        QVERIFY(eulerkreis::zeichnung::SchreibePng(*z_, png, 2));
        const QImage bild(png);
        QCOMPARE(bild.size(), (groesse * 2).toSize());
        QVERIFY(qAbs(bild.width() / double(bild.dotsPerMeterX()) - 0.16) < 0.001);
        // The border all round is white: no window-grey strip, no frame.
        for (int x = 0; x < bild.width(); ++x) {
            for (const int y : {0, 1, bild.height() - 2, bild.height() - 1}) {
                QCOMPARE(bild.pixelColor(x, y), QColor(Qt::white));
            }
        }
        for (int y = 0; y < bild.height(); ++y) {
            for (const int x : {0, 1, bild.width() - 2, bild.width() - 1}) {
                QCOMPARE(bild.pixelColor(x, y), QColor(Qt::white));
            }
        }
        // The text line is an option: below the drawing, dark letters on white.
        const QImage mitText = eulerkreis::zeichnung::AlsBild(*z_, 1, Bildwahl{true});
        QVERIFY(mitText.height() > qRound(groesse.height()) + 8);
        int dunkel = 0;
        for (int y = qRound(groesse.height()); y < mitText.height(); ++y) {
            for (int x = 0; x < mitText.width(); ++x) {
                dunkel += qGray(mitText.pixel(x, y)) < 100;
            }
        }
        QVERIFY(dunkel > 50);

        const QString svg = ordner_->filePath(QStringLiteral("b.svg"));
        QVERIFY(eulerkreis::zeichnung::SchreibeSvg(*z_, svg));
        QFile s(svg);
        QVERIFY(s.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&s);
        int elemente = 0;
        double duennste = 100;
        double stiftbreite = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            ++elemente;
            const auto a = xml.attributes();
            if (xml.name() == u"svg") {
                const QString breite = a.value(QStringLiteral("width")).toString();
                QVERIFY2(breite.endsWith(u"mm"), qPrintable(breite));
                QVERIFY2(qAbs(breite.chopped(2).toDouble() - 160) < 1, qPrintable(breite));
            }
            // A group's pen draws the shapes in it (a text's pen is no line).
            if (xml.name() == u"g") {
                const QString strich = a.value(QStringLiteral("stroke")).toString();
                const bool linie = !strich.isEmpty() && strich != u"none" && strich != u"#ffffff";
                stiftbreite = linie ? a.value(QStringLiteral("stroke-width")).toDouble() : -1;
            } else if (xml.name() != u"text" && stiftbreite >= 0) {
                duennste = std::min(duennste, stiftbreite);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(elemente > 20);
        QVERIFY2(duennste >= 1.5, qPrintable(QString::number(duennste)));

        const QString pdf = ordner_->filePath(QStringLiteral("b.pdf"));
        QVERIFY(eulerkreis::zeichnung::SchreibePdf(*z_, pdf, QPageSize(QPageSize::A4)));
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        const QByteArray bytes = p.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), qsizetype(1));

        QVERIFY(!eulerkreis::zeichnung::SchreibePdf(
            *z_, ordner_->filePath(QStringLiteral("x/y.pdf")), QPageSize(QPageSize::A4)));
    }

    // On paper every walked edge has an arrowhead that reads: a filled triangle at least as
    // large as the step numbers' least size, not a chevron hidden beside the number.
    void exportsDrawArrowheadsThatReadOnPaper() {
        Lade(3);  // ein Dreieck
        QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
        z_->Szene().ZumEnde();
        const QString svg = ordner_->filePath(QStringLiteral("pfeile.svg"));
        QVERIFY(eulerkreis::zeichnung::SchreibeSvg(*z_, svg));
        QFile datei(svg);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The triangles: a path of three corners, closed.
        static const QRegularExpression dreieck(QStringLiteral(
            R"(d="M([\d.]+),([\d.]+) L([\d.]+),([\d.]+) L([\d.]+),([\d.]+) L\1,\2")"));
        std::vector<double> laengen;
        std::vector<double> breiten;
        auto treffer = dreieck.globalMatch(QString::fromUtf8(datei.readAll()));
        while (treffer.hasNext()) {
            const auto t = treffer.next();
            const QPointF spitze(t.captured(1).toDouble(), t.captured(2).toDouble());
            const QPointF a(t.captured(3).toDouble(), t.captured(4).toDouble());
            const QPointF b(t.captured(5).toDouble(), t.captured(6).toDouble());
            const QPointF hinten = (a + b) / 2;
            laengen.push_back(std::hypot(spitze.x() - hinten.x(), spitze.y() - hinten.y()));
            breiten.push_back(std::hypot(a.x() - b.x(), a.y() - b.y()));
        }
        QCOMPARE(laengen.size(), std::size_t(3));  // one for each edge of the triangle
        for (std::size_t i = 0; i < laengen.size(); ++i) {
            QVERIFY2(laengen[i] >= 1.2 * eulerkreis::zeichnung::PapierKleinschrift,
                     qPrintable(QString::number(laengen[i])));
            QVERIFY2(breiten[i] >= eulerkreis::zeichnung::PapierKleinschrift,
                     qPrintable(QString::number(breiten[i])));
        }
    }
};

QTEST_MAIN(BildTest)
#include "bild_test.moc"
