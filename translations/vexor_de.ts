<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert: Vexor hat es unter %1 gesucht.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Es konnte kein Programm zum Anzeigen von Webseiten gestartet werden. Das Benutzerhandbuch liegt unter %1.</translation>
    </message>
</context>
</TS>
