#pragma once
// One seat at the real table, played by a fixed policy: the game's own controller on the headless
// screen, so the simulated games follow exactly the rules and flow the window uses.

#include "core/Game.h"
#include "sim/GameRecord.h"
#include "sim/Options.h"
#include "table/Controller.h"
#include "table/HeadlessScreen.h"

#include <optional>

namespace varnok::sim {

class SimTable {
public:
    // The table is loaded once here, and again only after a game ended in a shortage (which leaves
    // the table); so the "again" lines carry from game to game, as they do at one visit in the game.
    SimTable(Random& random, int opponent, Policy policy);
    SimTable(const SimTable&) = delete;
    SimTable& operator=(const SimTable&) = delete;

    // One game from the Ready phase with the player's money set to `money` first.
    void Play(Amount money, GameRecord& record);

    const GameState& State() const { return game_.state; }

private:
    void Visit();
    void SecondBet(GameRecord& record);

    Game game_;
    HeadlessScreen screen_;
    std::optional<HeadlessController> flow_;
    Policy policy_;
};

} // namespace varnok::sim
