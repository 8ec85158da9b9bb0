<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
        <source>Kopiert deinen Weg als Kette, etwa AB-BC-.</source>
        <extracomment>&quot;AB-BC-&quot; is a chain as the program prints one: keep it as it is.</extracomment>
        <translation>Copies your walk as a chain, like AB-BC-.</translation>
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
        <source>Zeigt, welche Kanten ein Rundweg ein zweites Mal ablaufen muss.</source>
        <translation>Shows which edges a round trip must walk a second time.</translation>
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
        <source>Zählt die verschiedenen Wege durch alle Kanten ab diesem Start.</source>
        <translation>Counts the different ways through all edges from this start.</translation>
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
</context>
<context>
    <name>Textzeile</name>
    <message numerus="yes">
        <source>%n Knoten, %1.</source>
        <extracomment>%n: the nodes in the list of nodes; %1: the edges (&quot;10 Kanten&quot;).</extracomment>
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
    <message numerus="yes">
        <source>Du bist bei %1. Noch %n Kanten.</source>
        <extracomment>%1: the node where the pupil&apos;s walk stands; %n: the edges not walked yet.</extracomment>
        <translation>
            <numerusform>You are at %1. %n edge left.</numerusform>
            <numerusform>You are at %1. %n edges left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Tipp: An jedem Knoten steht jetzt sein Grad. Er zählt die Kanten, die an ihm hängen.</source>
        <translation>Tip: Each node now shows its degree. It counts the edges at that node.</translation>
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
</context>
</TS>
