// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The paper: the default printer's, else the locale's (LC_PAPER), else A4; the print, the
// worksheet and the PDF export follow it. The locales are made here, each with its LC_PAPER
// only, by localedef into the test's own folder (LOCPATH): the test needs the locale
// sources (the locales package), not a locale generated on the machine.
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/papier.h"
#include "ui/texte.h"
#include "ui/unit1.h"
#include "zeichnung/widgets/graphzeichnung.h"

using eulerkreis::ui::Papier;
using eulerkreis::ui::TForm1;

namespace {

// Each with its own paper: Letter by en_US's data, A4 by the international one.
const char* const Gebiete[] = {"en_US", "en_CA", "es_MX", "fr_CA", "en_GB", "de_DE"};

// The page size pdfinfo reads from a PDF's first page, in points: "612x792".
QString Seitengroesse(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) {
        return QStringLiteral("pdfinfo failed: ") +
               QString::fromLocal8Bit(pdfinfo.readAllStandardError());
    }
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"))
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? QString::number(qRound(m.captured(1).toDouble())) + u'x' +
                              QString::number(qRound(m.captured(2).toDouble()))
                        : QStringLiteral("no page size");
}

QString Punkte(const QPageSize& papier, bool quer) {
    const QSize p = papier.sizePoints();
    return quer ? QString::number(p.height()) + u'x' + QString::number(p.width())
                : QString::number(p.width()) + u'x' + QString::number(p.height());
}

}  // namespace

class PapierTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty() ||
            !QFile::exists(QStringLiteral("/usr/share/i18n/locales/en_US"))) {
            // In CI the locale sources are part of the set-up (scripts/deps.sh).
            if (qEnvironmentVariableIsSet("CI")) {
                QFAIL("localedef or the locale sources are missing (locales)");
            }
            QSKIP("localedef or the locale sources are missing (locales)");
        }
        std::vector<std::unique_ptr<QProcess>> laeufe;
        for (const char* gebiet : Gebiete) {
            const QString name = QString::fromLatin1(gebiet);
            QFile quelle(ordner_.filePath(name + QStringLiteral(".quelle")));
            QVERIFY(quelle.open(QIODevice::WriteOnly));
            const QByteArray text = "LC_PAPER\ncopy \"" + QByteArray(gebiet) + "\"\nEND LC_PAPER\n";
            QCOMPARE(quelle.write(text), qint64(text.size()));
            quelle.close();
            laeufe.push_back(std::make_unique<QProcess>());
            // -c: the other categories are missing on purpose, which localedef warns of.
            laeufe.back()->start(localedef,
                                 {QStringLiteral("-c"), QStringLiteral("-i"), quelle.fileName(),
                                  QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                  ordner_.filePath(name + QStringLiteral(".UTF-8"))});
        }
        for (std::size_t i = 0; i < laeufe.size(); ++i) {
            QProcess& lauf = *laeufe[i];
            QVERIFY(lauf.waitForFinished(60000));
            // 1: written, with the warnings about the missing categories.
            QVERIFY2(lauf.exitCode() <= 1 &&
                         QFile::exists(ordner_.filePath(QString::fromLatin1(Gebiete[i]) +
                                                        QStringLiteral(".UTF-8/LC_PAPER"))),
                     lauf.readAllStandardError().constData());
        }
        qputenv("LOCPATH", QFile::encodeName(ordner_.path()));
    }

    void theLocalesPaperIsTaken_data() {
        QTest::addColumn<QByteArray>("gebiet");
        QTest::addColumn<int>("papier");
        for (const char* gebiet : {"en_US", "en_CA", "es_MX", "fr_CA"}) {
            QTest::newRow(gebiet) << QByteArray(gebiet) + ".UTF-8" << int(QPageSize::Letter);
        }
        for (const char* gebiet : {"en_GB", "de_DE"}) {
            QTest::newRow(gebiet) << QByteArray(gebiet) + ".UTF-8" << int(QPageSize::A4);
        }
        QTest::newRow("C") << QByteArray("C") << int(QPageSize::A4);
        QTest::newRow("no such locale") << QByteArray("xx_YY.UTF-8") << int(QPageSize::A4);
    }
    void theLocalesPaperIsTaken() {
        QFETCH(QByteArray, gebiet);
        QFETCH(int, papier);
        QCOMPARE(int(Papier(QPrinterInfo(), gebiet.constData()).id()), papier);
    }

    // Under a Letter locale (as the environment sets it), Ctrl+P, the worksheet and the PDF
    // export are on Letter; a default printer's own paper comes first.
    void printWorksheetAndExportFollowTheLocale() {
        qunsetenv("LC_ALL");
        qputenv("LC_PAPER", "en_US.UTF-8");
        const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
        const QPageSize erwartet =
            drucker.isNull() ? QPageSize(QPageSize::Letter) : drucker.defaultPageSize();
        QCOMPARE(Papier().id(), erwartet.id());

        TForm1 form;
        form.resize(760, 440);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Dateibefehle->Frage = [] { return QMessageBox::Discard; };
        auto* z = form.findChild<eulerkreis::zeichnung::GraphZeichnung*>();
        QVERIFY(z);

        QPageSize gedruckt;
        QTimer::singleShot(0, this, [&] {
            if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                gedruckt = d->printer()->pageLayout().pageSize();
                d->reject();
            }
        });
        form.Bildbefehle->AktionDrucken->trigger();
        QCOMPARE(gedruckt.id(), erwartet.id());

        const QString blatt = ordner_.filePath(QStringLiteral("blatt.pdf"));
        QTimer::singleShot(0, this, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->accept();
            }
        });
        form.Bildbefehle->Arbeitsblatt(blatt);
        QCOMPARE(Seitengroesse(blatt), Punkte(erwartet, false));

        const QString bild = ordner_.filePath(QStringLiteral("bild.pdf"));
        QTimer::singleShot(0, this, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                d->selectFile(bild);
                QMetaObject::invokeMethod(d, "accept");
            }
        });
        const QRectF raum = z->Szene().Lage().Raum;
        QMenu* menue = form.Befehle->Kontextmenue(QPointF(raum.left() + 4, raum.bottom() - 4));
        bool exportiert = false;
        for (QAction* a : menue->findChildren<QAction*>()) {
            if (a->text() == eulerkreis::ui::texte::PdfExport()) {
                a->trigger();
                exportiert = true;
                break;
            }
        }
        menue->deleteLater();
        QVERIFY(exportiert);
        QCOMPARE(Seitengroesse(bild), Punkte(erwartet, true));  // landscape
    }
};

QTEST_MAIN(PapierTest)
#include "papier_test.moc"
