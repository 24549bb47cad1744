#pragma once
// Every text of the history window in one place: whole sentences with %1 placeholders, so that a
// translation can take them as they stand.

#include <QString>

namespace varnok::history::texts {

inline QString WindowTitle() {
    return QStringLiteral("対戦の記録");
}
inline QString ChartName() {
    return QStringLiteral("所持金の推移");
}
inline QString FiguresName() {
    return QStringLiteral("相手ごとの成績");
}
inline QString GamesName() {
    return QStringLiteral("最近の対戦");
}
inline QString FilterLabel() {
    return QStringLiteral("相手(&O):");
}
inline QString AllOpponents() {
    return QStringLiteral("すべて");
}
inline QString Together() {
    return QStringLiteral("全体");
}
inline QString Export() {
    return QStringLiteral("CSVに書き出す(&E)…");
}
inline QString Forget() {
    return QStringLiteral("記録を消す(&F)…");
}
inline QString Close() {
    return QStringLiteral("閉じる");
}

// The rows of the figures table.
inline QString FigureGames() {
    return QStringLiteral("対戦数");
}
inline QString FigureWins() {
    return QStringLiteral("勝ち");
}
inline QString FigureLosses() {
    return QStringLiteral("負け");
}
inline QString FigureDraws() {
    return QStringLiteral("引き分け");
}
inline QString FigureFolds() {
    return QStringLiteral("降り");
}
inline QString FigurePerGame() {
    return QStringLiteral("1戦あたり");
}
inline QString FigureBestHand() {
    return QStringLiteral("最高の役");
}
inline QString FigureRun() {
    return QStringLiteral("最長連勝");
}
inline QString FigurePot() {
    return QStringLiteral("最大の場");
}
inline QString Yen() {
    return QStringLiteral("%1円");
}
inline QString SignedYen() {
    return QStringLiteral("%1円");
}
inline QString NoHand() {
    return QStringLiteral("役なし");
}

// The columns of the games table.
inline QString ColumnWhen() {
    return QStringLiteral("日時");
}
inline QString ColumnOpponent() {
    return QStringLiteral("相手");
}
inline QString ColumnDealt() {
    return QStringLiteral("配られた手");
}
inline QString ColumnHand() {
    return QStringLiteral("最後の手");
}
inline QString ColumnShown() {
    return QStringLiteral("相手の手");
}
inline QString ColumnResult() {
    return QStringLiteral("結果");
}
inline QString ColumnStakes() {
    return QStringLiteral("アンティ・賭け・レイズ");
}
inline QString ColumnMoney() {
    return QStringLiteral("所持金");
}
inline QString ColumnKept() {
    return QStringLiteral("SAVE");
}

inline QString Stakes() {
    return QStringLiteral("%1・%2・%3/%4");
}
inline QString MoneyChange() {
    return QStringLiteral("%1 → %2");
}
inline QString ResultWin() {
    return QStringLiteral("勝ち");
}
inline QString ResultLoss() {
    return QStringLiteral("負け");
}
inline QString ResultDraw() {
    return QStringLiteral("引き分け");
}
inline QString ResultFold() {
    return QStringLiteral("降り");
}
inline QString KeptYes() {
    return QStringLiteral("保存");
}
inline QString KeptNo() {
    return QStringLiteral("破棄");
}
inline QString KeptOpen() {
    return QStringLiteral("未保存");
}
inline QString HiddenHand() {
    return QStringLiteral("見ていない");
}
inline QString HandWithName() {
    return QStringLiteral("%1(%2)");
}

// A card for a screen reader: suit, then rank.
inline QString CardSpoken() {
    return QStringLiteral("%1の%2");
}
inline QString Spades() {
    return QStringLiteral("スペード");
}
inline QString Hearts() {
    return QStringLiteral("ハート");
}
inline QString Diamonds() {
    return QStringLiteral("ダイヤ");
}
inline QString Clubs() {
    return QStringLiteral("クラブ");
}

// The chart as text, for a screen reader and for anyone who wants the numbers.
inline QString Counting() {
    return QStringLiteral("集計しています…");
}
inline QString ChartEmpty() {
    return QStringLiteral("まだ記録された対戦はありません。");
}
inline QString ChartSummary() {
    return QStringLiteral("%1戦の所持金の推移：最初 %2円、最低 %3円、最高 %4円、最後 %5円。"
                          "SAVE で残した戦は %6、残さなかった戦は %7 です。");
}
inline QString ChartLegend() {
    return QStringLiteral("太線 = SAVE で残した戦、点線 = 残さなかった戦");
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
    return QStringLiteral("%1戦");
}

// What is wrong with the file, if anything.
inline QString StatusWaiting() {
    return QStringLiteral("ほかのゲームが記録を使っています。%1 件の対戦を覚えていて、あとで書き込みます。");
}
inline QString StatusNewer() {
    return QStringLiteral(
        "この記録は新しい版のゲームが作ったものです。読むだけにして、新しい対戦は書き込みません。");
}
inline QString StatusUnavailable() {
    return QStringLiteral(
        "記録のファイルに書き込めません（%1）。%2 件の対戦を覚えていて、あとで書き込みます。\n%3");
}
inline QString StatusSetAside() {
    return QStringLiteral("壊れていた記録は %1 に移して、新しい記録を始めました。");
}
inline QString StatusUnreadable() {
    return QStringLiteral("記録を読めません（%1）。\n%2");
}
inline QString StatusNoHome() {
    return QStringLiteral("ホームフォルダが見つからないため、対戦は記録されません。");
}

inline QString ExportTitle() {
    return QStringLiteral("CSVに書き出す");
}
inline QString ExportFilter() {
    return QStringLiteral("CSV (*.csv)");
}
inline QString ExportFailed() {
    return QStringLiteral("%1 に書き出せませんでした（%2）。");
}
inline QString ForgetTitle() {
    return QStringLiteral("記録を消す");
}
inline QString ForgetQuestion() {
    return QStringLiteral("%1戦の記録をすべて消します。元には戻せません。消しますか？\n"
                          "（所持金と対戦結果はそのままです。）");
}

} // namespace varnok::history::texts
