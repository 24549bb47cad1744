#pragma once
// What one simulated game left behind: enough to count it, to trace it and to check its money.

#include "core/GameState.h"

#include <cstdint>

namespace varnok::sim {

// 1..3 are the showdown's own codes (LastResult), taken over by number; the tool's trace adds the
// games that end without one.
enum class Outcome : std::uint8_t { OpponentWon = 1, PlayerWon = 2, Draw = 3, Fold = 4, Shortage = 5 };
static_assert(static_cast<int>(Outcome::OpponentWon) == static_cast<int>(varnok::Outcome::OpponentWon) &&
              static_cast<int>(Outcome::PlayerWon) == static_cast<int>(varnok::Outcome::PlayerWon) &&
              static_cast<int>(Outcome::Draw) == static_cast<int>(varnok::Outcome::Draw));

struct Cards {
    Flag rank[2][kSlots];
    Flag suit[2][kSlots];
};

struct GameRecord {
    Amount moneyBefore;
    Amount moneyAfter;
    Outcome outcome;
    bool dealt; // false after an ante shortage
    bool drew;  // both sides had their draw: false after any shortage
    Cards dealtCards;
    Cards afterCards; // after both draws
    Flag marks[2][kSlots];
    Flag code[2]; // the last evaluation: after the draws, or of the dealt cards at a stake shortage
    Flag score[2];
    Amount raise;       // the opponent's raise in yen, 0 if none
    Amount stake;       // the player's first bet in yen
    Amount playerRaise; // the player's raise in yen, 0 if none
    Amount ante;        // what the player paid as the ante, 0 if none
};

// Whether the game moved exactly the money its payments say: the player gets back the whole table
// on a win, the stake on a draw, the opponent's raise on a fold, and nothing else. A game whose win
// was cut at the top of the money's range fails this.
inline bool Conserved(const GameRecord& r) {
    const std::int64_t paid = std::int64_t{r.ante} + r.stake + r.raise + r.playerRaise;
    std::int64_t expected = r.moneyBefore;
    switch (r.outcome) {
    case Outcome::Shortage:
        expected -= r.ante;
        break;
    case Outcome::Fold:
        expected -= std::int64_t{r.ante} + r.stake;
        break;
    case Outcome::Draw:
        expected -= r.ante;
        break;
    case Outcome::OpponentWon:
        expected -= paid;
        break;
    case Outcome::PlayerWon:
        expected += paid;
        break;
    }
    return expected == r.moneyAfter;
}

} // namespace varnok::sim
