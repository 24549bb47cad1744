<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>対戦の記録</source>
        <translation>Game history</translation>
    </message>
    <message>
        <source>所持金の推移</source>
        <translation>Money over time</translation>
    </message>
    <message>
        <source>相手ごとの成績</source>
        <translation>Figures by opponent</translation>
    </message>
    <message>
        <source>最近の対戦</source>
        <translation>Recent games</translation>
    </message>
    <message>
        <source>相手(&amp;O):</source>
        <translation>&amp;Opponent:</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>全体</source>
        <translation>All</translation>
    </message>
    <message>
        <source>CSVに書き出す(&amp;E)…</source>
        <translation>&amp;Export CSV…</translation>
    </message>
    <message>
        <source>記録を消す(&amp;F)…</source>
        <translation>&amp;Forget history…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>対戦数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Draws</translation>
    </message>
    <message>
        <source>降り</source>
        <translation>Folds</translation>
    </message>
    <message>
        <source>1戦あたり</source>
        <translation>Per game</translation>
    </message>
    <message>
        <source>最高の役</source>
        <translation>Best hand</translation>
    </message>
    <message>
        <source>最長連勝</source>
        <translation>Longest streak</translation>
    </message>
    <message>
        <source>最大の場</source>
        <translation>Biggest pot</translation>
    </message>
    <message>
        <source>%1円</source>
        <translation>%1 yen</translation>
    </message>
    <message>
        <source>役なし</source>
        <translation>No hand</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>When</translation>
    </message>
    <message>
        <source>相手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>配られた手</source>
        <translation>Dealt</translation>
    </message>
    <message>
        <source>最後の手</source>
        <translation>Final hand</translation>
    </message>
    <message>
        <source>相手の手</source>
        <translation>Opponent&apos;s hand</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>アンティ・賭け・レイズ</source>
        <translation>Ante, bet, raises</translation>
    </message>
    <message>
        <source>所持金</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>%1・%2・%3/%4</source>
        <translation>%1, %2, %3/%4</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>未保存</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>見ていない</source>
        <translation>Not seen</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1(%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>スペード</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>ハート</source>
        <translation>Hearts</translation>
    </message>
    <message>
        <source>ダイヤ</source>
        <translation>Diamonds</translation>
    </message>
    <message>
        <source>クラブ</source>
        <translation>Clubs</translation>
    </message>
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
    <message>
        <source>集計しています…</source>
        <translation>Counting…</translation>
    </message>
    <message>
        <source>まだ記録された対戦はありません。</source>
        <translation>No games recorded yet.</translation>
    </message>
    <message>
        <source>%1戦の所持金の推移：最初 %2円、最低 %3円、最高 %4円、最後 %5円。SAVE で残した戦は %6、残さなかった戦は %7 です。</source>
        <translation>Money over %1 games: first %2 yen, lowest %3 yen, highest %4 yen, last %5 yen. Games kept with SAVE: %6; not kept: %7.</translation>
    </message>
    <message>
        <source>太線 = SAVE で残した戦、点線 = 残さなかった戦</source>
        <translation>Solid line = games kept with SAVE, dotted line = games not kept</translation>
    </message>
    <message>
        <source>%1戦</source>
        <translation>%1 games</translation>
    </message>
    <message>
        <source>ほかのゲームが記録を使っています。%1 件の対戦を覚えていて、あとで書き込みます。</source>
        <translation>Another game is using the history. %1 games are held and will be written later.</translation>
    </message>
    <message>
        <source>この記録は新しい版のゲームが作ったものです。読むだけにして、新しい対戦は書き込みません。</source>
        <translation>A newer version of the game made this history. It is only read: new games are not written to it.</translation>
    </message>
    <message>
        <source>記録のファイルに書き込めません（%1）。%2 件の対戦を覚えていて、あとで書き込みます。
%3</source>
        <translation>Cannot write to the history file (%1). %2 games are held and will be written later.
%3</translation>
    </message>
    <message>
        <source>壊れていた記録は %1 に移して、新しい記録を始めました。</source>
        <translation>The damaged history was moved to %1 and a new one begun.</translation>
    </message>
    <message>
        <source>記録を読めません（%1）。
%2</source>
        <translation>Cannot read the history (%1).
%2</translation>
    </message>
    <message>
        <source>ホームフォルダが見つからないため、対戦は記録されません。</source>
        <translation>No home folder was found, so games are not recorded.</translation>
    </message>
    <message>
        <source>CSVに書き出す</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>%1 に書き出せませんでした（%2）。</source>
        <translation>Could not export to %1 (%2).</translation>
    </message>
    <message>
        <source>記録を消す</source>
        <translation>Forget history</translation>
    </message>
    <message>
        <source>%1戦の記録をすべて消します。元には戻せません。消しますか？
（所持金と対戦結果はそのままです。）</source>
        <translation>Forget all %1 games of the history? This cannot be undone.
(Your money and results stay as they are.)</translation>
    </message>
    <message>
        <source>勝ち</source>
        <comment>one game</comment>
        <translation>Won</translation>
    </message>
    <message>
        <source>負け</source>
        <comment>one game</comment>
        <translation>Lost</translation>
    </message>
    <message>
        <source>引き分け</source>
        <comment>one game</comment>
        <translation>Draw</translation>
    </message>
    <message>
        <source>降り</source>
        <comment>one game</comment>
        <translation>Fold</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>
…ほか %1 個</source>
        <translation>
…and %1 more</translation>
    </message>
    <message>
        <source>ゲームに必要な画像ファイルが見つからないか、壊れています。
探したフォルダ: %1

%2</source>
        <translation>Picture files the game needs are missing or damaged.
Folders searched: %1

%2</translation>
    </message>
</context>
<context>
    <name>Results</name>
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
    <message>
        <source>ワンパク団</source>
        <translation>Rascal Gang</translation>
    </message>
    <message>
        <source>東西コンビ+1</source>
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
        <translation>4 of a Kind</translation>
    </message>
    <message>
        <source>フラッシュ</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>スリーカード</source>
        <translation>3 of a Kind</translation>
    </message>
    <message>
        <source>ツーペア</source>
        <translation>Two Pair</translation>
    </message>
    <message>
        <source>ワンペア</source>
        <translation>One Pair</translation>
    </message>
    <message>
        <source>対戦結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>勝敗</source>
        <translation>Wins and losses</translation>
    </message>
    <message>
        <source>役</source>
        <translation>Hands</translation>
    </message>
    <message>
        <source>対戦相手</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>役の名前</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>%1 勝ち %2</source>
        <translation>%1, won: %2</translation>
    </message>
    <message>
        <source>%1 負け %2</source>
        <translation>%1, lost: %2</translation>
    </message>
    <message>
        <source>%1 引き分け %2</source>
        <translation>%1, drawn: %2</translation>
    </message>
    <message>
        <source>%1 回数 %2</source>
        <translation>%1, times: %2</translation>
    </message>
</context>
<context>
    <name>StoreMessages</name>
    <message>
        <source>ファイルの読み込み</source>
        <translation>Reading the file</translation>
    </message>
    <message>
        <source>一時ファイルの作成</source>
        <translation>Creating the temporary file</translation>
    </message>
    <message>
        <source>書き込み</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>ディスクへの書き出し</source>
        <translation>Flushing to disk</translation>
    </message>
    <message>
        <source>ファイルを閉じる処理</source>
        <translation>Closing the file</translation>
    </message>
    <message>
        <source>書き込んだ内容の確認</source>
        <translation>Checking what was written</translation>
    </message>
    <message>
        <source>ファイルの置き換え</source>
        <translation>Replacing the file</translation>
    </message>
    <message>
        <source>控えの作成</source>
        <translation>Making the backup copy</translation>
    </message>
    <message>
        <source>フォルダの書き出し</source>
        <translation>Flushing the folder</translation>
    </message>
    <message>
        <source>保存の順番待ち（ロック）</source>
        <translation>Waiting for the save lock</translation>
    </message>
    <message>
        <source>読み返した内容が書き込んだ内容と違います</source>
        <translation>what was read back differs from what was written</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えました</source>
        <translation>the file size limit was exceeded</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用の場所です</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <source>ディスクの入出力エラーです</source>
        <translation>a disk input/output error</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>a folder of the same name is there</translation>
    </message>
    <message>
        <source>リンク先のファイルがありません</source>
        <translation>the file the link points to is missing</translation>
    </message>
    <message>
        <source>フォルダがありません</source>
        <translation>the folder is missing</translation>
    </message>
    <message>
        <source>別のゲームが保存を終えません</source>
        <translation>another game does not finish saving</translation>
    </message>
    <message>
        <source>
理由：%1</source>
        <translation>
Reason: %1</translation>
    </message>
    <message>
        <source>名前付きパイプ</source>
        <translation>named pipe</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>device</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>特殊なファイル</source>
        <translation>special file</translation>
    </message>
    <message>
        <source>通常のファイルではありません（%1）</source>
        <translation>Not a regular file (%1)</translation>
    </message>
    <message>
        <source>%1に失敗しました（%2）</source>
        <translation>%1 failed (%2)</translation>
    </message>
    <message>
        <source>保存データのファイルに壊れている部分がありました。
読めなかった部分は 0 として読み込みました。
</source>
        <translation>Part of the save file was damaged.
What could not be read was loaded as 0.
</translation>
    </message>
    <message>
        <source>ファイルが大きすぎるため（1 MiB 超）、初めの部分だけを読みました。
</source>
        <translation>The file is too large (over 1 MiB): only its beginning was read.
</translation>
    </message>
    <message>
        <source>読めなかった項目：%1
</source>
        <translation>Entries not read: %1
</translation>
    </message>
    <message>
        <source>
元のファイルは、そのままの内容で次の名前で残してあります。
%1</source>
        <translation>
The original file is kept, unchanged, under this name:
%1</translation>
    </message>
    <message>
        <source>
元のファイルの控えを作れなかったため、
上書きしないよう、このままでは保存できません。</source>
        <translation>
No backup of the original file could be made,
so saving is off for now rather than overwrite it.</translation>
    </message>
    <message>
        <source>保存データのファイルを読めませんでした。</source>
        <translation>The save file could not be read.</translation>
    </message>
    <message>
        <source>

所持金と成績は 0 として読み込みました。
ファイルを読めるようになるまでは、上書きしないよう保存できません。
</source>
        <translation>

Money and results were loaded as 0.
Saving is off until the file can be read, rather than overwrite it.
</translation>
    </message>
    <message>
        <source>成績を消去しましたが、ファイルには保存できませんでした。
画面の成績は 0 になりましたが、保存データのファイルには前の成績が残っています。
何も保存されていません。</source>
        <translation>The results were cleared but could not be saved to the file.
The screen shows 0, but the save file still holds the previous results.
Nothing was saved.</translation>
    </message>
    <message>
        <source>保存できませんでした。何も保存されていません。
保存データのファイルは元のままです。</source>
        <translation>Could not save. Nothing was saved.
The save file is unchanged.</translation>
    </message>
    <message>
        <source>
成績が減る保存の前に、今の記録の控えを作れませんでした。</source>
        <translation>
No backup of the current record could be made before a save that lowers the results.</translation>
    </message>
    <message>
        <source>

保存先：%1</source>
        <translation>

Save file: %1</translation>
    </message>
    <message>
        <source>保存データのファイルに、大文字と小文字だけが違う項目名がありました。
これらは読み込んでいません（ファイルにはそのまま残します）：
%1
%2</source>
        <translation>The save file has entry names that differ only in upper and lower case.
These were not loaded (they stay in the file as they are):
%1
%2</translation>
    </message>
    <message>
        <source>このゲームが読み込んだ後に、別のゲームが保存データを書き換えています。
保存データの記録：所持金 %1円、対戦 %2回

</source>
        <translation>Another game has changed the save file since this game loaded it.
The record there: money %1 yen, %2 games

</translation>
    </message>
    <message>
        <source>成績を 0 にして保存すると、この記録は置き換えられます。置き換えますか？
</source>
        <translation>Saving the results as 0 will replace that record. Replace it?
</translation>
    </message>
    <message>
        <source>保存すると、この記録は置き換えられます。置き換えますか？
</source>
        <translation>Saving will replace that record. Replace it?
</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
