// What the flow tells its game log: every game that ends, once, with the money it moved, and every
// shortage; over many games played by a plain policy through the headless table.
#include "core/HandEvaluation.h"
#include "flow/Controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace varnok {
namespace {

struct Recorder final : GameLog {
    std::vector<EndedGame> games;
    int shortages = 0;
    Amount shortageMoney = 0;
    void GameEnded(const EndedGame& game) override { games.push_back(game); }
    void Shortage(int, Amount, Amount after) override {
        ++shortages;
        shortageMoney = after;
    }
};

bool SoundHand(const Hand& hand) {
    for (const Card c : hand)
        if (c.rank < 1 || c.rank > 13 || c.suit < 1 || c.suit > 4)
            return false;
    return true;
}

// Guards against a game reported twice or not at all, a hand the table did not show, money that
// does not add up (after − before is what the settlement says for each ending), or an exchange told
// by the hands: a discarded card may come back into its own slot, and CALL at the exchange keeps all
// five cards with the mark still set.
TEST(GameLog, EveryEndedGameIsReportedOnceWithItsMoney) {
    ClockRandom random(77);
    Game game(random);
    HeadlessScreen screen(game.state);
    Recorder log;
    std::optional<HeadlessController> flow;
    int started = 0, raises = 0, folds = 0, cameBack = 0;
    for (int i = 0; i < 3000; ++i) {
        if (!flow || flow->Finished()) {
            flow.reset();
            flow.emplace(game, screen);
            flow->SetLog(&log);
            flow->Load();
            if (game.state.Money < 300)
                game.state.Money = 5000;
            game.state.Opponent = static_cast<Flag>(i % 3);
        }
        const std::size_t before = log.games.size();
        const int shortagesBefore = log.shortages;
        flow->Start();
        if (flow->VisiblePanel() == Panel::Bet)
            flow->Bet();
        const bool keepAll = i % 7 == 0;
        if (flow->VisiblePanel() == Panel::Draw) {
            flow->CardClick(i % 5);
            if (keepAll)
                flow->Call(Panel::Draw);
            else
                flow->Draw();
        }
        if (flow->VisiblePanel() == Panel::AnswerRaise) {
            ++raises;
            if (raises % 2 == 0) {
                flow->Fold();
                ++folds;
            } else {
                flow->PlayerRaise(Panel::AnswerRaise);
                flow->Call(Panel::AnswerRaise); // when the money left allows no raise
            }
        } else if (flow->VisiblePanel() == Panel::SecondBet) {
            flow->Call(Panel::SecondBet);
        }
        const bool shortage = log.shortages != shortagesBefore;
        ASSERT_EQ(log.games.size(), before + (shortage ? 0 : 1)) << "game " << i;
        if (shortage) {
            EXPECT_EQ(log.shortageMoney, game.state.Money);
            continue;
        }
        ++started;
        const EndedGame& g = log.games.back();
        EXPECT_EQ(g.after, game.state.Money);
        EXPECT_TRUE(SoundHand(g.dealt));
        EXPECT_TRUE(SoundHand(g.hand));
        const auto slot = static_cast<std::size_t>(i % 5);
        EXPECT_EQ(g.exchanged, keepAll ? 0u : 1u << slot) << "game " << i;
        cameBack +=
            !keepAll && g.dealt[slot].rank == g.hand[slot].rank && g.dealt[slot].suit == g.hand[slot].suit;
        ASSERT_TRUE(g.shown); // a showdown or a fold turns the opponent's cards face up
        EXPECT_EQ(g.code, game.state.HandCode[kPlayerSide]);
        EXPECT_EQ(g.shownCode, game.state.HandCode[kOpponentSide]);
        const std::int64_t a = g.ante, s = std::int64_t{g.stake} + g.raise + g.playerRaise;
        const std::int64_t moved = std::int64_t{g.after} - g.before;
        switch (g.ending) {
        case Ending::PlayerWon:
            EXPECT_EQ(moved, a + s);
            break;
        case Ending::OpponentWon:
            EXPECT_EQ(moved, -(a + s));
            break;
        case Ending::Draw:
            EXPECT_EQ(moved, -a);
            break;
        case Ending::Fold:
            EXPECT_EQ(moved, -(a + s - g.raise));
            EXPECT_EQ(g.playerRaise, 0);
            break;
        }
    }
    EXPECT_GT(started, 2500);
    EXPECT_GT(folds, 50);
    EXPECT_GT(log.shortages, 0);
    EXPECT_GT(cameBack, 10) << "games whose discarded card came back into its slot";
}

} // namespace
} // namespace varnok
