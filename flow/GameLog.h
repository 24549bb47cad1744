#pragma once
// Where the flow reports what ended: a game (showdown or fold) and a shortage that sent the player
// from the table. No widgets and no files here: a journal of play implements it.

#include "core/EndedGame.h"

namespace varnok {

class GameLog {
public:
    virtual ~GameLog() = default;
    virtual void GameEnded(const EndedGame& game) = 0;
    // The ante or the minimum stake could not be met; `after` is the money as the table was left.
    virtual void Shortage(int opponent, Amount before, Amount after) = 0;
};

} // namespace varnok
