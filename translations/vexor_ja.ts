<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>HelpMenu</name>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>The user guide is not installed: Vexor looked for it at %1.</source>
        <translation>ユーザーガイドがインストールされていません。Vexor は %1 を探しました。</translation>
    </message>
    <message>
        <source>No program to show web pages could be started. The user guide is at %1.</source>
        <translation>Web ページを表示するプログラムを起動できませんでした。ユーザーガイドは %1 にあります。</translation>
    </message>
</context>
</TS>
