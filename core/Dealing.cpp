#include "core/Dealing.h"

#include "core/HandEvaluation.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <initializer_list>

namespace varnok {
namespace {

struct Card {
    Flag rank;
    Flag suit;
};

Card DrawCard(Random& random) {
    const auto rank = static_cast<Flag>(OneOf(random, 13));
    const auto suit = static_cast<Flag>(OneOf(random, 4));
    assert(rank >= 1 && rank <= 13 && suit >= 1 && suit <= 4); // a source's numbers lie in [0, 1)
    return {rank, suit};
}

// The cards on the table as one bit each, so that a drawn card is checked against all of them at once.
// Rank 0..13 and suit 0..4 fit below bit 57; a never-dealt cell (0, 0) matches no drawn card.
std::uint64_t Bit(Flag rank, Flag suit) {
    return std::uint64_t{1} << ((rank * 4 + suit) & 63);
}

std::uint64_t Bit(Card card) {
    return Bit(card.rank, card.suit);
}

// The cells [from, to) of `side`.
std::uint64_t Cells(const GameState& s, int side, int from, int to) {
    std::uint64_t cells = 0;
    for (int slot = from; slot < to; ++slot)
        cells |= Bit(s.CardRank[side][slot], s.CardSuit[side][slot]);
    return cells;
}

void Store(GameState& s, int side, int slot, Card card) {
    s.CardRank[side][slot] = card.rank;
    s.CardSuit[side][slot] = card.suit;
}

// Draws until the card is none of `taken`. Inline: the deal and the exchange draw most of a game's numbers.
[[gnu::always_inline]] inline Card DrawFree(Random& random, std::uint64_t taken) {
    Card card;
    do {
        card = DrawCard(random);
    } while (taken & Bit(card));
    return card;
}

} // namespace

void DealCards(Game& game) {
    GameState& s = game.state;
    // Only this deal's cards count: the opponent's earlier slots, then all five of them and the
    // player's earlier slots.
    std::uint64_t taken = 0;
    for (const int side : {kOpponentSide, kPlayerSide}) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card card = DrawFree(game.random, taken);
            taken |= Bit(card);
            Store(s, side, slot, card);
            s.CardUp[side][slot] = 0;
        }
    }
    assert(std::popcount(taken) == 2 * kSlots); // no card is on the table twice
}

void ExchangeCards(Game& game, int side) {
    GameState& s = game.state;
    const int other = side == kOpponentSide ? kPlayerSide : kOpponentSide;
    const std::uint64_t others = Cells(s, other, 0, kSlots);
    std::uint64_t own[kSlots];
    unsigned marked = 0; // one bit per slot to replace, so that the loop visits only those
    for (int slot = 0; slot < kSlots; ++slot) {
        own[slot] = Bit(s.CardRank[side][slot], s.CardSuit[side][slot]);
        marked |= static_cast<unsigned>(s.CardUp[side][slot] == 1) << slot;
    }
    for (; marked != 0; marked &= marked - 1) {
        const int slot = std::countr_zero(marked);
        // Every other cell as it stands now: earlier slots hold their replacements, later ones the old
        // cards. The card being replaced and the ones discarded before are not compared with: a
        // discarded card may come back, even into the same slot.
        std::uint64_t taken = others;
        for (int cell = 0; cell < kSlots; ++cell)
            taken |= cell == slot ? 0 : own[cell];
        const Card card = DrawFree(game.random, taken);
        Store(s, side, slot, card);
        own[slot] = Bit(card);
    }
    EvaluateHand(s, side);
    if (game.afterExchange)
        game.afterExchange();
}

} // namespace varnok
