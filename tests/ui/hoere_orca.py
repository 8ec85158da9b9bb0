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
# Orca, started through this by its own interpreter: it writes its debug log line by line
# (it opens it with a buffer), so that each step can wait until Orca has said what the step
# caused; and it leaves alone the Orcas of other sessions of this user, which it would
# otherwise kill or refuse to start beside.
ORCA_ZEILENWEISE = """
import builtins, sys
orca, log = sys.argv[1:3]
oeffne = builtins.open
def zeilenweise(datei, modus="r", puffer=-1, *weitere, **benannte):
    if datei == log and "w" in modus:
        builtins.open, puffer = oeffne, 1
    return oeffne(datei, modus, puffer, *weitere, **benannte)
builtins.open = zeilenweise
sys.argv = [orca, "--debug-file=" + log]
with open(orca, encoding="utf-8") as quelle:
    code = compile(quelle.read(), orca, "exec")
start = {"__name__": "orca_start", "__file__": orca}
exec(code, start)
start["otherOrcas"] = lambda: []
sys.exit(start["main"]())
"""
# The longest the whole run waits for Orca, however busy the machine: then it gives up.
GEDULD = 120


def fehlt(was):
    print(f"{was}: the check with the screen reader cannot run (scripts/deps.sh installs it)")
    sys.exit(1 if os.environ.get("CI") else 77)


class OrcaSteckt(Exception):
    """Orca (or the bus under it) stopped taking events: a fault of the set-up, not of what
    the program says, so the run is made once more from the start."""


class Sitzung:
    """The program, speech-dispatcher and Orca, started in order and stopped in reverse."""

    def __init__(self, programm):
        self.ordner = tempfile.mkdtemp(prefix="eulerkreis-orca-")
        self.prozesse = []
        self.aufgeben = time.time() + GEDULD
        self.roh = bytearray()
        self.log = os.path.join(self.ordner, "orca.log")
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
        self.schritte = []
        try:
            self.warte(lambda: os.path.exists(os.path.join(laufzeit, "speech-dispatcher",
                                                           "speechd.sock")),
                       "speech-dispatcher did not start")
            self.starte([programm])
            self.warte_auf_fenster()
            orca = shutil.which("orca")
            with open(orca, encoding="utf-8") as skript:
                python = skript.readline().removeprefix("#!").split()
            self.starte(python + ["-c", ORCA_ZEILENWEISE, orca, self.log])
            self.warte(lambda: b"ORCA: Startup complete" in self.alles(), "Orca did not start")
            self.ruhe(1.5)
            gestartet = len(self.alles())
            subprocess.run(["xdotool", "windowfocus", self.fenster], check=True)
            # Orca has presented the window once it has spoken and fallen quiet.
            self.warte(lambda: self.alles().find(b"SPEECH OUTPUT:", gestartet) >= 0,
                       "Orca did not present the window")
            self.ruhe(1.5)
        except BaseException:
            self.ende()
            raise

    def starte(self, befehl):
        self.prozesse.append(subprocess.Popen(
            befehl, env=self.umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            cwd=self.ordner))

    def warte_auf_fenster(self):
        def gefunden():
            such = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Eulerkreis"],
                                  capture_output=True, text=True)
            self.fenster = (such.stdout.split() or [None])[0]
            return self.fenster

        self.warte(gefunden, "the window did not appear")

    def alles(self):
        """Orca's log as far as it is written, read on from where the last call stopped."""
        try:
            with open(self.log, "rb") as log:
                log.seek(len(self.roh))
                self.roh += log.read()
        except FileNotFoundError:
            pass
        return self.roh

    def warte(self, bedingung, sonst):
        while not bedingung():
            if time.time() > self.aufgeben:
                raise OrcaSteckt(f"{sonst} within {GEDULD} s")
            time.sleep(0.1)

    def ruhe(self, sekunden):
        """Waits until Orca's log has not grown for `sekunden`: Orca logs each event it is
        sent and each sentence it speaks, so a quiet log is an Orca that has finished."""
        stand = [-1, 0.0]

        def still():
            laenge = len(self.alles())
            if laenge != stand[0]:
                stand[:] = [laenge, time.time()]
            return time.time() - stand[1] >= sekunden

        self.warte(still, "Orca did not fall quiet")

    def taste(self, name, *tasten, warten=1.5, bis=None):
        """Presses keys as the step `name`, each once Orca has taken the one before; what
        Orca says until its log has been quiet for `warten` seconds (after it said `bis`,
        for what takes a while, such as a window opening) is what that step is heard as."""
        self.schritte.append((name, len(self.alles())))
        for taste in tasten:
            vorher = len(self.alles())
            subprocess.run(["xdotool", "key", "--clearmodifiers", taste], check=True)
            self.warte(lambda: self.alles().find(b"KEY_RELEASED_EVENT", vorher) >= 0,
                       f"{name}: Orca did not take the key {taste}")
        if bis:
            gesagt = re.compile(rb"SPEECH OUTPUT: '[^']*" + re.escape(bis.encode()))
            self.warte(lambda: gesagt.search(self.alles(), self.schritte[-1][1]),
                       f"{name}: Orca did not say {bis!r}")
        self.ruhe(warten)

    def gehoert(self):
        """Each step with what Orca said during it: the part of the log from its keys on to
        the next step's."""
        log = self.alles()
        ergebnis = {}
        for i, (name, anfang) in enumerate(self.schritte):
            ende = self.schritte[i + 1][1] if i + 1 < len(self.schritte) else len(log)
            teil = bytes(log[anfang:ende]).decode("utf-8", errors="replace")
            ergebnis[name] = re.findall(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)' ?\{",
                                        teil, re.DOTALL | re.MULTILINE)
        return ergebnis

    def ende(self):
        # Orca first, so that it lets go of the program; then the program and the speech.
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


def durchlauf(programm):
    """The keys a blind pupil presses, in one session; what Orca said at each step."""
    sitzung = Sitzung(programm)
    try:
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
            sitzung.taste("to Einbahnstraßen", "shift+Tab", "shift+Tab")
            sitzung.taste("to Suche zeigen", "shift+Tab", "shift+Tab", "shift+Tab")
            sitzung.taste("Space on Suche zeigen", "space", warten=2)
            sitzung.taste("to Selbst versuchen", "Tab")
            sitzung.taste("Selbst versuchen", "space")
            sitzung.taste("to node A", "Down")
            sitzung.taste("where am I", "KP_Enter", warten=2)
            sitzung.taste("a pick", "Return")
            sitzung.taste("arrows on", "ctrl+e", warten=2)
            sitzung.taste("an arrow", "Up")
            sitzung.taste("arrows off", "ctrl+e", warten=2)
            sitzung.taste("F1", "F1", warten=2.5, bis="Hilfe – Eulerkreis")
            for zeile in range(1, 5):
                sitzung.taste(f"help line {zeile}", "Down")
        finally:
            sitzung.ende()
        return sitzung.gehoert()
    finally:
        sitzung.aufraeumen()


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: hoere_orca.py <eulerkreis>")
    for werkzeug in WERKZEUGE:
        if not shutil.which(werkzeug):
            fehlt(werkzeug)
    if not os.path.isdir("/usr/share/i18n/locales"):
        fehlt("the locale sources (package locales)")
    for versuch in (1, 2):
        try:
            gehoert = durchlauf(os.path.abspath(sys.argv[1]))
            break
        except OrcaSteckt as grund:
            print(f"Orca got stuck ({grund}); run {versuch} of 2")
            if versuch == 2:
                sys.exit(1)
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
    # A check box says its state itself, and what it does.
    pruefe("to Einbahnstraßen", gehoert,
           ["Einbahnstraßen Kontrollkästchen nicht ausgewählt.",
            "Liest jede Kante als Pfeil: AB führt von A nach B."])
    # A button that stays pressed says its state before its description, and once more,
    # together with the answer it brings, when Space changes it.
    pruefe("to Suche zeigen", gehoert, ["Suche zeigen Druckknopf", "Nicht gedrückt. Zeigt"])
    pruefe("Space on Suche zeigen", gehoert,
           ["Gedrückt.", "Benachrichtigung Gedrückt. Start bei A."], nicht=["Nicht gedrückt"])
    pruefe("to Selbst versuchen", gehoert, ["Selbst versuchen"], False)
    # The drawing's description, read with the focus: once, not announced again. Trying it
    # oneself, the pupil hears neither where to start nor a degree until asking for a tip.
    pruefe("Selbst versuchen", gehoert, ["Wähle einen Startknoten. Hilfe bekommst du mit"],
           nicht=["Grad"])
    pruefe("to node A", gehoert, ["Knoten A"], nicht=["Benachrichtigung", "Grad"])
    # The count where-am-I says is the count of items the list was announced with.
    pruefe("where am I", gehoert, ["1 von 16"], False)
    pruefe("a pick", gehoert, ["Benachrichtigung Du bist bei A. Noch 10 Kanten."])
    # The switch is said wherever the focus is: it changes every answer.
    pruefe("arrows on", gehoert,
           ["Benachrichtigung Einbahnstraßen an. Die Kanten sind jetzt Pfeile."])
    # An arrow picked says its way.
    pruefe("an arrow", gehoert, ["Pfeil 10 von E nach F"])
    pruefe("arrows off", gehoert,
           ["Benachrichtigung Einbahnstraßen aus. Die Kanten haben jetzt keine Richtung."])
    pruefe("F1", gehoert, ["Hilfe – Eulerkreis", "Eulerkreis."], False)
    for zeile, text in enumerate(["Ein Eulerkreis ist ein Weg, der jede Kante",
                                  "Graph einen hat, und findet ihn.",
                                  "Bild: Das Fenster mit den zwei Listen",
                                  "Das Fenster, wie es startet."], start=1):
        pruefe(f"help line {zeile}", gehoert, [text], nicht=["[OBJ]", "Objektersetzungszeichen"])
    if FEHLER:
        print("\n".join(["NOT HEARD AS EXPECTED:"] + FEHLER))
        sys.exit(1)
    print("Everything heard as expected.")


if __name__ == "__main__":
    main()
