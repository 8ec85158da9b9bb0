// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The first steps in the widened window: an empty drawing tells how to draw, on its canvas
// and to screen readers, until the first node exists; and the bar under the drawing keeps
// every button in its place: whichever rows a state shows (playback, the modes or the
// practice, the answers to "Wie wird er eulersch?", the ways), a button stands where it
// stood in every other state that shows it.
#include <QAbstractButton>
#include <functional>
#include <map>
#include <set>

#include "tests/ui/werkbankprobe.h"

class ErsteSchritteTest : public Werkbankprobe {
    Q_OBJECT

private Q_SLOTS:
    void init() { Beginne(); }
    void cleanup() { Ende(); }

    // After "Neu" the canvas shows how to draw, and the drawing's description says it; the
    // first node, drawn with a double-click, ends both.
    void anEmptyDrawingTellsHowToDraw() {
        const auto textpunkte = [&] {
            const QImage bild = z_->grab().toImage();
            const QColor text = eulerkreis::zeichnung::Farben::Aus(z_->palette()).Text;
            int punkte = 0;
            // The canvas above the text line.
            for (int y = 0; y < bild.height() * 6 / 10; ++y) {
                for (int x = 0; x < bild.width(); ++x) {
                    const QColor c = bild.pixelColor(x, y);
                    punkte += std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) +
                                  std::abs(c.blue() - text.blue()) <
                              90;
                }
            }
            return punkte;
        };
        const QString doppelklick = QStringLiteral("Doppelklick: ein neuer Knoten.");
        QVERIFY(!z_->accessibleDescription().contains(doppelklick));
        QVERIFY(form_->Dateibefehle->Neu());
        QTRY_VERIFY(z_->Szene().Lage().Knoten.empty());
        QVERIFY2(z_->accessibleDescription().contains(doppelklick),
                 qPrintable(z_->accessibleDescription()));
        QVERIFY(z_->accessibleDescription().startsWith(z_->Szene().Textzeile()));
        QVERIFY2(textpunkte() > 200, qPrintable(QString::number(textpunkte())));
        if (qEnvironmentVariableIsSet("EULERKREIS_ERSTE_SCHRITTE")) {
            z_->grab().save(qEnvironmentVariable("EULERKREIS_ERSTE_SCHRITTE"));
        }
        QTest::mouseDClick(z_, Qt::LeftButton, {}, QPoint(z_->width() / 2, z_->height() / 4));
        QTRY_COMPARE(z_->Szene().Lage().Knoten.size(), std::size_t(1));
        QVERIFY(!z_->accessibleDescription().contains(doppelklick));
        // The hint is not in a picture for a file.
        QVERIFY(form_->Dateibefehle->Neu());
        const QImage bild = eulerkreis::zeichnung::AlsBild(*z_, 1);
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                QVERIFY(bild.pixelColor(x, y).lightness() > 200);
            }
        }
    }

    void everyButtonKeepsItsPlaceInEveryState() {
        auto* leiste = form_->findChild<QWidget*>(QStringLiteral("Ablaufleiste"));
        QVERIFY(leiste);
        const QRect leistenrahmen = leiste->geometry();
        const auto klicke = [&](const char* name) {
            auto* knopf = leiste->findChild<QAbstractButton*>(QString::fromLatin1(name));
            QVERIFY2(knopf && knopf->isVisible(), name);
            QTest::mouseClick(knopf, Qt::LeftButton);
        };
        const std::pair<const char*, std::function<void()>> zustaende[] = {
            {"am Anfang", [] {}},
            {"geprüft", [&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); }},
            {"gesucht", [&] { QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton); }},
            {"Königsberg geprüft",
             [&] {
                 Lade(2);
                 QTest::mouseClick(form_->Button1, Qt::LeftButton);
             }},
            {"Doppelt gehen", [&] { klicke("DoppeltGehen"); }},
            {"Haus geprüft",
             [&] {
                 Lade(1);
                 QTest::mouseClick(form_->Button1, Qt::LeftButton);
             }},
            {"Wege gezählt", [&] { klicke("WieVieleWege"); }},
            {"Haus gesucht", [&] { QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton); }},
            {"selbst versuchen", [&] { klicke("SelbstVersuchen"); }},
            {"beendet", [&] { klicke("UebungBeenden"); }},
            {"Dreieck gesucht",
             [&] {
                 Lade(3);
                 QTest::mouseClick(form_->B_SucheWeg, Qt::LeftButton);
             }},
        };
        std::map<QString, std::pair<QRect, QString>> orte;  // by button: where, and when seen
        int zeilenwechsel = 0;
        std::set<QString> gesehen;
        for (const auto& [name, tun] : zustaende) {
            tun();
            QApplication::processEvents();
            QCOMPARE(leiste->geometry(), leistenrahmen);
            QSet<QString> sichtbar;
            for (QAbstractButton* k : leiste->findChildren<QAbstractButton*>()) {
                if (!k->isVisible() || k->objectName().isEmpty()) {
                    continue;
                }
                sichtbar.insert(k->objectName());
                const QRect hier(k->mapTo(leiste, QPoint(0, 0)), k->size());
                const auto [ort, neu] =
                    orte.try_emplace(k->objectName(), hier, QString::fromUtf8(name));
                QVERIFY2(neu || ort->second.first == hier,
                         qPrintable(QStringLiteral("%1: %2 in „%3“, %4 in „%5“")
                                        .arg(k->objectName())
                                        .arg(QStringLiteral("%1,%2 %3×%4")
                                                 .arg(hier.x())
                                                 .arg(hier.y())
                                                 .arg(hier.width())
                                                 .arg(hier.height()),
                                             QString::fromUtf8(name))
                                        .arg(QStringLiteral("%1,%2 %3×%4")
                                                 .arg(ort->second.first.x())
                                                 .arg(ort->second.first.y())
                                                 .arg(ort->second.first.width())
                                                 .arg(ort->second.first.height()),
                                             ort->second.second)));
            }
            const QString zeilen = QStringList(sichtbar.values()).join(u',');
            if (gesehen.insert(zeilen).second) {
                ++zeilenwechsel;
            }
        }
        // The states showed the rows in many combinations, and every button was seen.
        QVERIFY(zeilenwechsel >= 5);
        for (const char* knopf :
             {"ZumAnfang", "SucheZeigen", "SelbstVersuchen", "Tipp", "DoppeltGehen", "Ergaenzen",
              "Uebernehmen", "WieVieleWege", "NaechsterWeg"}) {
            QVERIFY2(orte.count(QString::fromLatin1(knopf)), knopf);
        }
    }
};

QTEST_MAIN(ErsteSchritteTest)
#include "ersteschritte_test.moc"
