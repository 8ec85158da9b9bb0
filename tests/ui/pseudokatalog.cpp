// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// Makes a pseudo language from a catalogue: each source text about 40 % longer, its letters
// accented, in brackets, with its placeholders (%1, %n, %L1), tags, entities and line breaks
// kept. A window in it shows where a longer language would not fit.
//   pseudokatalog EINGABE.ts AUSGABE.ts
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <vector>

namespace {

// Reads a Qt translation source into memory as contexts holding messages, then writes a new one
// whose translations are derived from the source texts. The reading loop in main fills the nested
// vectors in document order, and output starts only once the whole input has parsed. Each
// translation goes through Pseudo, which splits it at line breaks and hands the pieces to Zeile,
// which in turn uses Akzent for the characters outside protected spans.
struct Eintrag {
    QString quelle;
    QString kommentar;
    bool mehrzahl = false;
};
struct Kontext {
    QString name;
    std::vector<Eintrag> eintraege;
};

// Looks the character up by position, so both strings must keep the same length and order.
// Anything not listed, such as D, t, a digit or a lone &, comes back unchanged.
QChar Akzent(QChar c) {
    static const QString von = QStringLiteral("aeiouycnszAEIOUYCNSZ");
    static const QString nach = QStringLiteral("áéíóúýçñšžÅÉÎÖÜÝÇÑŠŽ");
    const qsizetype i = von.indexOf(c);
    return i < 0 ? c : nach.at(i);
}

// One line: its words accented, then filled up to 140 % of its length.
QString Zeile(const QString& zeile) {
    // These spans are copied verbatim. The XML reader has already decoded the text, so the tags
    // and entities matched here belong to the message itself, not to the catalogue's markup.
    static const QRegularExpression fest(
        QStringLiteral("%L?[0-9]+|%L?n|<[^>]*>|&[A-Za-z#0-9]+;|&&"));
    QString aus;
    qsizetype sichtbar = 0;
    qsizetype stelle = 0;
    for (auto it = fest.globalMatch(zeile); it.hasNext();) {
        const auto t = it.next();
        for (; stelle < t.capturedStart(); ++stelle) {
            aus += Akzent(zeile.at(stelle));
            ++sichtbar;
        }
        aus += t.captured();
        // A tag takes no room on screen and counts 0. A placeholder, entity or && counts 1,
        // however many characters it has.
        sichtbar += t.captured().startsWith(u'<') ? 0 : 1;
        stelle = t.capturedEnd();
    }
    for (; stelle < zeile.size(); ++stelle) {
        aus += Akzent(zeile.at(stelle));
        ++sichtbar;
    }
    // An empty line, or one made up only of tags, stays as it is, without brackets or filler.
    if (sichtbar == 0) {
        return zeile;
    }
    static const QString fuell = QStringLiteral("ŀőŗëm ĩƥšũm ďőŀőŕ šĩţ ăměţ ");
    QString mehr;
    // Integer division after adding 9 rounds up, so even one visible character gets filler. "Datei
    // %1" counts 6 + 1 = 7, giving 37 / 10 = 3 filler characters and "[Dátéí %1 ŀőŗ]".
    for (qsizetype i = 0; i < (sichtbar * 4 + 9) / 10; ++i) {
        mehr += fuell.at(i % fuell.size());
    }
    // Before closing tags at its end, so that a rich text keeps its shape.
    static const QRegularExpression schluss(QStringLiteral("(<[^>]*>)*$"));
    // The group may repeat zero times, so there is a match even without closing tags, and ende is
    // then the length of aus. "<b>Hallo</b>" becomes "[<b>Hálló ŀő]</b>".
    const qsizetype ende = schluss.match(aus).capturedStart();
    return u'[' + aus.left(ende) + u' ' + mehr.trimmed() + u']' + aus.mid(ende);
}

QString Pseudo(const QString& text) {
    QStringList zeilen = text.split(u'\n');
    for (QString& z : zeilen) {
        z = Zeile(z);
    }
    return zeilen.join(u'\n');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: pseudokatalog EINGABE.ts AUSGABE.ts\n", stderr);
        return 2;
    }
    QFile ein(QString::fromLocal8Bit(argv[1]));
    if (!ein.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: not readable\n", argv[1]);
        return 1;
    }
    std::vector<Kontext> kontexte;
    QXmlStreamReader leser(&ein);
    // Elements not named below are passed over, so old translations are not carried along. The
    // emptiness checks keep back() from being called on an empty vector.
    while (!leser.atEnd()) {
        if (!leser.readNext() || !leser.isStartElement()) {
            continue;
        }
        if (leser.name() == u"context") {
            kontexte.emplace_back();
        } else if (leser.name() == u"name" && !kontexte.empty()) {
            kontexte.back().name = leser.readElementText();
        } else if (leser.name() == u"message" && !kontexte.empty()) {
            Eintrag e;
            e.mehrzahl = leser.attributes().value(QStringLiteral("numerus")) == u"yes";
            // Stored before its children are read; the source and comment that follow fill in the
            // last entry.
            kontexte.back().eintraege.push_back(e);
        } else if (leser.name() == u"source" && !kontexte.empty() &&
                   !kontexte.back().eintraege.empty()) {
            kontexte.back().eintraege.back().quelle = leser.readElementText();
        } else if (leser.name() == u"comment" && !kontexte.empty() &&
                   !kontexte.back().eintraege.empty()) {
            kontexte.back().eintraege.back().kommentar = leser.readElementText();
        }
    }
    // Checked before the output is opened, so malformed input leaves an existing output file
    // untouched.
    if (leser.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(leser.errorString()));
        return 1;
    }

    QFile aus(QString::fromLocal8Bit(argv[2]));
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: not writable\n", argv[2]);
        return 1;
    }
    QXmlStreamWriter schreiber(&aus);
    schreiber.setAutoFormatting(true);
    schreiber.writeStartDocument();
    schreiber.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    schreiber.writeStartElement(QStringLiteral("TS"));
    schreiber.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    schreiber.writeAttribute(QStringLiteral("language"), QStringLiteral("en_US"));
    schreiber.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("de_DE"));
    for (const Kontext& k : kontexte) {
        schreiber.writeStartElement(QStringLiteral("context"));
        schreiber.writeTextElement(QStringLiteral("name"), k.name);
        for (const Eintrag& e : k.eintraege) {
            schreiber.writeStartElement(QStringLiteral("message"));
            if (e.mehrzahl) {
                schreiber.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            }
            // Qt finds a translation by context, source text and comment, so these are written
            // back unaltered.
            schreiber.writeTextElement(QStringLiteral("source"), e.quelle);
            if (!e.kommentar.isEmpty()) {
                schreiber.writeTextElement(QStringLiteral("comment"), e.kommentar);
            }
            if (e.mehrzahl) {
                schreiber.writeStartElement(QStringLiteral("translation"));
                // The number of forms must fit the language attribute written above. Both carry
                // the same text, with %n still in place.
                for (int form = 0; form < 2; ++form) {  // English: one, other
                    schreiber.writeTextElement(QStringLiteral("numerusform"), Pseudo(e.quelle));
                }
                schreiber.writeEndElement();
            } else {
                schreiber.writeTextElement(QStringLiteral("translation"), Pseudo(e.quelle));
            }
            schreiber.writeEndElement();
        }
        schreiber.writeEndElement();
    }
    schreiber.writeEndElement();
    schreiber.writeEndDocument();
    // Buffered data may fail to reach the file only now, so the exit code depends on this flush.
    return aus.flush() ? 0 : 1;
}
