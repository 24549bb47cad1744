#include "sim/CoachTable.h"

#include "flow/StakeNumber.h"

#include <cstring>
#include <stdexcept>

namespace varnok::sim {
namespace {

void CopyCards(const GameState& s, Cards& cards) {
    std::memcpy(cards.rank, s.CardRank, sizeof cards.rank);
    std::memcpy(cards.suit, s.CardSuit, sizeof cards.suit);
}

void CopyHands(const GameState& s, GameRecord& record) {
    for (int side = 0; side < 2; ++side) {
        record.code[side] = s.HandCode[side];
        record.score[side] = s.HandScore[side];
    }
}

} // namespace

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
    record = GameRecord{};
    record.moneyBefore = money;
    s.Money = money;

    flow.Start();
    if (flow.Finished()) {
        record.outcome = Outcome::Shortage;
        record.dealt = s.Money != money;
        if (record.dealt) {
            CopyCards(s, record.dealtCards);
            CopyHands(s, record);
        }
        record.moneyAfter = s.Money;
        return;
    }
    CopyCards(s, record.dealtCards);
    record.dealt = true;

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
            record.drew = true;
            CopyCards(s, record.afterCards);
            std::memcpy(record.marks, s.CardUp, sizeof record.marks);
            CopyHands(s, record);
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
