#include "table/CoachTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstddef>

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnok {
namespace {

// A chance in points: whole ones from the deals the exchanges are judged on (their figures hold within
// a point), tenths from the deals after the opponent's turn.
QString Percent(double chance) {
    return QString::number(100 * chance, 'f', 1);
}
QString WholePercent(double chance) {
    return QString::number(100 * chance, 'f', 0);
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

QString AdviceDescription(bool first) {
    return first ? QCoreApplication::translate("Coach", "助言（概算、計算中）")
                 : QCoreApplication::translate("Coach", "助言");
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
        return QCoreApplication::translate("Coach", "%1 枚目を交換").arg(places.front());
    // "1, 2 and 3" in English: the last two joined apart from the others.
    const QString last = places.takeLast();
    const QString list = places.join(QCoreApplication::translate("Coach", "・")) +
                         QCoreApplication::translate("Coach", "・", "before the last card") + last;
    return QCoreApplication::translate("Coach", "%1 枚目を交換", "more than one card").arg(list);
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
    return QCoreApplication::translate("Coach", "勝負で勝つ見込み %1%　おすすめの掛け金 %2円")
               .arg(WholePercent(a.best.handWin))
               .arg(a.stake) +
           QLatin1Char('\n') +
           QCoreApplication::translate("Coach", "掛け金 1円あたり %1円　作戦どおりの平均 %2円")
               .arg(QString::number(a.perYen, 'f', 2))
               .arg(Yen(a.best.yen));
}

QString DrawAdviceText(const coach::Advice& a, unsigned marked) {
    const coach::Odds& best = a.exchanges[a.bestExchange];
    const coach::Odds& own = a.exchanges[marked & 31];
    return QCoreApplication::translate("Coach", "おすすめ %1　勝負で勝ち %2%・分け %3%　作戦の平均 %4円")
               .arg(ExchangeWords(a.bestExchange), WholePercent(best.handWin), WholePercent(best.handDraw),
                    Yen(best.yen)) +
           QLatin1Char('\n') +
           QCoreApplication::translate("Coach", "いまの選択 %1　勝負で勝ち %2%・分け %3%　作戦の平均 %4円")
               .arg(ExchangeWords(marked & 31), WholePercent(own.handWin), WholePercent(own.handDraw),
                    Yen(own.yen));
}

QString LaterAdviceText(const coach::Advice& a, Amount raise, bool raiseAllowed) {
    struct Choice {
        double yen;
        QString text;
    };
    std::vector<Choice> choices;
    choices.push_back({a.call.yen, QCoreApplication::translate("Coach", "CALL %1円").arg(Yen(a.call.yen))});
    if (raiseAllowed)
        choices.push_back({a.RaiseYen(raise), QCoreApplication::translate("Coach", "RAISE %1円は %2円")
                                                  .arg(raise)
                                                  .arg(Yen(a.RaiseYen(raise)))});
    if (a.canFold)
        choices.push_back({a.fold, QCoreApplication::translate("Coach", "FAULT %1円").arg(Yen(a.fold))});
    // Ordered by the yen shown: two that show the same whole yen are said to be equal.
    auto shown = [](double yen) { return std::llround(yen); };
    std::stable_sort(choices.begin(), choices.end(),
                     [&](const Choice& x, const Choice& y) { return shown(x.yen) > shown(y.yen); });
    QString order = choices.front().text;
    for (std::size_t i = 1; i < choices.size(); ++i)
        order += (shown(choices[i].yen) == shown(choices[i - 1].yen)
                      ? QCoreApplication::translate("Coach", " ＝ ")
                      : QCoreApplication::translate("Coach", " ＞ ")) +
                 choices[i].text;
    return QCoreApplication::translate("Coach", "勝負で勝つ見込み %1%（引き分け %2%）　平均:")
               .arg(Percent(a.call.handWin), Percent(a.call.handDraw)) +
           QLatin1Char('\n') + order;
}

QString LookingBackText(unsigned better, double betterWin, double ownWin) {
    return QCoreApplication::translate("Coach", "振り返り: %1なら勝負で勝つ見込み %2%（した交換は %3%）")
        .arg(ExchangeWords(better), WholePercent(betterWin), WholePercent(ownWin));
}

} // namespace varnok
