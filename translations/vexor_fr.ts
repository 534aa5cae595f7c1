<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>Le guide de l’utilisateur n’est pas installé : Vexor l’a cherché dans %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Aucun programme d’affichage de pages web n’a pu être lancé. Le guide de l’utilisateur se trouve dans %1.</translation>
    </message>
</context>
</TS>
