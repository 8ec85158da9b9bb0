<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Bearbeitung</name>
    <message>
        <source>Mehr als %1 Knoten passen nicht in die Liste; entferne erst einen.</source>
        <translation>No more than %1 nodes fit in the list; remove one first.</translation>
    </message>
    <message>
        <source>Mehr als %1 Kanten passen nicht in die Liste; entferne erst eine.</source>
        <translation>No more than %1 edges fit in the list; remove one first.</translation>
    </message>
    <message>
        <source>Mehr als %1 Zeichen passen nicht in die Liste der Knoten; kürze sie erst.</source>
        <translation>No more than %1 characters fit in the list of nodes; shorten it first.</translation>
    </message>
    <message>
        <source>Mehr als %1 Zeichen passen nicht in die Liste der Kanten; kürze sie erst.</source>
        <translation>No more than %1 characters fit in the list of edges; shorten it first.</translation>
    </message>
</context>
<context>
    <name>Befund</name>
    <message>
        <source>Ohne Kanten ist der Eulerkreis leer.</source>
        <translation>Without edges, the Euler circuit is empty.</translation>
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
        <source>Die Kanten zerfallen in %n Teile.</source>
        <translation>
            <numerusform>The edges form %n piece.</numerusform>
            <numerusform>The edges fall into %n pieces.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kein Eulerkreis, aber ein Eulerweg von %1 nach %2: %3</source>
        <translation>No Euler circuit, but an Euler path from %1 to %2: %3</translation>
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
    <message numerus="yes">
        <source>Kein Weg läuft alle Kanten ab, denn sie bilden %n Teile; „Ergänzen“ verbindet sie.</source>
        <translation>
            <numerusform>No path walks all edges, because they form %n piece; “Complete” joins them.</numerusform>
            <numerusform>No path walks all edges, because they form %n pieces; “Complete” joins them.</numerusform>
        </translation>
    </message>
    <message>
        <source>Für einen Rundweg läufst du %1 zweimal ab (%2), für einen Weg mit anderem Ende keine.</source>
        <translation>For a round trip you walk %1 twice (%2), for a path with another end none.</translation>
    </message>
    <message>
        <source>Für einen Rundweg läufst du %1 zweimal ab (%2), für einen Weg mit anderem Ende nur %3 (%4).</source>
        <translation>For a round trip you walk %1 twice (%2), for a path with another end only %3 (%4).</translation>
    </message>
    <message>
        <source>Mit %1 (%2) gibt es einen Eulerkreis; einen Eulerweg gibt es schon.</source>
        <translation>With %1 (%2) there is an Euler circuit; there is an Euler path already.</translation>
    </message>
    <message>
        <source>Mit %1 (%2) gibt es einen Eulerkreis, mit %3 (%4) einen Eulerweg.</source>
        <translation>With %1 (%2) there is an Euler circuit, with %3 (%4) an Euler path.</translation>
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
</context>
<context>
    <name>Blatt</name>
    <message>
        <source>Kann man die Figur in einem Zug zeichnen? Wenn ja: Wo musst du anfangen?</source>
        <translation>Can you draw the figure in one stroke? If so: where must you start?</translation>
    </message>
    <message>
        <source>Grade: %1.</source>
        <translation>Degrees: %1.</translation>
    </message>
    <message>
        <source>Die Figur hat keine Kanten: Es gibt nichts zu zeichnen.</source>
        <translation>The figure has no edges: there is nothing to draw.</translation>
    </message>
    <message numerus="yes">
        <source>Nein: Die Kanten zerfallen in %n Teile, die nicht zusammenhängen.</source>
        <translation>
            <numerusform>No: The edges form %n piece.</numerusform>
            <numerusform>No: The edges fall into %n pieces that are not connected.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ja, und du kommst dort an, wo du angefangen hast: Alle Grade sind gerade, also kannst du bei jedem Knoten anfangen.</source>
        <translation>Yes, and you end where you started: all degrees are even, so you can start at any node.</translation>
    </message>
    <message>
        <source>Ja, aber nur von %1 nach %2 oder umgekehrt: Genau diese beiden Knoten haben einen ungeraden Grad.</source>
        <translation>Yes, but only from %1 to %2 or the other way round: exactly these two nodes have an odd degree.</translation>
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
    <message numerus="yes">
        <source>Nein: %n Knoten haben einen ungeraden Grad (%1), für einen Zug dürfen es höchstens zwei sein.</source>
        <translation>
            <numerusform>No: %n node has an odd degree (%1), but one stroke allows two at most.</numerusform>
            <numerusform>No: %n nodes have an odd degree (%1), but one stroke allows two at most.</numerusform>
        </translation>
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
        <source>Zeile %1 steht vor der ersten Abteilung; die Datei beginnt mit [Knoten] oder [Kanten].</source>
        <translation>Line %1 comes before the first section; the file starts with [Knoten] or [Kanten].</translation>
    </message>
    <message>
        <source>Zeile %1 nennt die unbekannte Abteilung „%2“; bekannt sind [Knoten], [Kanten] und [Lage].</source>
        <translation>Line %1 names the unknown section “%2”; the known ones are [Knoten], [Kanten] and [Lage].</translation>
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
        <source>Kein Weg kommt durch alle Kanten.</source>
        <translation>No path gets through all edges.</translation>
    </message>
    <message>
        <source>Von %1 aus kommst du nicht durch alle Kanten. Nur %2 haben einen ungeraden Grad. Starte lieber bei %3, oder probier es trotzdem von hier.</source>
        <translation>From %1 you cannot get through all edges. Only %2 have an odd degree. Better start at %3, or try it from here anyway.</translation>
    </message>
    <message>
        <source>Von %1 aus kommst du nicht durch alle Kanten. Starte bei einem Knoten mit Kanten.</source>
        <translation>From %1 you cannot get through all edges. Start at a node with edges.</translation>
    </message>
    <message>
        <source>Kein Weg kommt durch alle Kanten, egal wo du startest. %1 Probier trotzdem, wie weit du kommst.</source>
        <translation>No path gets through all edges, wherever you start. %1 Try anyway and see how far you get.</translation>
    </message>
    <message>
        <source>Nur %1 haben noch einen ungeraden Grad, du bist aber bei %2.</source>
        <translation>Only %1 still have an odd degree, but you are at %2.</translation>
    </message>
    <message>
        <source>Von hier aus kommst du nicht mehr durch alle Kanten.</source>
        <translation>From here you can no longer get through all edges.</translation>
    </message>
    <message>
        <source>Vorsicht: Nach dieser Kante kommst du nicht mehr zu allen Kanten.</source>
        <translation>Careful: after this edge you can no longer reach all edges.</translation>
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
    <message numerus="yes">
        <source>Du steckst bei %1 fest: Dort ist keine Kante mehr frei, aber %n Kanten sind noch übrig.</source>
        <translation>
            <numerusform>You are stuck at %1: no edge is free there, but %n edge is still left.</numerusform>
            <numerusform>You are stuck at %1: no edge is free there, but %n edges are still left.</numerusform>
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
        <source>Bei %1 sind noch Kanten frei, also wird der Weg so gedreht, dass er bei %1 weitergeht (%n Drehungen). Die Schritte zählen jetzt ab %1 neu: %2</source>
        <translation>
            <numerusform>At %1 some edges are still free, so the path is turned to go on at %1. The steps now count from %1 again: %2</numerusform>
            <numerusform>At %1 some edges are still free, so the path is turned to go on at %1 (%n turns). The steps now count from %1 again: %2</numerusform>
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
</TS>
