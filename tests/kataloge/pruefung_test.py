#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
"""The catalogues' check on a small source and its English catalogue: a complete catalogue
passes, and each fault a catalogue can have fails and names its entry.
Usage: pruefung_test.py pruefe-uebersetzungen.py LUPDATE"""
import os
import subprocess
import sys
import tempfile

QUELLE = """#include <QCoreApplication>
void Sage(int n) {
    QCoreApplication::translate("Befund", "Ja, es gibt einen Eulerkreis!");
    QCoreApplication::translate("Befund", "%n Kanten", nullptr, n);
    QCoreApplication::translate("Blatt", "Von %1 aus gibt es %2 Wege.", nullptr, n);
    QCoreApplication::translate("Befund", "Zeile %1: mehr als %2 Kanten.");
    QCoreApplication::translate("Datei", "Öffnen", "Menü");
    QCoreApplication::translate("Leiste", "&Datei");
}
"""

KATALOG = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Befund</name>
    <message>
        <source>Ja, es gibt einen Eulerkreis!</source>
        <translation>Yes, there is an Euler circuit!</translation>
    </message>
    <message numerus="yes">
        <source>%n Kanten</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
    <message>
        <source>Zeile %1: mehr als %2 Kanten.</source>
        <translation>Line %1: more than %2 edges.</translation>
    </message>
</context>
<context>
    <name>Blatt</name>
    <message numerus="yes">
        <source>Von %1 aus gibt es %2 Wege.</source>
        <translation>
            <numerusform>From %1 there is exactly one way.</numerusform>
            <numerusform>From %1 there are %2 ways.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Datei</name>
    <message>
        <source>Öffnen</source>
        <comment>Menü</comment>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>Leiste</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
</context>
</TS>
"""

NEU = """    <message>
        <source>Nein, es gibt keinen Eulerkreis!</source>
        <translation>No, there is no Euler circuit!</translation>
    </message>
"""

LEISTE = """<context>
    <name>Leiste</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
</context>
"""

# what is changed in the catalogue (old and new text, or a function), and what the check must say (None: passes)
FAELLE = [
    ("complete", None, None),
    ("a text the catalogue lacks",
     ("    <message>\n        <source>Ja,", "    <message>\n        <source>Jo,"),
     "Befund: “Ja, es gibt einen Eulerkreis!”: in the sources, not in the catalogue"),
    ("a text the sources no longer have",
     ("</context>\n<context>\n    <name>Blatt", NEU + "</context>\n<context>\n    <name>Blatt"),
     "Befund: “Nein, es gibt keinen Eulerkreis!”: in the catalogue, no longer in the sources"),
    ("the same text without its disambiguation",
     ("        <comment>Menü</comment>\n", ""),
     "Datei: “Öffnen” (Menü): in the sources, not in the catalogue"),
    ("unfinished", ("<translation>Open", '<translation type="unfinished">Open'),
     "Datei: “Öffnen” (Menü): is unfinished"),
    ("vanished", ("<translation>Open", '<translation type="vanished">Open'),
     "Datei: “Öffnen” (Menü): is vanished"),
    ("obsolete", ("<translation>&amp;File", '<translation type="obsolete">&amp;File'),
     "Leiste: “&Datei”: is obsolete"),
    ("an empty translation", ("<translation>Open</translation>", "<translation></translation>"),
     "Datei: “Öffnen” (Menü): the translation is empty"),
    ("a blank translation", ("<translation>Open</translation>", "<translation> </translation>"),
     "Datei: “Öffnen” (Menü): the translation is empty"),
    ("an empty plural form", ("<numerusform>%n edge</numerusform>", "<numerusform></numerusform>"),
     "Befund: “%n Kanten”: plural form 1 is empty"),
    ("a plural form missing",
     ("            <numerusform>%n edge</numerusform>\n", ""),
     "Befund: “%n Kanten”: has 1 plural forms, the language has 2"),
    ("a text the sources count, translated without a count",
     ("""    <message numerus="yes">
        <source>%n Kanten</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>""", """    <message>
        <source>%n Kanten</source>
        <translation>%n edges</translation>"""),
     "Befund: “%n Kanten”: the sources use it with a count (%n)"),
    ("an argument lost", ("more than %2 edges", "more than two edges"),
     "Befund: “Zeile %1: mehr als %2 Kanten.”: the translation “Line %1: more than two edges.”"
     " does not have the arguments of the source"),
    ("a plural's last form without an argument", ("there are %2 ways", "there are many ways"),
     "Blatt: “Von %1 aus gibt es %2 Wege.”: plural form 2 “From %1 there are many ways.” does"
     " not have the arguments of the source"),
    ("a plural's first form with an argument the source lacks",
     ("From %1 there is exactly one way.", "From %1 there is exactly %3 way."),
     "Blatt: “Von %1 aus gibt es %2 Wege.”: plural form 1 “From %1 there is exactly %3 way.”"
     " does not have the arguments of the source"),
    ("the count lost", ("%n edges", "many edges"),
     "Befund: “%n Kanten”: the last plural form “many edges” lacks the count %n"),
    ("a mnemonic lost", ("&amp;File", "File"),
     "Leiste: “&Datei”: the translation “File” does not have the source's mnemonic (&)"),
    ("a second mnemonic", ("&amp;File", "&amp;Fi&amp;le"),
     "does not have the source's mnemonic (&)"),
    ("contexts reordered by hand", lambda text: text.replace(LEISTE, "").replace(
        "<context>\n    <name>Befund", LEISTE + "<context>\n    <name>Befund"),
     "the catalogue is not as lupdate writes it"),
]


def main():
    pruefung, lupdate = os.path.abspath(sys.argv[1]), sys.argv[2]
    fehler = []
    with tempfile.TemporaryDirectory() as ordner:
        os.mkdir(os.path.join(ordner, "quelle"))
        with open(os.path.join(ordner, "quelle", "probe.cpp"), "w", encoding="utf-8") as datei:
            datei.write(QUELLE)
        for name, aenderung, erwartet in FAELLE:
            text = KATALOG
            if callable(aenderung):
                text = aenderung(text)
            elif aenderung is not None:
                alt, neu = aenderung
                if alt not in text:
                    fehler.append(f"{name}: the fixture lacks {alt!r}")
                    continue
                text = text.replace(alt, neu, 1)
            katalog = os.path.join(ordner, "eulerkreis_en.ts")
            with open(katalog, "w", encoding="utf-8") as datei:
                datei.write(text)
            lauf = subprocess.run(
                [sys.executable, pruefung, katalog, lupdate, "-locations", "none", "-no-obsolete",
                 "-extensions", "cpp,h", "-source-language", "de_DE", "-target-language", "en_US",
                 "quelle"], cwd=ordner, capture_output=True, text=True)
            ausgabe = lauf.stdout + lauf.stderr
            if erwartet is None and lauf.returncode != 0:
                fehler.append(f"{name}: failed\n{ausgabe}")
            elif erwartet is not None and (lauf.returncode != 1 or erwartet not in ausgabe):
                fehler.append(f"{name}: exit {lauf.returncode}, said\n{ausgabe}"
                              f"instead of “{erwartet}”")
            with open(katalog, encoding="utf-8") as datei:
                if datei.read() != text:
                    fehler.append(f"{name}: the check changed the catalogue")
    for zeile in fehler:
        print(zeile)
    if not fehler:
        print(f"{len(FAELLE)} catalogues judged as they should be")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
