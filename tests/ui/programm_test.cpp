// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window as a desktop program: the command line (in the desktop's language), the
// standard commands at the designed size (close, quit, help, about, showing the drawing),
// the form's own context menu, where the file dialogs start, and the file type of a graph
// with the drops it lets in.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "dokument/dokument.h"
#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "tests/rohe_dateien.h"
#include "tests/ui/fensterprobe.h"
#include "ui/befehle.h"
#include "ui/befehlszeile.h"

using eulerkreis::ui::Befehlszeile;
using eulerkreis::ui::TForm1;
using eulerkreis::zeichnung::GraphZeichnung;

// Drives the window as a desktop program would: it feeds command lines to the parser and to the
// built program, sends keys, context-menu events and drops to a live form, and checks texts, files
// and dialogs that result. Each case gets a fresh window and temporary folder, with the question
// about unsaved changes replaced by a counter so that nothing blocks. Modal dialogs are answered
// from a timer armed before the action that opens them. The file type is set up in main before the
// application object exists. The metatype lets the parser's result kind stand as a test data
// column.
Q_DECLARE_METATYPE(Befehlszeile::Art)

namespace {

// Five nodes and eight edges in the file's own form, with the sections [Knoten] and [Kanten]. Its
// edge lines must stay the same, in the same order, as kHausKanten: cases open this content and
// compare the edge list as plain text, with the last newline included.
const QByteArray kHaus = "[Knoten]\nA\nB\nC\nD\nE\n[Kanten]\nAB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n";
// What M_Kanten holds once kHaus is open. The closing newline matters: a cursor sent to the end
// stands on an empty line, so typing "AE" there adds a ninth edge instead of lengthening "DE".
const QString kHausKanten = QStringLiteral("AB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\n");

// What --help has always said in German, letter for letter.
const QString kAufruf = QStringLiteral(
    "Aufruf: eulerkreis [DATEI]\n"
    "Prüft, ob ein kleiner Graph einen Eulerkreis hat, und findet ihn.\n"
    "\n"
    "Mit einer DATEI (ein Graph im Format .euler) öffnet sich das Fenster mit dieser\n"
    "Datei und zeigt die Zeichnung. Ohne DATEI zeigt es den Beispielgraphen.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     zeigt diese Hilfe und endet\n"
    "  -v, --version  zeigt die Version und endet\n"
    "\n"
    "Dazu nimmt das Programm Qts eigene Optionen, etwa -platform offscreen.\n");
// Only the opening two lines of the English help. The cases compare with startsWith, so text after
// these lines may change without touching this constant, while kAufruf pins the German text as a
// whole.
const QString kUsage = QStringLiteral(
    "Usage: eulerkreis [FILE]\n"
    "Checks whether a small graph has an Euler circuit, and finds it.\n");

// Runs `tun` and answers the modal dialog it opens with `antwort`; false when none opened.
template <typename Dialog>
bool BeimDialog(const std::function<void()>& tun, const std::function<void(Dialog&)>& antwort) {
    // Set from inside the timer's lambda, which runs while tun() is still on the stack. The result
    // therefore tells whether a dialog of the wanted type was the active modal one when the timer
    // fired; a modal widget of another type is not answered and does not count.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            gesehen = true;
            antwort(*d);
        }
    });
    // A modal dialog runs its own event loop in here, and that loop fires the zero timer armed
    // above. Arming it after this call would be too late, since the call comes back only when the
    // dialog is closed. For the same reason antwort has to accept or reject the dialog.
    tun();
    return gesehen;
}

}  // namespace

// One object runs all the cases; Qt Test calls init and cleanup around each of them, and around
// each data row. State that must not leak from one case to the next is therefore renewed in init:
// the folder, the counter, the window and its question callback.
class ProgrammTest : public QObject {
    Q_OBJECT

private:
    // Owns the window under test. form_ is only a borrowed pointer into it, valid between init and
    // cleanup.
    fensterprobe::Fenster f_;
    TForm1* form_ = nullptr;  // short for what every case reads
    // Replaced by init for each case, which also deletes the folder of the case before. Paths
    // returned by Datei are thus good only within one case.
    std::unique_ptr<QTemporaryDir> ordner_;
    // How often the form asked about unsaved changes. The callback set in init raises it, and a
    // case that installs its own callback has to count for itself.
    int gefragt_ = 0;
    QStringList filter_;  // the name filters of the last file dialog

    // Writes inhalt to a file in this case's folder and returns its path. The local QFile closes
    // and flushes in its destructor, before the caller goes on, so the path can be opened at once.
    // A second call with the same name replaces the content. The name goes through QString, so a
    // name that is not UTF-8 needs the raw helpers instead.
    QString Datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner_->filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }
    // Sends the key to the widget that has the focus, as a real keyboard would, and to M_Knoten
    // when none has it. The key is an int because the data rows carry it as one; the cast back to
    // Qt::Key happens here.
    void Taste(int taste, Qt::KeyboardModifiers mod = {}) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : form_->M_Knoten, Qt::Key(taste), mod);
    }
    // For the forms that a case makes itself, beside the one in f_. The window must be exposed
    // before it can become active, and the keys sent afterwards rely on its being the active
    // window.
    void ZeigeUndAktiviere(TForm1& form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form)) {
            QSKIP("The platform gives the window no keyboard focus");
        }
    }
    // A point of the form's own room, covered by none of its controls.
    QPoint FreierPlatz() const {
        // Tries points three pixels apart, row by row from (2, 2), and takes the first where
        // childAt finds no visible control. When a hidden part such as the drawing comes into
        // view, the answer can change, so callers ask anew for each layout.
        for (int y = 2; y < form_->height(); y += 3) {
            for (int x = 2; x < form_->width(); x += 3) {
                if (!form_->childAt(QPoint(x, y))) {
                    return {x, y};
                }
            }
        }
        // The null point (0, 0) means that no free place was found. It cannot be mistaken for a
        // hit, since the search starts at 2 in both directions; a caller can test it with
        // isNull().
        return {};
    }
    // Sends a right-click at wo, a point in the form's coordinates, to the form or to one of its
    // controls, and returns the texts of the menu that opened, without separators. An empty list
    // means that no menu opened. The position is mapped twice, into the receiver and onto the
    // screen, because the event carries both.
    QStringList Formmenue(QPoint wo, QWidget* empfaenger = nullptr) {
        empfaenger = empfaenger ? empfaenger : form_;
        QContextMenuEvent e(QContextMenuEvent::Mouse, empfaenger->mapFrom(form_, wo),
                            form_->mapToGlobal(wo));
        // Qt hands a context-menu event that a control ignores on to its parent. A click sent to a
        // label can therefore still reach the form, which is what the calls with a control as
        // receiver put to the test.
        QApplication::sendEvent(empfaenger, &e);
        QStringList eintraege;
        auto* menue = form_->findChild<QMenu*>(QStringLiteral("Formmenue"));
        if (menue) {
            for (const QAction* a : menue->actions()) {
                if (!a->isSeparator()) {
                    eintraege.append(a->text());
                }
            }
            // The menu is a child of the form and is found by its object name. Deleting it at once
            // keeps the next call from finding this one and reporting its entries for a click that
            // opened nothing.
            menue->close();
            delete menue;
        }
        return eintraege;
    }

private Q_SLOTS:
    // The order matters: the window must exist before form_ can point into it, and Frage is
    // replaced before a case can change the document, so that no real question box stops the run.
    // The standard answer is Cancel, which keeps the window and its content. Without keyboard
    // focus the shortcuts cannot be tried, hence the skip.
    void init() {
        ordner_ = std::make_unique<QTemporaryDir>();
        gefragt_ = 0;
        QVERIFY(f_.Oeffne({}, false));
        form_ = f_.form.get();
        form_->Dateibefehle->Frage = [this] {
            ++gefragt_;
            return QMessageBox::Cancel;
        };
        if (!f_.Aktiviere()) {
            QSKIP("The platform gives the window no keyboard focus");
        }
    }
    // form_ is cleared first so that it does not outlast the window that f_ closes.
    void cleanup() {
        form_ = nullptr;
        f_.Schliesse();
    }

    // Each row gives the words of a command line, program name first, with the expected kind, file
    // and a part of the message. The message is searched for that part only, so its wording around
    // it stays free.
    void theCommandLineIsRead_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<Befehlszeile::Art>("was");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("meldung");
        using A = Befehlszeile::Art;
        const QString e = QStringLiteral("eulerkreis");
        QTest::newRow("nothing") << QStringList{e} << A::Fenster << QString() << QString();
        QTest::newRow("a file") << QStringList{e, QStringLiteral("haus.euler")} << A::Fenster
                                << QStringLiteral("haus.euler") << QString();
        // -platform takes the next word as its value while --reverse takes none. Counting
        // "offscreen" as a file would make this a line with two files, which is refused; only
        // haus.euler may be left over.
        QTest::newRow("Qt's options pass")
            << QStringList{e, QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("haus.euler"), QStringLiteral("--reverse")}
            << A::Fenster << QStringLiteral("haus.euler") << QString();
        // After "--" a word is a file even with a dash in front. Without that separator "-h.euler"
        // would be read as an option.
        QTest::newRow("a file named like an option")
            << QStringList{e, QStringLiteral("--"), QStringLiteral("-h.euler")} << A::Fenster
            << QStringLiteral("-h.euler") << QString();
        // Help wins over a file named beside it: the row expects the kind Hilfe and no file.
        for (const char* hilfe : {"-h", "--help"}) {
            QTest::newRow(hilfe) << QStringList{e, QString::fromLatin1(hilfe),
                                                QStringLiteral("haus.euler")}
                                 << A::Hilfe << QString() << QString();
        }
        for (const char* version : {"-v", "--version"}) {
            QTest::newRow(version) << QStringList{e, QString::fromLatin1(version)} << A::Version
                                   << QString() << QString();
        }
        // The message has to quote the option alone: "--gibts=1" is reported as „--gibts“, without
        // its value.
        QTest::newRow("unknown") << QStringList{e, QStringLiteral("--gibts=1")} << A::Fehler
                                 << QString() << QStringLiteral("„--gibts“");
        QTest::newRow("unknown short") << QStringList{e, QStringLiteral("-x")} << A::Fehler
                                       << QString() << QStringLiteral("„-x“");
        QTest::newRow("two files")
            << QStringList{e, QStringLiteral("a.euler"), QStringLiteral("b.euler")} << A::Fehler
            << QString() << QStringLiteral("höchstens eine Datei");
        QTest::newRow("a value missing") << QStringList{e, QStringLiteral("-platform")} << A::Fehler
                                         << QString() << QStringLiteral("Wert");
    }
    void theCommandLineIsRead() {
        QFETCH(QStringList, argumente);
        QFETCH(Befehlszeile::Art, was);
        QFETCH(QString, datei);
        QFETCH(QString, meldung);
        // The parser takes bytes, as the system passes them to a program. The rows here are plain
        // text, so UTF-8 loses nothing; names that are not UTF-8 have their own case,
        // theFileArgumentKeepsItsBytes.
        QList<QByteArray> bytes;
        for (const QString& argument : argumente) {
            bytes.append(argument.toUtf8());
        }
        const Befehlszeile gelesen = eulerkreis::ui::LiesBefehlszeile(bytes);
        QCOMPARE(gelesen.Was, was);
        QCOMPARE(gelesen.Datei, datei.toUtf8());
        QVERIFY2(gelesen.Meldung.contains(meldung), qPrintable(gelesen.Meldung));
        // A refusal is one line, for stderr.
        if (was == Befehlszeile::Art::Fehler) {
            QVERIFY(gelesen.Meldung.startsWith(QStringLiteral("eulerkreis: ")));
            QCOMPARE(gelesen.Meldung.count(u'\n'), 1);
            QVERIFY(gelesen.Meldung.endsWith(u'\n'));
        }
    }

    // The program itself, started as from a desktop's terminal without a display: --help
    // and a refusal speak the language the desktop's variables ask for first.
    void theCommandLineSpeaksTheDesktopsLanguage_data() {
        // Each row lists variables as NAME=value, which are set in an environment cleared of the
        // language variables. Taken together the rows fix the order of precedence: LANGUAGE, then
        // LC_ALL or LC_MESSAGES, then LANG, with English for a language that has no catalogue.
        QTest::addColumn<QStringList>("umgebung");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("gesagt");  // the start of stdout, or of stderr on a refusal
        const QString hilfe = QStringLiteral("--help"), falsch = QStringLiteral("--gibts");
        const QString englisch = QStringLiteral("LANG=en_US.UTF-8");
        const QString deutsch = QStringLiteral("LANG=de_DE.UTF-8");
        QTest::newRow("English desktop")
            << QStringList{englisch, QStringLiteral("LANGUAGE=")} << hilfe << 0 << kUsage;
        QTest::newRow("English desktop, refused")
            << QStringList{englisch} << falsch << 2
            << QStringLiteral("eulerkreis: There is no option “--gibts”.");
        QTest::newRow("German desktop") << QStringList{deutsch} << hilfe << 0 << kAufruf;
        QTest::newRow("German desktop, refused")
            << QStringList{deutsch} << falsch << 2
            << QStringLiteral("eulerkreis: Die Option „--gibts“ gibt es nicht.");
        QTest::newRow("Austrian desktop")
            << QStringList{QStringLiteral("LANG=de_AT.UTF-8")} << hilfe << 0 << kAufruf;
        QTest::newRow("another language is English")
            << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << hilfe << 0 << kUsage;
        QTest::newRow("C locale is English")
            << QStringList{QStringLiteral("LANG=C")} << hilfe << 0 << kUsage;
        // fr is passed over, as the row for fr_FR shows that French ends up in English; de is the
        // next entry and has a catalogue. So the German text comes although LANG asks for English
        // and "en" stands last in the list.
        QTest::newRow("LANGUAGE first, its first with a catalogue")
            << QStringList{englisch, QStringLiteral("LANGUAGE=fr:de:en")} << hilfe << 0 << kAufruf;
        QTest::newRow("LC_ALL before LANG")
            << QStringList{englisch, QStringLiteral("LC_ALL=de_DE.UTF-8")} << hilfe << 0 << kAufruf;
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{deutsch, QStringLiteral("LC_MESSAGES=en_US.UTF-8")} << hilfe << 0
            << kUsage;
    }
    void theCommandLineSpeaksTheDesktopsLanguage() {
        QFETCH(QStringList, umgebung);
        QFETCH(QString, argument);
        QFETCH(int, code);
        QFETCH(QString, gesagt);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test's own environment is the base, so that libraries and paths are still found. The
        // language variables of the machine must go, or a LANGUAGE set there would outrank a row
        // that sets only LANG. Without the two display variables the program has no screen to
        // reach.
        for (const char* name :
             {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"}) {
            env.remove(QString::fromLatin1(name));
        }
        // A platform that does not exist: a window would abort the program.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine"));
        // Splits at the first "=" only: "LANGUAGE=fr:de:en" becomes the name LANGUAGE and the
        // value "fr:de:en". "LANGUAGE=" gives a variable that is set but empty, and the row with
        // it expects LANG to decide.
        for (const QString& variable : umgebung) {
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        }
        QProcess programm;
        programm.setProcessEnvironment(env);
        programm.start(QStringLiteral(EULERKREIS_PROGRAMM), {argument});
        // False when the program could not be started or ran longer than ten seconds, as it would
        // if it opened a window and waited. The exit status is checked before the code, because a
        // crashed process has no meaningful exit code.
        QVERIFY(programm.waitForFinished(10000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), code);
        const QString aus = QString::fromUtf8(programm.readAllStandardOutput());
        const QString fehler = QString::fromUtf8(programm.readAllStandardError());
        // Help belongs on stdout and a refusal on stderr, with the other stream empty, so that a
        // script can tell them apart. A stray warning from a library would fail the case too.
        if (code == 0) {
            QVERIFY2(aus.startsWith(gesagt), qPrintable(aus));
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        } else {
            QVERIFY2(fehler.startsWith(gesagt), qPrintable(fehler));
            QVERIFY(aus.isEmpty());
        }
    }

    // The file keeps its bytes, also where an option's value reads the same as text.
    void theFileArgumentKeepsItsBytes_data() {
        QTest::addColumn<QList<QByteArray>>("argumente");
        QTest::addColumn<QByteArray>("datei");
        const QByteArray e = "eulerkreis", ae = "gr\xe4ph.euler", ue = "gr\xfcph.euler";
        QTest::newRow("alone") << QList<QByteArray>{e, ae} << ae;
        QTest::newRow("after a value that reads the same")
            << QList<QByteArray>{e, "-title", ae, ue} << ue;
        QTest::newRow("before a value that reads the same")
            << QList<QByteArray>{e, ue, "-title", ae} << ue;
        QTest::newRow("after --") << QList<QByteArray>{e, "-title", ae, "--", "-" + ue} << "-" + ue;
    }
    void theFileArgumentKeepsItsBytes() {
        QFETCH(QList<QByteArray>, argumente);
        QFETCH(QByteArray, datei);
        const Befehlszeile gelesen = eulerkreis::ui::LiesBefehlszeile(argumente);
        QCOMPARE(gelesen.Was, Befehlszeile::Art::Fenster);
        QCOMPARE(gelesen.Datei, datei);
    }

    // A file on the command line opens in the widened window, so that the graph shows.
    void aFileOnTheCommandLineOpensWidened() {
        TForm1 form;
        // The file is handed over before the window is shown, as bytes, just as the command line
        // delivers it. The expected title still contains "[*]", Qt's placeholder for the mark of
        // unsaved changes, because windowTitle() returns it unreplaced.
        form.OeffneBeimStart(QFile::encodeName(Datei(QStringLiteral("haus.euler"), kHaus)));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.M_Kanten->toPlainText(), kHausKanten);
        QCOMPARE(form.windowTitle(), QStringLiteral("haus.euler[*] – Eulerkreis"));
        auto* zeichnung = form.findChild<GraphZeichnung*>();
        QVERIFY(zeichnung && zeichnung->isVisible());
        // Asks the scene to follow the change at once; the layout is then polled until it holds
        // the five nodes of kHaus.
        zeichnung->Szene().FolgeSofort();
        QTRY_COMPARE(zeichnung->Szene().Lage().Knoten.size(), std::size_t(5));
    }

    // One that cannot be opened leaves the sample and says why, once the window is up.
    void aBadFileOnTheCommandLineIsSaidInTheWindow() {
        TForm1 form;
        // The sample's edges, kept for the comparison at the end: a file that fails to open must
        // not disturb the lists.
        const QString kanten = form.M_Kanten->toPlainText();
        form.OeffneBeimStart(QFile::encodeName(ordner_->filePath(QStringLiteral("fehlt.euler"))));
        // The failure is already known here, but the message has to wait: a box opened inside
        // OeffneBeimStart would come up before the window it belongs to.
        QVERIFY(!QApplication::activeModalWidget());
        form.show();
        QString gesagt;
        bool fensterDa = false;
        // Repeats every 10 ms, because it is not known when the message will appear; a single shot
        // could fire too early and leave the box open. It notes whether the form was visible at
        // that moment and accepts the box, so that its event loop ends and the waiting below goes
        // on.
        QTimer antwort;
        connect(&antwort, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gesagt = box->text();
                fensterDa = form.isVisible();
                box->accept();
            }
        });
        antwort.start(10);
        QTRY_VERIFY(!gesagt.isEmpty());
        QVERIFY(fensterDa);
        QVERIFY2(gesagt.startsWith(QStringLiteral("„fehlt.euler“")), qPrintable(gesagt));
        QCOMPARE(form.M_Kanten->toPlainText(), kanten);
    }

    // A name that is not UTF-8 (an old USB stick's Latin-1 name), as the command line gives
    // it: opened by its bytes, shown with "�", edited, and Ctrl+S writes that same file. No
    // second file that only looks the same appears beside it.
    void aNameThatIsNotUtf8IsSavedWhereItIs() {
        using namespace eulerkreis::testing;
        // Folder, writing, reading and listing all work on byte paths here. Datei() would pass the
        // name through QString and could not create this file.
        const RoherOrdner ordner;
        QVERIFY(ordner.Gibt());
        const QByteArray name = "gr\xe4ph.euler";
        const QByteArray datei = ordner.Pfad() + '/' + name;
        QVERIFY(SchreibeRoh(datei, kHaus));
        const Befehlszeile gelesen =
            eulerkreis::ui::LiesBefehlszeile({QByteArray("eulerkreis"), datei});
        QCOMPARE(gelesen.Datei, datei);
        TForm1 form;
        // This form is separate from the one that init prepared, so it needs a callback of its own
        // to keep a real question box from opening.
        form.Dateibefehle->Frage = [] { return QMessageBox::Cancel; };
        form.OeffneBeimStart(gelesen.Datei);
        ZeigeUndAktiviere(form);
        QCOMPARE(form.M_Kanten->toPlainText(), kHausKanten);
        QCOMPARE(form.windowTitle(), QStringLiteral("gr\uFFFDph.euler[*] – Eulerkreis"));
        form.M_Kanten->setFocus();
        // The edges end with a newline, so Ctrl+End puts the cursor on an empty line and "AE"
        // becomes an edge of its own. The saved file must then hold "DE\nAE\n".
        QTest::keyClick(form.M_Kanten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form.M_Kanten, QStringLiteral("AE"));
        QVERIFY(form.isWindowModified());
        bool gefragt = false;
        // Nothing asks: the file is the one opened, unchanged by others.
        QVERIFY(!BeimDialog<QDialog>(
            [&] { QTest::keyClick(form.M_Kanten, Qt::Key_S, Qt::ControlModifier); },
            [&](QDialog& d) {
                gefragt = true;
                d.reject();
            }));
        QVERIFY(!gefragt);
        QVERIFY(!form.isWindowModified());
        const QByteArray gespeichert = LiesRoh(datei);
        QVERIFY2(gespeichert.contains("[Kanten]\nAB\nBC\nCD\nDA\nAC\nBD\nCE\nDE\nAE\n"),
                 gespeichert.constData());
        // The folder is compared as a whole, byte for byte: a save through the displayed name
        // would have left a second entry beside the first.
        QCOMPARE(Eintraege(ordner.Pfad()), std::set<QByteArray>{name});
        // Another program rewrites it: the next Ctrl+S asks first, naming it as shown, and
        // "no" keeps the other program's content.
        const QByteArray anders = kHaus + "# anders\n";
        // The added comment line changes the file behind the form's back, while "BE" changes the
        // lists again. Both sides now differ from the last save, so overwriting would lose the
        // other program's work.
        QVERIFY(SchreibeRoh(datei, anders));
        QTest::keyClicks(form.M_Kanten, QStringLiteral("BE"));
        QString gefragtNach;
        // Stands in for the question box and records the name it is asked about. False means do
        // not overwrite, so the file must still hold the other program's bytes afterwards.
        form.Dateibefehle->FrageUeberschreiben = [&](const QString& n) {
            gefragtNach = n;
            return false;
        };
        QTest::keyClick(form.M_Kanten, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(gefragtNach, QStringLiteral("gr\uFFFDph.euler"));
        QCOMPARE(LiesRoh(datei), anders);
    }

    // The same name as a dialog or a drop hands it over ("�" for the byte): the message
    // names the file and says why, and nothing is opened or written under it.
    void aNameAsQtGivesItIsRefusedWithASentence() {
        using namespace eulerkreis::testing;
        const RoherOrdner ordner;
        QVERIFY(ordner.Gibt());
        const QByteArray name = "gr\xe4ph.euler";
        const QByteArray datei = ordner.Pfad() + '/' + name;
        QVERIFY(SchreibeRoh(datei, kHaus));
        // Decoding puts U+FFFD where the byte E4 was. Encoding this text again gives the three
        // bytes EF BF BD instead, a different name, so the path no longer leads to the file it
        // came from.
        const QString wieQt = QFile::decodeName(datei);
        const QString kanten = form_->M_Kanten->toPlainText();
        QString gesagt;
        const auto lies = [&](QMessageBox& box) {
            gesagt = box.text();
            box.accept();
        };
        // Dropped.
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(wieQt)});
        const QPoint wo = FreierPlatz();
        // The enter event is accepted although the file cannot be opened: the name ends in .euler,
        // and the reason for the refusal is given only at the drop.
        QDragEnterEvent hinein(wo, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_, &hinein);
        QVERIFY(hinein.isAccepted());
        QDropEvent fallen(wo, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QVERIFY(BeimDialog<QMessageBox>([&] { QApplication::sendEvent(form_, &fallen); }, lies));
        QVERIFY2(gesagt.startsWith(QStringLiteral("„gr\uFFFDph.euler“ lässt sich nicht öffnen: "
                                                  "Ihr Name enthält ein Zeichen")),
                 qPrintable(gesagt));
        QCOMPARE(form_->M_Kanten->toPlainText(), kanten);
        // Saved under it, as "Speichern unter" would take it from the dialog.
        gesagt.clear();
        QVERIFY(BeimDialog<QMessageBox>([&] { form_->Dateibefehle->SpeichereUnter(wieQt); }, lies));
        QVERIFY2(gesagt.startsWith(QStringLiteral("„gr\uFFFDph.euler“ lässt sich nicht "
                                                  "speichern: ")),
                 qPrintable(gesagt));
        QVERIFY2(gesagt.contains(QStringLiteral("nur gleich aussieht")), qPrintable(gesagt));
        // Neither attempt may leave a trace: the folder still has its one entry, and that file its
        // old bytes.
        QCOMPARE(Eintraege(ordner.Pfad()), std::set<QByteArray>{name});
        QCOMPARE(LiesRoh(datei), kHaus);
    }

    // Ctrl+W and Ctrl+Q close at the designed size, asking first as closing does.
    void closeAndQuitAskAsClosingDoes_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("Ctrl+W") << int(Qt::Key_W);
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    }
    void closeAndQuitAskAsClosingDoes() {
        QFETCH(int, taste);
        // The designed size, at which the drawing is hidden. The keys have to work here too, not
        // just in the widened window.
        QCOMPARE(form_->size(), QSize(268, 327));
        // Changed and not saved: the question comes, and "Abbrechen" keeps the window.
        QVERIFY(!form_->Dateibefehle->Oeffne(Datei(QStringLiteral("h.euler"), kHaus)));
        form_->M_Kanten->setFocus();
        QTest::keyClick(form_->M_Kanten, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(form_->M_Kanten, QStringLiteral("AE"));
        Taste(taste, Qt::ControlModifier);
        QCOMPARE(gefragt_, 1);
        QVERIFY(form_->isVisible());
        // The second round answers Discard. Together the rounds show that the question is put once
        // per key press, and that its answer alone decides whether the window stays.
        form_->Dateibefehle->Frage = [this] {
            ++gefragt_;
            return QMessageBox::Discard;
        };
        Taste(taste, Qt::ControlModifier);
        QCOMPARE(gefragt_, 2);
        QVERIFY(!form_->isVisible());
    }

    // F1 shows the bundled help with its pictures, at the designed size too.
    void f1ShowsTheHelp() {
        Taste(Qt::Key_F1);
        auto* hilfe = form_->findChild<QTextBrowser*>(QStringLiteral("Hilfe"));
        QVERIFY(hilfe);
        QVERIFY(hilfe->isWindow());
        QTRY_VERIFY(hilfe->isVisible());
        const QString text = hilfe->toPlainText();
        for (const char* teil : {"Die zwei Listen", "Liste der Kanten", "Warum?", "Die Zeichnung",
                                 "Selbst versuchen", "Dateien", "F9"}) {
            QVERIFY2(text.contains(QString::fromUtf8(teil)), teil);
        }
        // Every picture it names is bundled.
        int bilder = 0;
        // In a QTextDocument a picture is a fragment of text whose character format is an image
        // format, so finding them takes a walk through the blocks and their fragments. Each name
        // is then loaded through the browser itself, the way it does when showing the page; a null
        // result means that the picture is not found.
        for (QTextBlock b = hilfe->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat bild = it.fragment().charFormat().toImageFormat();
                if (bild.isValid()) {
                    ++bilder;
                    const QVariant daten =
                        hilfe->loadResource(QTextDocument::ImageResource, QUrl(bild.name()));
                    QVERIFY2(!daten.isNull(), qPrintable(bild.name()));
                }
            }
        }
        // Without a lower bound the loop above would also pass on a help text that names no
        // picture at all.
        QVERIFY(bilder >= 3);
        // A second F1 shows the same window; Escape closes it.
        Taste(Qt::Key_F1);
        QCOMPARE(form_->findChildren<QTextBrowser*>().size(), 1);
        hilfe->activateWindow();
        QTRY_VERIFY(hilfe->isActiveWindow());
        QTest::keyClick(hilfe, Qt::Key_Escape);
        QVERIFY(!hilfe->isVisible());
    }

    // F9 widens the window so that the drawing shows, and brings it back to its design.
    void f9ShowsTheDrawingAndBack() {
        QVERIFY(!form_->Ansichtsbefehle->AktionZeichnungZeigen->isChecked());
        Taste(Qt::Key_F9);
        // The window counts as widened above 388 pixels. The size is polled, since the window
        // system may apply it later than the key press. The checked action, the drawing's
        // visibility and the form's tooltip must change together: the tooltip is there only while
        // the drawing is hidden.
        QTRY_VERIFY(form_->width() > 268 + 120);
        auto* zeichnung = form_->findChild<GraphZeichnung*>();
        QVERIFY(zeichnung && zeichnung->isVisible());
        QVERIFY(form_->Ansichtsbefehle->AktionZeichnungZeigen->isChecked());
        QVERIFY(form_->toolTip().isEmpty());
        Taste(Qt::Key_F9);
        QTRY_COMPARE(form_->size(), QSize(268, 327));
        QVERIFY(!zeichnung->isVisible());
        QVERIFY(!form_->Ansichtsbefehle->AktionZeichnungZeigen->isChecked());
        QVERIFY(!form_->toolTip().isEmpty());
    }

    // Right-click on the form's free room: the window's commands; on a control, none.
    void theFormsOwnContextMenu() {
        const QPoint frei = FreierPlatz();
        QVERIFY(!frei.isNull());
        const QStringList eintraege = Formmenue(frei);
        for (const char* wort : {"Neu", "Öffnen …", "Speichern", "Speichern unter …",
                                 "Beispiel laden", "Zeichnung zeigen", "Vollbild", "Hilfe",
                                 "Über Eulerkreis …", "Schließen", "Beenden"}) {
            QVERIFY2(eintraege.contains(QString::fromUtf8(wort)), qPrintable(eintraege.join(u',')));
        }
        // The examples load from it, and F11 acts at the designed size too.
        {
            // Here the menu is built directly, without a click, and the unique_ptr deletes it at
            // the end of the block, so no leftover menu is found by the calls to the helper below.
            std::unique_ptr<QMenu> menue(form_->Befehle->Formmenue());
            QMenu* beispiele = nullptr;
            for (QAction* a : menue->actions()) {
                if (a->text() == u"Beispiel laden") {
                    beispiele = a->menu();
                }
            }
            QVERIFY(beispiele);
            // The examples, a line, the examples with arrows.
            QCOMPARE(beispiele->actions().size(), qsizetype(eulerkreis::Beispiele().size() + 1 +
                                                            eulerkreis::Pfeilbeispiele().size()));
            // Counting starts at 0, so this is the second example, with the five nodes A to E. It
            // also shows that the entries stand in the order of the list of examples.
            beispiele->actions()[1]->trigger();  // das Haus vom Nikolaus
            QCOMPARE(form_->M_Knoten->toPlainText(), QStringLiteral("A\nB\nC\nD\nE\n"));
        }
        QCOMPARE(form_->Ansichtsbefehle->AktionVollbild->shortcut(), QKeySequence(Qt::Key_F11));
        Taste(Qt::Key_F11);
        QTRY_VERIFY(form_->windowState() & Qt::WindowFullScreen);
        Taste(Qt::Key_F11);
        QTRY_VERIFY(!(form_->windowState() & Qt::WindowFullScreen));
        // The keys show beside them.
        QCOMPARE(form_->Ansichtsbefehle->AktionHilfe->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(form_->Ansichtsbefehle->AktionZeichnungZeigen->isShortcutVisibleInContextMenu());
        const QPoint knopf = form_->Button1->geometry().center();
        QVERIFY(Formmenue(knopf, form_->Button1).isEmpty());
        const QPoint beschriftung = form_->Label1->geometry().center();
        QVERIFY(Formmenue(beschriftung, form_->Label1).isEmpty());
    }

    // A new document (Neu, an example, a file opened or dropped) starts without the old
    // answer; a file refused leaves it.
    void aNewDocumentEmptiesTheOutput() {
        const QString datei =
            Datei(QStringLiteral("dreieck.euler"), "[Knoten]\nA\nB\nC\n[Kanten]\nAB\nBC\nCA\n");
        // Has no [Kanten] section and is refused; it serves as the counterexample at the end.
        const QString kaputt = Datei(QStringLiteral("kaputt.euler"), "[Knoten]\nA\n");
        // Drops the file as a mouse would: the enter event comes first, then the drop at the same
        // free point. The point is looked up for each drop.
        const auto fallenLassen = [&](const QString& pfad) {
            QMimeData daten;
            daten.setUrls({QUrl::fromLocalFile(pfad)});
            const QPoint wo = FreierPlatz();
            QDragEnterEvent hinein(wo, Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(form_, &hinein);
            QDropEvent ab(QPointF(wo), Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(form_, &ab);
        };
        const std::pair<const char*, std::function<void()>> wege[] = {
            {"Neu", [&] { QVERIFY(form_->Dateibefehle->Neu()); }},
            {"Beispiel", [&] { QVERIFY(form_->Dateibefehle->LadeBeispiel(1)); }},
            {"Öffnen", [&] { QVERIFY(!form_->Dateibefehle->Oeffne(datei)); }},
            {"Ablegen", [&] { fallenLassen(datei); }},
        };
        // Each round starts from the document that the round before left behind. It gets an
        // answer, makes it outdated by typing, replaces the document in one of the four ways and
        // expects text, tooltip and colour to be back to those of an empty field.
        for (const auto& [name, neu] : wege) {
            QTest::mouseClick(form_->Button1, Qt::LeftButton);
            QVERIFY2(!form_->T_Ausgabe->text().isEmpty(), name);
            form_->M_Knoten->moveCursor(QTextCursor::End);
            QTest::keyClicks(form_->M_Knoten, QStringLiteral("Z"));  // the answer is dimmed
            QVERIFY2(form_->T_Ausgabe->toolTip().contains(u"geändert"), name);
            // The typed "Z" is an unsaved change, so replacing the document asks first. With the
            // Cancel from init the old document would stay and there would be nothing to check.
            form_->Dateibefehle->Frage = [] { return QMessageBox::Discard; };
            neu();
            QVERIFY2(form_->T_Ausgabe->text().isEmpty(), name);
            QVERIFY2(form_->T_Ausgabe->toolTip().isEmpty(), name);
            // A dimmed answer has a text colour of its own. Comparing with the application's
            // palette shows that the dimming has gone, which an empty field would not reveal until
            // the next answer.
            QCOMPARE(form_->T_Ausgabe->palette().color(QPalette::Active, QPalette::Text),
                     QPalette().color(QPalette::Active, QPalette::Text));
        }
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        const QString antwort = form_->T_Ausgabe->text();
        // Opening the broken file may put up a message, which would wait for a click; this accepts
        // it from inside its event loop.
        QTimer::singleShot(0, this, [] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m->accept();
            }
        });
        // Oeffne returns something that tests true when it failed, the reverse of Neu and
        // LadeBeispiel. That is why the successful calls above are written with a "!".
        QVERIFY(form_->Dateibefehle->Oeffne(kaputt));
        QCOMPARE(form_->T_Ausgabe->text(), antwort);
    }

    void aboutNamesVersionLicenceAndHomepage() {
        QString text;
        QVERIFY(BeimDialog<QMessageBox>([&] { form_->Ansichtsbefehle->AktionUeber->trigger(); },
                                        [&](QMessageBox& b) {
                                            // Title and text are joined by a newline, so looking
                                            // for "Über Eulerkreis\n" also checks that the title
                                            // ends there.
                                            text = b.windowTitle() + u'\n' + b.text();
                                            b.accept();
                                        }));
        for (const QString& teil :
             {QStringLiteral("Über Eulerkreis\n"), QStringLiteral("Eulerkreis " EULERKREIS_VERSION),
              QStringLiteral("GPL-3.0-or-later"), QStringLiteral(EULERKREIS_HOMEPAGE)}) {
            QVERIFY2(text.contains(teil), qPrintable(text));
        }
    }

    // The dialogs start in the open file's folder, else in the documents folder, never in
    // the folder the program was started from.
    void fileDialogsStartBesideTheFile() {
        // The program is moved into an empty folder of its own. If a dialog fell back to the
        // current directory, it would show this folder, which is neither the documents folder nor
        // that of the open file.
        QTemporaryDir gestartet;
        const QString vorher = QDir::currentPath();
        QDir::setCurrent(gestartet.path());
        QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // On a machine without a documents folder the dialogs are expected to start in the home
        // folder.
        if (!QDir(dokumente).exists()) {
            dokumente = QDir::homePath();
        }
        // Runs tun, notes the folder and the name filters of the file dialog it opens, and cancels
        // the dialog. Missing focus comes back as a text that matches no folder, so the comparison
        // fails and shows the cause.
        const auto ordner = [&](const std::function<void()>& tun) {
            QString gesehen;
            // The keys reach the window again once the last dialog has handed it back.
            form_->activateWindow();
            if (!QTest::qWaitForWindowActive(form_)) {
                return QStringLiteral("(no keyboard focus)");
            }
            BeimDialog<QFileDialog>(tun, [&](QFileDialog& d) {
                gesehen = d.directory().absolutePath();
                filter_ = d.nameFilters();
                d.reject();
            });
            return gesehen;
        };
        const auto oeffnen = [&] { Taste(Qt::Key_O, Qt::ControlModifier); };
        const auto speichernUnter = [&] {
            Taste(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        };
        QCOMPARE(ordner(oeffnen), QDir(dokumente).absolutePath());
        // Opening offers text files too, since a graph kept as .txt opens.
        QCOMPARE(filter_, (QStringList{QStringLiteral("Eulerkreis-Graphen (*.euler)"),
                                       QStringLiteral("Textdateien (*.txt)"),
                                       QStringLiteral("Alle Dateien (*)")}));
        QCOMPARE(ordner(speichernUnter), QDir(dokumente).absolutePath());
        // Opening succeeds and makes this case's temporary folder the one in which both dialogs
        // must start from now on.
        QVERIFY(!form_->Dateibefehle->Oeffne(Datei(QStringLiteral("h.euler"), kHaus)));
        QCOMPARE(ordner(oeffnen), QDir(ordner_->path()).absolutePath());
        QCOMPARE(ordner(speichernUnter), QDir(ordner_->path()).absolutePath());
        QDir::setCurrent(vorher);
    }

    // The type as the install adds it: .euler files are "Eulerkreis-Graph", text, with the
    // program's icon.
    void theFileTypeIsKnown() {
        // MatchExtension goes by the name alone and does not look into the content. The type is
        // known here because main has put its description into a data folder of the test's own.
        const QMimeType art = QMimeDatabase().mimeTypeForFile(
            Datei(QStringLiteral("haus.euler"), kHaus), QMimeDatabase::MatchExtension);
        QCOMPARE(art.name(), QStringLiteral("application/x-eulerkreis"));
        QVERIFY(art.inherits(QStringLiteral("text/plain")));
        QCOMPARE(art.iconName(), QStringLiteral("io.github.eulerkreis.Eulerkreis"));
        // The description of a type follows the default locale. A default-constructed QLocale is a
        // copy of that locale, so it can be put back for the cases that come after.
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(art.comment(), QStringLiteral("Eulerkreis-Graph"));
        QLocale::setDefault(QLocale(QLocale::English));
        QCOMPARE(art.comment(), QStringLiteral("Eulerkreis graph"));
        QLocale::setDefault(vorher);
    }

    // A dropped file opens when it is a graph: by its type, or a text file that reads as
    // one; any other file is left to the list as before.
    void dropsAreJudgedByTypeAndContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("oeffnet");
        QTest::newRow(".euler") << QStringLiteral("haus.euler") << kHaus << true;
        QTest::newRow("a graph in .txt") << QStringLiteral("haus.txt") << kHaus << true;
        QTest::newRow("a graph without a suffix") << QStringLiteral("haus") << kHaus << true;
        QTest::newRow("prose in .txt")
            << QStringLiteral("brief.txt") << QByteArray("Liebe Oma,\nwie geht es dir?\n") << false;
        // The length is given because the literal contains zero bytes: read as a C string it would
        // end at the first of them, after 8 of the 16 bytes.
        QTest::newRow("a picture") << QStringLiteral("bild.png")
                                   << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    }
    void dropsAreJudgedByTypeAndContent() {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, oeffnet);
        const QString kanten = form_->M_Kanten->toPlainText();
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(Datei(name, inhalt))});
        const QPoint wo = FreierPlatz();
        QDragEnterEvent hinein(wo, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_, &hinein);
        // The answer to the enter event must already agree with what the drop will do, since it
        // decides the cursor that the user sees.
        QCOMPARE(hinein.isAccepted(), oeffnet);
        QDropEvent fallen(wo, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        // Sent even when the enter event was refused, to show that the form leaves the lists alone
        // in that case as well.
        QApplication::sendEvent(form_, &fallen);
        QCOMPARE(form_->M_Kanten->toPlainText(), oeffnet ? kHausKanten : kanten);
    }
};

// Written out instead of QTEST_MAIN because the environment must be ready before QApplication and
// before the first look into the MIME database. The folder is declared before the application, so
// it is deleted after it.
int main(int argc, char* argv[]) {
    // The file type as the install puts it, where QMimeDatabase looks for it: a data dir of
    // its own before the system's.
    QTemporaryDir daten;
    QDir(daten.path()).mkpath(QStringLiteral("mime/packages"));
    QFile::copy(QStringLiteral(EULERKREIS_MIME_XML),
                daten.filePath(QStringLiteral("mime/packages/eulerkreis.xml")));
    const QByteArray system = qgetenv("XDG_DATA_DIRS");
    // The test's folder goes in front and the system's folders stay behind it, since the general
    // types such as text/plain are defined there. When the variable is unset or empty, the usual
    // default folders are written out, because setting it would otherwise hide them.
    qputenv("XDG_DATA_DIRS",
            daten.path().toLocal8Bit() + ':' +
                (system.isEmpty() ? QByteArray("/usr/local/share:/usr/share") : system));
    QApplication app(argc, argv);
    ProgrammTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "programm_test.moc"
