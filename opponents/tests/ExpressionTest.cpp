#include "opponents/Expression.h"

#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace varnok {
namespace {

using testing::ScriptedRandom;

struct RecordingFace final : FaceView {
    std::vector<std::array<int, 3>> calls;
    void ShowFace(int opponent, Face face) override { calls.push_back({opponent, face.eye, face.mouth}); }
};

struct FaceCase {
    int opponent;
    int code;
    int r;   // the one of 5 drawn; 0 when no number may be drawn
    int eye; // 0: no face is shown
    int mouth;
};

// Guards the face that follows the cards: the face for each opponent and hand code, exactly one
// number drawn where the table draws one, none elsewhere, and no call where the face is kept.
TEST(UpdateExpression, FaceAndNumbersByOpponentAndHand) {
    std::vector<FaceCase> cases;
    for (int code = 0; code <= 9; ++code) {
        const bool none = code == 0, strong = code >= 1 && code <= 6;
        cases.push_back({0, code, 0, none ? 3 : 2, none ? 3 : 1});
        if (none) {
            cases.push_back({1, code, 1, 3, 3});
            for (int r = 2; r <= 5; ++r)
                cases.push_back({1, code, r, 1, 1});
            cases.push_back({2, code, 1, 2, 1});
            cases.push_back({2, code, 2, 3, 3});
            for (int r = 3; r <= 5; ++r)
                cases.push_back({2, code, r, 1, 1});
        } else if (strong) {
            cases.push_back({1, code, 0, 2, 1});
            cases.push_back({2, code, 1, 1, 1});
            cases.push_back({2, code, 2, 2, 1});
            for (int r = 3; r <= 5; ++r)
                cases.push_back({2, code, r, 3, 3});
        } else {
            cases.push_back({1, code, 0, 0, 0});
            cases.push_back({2, code, 0, 0, 0});
        }
    }
    cases.push_back({3, 0, 0, 0, 0});
    cases.push_back({-1, 5, 0, 0, 0});

    for (const FaceCase& c : cases) {
        ScriptedRandom random;
        if (c.r)
            random.OneOf(5, c.r);
        Game game(random);
        game.state.Opponent = static_cast<Flag>(c.opponent);
        game.state.HandCode[kOpponentSide] = static_cast<Flag>(c.code);
        game.state.HandCode[kPlayerSide] = 5; // the player's hand never matters
        RecordingFace face;
        UpdateExpression(game, face);
        SCOPED_TRACE(::testing::Message() << "opponent " << c.opponent << " code " << c.code << " r " << c.r);
        EXPECT_EQ(random.drawn(), c.r ? 1u : 0u);
        if (c.eye == 0) {
            EXPECT_TRUE(face.calls.empty());
        } else {
            ASSERT_EQ(face.calls.size(), 1u);
            EXPECT_EQ(face.calls[0], (std::array<int, 3>{c.opponent, c.eye, c.mouth}));
        }
    }
}

} // namespace
} // namespace varnok
