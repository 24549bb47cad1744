#include "opponents/RaisePlan.h"

#include "opponents/Roster.h"

#include <cassert>
#include <cstdint>
#include <limits>

namespace varnok {
namespace {

// Whole (money / divisor), toward minus infinity.
std::int64_t WholeQuotient(std::int64_t money, std::int64_t divisor) {
    return money >= 0 ? money / divisor : -((-money + divisor - 1) / divisor);
}

} // namespace

RaisePlan PlanRaise(Game& game) {
    const GameState& s = game.state;
    const int opponent = s.Opponent;
    assert(opponent >= 0 && static_cast<std::size_t>(opponent) < kRoster.size());
    const int own = s.HandCode[kOpponentSide];
    // A plain comparison of hand codes: a player without a hand (code 0) always makes it weak.
    const bool strong = opponent != 0 && own != 0 && own <= s.HandCode[kPlayerSide];
    const int m = OneOf(game.random, opponent == 0 || strong ? 3 : 2);

    const std::int64_t divisor = kRoster[static_cast<std::size_t>(opponent)].raiseDivisor;
    std::int64_t amount = WholeQuotient(s.Money, divisor) * 10 * m;
    if (amount <= 0) // nothing to divide (or debt): the smallest raise
        amount = 10;

    assert(amount <= std::numeric_limits<Amount>::max()); // every divisor is above 30
    RaisePlan plan{static_cast<Amount>(amount), kAgape};
    if (opponent == 1 && !strong) {
        if (OneOf(game.random, 3) == 1)
            plan.face = kLaughing;
    } else if (opponent == 2 && strong) {
        const int r = OneOf(game.random, 5);
        if (r == 1)
            plan.face = kWary;
        else if (r == 2)
            plan.face = kTalking;
    } else if (opponent == 2) {
        if (OneOf(game.random, 3) == 1)
            plan.face = kTalking;
    }
    return plan;
}

} // namespace varnok
