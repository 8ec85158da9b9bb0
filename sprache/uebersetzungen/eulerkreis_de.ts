<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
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
    <message numerus="yes">
        <source>Du bist bei %1. Noch %n Kanten.</source>
        <extracomment>%1: the node where the pupil&apos;s walk stands; %n: the edges not walked yet.</extracomment>
        <translation>
            <numerusform>Du bist bei %1. Noch %n Kante.</numerusform>
            <numerusform>Du bist bei %1. Noch %n Kanten.</numerusform>
        </translation>
    </message>
</context>
</TS>
