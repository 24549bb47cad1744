/*
 * Plays games on the real controller with the coach choosing at each panel. Play starts a game
 * through StartGame, lets PlayCoached ask the coach and records what each choice did, then
 * requires the game to end back at Ready.
 */
#include "sim/CoachTable.h"

#include "coach/CoachedPlay.h"
#include "sim/GameStart.h"

#include <stdexcept>

namespace varnok::sim {
CoachTable::CoachTable(Random& random, int opponent, const coach::Precision& precision)
    : game_(random), screen_(game_.state), precision_(precision) {
    game_.state.Opponent = static_cast<Flag>(opponent);
    Visit();
}

void CoachTable::Visit() {
    flow_.emplace(game_, screen_);
    flow_->Load();
}

void CoachTable::Play(Amount money, GameRecord& record, const OnDecision& onDecision) {
    // A finished controller is replaced by a fresh one before the next game.
    if (flow_->Finished())
        Visit();
    Controller& flow = *flow_;
    GameState& s = game_.state;
    if (!StartGame(flow, s, money, record))
        return;

    coach::PlayCoached(
        flow, screen_.sight(), s,
        [&](const coach::Seen& seen) {
            const coach::Advice advice = coach::Advise(seen, precision_);
            const coach::Decision d = coach::Decide(seen, advice);
            // Folds are not reported; best.win is passed as the shown chance and checked.win as
            // the predicted one.
            if (onDecision && d.act != coach::Act::Fold)
                onDecision(advice.best.win, advice.checked.win);
            return d;
        },
        [&](const coach::Decision& d, Panel panel) {
            switch (d.act) {
            case coach::Act::Bet:
                record.stake = s.BetMoney;
                break;
            case coach::Act::Exchange:
                RecordDraw(s, record);
                // An AnswerRaise panel after the exchange means the opponent raised.
                if (flow.VisiblePanel() == Panel::AnswerRaise)
                    record.raise = flow.RaiseMoney();
                break;
            case coach::Act::Call:
                break;
            case coach::Act::Raise:
                record.playerRaise = d.yen;
                break;
            case coach::Act::Fold:
                record.outcome = Outcome::Fold;
                record.moneyAfter = s.Money;
                return;
            }
            // Every choice but a fold must change the panel; a choice that doesn't throws.
            if (flow.VisiblePanel() == panel)
                throw std::logic_error("the coach's choice left the panel as it was");
        });
    if (record.outcome == Outcome::Fold)
        return;
    if (flow.VisiblePanel() != Panel::Ready)
        throw std::logic_error("a coached game ended elsewhere than at the start panel");
    record.outcome = static_cast<Outcome>(s.LastResult);
    record.moneyAfter = s.Money;
}

} // namespace varnok::sim
