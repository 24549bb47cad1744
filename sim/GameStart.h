#pragma once
// What every seat at the simulated table does alike around the player's choices: start a game with
// the player's money set, and note the cards and hands in its record.

#include "core/GameState.h"
#include "sim/GameRecord.h"

#include <cstring>

namespace varnok::sim {

inline void RecordCards(const GameState& s, Cards& cards) {
    std::memcpy(cards.rank, s.CardRank, sizeof cards.rank);
    std::memcpy(cards.suit, s.CardSuit, sizeof cards.suit);
}

inline void RecordHands(const GameState& s, GameRecord& record) {
    for (int side = 0; side < 2; ++side) {
        record.code[side] = s.HandCode[side];
        record.score[side] = s.HandScore[side];
    }
}

// Both sides have drawn: their cards, which of them were marked, and the hands they make now.
inline void RecordDraw(const GameState& s, GameRecord& record) {
    record.drew = true;
    RecordCards(s, record.afterCards);
    std::memcpy(record.marks, s.CardUp, sizeof record.marks);
    RecordHands(s, record);
}

// Starts a game from the Ready phase with the player's money set to `money`, the record cleared and
// then holding the dealt cards. False when the table refused the game for a shortage; the record is
// then complete: at the ante nothing has moved, at the minimum stake the ante is paid and kept.
template <class Flow> bool StartGame(Flow& flow, GameState& s, Amount money, GameRecord& record) {
    record = GameRecord{};
    record.moneyBefore = money;
    s.Money = money;

    flow.Start();
    record.ante = static_cast<Amount>(std::int64_t{money} - s.Money);
    if (flow.Finished()) {
        record.outcome = Outcome::Shortage;
        record.dealt = s.Money != money;
        if (record.dealt) {
            RecordCards(s, record.dealtCards);
            RecordHands(s, record);
        }
        record.moneyAfter = s.Money;
        return false;
    }
    RecordCards(s, record.dealtCards);
    record.dealt = true;
    return true;
}

} // namespace varnok::sim
