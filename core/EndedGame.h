#pragma once
// One game that ended, as the table showed it: what a journal of play keeps. Hands are the cards in
// slot order and hand codes, never names, so that any language can show them.

#include "core/GameState.h"

#include <array>
#include <optional>

namespace varnok {

struct Card {
    Flag rank = 0; // 1..13
    Flag suit = 0; // 1..4
};
using Hand = std::array<Card, kSlots>;

// As the odds tool's trace numbers them.
enum class Ending : int { OpponentWon = 1, PlayerWon = 2, Draw = 3, Fold = 4 };

struct EndedGame {
    int opponent = 0;
    Hand dealt{}; // the player's hand as dealt, before the exchange
    int dealtCode = 0;
    Hand hand{}; // the player's hand at the end
    // The slots the player exchanged, one bit each: not read from the hands, as a discarded card may
    // come back into its own slot; CALL at the exchange leaves the marks but exchanges none.
    unsigned exchanged = 0;
    int code = 0;
    int score = 0;
    std::optional<Hand> shown; // the opponent's final hand, only when the table turned it face up
    int shownCode = 0;
    Amount ante = 0;
    Amount stake = 0;       // the player's first bet in yen
    Amount raise = 0;       // the opponent's raise, 0 if none
    Amount playerRaise = 0; // the player's raise, 0 if none
    Ending ending = Ending::Draw;
    Amount before = 0; // the player's money at START
    Amount after = 0;  // and when the game ended
};

inline Hand HandOf(const GameState& s, int side) {
    Hand hand{};
    for (int k = 0; k < kSlots; ++k)
        hand[static_cast<std::size_t>(k)] = {s.CardRank[side][k], s.CardSuit[side][k]};
    return hand;
}

} // namespace varnok
