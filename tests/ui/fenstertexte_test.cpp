// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window's own texts in each language: the designed form's captions and answers, the
// names screen readers say, the commands of the form's menu, a refusal's reason, the help
// page F1 opens and how its quotation marks are read. A language installed reaches every
// window made after it.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "sprache/sprache.h"
#include "tests/ui/fensterprobe.h"
#include "ui/hilfeseite.h"
#include "ui/texte.h"

using eulerkreis::sprache::Sprache;

Q_DECLARE_METATYPE(Sprache)

namespace {

const QString BeispielKreis = QStringLiteral("AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");

}  // namespace

class FenstertexteTest : public QObject {
    Q_OBJECT

private:
    fensterprobe::Fenster f_;

    void Spalten() {
        QTest::addColumn<Sprache>("sprache");
        QTest::addColumn<QStringList>("texte");
    }

private Q_SLOTS:
    void cleanup() {
        f_.Schliesse();
        eulerkreis::sprache::Installiere(Sprache::Deutsch);
    }

    // The four captions, the verdict on the sample, the names for the ear, a command and
    // the help page; the search's chain is the same in every language.
    void theDesignedFormSpeaksTheLanguage_data() {
        Spalten();
        QTest::newRow("German") << Sprache::Deutsch
                                << QStringList{QStringLiteral("Liste der Knoten:"),
                                               QStringLiteral("Liste der Kanten:"),
                                               QStringLiteral("Prüfe, ob es einen Eulerkreis gibt"),
                                               QStringLiteral("Finde Eulerkreis"),
                                               QStringLiteral("Ja, es gibt einen Eulerkreis!"),
                                               QStringLiteral("Ausgabe"),
                                               QStringLiteral("Liste der Knoten"),
                                               QStringLiteral("Öffnen …"),
                                               QStringLiteral("qrc:/hilfe/hilfe.html")};
        QTest::newRow("English") << Sprache::Englisch
                                 << QStringList{QStringLiteral("List of nodes:"),
                                                QStringLiteral("List of edges:"),
                                                QStringLiteral("Check whether there is an Euler "
                                                               "circuit"),
                                                QStringLiteral("Find Euler circuit"),
                                                QStringLiteral("Yes, there is an Euler circuit!"),
                                                QStringLiteral("Output"),
                                                QStringLiteral("List of nodes"),
                                                QStringLiteral("Open…"),
                                                QStringLiteral("qrc:/hilfe/hilfe.en.html")};
    }
    void theDesignedFormSpeaksTheLanguage() {
        QFETCH(Sprache, sprache);
        QFETCH(QStringList, texte);
        QVERIFY(eulerkreis::sprache::Installiere(sprache));
        QVERIFY(f_.Oeffne({}, false));
        eulerkreis::ui::TForm1& form = *f_.form;
        QStringList gezeigt{form.Label1->text(), form.Label2->text(), form.Button1->text(),
                            form.B_SucheWeg->text()};
        form.Button1->click();
        gezeigt << form.T_Ausgabe->text() << form.T_Ausgabe->accessibleName()
                << form.M_Knoten->accessibleName();
        QMenu* menue = form.Befehle->Formmenue();
        gezeigt << menue->actions().at(1)->text();
        delete menue;
        auto* hilfe = qobject_cast<QTextBrowser*>(form.Ansichtsbefehle->ZeigeHilfe());
        QVERIFY(hilfe);
        gezeigt << hilfe->source().toString();
        QCOMPARE(gezeigt, texte);
        form.B_SucheWeg->click();
        QCOMPARE(form.T_Ausgabe->text(), BeispielKreis);
    }

    // The reason a paste is refused: from five digits on a number is grouped as the
    // language writes it, up to four it stays as it is.
    void aRefusalsNumbersAreWrittenAsTheLanguageWritesThem_data() {
        Spalten();
        QTest::newRow("German") << Sprache::Deutsch
                                << QStringList{QStringLiteral("Eine Liste nimmt höchstens 65.536 "
                                                              "Zeichen auf, eine Zeile höchstens "
                                                              "4096."),
                                               QStringLiteral("Eine Liste nimmt höchstens 9999 "
                                                              "Zeichen auf, eine Zeile höchstens "
                                                              "10.000.")};
        QTest::newRow("English") << Sprache::Englisch
                                 << QStringList{QStringLiteral("A list holds 65,536 characters at "
                                                               "most, a line 4096 at most."),
                                                QStringLiteral("A list holds 9999 characters at "
                                                               "most, a line 10,000 at most.")};
    }
    void aRefusalsNumbersAreWrittenAsTheLanguageWritesThem() {
        QFETCH(Sprache, sprache);
        QFETCH(QStringList, texte);
        QVERIFY(eulerkreis::sprache::Installiere(sprache));
        namespace texte_ = eulerkreis::ui::texte;
        QCOMPARE(
            (QStringList{texte_::ZuGrossWarum(65536, 4096), texte_::ZuGrossWarum(9999, 10000)}),
            texte);
    }

    // A help page's quotation marks, German or English, are read as pauses, each in its
    // place: the text keeps its length.
    void theHelpsQuotationMarksAreReadAsPauses() {
        QTemporaryDir ordner;
        QFile seite(ordner.filePath(QStringLiteral("hilfe.html")));
        QVERIFY(seite.open(QIODevice::WriteOnly));
        seite.write(QStringLiteral("<p>Klick „Neu“, dann ‚A‘. Click “New”.</p>").toUtf8());
        seite.close();
        const eulerkreis::ui::Hilfeseite hilfe(QUrl::fromLocalFile(seite.fileName()).toString());
        const QString gelesen = hilfe.FuersOhr(0, hilfe.document()->characterCount() - 1);
        QCOMPARE(gelesen, QStringLiteral("Klick  Neu , dann  A . Click  New ."));
    }
};

QTEST_MAIN(FenstertexteTest)

#include "fenstertexte_test.moc"
