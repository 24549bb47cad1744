#include "opponents/RaisePlan.h"

#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

struct RaiseCase {
    int opponent;
    Amount money;
    int own, player;  // hand codes
    int m, mOf;       // the multiplier drawn, as one of mOf
    int face, faceOf; // the face number drawn, as one of faceOf; faceOf 0: none drawn
    Amount amount;
    int eye, mouth;
};

// Guards the raise: strength by plain hand codes, the multiplier's range, the amount from the
// player's money (never below 10), the face and exactly the numbers drawn, in that order.
TEST(PlanRaise, AmountFaceAndNumbersDrawn) {
    const RaiseCase cases[] = {
        {0, 250, 9, 0, 1, 3, 0, 0, 20, 1, 4},  {0, 250, 9, 0, 2, 3, 0, 0, 40, 1, 4},
        {0, 250, 0, 8, 3, 3, 0, 0, 60, 1, 4},  {0, 99, 9, 9, 3, 3, 0, 0, 10, 1, 4},
        {2, 250, 5, 8, 1, 3, 1, 5, 30, 3, 4},  {2, 250, 5, 8, 2, 3, 2, 5, 60, 1, 2},
        {2, 250, 5, 8, 3, 3, 3, 5, 90, 1, 4},  {2, 250, 5, 8, 3, 3, 5, 5, 90, 1, 4},
        {2, 250, 5, 1, 1, 2, 1, 3, 30, 1, 2},  {2, 250, 5, 1, 2, 2, 2, 3, 60, 1, 4},
        {2, 250, 0, 0, 2, 2, 3, 3, 60, 1, 4},  {1, 79, 9, 9, 3, 3, 0, 0, 10, 1, 4},
        {1, 800, 9, 0, 2, 2, 1, 3, 200, 2, 2}, {1, 800, 9, 0, 1, 2, 2, 3, 100, 1, 4},
        {1, 800, 8, 8, 3, 3, 0, 0, 300, 1, 4}, {1, 800, 8, 9, 3, 3, 0, 0, 300, 1, 4},
        {0, 5, 9, 0, 2, 3, 0, 0, 10, 1, 4},    {0, 2147483647, 9, 0, 3, 3, 0, 0, 644245080, 1, 4},
        {1, 0, 9, 0, 2, 2, 3, 3, 10, 1, 4},
    };
    for (const RaiseCase& c : cases) {
        testing::ScriptedRandom random;
        random.OneOf(c.mOf, c.m);
        if (c.faceOf)
            random.OneOf(c.faceOf, c.face);
        Game game(random);
        game.state.Opponent = static_cast<Flag>(c.opponent);
        game.state.Money = c.money;
        game.state.HandCode[kOpponentSide] = static_cast<Flag>(c.own);
        game.state.HandCode[kPlayerSide] = static_cast<Flag>(c.player);
        const RaisePlan plan = PlanRaise(game);
        SCOPED_TRACE(::testing::Message() << "opponent " << c.opponent << " money " << c.money << " codes "
                                          << c.own << "/" << c.player << " m " << c.m);
        EXPECT_EQ(plan.amount, c.amount);
        EXPECT_EQ(plan.face.eye, c.eye);
        EXPECT_EQ(plan.face.mouth, c.mouth);
        EXPECT_EQ(random.left(), 0u);
    }
}

} // namespace
} // namespace varnok
