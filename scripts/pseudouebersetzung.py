#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
"""A pseudo-translation for tests: every source text of a catalogue, accented and about 40 %
longer, so that a window shown in it reveals a text that is cut off, a text that is not
translatable (it stays plain) and a font that lacks accents.

The text grows inside its words, each in proportion to its length, so that lines still wrap
where words end. Left as they are: the places of arguments (%1, %L2, %n), the letter after a
mnemonic's ampersand (&Datei keeps its Alt+D), a plain ampersand (&&), HTML tags and
entities (<b>, &nbsp;), options (--help), and what lies between them and the words (spaces,
punctuation, digits). Plural entries get the same text in each of their forms.
Usage: pseudouebersetzung.py KATALOG.ts PSEUDO.ts
"""
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ZUWACHS = 0.4
AKZENTE = str.maketrans(
    "AaCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
    "ÅåÇçĎďÉéĜĝĤĥÎîĴĵĶķĹĺÑñÖöŔŕŠšŢţÜüŴŵÝýŽž",
)
# What stays: an argument, a mnemonic with its letter, a plain ampersand, a tag, an entity,
# a command line's option.
FEST = re.compile(r"%L?(?:[1-9][0-9]?|n)|&&|&[#A-Za-z][A-Za-z0-9]*;|&.|<[^<>]*>|--[A-Za-z][\w-]*",
                  re.S)
WORT = re.compile(r"[^\W\d_]+")


def sichtbar(text):
    """The length of what a reader sees of the text: tags and entities count once or not."""
    return len(re.sub(r"<[^<>]*>", "", re.sub(r"&[#A-Za-z][A-Za-z0-9]*;", "x", text)))


def pseudo(text):
    """The text accented, its words about 40 % longer in all. Each accented letter is one
    that decomposes into its plain letter and a mark, and that the fonts of the window
    (Liberation, DejaVu) have."""
    teile = []  # (text, is a word)
    stelle = 0
    for fest in FEST.finditer(text):
        teile.extend(zwischen(text[stelle:fest.start()]))
        teile.append((fest.group(), False))
        stelle = fest.end()
    teile.extend(zwischen(text[stelle:]))
    woerter = sum(len(t) for t, wort in teile if wort)
    if woerter == 0:
        return text
    fehlt = round(ZUWACHS * sichtbar(text))
    ergebnis = []
    gegeben = 0
    bisher = 0
    for teil, wort in teile:
        if not wort:
            ergebnis.append(teil)
            continue
        # Each word gets its share of what is missing, rounded so that the shares add up.
        bisher += len(teil)
        mehr = round(fehlt * bisher / woerter) - gegeben
        gegeben += mehr
        laenger = teil + "".join(teil[i % len(teil)].lower() for i in range(mehr))
        ergebnis.append(laenger.translate(AKZENTE))
    return "".join(ergebnis)


def zwischen(text):
    """The words and what lies between them, of text between fixed parts."""
    teile = []
    stelle = 0
    for wort in WORT.finditer(text):
        if wort.start() > stelle:
            teile.append((text[stelle:wort.start()], False))
        teile.append((wort.group(), True))
        stelle = wort.end()
    if stelle < len(text):
        teile.append((text[stelle:], False))
    return teile


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    wurzel = ET.parse(sys.argv[1]).getroot()
    zeilen = [
        '<?xml version="1.0" encoding="utf-8"?>',
        "<!DOCTYPE TS>",
        f'<TS version="2.1" language="{wurzel.get("language", "en_US")}" '
        f'sourcelanguage="{wurzel.get("sourcelanguage", "de_DE")}">',
    ]
    for kontext in wurzel.iter("context"):
        zeilen += ["<context>", f"    <name>{escape(kontext.findtext('name') or '')}</name>"]
        for nachricht in kontext.iter("message"):
            quelle = nachricht.findtext("source") or ""
            kommentar = nachricht.find("comment")
            plural = nachricht.get("numerus") == "yes"
            zeilen.append('    <message numerus="yes">' if plural else "    <message>")
            zeilen.append(f"        <source>{escape(quelle)}</source>")
            if kommentar is not None:
                zeilen.append(f"        <comment>{escape(kommentar.text or '')}</comment>")
            text = escape(pseudo(quelle))
            if plural:
                formen = max(1, len(nachricht.find("translation").findall("numerusform")))
                zeilen.append("        <translation>")
                zeilen += [f"            <numerusform>{text}</numerusform>"] * formen
                zeilen.append("        </translation>")
            else:
                zeilen.append(f"        <translation>{text}</translation>")
            zeilen.append("    </message>")
        zeilen.append("</context>")
    zeilen.append("</TS>")
    with open(sys.argv[2], "w", encoding="utf-8") as datei:
        datei.write("\n".join(zeilen) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
