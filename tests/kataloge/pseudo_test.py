#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
"""The pseudo-translation on a small catalogue: each text translated, accented and about
40 % longer, its words still the source's words under the accents, and what a program reads
in a text (arguments, counts, mnemonics, plain ampersands, tags, entities, options) left in place.
Usage: pseudo_test.py pseudouebersetzung.py"""
import os
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

# context, source, disambiguation, with a count, what must stay as it is, in its order
FAELLE = [
    ("Fenster", "Liste der Knoten:", "", False, []),
    ("Befund", "Zeile %1: mehr als %2 Kanten.", "", False, ["%1", "%2"]),
    ("Befund", "%n Kanten", "", True, ["%n"]),
    ("Befund", "noch %Ln Kanten, Zeile %L1", "", True, ["%Ln", "%L1"]),
    ("Leiste", "&Datei", "", False, ["&D"]),
    ("Leiste", "Speichern &unter …", "", False, ["&u"]),
    ("Leiste", "Kopieren && Einfügen", "", False, ["&&"]),
    ("Hilfe", "<b>Tipp:</b> Nimm die Kante&nbsp;von D nach C.", "", False,
     ["<b>", "</b>", "&nbsp;"]),
    ("Hilfe", '<a href="#knoten">Knoten</a> „Haus“ > 3', "", False,
     ['<a href="#knoten">', "</a>"]),
    ("Aufruf", "„%1 --help“ zeigt den Aufruf.", "", False, ["%1", "--help"]),
    ("Datei", "Öffnen", "Menü", False, []),
    ("Datei", "Öffnen", "Knopf", False, []),
]


def ohne_akzente(text):
    return "".join(z for z in unicodedata.normalize("NFD", text) if not unicodedata.combining(z))


def woerter(text):
    wort, ergebnis = "", []
    for z in text + " ":
        if z.isalpha():
            wort += z
        elif wort:
            ergebnis.append(wort)
            wort = ""
    return ergebnis


def sichtbar(text, fest):
    for teil in fest:
        if teil.startswith("<"):
            text = text.replace(teil, "")
    return text.replace("&nbsp;", " ")


def main():
    skript = sys.argv[1]
    fehler = []
    with tempfile.TemporaryDirectory() as ordner:
        quelle = os.path.join(ordner, "quelle.ts")
        ziel = os.path.join(ordner, "pseudo.ts")
        with open(quelle, "w", encoding="utf-8") as datei:
            datei.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                        '<TS version="2.1" language="en_US" sourcelanguage="de_DE">\n')
            for kontext, text, kommentar, zahl, _ in FAELLE:
                datei.write(f"<context><name>{kontext}</name>"
                            + ('<message numerus="yes">' if zahl else "<message>")
                            + f"<source>{escape(text)}</source>"
                            + (f"<comment>{kommentar}</comment>" if kommentar else "")
                            + ('<translation type="unfinished"><numerusform></numerusform>'
                               "<numerusform></numerusform></translation>" if zahl
                               else '<translation type="unfinished"></translation>')
                            + "</message></context>\n")
            datei.write("</TS>\n")
        subprocess.run([sys.executable, skript, quelle, ziel], check=True)
        wurzel = ET.parse(ziel).getroot()

    gefunden = {}
    for kontext in wurzel.iter("context"):
        for nachricht in kontext.iter("message"):
            schluessel = (kontext.findtext("name"), nachricht.findtext("source"),
                          nachricht.findtext("comment") or "")
            gefunden[schluessel] = nachricht
    for kontext, text, kommentar, zahl, fest in FAELLE:
        wo = f"{kontext}: “{text}”"
        nachricht = gefunden.get((kontext, text, kommentar))
        if nachricht is None:
            fehler.append(f"{wo}: missing from the pseudo-translation")
            continue
        uebersetzung = nachricht.find("translation")
        if uebersetzung.get("type"):
            fehler.append(f"{wo}: marked {uebersetzung.get('type')}")
        if (nachricht.get("numerus") == "yes") != zahl:
            fehler.append(f"{wo}: numerus {nachricht.get('numerus')}")
        formen = ([f.text or "" for f in uebersetzung.findall("numerusform")] if zahl
                  else [uebersetzung.text or ""])
        if zahl and len(formen) != 2:
            fehler.append(f"{wo}: {len(formen)} plural forms instead of the catalogue's 2")
        for form in formen:
            # What a program reads stays, in its order.
            stelle = 0
            for teil in fest:
                gefunden_bei = form.find(teil, stelle)
                if gefunden_bei < 0:
                    fehler.append(f"{wo}: “{form}” lost or moved {teil}")
                    break
                stelle = gefunden_bei + len(teil)
            # Accented: no word is left as it was, yet each is the source's word lengthened.
            quellwoerter = woerter(sichtbar(text, fest))
            neue = woerter(sichtbar(form, fest))
            if len(neue) != len(quellwoerter):
                fehler.append(f"{wo}: “{form}” has other words than the source")
                continue
            for alt, neu in zip(quellwoerter, neue):
                if not ohne_akzente(neu).lower().startswith(ohne_akzente(alt).lower()):
                    fehler.append(f"{wo}: “{neu}” is not “{alt}” accented and lengthened")
            if form == text or not any(unicodedata.combining(z)
                                       for z in unicodedata.normalize("NFD", form)):
                fehler.append(f"{wo}: “{form}” has no accents")
            # About 40 % longer, as a reader sees it.
            verhaeltnis = len(sichtbar(form, fest)) / len(sichtbar(text, fest))
            if not 1.3 <= verhaeltnis <= 1.5:
                fehler.append(f"{wo}: “{form}” is {verhaeltnis:.2f} times as long")
    for zeile in fehler:
        print(zeile)
    if not fehler:
        print(f"{len(FAELLE)} texts pseudo-translated as they should be")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
