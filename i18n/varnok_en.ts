<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <source>左から %1 枚目を交換</source>
        <translation>swap card %1</translation>
    </message>
    <message>
        <source>・</source>
        <translation> &amp; </translation>
    </message>
    <message>
        <source>勝つ見込み %1%&#x3000;おすすめの掛け金は %2円です</source>
        <translation>Win chance %1%, suggested stake %2 yen</translation>
    </message>
    <message>
        <source>掛け金 1円あたり %1円、このゲームは平均 %2円になります</source>
        <translation>%1 yen per yen staked, %2 yen on average this game</translation>
    </message>
    <message>
        <source>おすすめ: %1&#x3000;勝ち %2%・引き分け %3%・平均 %4円</source>
        <translation>Best: %1, win %2%, tie %3%, avg %4 yen</translation>
    </message>
    <message>
        <source>いまの選択: %1&#x3000;勝ち %2%・引き分け %3%・平均 %4円</source>
        <translation>Yours: %1, win %2%, tie %3%, avg %4 yen</translation>
    </message>
    <message>
        <source>CALL 平均 %1円</source>
        <translation>CALL %1 yen</translation>
    </message>
    <message>
        <source>RAISE %1円 平均 %2円</source>
        <translation>RAISE %1: %2 yen</translation>
    </message>
    <message>
        <source>FAULT %1円</source>
        <translation>FOLD %1 yen</translation>
    </message>
    <message>
        <source>ここから勝つ見込み %1%（引き分け %2%）</source>
        <translation>Win chance from here %1% (tie %2%); average result:</translation>
    </message>
    <message>
        <source>&#x3000;＞&#x3000;</source>
        <translation> &gt; </translation>
    </message>
    <message>
        <source>振り返り: %1なら勝つ見込みは %2%でした（実際の交換では %3%）</source>
        <translation>Looking back: %1 would win %2% (your swap: %3%)</translation>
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
</context>
<context>
    <name>Lines</name>
    <message>
        <source>まずアンティとして%1円出してね・・・<byte value="xd"/>
じゃあ、カードを配るよ！</source>
        <translation>Ante first, %1 yen, please~<byte value="xd"/>
Okay, I&apos;m dealing the cards!</translation>
    </message>
    <message>
        <source>アンティは%1円や！<byte value="xd"/>
ほな、カード配るで</source>
        <translation>Ante&apos;s %1 yen, pal!<byte value="xd"/>
Alright, I&apos;m dealin&apos;!</translation>
    </message>
    <message>
        <source>アンティは%1円だ<byte value="xd"/>
じゃあ、カードを配るぜ</source>
        <translation>Ante: %1 yen.<byte value="xd"/>
Dealing.</translation>
    </message>
    <message>
        <source>まずアンティとして%1円・・・って、足りないよぉ！<byte value="xd"/>
最初からやりなおしてね</source>
        <translation>Ante first, %1 yen... oh no, you&apos;re short!<byte value="xd"/>
Please start over from the beginning~</translation>
    </message>
    <message>
        <source>アンティは%1円や！・・・って、足らへんやんけ！<byte value="xd"/>
アンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ</source>
        <translation>Ante&apos;s %1 yen! ...Hey, ya ain&apos;t got it!<byte value="xd"/>
Go play Miruha, her ante&apos;s lower, or start over.</translation>
    </message>
    <message>
        <source>アンティが足りないな<byte value="xd"/>
ミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ</source>
        <translation>You can&apos;t cover the ante.<byte value="xd"/>
Play Miruha or Taiga, or start over.</translation>
    </message>
    <message>
        <source>掛け金は少なくとも%1円だけど、足りないね・・・<byte value="xd"/>
最初からやりなおしてね</source>
        <translation>The stake is at least %1 yen, but you&apos;re short...<byte value="xd"/>
Please start over~</translation>
    </message>
    <message>
        <source>掛け金は最低でも%1円やねん、悪いなぁ<byte value="xd"/>
アンティの低いミルハちゃんと対戦するか、最初からやるしかないなぁ</source>
        <translation>Minimum stake&apos;s %1 yen. Tough luck!<byte value="xd"/>
Go play Miruha, her ante&apos;s lower, or start over.</translation>
    </message>
    <message>
        <source>所持金が掛け金の最低額以下だ<byte value="xd"/>
ミルハちゃんかタイガと対戦するか、最初からやりなおすしかないぜ</source>
        <translation>Your money&apos;s under the minimum stake.<byte value="xd"/>
Play Miruha or Taiga, or start over.</translation>
    </message>
    <message>
        <source>じゃあ、私の番ね！えーっと・・・</source>
        <translation>My turn now! Ummm...</translation>
    </message>
    <message>
        <source>オレの番やな！んー、どないしよ・・・</source>
        <translation>My turn! Hmm, what&apos;ll I do...</translation>
    </message>
    <message>
        <source>次は俺の番だな・・・</source>
        <translation>My turn...</translation>
    </message>
    <message>
        <source>えーっと、レイズ！<byte value="xd"/>
%1円 上乗せするよ！</source>
        <translation>Umm, raise!<byte value="xd"/>
I&apos;m adding %1 yen!</translation>
    </message>
    <message>
        <source>よっしゃ、レイズや！<byte value="xd"/>
%1円 上乗せするで</source>
        <translation>Alright, I raise!<byte value="xd"/>
%1 yen more, pal!</translation>
    </message>
    <message>
        <source>・・・レイズ！<byte value="xd"/>
%1円 上乗せするぜ</source>
        <translation>...Raise.<byte value="xd"/>
%1 yen more.</translation>
    </message>
    <message>
        <source>カードがそろわないよぉ</source>
        <translation>My cards just won&apos;t match up~</translation>
    </message>
    <message>
        <source>また引き分けやなぁ</source>
        <translation>Another tie, huh!</translation>
    </message>
    <message>
        <source>ふう・・・</source>
        <translation>Hmph...</translation>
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
        <translation>A tie.</translation>
    </message>
    <message>
        <source>また勝っちゃった！</source>
        <translation>I won again!</translation>
    </message>
    <message>
        <source>おー、ツイとるで～！</source>
        <translation>Whoa, I&apos;m on a roll~!</translation>
    </message>
    <message>
        <source>ま、運もあるけどな・・・また俺の勝ちだ</source>
        <translation>Luck helps, sure... but I win again.</translation>
    </message>
    <message>
        <source>わーい、勝っちゃったぁ！</source>
        <translation>Yay, I won!</translation>
    </message>
    <message>
        <source>よっしゃー！</source>
        <translation>Oh yeah!</translation>
    </message>
    <message>
        <source>俺の勝ちだな</source>
        <translation>My win.</translation>
    </message>
    <message>
        <source>えへへ、連勝～♪</source>
        <translation>Hehe, two in a row~♪</translation>
    </message>
    <message>
        <source>悪いの～、またオレの勝ちや！</source>
        <translation>Sorry, pal~ I win again!</translation>
    </message>
    <message>
        <source>よしよし♪</source>
        <translation>Good, good♪</translation>
    </message>
    <message>
        <source>私の勝ちね！</source>
        <translation>I win!</translation>
    </message>
    <message>
        <source>オレの勝ちやな！</source>
        <translation>That one&apos;s mine!</translation>
    </message>
    <message>
        <source>～♪</source>
        <translation>~♪</translation>
    </message>
    <message>
        <source>えー、また負けぇ？</source>
        <translation>Aww, I lost again?</translation>
    </message>
    <message>
        <source>あー、何でやぁ～</source>
        <translation>Aw, c&apos;mon, why~?!</translation>
    </message>
    <message>
        <source>勘が鈍ったかな・・・</source>
        <translation>Losing my touch...</translation>
    </message>
    <message>
        <source>負けちゃったぁ・・・</source>
        <translation>I lost...</translation>
    </message>
    <message>
        <source>とほほ・・・</source>
        <translation>Aw, man...</translation>
    </message>
    <message>
        <source>俺の負けだ・・・</source>
        <translation>You win...</translation>
    </message>
    <message>
        <source>えーん、また負けちゃったよぉ</source>
        <translation>Waah, I lost again~</translation>
    </message>
    <message>
        <source>あちゃー、また負けてもーた！</source>
        <translation>Dang, lost again!</translation>
    </message>
    <message>
        <source>つ、強いなお前・・・</source>
        <translation>Y-you&apos;re good...</translation>
    </message>
    <message>
        <source>むぅ～</source>
        <translation>Mmmph~</translation>
    </message>
    <message>
        <source>ありゃ、俺の負けかいな</source>
        <translation>Huh, I lost, did I?</translation>
    </message>
    <message>
        <source>負けちまったぜ・・・</source>
        <translation>Lost that one...</translation>
    </message>
    <message>
        <source>えへへ、勝っちゃった</source>
        <translation>Hehe, I won~</translation>
    </message>
    <message>
        <source>ほな、オレの勝ちって事やな</source>
        <translation>Guess that makes it my win, then!</translation>
    </message>
    <message>
        <source>じゃあ、俺の勝ちだな</source>
        <translation>Then it&apos;s my win.</translation>
    </message>
    <message>
        <source>CALLされたら負けるとこやったで</source>
        <translation>Phew! I&apos;da lost if ya called!</translation>
    </message>
    <message>
        <source>あぶねー</source>
        <translation>Close one.</translation>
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
        <translation>Cash %1 yen</translation>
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
        <translation>Cash</translation>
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
        <translation>¥</translation>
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
        <source>RAISE 掛け金を上乗せする</source>
        <translation>RAISE Raise by the stake</translation>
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
        <translation>SAVE Save your cash and record</translation>
    </message>
    <message>
        <source>LOAD 保存した所持金を読み込む</source>
        <translation>LOAD Load your saved cash</translation>
    </message>
    <message>
        <source>DATA 対戦結果を見る</source>
        <translation>DATA See the match results</translation>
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
        <translation>Cash and menu</translation>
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
</context>
</TS>
