<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Bearbeitung</name>
    <message>
        <source>Mehr als %1 Knoten passen nicht in die Liste. Entferne erst einen.</source>
        <translation>No more than %1 nodes fit in the list. Remove one first.</translation>
    </message>
    <message>
        <source>Mehr als %1 Kanten passen nicht in die Liste. Entferne erst eine.</source>
        <translation>No more than %1 edges fit in the list. Remove one first.</translation>
    </message>
    <message>
        <source>Mehr als %1 Zeichen passen nicht in die Liste der Knoten. Kürze sie erst.</source>
        <translation>No more than %1 characters fit in the list of nodes. Shorten it first.</translation>
    </message>
    <message>
        <source>Mehr als %1 Zeichen passen nicht in die Liste der Kanten. Kürze sie erst.</source>
        <translation>No more than %1 characters fit in the list of edges. Shorten it first.</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: %1 [DATEI]
Prüft, ob ein kleiner Graph einen Eulerkreis hat, und findet ihn.

Mit einer DATEI (ein Graph im Format .euler) öffnet sich das Fenster mit dieser
Datei und zeigt die Zeichnung. Ohne DATEI zeigt es den Beispielgraphen.

Optionen:
  -h, --help     zeigt diese Hilfe und endet
  -v, --version  zeigt die Version und endet

Dazu nimmt das Programm Qts eigene Optionen, etwa -platform offscreen.
</source>
        <extracomment>What --help prints. Keep the options&apos; names and the line breaks; lines of at most 80 characters.</extracomment>
        <translation>Usage: %1 [FILE]
Checks whether a small graph has an Euler circuit, and finds it.

With a FILE (a graph in the .euler format) the window opens with this file and
shows the drawing. Without a FILE it shows the sample graph.

Options:
  -h, --help     shows this help and ends
  -v, --version  shows the version and ends

The program also takes Qt&apos;s own options, such as -platform offscreen.
</translation>
    </message>
    <message>
        <source>%1: Die Option „%2“ gibt es nicht. „%1 --help“ zeigt, welche es gibt.</source>
        <translation>%1: There is no option “%2”. “%1 --help” shows the options there are.</translation>
    </message>
    <message>
        <source>%1: Die Ausgabe lässt sich nicht schreiben. %2</source>
        <translation>%1: The output cannot be written. %2</translation>
    </message>
    <message>
        <source>%1: Gib höchstens eine Datei an. „%1 --help“ zeigt den Aufruf.</source>
        <translation>%1: Give one file at most. “%1 --help” shows how to start the program.</translation>
    </message>
    <message>
        <source>%1: Nach „%2“ fehlt ein Wert. „%1 --help“ zeigt den Aufruf.</source>
        <translation>%1: A value is missing after “%2”. “%1 --help” shows how to start the program.</translation>
    </message>
</context>
<context>
    <name>Befund</name>
    <message>
        <source>Ohne Kanten ist der Eulerkreis leer.</source>
        <translation>Without edges, the Euler circuit is empty.</translation>
    </message>
    <message numerus="yes">
        <source>%n Kanten</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n neuen Kanten</source>
        <translation>
            <numerusform>%n new edge</numerusform>
            <numerusform>%n new edges</numerusform>
        </translation>
    </message>
    <message>
        <source>Zeile %1: unsichtbares Zeichen.</source>
        <translation>Line %1: invisible character.</translation>
    </message>
    <message>
        <source>Zeile %1: Kante mit nur einem Knoten.</source>
        <translation>Line %1: edge with only one node.</translation>
    </message>
    <message>
        <source>Zeile %1: mehr als %2 Knoten.</source>
        <translation>Line %1: more than %2 nodes.</translation>
    </message>
    <message>
        <source>Zeile %1: mehr als %2 Kanten.</source>
        <translation>Line %1: more than %2 edges.</translation>
    </message>
    <message>
        <source>Zeile %1: zusammengesetztes Zeichen.</source>
        <translation>Line %1: combined character.</translation>
    </message>
    <message>
        <source>Alle Grade sind gerade, und alle Kanten hängen zusammen.</source>
        <translation>All degrees are even, and all edges are connected.</translation>
    </message>
    <message>
        <source>Ungerader Grad: %1.</source>
        <translation>Odd degree: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Eulerkreis in %n Schritten, Start und Ziel: %1.</source>
        <translation>
            <numerusform>Euler circuit in %n step, start and end: %1.</numerusform>
            <numerusform>Euler circuit in %n steps, start and end: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Das zweite Zeichen ist ein Leer- oder Trennzeichen und zählt als Knoten.</source>
        <translation>The second character is a space or a separator and counts as a node.</translation>
    </message>
    <message>
        <source>Nur in Groß- und Kleinschreibung anders als ein Knoten: %1.</source>
        <translation>Differs from a node only in upper and lower case: %1.</translation>
    </message>
    <message>
        <source>Nicht in der Liste der Knoten: %1.</source>
        <translation>Not in the list of nodes: %1.</translation>
    </message>
    <message>
        <source>Rest einer umbrochenen Zeile, zählt als eigener Knoten.</source>
        <translation>Rest of a wrapped line, counts as a node of its own.</translation>
    </message>
    <message>
        <source>Rest einer umbrochenen Zeile, zählt als eigene Kante.</source>
        <translation>Rest of a wrapped line, counts as an edge of its own.</translation>
    </message>
    <message>
        <source>Schon weiter oben aufgeführt: %1.</source>
        <translation>Already listed further up: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Warnung, Knoten in den Zeilen %1: %2</source>
        <translation>
            <numerusform>Warning, node in line %1: %2</numerusform>
            <numerusform>Warning, nodes in lines %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung, Kanten in den Zeilen %1: %2</source>
        <translation>
            <numerusform>Warning, edge in line %1: %2</numerusform>
            <numerusform>Warning, edges in lines %1: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Für einen Eulerkreis müssen alle Grade gerade sein.</source>
        <translation>For an Euler circuit, every degree must be even.</translation>
    </message>
    <message numerus="yes">
        <source>Die Kanten bilden %n Teile.</source>
        <translation>
            <numerusform>The edges form %n piece.</numerusform>
            <numerusform>The edges form %n pieces.</numerusform>
        </translation>
    </message>
    <message>
        <source>Aber der Weg %3 ist ein Eulerweg von %1 nach %2.</source>
        <extracomment>%3 is a chain as the output field prints one (&quot;AB-BC-&quot;): keep it as it is.</extracomment>
        <translation>But the path %3 is an Euler path from %1 to %2.</translation>
    </message>
    <message numerus="yes">
        <source>Die Kanten bilden %n Teile. Auch mit Umwegen kannst du nicht alle Kanten ablaufen. „Ergänzen“ verbindet die Teile.</source>
        <extracomment>„Ergänzen“ is the caption of the bar&apos;s button of that name.</extracomment>
        <translation>
            <numerusform>The edges form %n piece. Even with detours you cannot walk all edges. “Add edges” joins the pieces.</numerusform>
            <numerusform>The edges form %n pieces. Even with detours you cannot walk all edges. “Add edges” joins the pieces.</numerusform>
        </translation>
    </message>
    <message>
        <source>Für einen Rundweg läufst du %1 zweimal ab (%2). Für einen Weg mit anderem Ende musst du keine zweimal ablaufen.</source>
        <translation>For a round trip you walk %1 twice (%2). For a path with another end, you walk none twice.</translation>
    </message>
    <message numerus="yes">
        <source>Für einen Rundweg läufst du %1 zweimal ab (%2). Für einen Weg mit anderem Ende reichen %n (%3).</source>
        <extracomment>%n: how many edges a walk with another end walks twice; %3 those edges.</extracomment>
        <translation>
            <numerusform>For a round trip you walk %1 twice (%2). For a path with another end, %n is enough (%3).</numerusform>
            <numerusform>For a round trip you walk %1 twice (%2). For a path with another end, %n are enough (%3).</numerusform>
        </translation>
    </message>
    <message>
        <source>Mit %1 (%2) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon.</source>
        <translation>With %1 (%2) there is an Euler circuit. There is an Euler path already.</translation>
    </message>
    <message>
        <source>Mit %1 (%2) gibt es einen Eulerkreis. Mit %3 (%4) gibt es einen Eulerweg.</source>
        <translation>With %1 (%2) there is an Euler circuit. With %3 (%4) there is an Euler path.</translation>
    </message>
</context>
<context>
    <name>Beispiel</name>
    <message>
        <source>Das Startbeispiel</source>
        <extracomment>The example the window starts with.</extracomment>
        <translation>The starting example</translation>
    </message>
    <message>
        <source>Das Haus vom Nikolaus</source>
        <extracomment>The German children&apos;s puzzle: draw the house in one stroke.</extracomment>
        <translation>The house of Santa Claus</translation>
    </message>
    <message>
        <source>Die sieben Brücken von Königsberg</source>
        <translation>The seven bridges of Königsberg</translation>
    </message>
    <message>
        <source>Das Dreieck</source>
        <translation>The triangle</translation>
    </message>
    <message>
        <source>Die zwei getrennten Dreiecke</source>
        <translation>The two separate triangles</translation>
    </message>
    <message>
        <source>Die Schleife und die parallelen Kanten</source>
        <translation>The loop and the parallel edges</translation>
    </message>
    <message>
        <source>Der vollständige Graph mit 5 Knoten</source>
        <translation>The complete graph with 5 nodes</translation>
    </message>
    <message>
        <source>Die Sackgasse und die Drehung</source>
        <extracomment>Three triangles in a row, on which the search runs into dead ends and turns its walk.</extracomment>
        <translation>The dead end and the turn</translation>
    </message>
    <message>
        <source>Der offene Briefumschlag</source>
        <translation>The open envelope</translation>
    </message>
    <message>
        <source>Der geschlossene Briefumschlag</source>
        <translation>The closed envelope</translation>
    </message>
    <message>
        <source>Der Stern</source>
        <translation>The star</translation>
    </message>
    <message>
        <source>Das Doppelhaus</source>
        <translation>The double house</translation>
    </message>
    <message>
        <source>Die Sanduhr</source>
        <translation>The hourglass</translation>
    </message>
    <message>
        <source>Das Zahlenschloss</source>
        <extracomment>The digits 0 to 9 and every code of two digits as an arrow.</extracomment>
        <translation>The combination lock</translation>
    </message>
    <message>
        <source>Das Schloss mit drei Ziffern</source>
        <translation>The lock with three digits</translation>
    </message>
    <message>
        <source>Die Einbahnstraßen der Stadt</source>
        <extracomment>Six places of a town joined by one-way streets.</extracomment>
        <translation>The one-way streets of the town</translation>
    </message>
</context>
<context>
    <name>Blatt</name>
    <message>
        <source>Grade: %1.</source>
        <translation>Degrees: %1.</translation>
    </message>
    <message>
        <source>Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.</source>
        <translation>The figure has no edges: there is nothing to draw.</translation>
    </message>
    <message>
        <source>Ein Weg: %1.</source>
        <translation>One way: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Von %1 aus gibt es %2 Wege.</source>
        <translation>
            <numerusform>From %1 there is exactly one way.</numerusform>
            <numerusform>From %1 there are %2 ways.</numerusform>
        </translation>
    </message>
    <message>
        <source>Arbeitsblatt: In einem Zug gezeichnet</source>
        <translation>Worksheet: Drawn in one stroke</translation>
    </message>
    <message>
        <source>Name: ______________________   Datum: ____________</source>
        <translation>Name: ______________________   Date: ____________</translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation>Task %1: %2</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Kannst du die Figur in einem Zug zeichnen? Wenn ja: Wo musst du anfangen?</source>
        <translation>Can you draw the figure in one stroke? If so: Where must you start?</translation>
    </message>
    <message numerus="yes">
        <source>Nein: Die Kanten bilden %n Teile, die nicht zusammenhängen.</source>
        <translation>
            <numerusform>No: The edges form %n piece.</numerusform>
            <numerusform>No: The edges form %n pieces that are not connected.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nein: %n Knoten haben einen ungeraden Grad (%1). Für einen Zug dürfen es höchstens zwei sein.</source>
        <translation>
            <numerusform>No: %n node has an odd degree (%1). One stroke allows two at most.</numerusform>
            <numerusform>No: %n nodes have an odd degree (%1). One stroke allows two at most.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ja, und du kommst dort an, wo du angefangen hast. Alle Grade sind gerade, also kannst du bei jedem Knoten anfangen.</source>
        <translation>Yes, and you end where you started. All degrees are even, so you can start at any node.</translation>
    </message>
    <message>
        <source>Ja, aber nur von %1 nach %2 oder umgekehrt. Genau diese beiden Knoten haben einen ungeraden Grad.</source>
        <translation>Yes, but only from %1 to %2 or the other way round. Exactly these two nodes have an odd degree.</translation>
    </message>
    <message>
        <source>Keine: Du kannst die Figur schon in einem Zug zeichnen.</source>
        <translation>None: you can already draw the figure in one stroke.</translation>
    </message>
    <message>
        <source>Du willst die Figur in einem Zug zeichnen. Bei welchen Knoten kannst du anfangen? Wo hörst du dann auf?</source>
        <translation>You want to draw the figure in one stroke. At which nodes can you start? Where do you stop then?</translation>
    </message>
    <message>
        <source>Zeichne die Figur in einem Zug nach. Schreib an jede Kante, als wievielte du sie abläufst.</source>
        <translation>Trace the figure in one stroke. Number each edge in the order you walk it.</translation>
    </message>
    <message>
        <source>Lauf alle Kanten in einem Zug ab. Welche Kanten musst du dafür mindestens zweimal ablaufen?</source>
        <translation>Walk all edges in one stroke. Which edges must you walk twice, at the least?</translation>
    </message>
    <message>
        <source>Welche Kanten musst du mindestens dazuzeichnen, damit die Figur in einem Zug geht?</source>
        <translation>Which edges must you add, at the least, so that one stroke draws the figure?</translation>
    </message>
    <message numerus="yes">
        <source>Das geht nicht: Die Kanten bilden %n Teile. Kein Weg läuft sie alle ab.</source>
        <translation>
            <numerusform>That is not possible: the edges form %n piece. No walk covers them all.</numerusform>
            <numerusform>That is not possible: the edges form %n pieces. No walk covers them all.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du läufst %n Kanten zweimal ab: %1.</source>
        <translation>
            <numerusform>You walk %n edge twice: %1.</numerusform>
            <numerusform>You walk %n edges twice: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es fehlen %n Kanten, zum Beispiel %1.</source>
        <translation>
            <numerusform>%n edge is missing, for example %1.</numerusform>
            <numerusform>%n edges are missing, for example %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 rein, %3 raus</source>
        <translation>%1 %2 in, %3 out</translation>
    </message>
    <message>
        <source>Pfeile: %1.</source>
        <translation>Arrows: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Nein: Die Pfeile bilden %n Teile, die nicht zusammenhängen.</source>
        <translation>
            <numerusform>No: The arrows form %n piece.</numerusform>
            <numerusform>No: The arrows form %n pieces that are not connected.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nein: Bei %n Knoten führen nicht gleich viele Pfeile hinein wie hinaus (%1). Für einen Zug darf nur bei einem Knoten ein Pfeil mehr hinausführen und nur bei einem einer mehr hinein.</source>
        <translation>
            <numerusform>No: At %n node the arrows in and out are not the same number (%1). One stroke allows only one node with one more arrow out and only one with one more arrow in.</numerusform>
            <numerusform>No: At %n nodes the arrows in and out are not the same number (%1). One stroke allows only one node with one more arrow out and only one with one more arrow in.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ja, und du kommst dort an, wo du angefangen hast. Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus, also kannst du bei jedem Knoten anfangen.</source>
        <translation>Yes, and you end where you started. At every node as many arrows go in as out, so you can start at any node.</translation>
    </message>
    <message>
        <source>Ja, aber nur von %1 nach %2. Bei %1 führt ein Pfeil mehr hinaus als hinein, bei %2 einer mehr hinein als hinaus.</source>
        <translation>Yes, but only from %1 to %2. At %1 one more arrow goes out than in, at %2 one more goes in than out.</translation>
    </message>
    <message>
        <source>Kannst du die Figur in einem Zug zeichnen, jeden Pfeil in seiner Richtung? Wenn ja: Wo musst du anfangen?</source>
        <translation>Can you draw the figure in one stroke, each arrow its own way? If so: Where must you start?</translation>
    </message>
    <message>
        <source>Du willst die Figur in einem Zug zeichnen, jeden Pfeil in seiner Richtung. Bei welchen Knoten kannst du anfangen? Wo hörst du dann auf?</source>
        <translation>You want to draw the figure in one stroke, each arrow its own way. At which nodes can you start? Where do you stop then?</translation>
    </message>
    <message>
        <source>Zeichne die Figur in einem Zug nach, jeden Pfeil in seiner Richtung. Schreib an jeden Pfeil, als wievielten du ihn abläufst.</source>
        <translation>Trace the figure in one stroke, each arrow its own way. Number each arrow in the order you walk it.</translation>
    </message>
    <message>
        <source>Lauf alle Pfeile in einem Zug ab, jeden in seiner Richtung. Welche Pfeile musst du dafür mehr als einmal ablaufen?</source>
        <translation>Walk all arrows in one stroke, each its own way. Which arrows must you walk more than once?</translation>
    </message>
    <message>
        <source>Welche Pfeile musst du mindestens dazuzeichnen, damit die Figur in einem Zug geht?</source>
        <translation>Which arrows must you add, at the least, so that one stroke draws the figure?</translation>
    </message>
    <message>
        <source>Das geht nicht: Zwischen %1 und %2 führt in keiner Richtung ein Weg entlang der Pfeile. Kein Weg läuft alle Pfeile ab.</source>
        <translation>That is not possible: no way along the arrows leads from %1 to %2 or from %2 to %1. No walk covers all arrows.</translation>
    </message>
    <message>
        <source>Das geht nicht: Von %1 kommst du entlang der Pfeile nicht nach %2. Kein Weg läuft alle Pfeile ab.</source>
        <translation>That is not possible: along the arrows you cannot get from %1 to %2. No walk covers all arrows.</translation>
    </message>
    <message>
        <source>%1 (%2-mal)</source>
        <translation>%1 (%2 times)</translation>
    </message>
    <message numerus="yes">
        <source>Du läufst %n Pfeile mehr als einmal ab: %1.</source>
        <translation>
            <numerusform>You walk %n arrow more than once: %1.</numerusform>
            <numerusform>You walk %n arrows more than once: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es fehlen %n Pfeile, zum Beispiel %1.</source>
        <translation>
            <numerusform>%n arrow is missing, for example %1.</numerusform>
            <numerusform>%n arrows are missing, for example %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>%1[*] – %2</source>
        <extracomment>The window&apos;s title: the file&apos;s name, the mark of changes not saved ([*], kept as it is) and the program&apos;s name.</extracomment>
        <translation>%1[*] – %2</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht öffnen: %2</source>
        <translation>“%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht speichern: %2 Eine Datei, die dort schon war, ist unverändert.</source>
        <translation>“%1” cannot be saved: %2 A file that was already there is unchanged.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>Das ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät).</source>
        <translation>This is not a normal file (it may be a pipe or a device).</translation>
    </message>
    <message>
        <source>Ihr Name enthält ein Zeichen, das sich nicht lesen lässt (hier „%1“). Gib der Datei einen neuen Namen oder öffne sie über die Befehlszeile.</source>
        <translation>Its name has a character that cannot be read (shown here as “%1”). Give the file a new name, or open it from the command line.</translation>
    </message>
    <message>
        <source>Der Name enthält ein Zeichen, das sich nicht lesen lässt (hier „%1“). Gespeichert würde eine andere Datei, die nur gleich aussieht. Wähle einen anderen Namen.</source>
        <translation>The name has a character that cannot be read (shown here as “%1”). Saving would make another file that only looks the same. Choose another name.</translation>
    </message>
    <message>
        <source>Die Datei gibt es nicht (mehr).</source>
        <translation>The file does not exist (any more).</translation>
    </message>
    <message>
        <source>Du darfst die Datei nicht lesen.</source>
        <translation>You are not allowed to read the file.</translation>
    </message>
    <message>
        <source>Beim Lesen meldet das Laufwerk einen Fehler.</source>
        <translation>The drive reports an error while reading.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht lesen (Fehler %1 des Systems).</source>
        <translation>The file cannot be read (system error %1).</translation>
    </message>
    <message>
        <source>Das Laufwerk ist voll.</source>
        <translation>The drive is full.</translation>
    </message>
    <message>
        <source>Du darfst dort nicht schreiben.</source>
        <translation>You are not allowed to write there.</translation>
    </message>
    <message>
        <source>Das Laufwerk ist schreibgeschützt.</source>
        <translation>The drive is write-protected.</translation>
    </message>
    <message>
        <source>Den Ordner gibt es nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Beim Schreiben meldet das Laufwerk einen Fehler.</source>
        <translation>The drive reports an error while writing.</translation>
    </message>
    <message>
        <source>Das Schreiben schlägt fehl (Fehler %1 des Systems).</source>
        <translation>Writing fails (system error %1).</translation>
    </message>
    <message>
        <source>„%1“ wurde geändert, seit du die Datei geöffnet oder gespeichert hast. Überschreibst du sie?</source>
        <translation>“%1” was changed after you opened or saved it. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>%1 – Einbahnstraßen</source>
        <extracomment>The window&apos;s title while the edges are arrows: %1 is the title without it.</extracomment>
        <translation>%1 – One-way streets</translation>
    </message>
</context>
<context>
    <name>Dateifehler</name>
    <message>
        <source>Die Datei ist größer als %1 KiB.</source>
        <translation>The file is larger than %1 KiB.</translation>
    </message>
    <message>
        <source>Zeile %1 ist nicht in UTF-8 geschrieben.</source>
        <translation>Line %1 is not written in UTF-8.</translation>
    </message>
    <message>
        <source>Zeile %1 enthält ein Nullzeichen.</source>
        <translation>Line %1 holds a null character.</translation>
    </message>
    <message>
        <source>Zeile %1 enthält einen Wagenrücklauf (CR), auf den kein Zeilenende folgt.</source>
        <translation>Line %1 holds a carriage return (CR) with no line end after it.</translation>
    </message>
    <message>
        <source>Die Abteilung %1 steht in Zeile %2 ein zweites Mal.</source>
        <translation>The section %1 comes a second time in line %2.</translation>
    </message>
    <message>
        <source>In der Datei fehlt die Abteilung %1.</source>
        <translation>The file has no section %1.</translation>
    </message>
    <message>
        <source>Die Lage in Zeile %1 muss ein Buchstabe und zwei Zahlen von 0 bis 1 sein, etwa „A 0.25 0.5“.</source>
        <translation>The place in line %1 must be a letter and two numbers from 0 to 1, like “A 0.25 0.5”.</translation>
    </message>
    <message>
        <source>Die Lage von „%1“ steht in Zeile %2 ein zweites Mal.</source>
        <translation>The place of “%1” comes a second time in line %2.</translation>
    </message>
    <message>
        <source>Zeile %1 ist länger als %2 Zeichen, die eine Zeile der Liste hält.</source>
        <translation>Line %1 is longer than the %2 characters a line of the list holds.</translation>
    </message>
    <message>
        <source>Die Liste der Knoten ist länger als %1 Zeichen, die eine Liste hält.</source>
        <translation>The list of nodes is longer than the %1 characters a list holds.</translation>
    </message>
    <message>
        <source>Die Liste der Kanten ist länger als %1 Zeichen, die eine Liste hält.</source>
        <translation>The list of edges is longer than the %1 characters a list holds.</translation>
    </message>
    <message>
        <source>In der Liste der Knoten ist Zeile %1 länger als %2 Zeichen.</source>
        <translation>In the list of nodes, line %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>In der Liste der Kanten ist Zeile %1 länger als %2 Zeichen.</source>
        <translation>In the list of edges, line %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>In der Liste der Knoten enthält Zeile %1 ein Nullzeichen.</source>
        <translation>In the list of nodes, line %1 holds a null character.</translation>
    </message>
    <message>
        <source>In der Liste der Kanten enthält Zeile %1 ein Nullzeichen.</source>
        <translation>In the list of edges, line %1 holds a null character.</translation>
    </message>
    <message>
        <source>Die Kommentare der Datei sind zusammen größer als %1 KiB.</source>
        <translation>The file&apos;s comments together are larger than %1 KiB.</translation>
    </message>
    <message>
        <source>Die Datei gibt mehr als %1 Lagen an.</source>
        <translation>The file gives more than %1 places.</translation>
    </message>
    <message>
        <source>Zeile %1 steht vor der ersten Abteilung. Die Datei beginnt mit [Knoten] oder [Kanten].</source>
        <translation>Line %1 comes before the first section. The file starts with [Knoten] or [Kanten].</translation>
    </message>
    <message>
        <source>Zeile %1 nennt die unbekannte Abteilung „%2“. Bekannt sind [Knoten], [Kanten], [Pfeile] und [Lage].</source>
        <translation>Line %1 names the unknown section “%2”. The known ones are [Knoten], [Kanten], [Pfeile] and [Lage].</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Eulerkreis-Graphen (*.euler)</source>
        <translation>Eulerkreis graphs (*.euler)</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>%1-Bild (*.%2)</source>
        <extracomment>A file dialog&apos;s filter: %1 the kind in capitals (PNG, SVG), %2 the file ending.</extracomment>
        <translation>%1 picture (*.%2)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Graph öffnen</source>
        <translation>Open graph</translation>
    </message>
    <message>
        <source>Graph speichern</source>
        <translation>Save graph</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht speichern.</source>
        <translation>“%1” cannot be saved.</translation>
    </message>
    <message>
        <source>Der Graph hat Änderungen, die nicht gespeichert sind. Willst du sie speichern?</source>
        <translation>The graph has changes that are not saved. Do you want to save them?</translation>
    </message>
    <message>
        <source>„%1“ hat Änderungen, die nicht gespeichert sind. Willst du sie speichern?</source>
        <translation>“%1” has changes that are not saved. Do you want to save them?</translation>
    </message>
    <message>
        <source>Wähle die Figuren für das Arbeitsblatt und zu jeder die Art der Aufgabe.</source>
        <translation>Choose the figures for the worksheet, and a kind of task for each.</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>&amp;Titel:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>In einem Zug?</source>
        <translation>In one stroke?</translation>
    </message>
    <message>
        <source>Wo musst du anfangen?</source>
        <translation>Where must you start?</translation>
    </message>
    <message>
        <source>Zeichne den Weg ein</source>
        <translation>Draw the walk in</translation>
    </message>
    <message>
        <source>Welche Kanten doppelt?</source>
        <translation>Which edges twice?</translation>
    </message>
    <message>
        <source>Welche Kante fehlt?</source>
        <translation>Which edge is missing?</translation>
    </message>
    <message>
        <source>Aufgabe zu „%1“</source>
        <extracomment>A screen reader&apos;s name for the choice of task beside a figure&apos;s tick.</extracomment>
        <translation>Task for “%1”</translation>
    </message>
    <message>
        <source>&amp;Dateien hinzufügen …</source>
        <translation>Add &amp;files…</translation>
    </message>
    <message>
        <source>„%1“ kommt nicht auf das Blatt. %2</source>
        <extracomment>%2 is the fault as the output field shows it (&quot;Zeile 2: …&quot;).</extracomment>
        <translation>“%1” is left off the worksheet. %2</translation>
    </message>
    <message>
        <source>Graphen hinzufügen</source>
        <translation>Add graphs</translation>
    </message>
    <message>
        <source>Lösungen am E&amp;nde</source>
        <translation>Solutions at the e&amp;nd</translation>
    </message>
    <message>
        <source>Lösungen auf einem eigenen &amp;Blatt</source>
        <translation>Solutions on a &amp;separate sheet</translation>
    </message>
    <message>
        <source>&amp;Erstellen</source>
        <extracomment>Mnemonics of the worksheet&apos;s dialog: T, D, N, B, E, A; keep them apart.</extracomment>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <extracomment>Mnemonics of the save question: S, V, A; keep them apart.</extracomment>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Über&amp;schreiben</source>
        <extracomment>Its mnemonic must differ from Abbrechen&apos;s.</extracomment>
        <translation>&amp;Overwrite</translation>
    </message>
</context>
<context>
    <name>Fenster</name>
    <message>
        <source>Ja, es gibt einen Eulerkreis!</source>
        <translation>Yes, there is an Euler circuit!</translation>
    </message>
    <message>
        <source>Nein, es gibt keinen Eulerkreis!</source>
        <translation>No, there is no Euler circuit!</translation>
    </message>
    <message>
        <source>Nicht eingefügt: zu groß für die Liste.</source>
        <translation>Not pasted: too big for the list.</translation>
    </message>
    <message>
        <source>Eine Liste nimmt höchstens %1 Zeichen auf, eine Zeile höchstens %2.</source>
        <translation>A list holds %1 characters at most, a line %2 at most.</translation>
    </message>
    <message>
        <source>Nicht eingefügt: Ein Nullzeichen passt in keine Liste.</source>
        <translation>Not pasted: a null character cannot go into a list.</translation>
    </message>
    <message>
        <source>Mit einem Nullzeichen ließen sich die Listen nicht speichern.</source>
        <translation>With a null character, the lists could not be saved.</translation>
    </message>
    <message>
        <source>Die Listen wurden seit diesem Klick geändert.</source>
        <translation>The lists have changed since this click.</translation>
    </message>
    <message>
        <source>Zieh das Fenster breiter, dann siehst du den Graphen.</source>
        <translation>Make the window wider to see the graph.</translation>
    </message>
    <message>
        <source>Doppelklick: neuer Knoten. Einen Knoten auf einen anderen ziehen: neue Kante. Einen Knoten wegziehen und auf ihn zurück: Schleife. Anklicken und Entf: entfernen. Rechtsklick: Menü.</source>
        <translation>Double-click: new node. Drag a node onto another one: new edge. Drag a node away and back onto itself: loop. Click and press Delete: remove. Right-click: menu.</translation>
    </message>
    <message>
        <source>Einbahnstraßen: Die Kanten sind Pfeile. AB führt von A nach B.</source>
        <translation>One-way streets: The edges are arrows. AB leads from A to B.</translation>
    </message>
    <message>
        <source>„Einbahnstraßen“ wurde seit diesem Klick umgeschaltet.</source>
        <translation>“One-way streets” has been switched since this click.</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Hilfe – Eulerkreis</source>
        <translation>Help – Eulerkreis</translation>
    </message>
    <message>
        <source>Prüft, ob ein kleiner Graph einen Eulerkreis hat, und findet ihn.</source>
        <translation>Checks whether a small graph has an Euler circuit, and finds it.</translation>
    </message>
    <message>
        <source>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</source>
        <translation>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Über Eulerkreis</source>
        <extracomment>The title of the dialog the menu&apos;s „Über Eulerkreis …“ opens.</extracomment>
        <translation>About Eulerkreis</translation>
    </message>
</context>
<context>
    <name>Leinwand</name>
    <message>
        <source>So zeichnest du einen Graphen:</source>
        <translation>How to draw a graph:</translation>
    </message>
    <message>
        <source>Doppelklick: ein neuer Knoten.</source>
        <translation>Double-click: a new node.</translation>
    </message>
    <message>
        <source>Von einem Knoten auf einen anderen ziehen: eine neue Kante.</source>
        <translation>Drag from one node onto another: a new edge.</translation>
    </message>
    <message>
        <source>Von einem Knoten weg und zurück ziehen: eine Schleife.</source>
        <translation>Drag away from a node and back onto it: a loop.</translation>
    </message>
    <message>
        <source>Rechtsklick: das Menü mit den Beispielen.</source>
        <translation>Right-click: the menu with the examples.</translation>
    </message>
</context>
<context>
    <name>Leiste</name>
    <message>
        <source>Zum Anfang</source>
        <extracomment>Playback button (icon only): back to the walk&apos;s first step.</extracomment>
        <translation>To the start</translation>
    </message>
    <message>
        <source>Einen Schritt zurück</source>
        <translation>One step back</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <extracomment>Playback button (icon only), while the walk stands still.</extracomment>
        <translation>Play</translation>
    </message>
    <message>
        <source>Anhalten</source>
        <extracomment>Playback button (icon only), while the walk is played.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Einen Schritt weiter</source>
        <translation>One step forward</translation>
    </message>
    <message>
        <source>Zum Ende</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>Tempo</source>
        <extracomment>The slider of the playback&apos;s pace, as screen readers name it.</extracomment>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Tempo: links langsam, rechts schnell</source>
        <translation>Speed: slow on the left, fast on the right</translation>
    </message>
    <message>
        <source>Suche zeigen</source>
        <extracomment>Button in the bar under the drawing: keep it about as short as the German.</extracomment>
        <translation>Show search</translation>
    </message>
    <message>
        <source>Zeigt Schritt für Schritt, wie die Suche den Eulerkreis findet.</source>
        <translation>Shows step by step how the search finds the Euler circuit.</translation>
    </message>
    <message>
        <source>Selbst versuchen</source>
        <extracomment>Button in the bar: the pupil walks the graph by hand.</extracomment>
        <translation>Try it yourself</translation>
    </message>
    <message>
        <source>Geh den Weg selbst: Wähle einen Startknoten, dann Kante um Kante.</source>
        <translation>Walk it yourself. Pick a start node, then one edge after the other.</translation>
    </message>
    <message>
        <source>Tipp</source>
        <extracomment>Button while the pupil walks by hand: one hint at a time (the degrees, the start, the next good edge).</extracomment>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Zurück</source>
        <extracomment>Button while the pupil walks by hand: takes the last edge back.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Nimmt die letzte Kante zurück.</source>
        <translation>Takes back the last edge.</translation>
    </message>
    <message>
        <source>Kette kopieren</source>
        <translation>Copy chain</translation>
    </message>
    <message>
        <source>Beenden</source>
        <extracomment>Button: ends walking by hand.</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Doppelt gehen</source>
        <extracomment>Button: shows which edges a round trip walks twice.</extracomment>
        <translation>Walk twice</translation>
    </message>
    <message>
        <source>Ergänzen</source>
        <extracomment>Button: shows the new edges that would make an Euler circuit.</extracomment>
        <translation>Add edges</translation>
    </message>
    <message>
        <source>Zeigt, welche neuen Kanten fehlen, damit es einen Eulerkreis gibt.</source>
        <translation>Shows which new edges are missing for an Euler circuit.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <extracomment>Button: adds the dashed edges to the list of edges.</extracomment>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Fügt die gestrichelten Kanten zur Liste der Kanten hinzu. Dann findet „Finde Eulerkreis“ den Rundweg.</source>
        <extracomment>„Finde Eulerkreis“ is the caption of the window&apos;s button of that name.</extracomment>
        <translation>Adds the dashed edges to the list of edges. Then “Find Euler circuit” finds the round trip.</translation>
    </message>
    <message>
        <source>Wie viele Wege?</source>
        <translation>Count ways</translation>
    </message>
    <message>
        <source>Voriger Weg</source>
        <translation>Previous way</translation>
    </message>
    <message>
        <source>Nächster Weg</source>
        <translation>Next way</translation>
    </message>
    <message>
        <source>Mit Hilfe versuchen</source>
        <extracomment>Button in the bar: the pupil walks the graph by hand and sees every help at once.</extracomment>
        <translation>Try with help</translation>
    </message>
    <message>
        <source>Geh den Weg mit Hilfe: Du siehst die Grade und wo du starten kannst. Vor einer falschen Kante wirst du gewarnt.</source>
        <translation>Walk it with help: you see the degrees and where you can start. You are warned before a wrong edge.</translation>
    </message>
    <message>
        <source>Hilft dir weiter: erst mit den Graden, dann mit dem Start, dann mit der nächsten Kante.</source>
        <translation>Helps you on: first with the degrees, then with the start, then with the next edge.</translation>
    </message>
    <message>
        <source>Noch einmal</source>
        <extracomment>Button after the pupil&apos;s walk ended (done or stuck): starts walking again.</extracomment>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Fängt den Weg auf demselben Graphen neu an.</source>
        <translation>Starts your walk again on the same graph.</translation>
    </message>
    <message>
        <source>Kopiert deinen Weg als Kette wie AB-BC- in die Zwischenablage.</source>
        <extracomment>&quot;AB-BC-&quot; is a chain as the program prints one: keep it as it is.</extracomment>
        <translation>Copies your walk as a chain like AB-BC- to the clipboard.</translation>
    </message>
    <message>
        <source>Zeigt, welche Kanten du für einen Rundweg zweimal ablaufen musst.</source>
        <translation>Shows which edges you must walk twice for a round trip.</translation>
    </message>
    <message>
        <source>Zählt, auf wie vielen Wegen du ab diesem Start alle Kanten ablaufen kannst.</source>
        <translation>Counts in how many ways you can walk all edges from this start.</translation>
    </message>
    <message>
        <source>Einbahnstraßen</source>
        <extracomment>Check box in the bar under the drawing: every edge line is read as an arrow.</extracomment>
        <translation>One-way</translation>
    </message>
    <message>
        <source>Liest jede Kante als Pfeil: AB führt von A nach B.</source>
        <translation>Reads every edge as an arrow: AB leads from A to B.</translation>
    </message>
</context>
<context>
    <name>Marke</name>
    <message>
        <source>%1 rein
%2 raus</source>
        <extracomment>The badge beside a node when the edges are arrows, on two short lines: %1 arrows point into the node, %2 start from it. Keep both lines as short as the German.</extracomment>
        <translation>%1 in
%2 out</translation>
    </message>
</context>
<context>
    <name>Menue</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen …</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter …</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Auswahl entfernen</source>
        <translation>Remove Selection</translation>
    </message>
    <message>
        <source>Anordnung zurücksetzen</source>
        <translation>Reset Layout</translation>
    </message>
    <message>
        <source>Neuer Knoten hier (Doppelklick)</source>
        <translation>New Node Here (Double-Click)</translation>
    </message>
    <message>
        <source>Neue Kante von %1 nach</source>
        <extracomment>A submenu: the nodes it lists complete the sentence (&quot;Neue Kante von A nach&quot; &gt; &quot;B&quot;).</extracomment>
        <translation>New Edge from %1 to</translation>
    </message>
    <message>
        <source>%1 (Schleife)</source>
        <translation>%1 (loop)</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load Example</translation>
    </message>
    <message>
        <source>PNG (%1×) …</source>
        <translation>PNG (%1×)…</translation>
    </message>
    <message>
        <source>SVG …</source>
        <translation>SVG…</translation>
    </message>
    <message>
        <source>PDF …</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Mit Textzeile darunter</source>
        <translation>With Text Line Below</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Zeichnung größer</source>
        <translation>Bigger Drawing</translation>
    </message>
    <message>
        <source>Zeichnung kleiner</source>
        <translation>Smaller Drawing</translation>
    </message>
    <message>
        <source>Zeichnung in normaler Größe</source>
        <translation>Drawing at Normal Size</translation>
    </message>
    <message>
        <source>Arbeitsblatt …</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zeichnung zeigen</source>
        <translation>Show Drawing</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Über Eulerkreis …</source>
        <translation>About Eulerkreis…</translation>
    </message>
    <message>
        <source>Einbahnstraßen</source>
        <translation>One-Way Streets</translation>
    </message>
    <message>
        <source>Neuer Pfeil von %1 nach</source>
        <translation>New Arrow from %1 to</translation>
    </message>
</context>
<context>
    <name>Pfeile</name>
    <message numerus="yes">
        <source>%1 (%n mehr)</source>
        <extracomment>%1 a node, %n how many arrows more go in than out there (or out than in).</extracomment>
        <translation>
            <numerusform>%1 (%n more)</numerusform>
            <numerusform>%1 (%n more)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Pfeile</source>
        <translation>
            <numerusform>%n arrow</numerusform>
            <numerusform>%n arrows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n neuen Pfeilen</source>
        <translation>
            <numerusform>%n new arrow</numerusform>
            <numerusform>%n new arrows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n-mal</source>
        <extracomment>%1 an arrow (&quot;A → B&quot;), %n how often a walk drives it in all (2 or more).</extracomment>
        <translation>
            <numerusform>%1 once</numerusform>
            <numerusform>%1 %n times</numerusform>
        </translation>
    </message>
    <message>
        <source>Für einen Rundweg musst du keinen Pfeil zweimal ablaufen.</source>
        <translation>For a round trip, you walk no arrow twice.</translation>
    </message>
    <message>
        <source>Für einen Weg mit anderem Ende musst du keinen Pfeil zweimal ablaufen.</source>
        <translation>For a path with another end, you walk no arrow twice.</translation>
    </message>
    <message>
        <source>Für einen Rundweg läufst du %1 zweimal ab (%2).</source>
        <translation>For a round trip you walk %1 twice (%2).</translation>
    </message>
    <message>
        <source>Für einen Weg mit anderem Ende läufst du %1 zweimal ab (%2).</source>
        <translation>For a path with another end, you walk %1 twice (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Für einen Rundweg läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.</source>
        <extracomment>%1 the arrows (&quot;2 Pfeile&quot;), %2 each with how often, %n the steps the walk gets longer.</extracomment>
        <translation>
            <numerusform>For a round trip you walk %1 more than once (%2). That makes %n more step.</numerusform>
            <numerusform>For a round trip you walk %1 more than once (%2). That makes %n more steps.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für einen Weg mit anderem Ende läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.</source>
        <translation>
            <numerusform>For a path with another end, you walk %1 more than once (%2). That makes %n more step.</numerusform>
            <numerusform>For a path with another end, you walk %1 more than once (%2). That makes %n more steps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Von %1 kommst du entlang der Pfeile nicht nach %2 und von %2 nicht nach %1.</source>
        <translation>Along the arrows you cannot get from %1 to %2, nor from %2 to %1.</translation>
    </message>
    <message>
        <source>Von %1 kommst du entlang der Pfeile nicht nach %2.</source>
        <translation>Along the arrows you cannot get from %1 to %2.</translation>
    </message>
    <message>
        <source>An jedem Knoten führen gleich viele Pfeile hinein wie hinaus, und alle Pfeile hängen zusammen.</source>
        <translation>At every node as many arrows go in as out, and all arrows are connected.</translation>
    </message>
    <message>
        <source>Mehr Pfeile hinein als hinaus: %1.</source>
        <translation>More arrows in than out: %1.</translation>
    </message>
    <message>
        <source>Mehr Pfeile hinaus als hinein: %1.</source>
        <translation>More arrows out than in: %1.</translation>
    </message>
    <message>
        <source>Für einen Eulerkreis müssen an jedem Knoten gleich viele Pfeile hinein- wie hinausführen.</source>
        <translation>For an Euler circuit, as many arrows must go in as out at every node.</translation>
    </message>
    <message numerus="yes">
        <source>Die Pfeile bilden %n Teile.</source>
        <translation>
            <numerusform>The arrows form %n piece.</numerusform>
            <numerusform>The arrows form %n pieces.</numerusform>
        </translation>
    </message>
    <message>
        <source>Darum kannst du auf keinem Rundweg alle Pfeile ablaufen.</source>
        <translation>So you cannot walk all arrows on a round trip.</translation>
    </message>
    <message>
        <source>Darum kannst du auch mit Umwegen nicht alle Pfeile ablaufen.</source>
        <translation>So even with detours you cannot walk all arrows.</translation>
    </message>
    <message>
        <source>Mit %1 (%2) gibt es einen Eulerkreis. Einen Eulerweg gibt es schon.</source>
        <translation>With %1 (%2) there is an Euler circuit. There is an Euler path already.</translation>
    </message>
    <message>
        <source>Mit %1 (%2) gibt es einen Eulerkreis. Mit %3 (%4) gibt es einen Eulerweg.</source>
        <translation>With %1 (%2) there is an Euler circuit. With %3 (%4) there is an Euler path.</translation>
    </message>
    <message numerus="yes">
        <source>%n Tasten</source>
        <translation>
            <numerusform>%n key</numerusform>
            <numerusform>%n keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern.</source>
        <extracomment>%1 the keys to press one after another, %2 how many (&quot;101 Tasten&quot;), %n the codes.</extracomment>
        <translation>
            <numerusform>Press %1 (%2): That tries the only two-digit code.</numerusform>
            <numerusform>Press %1 (%2): That tries all %n two-digit codes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern aus %3.</source>
        <extracomment>%1 the keys to press, %2 how many (&quot;10 Tasten&quot;), %n the codes, %3 the digits (&quot;0, 1, 2&quot;).</extracomment>
        <translation>
            <numerusform>Press %1 (%2): That tries the only two-digit code made of %3.</numerusform>
            <numerusform>Press %1 (%2): That tries all %n two-digit codes made of %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Liste der Knoten:</source>
        <translation>List of nodes:</translation>
    </message>
    <message>
        <source>Liste der Kanten:</source>
        <translation>List of edges:</translation>
    </message>
    <message>
        <source>Prüfe, ob es einen Eulerkreis gibt</source>
        <translation>Check whether there is an Euler circuit</translation>
    </message>
    <message>
        <source>Finde Eulerkreis</source>
        <translation>Find Euler circuit</translation>
    </message>
</context>
<context>
    <name>Textzeile</name>
    <message numerus="yes">
        <source>%n Knoten, %1.</source>
        <extracomment>%n: the nodes in the list of nodes; %1: the edges (&quot;10 Kanten&quot;) or arrows.</extracomment>
        <translation>
            <numerusform>%n node, %1.</numerusform>
            <numerusform>%n nodes, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kanten</source>
        <translation>
            <numerusform>%n edge</numerusform>
            <numerusform>%n edges</numerusform>
        </translation>
    </message>
    <message>
        <source>Nicht in der Liste der Knoten: %1.</source>
        <translation>Not in the list of nodes: %1.</translation>
    </message>
    <message>
        <source>Nicht alle Nummern haben Platz. Zieh das Fenster größer, dann siehst du sie.</source>
        <translation>Not all numbers fit. Make the window bigger to see them.</translation>
    </message>
    <message>
        <source>Wähle sie noch einmal, wenn du sie trotzdem benutzen willst.</source>
        <extracomment>Follows a warning about the edge just picked (&quot;sie&quot; is that edge).</extracomment>
        <translation>Pick it again if you want to use it anyway.</translation>
    </message>
    <message>
        <source>Wähle einen Startknoten. Hilfe bekommst du mit „Tipp“.</source>
        <extracomment>„Tipp“ is the caption of the bar&apos;s button of that name.</extracomment>
        <translation>Choose a start node. For help, use “Hint”.</translation>
    </message>
    <message>
        <source>Tipp: An jedem Knoten steht jetzt sein Grad. Er zählt die Kanten, die an ihm hängen.</source>
        <translation>Tip: Each node now shows its degree. It counts the edges at that node.</translation>
    </message>
    <message numerus="yes">
        <source>%n Pfeile</source>
        <translation>
            <numerusform>%n arrow</numerusform>
            <numerusform>%n arrows</numerusform>
        </translation>
    </message>
    <message>
        <source>Wähle ihn noch einmal, wenn du ihn trotzdem benutzen willst.</source>
        <extracomment>Follows a warning about the arrow just picked (&quot;ihn&quot; is that arrow).</extracomment>
        <translation>Pick it again if you want to use it anyway.</translation>
    </message>
    <message>
        <source>Tipp: An jedem Knoten steht jetzt, wie viele Pfeile hineinführen und wie viele hinaus.</source>
        <translation>Tip: Each node now shows how many arrows lead in and how many lead out.</translation>
    </message>
</context>
<context>
    <name>Uebung</name>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 haben noch einen ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende.</source>
        <translation>%1 still have an odd degree. At most 2 are allowed: the start and the end.</translation>
    </message>
    <message>
        <source>%1 haben einen ungeraden Grad. Erlaubt sind höchstens 2: Start und Ende.</source>
        <translation>%1 have an odd degree. At most 2 are allowed: the start and the end.</translation>
    </message>
    <message numerus="yes">
        <source>Die übrigen Kanten bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>The edges left form %n piece, and no path gets from one to another.</numerusform>
            <numerusform>The edges left form %n pieces, and no path gets from one to another.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Kanten bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>The edges form %n piece, and no path gets from one to another.</numerusform>
            <numerusform>The edges form %n pieces, and no path gets from one to another.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wähle zuerst einen Startknoten.</source>
        <translation>First choose a start node.</translation>
    </message>
    <message>
        <source>Mit „Zurück“ nimmst du Kanten zurück.</source>
        <translation>With “Back” you take edges back.</translation>
    </message>
    <message>
        <source>Ohne Kanten gibt es nichts abzulaufen.</source>
        <translation>Without edges there is nothing to walk.</translation>
    </message>
    <message>
        <source>Jeder Knoten hat einen geraden Grad. Starte, wo du willst: Du kommst dort wieder an.</source>
        <translation>Every node has an even degree. Start where you like: you will come back there.</translation>
    </message>
    <message>
        <source>Nur %1 haben einen ungeraden Grad. Starte bei einem von beiden, dann endest du beim anderen.</source>
        <translation>Only %1 have an odd degree. Start at one of them, and you end at the other.</translation>
    </message>
    <message>
        <source>Nur %1 haben noch einen ungeraden Grad, du bist aber bei %2.</source>
        <translation>Only %1 still have an odd degree, but you are at %2.</translation>
    </message>
    <message>
        <source>Diese Kante hängt nicht an %1.</source>
        <translation>This edge does not touch %1.</translation>
    </message>
    <message>
        <source>Diese Kante ist schon benutzt.</source>
        <translation>This edge is used already.</translation>
    </message>
    <message>
        <source>Diese Kante gibt es nicht.</source>
        <translation>This edge does not exist.</translation>
    </message>
    <message>
        <source>Wähle einen Startknoten.</source>
        <translation>Choose a start node.</translation>
    </message>
    <message>
        <source>Wähle trotzdem einen Startknoten und probier es.</source>
        <translation>Choose a start node anyway and try it.</translation>
    </message>
    <message>
        <source>Du bist bei %1.</source>
        <translation>You are at %1.</translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Kanten.</source>
        <translation>
            <numerusform>%n edge left.</numerusform>
            <numerusform>%n edges left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Geschafft! Du hast alle Kanten abgelaufen und bist wieder bei %1: ein Eulerkreis.</source>
        <translation>Done! You walked all edges and are back at %1: an Euler circuit.</translation>
    </message>
    <message>
        <source>Geschafft! Du hast alle Kanten abgelaufen, von %1 nach %2: ein Eulerweg.</source>
        <translation>Done! You walked all edges, from %1 to %2: an Euler path.</translation>
    </message>
    <message>
        <source>Du hast schon alle Kanten abgelaufen.</source>
        <translation>You have walked all edges already.</translation>
    </message>
    <message>
        <source>Bei %1 ist keine Kante mehr frei.</source>
        <translation>No edge is free at %1 any more.</translation>
    </message>
    <message>
        <source>Tipp: Nimm die Kante von %1 nach %2.</source>
        <translation>Tip: Take the edge from %1 to %2.</translation>
    </message>
    <message>
        <source>An %1 hängt keine Kante.</source>
        <translation>No edge touches %1.</translation>
    </message>
    <message>
        <source>Das war Weg %1 von %2.</source>
        <translation>That was way %1 of %2.</translation>
    </message>
    <message>
        <source>Diesen Weg hattest du schon.</source>
        <translation>You had this way before.</translation>
    </message>
    <message numerus="yes">
        <source>Du hast jetzt %n verschiedene Wege gefunden.</source>
        <translation>
            <numerusform>This is your first way.</numerusform>
            <numerusform>You have now found %n different ways.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mehr als %1 Wege ab %2</source>
        <translation>More than %1 ways from %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 Wege ab %2</source>
        <translation>
            <numerusform>%1 way from %2</numerusform>
            <numerusform>%1 ways from %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Weg %1 von %2 ab %3</source>
        <translation>Way %1 of %2 from %3</translation>
    </message>
    <message>
        <source>Du kannst nicht alle Kanten ablaufen, egal wo du startest.</source>
        <translation>You cannot walk all edges, wherever you start.</translation>
    </message>
    <message>
        <source>Von %1 aus kannst du nicht alle Kanten ablaufen. Nur %2 haben einen ungeraden Grad. Starte lieber bei %3, oder probier es trotzdem von hier.</source>
        <translation>From %1 you cannot walk all edges. Only %2 have an odd degree. Better start at %3, or try it from here anyway.</translation>
    </message>
    <message>
        <source>Von %1 aus kannst du nicht alle Kanten ablaufen. Starte bei einem Knoten mit Kanten.</source>
        <translation>From %1 you cannot walk all edges. Start at a node with edges.</translation>
    </message>
    <message>
        <source>Du kannst nicht alle Kanten ablaufen, egal wo du startest. %1 Probier trotzdem, wie weit du kommst.</source>
        <translation>You cannot walk all edges, wherever you start. %1 Try anyway and see how far you get.</translation>
    </message>
    <message>
        <source>Von hier aus kannst du nicht mehr alle Kanten ablaufen.</source>
        <translation>From here you can no longer walk all edges.</translation>
    </message>
    <message>
        <source>Vorsicht: Nach dieser Kante kannst du nicht mehr alle Kanten ablaufen.</source>
        <translation>Careful: After this edge you can no longer walk all edges.</translation>
    </message>
    <message numerus="yes">
        <source>Du steckst bei %1 fest: Dort ist keine Kante mehr frei. Noch %n Kanten sind übrig.</source>
        <translation>
            <numerusform>You are stuck at %1: No edge is free there. %n edge is still left.</numerusform>
            <numerusform>You are stuck at %1: No edge is free there. %n edges are still left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bei %1 führen noch ungleich viele Pfeile hinein und hinaus. Erlaubt ist nur: am Start 1 Pfeil mehr hinaus, am Ende 1 Pfeil mehr hinein.</source>
        <translation>At %1, the arrows left in and out still differ in number. Only this is allowed: 1 more arrow out at the start, 1 more arrow in at the end.</translation>
    </message>
    <message>
        <source>Bei %1 führen ungleich viele Pfeile hinein und hinaus. Erlaubt ist nur: am Start 1 Pfeil mehr hinaus, am Ende 1 Pfeil mehr hinein.</source>
        <translation>At %1, the arrows in and out differ in number. Only this is allowed: 1 more arrow out at the start, 1 more arrow in at the end.</translation>
    </message>
    <message numerus="yes">
        <source>Die übrigen Pfeile bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>The arrows left form %n piece, and no path gets from one to another.</numerusform>
            <numerusform>The arrows left form %n pieces, and no path gets from one to another.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Pfeile bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>The arrows form %n piece, and no path gets from one to another.</numerusform>
            <numerusform>The arrows form %n pieces, and no path gets from one to another.</numerusform>
        </translation>
    </message>
    <message>
        <source>Mit „Zurück“ nimmst du Pfeile zurück.</source>
        <translation>With “Back” you take arrows back.</translation>
    </message>
    <message>
        <source>Du kannst nicht alle Pfeile ablaufen, egal wo du startest.</source>
        <translation>You cannot walk all arrows, wherever you start.</translation>
    </message>
    <message>
        <source>Ohne Pfeile gibt es nichts abzulaufen.</source>
        <translation>Without arrows there is nothing to walk.</translation>
    </message>
    <message>
        <source>Bei jedem Knoten führen gleich viele Pfeile hinein wie hinaus. Starte, wo du willst: Du kommst dort wieder an.</source>
        <translation>At every node, as many arrows lead in as out. Start where you like: you will come back there.</translation>
    </message>
    <message>
        <source>Nur bei %1 führt ein Pfeil mehr hinaus als hinein. Starte dort, dann endest du bei %2.</source>
        <translation>Only at %1 does one more arrow lead out than in. Start there, and you end at %2.</translation>
    </message>
    <message>
        <source>Von %1 aus kannst du nicht alle Pfeile ablaufen. Nur bei %2 führt ein Pfeil mehr hinaus als hinein. Starte lieber dort, oder probier es trotzdem von hier.</source>
        <translation>From %1 you cannot walk all arrows. Only at %2 does one more arrow lead out than in. Better start there, or try it from here anyway.</translation>
    </message>
    <message>
        <source>Von %1 aus kannst du nicht alle Pfeile ablaufen. Starte bei einem Knoten, aus dem ein Pfeil hinausführt.</source>
        <translation>From %1 you cannot walk all arrows. Start at a node that an arrow leads out of.</translation>
    </message>
    <message>
        <source>Du kannst nicht alle Pfeile ablaufen, egal wo du startest. %1 Probier trotzdem, wie weit du kommst.</source>
        <translation>You cannot walk all arrows, wherever you start. %1 Try anyway and see how far you get.</translation>
    </message>
    <message>
        <source>Nur bei %1 führt noch ein Pfeil mehr hinaus als hinein, du bist aber bei %2.</source>
        <translation>Only at %1 does one more arrow still lead out than in, but you are at %2.</translation>
    </message>
    <message>
        <source>Von hier aus kannst du nicht mehr alle Pfeile ablaufen.</source>
        <translation>From here you can no longer walk all arrows.</translation>
    </message>
    <message>
        <source>Vorsicht: Nach diesem Pfeil kannst du nicht mehr alle Pfeile ablaufen.</source>
        <translation>Careful: After this arrow you can no longer walk all arrows.</translation>
    </message>
    <message>
        <source>Dieser Pfeil führt von %1 nach %2, du bist aber bei %3.</source>
        <translation>This arrow goes from %1 to %2, but you are at %3.</translation>
    </message>
    <message>
        <source>Dieser Pfeil zeigt nach %1. Du kannst ihn nur von %2 aus ablaufen.</source>
        <translation>This arrow points to %1. You can only walk it from %2.</translation>
    </message>
    <message>
        <source>Dieser Pfeil ist schon benutzt.</source>
        <translation>This arrow is used already.</translation>
    </message>
    <message>
        <source>Diesen Pfeil gibt es nicht.</source>
        <translation>This arrow does not exist.</translation>
    </message>
    <message numerus="yes">
        <source>Du steckst bei %1 fest: Dort führt kein Pfeil mehr hinaus. Noch %n Pfeile sind übrig.</source>
        <translation>
            <numerusform>You are stuck at %1: No arrow leads out of it any more. %n arrow is still left.</numerusform>
            <numerusform>You are stuck at %1: No arrow leads out of it any more. %n arrows are still left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Geschafft! Du hast alle Pfeile abgelaufen und bist wieder bei %1: ein Eulerkreis.</source>
        <translation>Done! You walked all arrows and are back at %1: an Euler circuit.</translation>
    </message>
    <message>
        <source>Geschafft! Du hast alle Pfeile abgelaufen, von %1 nach %2: ein Eulerweg.</source>
        <translation>Done! You walked all arrows, from %1 to %2: an Euler path.</translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Pfeile.</source>
        <translation>
            <numerusform>%n arrow left.</numerusform>
            <numerusform>%n arrows left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Du hast schon alle Pfeile abgelaufen.</source>
        <translation>You have walked all arrows already.</translation>
    </message>
    <message>
        <source>Bei %1 führt kein Pfeil mehr hinaus.</source>
        <translation>No arrow leads out of %1 any more.</translation>
    </message>
    <message>
        <source>Tipp: Nimm den Pfeil von %1 nach %2.</source>
        <translation>Tip: Take the arrow from %1 to %2.</translation>
    </message>
    <message>
        <source>Bei %1 führt kein Pfeil hinaus.</source>
        <translation>No arrow leads out of %1.</translation>
    </message>
</context>
<context>
    <name>Verlauf</name>
    <message>
        <source>Tippen in der Liste der Knoten</source>
        <translation>Typing in the list of nodes</translation>
    </message>
    <message>
        <source>Tippen in der Liste der Kanten</source>
        <translation>Typing in the list of edges</translation>
    </message>
    <message>
        <source>Knoten %1 hinzufügen</source>
        <translation>Add node %1</translation>
    </message>
    <message>
        <source>Knoten %1 entfernen</source>
        <translation>Remove node %1</translation>
    </message>
    <message>
        <source>Kante %1–%2 hinzufügen</source>
        <translation>Add edge %1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n Kanten hinzufügen</source>
        <translation>
            <numerusform>Add %n edge</numerusform>
            <numerusform>Add %n edges</numerusform>
        </translation>
    </message>
    <message>
        <source>Kante %1 entfernen</source>
        <translation>Remove edge %1</translation>
    </message>
    <message>
        <source>Knoten %1 verschieben</source>
        <translation>Move node %1</translation>
    </message>
    <message>
        <source>Anordnung zurücksetzen</source>
        <translation>Reset layout</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rückgängig: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Wiederholen: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Pfeil %1 → %2 hinzufügen</source>
        <translation>Add arrow %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Pfeile hinzufügen</source>
        <translation>
            <numerusform>Add %n arrow</numerusform>
            <numerusform>Add %n arrows</numerusform>
        </translation>
    </message>
    <message>
        <source>Einbahnstraßen einschalten</source>
        <translation>Switch on one-way streets</translation>
    </message>
    <message>
        <source>Einbahnstraßen ausschalten</source>
        <translation>Switch off one-way streets</translation>
    </message>
</context>
<context>
    <name>Vorlesen</name>
    <message>
        <source>Die Zeichnung ist jetzt neben den Listen zu sehen.</source>
        <translation>You can now see the drawing beside the lists.</translation>
    </message>
    <message>
        <source>Die Zeichnung ist jetzt ausgeblendet.</source>
        <translation>The drawing is now hidden.</translation>
    </message>
    <message>
        <source>Neu: Beide Listen sind jetzt leer.</source>
        <translation>New: both lists are now empty.</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Liste der Knoten</source>
        <translation>List of nodes</translation>
    </message>
    <message>
        <source>Liste der Kanten</source>
        <translation>List of edges</translation>
    </message>
    <message>
        <source>Gedrückt.</source>
        <translation>Pressed.</translation>
    </message>
    <message>
        <source>Nicht gedrückt.</source>
        <translation>Not pressed.</translation>
    </message>
    <message>
        <source>Bild: %1.</source>
        <translation>Picture: %1.</translation>
    </message>
    <message>
        <source>Einbahnstraßen an. Die Kanten sind jetzt Pfeile.</source>
        <translation>One-way streets on. The edges are arrows now.</translation>
    </message>
    <message>
        <source>Einbahnstraßen aus. Die Kanten haben jetzt keine Richtung.</source>
        <translation>One-way streets off. The edges have no direction now.</translation>
    </message>
</context>
<context>
    <name>Wiedergabe</name>
    <message>
        <source>Ohne Kanten ist der Weg leer.</source>
        <translation>Without edges, the path is empty.</translation>
    </message>
    <message>
        <source>Start bei %1.</source>
        <translation>Start at %1.</translation>
    </message>
    <message>
        <source>Schritt %1 von %2: %3 → %4.</source>
        <translation>Step %1 of %2: %3 → %4.</translation>
    </message>
    <message>
        <source>Sackgasse bei %1: Dort ist keine Kante mehr frei.</source>
        <translation>Dead end at %1: no edge is free there any more.</translation>
    </message>
    <message numerus="yes">
        <source>Bei %1 sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei %1 beginnt. Dafür wandern %n Schritte vom Anfang ans Ende. Jetzt ist %2 der Weg.</source>
        <extracomment>%n: how many steps move from the walk&apos;s start to its end; %2 the walk as a chain (&quot;AB-BC-&quot;), kept as it is.</extracomment>
        <translation>
            <numerusform>There are still free edges at %1. So the search turns the path until it starts at %1. For that, %n step moves from the start to the end. Now %2 is the path.</numerusform>
            <numerusform>There are still free edges at %1. So the search turns the path until it starts at %1. For that, %n steps move from the start to the end. Now %2 is the path.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Zahlwort</name>
    <message>
        <source>%1 (etwa %2 · 10^%3)</source>
        <translation>%1 (about %2 · 10^%3)</translation>
    </message>
</context>
<context>
    <name>Zugang</name>
    <message>
        <source>Zeichnung des Graphen</source>
        <extracomment>The drawing&apos;s name for screen readers.</extracomment>
        <translation>Drawing of the graph</translation>
    </message>
    <message>
        <source>Knoten %1, Grad %2</source>
        <extracomment>A node of the drawing for screen readers: %1 its letter, %2 its degree.</extracomment>
        <translation>Node %1, degree %2</translation>
    </message>
    <message>
        <source>Kante %1 zwischen %2 und %3</source>
        <extracomment>An edge for screen readers, written for the ear: %1 its line, %2 and %3 its nodes.</extracomment>
        <translation>Edge %1 between %2 and %3</translation>
    </message>
    <message>
        <source>Kante %1, Schleife an %2</source>
        <extracomment>A loop for screen readers: %1 its line in the list of edges, %2 its node.</extracomment>
        <translation>Edge %1, loop at %2</translation>
    </message>
    <message>
        <source>und</source>
        <extracomment>Read aloud for the dash of an edge: &quot;A–B&quot; is spoken &quot;A und B&quot;.</extracomment>
        <translation>and</translation>
    </message>
    <message>
        <source>nach</source>
        <extracomment>Read aloud for the arrow of a step: &quot;D → A&quot; is spoken &quot;D nach A&quot;.</extracomment>
        <translation>to</translation>
    </message>
    <message>
        <source>Knoten %1</source>
        <extracomment>A node of the drawing for screen readers while its degree is not to be told.</extracomment>
        <translation>Node %1</translation>
    </message>
    <message numerus="yes">
        <source>Knoten %1, %n Pfeile hinein, %2 hinaus</source>
        <extracomment>A node for screen readers when the edges are arrows: %1 its letter, %n the arrows that point into it, %2 those that start from it.</extracomment>
        <translation>
            <numerusform>Node %1, %n arrow in, %2 out</numerusform>
            <numerusform>Node %1, %n arrows in, %2 out</numerusform>
        </translation>
    </message>
    <message>
        <source>Pfeil %1 von %2 nach %3</source>
        <extracomment>An arrow for screen readers: %1 its line in the list of edges, from %2 to %3.</extracomment>
        <translation>Arrow %1 from %2 to %3</translation>
    </message>
    <message>
        <source>Pfeil %1, Schleife an %2</source>
        <extracomment>An arrow from a node back to itself, for screen readers: %1 its line, %2 its node.</extracomment>
        <translation>Arrow %1, loop at %2</translation>
    </message>
</context>
</TS>
