// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The form under desktop themes that impose their own fonts, style and palette: every
// caption keeps its designed fit, whatever the theme sets on the application or on a class
// of controls (as qt6ct does).
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "../zeichnung/paletten.h"
#include "ui/unit1.h"

namespace {

using eulerkreis::testing::DunklePalette;

const char* const Klassen[] = {"QLabel",         "QPushButton", "QAbstractButton",
                               "QPlainTextEdit", "QLineEdit",   "QWidget"};

}  // namespace

class ThemaTest : public QObject {
    Q_OBJECT

private:
    QString stil_;
    QFont schrift_;
    QPalette farben_;

private Q_SLOTS:
    void initTestCase() {
        stil_ = QApplication::style()->name();
        schrift_ = QApplication::font();
        farben_ = QApplication::palette();
    }
    void cleanup() {
        QApplication::setStyle(stil_);
        QApplication::setFont(schrift_);
        for (const char* klasse : Klassen) {
            QApplication::setFont(schrift_, klasse);
        }
        QApplication::setPalette(farben_);
    }

    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<QString>("stil");
        QTest::addColumn<int>("anwendungsschrift");  // points, 0 for as it is
        QTest::addColumn<int>("klassenschrift");     // points for each class, 0 for none
        QTest::addColumn<bool>("dunkel");
        QTest::newRow("12-point application font") << QString() << 12 << 0 << false;
        QTest::newRow("theme with 10-point fonts") << QString() << 10 << 10 << false;
        QTest::newRow("theme with 12-point fonts") << QString() << 12 << 12 << false;
        QTest::newRow("Fusion, 12 points, dark") << "Fusion" << 12 << 12 << true;
        QTest::newRow("Windows style, 12 points") << "Windows" << 12 << 12 << false;
    }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, stil);
        QFETCH(int, anwendungsschrift);
        QFETCH(int, klassenschrift);
        QFETCH(bool, dunkel);
        if (!stil.isEmpty()) {
            QVERIFY(QStyleFactory::keys().contains(stil, Qt::CaseInsensitive));
            QApplication::setStyle(stil);
        }
        if (anwendungsschrift > 0) {
            QFont gross = QApplication::font();
            gross.setPointSize(anwendungsschrift);
            QApplication::setFont(gross);
        }
        if (klassenschrift > 0) {
            QFont gross = QApplication::font();
            gross.setPointSize(klassenschrift);
            gross.setBold(true);
            for (const char* klasse : Klassen) {
                QApplication::setFont(gross, klasse);
            }
        }
        if (dunkel) {
            QApplication::setPalette(DunklePalette());
        }

        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Labels: the caption within the label, the label clear of the other column and of
        // the list below it.
        for (QLabel* label : {form.Label1, form.Label2}) {
            const QFontMetrics masse(label->font());
            QVERIFY2(masse.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
            QVERIFY2(label->geometry().bottom() < 32, qPrintable(label->objectName()));
            QVERIFY(masse.height() <= label->height());
        }
        QVERIFY(form.Label1->geometry().right() < form.Label2->x());
        QVERIFY(form.Label2->geometry().right() < form.Button1->geometry().right());

        // Buttons: the caption with room to spare for the frame.
        for (QPushButton* knopf : {form.Button1, form.B_SucheWeg}) {
            QVERIFY2(
                QFontMetrics(knopf->font()).horizontalAdvance(knopf->text()) < knopf->width() - 8,
                qPrintable(knopf->objectName()));
            QVERIFY(QFontMetrics(knopf->font()).height() < knopf->height());
        }

        // Lists and output field: their lines as high as designed, so the sample graph
        // shows in full.
        for (QPlainTextEdit* liste : {static_cast<QPlainTextEdit*>(form.M_Knoten),
                                      static_cast<QPlainTextEdit*>(form.M_Kanten)}) {
            QVERIFY(10 * QFontMetrics(liste->font()).lineSpacing() <= liste->viewport()->height());
        }
        QVERIFY(QFontMetrics(form.T_Ausgabe->font()).height() <= form.T_Ausgabe->height() - 4);

        // The window's own colours follow the palette: nothing is painted in a fixed colour.
        QCOMPARE(form.T_Ausgabe->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
    }

    // A stale answer is dimmed in the colours of the palette in force, also after the desktop
    // switches to a dark one.
    void aStaleAnswerFollowsAPaletteSwitch() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Button1Click();
        form.M_Kanten->appendPlainText(QStringLiteral("AB"));
        const auto textfarbe = [&] {
            return form.T_Ausgabe->palette().color(QPalette::Active, QPalette::Text);
        };
        QCOMPARE(textfarbe(), QApplication::palette().color(QPalette::Disabled, QPalette::Text));

        QApplication::setPalette(DunklePalette());
        QCoreApplication::processEvents();  // Qt passes the new palette on through the loop
        QCOMPARE(textfarbe(), DunklePalette().color(QPalette::Disabled, QPalette::Text));
        QCOMPARE(form.T_Ausgabe->palette().color(QPalette::Base),
                 DunklePalette().color(QPalette::Base));
        form.Button1Click();
        QCOMPARE(textfarbe(), DunklePalette().color(QPalette::Active, QPalette::Text));
    }
};

QTEST_MAIN(ThemaTest)
#include "thema_test.moc"
