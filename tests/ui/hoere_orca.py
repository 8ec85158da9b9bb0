#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
"""What a blind pupil hears: the window driven by keyboard alone under the screen reader
Orca, in German, with what Orca sends to speech read from its own debug log. Run inside
scripts/atspi.sh (an Xvfb, a private D-Bus session and accessibility bus):

    scripts/atspi.sh tests/ui/hoere_orca.py build/default/app/eulerkreis

Speech goes through speech-dispatcher and espeak-ng into ALSA's null device. Exits 77
(skipped) when Orca or the tools are missing, unless CI is set."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WERKZEUGE = ["orca", "speech-dispatcher", "espeak-ng", "xdotool", "localedef"]
KETTE = "AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-"


def fehlt(was):
    print(f"{was}: the check with the screen reader cannot run (scripts/deps.sh installs it)")
    sys.exit(1 if os.environ.get("CI") else 77)


class Sitzung:
    """The program, speech-dispatcher and Orca, started in order and stopped in reverse."""

    def __init__(self, programm):
        self.ordner = tempfile.mkdtemp(prefix="eulerkreis-orca-")
        self.prozesse = []
        self.log = os.path.join(self.ordner, "orca.log")
        self.gelesen = 0
        heim = os.path.join(self.ordner, "heim")
        laufzeit = os.path.join(self.ordner, "laufzeit")
        gebiete = os.path.join(self.ordner, "locale")
        for ordner in (heim, laufzeit, gebiete):
            os.makedirs(ordner, mode=0o700)
        # German without touching the system's locales: built into a folder of our own.
        if subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                           os.path.join(gebiete, "de_DE.UTF-8")],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode > 1:
            fehlt("the German locale source (package locales)")
        self.umgebung = dict(os.environ, HOME=heim, XDG_RUNTIME_DIR=laufzeit,
                             XDG_CONFIG_HOME=os.path.join(heim, ".config"),
                             XDG_DATA_HOME=os.path.join(heim, ".local", "share"),
                             XDG_CACHE_HOME=os.path.join(heim, ".cache"),
                             LOCPATH=gebiete, LANG="de_DE.UTF-8", LANGUAGE="de",
                             LC_ALL="de_DE.UTF-8", GTK_A11Y="atspi", NO_AT_BRIDGE="0")
        # speech-dispatcher with espeak-ng, speaking into ALSA's null device: no sound card
        # is needed, and Orca sees speech that works.
        sprache = os.path.join(heim, ".config", "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", sprache)
        with open(os.path.join(sprache, "speechd.conf"), "a", encoding="utf-8") as conf:
            conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'DefaultModule espeak-ng\nDefaultLanguage "de"\n')
        self.starte(["speech-dispatcher", "-s", "-t", "0", "-C", sprache])
        for _ in range(50):
            if os.path.exists(os.path.join(laufzeit, "speech-dispatcher", "speechd.sock")):
                break
            time.sleep(0.1)
        self.starte([programm])
        self.warte_auf_fenster()
        self.starte(["orca", "--replace", f"--debug-file={self.log}"])
        # Orca writes its log through a buffer: what it said is read once it has ended,
        # and each sentence is given to the step in whose time it was said.
        self.warte(lambda: os.path.exists(self.log), 20)
        time.sleep(5)
        subprocess.run(["xdotool", "windowfocus", self.fenster], check=True)
        time.sleep(3)
        self.schritte = []

    def starte(self, befehl):
        self.prozesse.append(subprocess.Popen(
            befehl, env=self.umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            cwd=self.ordner))

    def warte_auf_fenster(self):
        ende = time.time() + 20
        while time.time() < ende:
            such = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Eulerkreis"],
                                  capture_output=True, text=True)
            if such.stdout.split():
                self.fenster = such.stdout.split()[0]
                return
            time.sleep(0.2)
        raise SystemExit("the window did not appear")

    def alles(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    @staticmethod
    def warte(bedingung, sekunden):
        ende = time.time() + sekunden
        while time.time() < ende:
            if bedingung():
                return True
            time.sleep(0.1)
        return False

    def taste(self, name, *tasten, warten=1.5):
        """Presses keys as the step `name`; what Orca says in the next `warten` seconds is
        what that step is heard as."""
        self.schritte.append((name, time.time()))
        for taste in tasten:
            subprocess.run(["xdotool", "key", "--clearmodifiers", taste], check=True)
            time.sleep(0.2)
        time.sleep(warten)

    def gehoert(self):
        """Each step with what Orca said during it, from the log of the Orca that ended."""
        # Orca stamps its lines with the time of day: taken from the day the run began, and
        # from the next one past midnight.
        beginn = self.schritte[0][1] if self.schritte else time.time()
        mitternacht = time.mktime(time.localtime(beginn)[:3] + (0, 0, 0, 0, 0, -1))
        saetze = []
        for m in re.finditer(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{",
                             self.alles(), re.DOTALL | re.MULTILINE):
            zeit = mitternacht + int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3))
            if zeit < beginn - 12 * 3600:
                zeit += 24 * 3600
            saetze.append((zeit, m.group(4)))
        ergebnis = {}
        for i, (name, anfang) in enumerate(self.schritte):
            ende = self.schritte[i + 1][1] if i + 1 < len(self.schritte) else float("inf")
            ergebnis[name] = [satz for zeit, satz in saetze if anfang <= zeit < ende]
        return ergebnis

    def ende(self):
        # Orca first, so that it writes out its log; then the program and the speech.
        for prozess in [self.prozesse[-1]] + self.prozesse[:-1]:
            prozess.send_signal(signal.SIGTERM)
            try:
                prozess.wait(10)
            except subprocess.TimeoutExpired:
                prozess.kill()
                prozess.wait()

    def aufraeumen(self):
        shutil.rmtree(self.ordner, ignore_errors=True)


FEHLER = []


def pruefe(schritt, gehoert, erwartet, genau_einmal=True, nicht=()):
    """`erwartet`: sentences each heard in the step (once, with genau_einmal); `nicht`:
    never heard there."""
    gesagt = gehoert[schritt]
    print(f"{schritt}: {gesagt}")
    for satz in erwartet:
        anzahl = sum(1 for s in gesagt if satz in s)
        if anzahl == 0 or (genau_einmal and anzahl > 1):
            FEHLER.append(f"{schritt}: heard {anzahl}× {satz!r}, expected once")
    for satz in nicht:
        if any(satz in s for s in gesagt):
            FEHLER.append(f"{schritt}: heard {satz!r}")


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: hoere_orca.py <eulerkreis>")
    for werkzeug in WERKZEUGE:
        if not shutil.which(werkzeug):
            fehlt(werkzeug)
    if not os.path.isdir("/usr/share/i18n/locales"):
        fehlt("the locale sources (package locales)")
    sitzung = Sitzung(os.path.abspath(sys.argv[1]))
    try:
        sitzung.taste("Tab to Finde", "Tab", "Tab")
        sitzung.taste("Space on Finde", "space", warten=2)
        sitzung.taste("Tab to the output", "Tab")
        sitzung.taste("Tab to Prüfe", "Tab")
        sitzung.taste("Space on Prüfe", "space")
        sitzung.taste("back to the edges", "shift+Tab", "shift+Tab", "shift+Tab")
        sitzung.taste("first edit", "x")
        sitzung.taste("second edit", "y")
        sitzung.taste("both taken back", "BackSpace", "BackSpace")
        sitzung.taste("F9", "F9")
        sitzung.taste("to Suche zeigen", "shift+Tab", "shift+Tab", "shift+Tab")
        sitzung.taste("Space on Suche zeigen", "space", warten=2)
        sitzung.taste("to Selbst versuchen", "Tab")
        sitzung.taste("Selbst versuchen", "space")
        sitzung.taste("to node A", "Down")
        sitzung.taste("where am I", "KP_Enter", warten=2)
        sitzung.taste("a pick", "Return")
        sitzung.taste("F1", "F1", warten=2.5)
        for zeile in range(1, 5):
            sitzung.taste(f"help line {zeile}", "Down")
    finally:
        sitzung.ende()
    gehoert = sitzung.gehoert()
    sitzung.aufraeumen()
    pruefe("Tab to Finde", gehoert, ["Finde Eulerkreis"])
    pruefe("Space on Finde", gehoert, ["Benachrichtigung " + KETTE])
    pruefe("Tab to the output", gehoert,
           ["Ausgabe", KETTE.rstrip("-"), "Eulerkreis in 10 Schritten, Start und Ziel: A."],
           nicht=["ausgewählt"])
    pruefe("Space on Prüfe", gehoert, ["Benachrichtigung Ja, es gibt einen Eulerkreis!"])
    pruefe("first edit", gehoert,
           ["Benachrichtigung Die Listen wurden seit diesem Klick geändert."])
    pruefe("second edit", gehoert, [], nicht=["Benachrichtigung"])
    pruefe("both taken back", gehoert, [], nicht=["Benachrichtigung"])
    pruefe("F9", gehoert, ["Benachrichtigung Die Zeichnung ist jetzt neben den Listen zu sehen."])
    # A button that stays pressed says its state before its description, and once more,
    # together with the answer it brings, when Space changes it.
    pruefe("to Suche zeigen", gehoert, ["Suche zeigen Druckknopf", "Nicht gedrückt. Zeigt"])
    pruefe("Space on Suche zeigen", gehoert,
           ["Gedrückt.", "Benachrichtigung Gedrückt. Start bei A."], nicht=["Nicht gedrückt"])
    pruefe("to Selbst versuchen", gehoert, ["Selbst versuchen"], False)
    # The drawing's description, read with the focus: once, not announced again.
    pruefe("Selbst versuchen", gehoert, ["Jeder Knoten hat einen geraden Grad."])
    pruefe("to node A", gehoert, ["Knoten A, Grad 4"], nicht=["Benachrichtigung"])
    # The count where-am-I says is the count of items the list was announced with.
    pruefe("where am I", gehoert, ["1 von 16"], False)
    pruefe("a pick", gehoert, ["Benachrichtigung Du bist bei A. Noch 10 Kanten."])
    pruefe("F1", gehoert, ["Hilfe – Eulerkreis", "Eulerkreis."], False)
    for zeile, text in enumerate(["Ein Eulerkreis ist ein geschlossener Weg, der jede Kante",
                                  "Graph einen hat, und findet ihn.", "Bild: Das Fenster.",
                                  "Die zwei Listen"], start=1):
        pruefe(f"help line {zeile}", gehoert, [text], nicht=["[OBJ]", "Objektersetzungszeichen"])
    if FEHLER:
        print("\n".join(["NOT HEARD AS EXPECTED:"] + FEHLER))
        sys.exit(1)
    print("Everything heard as expected.")


if __name__ == "__main__":
    main()
