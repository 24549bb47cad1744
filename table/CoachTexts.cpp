#include "table/CoachTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnok {
namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Coach", text);
}

QString Percent(double chance) {
    return QString::number(100 * chance, 'f', 1);
}

// Whole yen with its sign: "+120", "-60", "0".
QString Yen(double yen) {
    const auto whole = static_cast<long long>(std::llround(yen));
    return whole > 0 ? QStringLiteral("+%1").arg(whole) : QString::number(whole);
}

} // namespace

QString CoachThinking() {
    return Tr("考えています・・・");
}

QString ExchangeWords(unsigned exchange) {
    if (exchange == 0)
        return Tr("交換しない");
    if (exchange == 31)
        return Tr("5 枚すべて交換");
    QStringList places;
    for (int slot = 0; slot < 5; ++slot)
        if ((exchange >> slot) & 1)
            places << QString::number(slot + 1);
    return Tr("左から %1 枚目を交換").arg(places.join(QStringLiteral("・")));
}

QString BetAdviceText(const coach::Advice& a) {
    return Tr("勝つ見込み %1%　おすすめの掛け金は %2円です").arg(Percent(a.best.win)).arg(a.stake) +
           QLatin1Char('\n') +
           Tr("掛け金 1円あたり %1円、このゲームは平均 %2円になります")
               .arg(QString::number(a.perYen, 'f', 2))
               .arg(Yen(a.best.yen));
}

QString DrawAdviceText(const coach::Advice& a, unsigned marked) {
    const coach::Odds& best = a.exchanges[a.bestExchange];
    const coach::Odds& own = a.exchanges[marked & 31];
    return Tr("おすすめ: %1　勝ち %2%・引き分け %3%・平均 %4円")
               .arg(ExchangeWords(a.bestExchange), Percent(best.win), Percent(best.draw), Yen(best.yen)) +
           QLatin1Char('\n') +
           Tr("いまの選択: %1　勝ち %2%・引き分け %3%・平均 %4円")
               .arg(ExchangeWords(marked & 31), Percent(own.win), Percent(own.draw), Yen(own.yen));
}

QString LaterAdviceText(const coach::Advice& a, Amount raise, bool raiseAllowed) {
    struct Choice {
        double yen;
        QString text;
    };
    std::vector<Choice> choices;
    choices.push_back({a.call.yen, Tr("CALL 平均 %1円").arg(Yen(a.call.yen))});
    if (raiseAllowed)
        choices.push_back(
            {a.RaiseYen(raise), Tr("RAISE %1円 平均 %2円").arg(raise).arg(Yen(a.RaiseYen(raise)))});
    if (a.canFold)
        choices.push_back({a.fold, Tr("FAULT %1円").arg(Yen(a.fold))});
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& x, const Choice& y) { return x.yen > y.yen; });
    QStringList order;
    for (const Choice& c : choices)
        order << c.text;
    return Tr("ここから勝つ見込み %1%（引き分け %2%）").arg(Percent(a.call.win), Percent(a.call.draw)) +
           QLatin1Char('\n') + order.join(Tr("　＞　"));
}

QString LookingBackText(unsigned better, double betterWin, double ownWin) {
    return Tr("振り返り: %1なら勝つ見込みは %2%でした（実際の交換では %3%）")
        .arg(ExchangeWords(better), Percent(betterWin), Percent(ownWin));
}

} // namespace varnok
