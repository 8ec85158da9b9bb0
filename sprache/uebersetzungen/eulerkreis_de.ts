<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Befund</name>
    <message numerus="yes">
        <source>%n Kanten</source>
        <translation>
            <numerusform>%n Kante</numerusform>
            <numerusform>%n Kanten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n neuen Kanten</source>
        <translation>
            <numerusform>%n neuen Kante</numerusform>
            <numerusform>%n neuen Kanten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Eulerkreis in %n Schritten, Start und Ziel: %1.</source>
        <translation>
            <numerusform>Eulerkreis in %n Schritt, Start und Ziel: %1.</numerusform>
            <numerusform>Eulerkreis in %n Schritten, Start und Ziel: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung, Knoten in den Zeilen %1: %2</source>
        <translation>
            <numerusform>Warnung, Knoten in Zeile %1: %2</numerusform>
            <numerusform>Warnung, Knoten in den Zeilen %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warnung, Kanten in den Zeilen %1: %2</source>
        <translation>
            <numerusform>Warnung, Kante in Zeile %1: %2</numerusform>
            <numerusform>Warnung, Kanten in den Zeilen %1: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Kanten bilden %n Teile.</source>
        <translation>
            <numerusform>Die Kanten bilden %n Teil.</numerusform>
            <numerusform>Die Kanten bilden %n Teile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Kanten bilden %n Teile. Auch mit Umwegen kannst du nicht alle Kanten ablaufen. „Ergänzen“ verbindet die Teile.</source>
        <extracomment>„Ergänzen“ is the caption of the bar&apos;s button of that name.</extracomment>
        <translation>
            <numerusform>Die Kanten bilden %n Teil. Auch mit Umwegen kannst du nicht alle Kanten ablaufen. „Ergänzen“ verbindet die Teile.</numerusform>
            <numerusform>Die Kanten bilden %n Teile. Auch mit Umwegen kannst du nicht alle Kanten ablaufen. „Ergänzen“ verbindet die Teile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für einen Rundweg läufst du %1 zweimal ab (%2). Für einen Weg mit anderem Ende reichen %n (%3).</source>
        <extracomment>%n: how many edges a walk with another end walks twice; %3 those edges.</extracomment>
        <translation>
            <numerusform>Für einen Rundweg läufst du %1 zweimal ab (%2). Für einen Weg mit anderem Ende reicht %n (%3).</numerusform>
            <numerusform>Für einen Rundweg läufst du %1 zweimal ab (%2). Für einen Weg mit anderem Ende reichen %n (%3).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Blatt</name>
    <message numerus="yes">
        <source>Von %1 aus gibt es %2 Wege.</source>
        <translation>
            <numerusform>Von %1 aus gibt es genau einen Weg.</numerusform>
            <numerusform>Von %1 aus gibt es %2 Wege.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nein: Die Kanten bilden %n Teile, die nicht zusammenhängen.</source>
        <translation>
            <numerusform>Nein: Die Kanten bilden %n Teil.</numerusform>
            <numerusform>Nein: Die Kanten bilden %n Teile, die nicht zusammenhängen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nein: %n Knoten haben einen ungeraden Grad (%1). Für einen Zug dürfen es höchstens zwei sein.</source>
        <translation>
            <numerusform>Nein: %n Knoten hat einen ungeraden Grad (%1). Für einen Zug dürfen es höchstens zwei sein.</numerusform>
            <numerusform>Nein: %n Knoten haben einen ungeraden Grad (%1). Für einen Zug dürfen es höchstens zwei sein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das geht nicht: Die Kanten bilden %n Teile. Kein Weg läuft sie alle ab.</source>
        <translation>
            <numerusform>Das geht nicht: Die Kanten bilden %n Teil. Kein Weg läuft sie alle ab.</numerusform>
            <numerusform>Das geht nicht: Die Kanten bilden %n Teile. Kein Weg läuft sie alle ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du läufst %n Kanten zweimal ab: %1.</source>
        <translation>
            <numerusform>Du läufst %n Kante zweimal ab: %1.</numerusform>
            <numerusform>Du läufst %n Kanten zweimal ab: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es fehlen %n Kanten, zum Beispiel %1.</source>
        <translation>
            <numerusform>Es fehlt %n Kante, zum Beispiel %1.</numerusform>
            <numerusform>Es fehlen %n Kanten, zum Beispiel %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nein: Die Pfeile bilden %n Teile, die nicht zusammenhängen.</source>
        <translation>
            <numerusform>Nein: Die Pfeile bilden %n Teil.</numerusform>
            <numerusform>Nein: Die Pfeile bilden %n Teile, die nicht zusammenhängen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nein: Bei %n Knoten führen nicht gleich viele Pfeile hinein wie hinaus (%1). Für einen Zug darf nur bei einem Knoten ein Pfeil mehr hinausführen und nur bei einem einer mehr hinein.</source>
        <translation>
            <numerusform>Nein: Bei %n Knoten führen nicht gleich viele Pfeile hinein wie hinaus (%1). Für einen Zug darf nur bei einem Knoten ein Pfeil mehr hinausführen und nur bei einem einer mehr hinein.</numerusform>
            <numerusform>Nein: Bei %n Knoten führen nicht gleich viele Pfeile hinein wie hinaus (%1). Für einen Zug darf nur bei einem Knoten ein Pfeil mehr hinausführen und nur bei einem einer mehr hinein.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du läufst %n Pfeile mehr als einmal ab: %1.</source>
        <translation>
            <numerusform>Du läufst %n Pfeil mehr als einmal ab: %1.</numerusform>
            <numerusform>Du läufst %n Pfeile mehr als einmal ab: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Es fehlen %n Pfeile, zum Beispiel %1.</source>
        <translation>
            <numerusform>Es fehlt %n Pfeil, zum Beispiel %1.</numerusform>
            <numerusform>Es fehlen %n Pfeile, zum Beispiel %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pfeile</name>
    <message numerus="yes">
        <source>%1 (%n mehr)</source>
        <extracomment>%1 a node, %n how many arrows more go in than out there (or out than in).</extracomment>
        <translation>
            <numerusform>%1 (%n mehr)</numerusform>
            <numerusform>%1 (%n mehr)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Pfeile</source>
        <translation>
            <numerusform>%n Pfeil</numerusform>
            <numerusform>%n Pfeile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n neuen Pfeilen</source>
        <translation>
            <numerusform>%n neuen Pfeil</numerusform>
            <numerusform>%n neuen Pfeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n-mal</source>
        <extracomment>%1 an arrow (&quot;A → B&quot;), %n how often a walk drives it in all (2 or more).</extracomment>
        <translation>
            <numerusform>%1 %n-mal</numerusform>
            <numerusform>%1 %n-mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für einen Rundweg läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.</source>
        <extracomment>%1 the arrows (&quot;2 Pfeile&quot;), %2 each with how often, %n the steps the walk gets longer.</extracomment>
        <translation>
            <numerusform>Für einen Rundweg läufst du %1 mehrmals ab (%2). Das ist %n Schritt mehr.</numerusform>
            <numerusform>Für einen Rundweg läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Für einen Weg mit anderem Ende läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.</source>
        <translation>
            <numerusform>Für einen Weg mit anderem Ende läufst du %1 mehrmals ab (%2). Das ist %n Schritt mehr.</numerusform>
            <numerusform>Für einen Weg mit anderem Ende läufst du %1 mehrmals ab (%2). Das sind %n Schritte mehr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Pfeile bilden %n Teile.</source>
        <translation>
            <numerusform>Die Pfeile bilden %n Teil.</numerusform>
            <numerusform>Die Pfeile bilden %n Teile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tasten</source>
        <translation>
            <numerusform>%n Taste</numerusform>
            <numerusform>%n Tasten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern.</source>
        <extracomment>%1 the keys to press one after another, %2 how many (&quot;101 Tasten&quot;), %n the codes.</extracomment>
        <translation>
            <numerusform>Tippe %1 (%2): So probierst du den einzigen Code mit zwei Ziffern.</numerusform>
            <numerusform>Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern aus %3.</source>
        <extracomment>%1 the keys to press, %2 how many (&quot;10 Tasten&quot;), %n the codes, %3 the digits (&quot;0, 1, 2&quot;).</extracomment>
        <translation>
            <numerusform>Tippe %1 (%2): So probierst du den einzigen Code mit zwei Ziffern aus %3.</numerusform>
            <numerusform>Tippe %1 (%2): So probierst du alle %n Codes mit zwei Ziffern aus %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Textzeile</name>
    <message numerus="yes">
        <source>%n Knoten, %1.</source>
        <extracomment>%n: the nodes in the list of nodes; %1: the edges (&quot;10 Kanten&quot;) or arrows.</extracomment>
        <translation>
            <numerusform>%n Knoten, %1.</numerusform>
            <numerusform>%n Knoten, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kanten</source>
        <translation>
            <numerusform>%n Kante</numerusform>
            <numerusform>%n Kanten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Pfeile</source>
        <translation>
            <numerusform>%n Pfeil</numerusform>
            <numerusform>%n Pfeile</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Uebung</name>
    <message numerus="yes">
        <source>Die übrigen Kanten bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>Die übrigen Kanten bilden %n Teil, und kein Weg kommt von einem zum anderen.</numerusform>
            <numerusform>Die übrigen Kanten bilden %n Teile, und kein Weg kommt von einem zum anderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Kanten bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>Die Kanten bilden %n Teil, und kein Weg kommt von einem zum anderen.</numerusform>
            <numerusform>Die Kanten bilden %n Teile, und kein Weg kommt von einem zum anderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Kanten.</source>
        <translation>
            <numerusform>Noch %n Kante.</numerusform>
            <numerusform>Noch %n Kanten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du hast jetzt %n verschiedene Wege gefunden.</source>
        <translation>
            <numerusform>Das ist dein erster Weg.</numerusform>
            <numerusform>Du hast jetzt %n verschiedene Wege gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 Wege ab %2</source>
        <translation>
            <numerusform>%1 Weg ab %2</numerusform>
            <numerusform>%1 Wege ab %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du steckst bei %1 fest: Dort ist keine Kante mehr frei. Noch %n Kanten sind übrig.</source>
        <translation>
            <numerusform>Du steckst bei %1 fest: Dort ist keine Kante mehr frei. Noch %n Kante ist übrig.</numerusform>
            <numerusform>Du steckst bei %1 fest: Dort ist keine Kante mehr frei. Noch %n Kanten sind übrig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die übrigen Pfeile bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>Die übrigen Pfeile bilden %n Teil, und kein Weg kommt von einem zum anderen.</numerusform>
            <numerusform>Die übrigen Pfeile bilden %n Teile, und kein Weg kommt von einem zum anderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Die Pfeile bilden %n Teile, und kein Weg kommt von einem zum anderen.</source>
        <translation>
            <numerusform>Die Pfeile bilden %n Teil, und kein Weg kommt von einem zum anderen.</numerusform>
            <numerusform>Die Pfeile bilden %n Teile, und kein Weg kommt von einem zum anderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Du steckst bei %1 fest: Dort führt kein Pfeil mehr hinaus. Noch %n Pfeile sind übrig.</source>
        <translation>
            <numerusform>Du steckst bei %1 fest: Dort führt kein Pfeil mehr hinaus. Noch %n Pfeil ist übrig.</numerusform>
            <numerusform>Du steckst bei %1 fest: Dort führt kein Pfeil mehr hinaus. Noch %n Pfeile sind übrig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Pfeile.</source>
        <translation>
            <numerusform>Noch %n Pfeil.</numerusform>
            <numerusform>Noch %n Pfeile.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Verlauf</name>
    <message numerus="yes">
        <source>%n Kanten hinzufügen</source>
        <translation>
            <numerusform>%n Kante hinzufügen</numerusform>
            <numerusform>%n Kanten hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Pfeile hinzufügen</source>
        <translation>
            <numerusform>%n Pfeil hinzufügen</numerusform>
            <numerusform>%n Pfeile hinzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wiedergabe</name>
    <message numerus="yes">
        <source>Bei %1 sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei %1 beginnt. Dafür wandern %n Schritte vom Anfang ans Ende. Jetzt ist %2 der Weg.</source>
        <extracomment>%n: how many steps move from the walk&apos;s start to its end; %2 the walk as a chain (&quot;AB-BC-&quot;), kept as it is.</extracomment>
        <translation>
            <numerusform>Bei %1 sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei %1 beginnt. Dafür wandert %n Schritt vom Anfang ans Ende. Jetzt ist %2 der Weg.</numerusform>
            <numerusform>Bei %1 sind noch Kanten frei. Darum dreht die Suche den Weg, bis er bei %1 beginnt. Dafür wandern %n Schritte vom Anfang ans Ende. Jetzt ist %2 der Weg.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Zugang</name>
    <message numerus="yes">
        <source>Knoten %1, %n Pfeile hinein, %2 hinaus</source>
        <extracomment>A node for screen readers when the edges are arrows: %1 its letter, %n the arrows that point into it, %2 those that start from it.</extracomment>
        <translation>
            <numerusform>Knoten %1, %n Pfeil hinein, %2 hinaus</numerusform>
            <numerusform>Knoten %1, %n Pfeile hinein, %2 hinaus</numerusform>
        </translation>
    </message>
</context>
</TS>
