// Brings up the one window and runs the event loop until it is closed.
#include <QApplication>

#include "uebersetzung.h"
#include "unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    LadeDeutscheUebersetzung(application);
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
