/*
 * Plays one game of the real controller per Play call for a fixed policy. Play sets the money,
 * starts, places the preset minimum bet and exchanges every card outside the hand, then SecondBet
 * answers the betting panel. Along the way it copies cards, marks, hand codes and money into a
 * GameRecord. The controller sits in an optional so that Visit can rebuild and reload it after a
 * game has finished the visit; otherwise one controller serves consecutive games. Both screen
 * types are instantiated explicitly at the end.
 */
#include "sim/SimTable.h"

#include "flow/StakeNumber.h"

#include <bit>
#include <cmath>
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

template <class View>
SimTableOn<View>::SimTableOn(Random& random, int opponent, Policy policy)
    : SimTableOn(random, opponent, policy, [](GameState& s) { return std::make_unique<HeadlessScreen>(s); }) {
}

template <class View>
SimTableOn<View>::SimTableOn(Random& random, int opponent, Policy policy, const ScreenMaker& makeScreen)
    : game_(random), screen_(makeScreen(game_.state)), policy_(policy) {
    // The opponent is set before Visit, so that Load runs with it in place.
    game_.state.Opponent = static_cast<Flag>(opponent);
    Visit();
}

template <class View> void SimTableOn<View>::Visit() {
    flow_.emplace(game_, *screen_);
    flow_->Load();
}

template <class View> void SimTableOn<View>::Play(Amount money, GameRecord& record) {
    // A finished controller means the last game left the table, so a fresh one is built and loaded
    // before this game.
    if (flow_->Finished())
        Visit();
    BasicController<View>& flow = *flow_;
    GameState& s = game_.state;
    record = GameRecord{};
    record.moneyBefore = money;
    s.Money = money;

    flow.Start();
    // Start can end the visit at once when the money does not cover a payment.
    if (flow.Finished()) {
        // Refused: at the ante nothing has moved; at the minimum stake the ante is paid and kept.
        record.outcome = Outcome::Shortage;
        // A change in Money shows that the ante was taken, and therefore cards were dealt and are
        // recorded.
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

    flow.Bet(); // the preset minimum
    record.stake = s.BetMoney;
    // A bit is set for each player slot whose YakuCard is 0. For example, slots 1 and 3 outside
    // the hand give 0b01010, and the loop clicks slot 1 then slot 3, clearing the lowest set bit
    // each time.
    unsigned loose = 0; // the cards outside the hand, one bit per slot
    for (int slot = 0; slot < kSlots; ++slot)
        loose |= static_cast<unsigned>(s.YakuCard[kPlayerSide][slot] == 0) << slot;
    for (unsigned left = loose; left != 0; left &= left - 1)
        flow.CardClick(std::countr_zero(left));
    // With no card to exchange, the draw is taken through the Draw panel's call instead.
    if (loose != 0)
        flow.Draw();
    else
        flow.Call(Panel::Draw);

    record.drew = true;
    CopyCards(s, record.afterCards);
    std::memcpy(record.marks, s.CardUp, sizeof record.marks);
    CopyHands(s, record);
    SecondBet(record);
    record.moneyAfter = s.Money;
}

template <class View> void SimTableOn<View>::SecondBet(GameRecord& record) {
    BasicController<View>& flow = *flow_;
    const GameState& s = game_.state;
    const std::optional<Panel> shown = flow.VisiblePanel();
    // Any other panel at this point, or none, breaks the flow the policy relies on, so it throws.
    if (shown != Panel::SecondBet && shown != Panel::AnswerRaise)
        throw std::logic_error("the opponent's turn ended in no betting panel");
    const Panel panel = *shown;
    if (panel == Panel::AnswerRaise)
        record.raise = flow.RaiseMoney();

    const int code = s.HandCode[kPlayerSide];
    // Greedy raises with any hand code from 1 to 8 when the panel allows it, by the panel's preset
    // minimum. The stake text is parsed and multiplied by 10 to give yen, then rounded; a parsed
    // 1.5 records 15.
    if (policy_ == Policy::Greedy && code >= 1 && code <= 8 && flow.ActionEnabled(panel)) {
        const double yen = *ParseStake(flow.StakeText(panel)) * 10; // the panel's preset minimum
        record.playerRaise = static_cast<Amount>(std::nearbyint(yen));
        flow.PlayerRaise(panel);
    } else if (policy_ == Policy::Greedy && panel == Panel::AnswerRaise && code == 0) {
        flow.Fold();
        record.outcome = Outcome::Fold;
        return;
    } else {
        flow.Call(panel);
    }
    // The game's LastResult is cast directly, so its numbers must match those of Outcome.
    record.outcome = static_cast<Outcome>(s.LastResult);
}

template class SimTableOn<HeadlessScreen>;
template class SimTableOn<Screen>;

} // namespace varnok::sim
