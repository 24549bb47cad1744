#include "sim/CoachTable.h"

#include "flow/StakeNumber.h"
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
    if (flow_->Finished())
        Visit();
    Controller& flow = *flow_;
    GameState& s = game_.state;
    if (!StartGame(flow, s, money, record))
        return;

    while (true) {
        const std::optional<Panel> shown = flow.VisiblePanel();
        const std::optional<coach::Seen> seen = screen_.sight().Now(s);
        if (!seen)
            break;
        const coach::Advice advice = coach::Advise(*seen, precision_);
        const coach::Decision d = coach::Decide(*seen, advice);
        if (onDecision && d.act != coach::Act::Fold)
            onDecision(advice.best.win);
        switch (d.act) {
        case coach::Act::Bet:
            flow.StakeChanged(Panel::Bet, FormatStake(d.yen / 10.0));
            flow.Bet();
            record.stake = s.BetMoney;
            break;
        case coach::Act::Exchange:
            for (int slot = 0; slot < kSlots; ++slot)
                if ((d.exchange >> slot) & 1)
                    flow.CardClick(slot);
            if (d.exchange != 0)
                flow.Draw();
            else
                flow.Call(Panel::Draw);
            RecordDraw(s, record);
            if (flow.VisiblePanel() == Panel::AnswerRaise)
                record.raise = flow.RaiseMoney();
            break;
        case coach::Act::Call:
            flow.Call(*shown);
            break;
        case coach::Act::Raise:
            flow.StakeChanged(*shown, FormatStake(d.yen / 10.0));
            record.playerRaise = d.yen;
            flow.PlayerRaise(*shown);
            break;
        case coach::Act::Fold:
            flow.Fold();
            record.outcome = Outcome::Fold;
            record.moneyAfter = s.Money;
            return;
        }
        if (flow.VisiblePanel() == shown)
            throw std::logic_error("the coach's choice left the panel as it was");
    }
    if (flow.VisiblePanel() != Panel::Ready)
        throw std::logic_error("a coached game ended elsewhere than at the start panel");
    record.outcome = static_cast<Outcome>(s.LastResult);
    record.moneyAfter = s.Money;
}

} // namespace varnok::sim
