#include "table/CoachTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnok {
namespace {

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
    return QCoreApplication::translate("Coach", "考えています・・・");
}

QString HintButtonName() {
    return QCoreApplication::translate("Coach", "HINT 助言を見る");
}

QString AdviceDescription() {
    return QCoreApplication::translate("Coach", "助言");
}

QString ExchangeMark() {
    return QCoreApplication::translate("Coach", "交換");
}

QString ExchangeWords(unsigned exchange) {
    if (exchange == 0)
        return QCoreApplication::translate("Coach", "交換しない");
    if (exchange == 31)
        return QCoreApplication::translate("Coach", "5 枚すべて交換");
    QStringList places;
    for (int slot = 0; slot < 5; ++slot)
        if ((exchange >> slot) & 1)
            places << QString::number(slot + 1);
    if (places.size() == 1)
        return QCoreApplication::translate("Coach", "左から %1 枚目を交換").arg(places.front());
    // "1, 2 and 3" in English: the last two joined apart from the others.
    const QString last = places.takeLast();
    const QString list = places.join(QCoreApplication::translate("Coach", "・")) +
                         QCoreApplication::translate("Coach", "・", "before the last card") + last;
    return QCoreApplication::translate("Coach", "左から %1 枚目を交換", "more than one card").arg(list);
}

QString SpokenAdvice(const QString& shown) {
    // The lines are said as sentences: a line that does not end in a stop of its own gets one, so
    // that a figure at the start of the next is not heard as a subtraction.
    const QStringList lines = shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString spoken;
    for (const QString& line : lines) {
        if (!spoken.isEmpty())
            spoken += QStringLiteral(".:;!?。：！？").contains(spoken.back())
                          ? QStringLiteral(" ")
                          : QCoreApplication::translate("Coach", "。", "ends a line said aloud");
        spoken += line;
    }
    return spoken;
}

QString BetAdviceText(const coach::Advice& a) {
    return QCoreApplication::translate("Coach", "勝つ見込み %1%　おすすめの掛け金は %2円です")
               .arg(Percent(a.best.win))
               .arg(a.stake) +
           QLatin1Char('\n') +
           QCoreApplication::translate("Coach", "掛け金 1円あたり %1円、このゲームは平均 %2円になります")
               .arg(QString::number(a.perYen, 'f', 2))
               .arg(Yen(a.best.yen));
}

QString DrawAdviceText(const coach::Advice& a, unsigned marked) {
    const coach::Odds& best = a.exchanges[a.bestExchange];
    const coach::Odds& own = a.exchanges[marked & 31];
    return QCoreApplication::translate("Coach", "おすすめ: %1　勝ち %2%・引き分け %3%・平均 %4円")
               .arg(ExchangeWords(a.bestExchange), Percent(best.win), Percent(best.draw), Yen(best.yen)) +
           QLatin1Char('\n') +
           QCoreApplication::translate("Coach", "いまの選択: %1　勝ち %2%・引き分け %3%・平均 %4円")
               .arg(ExchangeWords(marked & 31), Percent(own.win), Percent(own.draw), Yen(own.yen));
}

QString LaterAdviceText(const coach::Advice& a, Amount raise, bool raiseAllowed) {
    struct Choice {
        double yen;
        QString text;
    };
    std::vector<Choice> choices;
    choices.push_back(
        {a.call.yen, QCoreApplication::translate("Coach", "CALL 平均 %1円").arg(Yen(a.call.yen))});
    if (raiseAllowed)
        choices.push_back({a.RaiseYen(raise), QCoreApplication::translate("Coach", "RAISE %1円 平均 %2円")
                                                  .arg(raise)
                                                  .arg(Yen(a.RaiseYen(raise)))});
    if (a.canFold)
        choices.push_back({a.fold, QCoreApplication::translate("Coach", "FAULT %1円").arg(Yen(a.fold))});
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& x, const Choice& y) { return x.yen > y.yen; });
    QStringList order;
    for (const Choice& c : choices)
        order << c.text;
    return QCoreApplication::translate("Coach", "ここから勝つ見込み %1%（引き分け %2%）")
               .arg(Percent(a.call.win), Percent(a.call.draw)) +
           QLatin1Char('\n') + order.join(QCoreApplication::translate("Coach", "　＞　"));
}

QString LookingBackText(unsigned better, double betterWin, double ownWin) {
    return QCoreApplication::translate("Coach",
                                       "振り返り: %1なら勝つ見込みは %2%でした（実際の交換では %3%）")
        .arg(ExchangeWords(better), Percent(betterWin), Percent(ownWin));
}

} // namespace varnok
