#include "core/Dealing.h"

#include "core/HandEvaluation.h"

namespace varnok {
namespace {

struct Card {
    Flag rank;
    Flag suit;
};

Card DrawCard(Random& random) {
    const auto rank = static_cast<Flag>(OneOf(random, 13));
    const auto suit = static_cast<Flag>(OneOf(random, 4));
    return {rank, suit};
}

// Whether `card` equals one of the cells [from, to) of `side`.
bool IsAmong(const GameState& s, int side, int from, int to, Card card) {
    for (int slot = from; slot < to; ++slot)
        if (s.CardRank[side][slot] == card.rank && s.CardSuit[side][slot] == card.suit)
            return true;
    return false;
}

void Store(GameState& s, int side, int slot, Card card) {
    s.CardRank[side][slot] = card.rank;
    s.CardSuit[side][slot] = card.suit;
}

} // namespace

void DealCards(Game& game) {
    GameState& s = game.state;
    for (int slot = 0; slot < kSlots; ++slot) {
        Card card;
        do {
            card = DrawCard(game.random);
        } while (IsAmong(s, kOpponentSide, 0, slot, card));
        Store(s, kOpponentSide, slot, card);
        s.CardUp[kOpponentSide][slot] = 0;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        Card card;
        do {
            card = DrawCard(game.random);
        } while (IsAmong(s, kOpponentSide, 0, kSlots, card) || IsAmong(s, kPlayerSide, 0, slot, card));
        Store(s, kPlayerSide, slot, card);
        s.CardUp[kPlayerSide][slot] = 0;
    }
}

void ExchangeCards(Game& game, int side) {
    GameState& s = game.state;
    const int other = side == kOpponentSide ? kPlayerSide : kOpponentSide;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (s.CardUp[side][slot] != 1)
            continue;
        // The card being replaced and the ones discarded before are not compared with: a discarded
        // card may come back, even into the same slot.
        Card card;
        do {
            card = DrawCard(game.random);
        } while (IsAmong(s, other, 0, kSlots, card) || IsAmong(s, side, 0, slot, card) ||
                 IsAmong(s, side, slot + 1, kSlots, card));
        Store(s, side, slot, card);
    }
    EvaluateHand(s, side);
    if (game.afterExchange)
        game.afterExchange();
}

} // namespace varnok
