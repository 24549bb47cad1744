#pragma once
// The one block of game data that every part of the program reads and writes by name.

#include <cstdint>
#include <limits>

namespace varnok {

using Flag = std::int16_t;   // 16-bit signed, as every count, code, flag, score and index of the game
using Amount = std::int32_t; // whole yen
using Counter = std::uint64_t;

inline constexpr int kOpponentSide = 0;
inline constexpr int kPlayerSide = 1;
inline constexpr int kSlots = 5;

// A side of the table, where the flow names one; its row in the state's arrays is `Row(side)`.
enum class Side : int { Opponent = kOpponentSide, Player = kPlayerSide };

constexpr int Row(Side side) {
    return static_cast<int>(side);
}

// How the last showdown ended (`LastResult`); a fold leaves it as it was.
enum class Outcome : Flag { None = 0, OpponentWon = 1, PlayerWon = 2, Draw = 3 };

// Lifetime counters never wrap: a counter at its maximum stays there.
inline void CountOne(Counter& counter) {
    if (counter != std::numeric_limits<Counter>::max())
        ++counter;
}

struct GameState {
    Amount Money = 0;
    Amount TableMoney = 0;
    Amount BetMoney = 0;
    Flag Opponent = 0;
    Flag CardRank[2][kSlots] = {}; // [side][slot], 1..13, 0 before the first deal
    Flag CardSuit[2][kSlots] = {}; // 1 spades, 2 hearts, 3 diamonds, 4 clubs
    Flag CardUp[2][kSlots] = {};   // 1 = to be replaced at the next exchange
    Flag HandCode[2] = {};         // 0 no hand, 1..9 (see HandNames.h)
    Flag HandScore[2] = {};
    Flag YakuCard[2][kSlots] = {}; // 1 = part of the recognised hand
    Flag SuitCount[5] = {};        // the opponent's cards per suit, index 1..4
    Outcome LastResult = Outcome::None;
    Counter WinCount[4] = {}; // index Opponent + 1
    Counter LostCount[4] = {};
    Counter DrawCount[4] = {};
    Counter YakuCount[10] = {}; // index = the player's hand code at a showdown
};

} // namespace varnok
