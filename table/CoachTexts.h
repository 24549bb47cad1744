#pragma once
// Every text the coach shows at the table, in one place: whole sentences with numbered places,
// through the translator, so that a translation can move the figures where its language wants them.

#include "coach/Coach.h"

#include <QString>

namespace varnok {

QString CoachThinking();
// The HINT button's name for a screen reader, the advice label's description (of a first answer, from
// a share of the deals while the rest is worked out, or of the whole one), and the mark on a card the
// advice would exchange.
QString HintButtonName();
QString AdviceDescription(bool first = false);
QString ExchangeMark();
// The cards of an exchange in words: "左から 2・5 枚目を交換", "交換しない", "5 枚すべて交換".
QString ExchangeWords(unsigned exchange);
// Two lines for a panel. `raise` is the amount in the stake box (Second bet, Answer raise).
QString BetAdviceText(const coach::Advice& advice);
QString DrawAdviceText(const coach::Advice& advice, unsigned marked);
QString LaterAdviceText(const coach::Advice& advice, Amount raise, bool raiseAllowed);
// What a screen reader hears for the advice on show: its lines joined as sentences.
QString SpokenAdvice(const QString& shown);
// After a showdown: the better exchange there was, and the two chances.
QString LookingBackText(unsigned better, double betterWin, double ownWin);

} // namespace varnok
