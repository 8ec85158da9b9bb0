// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window as a workbench, driven by mouse and keys on the places the drawing's
// layout reports: nodes and edges drawn, picked, removed and moved, the one history of
// typing and mouse edits, new documents, .euler files, the title, the question before
// changes are lost, export.
#include <sys/stat.h>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtTest>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "dokument/werkbank.h"
#include "graph/beispiele.h"
#include "ui/befehle.h"
#include "ui/texte.h"
#include "ui/unit1.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

using eulerkreis::MaxDateigroesse;
using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;

using eulerkreis::zeichnung::Auswahl;
using eulerkreis::zeichnung::GraphZeichnung;

namespace {

const QString kKnoten = QStringLiteral("A\nB\nC\nD\nE\nF\n");
const QString kKanten = QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n");

}  // namespace

class WerkbankTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;
    GraphZeichnung* z_ = nullptr;
    std::unique_ptr<QTemporaryDir> ordner_;

    QString Knoten() const { return form_->M_Knoten->toPlainText(); }
    QString Kanten() const { return form_->M_Kanten->toPlainText(); }

    int Index(QChar buchstabe) const {
        const auto& knoten = z_->Stand().Befund().Knoten;
        for (std::size_t i = 0; i < knoten.size(); ++i) {
            if (knoten[i].Name == buchstabe.unicode()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QPoint Mitte(QChar buchstabe) const {
        const int i = Index(buchstabe);
        return i < 0 ? QPoint() : z_->Lage().Knoten[i].Mitte.toPoint();
    }
    QPoint AufKante(int k) const { return z_->Lage().Kanten[k].PunktBei(0.5).toPoint(); }
    // A point of the room that no node, edge or label covers.
    QPoint Frei() const {
        const QRectF raum = z_->Lage().Raum;
        return QPointF(raum.left() + 4, raum.bottom() - 4).toPoint();
    }

    void TippeAmEnde(QPlainTextEdit* liste, const QString& text) {
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(liste, text);
        z_->FolgeSofort();
    }
    void Ziehe(QPoint von, const std::vector<QPoint>& ueber) {
        QTest::mousePress(z_, Qt::LeftButton, {}, von);
        for (QPoint p : ueber) {
            QTest::mouseMove(z_, p);
        }
        QTest::mouseRelease(z_, Qt::LeftButton, {}, ueber.back());
    }
    void Taste(QWidget* w, int taste, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(w, Qt::Key(taste), mod);
    }
    void Lade(int beispiel) { form_->Dokument->Lade(eulerkreis::Beispiele()[beispiel].Inhalt); }
    QString Datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner_->filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }

private Q_SLOTS:
    void init() {
        ordner_ = std::make_unique<QTemporaryDir>();
        form_ = std::make_unique<TForm1>();
        form_->resize(700, 420);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // The drawing's keys act only in the active window.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        z_ = form_->findChild<GraphZeichnung*>();
        QVERIFY(z_);
        z_->FolgeSofort();
        QTRY_COMPARE(z_->Lage().Knoten.size(), std::size_t(6));
        // Answer the closing question with "discard" unless a test asks otherwise.
        form_->Befehle->Frage = [] { return QMessageBox::Discard; };
    }
    void cleanup() { form_.reset(); }

    void doubleClickOnEmptyRoomAddsTheNextLetterWhereClicked() {
        const QPoint p = Frei();
        QTest::mouseDClick(z_, Qt::LeftButton, {}, p);
        QCOMPARE(Knoten(), kKnoten + QStringLiteral("G\n"));
        QCOMPARE(Kanten(), kKanten);
        QVERIFY(QLineF(Mitte(u'G'), p).length() < 2);
        QVERIFY(z_->hasFocus());

        // On a node a double-click adds nothing.
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QCOMPARE(Knoten(), kKnoten + QStringLiteral("G\n"));
    }

    void atTenNodesOneSentenceAndNothingChanges() {
        for (int i = 0; i < 4; ++i) {
            QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei() - QPoint(0, 30 * i));
        }
        QCOMPARE(Knoten(), kKnoten + QStringLiteral("G\nH\nI\nJ\n"));
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei() - QPoint(0, 140));
        QCOMPARE(Knoten(), kKnoten + QStringLiteral("G\nH\nI\nJ\n"));
        QCOMPARE(
            z_->Textzeile(),
            QStringLiteral("Mehr als 10 Knoten passen nicht in die Liste; entferne erst einen."));
    }

    void atHundredEdgesOneSentenceAndNothingChanges() {
        QString kanten;
        for (int i = 0; i < 10; ++i) {
            kanten += kKanten;
        }
        form_->M_Kanten->setPlainText(kanten);
        z_->FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Mitte(u'F')});
        QCOMPARE(Kanten(), kanten);
        QCOMPARE(
            z_->Textzeile(),
            QStringLiteral("Mehr als 100 Kanten passen nicht in die Liste; entferne erst eine."));
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
    }

    // Typing may fill a list up to its limit; a mouse edit past it is refused, since the
    // list would no longer save: the lists and the history stay, and a save still works.
    void aMouseEditKeepsTheListsCharacters() {
        const auto max = static_cast<qsizetype>(eulerkreis::MaxListenzeichen);
        // The edges, lines of 4000 characters, then empty lines: 2 short of the limit.
        QString kanten = kKanten;
        while (max - 2 - kanten.size() > 4000) {
            kanten += QStringLiteral("AB ") + QString(3996, u'x') + u'\n';
        }
        kanten += QString(max - 2 - kanten.size(), u'\n');
        form_->M_Kanten->setPlainText(kanten);
        z_->FolgeSofort();
        // "AF" and its line break need 3.
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QTest::mouseClick(z_, Qt::LeftButton, Qt::ShiftModifier, Mitte(u'F'));
        QCOMPARE(Kanten(), kanten);
        QCOMPARE(z_->Textzeile(), QStringLiteral("Mehr als 65.536 Zeichen passen nicht in die "
                                                 "Liste der Kanten; kürze sie erst."));
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
        const QString pfad = ordner_->filePath(QStringLiteral("voll.euler"));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);

        // One character less, and the edge fills the list to its limit.
        kanten.chop(1);
        form_->M_Kanten->setPlainText(kanten);
        z_->FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Mitte(u'F')});
        QCOMPARE(Kanten().size(), max);
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);

        // A node and its line break need 2.
        const QString knoten = kKnoten + QString(max - 1 - kKnoten.size(), u'\n');
        form_->M_Knoten->setPlainText(knoten);
        z_->FolgeSofort();
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QCOMPARE(Knoten(), knoten);
        QCOMPARE(z_->Textzeile(), QStringLiteral("Mehr als 65.536 Zeichen passen nicht in die "
                                                 "Liste der Knoten; kürze sie erst."));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);
    }

    void dragOntoAnotherNodeAddsAnEdgeAndBackOntoItselfALoop() {
        const QPoint a = Mitte(u'A');
        Ziehe(a, {a + QPoint(20, 0), Mitte(u'F')});
        QCOMPARE(Kanten(), kKanten + QStringLiteral("AF\n"));
        QCOMPARE(Mitte(u'A'), a);  // the node goes back to where it was

        Ziehe(a, {a + QPoint(60, 0), a + QPoint(2, 1)});
        QCOMPARE(Kanten(), kKanten + QStringLiteral("AF\nAA\n"));

        // A drop on empty room adds no edge: it moves the node there.
        Ziehe(a, {a + QPoint(20, 0), Frei()});
        QCOMPARE(Kanten(), kKanten + QStringLiteral("AF\nAA\n"));
        QVERIFY(QLineF(Mitte(u'A'), Frei()).length() < 2);
        QCOMPARE(Knoten(), kKnoten);
    }

    // In an arranged picture a typed letter gets a place no node has.
    void aTypedLetterGetsAFreePlace() {
        Lade(1);  // the house: every node placed
        form_->M_Knoten->setFocus();
        QTest::keyClick(form_->M_Knoten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form_->M_Knoten, QStringLiteral("F"));
        z_->FolgeSofort();
        const auto& lage = z_->Lage();
        for (QChar b : QStringLiteral("ABCDE")) {
            QVERIFY2(QLineF(Mitte(u'F'), Mitte(b)).length() > 3 * lage.Radius,
                     qPrintable(QString(b)));
        }
        // and keeps it.
        const QPoint ort = Mitte(u'F');
        QTest::keyClick(form_->M_Knoten, Qt::Key_Return);
        QTest::keyClicks(form_->M_Knoten, QStringLiteral("G"));
        z_->FolgeSofort();
        QCOMPARE(Mitte(u'F'), ort);
    }

    void aMovedNodeKeepsItsPlaceWhileItsLetterExists() {
        const QPoint ziel = Frei();
        Ziehe(Mitte(u'C'), {Mitte(u'C') + QPoint(20, 0), ziel});
        QVERIFY(QLineF(Mitte(u'C'), ziel).length() < 2);
        // Typing in the lists moves neither it nor the nodes still on the circle, a new
        // letter included.
        const QPoint a = Mitte(u'A');
        TippeAmEnde(form_->M_Kanten, QStringLiteral("CF"));
        TippeAmEnde(form_->M_Knoten, QStringLiteral("G"));
        QVERIFY(Index(u'G') >= 0);
        QVERIFY(QLineF(Mitte(u'C'), ziel).length() < 2);
        QCOMPARE(Mitte(u'A'), a);
        form_->Befehle->AktionZuruecksetzen->trigger();
        QVERIFY(QLineF(Mitte(u'C'), ziel).length() > 20);
    }

    // Each pick removes exactly the lines a user would delete by hand.
    void clickAndDeleteRemovesTheEdgeOrTheNodeWithItsEdges() {
        // The parallel edges BC (lines 5 and 6) are picked each on its own arc.
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(5));
        QCOMPARE(z_->AktuelleAuswahl(), Auswahl::Kante(5));
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Kanten(), QStringLiteral("AB\nAC\nAD\nAE\nBC\nBE\nCE\nDF\nEF\n"));

        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'E'));
        QCOMPARE(z_->AktuelleAuswahl(), Auswahl::Knoten(Index(u'E')));
        Taste(z_, Qt::Key_Backspace);
        QCOMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nF\n"));
        QCOMPARE(Kanten(), QStringLiteral("AB\nAC\nAD\nBC\nDF\n"));
    }

    // While the user walks the graph, a click is a move of the walk: nothing edits the lists.
    void inThePracticeWalkTheMouseAndDeleteEditNothing() {
        z_->BeginneUebung();
        QVERIFY(z_->ImUebungsmodus());
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(10, 10), Mitte(u'B')});
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(5));
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Knoten(), kKnoten);
        QCOMPARE(Kanten(), kKanten);
        z_->BeendeUebung();
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QCOMPARE(Knoten(), kKnoten + QStringLiteral("G\n"));
    }

    void aWrappedEdgeLineIsRemovedAsTheOneLineItIs() {
        form_->M_Kanten->setPlainText(QStringLiteral("AB\nBC ") + QString(60, u'x') +
                                      QStringLiteral(" CD\nCA\n"));
        z_->FolgeSofort();
        // The wrapped line shows as pieces: the drawing has more edges than the list lines.
        QVERIFY(z_->Lage().Kanten.size() > 3);
        const int letzte = static_cast<int>(z_->Lage().Kanten.size()) - 1;
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(letzte));
        QCOMPARE(z_->AktuelleAuswahl(), Auswahl::Kante(letzte));
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Kanten(), QStringLiteral("AB\nBC ") + QString(60, u'x') + QStringLiteral(" CD\n"));
    }

    void undoAndRedoTakeEachStepInBothLists() {
        struct Fall {
            const char* name;
            std::function<void()> schritt;
        };
        const std::vector<Fall> faelle{
            {"new node", [&] { QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei()); }},
            {"new edge",
             [&] {
                 Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Mitte(u'F')});
             }},
            {"remove node",
             [&] {
                 QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'B'));
                 Taste(z_, Qt::Key_Delete);
             }},
        };
        for (const Fall& fall : faelle) {
            form_->M_Knoten->setPlainText(kKnoten);
            form_->M_Kanten->setPlainText(kKanten);
            z_->FolgeSofort();
            fall.schritt();
            const QString knoten = Knoten(), kanten = Kanten();
            QVERIFY2(knoten != kKnoten || kanten != kKanten, fall.name);
            z_->setFocus();
            Taste(z_, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(Knoten() == kKnoten && Kanten() == kKanten, fall.name);
            Taste(z_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(Knoten() == knoten && Kanten() == kanten, fall.name);
            Taste(z_, Qt::Key_Z, Qt::ControlModifier);
            Taste(z_, Qt::Key_Y, Qt::ControlModifier);
            QVERIFY2(Knoten() == knoten && Kanten() == kanten, fall.name);
        }
    }

    // While dragging, the drawing shows what the drop would do: over empty room the node
    // follows with a ghost where it was; over another node it goes back, the line snaps to
    // the target and rings it; back on its own place after leaving it, a loop.
    void aDragShowsWhatTheDropWillDo() {
        using Art = eulerkreis::zeichnung::Ziehvorschau::Art;
        const QPoint a = Mitte(u'A');
        const QPoint f = Mitte(u'F');
        QTest::mousePress(z_, Qt::LeftButton, {}, a);
        QCOMPARE(z_->Inhalt().Ziehen.Was, Art::Keine);  // a click is no drag yet
        QTest::mouseMove(z_, a + QPoint(20, 0));
        QTest::mouseMove(z_, Frei());
        auto v = z_->Inhalt().Ziehen;
        QCOMPARE(v.Was, Art::Verschieben);
        QCOMPARE(v.Von, Index(u'A'));
        QCOMPARE(v.Ursprung.toPoint(), a);
        QVERIFY(QLineF(Mitte(u'A'), Frei()).length() < 2);

        QTest::mouseMove(z_, f + QPoint(3, 2));
        v = z_->Inhalt().Ziehen;
        QCOMPARE(v.Was, Art::Kante);
        QCOMPARE(v.Nach, Index(u'F'));
        QCOMPARE(Mitte(u'A'), a);  // it does not cover its target
        const QImage bild = z_->grab().toImage();
        const QPointF zwischen = (QPointF(a) + QPointF(f)) / 2;  // on the dashed line
        int akzent = 0;
        const QColor farbe = eulerkreis::zeichnung::Farben::Aus(z_->palette()).Akzent;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const QColor c = bild.pixelColor((zwischen + QPointF(dx, dy)).toPoint());
                akzent += std::abs(c.red() - farbe.red()) + std::abs(c.blue() - farbe.blue()) < 60;
            }
        }
        QVERIFY(akzent > 0);

        QTest::mouseMove(z_, a + QPoint(60, 0));
        QTest::mouseMove(z_, a + QPoint(2, 1));
        QCOMPARE(z_->Inhalt().Ziehen.Was, Art::Schleife);
        Taste(z_, Qt::Key_Escape);
        QCOMPARE(z_->Inhalt().Ziehen.Was, Art::Keine);
        QTest::mouseRelease(z_, Qt::LeftButton, {}, a);
        QCOMPARE(Kanten(), kKanten);
    }

    // A node picked, then another Shift+clicked: the edge between them, no drag needed.
    void shiftClickJoinsThePickedNodeToAnother() {
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QTest::mouseClick(z_, Qt::LeftButton, Qt::ShiftModifier, Mitte(u'F'));
        QCOMPARE(Kanten(), kKanten + QStringLiteral("AF\n"));
        QCOMPARE(form_->Befehle->AktionRueckgaengig->text().contains(u"A–F"), true);
        // Without a node picked first, Shift+click only picks.
        QTest::mouseClick(z_, Qt::LeftButton, {}, Frei());
        QTest::mouseClick(z_, Qt::LeftButton, Qt::ShiftModifier, Mitte(u'B'));
        QCOMPARE(Kanten(), kKanten + QStringLiteral("AF\n"));
    }

    // With a node picked, Alt+arrow keys move it (Shift: further); all presses while Alt is
    // held are one step, the next run another.
    void altArrowsMoveTheFocusedNodeOneStepPerRun() {
        auto drueckeMitAlt = [&](int taste, Qt::KeyboardModifiers mod) {
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::AltModifier | mod);
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::AltModifier | mod);
            QApplication::sendEvent(z_, &druck);
            QApplication::sendEvent(z_, &los);
        };
        auto altLos = [&] {
            QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QApplication::sendEvent(z_, &los);
        };
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QVERIFY(z_->hasFocus());
        const QPointF vorher = z_->Lage().ImRaum(z_->Lage().Knoten[Index(u'A')].Mitte);
        for (int i = 0; i < 3; ++i) {
            drueckeMitAlt(Qt::Key_Right, {});
        }
        drueckeMitAlt(Qt::Key_Down, Qt::ShiftModifier);
        altLos();
        const QPointF nachher = z_->Lage().ImRaum(z_->Lage().Knoten[Index(u'A')].Mitte);
        QVERIFY(qAbs(nachher.x() - vorher.x() - 0.03) < 1e-3);
        QVERIFY(qAbs(nachher.y() - vorher.y() - 0.05) < 1e-3);
        QCOMPARE(z_->AktuelleAuswahl(), Auswahl::Knoten(Index(u'A')));
        QCOMPARE(form_->Dokument->Verlauf().count(), 1);
        drueckeMitAlt(Qt::Key_Left, {});  // a new run
        altLos();
        QCOMPARE(form_->Dokument->Verlauf().count(), 2);
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        const QPointF zurueck = z_->Lage().ImRaum(z_->Lage().Knoten[Index(u'A')].Mitte);
        QVERIFY(QLineF(zurueck, vorher).length() < 1e-3);
        QCOMPARE(Kanten(), kKanten);
    }

    // Shift+F10 opens the menu at the focused node, not in the middle of the drawing.
    void shiftF10OpensTheMenuAtTheFocusedNode() {
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'F'));
        QPoint wo;
        auto verbindung =
            connect(form_->Werkbank, &eulerkreis::dokument::Werkbank::KontextmenueVerlangt, this,
                    [&](QPoint, QPointF punkt) { wo = punkt.toPoint(); });
        Taste(z_, Qt::Key_F10, Qt::ShiftModifier);
        disconnect(verbindung);
        QVERIFY(QLineF(wo, Mitte(u'F')).length() < 2 * z_->Lage().Radius);
        for (QMenu* m : form_->findChildren<QMenu*>()) {
            m->close();
        }
    }

    void escapeCallsADragOff() {
        const QPoint a = Mitte(u'A');
        QTest::mousePress(z_, Qt::LeftButton, {}, a);
        QTest::mouseMove(z_, a + QPoint(20, 0));
        QTest::mouseMove(z_, Frei());
        QVERIFY(QLineF(Mitte(u'A'), Frei()).length() < 2);  // it follows the pointer
        Taste(z_, Qt::Key_Escape);
        QTest::mouseRelease(z_, Qt::LeftButton, {}, Frei());
        QCOMPARE(Mitte(u'A'), a);
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
    }

    void undoOfAMoveRestoresThePlace() {
        const QPoint vorher = Mitte(u'D');
        Ziehe(vorher, {vorher + QPoint(20, 0), Frei()});
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Mitte(u'D'), vorher);
    }

    // One history: typing and the drawing's steps are taken back in the order they
    // happened, from the drawing and from a list alike, and done again the same way.
    void undoWalksTypingAndDrawingStepsInOrder() {
        const QPoint vorher = Mitte(u'D');
        Ziehe(vorher, {vorher + QPoint(20, 0), Frei()});
        const QPoint nachher = Mitte(u'D');
        TippeAmEnde(form_->M_Kanten, QStringLiteral("GA"));
        const QString getippt = Kanten();
        QCOMPARE(form_->Befehle->AktionRueckgaengig->text(),
                 QStringLiteral("Rückgängig: Tippen in der Liste der Kanten"));

        QTest::mouseClick(z_, Qt::LeftButton, {}, Frei());
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Kanten(), kKanten);
        z_->FolgeSofort();
        QCOMPARE(Mitte(u'D'), nachher);
        QCOMPARE(form_->Befehle->AktionRueckgaengig->text(),
                 QStringLiteral("Rückgängig: Knoten D verschieben"));
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Mitte(u'D'), vorher);
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());

        form_->M_Knoten->setFocus();
        Taste(form_->M_Knoten, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        z_->FolgeSofort();
        QCOMPARE(Mitte(u'D'), nachher);
        QCOMPARE(Kanten(), kKanten);
        Taste(form_->M_Knoten, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Kanten(), getippt);
        QVERIFY(!form_->Befehle->AktionWiederholen->isEnabled());
    }

    // A step that changed both lists is one step, wherever Ctrl+Z is pressed.
    void aStepOfBothListsIsUndoneWholeFromAList() {
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'F'));
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nE\n"));
        form_->M_Knoten->setFocus();
        Taste(form_->M_Knoten, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Knoten(), kKnoten);
        QCOMPARE(Kanten(), kKanten);
    }

    // The list's own context menu offers the one history's steps, named.
    void theListsMenuUndoesTheDocumentsLastStep() {
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Mitte(u'F')});
        QCOMPARE(Kanten(), kKanten + QStringLiteral("AF\n"));
        QMenu* menue = nullptr;
        QTimer::singleShot(0, this, [&] {
            menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menue);
            QAction* zurueck = nullptr;
            for (QAction* a : menue->actions()) {
                if (a->text().startsWith(QStringLiteral("Rückgängig"))) {
                    zurueck = a;
                }
            }
            QVERIFY(zurueck);
            QCOMPARE(zurueck->text(), QStringLiteral("Rückgängig: Kante A–F hinzufügen"));
            menue->close();
            zurueck->trigger();
        });
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            form_->M_Knoten->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(form_->M_Knoten->viewport(), &e);
        QTRY_VERIFY(menue);
        QTRY_COMPARE(Kanten(), kKanten);
    }

    // New, open, an example and a dropped file each replace the graph: with changes not
    // saved they ask first, and "Abbrechen" keeps the graph and its history.
    void replacingTheGraphAsksFirst() {
        const QString datei = Datei(QStringLiteral("k.euler"), "[Knoten]\nA\n[Kanten]\nAA\n");
        TippeAmEnde(form_->M_Kanten, QStringLiteral("AA"));
        const QString getippt = Kanten();
        int gefragt = 0;
        form_->Befehle->Frage = [&] {
            ++gefragt;
            return QMessageBox::Cancel;
        };
        const std::vector<std::pair<const char*, std::function<void()>>> wege{
            {"Ctrl+N", [&] { Taste(form_->M_Kanten, Qt::Key_N, Qt::ControlModifier); }},
            {"Ctrl+O", [&] { Taste(form_->M_Kanten, Qt::Key_O, Qt::ControlModifier); }},
            {"example", [&] { form_->Befehle->LadeBeispiel(1); }},
            {"drop", [&] { form_->Befehle->Oeffne(datei); }},
        };
        for (const auto& [name, weg] : wege) {
            const int vorher = gefragt;
            weg();
            QVERIFY2(gefragt == vorher + 1, name);
            QVERIFY2(Kanten() == getippt, name);
        }
        Taste(form_->M_Kanten, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Kanten(), kKanten);

        // "Verwerfen" replaces it, with a history of its own.
        form_->Befehle->Frage = [] { return QMessageBox::Discard; };
        QVERIFY(!form_->Befehle->Oeffne(datei));
        QCOMPARE(Kanten(), QStringLiteral("AA\n"));
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
        QCOMPARE(form_->windowTitle(), QStringLiteral("k.euler[*] – Eulerkreis"));
    }

    // An example is a new document without a file: saving asks for a name and never
    // writes into the file that was open.
    void anExampleIsUnbenanntAndNeverSavedOverTheOpenFile() {
        const QByteArray haus = "[Knoten]\nA\nB\n[Kanten]\nAB\n";
        const QString datei = Datei(QStringLiteral("haus.euler"), haus);
        QVERIFY(!form_->Befehle->Oeffne(datei));
        QVERIFY(form_->Befehle->LadeBeispiel(2));
        QCOMPARE(form_->windowTitle(), QStringLiteral("Unbenannt[*] – Eulerkreis"));
        QVERIFY(!form_->isWindowModified());
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QVERIFY(form_->isWindowModified());
        bool dialog = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog = true;
                d->reject();
            }
        });
        Taste(z_, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialog);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), haus);
    }

    // A click on empty room gives the drawing the keys: Ctrl+C copies its picture, not the
    // list's text.
    void aClickOnEmptyRoomGivesTheDrawingTheKeys() {
        form_->M_Knoten->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(z_, Qt::LeftButton, {}, Frei());
        QVERIFY(z_->hasFocus());
        Taste(z_, Qt::Key_C, Qt::ControlModifier);
        QTRY_VERIFY(!QGuiApplication::clipboard()->image().isNull());
    }

    // A pick of the practice walk is no pick for editing, and a new graph drops the pick.
    void noPickOutlivesThePracticeWalkOrTheGraph() {
        z_->BeginneUebung();
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(0));
        QVERIFY(!z_->AktuelleAuswahl().Leer());
        z_->BeendeUebung();
        QVERIFY(z_->AktuelleAuswahl().Leer());
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Knoten(), kKnoten);
        QCOMPARE(Kanten(), kKanten);

        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(0));
        QVERIFY(!z_->AktuelleAuswahl().Leer());
        Lade(1);
        QVERIFY(z_->AktuelleAuswahl().Leer());
    }

    void aSavedFileOpensAgainAsItWas() {
        Lade(1);
        Ziehe(Mitte(u'E'), {Mitte(u'E') + QPoint(20, 0), Frei()});
        form_->M_Kanten->setPlainText(Kanten() + QStringLiteral("EÄ über die Brücke 🌉\n"));
        const QString pfad = ordner_->filePath(QStringLiteral("haus.euler"));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);
        const QString knoten = Knoten(), kanten = Kanten();
        const auto orte = form_->Dokument->Platziert();

        auto neu = std::make_unique<TForm1>();
        QCOMPARE(eulerkreis::dokument::Oeffne(*neu->Dokument, pfad), std::nullopt);
        QCOMPARE(neu->M_Knoten->toPlainText(), knoten);
        QCOMPARE(neu->M_Kanten->toPlainText(), kanten);
        QVERIFY(neu->Dokument->Platziert() == orte);
        QCOMPARE(neu->windowTitle(), QStringLiteral("haus.euler[*] – Eulerkreis"));
        QVERIFY(!neu->isWindowModified());
    }

    // What the hand wrote stays: the comments of an opened file are written back where
    // they stood.
    // Undo back to the content saved clears the asterisk, for a move as for typing.
    void undoBackToTheSavedContentClearsTheAsterisk() {
        const QString pfad =
            Datei(QStringLiteral("h.euler"), "[Knoten]\nA\nB\nC\n[Kanten]\nAB\nBC\n");
        QVERIFY(!form_->Befehle->Oeffne(pfad));
        z_->FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Frei()});
        QVERIFY(form_->isWindowModified());
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!form_->isWindowModified());
        TippeAmEnde(form_->M_Kanten, QStringLiteral("CA"));
        QVERIFY(form_->isWindowModified());
        Taste(form_->M_Kanten, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!form_->isWindowModified());
    }

    void theFilesCommentsSurviveASave() {
        const QByteArray haus =
            "# Das Haus vom Nikolaus\n[Knoten]\nA\nB\n\n# Die Kanten\n"
            "[Kanten]\nAB\n";
        const QString pfad = Datei(QStringLiteral("haus.euler"), haus);
        QVERIFY(!form_->Befehle->Oeffne(pfad));
        z_->FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Frei()});
        QVERIFY(form_->isWindowModified());
        QVERIFY(!form_->Befehle->Speichere());
        QVERIFY(!form_->isWindowModified());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray geschrieben = f.readAll();
        QVERIFY(geschrieben.startsWith("# Das Haus vom Nikolaus\n[Knoten]\nA\nB\n"));
        QVERIFY(geschrieben.contains("\n# Die Kanten\n[Kanten]\nAB\n"));
        QVERIFY(!geschrieben.contains("# Eulerkreis:"));
    }

    void handWrittenFilesOpen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("knoten");
        QTest::addColumn<QString>("kanten");
        QTest::newRow("only the two lists")
            << QByteArray("[Knoten]\nA\nB\n[Kanten]\nAB\nBA\n") << "A\nB\n"
            << "AB\nBA\n";
        QTest::newRow("CRLF and a byte order mark")
            << QByteArray("\xEF\xBB\xBF[Kanten]\r\nAB Weg\r\n\r\n[Knoten]\r\nA\r\nB\r\n")
            << "A\nB\n"
            << "AB Weg\n";
        QTest::newRow("umlauts and emoji")
            << QByteArray("[Knoten]\nÄ Ärger 😀\n[Kanten]\nÄÄ\n") << "Ä Ärger 😀\n"
            << "ÄÄ\n";
    }
    void handWrittenFilesOpen() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, knoten);
        QFETCH(QString, kanten);
        QCOMPARE(
            eulerkreis::dokument::Oeffne(*form_->Dokument, Datei(QStringLiteral("h.euler"), datei)),
            std::nullopt);
        QCOMPARE(Knoten(), knoten);
        QCOMPARE(Kanten(), kanten);
    }

    void aBadFileSaysWhyAndLeavesTheLists_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("satz");
        QTest::newRow("not UTF-8") << QByteArray("[Knoten]\nA\n\xFF\n[Kanten]\n")
                                   << "Zeile 3 ist nicht in UTF-8 geschrieben.";
        QTest::newRow("NUL") << QByteArray("[Knoten]\nA\0\n[Kanten]\n", 19)
                             << "Zeile 2 enthält ein Nullzeichen.";
        QTest::newRow("no section") << QByteArray("A\n") << "Zeile 1 steht vor der ersten";
        QTest::newRow("missing section")
            << QByteArray("[Knoten]\nA\n") << "In der Datei fehlt die Abteilung [Kanten].";
        QTest::newRow("unknown section") << QByteArray("[Knoten]\n[Wege]\n[Kanten]\n")
                                         << "Zeile 2 nennt die unbekannte Abteilung";
        QTest::newRow("larger than a file may be")
            << QByteArray("[Knoten]\n[Kanten]\n") + QByteArray(MaxDateigroesse, '#')
            << "Die Datei ist größer als 640 KiB.";
        QTest::newRow("a line longer than the list's")
            << QByteArray("[Knoten]\n[Kanten]\n") + QByteArray(Listenfeld::MaxZeilenlaenge + 1, 'A')
            << "Zeile 3 ist länger als 4096 Zeichen";
    }
    void aBadFileSaysWhyAndLeavesTheLists() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, satz);
        const auto fehler = eulerkreis::dokument::Oeffne(
            *form_->Dokument, Datei(QStringLiteral("kaputt.euler"), datei));
        QVERIFY(fehler);
        QVERIFY2(fehler->startsWith(QStringLiteral("„kaputt.euler“")), qPrintable(*fehler));
        QVERIFY2(fehler->contains(satz), qPrintable(*fehler));
        QCOMPARE(Knoten(), kKnoten);
        QCOMPARE(Kanten(), kKanten);
        QCOMPARE(form_->windowTitle(), QStringLiteral("Eulerkreis"));
    }

    void aMissingFileAndAFailedSaveSaySo() {
        auto fehler = eulerkreis::dokument::Oeffne(
            *form_->Dokument, ordner_->filePath(QStringLiteral("fehlt.euler")));
        QVERIFY(fehler && fehler->contains(QStringLiteral("Die Datei gibt es nicht (mehr).")));
        const QString alt = Datei(QStringLiteral("alt.euler"), "[Knoten]\nA\n[Kanten]\n");
        // A save into a folder that does not exist fails and writes nothing.
        fehler = eulerkreis::dokument::Speichere(
            *form_->Dokument, ordner_->filePath(QStringLiteral("nichtda/x.euler")));
        QVERIFY(fehler && fehler->contains(QStringLiteral("nicht speichern")));
        QCOMPARE(QDir(ordner_->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("alt.euler")});
        Q_UNUSED(alt);
    }

    // A file holds the lists as typed: lists that do not read as a graph yet open, and a
    // click says what it says for the typed lists, at the line shown.
    void aFileWhoseListsDoNotReadYetOpens_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("kanten");
        QTest::addColumn<QString>("satz");
        QTest::newRow("one letter edge")
            << QByteArray("[Knoten]\nA\n[Kanten]\nAB\nA\n") << "AB\nA\n"
            << "Zeile 2: Kante mit nur einem Knoten.";
        QTest::newRow("eleven nodes")
            << QByteArray("[Kanten]\n[Knoten]\nA\nB\nC\nD\nE\nF\nG\nH\nI\nJ\nK\n") << ""
            << "Zeile 11: mehr als 10 Knoten.";
        // The reader and the window take U+2029 as a line break alike: twelve lines.
        QTest::newRow("paragraph separators")
            << QByteArray(
                   "[Knoten]\nA\u2029B\u2029C\u2029D\u2029E\u2029F\u2029G\u2029H\u2029I"
                   "\u2029J\u2029K\u2029L\n[Kanten]\n")
            << ""
            << "Zeile 11: mehr als 10 Knoten.";
        // A and U+0308 is Ä in the file as in the window.
        QTest::newRow("combining mark")
            << QByteArray("[Knoten]\nA\n[Kanten]\nA\u0308\n") << QStringLiteral("A\u0308\n")
            << "Zeile 1: Kante mit nur einem Knoten.";
    }
    void aFileWhoseListsDoNotReadYetOpens() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, kanten);
        QFETCH(QString, satz);
        const QString pfad = Datei(QStringLiteral("roh.euler"), datei);
        QCOMPARE(form_->Befehle->Oeffne(pfad), std::nullopt);
        QCOMPARE(Kanten(), kanten);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->T_Ausgabe->text(), satz);
        // Saved unchanged, it opens to the same lists again.
        const QString knoten = Knoten();
        QCOMPARE(form_->Befehle->SpeichereUnter(ordner_->filePath(QStringLiteral("neu.euler"))),
                 std::nullopt);
        QCOMPARE(form_->Befehle->Oeffne(ordner_->filePath(QStringLiteral("neu.euler"))),
                 std::nullopt);
        QCOMPARE(Knoten(), knoten);
        QCOMPARE(Kanten(), kanten);
    }

    // Ctrl+S onto a full disk: the message names the file and the reason, the asterisk
    // stays, the old file is as it was. Run by tests/dokument/volle_platte.sh on a tmpfs of
    // 16 KiB; skipped without one (and that run fails on a skip).
    void aSaveOntoAFullDiskKeepsTheAsteriskAndSaysWhy() {
        const QByteArray ort = qgetenv("EULERKREIS_VOLLE_PLATTE");
        if (ort.isEmpty()) {
            QSKIP("no small file system: run through volle_platte.sh");
        }
        const QString pfad =
            QDir(QString::fromLocal8Bit(ort)).filePath(QStringLiteral("haus.euler"));
        QCOMPARE(form_->Befehle->SpeichereUnter(pfad), std::nullopt);
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray alt = datei.readAll();
        datei.close();
        // About 28 KiB of edge lines, pasted: well within a list, beyond the disk.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("AB über die Brücke und weiter bis zum Fluss\n").repeated(600));
        form_->M_Kanten->setFocus();
        QTest::keyClick(form_->M_Kanten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(form_->M_Kanten, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form_->isWindowModified());
        QString gezeigt;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    gezeigt = box->text();
                    box->accept();
                }
            }
        });
        QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(gezeigt.startsWith(QStringLiteral("„haus.euler“ lässt sich nicht speichern: "
                                                   "Das Laufwerk ist voll.")),
                 qPrintable(gezeigt));
        QVERIFY(form_->isWindowModified());
        QVERIFY(form_->windowHandle()->title().startsWith(QStringLiteral("haus.euler*")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), alt);
    }

    // Only regular files are opened or replaced; a FIFO would block the window for ever.
    void aFifoOrAFolderIsRefusedAtOnce() {
        const QString fifo = ordner_->filePath(QStringLiteral("rohr.euler"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer uhr;
        uhr.start();
        auto fehler = eulerkreis::dokument::Oeffne(*form_->Dokument, fifo);
        QVERIFY(fehler && fehler->contains(QStringLiteral("keine gewöhnliche Datei")));
        // A dropped one, too.
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(fifo)});
        QDragEnterEvent hinein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &hinein);
        QDropEvent fallen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QString gezeigt;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    gezeigt = box->text();
                    box->accept();
                }
            }
        });
        QApplication::sendEvent(form_.get(), &fallen);
        QVERIFY2(gezeigt.contains(QStringLiteral("keine gewöhnliche Datei")), qPrintable(gezeigt));
        QVERIFY(uhr.elapsed() < 5000);
        QCOMPARE(Knoten(), kKnoten);

        Lade(0);
        fehler = eulerkreis::dokument::Speichere(*form_->Dokument, fifo);
        QVERIFY(fehler && fehler->contains(QStringLiteral("keine gewöhnliche Datei")));
        QFileInfo info(fifo);
        QVERIFY(!info.isFile());  // still the FIFO
        QVERIFY(QDir(ordner_->path()).mkdir(QStringLiteral("ordner.euler")));
        fehler = eulerkreis::dokument::Oeffne(*form_->Dokument,
                                              ordner_->filePath(QStringLiteral("ordner.euler")));
        QVERIFY(fehler && fehler->contains(QStringLiteral("Ordner")));
        fehler = eulerkreis::dokument::Speichere(*form_->Dokument,
                                                 ordner_->filePath(QStringLiteral("ordner.euler")));
        QVERIFY(fehler && fehler->contains(QStringLiteral("Ordner")));
    }

    // Another program changed the file since it was opened: Ctrl+S asks before it
    // overwrites, and keeps the other program's file when told so.
    void aFileChangedOnDiskIsNotOverwrittenWithoutAsking() {
        const QString pfad = Datei(QStringLiteral("geteilt.euler"), "[Knoten]\nA\n[Kanten]\n");
        QCOMPARE(form_->Befehle->Oeffne(pfad), std::nullopt);
        int gefragt = 0;
        bool antwort = false;
        form_->Befehle->FrageUeberschreiben = [&](const QString& name) {
            ++gefragt;
            [&] { QCOMPARE(name, QStringLiteral("geteilt.euler")); }();
            return antwort;
        };
        TippeAmEnde(form_->M_Knoten, QStringLiteral("B"));
        QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(gefragt, 0);  // unchanged on disk: saved without a question
        // The same size, the same second: only the content differs.
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray anders = f.readAll();
        f.close();
        const QDateTime zeit = QFileInfo(pfad).lastModified();
        anders.replace("[Knoten]\nA\nB", "[Knoten]\nX\nY");
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(anders), qint64(anders.size()));
        f.close();
        // The time set back once the file is closed: the flush on close moves it on.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(zeit, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(QFileInfo(pfad).lastModified(), zeit);
        QCOMPARE(QFileInfo(pfad).size(), qint64(anders.size()));
        TippeAmEnde(form_->M_Knoten, QStringLiteral("C"));
        QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(gefragt, 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), anders);  // kept
        f.close();
        QVERIFY(form_->isWindowModified());
        antwort = true;
        QTest::keyClick(form_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(gefragt, 2);
        QVERIFY(!form_->isWindowModified());
    }

    // An input method's commit of 1 MiB is refused whole, as a paste of it is, at once;
    // one that fits comes in with its line breaks read as the core reads them.
    void anInputMethodCommitKeepsTheLimits() {
        Listenfeld* liste = form_->M_Kanten;
        liste->setFocus();
        const QString vorher = Kanten();
        QElapsedTimer uhr;
        uhr.start();
        QInputMethodEvent gross;
        gross.setCommitString(QString(1024 * 1024, u'A'));
        QApplication::sendEvent(liste, &gross);
        QVERIFY2(uhr.elapsed() < 100, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(Kanten(), vorher);
        QCOMPARE(form_->T_Ausgabe->text(),
                 QStringLiteral("Nicht eingefügt: zu groß für die Liste."));
        liste->moveCursor(QTextCursor::End);
        QInputMethodEvent klein;
        klein.setCommitString(QStringLiteral("AB\u2029BA\u0085"));
        QApplication::sendEvent(liste, &klein);
        QCOMPARE(Kanten(), vorher + QStringLiteral("AB\nBA\n"));
    }

    // Typing keeps a line within what a list's line holds, and a list within its size.
    void typingKeepsTheLimits() {
        Listenfeld* liste = form_->M_Kanten;
        liste->setPlainText(QString(Listenfeld::MaxZeilenlaenge - 1, u'A'));
        liste->setFocus();
        liste->moveCursor(QTextCursor::End);
        QTest::keyClicks(liste, QStringLiteral("BC"));
        QCOMPARE(liste->toPlainText().size(), Listenfeld::MaxZeilenlaenge);
        QCOMPARE(form_->T_Ausgabe->text(),
                 QStringLiteral("Nicht eingefügt: zu groß für die Liste."));
        QTest::keyClick(liste, Qt::Key_Return);  // a new line has room
        QTest::keyClicks(liste, QStringLiteral("D"));
        QVERIFY(liste->toPlainText().endsWith(QStringLiteral("B\nD")));
        liste->setPlainText(QStringLiteral("A\n").repeated(Listenfeld::MaxZeichen / 2));
        liste->moveCursor(QTextCursor::End);
        QTest::keyClicks(liste, QStringLiteral("X"));
        QCOMPARE(liste->toPlainText().size(), Listenfeld::MaxZeichen);
    }

    // A message quotes a refused header short and safe: its box stays on the screen, and
    // a U+202E in the file does not turn the program's sentence around.
    void aMessageQuotesShortAndSafe() {
        const QByteArray kopf = "[\u202E" + QByteArray(63 * 1024, 'x') + "\n";
        const auto fehler = eulerkreis::dokument::Oeffne(
            *form_->Dokument, Datei(QStringLiteral("lang.euler"), "[Knoten]\n" + kopf));
        QVERIFY(fehler);
        QVERIFY2(fehler->size() < 200, qPrintable(*fehler));
        QVERIFY(!fehler->contains(QChar(0x202E)));
        QVERIFY(fehler->contains(QStringLiteral("x…“; bekannt sind")));
    }

    // A file's name is shown as it is: its "[*]" kept, a control character as a sign.
    void theTitleShowsTheNameAsItIs() {
        const QString pfad = Datei(QStringLiteral("x[*]y\n.euler"), "[Knoten]\n[Kanten]\n");
        QCOMPARE(form_->Befehle->Oeffne(pfad), std::nullopt);
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("x[*]y\u240A.euler – Eulerkreis"));
        TippeAmEnde(form_->M_Knoten, QStringLiteral("A"));
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("x[*]y\u240A.euler* – Eulerkreis"));
    }

    void theTitleNamesTheDocumentOnlyOnceItIsUsed() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Eulerkreis"));
        int gefragt = 0;
        form_->Befehle->Frage = [&] {
            ++gefragt;
            return QMessageBox::Cancel;
        };
        QTest::keyClicks(form_->M_Knoten, QStringLiteral("X"));  // typing alone is no use
        QCOMPARE(form_->windowTitle(), QStringLiteral("Eulerkreis"));
        QVERIFY(form_->close());
        QCOMPARE(gefragt, 0);
        form_->show();

        // A command that changes nothing is no use either.
        form_->Befehle->AktionZuruecksetzen->trigger();
        QCOMPARE(form_->windowTitle(), QStringLiteral("Eulerkreis"));
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QCOMPARE(form_->windowTitle(), QStringLiteral("Unbenannt[*] – Eulerkreis"));
        QVERIFY(form_->isWindowModified());
        QVERIFY(!form_->close());  // cancelled
        QCOMPARE(gefragt, 1);

        const QString pfad = ordner_->filePath(QStringLiteral("neu.euler"));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);
        QCOMPARE(form_->windowTitle(), QStringLiteral("neu.euler[*] – Eulerkreis"));
        QVERIFY(!form_->isWindowModified());
        QVERIFY(form_->close());
        QCOMPARE(gefragt, 1);
        form_->show();

        // A change after saving, and typing back what was saved.
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("A"));
        QVERIFY(form_->isWindowModified());
        QTest::keyClick(form_->M_Kanten, Qt::Key_Backspace);
        QVERIFY(!form_->isWindowModified());

        form_->Befehle->Frage = [&] {
            ++gefragt;
            return QMessageBox::Save;
        };
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("AB"));
        QVERIFY(form_->close());
        QCOMPARE(gefragt, 2);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("AB\n"));
    }

    // The real question, answered by a click on its German button.
    void closingAsksInGerman() {
        form_->Befehle->Frage = [&] { return eulerkreis::ui::Befehle::FrageUngespeichert(*form_); };
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QStringList knoepfe;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QAbstractButton* k : frage->buttons()) {
                knoepfe << k->text();
            }
            frage->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!form_->close());
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Speichern"),
                                       QStringLiteral("Verwerfen")}));
        form_->Befehle->Frage = [] { return QMessageBox::Discard; };
    }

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
        QCOMPARE(beispiele->actions().size(), qsizetype(eulerkreis::Beispiele().size()));
        beispiele->actions()[1]->trigger();  // das Haus vom Nikolaus
        QCOMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nE\n"));
        // The roof's tip lies above the house.
        QVERIFY(Mitte(u'E').y() < Mitte(u'C').y() && Mitte(u'C').y() < Mitte(u'A').y());
    }

    // Ctrl+O is the window's: it asks for a file from a list at the designed size too.
    // With a node picked (by Tab or a click), the menu adds an edge from it, as a drag does.
    void thePickedNodesMenuAddsAnEdgeWithoutTheMouse() {
        z_->SetzeAuswahl(Auswahl::Knoten(Index(u'D')));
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
        z_->SetzeAuswahl({});
        std::unique_ptr<QMenu> ohne(form_->Befehle->Kontextmenue(QPointF(Frei())));
        for (QAction* a : ohne->actions()) {
            QVERIFY(!a->text().startsWith(u"Neue Kante"));
        }
    }

    void openIsAWindowWideShortcut() {
        form_->resize(268, 327);
        QTRY_VERIFY(!z_->isVisible());
        form_->M_Kanten->setFocus();
        QString gezeigt;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            gezeigt =
                QString::fromLatin1(QApplication::activeModalWidget()->metaObject()->className());
            QApplication::activeModalWidget()->close();
        });
        Taste(form_->M_Kanten, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(gezeigt, QStringLiteral("QFileDialog"));
        QCOMPARE(Knoten(), kKnoten);
    }

    void aDroppedFileOpens() {
        const QString pfad = Datei(QStringLiteral("gezogen.euler"), "[Knoten]\nQ\n[Kanten]\nQQ\n");
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(pfad)});
        const QPoint mitte = form_->rect().center();
        QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &hinein);
        QVERIFY(hinein.isAccepted());
        QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &fallen);
        QCOMPARE(Knoten(), QStringLiteral("Q\n"));
        QCOMPARE(form_->windowTitle(), QStringLiteral("gezogen.euler[*] – Eulerkreis"));

        // Over a list too, where the list would otherwise paste the file's path.
        daten.setText(pfad);
        QWidget* liste = form_->M_Kanten->viewport();
        form_->M_Knoten->setPlainText(kKnoten);
        QDragEnterEvent ueberListe(liste->rect().center(), Qt::CopyAction, &daten, Qt::LeftButton,
                                   {});
        QApplication::sendEvent(liste, &ueberListe);
        QVERIFY(ueberListe.isAccepted());
        QDropEvent inListe(QPointF(liste->rect().center()), Qt::CopyAction, &daten, Qt::LeftButton,
                           {});
        QApplication::sendEvent(liste, &inListe);
        QCOMPARE(Knoten(), QStringLiteral("Q\n"));
        QCOMPARE(Kanten(), QStringLiteral("QQ\n"));

        QMimeData text;
        text.setText(QStringLiteral("AB"));  // text is for the lists, not the window
        QDragEnterEvent kein(mitte, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(form_.get(), &kein);
        QVERIFY(!kein.isAccepted());
        // and a list still takes it.
        QWidget* knotenliste = form_->M_Knoten->viewport();
        const QPoint oben(5, 5);
        QDragEnterEvent textHinein(oben, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(knotenliste, &textHinein);
        QDropEvent textFallen(QPointF(oben), Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(knotenliste, &textFallen);
        QVERIFY2(Knoten().contains(QStringLiteral("AB")), qPrintable(Knoten()));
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

    // F11 shows the widened window full screen, and again as it was.
    // Ctrl+Plus makes the drawing, its text line and its bar larger, the form keeps its
    // 8 points; Ctrl+Minus and Ctrl+0 go back. Nothing of it acts at the designed size.
    void ctrlPlusZoomsTheDrawingTextLineAndBarButNotTheForm() {
        // A projector's window: room enough that the larger bar leaves the drawing its size.
        form_->resize(1000, 700);
        QTest::qWait(50);
        auto* leiste = form_->findChild<QWidget*>(QStringLiteral("Ablaufleiste"));
        auto* textzeile = z_->findChild<QLabel*>(QStringLiteral("Textzeile"));
        QVERIFY(leiste && textzeile);
        const double radius = z_->Lage().Radius;
        const double strich = z_->Lage().Strich;
        const qreal punkte = textzeile->font().pointSizeF();
        const qreal leistenpunkte = leiste->font().pointSizeF();
        z_->setFocus();
        Taste(z_, Qt::Key_Plus, Qt::ControlModifier);
        Taste(form_->M_Knoten, Qt::Key_Plus, Qt::ControlModifier);  // window-wide
        QCOMPARE(z_->Zoom(), 1.5);
        QVERIFY(z_->Lage().Strich > 1.3 * strich);  // the text line took a little room
        QVERIFY(z_->Lage().Radius >= radius);
        QCOMPARE(textzeile->font().pointSizeF(), 1.5 * punkte);
        QCOMPARE(leiste->font().pointSizeF(), 1.5 * leistenpunkte);
        QCOMPARE(form_->Button1->font().pointSize(), 8);
        QCOMPARE(form_->M_Knoten->font().pointSize(), 8);
        QVERIFY(leiste->geometry().bottom() < form_->height());
        Taste(z_, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(z_->Zoom(), 1.25);
        Taste(z_, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(z_->Zoom(), 1.0);
        QCOMPARE(z_->Lage().Radius, radius);
        QCOMPARE(textzeile->font().pointSizeF(), punkte);
        form_->resize(300, form_->height());  // narrower than the drawing needs
        QVERIFY(!z_->isVisible());
        Taste(form_->M_Knoten, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(z_->Zoom(), 1.0);
    }

    // "Prüfe" and the search bring rows into the bar: the drawing keeps its size and every
    // node its place, and so it does when the rows go.
    void theDrawingStaysWhereItIsWhenTheBarChanges() {
        const QRect rahmen = z_->geometry();
        std::vector<QPointF> orte;
        for (const auto& k : z_->Lage().Knoten) {
            orte.push_back(k.Mitte);
        }
        auto gleich = [&] {
            QCOMPARE(z_->geometry(), rahmen);
            for (std::size_t i = 0; i < orte.size(); ++i) {
                QCOMPARE(z_->Lage().Knoten[i].Mitte, orte[i]);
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
        const auto& ablauf = z_->Wiedergegeben().Ablauf();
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

    void f11ShowsTheWindowFullScreenAndBack() {
        Taste(z_, Qt::Key_F11);
        QVERIFY(form_->windowState() & Qt::WindowFullScreen);
        Taste(z_, Qt::Key_F11);
        QVERIFY(!(form_->windowState() & Qt::WindowFullScreen));
    }

    // Ctrl+P shows the print's preview: one page, the drawing and its solution.
    void ctrlPShowsThePrintPreview() {
        int seiten = -1;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (d) {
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
    }

    // A worksheet of the window's graph and four ticked examples: the tasks two to a page,
    // then the solutions three to a page.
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
        form_->Befehle->Arbeitsblatt(pdf);
        QCOMPARE(gezeigt.value(0), eulerkreis::ui::texte::GraphImFenster());
        QCOMPARE(gezeigt.size(), int(eulerkreis::Beispiele().size()) + 1);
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
        QVERIFY(!form_->Befehle->Oeffne(datei));
        QCOMPARE(vorgeschlagen(png), ordner_->filePath(QStringLiteral("haus.png")));
        QCOMPARE(vorgeschlagen(eulerkreis::ui::texte::SvgExport()),
                 ordner_->filePath(QStringLiteral("haus.svg")));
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
};

QTEST_MAIN(WerkbankTest)
#include "werkbank_test.moc"
