#pragma once
// Every text of the history window in one place: whole sentences with %1 placeholders, each looked
// up in the screens' language when it is shown (context "History").

#include <QCoreApplication>
#include <QString>

#include <cstddef>
#include <iterator>

namespace varnok::history::texts {

inline QString WindowTitle() {
    return QCoreApplication::translate("History", "対戦の記録");
}
inline QString ChartName() {
    return QCoreApplication::translate("History", "所持金の推移");
}
inline QString FiguresName() {
    return QCoreApplication::translate("History", "相手ごとの成績");
}
inline QString GamesName() {
    return QCoreApplication::translate("History", "最近の対戦");
}
inline QString FilterLabel() {
    return QCoreApplication::translate("History", "相手(&O):");
}
inline QString AllOpponents() {
    return QCoreApplication::translate("History", "すべて");
}
inline QString Together() {
    return QCoreApplication::translate("History", "全体");
}
inline QString Export() {
    return QCoreApplication::translate("History", "CSVに書き出す(&E)…");
}
inline QString Forget() {
    return QCoreApplication::translate("History", "記録を消す(&F)…");
}
inline QString Close() {
    return QCoreApplication::translate("History", "閉じる");
}

// The rows of the figures table.
inline QString FigureGames() {
    return QCoreApplication::translate("History", "対戦数");
}
inline QString FigureWins() {
    return QCoreApplication::translate("History", "勝ち");
}
inline QString FigureLosses() {
    return QCoreApplication::translate("History", "負け");
}
inline QString FigureDraws() {
    return QCoreApplication::translate("History", "引き分け");
}
inline QString FigureFolds() {
    return QCoreApplication::translate("History", "降り");
}
inline QString FigurePerGame() {
    return QCoreApplication::translate("History", "1戦あたり");
}
inline QString FigureBestHand() {
    return QCoreApplication::translate("History", "最高の役");
}
inline QString FigureRun() {
    return QCoreApplication::translate("History", "最長連勝");
}
inline QString FigurePot() {
    return QCoreApplication::translate("History", "最大の場");
}
inline QString Yen() {
    return QCoreApplication::translate("History", "%1円");
}
inline QString SignedYen() {
    return QCoreApplication::translate("History", "%1円");
}
inline QString NoHand() {
    return QCoreApplication::translate("History", "役なし");
}

// The columns of the games table.
inline QString ColumnWhen() {
    return QCoreApplication::translate("History", "日時");
}
inline QString ColumnOpponent() {
    return QCoreApplication::translate("History", "相手");
}
inline QString ColumnDealt() {
    return QCoreApplication::translate("History", "配られた手");
}
inline QString ColumnHand() {
    return QCoreApplication::translate("History", "最後の手");
}
inline QString ColumnShown() {
    return QCoreApplication::translate("History", "相手の手");
}
inline QString ColumnResult() {
    return QCoreApplication::translate("History", "結果");
}
inline QString ColumnStakes() {
    return QCoreApplication::translate("History", "アンティ・賭け・レイズ");
}
inline QString ColumnMoney() {
    return QCoreApplication::translate("History", "所持金");
}
inline QString ColumnKept() {
    return QStringLiteral("SAVE");
}

inline QString Stakes() {
    return QCoreApplication::translate("History", "%1・%2・%3/%4");
}
inline QString MoneyChange() {
    return QCoreApplication::translate("History", "%1 → %2");
}
inline QString ResultWin() {
    return QCoreApplication::translate("History", "勝ち", "one game");
}
inline QString ResultLoss() {
    return QCoreApplication::translate("History", "負け", "one game");
}
inline QString ResultDraw() {
    return QCoreApplication::translate("History", "引き分け", "one game");
}
inline QString ResultFold() {
    return QCoreApplication::translate("History", "降り", "one game");
}
inline QString KeptYes() {
    return QCoreApplication::translate("History", "保存");
}
inline QString KeptNo() {
    return QCoreApplication::translate("History", "破棄");
}
inline QString KeptOpen() {
    return QCoreApplication::translate("History", "未保存");
}
inline QString HiddenHand() {
    return QCoreApplication::translate("History", "見ていない");
}

// The coach's review of a game: each choice made, and how it compares with the coach's best.
inline QString ColumnReview() {
    return QCoreApplication::translate("History", "コーチの評価");
}
inline QString FigureGivenAway() {
    return QCoreApplication::translate("History", "1戦あたり逃した額");
}
inline QString NotReviewed() {
    return QCoreApplication::translate("History", "評価なし");
}
// A game written before what the player saw at each choice was kept.
inline QString CannotReview() {
    return QCoreApplication::translate("History", "評価できません（見たものが残っていません）");
}
// Reviewing the games that have no review yet, newest first, from the window.
inline QString ReviewOlder() {
    return QCoreApplication::translate("History", "未評価の対戦を評価(&V)");
}
inline QString ReviewStop() {
    return QCoreApplication::translate("History", "評価を止める(&V)");
}
inline QString ReviewSearching() {
    return QCoreApplication::translate("History", "評価していない対戦を探しています…");
}
inline QString ReviewNothing() {
    return QCoreApplication::translate("History", "評価していない対戦はありません。");
}
// %1 games reviewed so far, %2 to review in all, %3 the time left (ReviewLeft or ReviewEstimating).
inline QString ReviewRunning() {
    return QCoreApplication::translate("History", "評価していない対戦を評価しています：%1／%2戦%3。");
}
inline QString ReviewLeft() {
    return QCoreApplication::translate("History", "（残り約%1分）");
}
inline QString ReviewEstimating() {
    return QCoreApplication::translate("History", "（残り時間を見積もっています）");
}
inline QString ReviewDone() {
    return QCoreApplication::translate("History", "%1戦を評価しました。");
}
inline QString ReviewStopped() {
    return QCoreApplication::translate(
        "History", "評価を止めました。評価した%1戦は残り、続きはもう一度始めると評価します。");
}
inline QString ReviewCannot() {
    return QCoreApplication::translate("History", "見たものが残っていない%1戦は評価できません。");
}
inline QString ChoiceBet() {
    return QCoreApplication::translate("History", "賭け%1円", "chosen");
}
inline QString ChoiceExchangeOne() {
    return QCoreApplication::translate("History", "1枚交換", "chosen");
}
inline QString ChoiceExchange() {
    return QCoreApplication::translate("History", "%1枚交換", "chosen");
}
inline QString ChoiceKeep() {
    return QCoreApplication::translate("History", "交換なし", "chosen");
}
inline QString ChoiceCall() {
    return QCoreApplication::translate("History", "コール", "chosen");
}
inline QString ChoiceRaise() {
    return QCoreApplication::translate("History", "レイズ%1円", "chosen");
}
inline QString ChoiceFold() {
    return QCoreApplication::translate("History", "降り", "chosen");
}
inline QString BestBet() {
    return QCoreApplication::translate("History", "賭け%1円", "best");
}
inline QString BestExchange() {
    return QCoreApplication::translate("History", "%1枚交換", "best");
}
inline QString BestKeep() {
    return QCoreApplication::translate("History", "交換なし", "best");
}
inline QString BestCall() {
    return QCoreApplication::translate("History", "コール", "best");
}
inline QString BestRaise() {
    return QCoreApplication::translate("History", "レイズ%1円", "best");
}
inline QString BestFold() {
    return QCoreApplication::translate("History", "降り", "best");
}
// %1 the choice made.
inline QString VerdictBest() {
    return QCoreApplication::translate("History", "%1：最善");
}
// %1 the choice made, %2 the yen it gave away against the best, %3 the best choice.
inline QString VerdictWorse() {
    return QCoreApplication::translate("History", "%1：最善より−%2円（最善は%3）");
}
// Between the verdicts of one game.
inline QString VerdictSeparator() {
    return QCoreApplication::translate("History", "、", "between verdicts");
}
// Between the cards of a hand read aloud.
inline QString CardSeparator() {
    return QCoreApplication::translate("History", "、");
}
inline QString HandWithName() {
    return QCoreApplication::translate("History", "%1(%2)");
}

// A card for a screen reader: suit, then rank.
inline QString CardSpoken() {
    return QCoreApplication::translate("History", "%1の%2");
}
inline QString Spades() {
    return QCoreApplication::translate("History", "スペード");
}
inline QString Hearts() {
    return QCoreApplication::translate("History", "ハート");
}
inline QString Diamonds() {
    return QCoreApplication::translate("History", "ダイヤ");
}
inline QString Clubs() {
    return QCoreApplication::translate("History", "クラブ");
}

// The opponents' names, in the roster's order; a test holds them to the roster.
inline QString OpponentName(std::size_t opponent) {
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("History", "ミルハ"),
                                         QT_TRANSLATE_NOOP("History", "タイガ"),
                                         QT_TRANSLATE_NOOP("History", "リオン")};
    return opponent < std::size(kNames) ? QCoreApplication::translate("History", kNames[opponent])
                                        : QString::number(opponent);
}

// The chart as text, for a screen reader and for anyone who wants the numbers.
inline QString Counting() {
    return QCoreApplication::translate("History", "集計しています…");
}
inline QString ChartEmpty() {
    return QCoreApplication::translate("History", "まだ記録された対戦はありません。");
}
inline QString ChartSummary() {
    return QCoreApplication::translate(
        "History", "%1戦の所持金の推移：最初 %2円、最低 %3円、最高 %4円、最後 %5円。"
                   "SAVE で残した戦は %6、残さなかった戦は %7、まだ決まっていない戦は %8 です。");
}
// The chart's key: each kind of line as it is drawn, and each opponent's colour.
inline QString KeyName() {
    return QCoreApplication::translate("History", "グラフの見かた");
}
inline QString KeyKept() {
    return QCoreApplication::translate("History", "SAVE で残した戦");
}
inline QString KeyLetGo() {
    return QCoreApplication::translate("History", "残さなかった戦");
}
inline QString KeyUndecided() {
    return QCoreApplication::translate("History", "まだ決まっていない戦");
}
inline QString KeyJump() {
    return QCoreApplication::translate("History", "所持金の入れ替え（TITLE・LOAD・NEW）");
}
// The coach's review over time: the line's key and caption, and what it says under the pointer.
inline QString KeyGivenAway() {
    return QCoreApplication::translate("History", "1戦あたり逃した額（100戦以上の平均）");
}
// %1 and %2 the games averaged over, %3 how many of them were reviewed, %4 the yen per game.
inline QString PointReview() {
    return QCoreApplication::translate("History",
                                       "コーチの評価：%1〜%2戦目の評価した%3戦で、1戦あたり%4円を逃した");
}
inline QString PointNoReview() {
    return QCoreApplication::translate("History", "コーチの評価：%1〜%2戦目には評価した戦がありません");
}
// After the chart's summary: the same for the last games.
inline QString SummaryReview() {
    return QCoreApplication::translate(
        "History", "コーチの評価では、%1〜%2戦目の評価した%3戦で1戦あたり%4円を逃しています。");
}
// Two sentences one after the other.
inline QString TwoSentences() {
    return QCoreApplication::translate("History", "%1%2", "two sentences");
}
// The money under the pointer or the keyboard's cursor: one game, or the games of one column.
inline QString PointOne() {
    return QCoreApplication::translate("History", "%1戦目（%2）：%3円 → %4円");
}
inline QString PointMany() {
    return QCoreApplication::translate("History", "%1〜%2戦目（%3）：%4円 → %5円、最低 %6円、最高 %7円");
}
inline QString MarkNew() {
    return QStringLiteral("NEW");
}
inline QString MarkLoad() {
    return QStringLiteral("LOAD");
}
inline QString MarkClear() {
    return QStringLiteral("CLEAR");
}
inline QString AxisGames() {
    return QCoreApplication::translate("History", "%1戦");
}

// What is wrong with the file, if anything.
inline QString StatusWaiting() {
    return QCoreApplication::translate(
        "History", "ほかのゲームが記録を使っています。%1 件の対戦を覚えていて、あとで書き込みます。");
}
inline QString StatusNewer() {
    return QCoreApplication::translate(
        "History",
        "この記録は新しい版のゲームが作ったものです。読むだけにして、新しい対戦は書き込みません。");
}
inline QString StatusUnavailable() {
    return QCoreApplication::translate(
        "History", "記録のファイルに書き込めません（%1）。%2 件の対戦を覚えていて、あとで書き込みます。\n%3");
}
// Why the file could not be written or read, in a few words.
inline QString CauseFull() {
    return QCoreApplication::translate("History", "ディスクがいっぱいです");
}
inline QString CauseReadOnly() {
    return QCoreApplication::translate("History", "書き込みが許されていません");
}
inline QString CauseHeld() {
    return QCoreApplication::translate("History", "ほかのプログラムが使っています");
}
inline QString CauseDamaged() {
    return QCoreApplication::translate("History", "ファイルが壊れています");
}
inline QString StatusTakenIn() {
    return QCoreApplication::translate("History", "前に書き込めなかった %1 件を記録に加えました。");
}
inline QString StatusReadAside() {
    return QCoreApplication::translate(
        "History", "記録のフォルダに書き込めないため、記録の写しを読んで表示しています。");
}
// The small mark on the table while the journal cannot write, and what it says in full.
inline QString TableMark() {
    return QCoreApplication::translate("History", "記録できません");
}
inline QString TableMarkFull() {
    return QCoreApplication::translate("History", "対戦の記録に書き込めません（%1）。%2\n"
                                                  "対戦は覚えておき、書き込めるようになったら書き込みます。");
}
inline QString TableMarkNewer() {
    return QCoreApplication::translate(
        "History", "対戦の記録は新しい版のゲームが作ったものです。この版の対戦は記録されません。");
}
// At the end of the program, when games could be neither written nor kept for later.
inline QString LostTitle() {
    return QCoreApplication::translate("History", "対戦の記録");
}
inline QString LostText() {
    return QCoreApplication::translate("History",
                                       "%1 件の対戦を記録に書き込めず（%2）、あとで書き込むために残しておく"
                                       "こともできませんでした。これらの対戦は記録に残りません。\n%3");
}
// Copies of damaged files, set aside: listed with their size, and removable.
inline QString DamagedName() {
    return QCoreApplication::translate("History", "壊れていた記録");
}
inline QString DamagedItem() {
    return QCoreApplication::translate("History", "%1（%2）");
}
inline QString RemoveDamaged() {
    return QCoreApplication::translate("History", "選んだものを削除(&R)");
}
inline QString RemoveFailed() {
    return QCoreApplication::translate("History", "%1 を削除できませんでした（%2）。");
}
inline QString Forgetting() {
    return QCoreApplication::translate("History", "記録を消しています…");
}
inline QString StatusSetAside() {
    return QCoreApplication::translate("History", "壊れていた記録は %1 に移して、新しい記録を始めました。");
}
inline QString StatusUnreadable() {
    return QCoreApplication::translate("History", "記録を読めません（%1）。\n%2");
}
inline QString StatusNoHome() {
    return QCoreApplication::translate("History", "ホームフォルダが見つからないため、対戦は記録されません。");
}

inline QString ExportTitle() {
    return QCoreApplication::translate("History", "CSVに書き出す");
}
inline QString ExportFilter() {
    return QStringLiteral("CSV (*.csv)");
}
inline QString ExportFailed() {
    return QCoreApplication::translate("History", "%1 に書き出せませんでした（%2）。");
}
inline QString ForgetTitle() {
    return QCoreApplication::translate("History", "記録を消す");
}
inline QString ForgetQuestion() {
    return QCoreApplication::translate("History",
                                       "%1戦の記録をすべて消します。元には戻せません。消しますか？\n"
                                       "（所持金と対戦結果はそのままです。）");
}

} // namespace varnok::history::texts
