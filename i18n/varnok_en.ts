<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Preferences</name>
    <message>
        <source>言語の設定ファイル %1 を読めませんでした（%2）。日本語で始めます。</source>
        <translation>Could not read the language file %1 (%2). Starting in Japanese.</translation>
    </message>
    <message>
        <source>言語の設定ファイル %1 の内容が en でも ja でもありません。日本語で始めます。</source>
        <translation>The language file %1 holds neither en nor ja. Starting in Japanese.</translation>
    </message>
    <message>
        <source>言語の設定ファイル %1 に書けませんでした（%2）。選んだ言語のまま続けます。</source>
        <translation>Could not write the language file %1 (%2). The game goes on in the language chosen.</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>ミルハ</source>
        <translation>Miruha</translation>
    </message>
    <message>
        <source>タイガ</source>
        <translation>Taiga</translation>
    </message>
    <message>
        <source>リオン</source>
        <translation>Rion</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>ミルハちゃんは初心者向きだな</source>
        <translation>Miruha&apos;s nice to beginners.</translation>
    </message>
    <message>
        <source>タイガは手強いぜ</source>
        <translation>Taiga&apos;s a tough one!</translation>
    </message>
    <message>
        <source>俺と勝負してみる？</source>
        <translation>Think you can take me?</translation>
    </message>
    <message>
        <source>ボンゾウなみ</source>
        <translation>Small Fry</translation>
    </message>
    <message>
        <source>普通のギャンブラー</source>
        <translation>Gambler</translation>
    </message>
    <message>
        <source>博打王</source>
        <translation>King of Bets</translation>
    </message>
    <message>
        <source>百万ドルキッド</source>
        <translation>Million $ Kid</translation>
    </message>
    <message>
        <source>所持金<byte value="xd"/>
%1円<byte value="xd"/>
ランク<byte value="xd"/>
%2</source>
        <translation>Money<byte value="xd"/>
%1 yen<byte value="xd"/>
Rank<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>対戦相手を選んでや</source>
        <translation>Pick your opponent!</translation>
    </message>
    <message>
        <source>所持金は百円からスタートやで</source>
        <translation>You start out with 100 yen!</translation>
    </message>
    <message>
        <source>続きから始めれるで</source>
        <translation>Pick up where you left off!</translation>
    </message>
    <message>
        <source>終わるんかいな？</source>
        <translation>Leaving us already?</translation>
    </message>
    <message>
        <source>NEW 新しく始める</source>
        <translation>NEW: start a new game</translation>
    </message>
    <message>
        <source>LOAD 続きから始める</source>
        <translation>LOAD: go on with the saved game</translation>
    </message>
    <message>
        <source>END 終わる</source>
        <translation>END: quit the game</translation>
    </message>
    <message>
        <source>Varnok タイトル画面</source>
        <translation>Varnok title screen</translation>
    </message>
    <message>
        <source>L キーまたはクリックで、ゲームを英語で表示します</source>
        <translation>Press L or click to play in English</translation>
    </message>
    <message>
        <source>L キーまたはクリックで、ゲームを日本語で表示します</source>
        <translation>Press L or click to play in Japanese</translation>
    </message>
</context>
</TS>
