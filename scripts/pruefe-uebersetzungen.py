#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
"""A committed translation catalogue is up to date and complete.

Runs lupdate with the arguments of the target kataloge_aktualisieren over the sources into a
copy of the catalogue and fails, naming each entry, when
  - the sources have a text the catalogue lacks, or the catalogue one the sources no longer
    have, or the catalogue is otherwise not as lupdate writes it;
  - an entry is unfinished, vanished or obsolete, or a translation (a plural form) is empty;
  - a translation loses or adds a place for an argument (%1, %2 …; a plural's forms before
    its last may leave one out), a plural's last form lacks its count (%n), or a translation loses or adds the underlined letter of a
    mnemonic (&Datei).
Usage: pruefe-uebersetzungen.py KATALOG.ts LUPDATE [lupdate's arguments without -ts]
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?([1-9][0-9]?)")
ZAHL = re.compile(r"%L?n")
# An ampersand before a letter marks a mnemonic; "&&" is a plain ampersand, "&amp;" and the
# like are HTML entities of a rich text.
MNEMONIK = re.compile(r"&(?!&)(?![#A-Za-z][A-Za-z0-9]*;)(?=\S)")


def eintraege(pfad):
    """The catalogue's messages by (context, source, disambiguation), in file order."""
    ergebnis = {}
    for kontext in ET.parse(pfad).getroot().iter("context"):
        name = kontext.findtext("name") or ""
        for nachricht in kontext.iter("message"):
            schluessel = (name, nachricht.findtext("source") or "", nachricht.findtext("comment") or "")
            ergebnis[schluessel] = nachricht
    return ergebnis


def benannt(schluessel):
    kontext, quelle, kommentar = schluessel
    text = f"{kontext}: “{quelle}”"
    return text + (f" ({kommentar})" if kommentar else "")


def mnemoniken(text):
    return len(MNEMONIK.findall(text.replace("&&", "")))


def fehler_der_uebersetzung(nachricht, frisch):
    """What is wrong with one committed entry, compared with lupdate's fresh one."""
    quelle = nachricht.findtext("source") or ""
    uebersetzung = nachricht.find("translation")
    if uebersetzung is None:
        return ["has no translation"]
    art = uebersetzung.get("type")
    if art in ("unfinished", "vanished", "obsolete"):
        return [f"is {art}"]
    if nachricht.get("numerus") == "yes":
        formen = [f.text or "" for f in uebersetzung.findall("numerusform")]
        erwartet = len(frisch.find("translation").findall("numerusform")) if frisch is not None else None
        if erwartet is not None and len(formen) != erwartet:
            return [f"has {len(formen)} plural forms, the language has {erwartet}"]
    else:
        formen = [uebersetzung.text or ""]
    gruende = []
    for nummer, form in enumerate(formen, 1):
        wo = f"plural form {nummer}" if len(formen) > 1 else "the translation"
        if not form.strip():
            gruende.append(f"{wo} is empty")
            continue
        argumente, der_quelle = set(ARGUMENT.findall(form)), set(ARGUMENT.findall(quelle))
        # A plural's forms before its last may leave out what their count makes plain
        # ("From A there is exactly one way." for "Von %1 aus gibt es %2 Wege.").
        vor_der_letzten = nachricht.get("numerus") == "yes" and nummer < len(formen)
        if not (argumente <= der_quelle if vor_der_letzten else argumente == der_quelle):
            gruende.append(f"{wo} “{form}” does not have the arguments of the source")
        if mnemoniken(form) != mnemoniken(quelle):
            gruende.append(f"{wo} “{form}” does not have the source's mnemonic (&)")
    if nachricht.get("numerus") == "yes" and ZAHL.search(quelle) and formen[-1].strip():
        if not ZAHL.search(formen[-1]):
            gruende.append(f"the last plural form “{formen[-1]}” lacks the count %n")
    return gruende


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    katalog, lupdate, argumente = sys.argv[1], sys.argv[2], sys.argv[3:]
    name = os.path.basename(katalog)
    with tempfile.TemporaryDirectory() as ordner:
        kopie = os.path.join(ordner, name)
        shutil.copyfile(katalog, kopie)
        lauf = subprocess.run([lupdate, *argumente, "-ts", kopie], capture_output=True, text=True)
        if lauf.returncode != 0:
            print(lauf.stdout + lauf.stderr)
            print(f"lupdate failed on a copy of {name} (exit {lauf.returncode})")
            return 1
        with open(katalog, encoding="utf-8") as datei:
            alt = datei.read()
        with open(kopie, encoding="utf-8") as datei:
            neu = datei.read()
        frische = eintraege(kopie)
    gespeicherte = eintraege(katalog)

    befunde = []
    for schluessel in frische.keys() - gespeicherte.keys():
        befunde.append(f"{benannt(schluessel)}: in the sources, not in the catalogue")
    for schluessel in gespeicherte.keys() - frische.keys():
        befunde.append(f"{benannt(schluessel)}: in the catalogue, no longer in the sources")
    for schluessel, nachricht in gespeicherte.items():
        frisch = frische.get(schluessel)
        if frisch is not None and nachricht.get("numerus") != frisch.get("numerus"):
            mit = "with" if frisch.get("numerus") == "yes" else "without"
            befunde.append(f"{benannt(schluessel)}: the sources use it {mit} a count (%n)")
            continue
        for grund in fehler_der_uebersetzung(nachricht, frisch):
            befunde.append(f"{benannt(schluessel)}: {grund}")
    befunde.sort()

    if alt != neu and not any("sources" in b for b in befunde):
        # Same entries, other bytes: an order or a layout made by hand.
        unterschied = list(difflib.unified_diff(alt.splitlines(), neu.splitlines(), name,
                                                "lupdate's " + name, lineterm="", n=1))
        befunde.append("the catalogue is not as lupdate writes it:\n  "
                       + "\n  ".join(unterschied[:40] + (["…"] if len(unterschied) > 40 else [])))

    if befunde:
        for befund in befunde:
            print(befund)
        print(f"{name}: {len(befunde)} fault(s); bring the catalogue up to date with "
              "`cmake --build --preset default --target kataloge_aktualisieren` and translate "
              "every entry")
        return 1
    numerus = sum(1 for n in gespeicherte.values() if n.get("numerus") == "yes")
    print(f"{name}: up to date with the sources, {len(gespeicherte)} entries translated "
          f"({numerus} with plural forms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
