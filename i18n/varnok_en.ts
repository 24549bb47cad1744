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
    <name>Coach</name>
    <message>
        <source>考えています・・・</source>
        <translation>Thinking...</translation>
    </message>
    <message>
        <source>HINT 助言を見る</source>
        <translation>HINT Get advice</translation>
    </message>
    <message>
        <source>助言</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>交換</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>交換しない</source>
        <translation>keep all</translation>
    </message>
    <message>
        <source>5 枚すべて交換</source>
        <translation>swap all 5</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>FAULT %1円</source>
        <translation>FOLD %1 yen</translation>
    </message>
    <message>
        <source>%1 枚目を交換</source>
        <translation>swap card %1</translation>
    </message>
    <message>
        <source>勝負で勝つ見込み %1%&#x3000;おすすめの掛け金 %2円</source>
        <translation>Hand wins at showdown %1%, suggested stake %2 yen</translation>
    </message>
    <message>
        <source>掛け金 1円あたり %1円&#x3000;作戦どおりの平均 %2円</source>
        <translation>%1 yen per yen staked, the plan averages %2 yen</translation>
    </message>
    <message>
        <source>おすすめ %1&#x3000;勝負で勝ち %2%・分け %3%&#x3000;作戦の平均 %4円</source>
        <translation>Best: %1, showdown win %2% tie %3%, plan avg %4 yen</translation>
    </message>
    <message>
        <source>いまの選択 %1&#x3000;勝負で勝ち %2%・分け %3%&#x3000;作戦の平均 %4円</source>
        <translation>Yours: %1, showdown win %2% tie %3%, plan avg %4 yen</translation>
    </message>
    <message>
        <source>CALL %1円</source>
        <translation>CALL %1 yen</translation>
    </message>
    <message>
        <source>RAISE %1円は %2円</source>
        <translation>RAISE %1: %2 yen</translation>
    </message>
    <message>
        <source> ＝ </source>
        <translation> = </translation>
    </message>
    <message>
        <source> ＞ </source>
        <translation> &gt; </translation>
    </message>
    <message>
        <source>・</source>
        <comment>before the last card</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>。</source>
        <comment>ends a line said aloud</comment>
        <translation>. </translation>
    </message>
    <message>
        <source>勝負で勝つ見込み %1%（引き分け %2%）&#x3000;平均:</source>
        <translation>Hand wins at showdown %1% (tie %2%); average result:</translation>
    </message>
    <message>
        <source>振り返り: %1なら勝負で勝つ見込み %2%（した交換は %3%）</source>
        <translation>Looking back: with %1 the hand would win %2% (your swap: %3%)</translation>
    </message>
    <message>
        <source>%1 枚目を交換</source>
        <comment>more than one card</comment>
        <translation>swap cards %1</translation>
    </message>
    <message>
        <source>助言（概算、計算中）</source>
        <translation>Advice (rough, still working)</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>ワンパク団</source>
        <translation>Little Rascals</translation>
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
<context>
    <name>Help</name>
    <message>
        <source>Varnok ヘルプ</source>
        <translation>Varnok Help</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>掛け金を設定してください<byte value="xd"/>
10円単位で最低%1円を掛ける必要があります</source>
        <translation>Set your stake.<byte value="xd"/>
In steps of 10 yen, at least %1 yen.</translation>
    </message>
    <message>
        <source>DRAWする場合は、交換したいカードをクリックして前に出してください</source>
        <translation>To DRAW, click the cards you want to swap so they move up.</translation>
    </message>
    <message>
        <source>RAISEする場合は、上乗せする掛け金を設定してください</source>
        <translation>To RAISE, set how much to add to the stake.</translation>
    </message>
    <message>
        <source>ゲームを始めますか？</source>
        <translation>Start a game?</translation>
    </message>
    <message>
        <source>掛けられるのは%1円までです<byte value="xd"/>
勝ったときに所持金が上限の2147483647円を超えないためです</source>
        <translation>You can stake at most %1 yen.<byte value="xd"/>
More, and a win would take you past the 2147483647 yen limit.</translation>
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
        <translation>Ties</translation>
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
        <translation>Win</translation>
    </message>
    <message>
        <source>負け</source>
        <comment>one game</comment>
        <translation>Loss</translation>
    </message>
    <message>
        <source>引き分け</source>
        <comment>one game</comment>
        <translation>Tie</translation>
    </message>
    <message>
        <source>降り</source>
        <comment>one game</comment>
        <translation>Fold</translation>
    </message>
    <message>
        <source>ディスクがいっぱいです</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>書き込みが許されていません</source>
        <translation>it may not be written</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>another program holds it</translation>
    </message>
    <message>
        <source>ファイルが壊れています</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>前に書き込めなかった %1 件を記録に加えました。</source>
        <translation>%1 games that could not be written before were added to the history.</translation>
    </message>
    <message>
        <source>記録のフォルダに書き込めないため、記録の写しを読んで表示しています。</source>
        <translation>The history&apos;s folder cannot be written: a copy of the history is shown.</translation>
    </message>
    <message>
        <source>記録できません</source>
        <translation>Not recorded</translation>
    </message>
    <message>
        <source>対戦の記録に書き込めません（%1）。%2
対戦は覚えておき、書き込めるようになったら書き込みます。</source>
        <translation>The history cannot be written (%1). %2
The games are kept and written as soon as it can be.</translation>
    </message>
    <message>
        <source>対戦の記録は新しい版のゲームが作ったものです。この版の対戦は記録されません。</source>
        <translation>The history was made by a newer version of the game. This version&apos;s games are not recorded.</translation>
    </message>
    <message>
        <source>%1 件の対戦を記録に書き込めず（%2）、あとで書き込むために残しておくこともできませんでした。これらの対戦は記録に残りません。
%3</source>
        <translation>%1 games could not be written to the history (%2), nor kept to be written later. They are not in the history.
%3</translation>
    </message>
    <message>
        <source>壊れていた記録</source>
        <translation>Damaged histories</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>選んだものを削除(&amp;R)</source>
        <translation>&amp;Remove the chosen</translation>
    </message>
    <message>
        <source>%1 を削除できませんでした（%2）。</source>
        <translation>%1 could not be removed (%2).</translation>
    </message>
    <message>
        <source>記録を消しています…</source>
        <translation>Forgetting the history…</translation>
    </message>
    <message>
        <source>%1戦の所持金の推移：最初 %2円、最低 %3円、最高 %4円、最後 %5円。SAVE で残した戦は %6、残さなかった戦は %7、まだ決まっていない戦は %8 です。</source>
        <translation>Money over %1 games: first %2 yen, lowest %3 yen, highest %4 yen, last %5 yen. Games kept with SAVE: %6; let go: %7; not yet decided: %8.</translation>
    </message>
    <message>
        <source>グラフの見かた</source>
        <translation>Key to the chart</translation>
    </message>
    <message>
        <source>SAVE で残した戦</source>
        <translation>kept with SAVE</translation>
    </message>
    <message>
        <source>残さなかった戦</source>
        <translation>let go</translation>
    </message>
    <message>
        <source>まだ決まっていない戦</source>
        <translation>not yet decided</translation>
    </message>
    <message>
        <source>所持金の入れ替え（TITLE・LOAD・NEW）</source>
        <translation>money replaced (TITLE, LOAD, NEW)</translation>
    </message>
    <message>
        <source>%1戦目（%2）：%3円 → %4円</source>
        <translation>game %1 (%2): %3 yen → %4 yen</translation>
    </message>
    <message>
        <source>%1〜%2戦目（%3）：%4円 → %5円、最低 %6円、最高 %7円</source>
        <translation>games %1–%2 (%3): %4 yen → %5 yen, lowest %6 yen, highest %7 yen</translation>
    </message>
    <message>
        <source>コーチの評価</source>
        <translation>Coach&apos;s review</translation>
    </message>
    <message>
        <source>1戦あたり逃した額</source>
        <translation>Yen given away per game</translation>
    </message>
    <message>
        <source>評価なし</source>
        <translation>Not reviewed</translation>
    </message>
    <message>
        <source>賭け%1円</source>
        <comment>chosen</comment>
        <translation>bet %1 yen</translation>
    </message>
    <message>
        <source>1枚交換</source>
        <comment>chosen</comment>
        <translation>exchanged 1 card</translation>
    </message>
    <message>
        <source>%1枚交換</source>
        <comment>chosen</comment>
        <translation>exchanged %1 cards</translation>
    </message>
    <message>
        <source>交換なし</source>
        <comment>chosen</comment>
        <translation>kept all five cards</translation>
    </message>
    <message>
        <source>コール</source>
        <comment>chosen</comment>
        <translation>called</translation>
    </message>
    <message>
        <source>レイズ%1円</source>
        <comment>chosen</comment>
        <translation>raised %1 yen</translation>
    </message>
    <message>
        <source>降り</source>
        <comment>chosen</comment>
        <translation>folded</translation>
    </message>
    <message>
        <source>賭け%1円</source>
        <comment>best</comment>
        <translation>bet %1 yen</translation>
    </message>
    <message>
        <source>%1枚交換</source>
        <comment>best</comment>
        <translation>exchange %1</translation>
    </message>
    <message>
        <source>交換なし</source>
        <comment>best</comment>
        <translation>keep all five</translation>
    </message>
    <message>
        <source>コール</source>
        <comment>best</comment>
        <translation>call</translation>
    </message>
    <message>
        <source>レイズ%1円</source>
        <comment>best</comment>
        <translation>raise %1 yen</translation>
    </message>
    <message>
        <source>降り</source>
        <comment>best</comment>
        <translation>fold</translation>
    </message>
    <message>
        <source>%1：最善</source>
        <translation>%1: the best</translation>
    </message>
    <message>
        <source>%1：最善より−%2円（最善は%3）</source>
        <translation>%1: −%2 yen against the best, %3</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between verdicts</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>1戦あたり逃した額（100戦以上の平均）</source>
        <translation>Yen given away per game (mean of 100+ games)</translation>
    </message>
    <message>
        <source>コーチの評価：%1〜%2戦目の評価した%3戦で、1戦あたり%4円を逃した</source>
        <translation>Coach&apos;s review: %4 yen given away per game over the %3 games reviewed among games %1–%2</translation>
    </message>
    <message>
        <source>コーチの評価：%1〜%2戦目には評価した戦がありません</source>
        <translation>Coach&apos;s review: none of games %1–%2 was reviewed</translation>
    </message>
    <message>
        <source>コーチの評価では、%1〜%2戦目の評価した%3戦で1戦あたり%4円を逃しています。</source>
        <translation>By the coach&apos;s review, the %3 games reviewed among games %1–%2 gave away %4 yen per game.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>two sentences</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>評価できません（見たものが残っていません）</source>
        <translation>Cannot be reviewed (what you saw was not kept)</translation>
    </message>
    <message>
        <source>未評価の対戦を評価(&amp;V)</source>
        <translation>Re&amp;view unreviewed games</translation>
    </message>
    <message>
        <source>評価を止める(&amp;V)</source>
        <translation>Stop re&amp;viewing</translation>
    </message>
    <message>
        <source>評価していない対戦を探しています…</source>
        <translation>Looking for games without a review…</translation>
    </message>
    <message>
        <source>評価していない対戦はありません。</source>
        <translation>Every game has a review.</translation>
    </message>
    <message>
        <source>評価していない対戦を評価しています：%1／%2戦%3。</source>
        <translation>Reviewing games without a review: %1 of %2%3.</translation>
    </message>
    <message>
        <source>（残り約%1分）</source>
        <translation> (about %1 min left)</translation>
    </message>
    <message>
        <source>（残り時間を見積もっています）</source>
        <translation> (estimating the time left)</translation>
    </message>
    <message>
        <source>%1戦を評価しました。</source>
        <translation>%1 games reviewed.</translation>
    </message>
    <message>
        <source>評価を止めました。評価した%1戦は残り、続きはもう一度始めると評価します。</source>
        <translation>Review stopped. The %1 games reviewed keep their review; start again to review the rest.</translation>
    </message>
    <message>
        <source>見たものが残っていない%1戦は評価できません。</source>
        <translation>%1 games cannot be reviewed: what you saw in them was not kept.</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>まずアンティとして%1円出してね・・・<byte value="xd"/>
じゃあ、カードを配るよ！</source>
        <translation>First, your ante: %1 yen, pleeease...<byte value="xd"/>
Okay, here come the cards!</translation>
    </message>
    <message>
        <source>アンティは%1円や！<byte value="xd"/>
ほな、カード配るで</source>
        <translation>Ante&apos;s %1 yen, pal!<byte value="xd"/>
Righty, I&apos;ll deal &apos;em out.</translation>
    </message>
    <message>
        <source>アンティは%1円だ<byte value="xd"/>
じゃあ、カードを配るぜ</source>
        <translation>Ante&apos;s %1 yen.<byte value="xd"/>
I&apos;ll deal, then.</translation>
    </message>
    <message>
        <source>まずアンティとして%1円・・・って、足りないよぉ！<byte value="xd"/>
最初からやりなおしてね</source>
        <translation>Your ante&apos;s %1 yen... huh? You&apos;re short!<byte value="xd"/>
You&apos;ll have to start over...</translation>
    </message>
    <message>
        <source>アンティは%1円や！・・・って、足らへんやんけ！<byte value="xd"/>
アンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ</source>
        <translation>Ante&apos;s %1 yen! ...Whoa, ya ain&apos;t got it!<byte value="xd"/>
Try Miruha, her ante&apos;s lower, or start fresh.</translation>
    </message>
    <message>
        <source>アンティが足りないな<byte value="xd"/>
ミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ</source>
        <translation>You can&apos;t cover the ante.<byte value="xd"/>
Try Miruha or Taiga, or start over.</translation>
    </message>
    <message>
        <source>掛け金は少なくとも%1円だけど、足りないね・・・<byte value="xd"/>
最初からやりなおしてね</source>
        <translation>The stake&apos;s at least %1 yen, but you&apos;re short...<byte value="xd"/>
You&apos;ll have to start over...</translation>
    </message>
    <message>
        <source>掛け金は最低でも%1円やねん、悪いなぁ<byte value="xd"/>
アンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ</source>
        <translation>Stake&apos;s %1 yen minimum. Sorry, pal...<byte value="xd"/>
Try Miruha, her ante&apos;s lower, or start fresh.</translation>
    </message>
    <message>
        <source>所持金が掛け金の最低額以下だ<byte value="xd"/>
ミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ</source>
        <translation>Your money won&apos;t cover the lowest stake.<byte value="xd"/>
Try Miruha or Taiga, or start over.</translation>
    </message>
    <message>
        <source>じゃあ、私の番ね！えーっと・・・</source>
        <translation>My turn now! Ummm, let&apos;s see...</translation>
    </message>
    <message>
        <source>オレの番やな！んー、どないしよ・・・</source>
        <translation>My turn, then! Hmm, what&apos;ll I do...</translation>
    </message>
    <message>
        <source>次は俺の番だな・・・</source>
        <translation>My turn next...</translation>
    </message>
    <message>
        <source>えーっと、レイズ！<byte value="xd"/>
%1円 上乗せするよ！</source>
        <translation>Ummm, raise!<byte value="xd"/>
I&apos;m putting in %1 yen more!</translation>
    </message>
    <message>
        <source>よっしゃ、レイズや！<byte value="xd"/>
%1円 上乗せするで</source>
        <translation>Alrighty, I raise!<byte value="xd"/>
%1 yen more, pal.</translation>
    </message>
    <message>
        <source>・・・レイズ！<byte value="xd"/>
%1円 上乗せするぜ</source>
        <translation>...Raise!<byte value="xd"/>
%1 yen more.</translation>
    </message>
    <message>
        <source>カードがそろわないよぉ</source>
        <translation>My cards just won&apos;t come together...</translation>
    </message>
    <message>
        <source>また引き分けやなぁ</source>
        <translation>Another tie, eh?</translation>
    </message>
    <message>
        <source>ふう・・・</source>
        <translation>Phew...</translation>
    </message>
    <message>
        <source>引き分けだね</source>
        <translation>It&apos;s a tie!</translation>
    </message>
    <message>
        <source>仲良ぉ引き分けやな</source>
        <translation>A nice friendly tie, eh!</translation>
    </message>
    <message>
        <source>引き分けだな</source>
        <translation>A tie, then.</translation>
    </message>
    <message>
        <source>また勝っちゃった！</source>
        <translation>I won again!</translation>
    </message>
    <message>
        <source>おー、ツイとるで～！</source>
        <translation>Whoa, I&apos;m on a roooll!</translation>
    </message>
    <message>
        <source>ま、運もあるけどな・・・また俺の勝ちだ</source>
        <translation>Luck&apos;s part of it... but I win again.</translation>
    </message>
    <message>
        <source>わーい、勝っちゃったぁ！</source>
        <translation>Yaaay, I won!</translation>
    </message>
    <message>
        <source>よっしゃー！</source>
        <translation>Awright!</translation>
    </message>
    <message>
        <source>俺の勝ちだな</source>
        <translation>Looks like I win.</translation>
    </message>
    <message>
        <source>えへへ、連勝～♪</source>
        <translation>Hehe, two in a row♪</translation>
    </message>
    <message>
        <source>悪いの～、またオレの勝ちや！</source>
        <translation>Sorry &apos;bout that, pal! I win again!</translation>
    </message>
    <message>
        <source>よしよし♪</source>
        <translation>Good, good♪</translation>
    </message>
    <message>
        <source>私の勝ちね！</source>
        <translation>I win this one!</translation>
    </message>
    <message>
        <source>オレの勝ちやな！</source>
        <translation>That one&apos;s mine!</translation>
    </message>
    <message>
        <source>～♪</source>
        <translation>Hm-hm-hmm♪</translation>
    </message>
    <message>
        <source>えー、また負けぇ？</source>
        <translation>Whaaat, I lost again?</translation>
    </message>
    <message>
        <source>あー、何でやぁ～</source>
        <translation>Aw, c&apos;mon, whyyy?!</translation>
    </message>
    <message>
        <source>勘が鈍ったかな・・・</source>
        <translation>Losing my touch...</translation>
    </message>
    <message>
        <source>負けちゃったぁ・・・</source>
        <translation>Aww, I lost...</translation>
    </message>
    <message>
        <source>とほほ・・・</source>
        <translation>Aw, man...</translation>
    </message>
    <message>
        <source>俺の負けだ・・・</source>
        <translation>I lose...</translation>
    </message>
    <message>
        <source>えーん、また負けちゃったよぉ</source>
        <translation>Waaah, I lost again...</translation>
    </message>
    <message>
        <source>あちゃー、また負けてもーた！</source>
        <translation>Aw, shoot, lost again!</translation>
    </message>
    <message>
        <source>つ、強いなお前・・・</source>
        <translation>Y-you&apos;re good...</translation>
    </message>
    <message>
        <source>むぅ～</source>
        <translation>Hmmmph...</translation>
    </message>
    <message>
        <source>ありゃ、俺の負けかいな</source>
        <translation>Whoa, I lost, did I?</translation>
    </message>
    <message>
        <source>負けちまったぜ・・・</source>
        <translation>I lost that one...</translation>
    </message>
    <message>
        <source>えへへ、勝っちゃった</source>
        <translation>Hehe, I won!</translation>
    </message>
    <message>
        <source>ほな、オレの勝ちって事やな</source>
        <translation>Guess that makes it my win, then!</translation>
    </message>
    <message>
        <source>じゃあ、俺の勝ちだな</source>
        <translation>Then I win.</translation>
    </message>
    <message>
        <source>CALLされたら負けるとこやったで</source>
        <translation>Phew! I&apos;da lost if ya called!</translation>
    </message>
    <message>
        <source>あぶねー</source>
        <translation>Close one.</translation>
    </message>
    <message>
        <source>お金持ちすぎて、もう勝っても払えないよぉ！<byte value="xd"/>
今日はここまでにしようね</source>
        <translation>You&apos;re so rich I couldn&apos;t pay you if you won!<byte value="xd"/>
Let&apos;s stop here for today.</translation>
    </message>
    <message>
        <source>そんだけ持っとったら、勝ってももう財布に入らへんで！<byte value="xd"/>
今日はここまでにしとこか</source>
        <translation>With all that, a win won&apos;t even fit in your wallet!<byte value="xd"/>
Let&apos;s call it a day.</translation>
    </message>
    <message>
        <source>その所持金じゃ、勝っても受け取れないぜ<byte value="xd"/>
勝負はここまでだな</source>
        <translation>With money like that, you couldn&apos;t take a win.<byte value="xd"/>
We&apos;re done here.</translation>
    </message>
</context>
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
    <message>
        <source>表示の設定ファイル %1 を読めませんでした（%2）。</source>
        <translation>Could not read the display settings file %1 (%2).</translation>
    </message>
    <message>
        <source>表示の設定ファイル %1 の内容は使えません。</source>
        <translation>The display settings file %1 holds nothing the game can use.</translation>
    </message>
    <message>
        <source>表示の設定ファイル %1 に書けませんでした（%2）。</source>
        <translation>Could not write the display settings file %1 (%2).</translation>
    </message>
    <message>
        <source>音の設定ファイル %1 を読めませんでした（%2）。</source>
        <translation>Could not read the sound settings file %1 (%2).</translation>
    </message>
    <message>
        <source>音の設定ファイル %1 の内容が読み取れません。初めの設定で始めます。</source>
        <translation>The sound settings file %1 holds something unreadable. Starting with the first-start settings.</translation>
    </message>
    <message>
        <source>音の設定ファイル %1 に書けませんでした（%2）。選んだ設定のまま続けます。</source>
        <translation>Could not write the sound settings file %1 (%2). Carrying on with your choice.</translation>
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
    <message>
        <source>音が出せません（%1）。音なしで続けます。</source>
        <translation>No sound (%1). The game plays on silent.</translation>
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
        <translation>Little Rascals</translation>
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
        <translation>Opponent</translation>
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
        <translation>Ties</translation>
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
        <translation>%1, wins: %2</translation>
    </message>
    <message>
        <source>%1 負け %2</source>
        <translation>%1, losses: %2</translation>
    </message>
    <message>
        <source>%1 引き分け %2</source>
        <translation>%1, ties: %2</translation>
    </message>
    <message>
        <source>%1 回数 %2</source>
        <translation>%1, times: %2</translation>
    </message>
    <message>
        <source>対戦結果を閉じて、テーブルに戻ります</source>
        <translation>Closes the results and goes back to the table</translation>
    </message>
    <message>
        <source>成績をすべて 0 にして、確認なしですぐに保存します。所持金はそのままで、置き換えた記録は控えとして残ります</source>
        <translation>Sets all results to 0 and saves at once, without asking. Your money stays; the record it replaces is kept as a copy</translation>
    </message>
    <message>
        <source>対戦の記録を開きます</source>
        <translation>Opens the game history</translation>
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
    <name>Start</name>
    <message>
        <source>画面（ディスプレイ）が見つかりません。デスクトップの中から起動するか、DISPLAY または WAYLAND_DISPLAY を設定してから起動してください。</source>
        <translation>No display was found. Start the game from within a desktop session, or set DISPLAY or WAYLAND_DISPLAY first.</translation>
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
    <message>
        <source>保存データのファイルに壊れている部分があり、その控えを作れないため、書き込みませんでした。</source>
        <translation>Part of the save file is damaged and no copy of it could be made, so nothing was written.</translation>
    </message>
    <message>
        <source>

何も失われていません。保存データのファイルは元のままです。
ファイルを読めるようになれば保存できます。
</source>
        <translation>

Nothing was lost: the save file is as it was.
Saving works again once the file can be read.
</translation>
    </message>
    <message>
        <source>保存データのファイルを読めないため、書き込みませんでした。</source>
        <translation>The save file cannot be read, so nothing was written to it.</translation>
    </message>
    <message>
        <source>フォルダの作成</source>
        <translation>Creating the folder</translation>
    </message>
    <message>
        <source>
元のファイルはそのまま残してあります。次に保存するときに、
そのままの内容の控え（Vk.ini.bak）を作ってから置き換えます。
</source>
        <translation>
The original file is left as it is. The next save first keeps
an unchanged copy of it (Vk.ini.bak), then replaces it.
</translation>
    </message>
    <message>
        <source>保存データのファイルが大きくなりすぎるため、所持金と成績の項目だけを書きました。
元のファイルは、そのままの内容で次の名前で残してあります。
%1</source>
        <translation>The saved game would have grown too large, so only your money and record were written.
The original file is kept, unchanged, under this name:
%1</translation>
    </message>
    <message>
        <source>置き換えた前の記録を、次の名前で残しました。
%1

前の記録に戻す方法は、ヘルプの「セーブとロード」にあります。</source>
        <translation>The record this save replaced is kept under this name:
%1

How to bring it back is in Help, under &quot;Saving and loading&quot;.</translation>
    </message>
</context>
<context>
    <name>Table</name>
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
        <source>A</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>J</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>K</source>
        <translation>King</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <extracomment>%1 the suit, %2 the rank: &quot;Queen of Hearts&quot;</extracomment>
        <translation>%2 of %1</translation>
    </message>
    <message>
        <source>%1（交換）</source>
        <translation>%1 (to swap)</translation>
    </message>
    <message>
        <source>%1（戻す）</source>
        <translation>%1 (kept)</translation>
    </message>
    <message>
        <source>伏せたカード</source>
        <translation>Face-down card</translation>
    </message>
    <message>
        <source>カードなし</source>
        <translation>No card</translation>
    </message>
    <message>
        <source>所持金 %1円</source>
        <translation>Money %1 yen</translation>
    </message>
    <message>
        <source>場にあるお金 %1円</source>
        <translation>Pot %1 yen</translation>
    </message>
    <message>
        <source>掛け金 %1円</source>
        <translation>Stake %1 yen</translation>
    </message>
    <message>
        <source>所持金</source>
        <translation>Money</translation>
    </message>
    <message>
        <source>場にあるお金</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>掛け金</source>
        <translation>Stake</translation>
    </message>
    <message>
        <source>円</source>
        <extracomment>the unit beside an amount box, in a space one character wide</extracomment>
        <translation>yen</translation>
    </message>
    <message>
        <source>役なし</source>
        <translation>No hand</translation>
    </message>
    <message>
        <source>相手の役 %1、自分の役 %2</source>
        <translation>Opponent&apos;s hand: %1, your hand: %2</translation>
    </message>
    <message>
        <source>相手の役</source>
        <translation>Opponent&apos;s hand</translation>
    </message>
    <message>
        <source>自分の役</source>
        <translation>Your hand</translation>
    </message>
    <message>
        <source>FAULT</source>
        <extracomment>the button that gives up the game: a fold</extracomment>
        <translation>FOLD</translation>
    </message>
    <message>
        <source>START ゲームを始める</source>
        <translation>START Start a game</translation>
    </message>
    <message>
        <source>TITLE タイトルに戻る</source>
        <translation>TITLE Back to the title</translation>
    </message>
    <message>
        <source>BET 掛け金を賭ける</source>
        <translation>BET Bet the stake</translation>
    </message>
    <message>
        <source>DRAW 選んだカードを交換する</source>
        <translation>DRAW Swap the chosen cards</translation>
    </message>
    <message>
        <source>CALL 勝負する</source>
        <translation>CALL Show the hands</translation>
    </message>
    <message>
        <source>FAULT 降りる</source>
        <translation>FOLD Give up this game</translation>
    </message>
    <message>
        <source>＋ 掛け金を増やす</source>
        <translation>+ Increase the stake</translation>
    </message>
    <message>
        <source>－ 掛け金を減らす</source>
        <translation>- Decrease the stake</translation>
    </message>
    <message>
        <source>SAVE 所持金と成績を保存する</source>
        <translation>SAVE Save your money and results</translation>
    </message>
    <message>
        <source>LOAD 保存した所持金を読み込む</source>
        <translation>LOAD Load your saved money</translation>
    </message>
    <message>
        <source>DATA 対戦結果を見る</source>
        <translation>DATA See your results</translation>
    </message>
    <message>
        <source>HELP ヘルプを開く</source>
        <translation>HELP Open the help</translation>
    </message>
    <message>
        <source>ABOUT バージョン情報</source>
        <translation>ABOUT Version information</translation>
    </message>
    <message>
        <source>キー: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>掛け金（10円単位）</source>
        <translation>Stake (in steps of 10 yen)</translation>
    </message>
    <message>
        <source>↑で増やす、↓で減らす、Enter で BET または RAISE</source>
        <translation>Up to increase, Down to decrease, Enter to BET or RAISE</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>相手のせりふ（Enter か Space で閉じる）</source>
        <translation>Opponent&apos;s line (Enter or Space closes it)</translation>
    </message>
    <message>
        <source>掛け金を賭ける</source>
        <translation>Bet the stake</translation>
    </message>
    <message>
        <source>カードの交換</source>
        <translation>Card exchange</translation>
    </message>
    <message>
        <source>二度目の賭け</source>
        <translation>Second bet</translation>
    </message>
    <message>
        <source>レイズへの答え</source>
        <translation>Answer to a raise</translation>
    </message>
    <message>
        <source>ゲームの開始</source>
        <translation>Start a game</translation>
    </message>
    <message>
        <source>所持金とメニュー</source>
        <translation>Money and menu</translation>
    </message>
    <message>
        <source>キー: %1（交換するカードを前に出す、戻す）</source>
        <translation>Key: %1 (push the card up to swap it, or back down)</translation>
    </message>
    <message>
        <source>対戦相手</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Varnok テーブル</source>
        <translation>Varnok table</translation>
    </message>
    <message>
        <source>CALL 交換せずに5枚とも残して相手の番へ</source>
        <translation>CALL Keep all five cards and pass the turn</translation>
    </message>
    <message>
        <source>RAISE 掛け金を上乗せして勝負する</source>
        <translation>RAISE Add the stake and show the hands</translation>
    </message>
    <message>
        <source>%1。%2。%3</source>
        <extracomment>said as a panel with a stake box opens: %1 the panel, %2 its hint, %3 the stake in yen</extracomment>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>ミルハちゃんは初心者向きだな</source>
        <translation>Miruha&apos;s the one for beginners.</translation>
    </message>
    <message>
        <source>タイガは手強いぜ</source>
        <translation>Taiga&apos;s a tough one.</translation>
    </message>
    <message>
        <source>俺と勝負してみる？</source>
        <translation>Care to take me on?</translation>
    </message>
    <message>
        <source>ボンゾウなみ</source>
        <translation>Small Fry</translation>
    </message>
    <message>
        <source>普通のギャンブラー</source>
        <translation>Average Gambler</translation>
    </message>
    <message>
        <source>博打王</source>
        <translation>King of Bets</translation>
    </message>
    <message>
        <source>百万ドルキッド</source>
        <translation>Million-Dollar Kid</translation>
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
        <translation>Ya start out with 100 yen!</translation>
    </message>
    <message>
        <source>続きから始めれるで</source>
        <translation>Pick up where ya left off!</translation>
    </message>
    <message>
        <source>終わるんかいな？</source>
        <translation>Leavin&apos; already?</translation>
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
    <message>
        <source>♪ オン</source>
        <translation>♪ On</translation>
    </message>
    <message>
        <source>♪ オフ</source>
        <translation>♪ Off</translation>
    </message>
    <message>
        <source>♪ なし</source>
        <translation>♪ None</translation>
    </message>
    <message>
        <source>音: オン</source>
        <translation>Sound: on</translation>
    </message>
    <message>
        <source>音: オフ</source>
        <translation>Sound: off</translation>
    </message>
    <message>
        <source>音: 使えません</source>
        <translation>Sound: unavailable</translation>
    </message>
    <message>
        <source>M キーまたはクリックで、音を消します</source>
        <translation>Press M or click to turn the sound off</translation>
    </message>
    <message>
        <source>M キーまたはクリックで、音を出します</source>
        <translation>Press M or click to turn the sound on</translation>
    </message>
    <message>
        <source>音を出す先（サウンドサーバー）が見つかりません。見つかりしだい音が出ます</source>
        <translation>No sound server was found. The sound comes on as soon as one is</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
</context>
</TS>
