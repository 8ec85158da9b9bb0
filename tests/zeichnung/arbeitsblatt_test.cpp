// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The worksheet as its PDF reads (pdftotext): the task's figure plain, the solution's
// figure with every letter's degree beside it and the walk's step numbers.
#include "zeichnung/widgets/arbeitsblatt.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "graph/beispiele.h"
#include "graph/pfeilbeispiele.h"
#include "sprache/beispielname.h"

namespace eulerkreis::testing {
namespace {

struct Wort {
    QString text;
    QRectF rahmen;
};

// The words of one page, with their places in points, as pdftotext -bbox reads them.
std::vector<Wort> Woerter(const QString& pdf, int seite) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(seite),
                     QStringLiteral("-l"), QString::number(seite), pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().constData();
    std::vector<Wort> woerter;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"word") {
            const auto a = xml.attributes();
            const auto zahl = [&](const char* name) {
                return a.value(QString::fromLatin1(name)).toDouble();
            };
            const QPointF von(zahl("xMin"), zahl("yMin"));
            const QPointF bis(zahl("xMax"), zahl("yMax"));
            woerter.push_back({xml.readElementText(), QRectF(von, bis)});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return woerter;
}

bool IstZahl(const QString& text) {
    bool zahl = false;
    text.toInt(&zahl);
    return zahl;
}

double Abstand(const Wort& a, const Wort& b) {
    const QPointF d = a.rahmen.center() - b.rahmen.center();
    return std::hypot(d.x(), d.y());
}

// The words of the figure on a page with one task: below its heading "Aufgabe 1: …", and
// on a solution page left of the solution's text, which begins with "Grade:".
std::vector<Wort> Figur(const std::vector<Wort>& seite) {
    double oben = 0;
    double rechts = 1e9;
    for (const Wort& w : seite) {
        if (w.text == u"Aufgabe") {
            oben = w.rahmen.bottom();
        } else if (w.text == u"Grade:") {
            rechts = w.rahmen.left();
        }
    }
    std::vector<Wort> figur;
    for (const Wort& w : seite) {
        if (w.rahmen.top() > oben && w.rahmen.right() < rechts) {
            figur.push_back(w);
        }
    }
    return figur;
}

// A worksheet of one example; the task is drawn plain, its solution shows beside every
// letter the degree the text names ("Grade: A 3, B 3, …") and numbers the steps of the
// walk 1 to n along its edges.
TEST(Arbeitsblatt, TheSolutionShowsTheDegreesAndTheWalk) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        // In CI it is part of the set-up (scripts/deps.sh).
        if (qEnvironmentVariableIsSet("CI")) {
            FAIL() << "pdftotext is missing (poppler-utils)";
        }
        GTEST_SKIP() << "pdftotext is missing (poppler-utils)";
    }
    struct Fall {
        Beispiel beispiel;
        int schritte;  // of the walk drawn; 0 for "Nein"
    };
    const Fall faelle[] = {
        {Beispiel::HausVomNikolaus, 8},
        {Beispiel::Dreieck, 3},
        {Beispiel::Koenigsberg, 0},
    };
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const Fall& f : faelle) {
        const Beispielgraph& b = BeispielNamens(f.beispiel);
        SCOPED_TRACE(static_cast<int>(f.beispiel));
        const std::vector<zeichnung::Aufgabe> aufgaben{
            {sprache::Beispielname(b).toStdU32String(), b.Inhalt}};
        const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
        ASSERT_TRUE(zeichnung::SchreibeArbeitsblatt(aufgaben, pdf, QPageSize(QPageSize::A4)));

        const std::vector<Wort> aufgabe = Figur(Woerter(pdf, 1));
        EXPECT_FALSE(aufgabe.empty());
        for (const Wort& w : aufgabe) {
            EXPECT_FALSE(IstZahl(w.text)) << "the task shows " << w.text.toStdString();
        }

        const std::vector<Wort> seite = Woerter(pdf, 2);
        std::map<QString, QString> grade;  // the degrees the text names, by letter
        const auto grad = std::find_if(seite.begin(), seite.end(),
                                       [](const Wort& w) { return w.text == u"Grade:"; });
        ASSERT_NE(grad, seite.end());
        for (auto w = grad + 1; w + 1 < seite.end(); w += 2) {
            grade[w->text] = (w + 1)->text.chopped(1);  // "3," and the last "2."
            if ((w + 1)->text.endsWith(u'.')) {
                break;
            }
        }
        const std::vector<Wort> figur = Figur(seite);
        std::vector<Wort> zahlen;
        std::vector<Wort> buchstaben;
        for (const Wort& w : figur) {
            (IstZahl(w.text) ? zahlen : buchstaben).push_back(w);
        }
        ASSERT_EQ(buchstaben.size(), grade.size());
        // The number nearest each letter is its degree; the others are the steps.
        std::vector<bool> vergeben(zahlen.size());
        for (const Wort& b : buchstaben) {
            std::size_t naechste = 0;
            for (std::size_t i = 1; i < zahlen.size(); ++i) {
                if (Abstand(zahlen[i], b) < Abstand(zahlen[naechste], b)) {
                    naechste = i;
                }
            }
            ASSERT_LT(naechste, zahlen.size()) << "no degree at all";
            EXPECT_EQ(zahlen[naechste].text, grade[b.text]) << "degree of " << b.text.toStdString();
            vergeben[naechste] = true;
        }
        std::vector<int> schritte;
        for (std::size_t i = 0; i < zahlen.size(); ++i) {
            if (!vergeben[i]) {
                schritte.push_back(zahlen[i].text.toInt());
            }
        }
        std::sort(schritte.begin(), schritte.end());
        std::vector<int> erwartet(static_cast<std::size_t>(f.schritte));
        std::iota(erwartet.begin(), erwartet.end(), 1);
        EXPECT_EQ(schritte, erwartet);
    }
}

// The whole text of a PDF, every run of white space one space.
QString Text(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().constData();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// A figure of arrows is asked and solved along them; the same lists as edges are not.
TEST(Arbeitsblatt, AFigureOfArrowsIsSolvedAlongTheArrows) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) {
            FAIL() << "pdftotext is missing (poppler-utils)";
        }
        GTEST_SKIP() << "pdftotext is missing (poppler-utils)";
    }
    Dateiinhalt stadt = PfeilbeispielNamens(Pfeilbeispiel::Stadt).Inhalt;
    Dateiinhalt hin{{U"A", U"B"}, {U"AB", U"AB", U"AB", U"AB", U"BA"}, {}};
    hin.Pfeile = true;
    const std::vector<zeichnung::Aufgabe> pfeile{
        {U"Stadt", stadt, sprache::Aufgabenart::InEinemZug},
        {U"Hin", hin, sprache::Aufgabenart::Doppelt},
    };
    stadt.Pfeile = false;
    hin.Pfeile = false;
    const std::vector<zeichnung::Aufgabe> kanten{
        {U"Stadt", stadt, sprache::Aufgabenart::InEinemZug},
        {U"Hin", hin, sprache::Aufgabenart::Doppelt},
    };
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    ASSERT_TRUE(zeichnung::SchreibeArbeitsblatt(pfeile, pdf, QPageSize(QPageSize::A4)));
    const QString mitPfeilen = Text(pdf);
    ASSERT_TRUE(zeichnung::SchreibeArbeitsblatt(kanten, pdf, QPageSize(QPageSize::A4)));
    const QString mitKanten = Text(pdf);
    for (const QString& satz : {
             QStringLiteral("Kannst du die Figur in einem Zug zeichnen, jeden Pfeil in seiner "
                            "Richtung?"),
             QStringLiteral("Lauf alle Pfeile in einem Zug ab, jeden in seiner Richtung."),
             QStringLiteral("Pfeile: B 1 rein, 1 raus; M 2 rein, 2 raus; K 1 rein, 2 raus;"),
             QStringLiteral("Ja, aber nur von K nach P."),
             QStringLiteral("Ein Weg: K → "),
             QStringLiteral("Von K aus gibt es 3 Wege."),
             // "(3-mal)" may break at its hyphen, which pdftotext then takes away.
             QStringLiteral("Du läufst 1 Pfeil mehr als einmal ab: B → A (3"),
         }) {
        EXPECT_TRUE(mitPfeilen.contains(satz)) << satz.toStdString();
        EXPECT_FALSE(mitKanten.contains(satz)) << satz.toStdString();
    }
    EXPECT_FALSE(mitPfeilen.contains(QStringLiteral("Grade:")));
    EXPECT_TRUE(mitKanten.contains(QStringLiteral("Ja, aber nur von K nach P oder umgekehrt.")));
}

}  // namespace
}  // namespace eulerkreis::testing

namespace eulerkreis::testing {
namespace {

// The printed page's plan: the graph as large as the room between title and text allows,
// in its own proportions, centred across; title above, text right below; no title and no
// text leave the graph the whole page.
TEST(Druckseite, TheGraphTakesWhatTheTitleAndTheTextLeave) {
    struct Fall {
        double titel, text, format;
        bool volleBreite;
    };
    const QSizeF seite(480, 700);
    for (const Fall f : {Fall{30, 80, 0.75, false}, Fall{30, 80, 2.0, true},
                         Fall{0, 0, 480.0 / 700, true}, Fall{30, 0, 1.0, true}}) {
        const zeichnung::Druckseite plan =
            zeichnung::PlaneDruckseite(seite, f.titel, f.text, f.format);
        EXPECT_NEAR(plan.Graph.width() / plan.Graph.height(), f.format, 1e-9);
        EXPECT_NEAR(plan.Graph.center().x(), seite.width() / 2, 1e-9);
        EXPECT_GE(plan.Graph.top(), plan.Titel.bottom());
        EXPECT_GE(plan.Text.top(), plan.Graph.bottom());
        EXPECT_LE(plan.Text.bottom(), seite.height() + 1e-9);
        EXPECT_NEAR(plan.Text.height(), f.text, 1e-9);
        if (f.volleBreite) {
            EXPECT_NEAR(plan.Graph.width(), seite.width(), 1e-9) << f.format;
        } else {
            // Taller than the room's shape: it fills the room's height exactly.
            EXPECT_NEAR(plan.Text.bottom(), seite.height(), 1e-9) << f.format;
        }
    }
}

}  // namespace
}  // namespace eulerkreis::testing
