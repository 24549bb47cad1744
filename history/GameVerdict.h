#pragma once
// One verdict of the coach's review of a game, in the journal's own words (no coach here).

#include "core/EndedGame.h"

namespace varnok::history {

// The coach's verdict on one choice of a game, as kept: what had been seen when it was made (never a
// hidden card), what was chosen and the yen it was worth, the coach's best choice and its yen.
struct GameVerdict {
    int phase = 0;         // 0 the stake, 1 the exchange, 2 the second bet, 3 the answer to a raise
    int act = 0;           // 0 stake, 1 exchange, 2 call, 3 raise, 4 fold
    Amount yen = 0;        // the stake or the raise
    unsigned exchange = 0; // the slots exchanged, one bit each
    double value = 0;      // the game's mean result with this choice, in yen
    int bestAct = 0;
    Amount bestYen = 0;
    unsigned bestExchange = 0;
    double bestValue = 0;
    // What was seen: the player's cards, money and stake, the opponent's raise and faces (eye * 10 +
    // mouth; -1 when not seen).
    Hand cards{};
    Amount money = 0;
    Amount stake = 0;
    Amount raise = 0;
    int faceAfterDeal = -1;
    int faceAfterExchange = -1;
    int raiseFace = -1;
};
} // namespace varnok::history
