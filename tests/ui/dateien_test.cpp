// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The widened window's documents: new documents and examples, .euler files opened, saved,
// refused and dropped, the title, and the question before changes are lost.
#include "sprache/sprache.h"
#include "tests/ui/werkbankprobe.h"

class DateienTest : public Werkbankprobe {
    Q_OBJECT

private Q_SLOTS:
    void init() { Beginne(); }
    void cleanup() { Ende(); }

    // New, open, an example and a dropped file each replace the graph: with changes not
    // saved they ask first, and "Abbrechen" keeps the graph and its history.
    void replacingTheGraphAsksFirst() {
        const QString datei = Datei(QStringLiteral("k.euler"), "[Knoten]\nA\n[Kanten]\nAA\n");
        TippeAmEnde(form_->M_Kanten, QStringLiteral("AA"));
        const QString getippt = Kanten();
        int gefragt = 0;
        form_->Dateibefehle->Frage = [&] {
            ++gefragt;
            return QMessageBox::Cancel;
        };
        const std::vector<std::pair<const char*, std::function<void()>>> wege{
            {"Ctrl+N", [&] { Taste(form_->M_Kanten, Qt::Key_N, Qt::ControlModifier); }},
            {"Ctrl+O", [&] { Taste(form_->M_Kanten, Qt::Key_O, Qt::ControlModifier); }},
            {"example", [&] { form_->Dateibefehle->LadeBeispiel(1); }},
            {"drop", [&] { form_->Dateibefehle->Oeffne(datei); }},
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
        form_->Dateibefehle->Frage = [] { return QMessageBox::Discard; };
        QVERIFY(!form_->Dateibefehle->Oeffne(datei));
        QCOMPARE(Kanten(), QStringLiteral("AA\n"));
        QVERIFY(!form_->Befehle->AktionRueckgaengig->isEnabled());
        QCOMPARE(form_->windowTitle(), QStringLiteral("k.euler[*] – Eulerkreis"));
    }

    // An example is a new document without a file: saving asks for a name and never
    // writes into the file that was open.
    void anExampleIsUnbenanntAndNeverSavedOverTheOpenFile() {
        const QByteArray haus = "[Knoten]\nA\nB\n[Kanten]\nAB\n";
        const QString datei = Datei(QStringLiteral("haus.euler"), haus);
        QVERIFY(!form_->Dateibefehle->Oeffne(datei));
        QVERIFY(form_->Dateibefehle->LadeBeispiel(2));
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

    void aSavedFileOpensAgainAsItWas() {
        Lade(1);
        Ziehe(Mitte(u'E'), {Mitte(u'E') + QPoint(20, 0), Frei()});
        form_->M_Kanten->setPlainText(Kanten() + QStringLiteral("EÄ über die Brücke 🌉\n"));
        const QString pfad = ordner_->filePath(QStringLiteral("haus.euler"));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);
        const QString knoten = Knoten(), kanten = Kanten();
        const auto orte = form_->Dokument->Orte();

        auto neu = std::make_unique<TForm1>();
        QCOMPARE(eulerkreis::dokument::Oeffne(*neu->Dokument, pfad), std::nullopt);
        QCOMPARE(neu->M_Knoten->toPlainText(), knoten);
        QCOMPARE(neu->M_Kanten->toPlainText(), kanten);
        QVERIFY(neu->Dokument->Orte() == orte);
        QCOMPARE(neu->windowTitle(), QStringLiteral("haus.euler[*] – Eulerkreis"));
        QVERIFY(!neu->isWindowModified());
    }

    // What the hand wrote stays: the comments of an opened file are written back where
    // they stood.
    // Undo back to the content saved clears the asterisk, for a move as for typing.
    void undoBackToTheSavedContentClearsTheAsterisk() {
        const QString pfad =
            Datei(QStringLiteral("h.euler"), "[Knoten]\nA\nB\nC\n[Kanten]\nAB\nBC\n");
        QVERIFY(!form_->Dateibefehle->Oeffne(pfad));
        z_->Szene().FolgeSofort();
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
        QVERIFY(!form_->Dateibefehle->Oeffne(pfad));
        z_->Szene().FolgeSofort();
        Ziehe(Mitte(u'A'), {Mitte(u'A') + QPoint(20, 0), Frei()});
        QVERIFY(form_->isWindowModified());
        QVERIFY(!form_->Dateibefehle->Speichere());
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
        QCOMPARE(form_->Dateibefehle->Oeffne(pfad), std::nullopt);
        QCOMPARE(Kanten(), kanten);
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->T_Ausgabe->text(), satz);
        // Saved unchanged, it opens to the same lists again.
        const QString knoten = Knoten();
        QCOMPARE(
            form_->Dateibefehle->SpeichereUnter(ordner_->filePath(QStringLiteral("neu.euler"))),
            std::nullopt);
        QCOMPARE(form_->Dateibefehle->Oeffne(ordner_->filePath(QStringLiteral("neu.euler"))),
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
        QCOMPARE(form_->Dateibefehle->SpeichereUnter(pfad), std::nullopt);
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
        QCOMPARE(form_->Dateibefehle->Oeffne(pfad), std::nullopt);
        int gefragt = 0;
        bool antwort = false;
        form_->Dateibefehle->FrageUeberschreiben = [&](const QString& name) {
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
        QVERIFY(fehler->contains(QStringLiteral("x…“. Bekannt sind")));
    }

    // A file's name is shown as it is: its "[*]" kept, a control character as a sign.
    void theTitleShowsTheNameAsItIs() {
        const QString pfad = Datei(QStringLiteral("x[*]y\n.euler"), "[Knoten]\n[Kanten]\n");
        QCOMPARE(form_->Dateibefehle->Oeffne(pfad), std::nullopt);
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("x[*]y\u240A.euler – Eulerkreis"));
        TippeAmEnde(form_->M_Knoten, QStringLiteral("A"));
        QCOMPARE(form_->windowHandle()->title(), QStringLiteral("x[*]y\u240A.euler* – Eulerkreis"));
    }

    void theTitleNamesTheDocumentOnlyOnceItIsUsed() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Eulerkreis"));
        int gefragt = 0;
        form_->Dateibefehle->Frage = [&] {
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

        form_->Dateibefehle->Frage = [&] {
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

    // The real question, answered by a click on its German button; it names the file first,
    // or the graph while there is no file.
    void closingAsksInGerman() {
        form_->Dateibefehle->Frage = [&] { return form_->Dateibefehle->FrageUngespeichert(); };
        QStringList knoepfe;
        QString text;
        const auto schliesse = [&] {
            knoepfe.clear();
            QTimer::singleShot(0, this, [&] {
                QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
                auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                text = frage->text();
                for (QAbstractButton* k : frage->buttons()) {
                    knoepfe << k->text();
                }
                frage->button(QMessageBox::Cancel)->click();
            });
            return form_->close();
        };
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        QVERIFY(!schliesse());
        QCOMPARE(text, QStringLiteral("Der Graph hat Änderungen, die nicht gespeichert sind. "
                                      "Willst du sie speichern?"));
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Speichern"),
                                       QStringLiteral("&Verwerfen")}));

        const QString pfad = ordner_->filePath(QStringLiteral("haus.euler"));
        QCOMPARE(eulerkreis::dokument::Speichere(*form_->Dokument, pfad), std::nullopt);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("AB"));
        QVERIFY(!schliesse());
        QCOMPARE(text, QStringLiteral("„haus.euler“ hat Änderungen, die nicht gespeichert sind. "
                                      "Willst du sie speichern?"));
        form_->Dateibefehle->Frage = [] { return QMessageBox::Discard; };
    }

    // The real question, answered by the mnemonic of its German button: each button has
    // one, none the same, in German and in English.
    void eachButtonOfTheQuestionHasItsKey() {
        form_->Dateibefehle->Frage = [&] { return form_->Dateibefehle->FrageUngespeichert(); };
        QTest::mouseDClick(z_, Qt::LeftButton, {}, Frei());
        const auto buchstaben = [](const QMessageBox& frage) {
            QStringList knoepfe;
            QString tasten;
            for (QAbstractButton* k : frage.buttons()) {
                knoepfe << k->text();
                const QKeySequence taste = QKeySequence::mnemonic(k->text());
                if (!taste.isEmpty() && !tasten.contains(taste.toString())) {
                    tasten += taste.toString();
                }
            }
            return std::pair(knoepfe, tasten);
        };
        QStringList knoepfe;
        QString tasten;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            std::tie(knoepfe, tasten) = buchstaben(*frage);
            QApplication::setActiveWindow(frage);                // offscreen leaves the form active
            QTest::keyClick(frage, Qt::Key_V, Qt::AltModifier);  // Verwerfen
            // The button clicks itself a moment later; Abbrechen if the key did nothing.
            QTest::qWait(500);
            if (QApplication::activeModalWidget() == frage) {
                frage->button(QMessageBox::Cancel)->click();
            }
        });
        QVERIFY(form_->close());
        knoepfe.sort();
        QCOMPARE(knoepfe, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Speichern"),
                                       QStringLiteral("&Verwerfen")}));
        QCOMPARE(tasten.split(QStringLiteral("Alt+"), Qt::SkipEmptyParts).size(), 3);
        // The overwrite question and the English buttons keep their keys apart too.
        QVERIFY(eulerkreis::sprache::Installiere(eulerkreis::sprache::Sprache::Englisch));
        for (const auto& [eins, zwei] : {std::pair(eulerkreis::ui::texte::Ueberschreiben(),
                                                   eulerkreis::ui::texte::Abbrechen()),
                                         std::pair(eulerkreis::ui::texte::SpeichernKnopf(),
                                                   eulerkreis::ui::texte::Verwerfen())}) {
            QVERIFY(!QKeySequence::mnemonic(eins).isEmpty());
            QVERIFY(!QKeySequence::mnemonic(zwei).isEmpty());
            QVERIFY(QKeySequence::mnemonic(eins) != QKeySequence::mnemonic(zwei));
        }
        QVERIFY(QKeySequence::mnemonic(eulerkreis::ui::texte::SpeichernKnopf()) !=
                QKeySequence::mnemonic(eulerkreis::ui::texte::Abbrechen()));
        QVERIFY(QKeySequence::mnemonic(eulerkreis::ui::texte::Verwerfen()) !=
                QKeySequence::mnemonic(eulerkreis::ui::texte::Abbrechen()));
        QVERIFY(eulerkreis::sprache::Installiere(eulerkreis::sprache::Sprache::Deutsch));
        QVERIFY(QKeySequence::mnemonic(eulerkreis::ui::texte::Ueberschreiben()) !=
                QKeySequence::mnemonic(eulerkreis::ui::texte::Abbrechen()));
        form_->Dateibefehle->Frage = [] { return QMessageBox::Discard; };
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
};

QTEST_MAIN(DateienTest)
#include "dateien_test.moc"
