#pragma once
// One seat at the real table, played by a fixed policy: the game's own controller on the headless
// screen, so the simulated games follow exactly the rules and flow the window uses.

#include "core/Game.h"
#include "sim/GameRecord.h"
#include "sim/Options.h"
#include "flow/Controller.h"
#include "flow/HeadlessScreen.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnok::sim {

// View is the screen type the flow is compiled for: the final HeadlessScreen, whose empty calls vanish,
// for the odds tool; Screen for a table of the caller's making.
template <class View> class SimTableOn {
public:
    // The table is loaded once here, and again only after a game ended in a shortage (which leaves
    // the table); so the "again" lines carry from game to game, as they do at one visit in the game.
    SimTableOn(Random& random, int opponent, Policy policy);
    // The same on a screen of the caller's making (one that checks every step, say).
    using ScreenMaker = std::function<std::unique_ptr<View>(GameState&)>;
    SimTableOn(Random& random, int opponent, Policy policy, const ScreenMaker& makeScreen);
    SimTableOn(const SimTableOn&) = delete;
    SimTableOn& operator=(const SimTableOn&) = delete;

    // One game from the Ready phase with the player's money set to `money` first.
    void Play(Amount money, GameRecord& record);

    const GameState& State() const { return game_.state; }

private:
    void Visit();
    void SecondBet(GameRecord& record);

    Game game_;
    std::unique_ptr<View> screen_;
    std::optional<BasicController<View>> flow_;
    Policy policy_;
};

extern template class SimTableOn<HeadlessScreen>;
extern template class SimTableOn<Screen>;
using SimTable = SimTableOn<HeadlessScreen>;

} // namespace varnok::sim
