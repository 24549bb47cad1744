#include "coach/Coach.h"
#include "coach/CoachedPlay.h"
#include "coach/SightScreen.h"
#include "core/HandEvaluation.h"
#include "flow/Controller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace varnok::coach {
namespace {

// The game's generator, counting what it hands out, so a test sees every number the game drew.
class TapeRandom final : public Random {
public:
    explicit TapeRandom(std::uint64_t seed) : inner_(seed) {}
    std::vector<double> tape;

private:
    double Refill() override {
        tape.push_back(inner_.Next());
        return tape.back();
    }
    ClockRandom inner_;
};

constexpr Precision kTestPrecision{200, 400, 400'000};

struct PlayedGame {
    std::vector<double> numbers;
    GameState end;
};

// One game through the real flow on a screen the coach watches; the coach's choices at every panel.
// With `ask`, the coach is also asked at every panel and its advice thrown away.
PlayedGame PlayCoached(std::uint64_t seed, int opponent, bool ask) {
    TapeRandom random(seed);
    Game game(random);
    game.state.Opponent = static_cast<Flag>(opponent);
    game.state.Money = 1000;
    SightScreen screen(game.state);
    Controller flow(game, screen);
    flow.Load();
    flow.Start();
    PlayCoached(
        flow, screen.sight(), game.state,
        [&](const Seen& seen) {
            if (ask)
                (void)Advise(seen, kTestPrecision);
            return Decide(seen, Advise(seen, kQuickPrecision));
        },
        [](const Decision&, Panel) {});
    EXPECT_EQ(flow.VisiblePanel(), Panel::Ready);
    return {random.tape, game.state};
}

TEST(CoachTest, AskingChangesNothingInTheGame) {
    for (const int opponent : {0, 1, 2}) {
        const PlayedGame plain = PlayCoached(77 + opponent, opponent, false);
        const PlayedGame asked = PlayCoached(77 + opponent, opponent, true);
        EXPECT_EQ(plain.numbers, asked.numbers) << "opponent " << opponent;
        EXPECT_EQ(plain.end.Money, asked.end.Money);
        EXPECT_EQ(0, std::memcmp(plain.end.CardRank, asked.end.CardRank, sizeof plain.end.CardRank));
        EXPECT_EQ(plain.end.LastResult, asked.end.LastResult);
    }
}

// A table state in which the player holds `player` and the opponent `opponentCards`.
GameState Position(int opponent, const Card (&player)[kSlots], const Card (&opponentCards)[kSlots]) {
    GameState s;
    s.Opponent = static_cast<Flag>(opponent);
    for (int slot = 0; slot < kSlots; ++slot) {
        s.CardRank[kPlayerSide][slot] = player[slot].rank;
        s.CardSuit[kPlayerSide][slot] = player[slot].suit;
        s.CardRank[kOpponentSide][slot] = opponentCards[slot].rank;
        s.CardSuit[kOpponentSide][slot] = opponentCards[slot].suit;
    }
    EvaluateHand(s, kOpponentSide);
    EvaluateHand(s, kPlayerSide);
    return s;
}

bool SameOdds(const Odds& a, const Odds& b) {
    return a.win == b.win && a.draw == b.draw && a.yen == b.yen && a.deals == b.deals;
}

TEST(CoachTest, SameAdviceWhateverTheHiddenCards) {
    const Card player[kSlots] = {{2, 1}, {2, 2}, {7, 3}, {9, 4}, {13, 1}};
    const Card hiddenA[kSlots] = {{1, 1}, {1, 2}, {1, 3}, {5, 4}, {6, 1}};
    const Card hiddenB[kSlots] = {{3, 3}, {8, 2}, {10, 1}, {11, 4}, {4, 2}};
    for (const int opponent : {0, 1, 2}) {
        std::vector<Advice> advice;
        for (const auto* hidden : {&hiddenA, &hiddenB}) {
            GameState s = Position(opponent, player, *hidden);
            s.Money = 900;
            s.TableMoney = 200;
            Sight sight;
            sight.Face({1, 1});
            sight.Panel(Panel::Bet, s);
            for (const Panel panel : {Panel::Bet, Panel::Draw}) {
                sight.Panel(panel, s);
                advice.push_back(Advise(*sight.Now(s), kTestPrecision));
            }
            s.CardUp[kOpponentSide][0] = 1; // the opponent exchanged one card and handed the turn back
            sight.Face({1, 1});
            sight.Panel(Panel::SecondBet, s);
            advice.push_back(Advise(*sight.Now(s), kTestPrecision));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const Advice& a = advice[i];
            const Advice& b = advice[i + 3];
            EXPECT_EQ(a.stake, b.stake);
            EXPECT_EQ(a.bestExchange, b.bestExchange);
            for (int m = 0; m < kExchanges; ++m)
                EXPECT_TRUE(SameOdds(a.exchanges[m], b.exchanges[m]))
                    << "opponent " << opponent << " exchange " << m;
            EXPECT_TRUE(SameOdds(a.call, b.call));
            EXPECT_EQ(a.lose, b.lose);
        }
    }
}

Seen LaterSeen(int opponent, const Card (&cards)[kSlots], Face afterDeal) {
    Seen seen;
    seen.phase = Phase::SecondBet;
    seen.opponent = opponent;
    seen.money = 800;
    seen.ante = 10 * (opponent == 0 ? 1 : opponent == 1 ? 5 : 10);
    seen.stake = 100;
    for (int slot = 0; slot < kSlots; ++slot)
        seen.dealt[slot] = seen.cards[slot] = cards[slot];
    seen.afterDeal = afterDeal;
    return seen;
}

TEST(CoachTest, KnownPositions) {
    const Card fourKings[kSlots] = {{13, 1}, {13, 2}, {13, 3}, {13, 4}, {7, 1}};
    const Card nothing[kSlots] = {{2, 1}, {5, 2}, {7, 3}, {8, 4}, {10, 1}};

    // Four kings against Miruha, who showed nothing and exchanged all five: nearly sure to win, so a
    // raise is worth more than a call.
    Seen strong = LaterSeen(0, fourKings, {3, 3});
    strong.exchanged = 5;
    strong.sawAfterExchange = true;
    strong.afterExchange = {3, 3};
    const Advice a = Advise(strong, kTestPrecision);
    EXPECT_GT(a.call.win, 0.95);
    EXPECT_GT(a.RaiseYen(100), a.call.yen);
    EXPECT_EQ(Decide(strong, a).act, Act::Raise);

    // Nothing against Miruha's raise: she raises only on a hand, so the call loses and folding is best.
    Seen beaten = LaterSeen(0, nothing, {2, 1});
    beaten.phase = Phase::AnswerRaise;
    beaten.exchanged = 3;
    beaten.raise = 80;
    beaten.raiseFace = {1, 4};
    beaten.stake += 80;
    beaten.money -= 80;
    const Advice b = Advise(beaten, kTestPrecision);
    EXPECT_GT(b.call.deals, 0);
    EXPECT_EQ(b.call.win, 0);
    EXPECT_TRUE(b.canFold);
    EXPECT_EQ(Decide(beaten, b).act, Act::Fold);

    // With four kings at the draw the best exchange keeps them, and the best two rest on more deals.
    Seen draw = LaterSeen(1, fourKings, {1, 1});
    draw.phase = Phase::Draw;
    const Advice c = Advise(draw, kTestPrecision);
    EXPECT_EQ(c.bestExchange & 0b01111u, 0u);
    EXPECT_GT(c.best.win, 0.9);
    EXPECT_EQ(c.best.deals, kTestPrecision.refined - kTestPrecision.samples);
    for (const Odds& o : c.exchanges)
        EXPECT_GE(o.deals, kTestPrecision.samples);

    // Betting with four kings: the whole money, since every yen staked gains (little: the later
    // raise would stake the rest anyway).
    Seen bet = draw;
    bet.phase = Phase::Bet;
    bet.stake = 0;
    const Advice d = Advise(bet, kTestPrecision);
    EXPECT_EQ(d.stake, 800);
    EXPECT_GT(d.perYen, 0);
}

TEST(CoachTest, CancelledAdviceSaysSo) {
    const Card cards[kSlots] = {{2, 1}, {5, 2}, {7, 3}, {8, 4}, {10, 1}};
    Seen seen = LaterSeen(2, cards, {1, 1});
    seen.phase = Phase::Draw;
    const std::atomic<bool> cancel{true};
    EXPECT_TRUE(Advise(seen, {}, &cancel).cancelled);
}

// The sight keeps each face at the moment it mattered, and a new deal forgets the last one.
TEST(CoachTest, SightKeepsTheFacesOfEachMoment) {
    const Card cards[kSlots] = {{2, 1}, {5, 2}, {7, 3}, {8, 4}, {10, 1}};
    GameState s = Position(2, cards, cards);
    s.TableMoney = 40;
    s.Money = 500;
    Sight sight;
    EXPECT_FALSE(sight.Now(s));
    sight.Face({3, 3});
    sight.Panel(Panel::Bet, s);
    sight.Face({1, 2}); // talking faces come and go
    sight.Panel(std::nullopt, s);
    sight.Face({2, 1});
    s.CardUp[kOpponentSide][1] = s.CardUp[kOpponentSide][3] = 1;
    sight.Face({1, 2});
    sight.Raise(60);
    sight.Face({1, 1});
    sight.Panel(Panel::AnswerRaise, s);
    const Seen seen = *sight.Now(s);
    EXPECT_EQ(seen.phase, Phase::AnswerRaise);
    EXPECT_EQ(seen.afterDeal, (Face{3, 3}));
    EXPECT_EQ(seen.exchanged, 2);
    EXPECT_FALSE(seen.sawAfterExchange);
    EXPECT_EQ(seen.raise, 60);
    EXPECT_EQ(seen.raiseFace, (Face{1, 2}));
    EXPECT_EQ(seen.ante, 20);
    sight.Panel(Panel::Ready, s);
    EXPECT_FALSE(sight.Now(s));
}

} // namespace
} // namespace varnok::coach
