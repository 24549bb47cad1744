#include "coach/Review.h"
#include "coach/CoachedPlay.h"
#include "flow/Controller.h"
#include "flow/GameLog.h"
#include "flow/HeadlessScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace varnok::coach {
namespace {

constexpr Precision kReviewPrecision{200, 400, 400'000};

// A quiet table whose flow the review watches, as the table window lets it watch.
class ReviewScreen final : public QuietScreen {
public:
    explicit ReviewScreen(GameState& state) : QuietScreen(state), watch(state), sight(state) {}
    void ShowFace(int, varnok::Face face) override {
        watch.Face(face);
        sight.Face(face);
    }
    void ShowMsg(const Line& line) override {
        watch.Said(line);
        sight.Said(line);
    }
    void ShowPanel(varnok::Panel panel, const Line&) override {
        watch.Panel(panel);
        sight.Panel(panel);
    }
    void HidePanels() override {
        watch.Panel(std::nullopt);
        sight.Panel(std::nullopt);
    }
    ReviewWatch watch;
    SightWatch sight; // what the player's policy decides from
};

struct EndedLog final : GameLog {
    std::vector<EndedGame> games;
    void GameEnded(const EndedGame& game) override { games.push_back(game); }
    void Shortage(int, Amount, Amount) override {}
};

using Policy = std::function<Decision(const Seen&, const Advice&)>;

struct Step {
    Seen seen;
    Decision made;
};

// Plays one game by `policy`, then checks the review of it against the coach's advice at each step.
// Returns the acts judged, one bit per act.
unsigned PlayAndReview(std::uint64_t seed, int opponent, const Policy& policy, bool coachPlays) {
    unsigned acts = 0;
    ClockRandom random(seed);
    Game game(random);
    game.state.Opponent = static_cast<Flag>(opponent);
    game.state.Money = 1000;
    ReviewScreen screen(game.state);
    EndedLog log;
    Controller flow(game, screen);
    flow.SetLog(&log);
    flow.Load();
    flow.Start();
    std::vector<Step> steps;
    Seen asked;
    PlayCoached(
        flow, screen.sight.sight(), game.state,
        [&](const Seen& seen) {
            asked = seen;
            return policy(seen, Advise(seen, kReviewPrecision));
        },
        [&](const Decision& d, Panel) {
            steps.push_back({asked, d});
        });
    EXPECT_EQ(log.games.size(), 1u);
    if (log.games.size() != 1)
        return acts;

    const std::vector<Verdict> verdicts = Review(screen.watch.Ended(log.games[0]), kReviewPrecision);
    EXPECT_EQ(verdicts.size(), steps.size());
    if (verdicts.size() != steps.size())
        return acts;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "step " << k);
        const Verdict& v = verdicts[k];
        const Step& step = steps[k];
        acts |= 1u << static_cast<int>(v.chosen.act);
        // What the player had seen at that panel, no more and no less.
        EXPECT_EQ(SeedOf(v.seen), SeedOf(step.seen));
        EXPECT_EQ(v.chosen.act, step.made.act);
        EXPECT_EQ(v.chosen.exchange, step.made.act == Act::Exchange ? step.made.exchange : 0u);
        if (step.made.act == Act::Bet || step.made.act == Act::Raise) {
            EXPECT_EQ(v.chosen.yen, step.made.yen);
        }
        // Its figures are the coach's own advice at that moment.
        const Advice advice = Advise(step.seen, kReviewPrecision);
        const Decision best = Decide(step.seen, advice);
        EXPECT_EQ(v.best.act, best.act);
        EXPECT_EQ(v.best.exchange, best.exchange);
        EXPECT_DOUBLE_EQ(v.bestYen, YenOf(step.seen, advice, best));
        EXPECT_DOUBLE_EQ(v.chosenYen, YenOf(step.seen, advice, step.made));
        EXPECT_LE(v.chosenYen, v.bestYen + 1e-9);
        if (coachPlays) {
            EXPECT_EQ(v.GivenAway(), 0.0);
        }
    }
    // A second report of the same game finds nothing more to judge.
    EXPECT_TRUE(screen.watch.Ended(log.games[0]).empty());
    return acts;
}

TEST(ReviewTest, EachChoiceIsJudgedAgainstTheCoachsAdviceThen) {
    const Policy coach = [](const Seen& seen, const Advice& advice) { return Decide(seen, advice); };
    // Keeps every card and calls whatever comes.
    const Policy keepAndCall = [](const Seen& seen, const Advice& advice) {
        if (seen.phase == Phase::Bet)
            return Decide(seen, advice);
        if (seen.phase == Phase::Draw)
            return Decision{Act::Exchange, 0, 0};
        return Decision{Act::Call, 0, 0};
    };
    // Exchanges the first and last card, folds to a raise and raises the least otherwise.
    const Policy restless = [](const Seen& seen, const Advice& advice) {
        if (seen.phase == Phase::Bet)
            return Decide(seen, advice);
        if (seen.phase == Phase::Draw)
            return Decision{Act::Exchange, 0, 0b10001};
        if (seen.phase == Phase::AnswerRaise)
            return Decision{Act::Fold, 0, 0};
        return LargestRaise(seen.money, Room(seen)) >= 10 ? Decision{Act::Raise, 10, 0}
                                                          : Decision{Act::Call, 0, 0};
    };
    const struct {
        const char* name;
        const Policy* policy;
        bool coachPlays;
    } policies[] = {
        {"coach", &coach, true}, {"keep and call", &keepAndCall, false}, {"restless", &restless, false}};
    unsigned acts = 0;
    for (const auto& p : policies)
        for (int opponent = 0; opponent < 3; ++opponent)
            for (std::uint64_t seed : {11u, 12u, 13u}) {
                SCOPED_TRACE(::testing::Message()
                             << p.name << ", opponent " << opponent << ", seed " << seed);
                acts |= PlayAndReview(seed * 31 + static_cast<std::uint64_t>(opponent), opponent, *p.policy,
                                      p.coachPlays);
            }
    EXPECT_EQ(acts, 0b11111u) << "every kind of choice (stake, exchange, call, raise, fold) was judged";
}

} // namespace
} // namespace varnok::coach
