// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "sprache/zahlwort.h"

#include <QCoreApplication>
#include <string>

#include "graph/texte.h"
#include "sprache/sprache.h"

namespace eulerkreis::sprache {

// Turns numbers, letters and edges into the text pieces that sentences are built from. Numbers too
// large for built-in integers are handled as decimal strings, whose length picks the notation;
// both list builders pass each letter through Zeichen.
QString Zahlwort(const Ganzzahl& zahl) {
    const std::string ziffern = zahl.get_str();
    const std::size_t n = ziffern.size();
    // A minus sign would count as a digit in n and shift the groups, so negative numbers leave
    // here ungrouped.
    if (zahl < 0 || n <= 4) {
        return QString::fromStdString(ziffern);
    }
    const QLocale& locale = Zahlenlocale();
    const QString gruppe = locale.groupSeparator();
    QString text;
    for (std::size_t i = 0; i < n; ++i) {
        // n - i digits are still to come: 12345 gets its separator at i = 2, and i > 0 keeps
        // 123456 from starting with one.
        if (i > 0 && (n - i) % 3 == 0) {
            text += gruppe;
        }
        text += QChar::fromLatin1(ziffern[i]);
    }
    if (n <= 15) {
        return text;
    }
    // Two digits, rounded by the third: 9,33… · 10^157 is "etwa 9,3 · 10^157".
    int zwei = (ziffern[0] - '0') * 10 + (ziffern[1] - '0') + (ziffern[2] >= '5' ? 1 : 0);
    std::size_t hoch = n - 1;
    // Digits 996 round to 99 + 1 = 100, which would print as "10,0"; 10 with the exponent raised
    // gives "1,0".
    if (zwei == 100) {
        zwei = 10;
        ++hoch;
    }
    const QString mantisse =
        QString::number(zwei / 10) + locale.decimalPoint() + QString::number(zwei % 10);
    return QCoreApplication::translate("Zahlwort", "%1 (etwa %2 · 10^%3)")
        .arg(text, mantisse, QString::number(hoch));
}

QString Zahl(long long zahl) {
    return zahl >= 10000 || zahl <= -10000 ? Zahlenlocale().toString(zahl) : QString::number(zahl);
}

int Zaehlform(const Ganzzahl& zahl) {
    if (zahl.fits_sint_p()) {
        return static_cast<int>(zahl.get_si());
    }
    // abs comes first because % keeps the dividend's sign. 5000000001 gives 1000001, and the
    // result stays below 2000000, within int.
    const Ganzzahl rest = abs(zahl) % 1000000;
    return 1000000 + static_cast<int>(rest.get_si());
}

QString Zeichen(Buchstabe b) {
    return QString::fromStdU32String(Sichtbar(b));
}

QString Aufzaehlung(const std::vector<Buchstabe>& buchstaben) {
    QString text;
    for (const Buchstabe b : buchstaben) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        text += Zeichen(b);
    }
    return text;
}

QString Kantenliste(const std::vector<TKante>& kanten) {
    QString text;
    for (const TKante& k : kanten) {
        if (!text.isEmpty()) {
            text += QStringLiteral(", ");
        }
        text += Zeichen(k.Anfang) + u'–' + Zeichen(k.Ende);
    }
    return text;
}

}  // namespace eulerkreis::sprache
