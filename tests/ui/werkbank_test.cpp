// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window as a workbench, driven by mouse and keys on the places the drawing's
// layout reports: nodes and edges drawn, picked, removed and moved, and the one history of
// typing and mouse edits.
#include "tests/ui/werkbankprobe.h"
#include "zeichnung/widgets/zugang.h"

class WerkbankTest : public Werkbankprobe {
    Q_OBJECT

private Q_SLOTS:
    void init() { Beginne(); }
    void cleanup() { Ende(); }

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
            z_->Szene().Textzeile(),
            QStringLiteral("Mehr als 10 Knoten passen nicht in die Liste. Entferne erst einen."));
    }

    void atHundredEdgesOneSentenceAndNothingChanges() {
        QString kanten;
        for (int i = 0; i < 10; ++i) {
            kanten += kKanten;
        }
        form_->M_Kanten->setPlainText(kanten);
        z_->Szene().FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Mitte(u'F')});
        QCOMPARE(Kanten(), kanten);
        QCOMPARE(
            z_->Szene().Textzeile(),
            QStringLiteral("Mehr als 100 Kanten passen nicht in die Liste. Entferne erst eine."));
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
        z_->Szene().FolgeSofort();
        // "AF" and its line break need 3.
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QTest::mouseClick(z_, Qt::LeftButton, Qt::ShiftModifier, Mitte(u'F'));
        QCOMPARE(Kanten(), kanten);
        QCOMPARE(z_->Szene().Textzeile(),
                 QStringLiteral("Mehr als 65.536 Zeichen passen nicht in die "
                                "Liste der Kanten. Kürze sie erst."));
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
        const QString pfad = ordner_->filePath(QStringLiteral("voll.euler"));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);

        // One character less, and the edge fills the list to its limit.
        kanten.chop(1);
        form_->M_Kanten->setPlainText(kanten);
        z_->Szene().FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Mitte(u'F')});
        QCOMPARE(Kanten().size(), max);
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);

        // A node and its line break need 2.
        const QString knoten = kKnoten + QString(max - 1 - kKnoten.size(), u'\n');
        form_->M_Knoten->setPlainText(knoten);
        z_->Szene().FolgeSofort();
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QCOMPARE(Knoten(), knoten);
        QCOMPARE(z_->Szene().Textzeile(),
                 QStringLiteral("Mehr als 65.536 Zeichen passen nicht in die "
                                "Liste der Knoten. Kürze sie erst."));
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

    // The line keeps the drag's way, from the letter dragged to the one dropped on: with
    // one-way streets it is the arrow's way.
    void aDragMakesTheLineFromTheDraggedLetterToTheTarget() {
        QVERIFY(form_->Dokument->SetzePfeile(true));
        z_->Szene().FolgeSofort();
        const QPoint f = Mitte(u'F');
        Ziehe(f, {f + QPoint(20, 0), Mitte(u'A')});
        QCOMPARE(Kanten(), kKanten + QStringLiteral("FA\n"));
        z_->Szene().FolgeSofort();
        QCOMPARE(eulerkreis::zeichnung::ZugangsnameKante(z_->Szene(), 10),
                 QStringLiteral("Pfeil 11 von F nach A"));
    }

    // In an arranged picture a typed letter gets a place no node has.
    void aTypedLetterGetsAFreePlace() {
        Lade(1);  // the house: every node placed
        form_->M_Knoten->setFocus();
        QTest::keyClick(form_->M_Knoten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form_->M_Knoten, QStringLiteral("F"));
        z_->Szene().FolgeSofort();
        const auto& lage = z_->Szene().Lage();
        for (QChar b : QStringLiteral("ABCDE")) {
            QVERIFY2(QLineF(Mitte(u'F'), Mitte(b)).length() > 3 * lage.Radius,
                     qPrintable(QString(b)));
        }
        // and keeps it.
        const QPoint ort = Mitte(u'F');
        QTest::keyClick(form_->M_Knoten, Qt::Key_Return);
        QTest::keyClicks(form_->M_Knoten, QStringLiteral("G"));
        z_->Szene().FolgeSofort();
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
        QCOMPARE(z_->Szene().AktuelleAuswahl(), Auswahl::Kante(5));
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Kanten(), QStringLiteral("AB\nAC\nAD\nAE\nBC\nBE\nCE\nDF\nEF\n"));

        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'E'));
        QCOMPARE(z_->Szene().AktuelleAuswahl(), Auswahl::Knoten(Index(u'E')));
        Taste(z_, Qt::Key_Backspace);
        QCOMPARE(Knoten(), QStringLiteral("A\nB\nC\nD\nF\n"));
        QCOMPARE(Kanten(), QStringLiteral("AB\nAC\nAD\nBC\nDF\n"));
    }

    // While the user walks the graph, a click is a move of the walk: nothing edits the lists.
    void inThePracticeWalkTheMouseAndDeleteEditNothing() {
        z_->Szene().BeginneUebung();
        QVERIFY(z_->Szene().ImUebungsmodus());
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(10, 10), Mitte(u'B')});
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(5));
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Knoten(), kKnoten);
        QCOMPARE(Kanten(), kKanten);
        z_->Szene().BeendeUebung();
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QCOMPARE(Knoten(), kKnoten + QStringLiteral("G\n"));
    }

    void aWrappedEdgeLineIsRemovedAsTheOneLineItIs() {
        form_->M_Kanten->setPlainText(QStringLiteral("AB\nBC ") + QString(60, u'x') +
                                      QStringLiteral(" CD\nCA\n"));
        z_->Szene().FolgeSofort();
        // The wrapped line shows as pieces: the drawing has more edges than the list lines.
        QVERIFY(z_->Szene().Lage().Kanten.size() > 3);
        const int letzte = static_cast<int>(z_->Szene().Lage().Kanten.size()) - 1;
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(letzte));
        QCOMPARE(z_->Szene().AktuelleAuswahl(), Auswahl::Kante(letzte));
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
            z_->Szene().FolgeSofort();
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
        QCOMPARE(z_->Szene().Inhalt().Ziehen.Was, Art::Keine);  // a click is no drag yet
        QTest::mouseMove(z_, a + QPoint(20, 0));
        QTest::mouseMove(z_, Frei());
        auto v = z_->Szene().Inhalt().Ziehen;
        QCOMPARE(v.Was, Art::Verschieben);
        QCOMPARE(v.Von, Index(u'A'));
        QCOMPARE(v.Ursprung.toPoint(), a);
        QVERIFY(QLineF(Mitte(u'A'), Frei()).length() < 2);

        QTest::mouseMove(z_, f + QPoint(3, 2));
        v = z_->Szene().Inhalt().Ziehen;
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
        QCOMPARE(z_->Szene().Inhalt().Ziehen.Was, Art::Schleife);
        Taste(z_, Qt::Key_Escape);
        QCOMPARE(z_->Szene().Inhalt().Ziehen.Was, Art::Keine);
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
        const QPointF vorher =
            z_->Szene().Lage().ImRaum(z_->Szene().Lage().Knoten[Index(u'A')].Mitte);
        for (int i = 0; i < 3; ++i) {
            drueckeMitAlt(Qt::Key_Right, {});
        }
        drueckeMitAlt(Qt::Key_Down, Qt::ShiftModifier);
        altLos();
        const QPointF nachher =
            z_->Szene().Lage().ImRaum(z_->Szene().Lage().Knoten[Index(u'A')].Mitte);
        QVERIFY(qAbs(nachher.x() - vorher.x() - 0.03) < 1e-3);
        QVERIFY(qAbs(nachher.y() - vorher.y() - 0.05) < 1e-3);
        QCOMPARE(z_->Szene().AktuelleAuswahl(), Auswahl::Knoten(Index(u'A')));
        QCOMPARE(form_->Dokument->Verlauf().count(), 1);
        drueckeMitAlt(Qt::Key_Left, {});  // a new run
        altLos();
        QCOMPARE(form_->Dokument->Verlauf().count(), 2);
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        const QPointF zurueck =
            z_->Szene().Lage().ImRaum(z_->Szene().Lage().Knoten[Index(u'A')].Mitte);
        QVERIFY(QLineF(zurueck, vorher).length() < 1e-3);
        QCOMPARE(Kanten(), kKanten);
    }

    // Shift+F10 opens the menu at the focused node, not in the middle of the drawing.
    void shiftF10OpensTheMenuAtTheFocusedNode() {
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'F'));
        QPoint wo;
        auto verbindung = connect(form_->Werkbank, &eulerkreis::ui::Werkbank::KontextmenueVerlangt,
                                  this, [&](QPoint, QPointF punkt) { wo = punkt.toPoint(); });
        Taste(z_, Qt::Key_F10, Qt::ShiftModifier);
        disconnect(verbindung);
        QVERIFY(QLineF(wo, Mitte(u'F')).length() < 2 * z_->Szene().Lage().Radius);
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
        z_->Szene().FolgeSofort();
        QCOMPARE(Mitte(u'D'), nachher);
        QCOMPARE(form_->Befehle->AktionRueckgaengig->text(),
                 QStringLiteral("Rückgängig: Knoten D verschieben"));
        Taste(z_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Mitte(u'D'), vorher);
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());

        form_->M_Knoten->setFocus();
        Taste(form_->M_Knoten, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        z_->Szene().FolgeSofort();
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
        z_->Szene().BeginneUebung();
        QTest::mouseClick(z_, Qt::LeftButton, {}, Mitte(u'A'));
        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(0));
        QVERIFY(!z_->Szene().AktuelleAuswahl().Leer());
        z_->Szene().BeendeUebung();
        QVERIFY(z_->Szene().AktuelleAuswahl().Leer());
        Taste(z_, Qt::Key_Delete);
        QCOMPARE(Knoten(), kKnoten);
        QCOMPARE(Kanten(), kKanten);

        QTest::mouseClick(z_, Qt::LeftButton, {}, AufKante(0));
        QVERIFY(!z_->Szene().AktuelleAuswahl().Leer());
        Lade(1);
        QVERIFY(z_->Szene().AktuelleAuswahl().Leer());
    }

    void f11ShowsTheWindowFullScreenAndBack() {
        Taste(z_, Qt::Key_F11);
        QVERIFY(form_->windowState() & Qt::WindowFullScreen);
        Taste(z_, Qt::Key_F11);
        QVERIFY(!(form_->windowState() & Qt::WindowFullScreen));
    }
};

QTEST_MAIN(WerkbankTest)
#include "werkbank_test.moc"
