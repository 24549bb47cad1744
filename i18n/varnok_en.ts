<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Hands</name>
    <message>
        <source>ワンパク団</source>
        <translation>Rascal Gang</translation>
    </message>
    <message>
        <source>東西コンビ＋１</source>
        <translation>East-West Duo +1</translation>
    </message>
    <message>
        <source>ガールズ</source>
        <translation>The Girls</translation>
    </message>
    <message>
        <source>幼なじみ</source>
        <translation>Childhood Pals</translation>
    </message>
    <message>
        <source>フォアカード</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>スリーカード</source>
        <translation>Three of a Kind</translation>
    </message>
    <message>
        <source>ツーペア</source>
        <translation>Two Pair</translation>
    </message>
    <message>
        <source>ワンペア</source>
        <translation>One Pair</translation>
    </message>
</context>
</TS>
