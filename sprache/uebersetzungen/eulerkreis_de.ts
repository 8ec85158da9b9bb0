<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Blatt</name>
    <message numerus="yes">
        <source>Das geht nicht: Die Kanten bilden %n Teile. Kein Weg verbindet sie.</source>
        <translation>
            <numerusform>Das geht nicht: Die Kanten bilden %n Teil. Kein Weg verbindet sie.</numerusform>
            <numerusform>Das geht nicht: Die Kanten bilden %n Teile. Kein Weg verbindet sie.</numerusform>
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
</context>
<context>
    <name>Textzeile</name>
    <message numerus="yes">
        <source>%n Knoten, %1.</source>
        <extracomment>%n: the nodes in the list of nodes; %1: the edges (&quot;10 Kanten&quot;).</extracomment>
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
</context>
</TS>
