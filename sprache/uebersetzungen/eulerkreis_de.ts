<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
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
