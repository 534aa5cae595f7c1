<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>O guia do usuário não está instalado: o Vexor o procurou em %1.</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Não foi possível iniciar um programa para exibir páginas da web. O guia do usuário está em %1.</translation>
    </message>
</context>
</TS>
