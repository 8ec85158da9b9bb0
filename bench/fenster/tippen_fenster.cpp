// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// One typed key in the widened window on the sample graph, from the key to the painted
// drawing: 200 keys into the edge list (a letter before its first line, then Backspace,
// so that every key changes the graph and the lists always read), each followed by the
// events until the drawing has painted. Counted under callgrind inside TippeTasten, so a
// build of another version measured in the same run gives a ratio the machine's load does
// not move:
//   valgrind --tool=callgrind --toggle-collect='*TippeTasten*' tippen_fenster -platform offscreen
#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

#include "ui/unit1.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace {

// Counts the drawing's paints.
class Malzaehler : public QObject {
public:
    int Bilder = 0;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            ++Bilder;
        }
        return QObject::eventFilter(objekt, ereignis);
    }
};

void BisGemalt(Malzaehler& zaehler) {
    const int vorher = zaehler.Bilder;
    for (int runde = 0; runde < 20 && zaehler.Bilder == vorher; ++runde) {
        QCoreApplication::processEvents();
    }
}

__attribute__((noinline)) int TippeTasten(eulerkreis::ui::TForm1& form, Malzaehler& zaehler,
                                          int tasten) {
    int ohneBild = 0;
    for (int i = 0; i < tasten; ++i) {
        const int vorher = zaehler.Bilder;
        if (i % 2 == 0) {
            QTest::keyClick(form.M_Kanten, static_cast<char>('A' + (i / 2) % 6));
        } else {
            QTest::keyClick(form.M_Kanten, Qt::Key_Backspace);
        }
        BisGemalt(zaehler);
        ohneBild += zaehler.Bilder == vorher ? 1 : 0;
    }
    return ohneBild;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    eulerkreis::ui::TForm1 form;
    form.resize(760, 420);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "Fenster nicht sichtbar\n");
        return 1;
    }
    auto* zeichnung = form.findChild<eulerkreis::zeichnung::GraphZeichnung*>();
    if (!zeichnung) {
        std::fprintf(stderr, "keine Zeichnung\n");
        return 1;
    }
    Malzaehler zaehler;
    zeichnung->installEventFilter(&zaehler);
    form.M_Kanten->setFocus();
    form.M_Kanten->moveCursor(QTextCursor::Start);
    QTest::qWait(300);
    const int tasten = argc > 1 && QByteArray(argv[argc - 1]).toInt() > 0
                           ? QByteArray(argv[argc - 1]).toInt()
                           : 200;
    const int ohneBild = TippeTasten(form, zaehler, tasten);
    std::printf("tasten %d, ohne_bild %d, bilder %d\n", tasten, ohneBild, zaehler.Bilder);
    return ohneBild == 0 ? 0 : 1;
}
