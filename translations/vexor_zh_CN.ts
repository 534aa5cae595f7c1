<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>未安装用户指南：Vexor 在 %1 查找过它。</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>无法启动显示网页的程序。用户指南位于 %1。</translation>
    </message>
</context>
</TS>
