/*
 * Tests the three draw strategies against a scripted random source. Every card a strategy marks is
 * scripted to come back as it was, so the hand keeps its code, and only the marks, the single
 * exchange and the count of numbers drawn are checked. A second table scripts each possible
 * decision number in turn and checks the outcome it gives on the hand left after the exchange.
 * Three plain tests cover opponent 0 drawing nothing without a hand, deciding on the drawn hand,
 * and an index past the last opponent.
 */
#include "opponents/DrawStrategy.h"

#include "core/HandEvaluation.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>

namespace varnok {
namespace {

using testing::CardSpec;
using testing::ScriptedRandom;

// The player's cards never matter to a strategy; these share no card with any opponent hand below.
void SetPlayer(GameState& s) {
    testing::SetHand(s, kPlayerSide, {{8, 3}, {9, 2}, {10, 4}, {12, 3}, {6, 3}});
}

// One row of the mark table: the opponent index, its five cards as rank and suit, and the CardUp
// value expected in each slot, where 1 means given up.
struct MarkCase {
    const char* what;
    int opponent;
    std::array<CardSpec, 5> hand;
    std::array<int, 5> marks;
};

// Lets gtest print a failing row by its description instead of its bytes.
std::ostream& operator<<(std::ostream& out, const MarkCase& c) {
    return out << c.what;
}

// Scripts every marked card of `hand` to come straight back (a card being replaced may return), so
// the exchange leaves the hand as it was. Returns how many cards that is.
std::size_t ScriptMarkedCardsBack(ScriptedRandom& random, const std::array<CardSpec, 5>& hand,
                                  const std::array<int, 5>& marks) {
    std::size_t marked = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (marks[slot]) {
            // The card comes back as the marked slot's own rank and suit; each such card costs two
            // numbers, as the draw counts below take it.
            random.Card(hand[slot].rank, hand[slot].suit);
            ++marked;
        }
    }
    return marked;
}

class MarkTest : public ::testing::TestWithParam<MarkCase> {};

// Guards which cards each strategy gives up: the order of its tests, what each test marks, and that
// the exchange runs once. Every marked card is scripted to come straight back (a card being replaced
// may return), so the hand is unchanged and only the decision's number follows.
TEST_P(MarkTest, MarksExactlyTheseCards) {
    const MarkCase& c = GetParam();
    ScriptedRandom random;
    // The game draws from the scripted source, so every card and number is fixed in advance.
    Game game(random);
    GameState& s = game.state;
    s.Opponent = static_cast<Flag>(c.opponent);
    SetPlayer(s);
    testing::SetHand(s, kOpponentSide, {c.hand[0], c.hand[1], c.hand[2], c.hand[3], c.hand[4]});
    const std::size_t marked = ScriptMarkedCardsBack(random, c.hand, c.marks);
    EvaluateHand(s, kOpponentSide);
    // Index 0 is read as the opponent's side wherever these tests look at the state.
    const int code = s.HandCode[0];
    // Scripted after the cards, so it is the last number, the one the decision draws; opponent 0
    // without a hand leaves it unused.
    random.Add(0.99); // the decision: a one of n that is never 1
    int exchanges = 0;
    // Counts calls to the exchange hook; a strategy must exchange exactly once.
    game.afterExchange = [&] { ++exchanges; };

    OpponentDraw(game);

    for (int slot = 0; slot < kSlots; ++slot)
        EXPECT_EQ(s.CardUp[0][slot], c.marks[slot]) << "slot " << slot;
    EXPECT_EQ(exchanges, 1);
    // An unchanged code shows that every marked card came back.
    EXPECT_EQ(s.HandCode[0], code);
    const bool decides = !(c.opponent == 0 && code == 0); // she never raises without a hand
    // Two numbers per returned card plus the decision's one: four of wanpaku marks one card, so 2
    // + 1 = 3.
    EXPECT_EQ(random.drawn(), 2 * marked + (decides ? 1u : 0u));
}

// Rows follow each strategy's order of checks. For example, opponent 1 with A 2 3 7 8 holds only
// three of wanpaku, which needs four, and has no other near miss or four-flush, so only the ace is
// kept.
INSTANTIATE_TEST_SUITE_P(
    Strategies, MarkTest,
    ::testing::Values(
        MarkCase{
            "0: no hand exchanges all five", 0, {{{2, 1}, {5, 2}, {7, 3}, {9, 4}, {11, 1}}}, {1, 1, 1, 1, 1}},
        MarkCase{
            "0: one pair keeps the pair", 0, {{{7, 1}, {3, 3}, {7, 2}, {9, 4}, {12, 1}}}, {0, 1, 0, 1, 1}},
        MarkCase{"0: a flush stays whole", 0, {{{2, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}}}, {0, 0, 0, 0, 0}},
        MarkCase{"0: a special hand keeps its four",
                 0,
                 {{{4, 1}, {6, 2}, {9, 3}, {12, 4}, {10, 1}}},
                 {0, 0, 0, 0, 1}},
        MarkCase{"0: wanpaku stays whole", 0, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 1}}}, {0, 0, 0, 0, 0}},
        MarkCase{"1: four of wanpaku: only the eight goes",
                 1,
                 {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 1}}},
                 {0, 0, 0, 0, 1}},
        MarkCase{"1: three of wanpaku is no near miss: the ace is kept",
                 1,
                 {{{1, 1}, {2, 2}, {3, 3}, {7, 4}, {8, 1}}},
                 {0, 1, 1, 1, 1}},
        MarkCase{"1: three of touzai", 1, {{{1, 1}, {13, 2}, {11, 3}, {7, 4}, {8, 1}}}, {0, 0, 0, 1, 1}},
        MarkCase{"1: three of girls", 1, {{{4, 1}, {6, 2}, {9, 3}, {7, 4}, {8, 1}}}, {0, 0, 0, 1, 1}},
        MarkCase{"1: three of osananajimi", 1, {{{13, 1}, {6, 2}, {12, 3}, {7, 4}, {8, 1}}}, {0, 0, 0, 1, 1}},
        MarkCase{"1: a near miss comes before the four-flush",
                 1,
                 {{{1, 1}, {13, 1}, {11, 1}, {7, 1}, {8, 2}}},
                 {0, 0, 0, 1, 1}},
        MarkCase{"1: four-flush", 1, {{{2, 1}, {5, 1}, {7, 1}, {8, 1}, {10, 3}}}, {0, 0, 0, 0, 1}},
        MarkCase{"1: no high card of A K Q J keeps all",
                 1,
                 {{{2, 1}, {3, 2}, {5, 3}, {7, 4}, {10, 1}}},
                 {0, 0, 0, 0, 0}},
        MarkCase{"1: high card king in the lowest slot",
                 1,
                 {{{2, 1}, {13, 2}, {5, 3}, {7, 4}, {10, 1}}},
                 {1, 0, 1, 1, 1}},
        MarkCase{"1: A A 7 3 2 keeps only the first ace",
                 1,
                 {{{1, 1}, {1, 2}, {7, 3}, {3, 4}, {2, 1}}},
                 {0, 1, 1, 1, 1}},
        MarkCase{"1: 7 7 K 3 2 gives up the pair for the king",
                 1,
                 {{{7, 1}, {7, 2}, {13, 3}, {3, 4}, {2, 1}}},
                 {1, 1, 0, 1, 1}},
        MarkCase{
            "1: 3 3 8 7 2 keeps all five", 1, {{{3, 1}, {3, 2}, {8, 1}, {7, 4}, {2, 1}}}, {0, 0, 0, 0, 0}},
        MarkCase{
            "1: no four-flush with a hand", 1, {{{5, 1}, {5, 3}, {8, 1}, {9, 1}, {2, 1}}}, {0, 0, 0, 0, 0}},
        MarkCase{"1: the K Q J 2 3 flush is kept",
                 1,
                 {{{13, 2}, {12, 2}, {11, 2}, {2, 2}, {3, 2}}},
                 {0, 0, 0, 0, 0}},
        MarkCase{"1: two pair gives up the loose card",
                 1,
                 {{{6, 1}, {6, 2}, {7, 3}, {2, 4}, {7, 1}}},
                 {0, 0, 0, 1, 0}},
        MarkCase{"2: osananajimi with an ace chases touzai",
                 2,
                 {{{13, 1}, {12, 2}, {11, 3}, {6, 4}, {1, 1}}},
                 {0, 1, 0, 1, 0}},
        MarkCase{"2: touzai with a queen chases osananajimi",
                 2,
                 {{{13, 1}, {1, 2}, {11, 3}, {5, 4}, {12, 1}}},
                 {0, 1, 0, 1, 0}},
        MarkCase{"2: gives up the K Q J 2 3 flush",
                 2,
                 {{{13, 2}, {12, 2}, {11, 2}, {2, 2}, {3, 2}}},
                 {0, 0, 0, 1, 1}},
        MarkCase{"2: near misses count ranks: both kings kept",
                 2,
                 {{{13, 1}, {13, 2}, {1, 3}, {11, 4}, {7, 1}}},
                 {0, 0, 0, 0, 1}},
        MarkCase{"2: never chases wanpaku", 2, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 1}}}, {0, 1, 1, 1, 1}},
        MarkCase{"2: ten is a high card", 2, {{{2, 1}, {3, 2}, {5, 3}, {7, 4}, {10, 1}}}, {1, 1, 1, 1, 0}},
        MarkCase{"2: four-flush", 2, {{{2, 1}, {5, 1}, {7, 1}, {8, 1}, {10, 3}}}, {0, 0, 0, 0, 1}},
        MarkCase{
            "2: nothing to keep keeps all", 2, {{{2, 1}, {3, 2}, {5, 3}, {7, 4}, {8, 1}}}, {0, 0, 0, 0, 0}},
        MarkCase{
            "2: one pair keeps the ten", 2, {{{5, 1}, {5, 2}, {10, 3}, {7, 4}, {2, 1}}}, {1, 1, 0, 1, 1}},
        MarkCase{
            "2: 3 3 8 7 2 keeps all five", 2, {{{3, 1}, {3, 2}, {8, 1}, {7, 4}, {2, 1}}}, {0, 0, 0, 0, 0}},
        MarkCase{"2: three of a kind gives up the loose cards",
                 2,
                 {{{7, 1}, {2, 2}, {7, 3}, {7, 4}, {3, 1}}},
                 {0, 1, 0, 0, 1}}));

// One row of the decision table: the hand, the cards its strategy marks, the code and score the
// hand must evaluate to, and the outcome expected for each decision number.
struct DecisionCase {
    const char* what;
    int opponent;
    std::array<CardSpec, 5> hand;
    std::array<int, 5> marks; // each marked card is scripted to come back
    // Checked before the draw, so a row whose hand evaluates otherwise fails at once rather than
    // testing the wrong branch.
    int code;
    int score;
    std::array<TurnEnd, 5> byNumber; // the outcome for one of n = 1..n
    int n;                           // 0: no number is drawn
};

std::ostream& operator<<(std::ostream& out, const DecisionCase& c) {
    return out << c.what;
}

class DecisionTest : public ::testing::TestWithParam<DecisionCase> {};

// Short names so each row's outcomes fit on one line.
constexpr TurnEnd R = TurnEnd::Raise;
constexpr TurnEnd B = TurnEnd::HandBack;

// Guards the end of each opponent's turn: which one of n is drawn, after the exchange, on the new
// hand, and which outcome each number gives.
TEST_P(DecisionTest, RaiseOrHandBack) {
    const DecisionCase& c = GetParam();
    // One fresh game per number, since each run consumes its script; with n of 0 it runs once and
    // scripts no decision.
    for (int r = 1; r <= (c.n == 0 ? 1 : c.n); ++r) {
        ScriptedRandom random;
        Game game(random);
        GameState& s = game.state;
        s.Opponent = static_cast<Flag>(c.opponent);
        SetPlayer(s);
        testing::SetHand(s, kOpponentSide, {c.hand[0], c.hand[1], c.hand[2], c.hand[3], c.hand[4]});
        EvaluateHand(s, kOpponentSide);
        ASSERT_EQ(s.HandCode[0], c.code);
        ASSERT_EQ(s.HandScore[0], c.score);
        const std::size_t marked = ScriptMarkedCardsBack(random, c.hand, c.marks);
        if (c.n > 0)
            random.OneOf(c.n, r);
        EXPECT_EQ(OpponentDraw(game), c.byNumber[r - 1]) << "r = " << r;
        // Nothing scripted is left over: every returned card and the decision number were drawn.
        EXPECT_EQ(random.left(), 0u);
        EXPECT_EQ(random.drawn(), 2 * marked + (c.n > 0 ? 1u : 0u));
    }
}

// Opponent 2 with J J 2 3 7 finds no near miss, so the pair branch keeps the first jack and gives
// up the other four. They come back, the score stays 17 and a 1 raises; with 10 10 the score is 18
// and a 1 hands back.
INSTANTIATE_TEST_SUITE_P(
    Strategies, DecisionTest,
    ::testing::Values(
        DecisionCase{"0 with a hand: one in five",
                     0,
                     {{{2, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}}},
                     {},
                     6,
                     82,
                     {R, B, B, B, B},
                     5},
        DecisionCase{"1 without a hand: one in three raises",
                     1,
                     {{{2, 1}, {3, 2}, {5, 3}, {7, 4}, {10, 1}}},
                     {},
                     0,
                     0,
                     {R, B, B},
                     3},
        DecisionCase{"1 with a hand: one in three hands back",
                     1,
                     {{{3, 1}, {3, 2}, {8, 1}, {7, 4}, {2, 1}}},
                     {},
                     9,
                     10,
                     {B, R, R},
                     3},
        DecisionCase{"2 without a hand: one in five",
                     2,
                     {{{2, 1}, {3, 2}, {5, 3}, {7, 4}, {8, 1}}},
                     {},
                     0,
                     0,
                     {R, B, B, B, B},
                     5},
        DecisionCase{"2 with a pair scoring 17: low",
                     2,
                     {{{11, 3}, {11, 4}, {2, 1}, {3, 2}, {7, 1}}},
                     {0, 1, 1, 1, 1},
                     9,
                     17,
                     {R, B, B},
                     3},
        DecisionCase{"2 with a pair scoring 18: high",
                     2,
                     {{{10, 1}, {10, 2}, {2, 3}, {3, 4}, {7, 1}}},
                     {0, 1, 1, 1, 1},
                     9,
                     18,
                     {B, R, R},
                     3},
        DecisionCase{
            "2 with a flush", 2, {{{2, 1}, {5, 1}, {7, 1}, {9, 1}, {8, 1}}}, {}, 6, 82, {B, R, R}, 3}));

// Guards that opponent 0 without a hand after the draw hands back without drawing a number.
TEST(OpponentDraw0, NoHandAfterTheDrawNeverRaises) {
    ScriptedRandom random;
    Game game(random);
    GameState& s = game.state;
    SetPlayer(s);
    testing::SetHand(s, kOpponentSide, {{2, 1}, {5, 2}, {7, 3}, {9, 4}, {11, 1}});
    EvaluateHand(s, kOpponentSide);
    // All five return unchanged, so the hand still has no code and no decision number is scripted;
    // a left() of 0 shows all five cards were drawn.
    random.Card(2, 1).Card(5, 2).Card(7, 3).Card(9, 4).Card(11, 1);
    EXPECT_EQ(OpponentDraw(game), TurnEnd::HandBack);
    EXPECT_EQ(random.left(), 0u);
}

// Guards the decision reading the new hand, not the old one: opponent 0 draws into a pair.
TEST(OpponentDraw0, DecidesOnTheNewHand) {
    ScriptedRandom random;
    Game game(random);
    GameState& s = game.state;
    SetPlayer(s);
    testing::SetHand(s, kOpponentSide, {{2, 1}, {5, 2}, {7, 3}, {9, 4}, {11, 1}});
    EvaluateHand(s, kOpponentSide);
    // The second card comes back as a two of another suit, making a pair of twos with code 9, so
    // the new hand decides and OneOf(5, 1) raises.
    random.Card(2, 1).Card(2, 2).Card(7, 3).Card(9, 4).Card(11, 1).OneOf(5, 1);
    EXPECT_EQ(OpponentDraw(game), TurnEnd::Raise);
    // Confirms the hand code was evaluated again after the exchange.
    EXPECT_EQ(s.HandCode[0], 9);
    EXPECT_EQ(random.left(), 0u);
}

// Guards that no other opponent index does anything.
TEST(OpponentDraw, UnknownOpponentDoesNothing) {
    ScriptedRandom random;
    Game game(random);
    // One past the last opponent index, 2.
    game.state.Opponent = 3;
    EXPECT_EQ(OpponentDraw(game), TurnEnd::None);
    EXPECT_EQ(random.drawn(), 0u);
}

} // namespace
} // namespace varnok
