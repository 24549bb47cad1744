#include "coach/Coach.h"
#include "coach/CoachedPlay.h"
#include "coach/SightScreen.h"
#include "core/Dealing.h"
#include "core/HandEvaluation.h"
#include "flow/Controller.h"
#include "flow/StakeNumber.h"
#include "opponents/DrawStrategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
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

bool SameAdvice(const Advice& a, const Advice& b) {
    bool same = a.stake == b.stake && a.bestExchange == b.bestExchange && SameOdds(a.call, b.call) &&
                a.lose == b.lose && a.fold == b.fold;
    for (int m = 0; m < kExchanges; ++m)
        same = same && SameOdds(a.exchanges[m], b.exchanges[m]);
    return same;
}

// Guards advice that reads the hidden cards or how many of them the opponent exchanged (its row
// stays five backs): hidden hands its strategy exchanges differently, the same faces and raise seen.
TEST(CoachTest, SameAdviceWhateverTheHiddenCards) {
    const Card player[kSlots] = {{2, 1}, {2, 2}, {7, 4}, {9, 4}, {12, 1}};
    const Card hidden[][kSlots] = {
        {{1, 1}, {1, 2}, {7, 3}, {5, 4}, {6, 1}},    // a pair of aces
        {{3, 3}, {3, 2}, {10, 1}, {10, 4}, {4, 2}},  // two pair
        {{2, 3}, {8, 2}, {10, 2}, {11, 4}, {4, 3}},  // nothing, a jack high
        {{13, 1}, {13, 2}, {13, 3}, {5, 3}, {8, 1}}, // three kings
    };
    const Phase phases[] = {Phase::Bet, Phase::Draw, Phase::SecondBet, Phase::AnswerRaise};
    for (const int opponent : {0, 1, 2}) {
        // Faces each opponent can show: she shows her hand at every evaluation, they mostly keep still.
        const Face afterDeal = opponent == 0 ? Face{2, 1} : Face{1, 1};
        const Amount raise = opponent == 0 ? 90 : 110; // a first multiple at 900 yen
        std::vector<std::vector<Advice>> advice(std::size(phases));
        std::vector<int> exchanged;
        for (const auto& cards : hidden) {
            GameState s = Position(opponent, player, cards);
            s.Money = 900;
            s.TableMoney = 200;
            s.BetMoney = 100;
            Sight sight;
            sight.Face(afterDeal);
            sight.Panel(Panel::Bet, s);
            advice[0].push_back(Advise(*sight.Now(s), kTestPrecision));
            sight.Panel(Panel::Draw, s);
            advice[1].push_back(Advise(*sight.Now(s), kTestPrecision));
            // The opponent's own strategy marks (and exchanges) its cards, as at the table.
            ClockRandom script(7);
            Game game(script);
            game.state = s;
            (void)OpponentDraw(game);
            s = game.state;
            s.Money = 900;
            int marked = 0;
            for (int slot = 0; slot < kSlots; ++slot)
                marked += s.CardUp[kOpponentSide][slot];
            exchanged.push_back(marked);
            sight.Face(opponent == 0 ? Face{2, 1} : Face{1, 1});
            sight.Panel(Panel::SecondBet, s);
            advice[2].push_back(Advise(*sight.Now(s), kTestPrecision));
            sight.Panel(std::nullopt, s);
            sight.Face({1, 4});
            sight.Raise(raise);
            sight.Face({1, 1});
            s.Money -= raise;
            s.BetMoney += raise;
            sight.Panel(Panel::AnswerRaise, s);
            advice[3].push_back(Advise(*sight.Now(s), kTestPrecision));
        }
        ASSERT_GT(std::set<int>(exchanged.begin(), exchanged.end()).size(), 2u)
            << "opponent " << opponent << ": the hidden hands must be exchanged differently";
        for (std::size_t p = 0; p < std::size(phases); ++p) {
            const Advice& first = advice[p].front();
            EXPECT_GT(first.best.deals, 0) << "opponent " << opponent << " phase " << p;
            for (std::size_t h = 1; h < advice[p].size(); ++h)
                EXPECT_TRUE(SameAdvice(first, advice[p][h]))
                    << "opponent " << opponent << " phase " << p << " hidden hand " << h << " exchanged "
                    << exchanged[h] << " against " << exchanged[0];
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
    strong.sawAfterExchange = true;
    strong.afterExchange = {3, 3};
    const Advice a = Advise(strong, kTestPrecision);
    EXPECT_GT(a.call.win, 0.95);
    EXPECT_GT(a.RaiseYen(100), a.call.yen);
    EXPECT_EQ(Decide(strong, a).act, Act::Raise);

    // Nothing against Miruha's raise: she raises only on a hand, so the call loses and folding is best.
    Seen beaten = LaterSeen(0, nothing, {2, 1});
    beaten.phase = Phase::AnswerRaise;
    beaten.raise = 80;
    beaten.raiseFace = {1, 4};
    beaten.stake += 80;
    beaten.money -= 80;
    const Advice b = Advise(beaten, kTestPrecision);
    EXPECT_GT(b.call.deals, 0);
    EXPECT_EQ(b.call.win, 0);
    EXPECT_TRUE(b.canFold);
    EXPECT_EQ(Decide(beaten, b).act, Act::Fold);

    // With four kings at the draw the best exchange keeps them.
    Seen draw = LaterSeen(1, fourKings, {1, 1});
    draw.phase = Phase::Draw;
    const Advice c = Advise(draw, kTestPrecision);
    EXPECT_EQ(c.bestExchange & 0b01111u, 0u);
    EXPECT_GT(c.best.win, 0.9);

    // Betting with four kings: the whole money, since every yen staked gains (little: the later
    // raise would stake the rest anyway).
    Seen bet = draw;
    bet.phase = Phase::Bet;
    bet.stake = 0;
    const Advice d = Advise(bet, kTestPrecision);
    EXPECT_EQ(d.stake, 800);
    EXPECT_GT(d.perYen, 0);
}

// Guards the advised exchange showing below another one beside it (each judged on deals of its own):
// over dealt hands of every opponent, at the bet and the draw, every exchange rests on the same deals
// and none is worth more than the advised one; the same of a first answer. Guards too a first answer
// or a prediction on fresh deals that changes the advice on show, and a prediction that rests on the
// deals that chose (the best of them favoured by their luck).
TEST(CoachTest, AdviceIsTheBestOfWhatItShows) {
    constexpr Precision kPrecision{320, 1500, 1'000'000};
    constexpr Precision kChecked{320, 1500, 1'000'000, 200};
    ClockRandom random(29);
    for (int position = 0; position < 12; ++position) {
        Game game(random);
        game.state.Opponent = static_cast<Flag>(position % 3);
        DealCards(game);
        Card cards[kSlots];
        for (int slot = 0; slot < kSlots; ++slot)
            cards[slot] = {game.state.CardRank[kPlayerSide][slot], game.state.CardSuit[kPlayerSide][slot]};
        Seen seen = LaterSeen(position % 3, cards, position % 3 == 0 ? Face{3, 3} : Face{1, 1});
        for (const Phase phase : {Phase::Bet, Phase::Draw}) {
            seen.phase = phase;
            const Advice a = Advise(seen, kPrecision);
            for (int m = 0; m < kExchanges; ++m) {
                EXPECT_EQ(a.exchanges[m].deals, kPrecision.samples) << "position " << position;
                EXPECT_GE(a.best.yen, a.exchanges[m].yen) << "position " << position << " exchange " << m;
            }
            EXPECT_EQ(a.best.yen, a.exchanges[a.bestExchange].yen);
            EXPECT_TRUE(SameOdds(a.checked, a.best)) << "nothing stated again unasked";

            std::vector<Advice> first;
            const Advice b = Advise(seen, kChecked, nullptr, [&](const Advice& f) { first.push_back(f); });
            EXPECT_TRUE(SameAdvice(a, b)) << "position " << position;
            ASSERT_EQ(first.size(), 1u);
            for (int m = 0; m < kExchanges; ++m) {
                EXPECT_EQ(first[0].exchanges[m].deals, kPrecision.samples / kFirstShare);
                EXPECT_GE(first[0].best.yen, first[0].exchanges[m].yen) << "position " << position;
            }
            EXPECT_EQ(b.checked.deals, kChecked.check) << "the prediction rests on the deals that chose";
        }
        // After the opponent's turn: a first answer on a sixteenth of the agreeing deals of each half.
        seen.phase = Phase::SecondBet;
        std::vector<Advice> first;
        const Advice whole = Advise(seen, kPrecision, nullptr, [&](const Advice& f) { first.push_back(f); });
        EXPECT_TRUE(SameAdvice(whole, Advise(seen, kPrecision))) << "position " << position;
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(first[0].call.deals,
                  2 * static_cast<int>(std::ceil(std::ceil(kPrecision.later / 2.0) / kFirstShare)));
        EXPECT_EQ(whole.call.deals, kPrecision.later);
    }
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
    sight.Face({1, 2});
    sight.Raise(60);
    sight.Face({1, 1});
    sight.Panel(Panel::AnswerRaise, s);
    const Seen seen = *sight.Now(s);
    EXPECT_EQ(seen.phase, Phase::AnswerRaise);
    EXPECT_EQ(seen.afterDeal, (Face{3, 3}));
    EXPECT_FALSE(seen.sawAfterExchange);
    EXPECT_EQ(seen.raise, 60);
    EXPECT_EQ(seen.raiseFace, (Face{1, 2}));
    EXPECT_EQ(seen.ante, 20);
    sight.Panel(Panel::Ready, s);
    EXPECT_FALSE(sight.Now(s));
}

} // namespace
} // namespace varnok::coach
