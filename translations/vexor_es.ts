<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>La guía del usuario no está instalada: Vexor la buscó en %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>No se pudo iniciar ningún programa para mostrar páginas web. La guía del usuario está en %1.</translation>
    </message>
</context>
</TS>
