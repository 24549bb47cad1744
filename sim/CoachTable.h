#pragma once
// One seat at the real table played by the coach: the game's controller on a screen that shows the
// coach what the player would see, and at every panel the coach's choice.

#include "coach/Coach.h"
#include "coach/SightScreen.h"
#include "core/Game.h"
#include "flow/Controller.h"
#include "sim/GameRecord.h"

#include <functional>
#include <optional>

namespace varnok::sim {

class CoachTable {
public:
    // Told of every choice (a fold is not told): the chance to win that the coach showed for it, on the
    // deals that chose it, and the chance it predicts for it from fresh deals (see Precision::check).
    using OnDecision = std::function<void(double shownWin, double predictedWin)>;

    CoachTable(Random& random, int opponent, const coach::Precision& precision);
    CoachTable(const CoachTable&) = delete;
    CoachTable& operator=(const CoachTable&) = delete;

    void Play(Amount money, GameRecord& record, const OnDecision& onDecision = {});

private:
    void Visit();

    Game game_;
    coach::SightScreen screen_;
    std::optional<Controller> flow_;
    coach::Precision precision_;
};

} // namespace varnok::sim
