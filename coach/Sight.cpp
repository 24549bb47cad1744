/*
 * Turns what the table shows into a Seen. Panel records each panel, and on a Bet panel starts
 * afresh from the deal. Raise stamps the raise with the face then on show. Now copies the kept
 * sight and adds what changes while a panel is up: the phase, money, stake and current cards.
 * Faces must reach the Sight before the panel or raise they belong to.
 */
#include "coach/Sight.h"

namespace varnok::coach {

std::optional<Phase> PhaseOfPanel(std::optional<Panel> panel) {
    if (!panel)
        return std::nullopt;
    switch (*panel) {
    case Panel::Bet:
        return Phase::Bet;
    case Panel::Draw:
        return Phase::Draw;
    case Panel::SecondBet:
        return Phase::SecondBet;
    case Panel::AnswerRaise:
        return Phase::AnswerRaise;
    case Panel::Ready:
        break;
    }
    return std::nullopt;
}

void Sight::Raise(Amount amount) {
    seen_.raise = amount;
    seen_.raiseFace = face_;
}

void Sight::Panel(std::optional<varnok::Panel> panel, const GameState& s) {
    panel_ = panel;
    if (panel == varnok::Panel::Bet) { // a fresh deal: the cards and the face the first bet is made on
        seen_ = Seen{};
        seen_.opponent = s.Opponent;
        // Half the table money, e.g. 40 on the table gives an ante of 20.
        seen_.ante = s.TableMoney / 2;
        for (int slot = 0; slot < kSlots; ++slot)
            seen_.dealt[slot] = {s.CardRank[kPlayerSide][slot], s.CardSuit[kPlayerSide][slot]};
        seen_.afterDeal = face_;
    } else if (panel == varnok::Panel::SecondBet || panel == varnok::Panel::AnswerRaise) {
        // At AnswerRaise the face after the exchange was not seen, so it stays false and
        // afterExchange is left as it was.
        seen_.sawAfterExchange = panel == varnok::Panel::SecondBet;
        if (panel == varnok::Panel::SecondBet) {
            seen_.afterExchange = face_;
            // A SecondBet panel means no raise came, so any raise kept from before is cleared.
            seen_.raise = 0;
        }
    }
}

std::optional<Seen> Sight::Now(const GameState& s) const {
    const std::optional<Phase> phase = PhaseOfPanel(panel_);
    if (!phase)
        return std::nullopt;
    // Fields that can change during a phase are read from `s` at each call, not kept in seen_.
    Seen seen = seen_;
    seen.phase = *phase;
    seen.money = s.Money;
    seen.stake = s.BetMoney;
    for (int slot = 0; slot < kSlots; ++slot)
        seen.cards[slot] = {s.CardRank[kPlayerSide][slot], s.CardSuit[kPlayerSide][slot]};
    return seen;
}

} // namespace varnok::coach
