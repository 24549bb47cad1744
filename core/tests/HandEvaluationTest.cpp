/*
 * Checks EvaluateHand on hand-picked cards. For each table row it checks the code, score and flags
 * written on either side from a stale start. It then checks that SuitCount is written only for the
 * opponent and not after a special hand, and checks the name HandName gives each code. The rows
 * carry worked scores for every band, the leftmost card of a repeated rank and the half-to-even
 * rounding of pair scores.
 */
#include "core/HandEvaluation.h"
#include "core/HandNames.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace varnok {
namespace {

using testing::CardSpec;

struct HandCase {
    const char* what;
    std::array<CardSpec, 5> cards; // {rank, suit}
    int code;
    int score;
    // One entry per slot, 1 where that card makes the hand.
    std::array<int, 5> flagged;
};

// Prints only the description, so a failing row is named by its text.
std::ostream& operator<<(std::ostream& out, const HandCase& c) {
    return out << c.what;
}

class EvaluateHandTest : public ::testing::TestWithParam<HandCase> {};

// Guards the hand recognised, its score and its flagged cards, on both sides, against every rule of
// evaluation: special hands on ranks, leftmost card of a repeated rank, the bands, per-card rounding.
TEST_P(EvaluateHandTest, CodeScoreAndFlaggedCards) {
    const HandCase& c = GetParam();
    // Each row runs on both sides, each from a fresh state, so a difference between the sides
    // shows up under the same cards.
    for (int side : {kOpponentSide, kPlayerSide}) {
        GameState s;
        for (int slot = 0; slot < 5; ++slot) {
            s.CardRank[side][slot] = static_cast<Flag>(c.cards[slot].rank);
            s.CardSuit[side][slot] = static_cast<Flag>(c.cards[slot].suit);
            // Every slot starts as the opposite of its expected flag, so a slot the evaluation
            // leaves unwritten fails.
            s.YakuCard[side][slot] = static_cast<Flag>(1 - c.flagged[slot]); // stale flags must be reset
        }
        // Stale values that must be overwritten, with 0 too when the cards make no hand.
        s.HandCode[side] = 3;
        s.HandScore[side] = 99;
        EvaluateHand(s, side);
        EXPECT_EQ(s.HandCode[side], c.code) << "side " << side;
        EXPECT_EQ(s.HandScore[side], c.score) << "side " << side;
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(s.YakuCard[side][slot], c.flagged[slot]) << "side " << side << " slot " << slot;
        // Expects the other side's code to read 0 as in a fresh state: evaluating one side must
        // not write the other.
        EXPECT_EQ(s.HandCode[1 - side], 0) << "the other side is untouched";
    }
}

// Touzai with kings of suits 2 and 4 counts the leftmost: 130 + 1 + 2 + 3 + 4 = 140. Four kings
// give 13 + 84 = 97. Three kings of suits 1, 2 and 4 give 71 + 4 + 3 + 1 = 79. A pair of aces of
// suits 1 and 2 goes 13, 17.5 to 18, then 22. Aces and twos go 22, plus 1 is 23, 27.5 to 28, then
// 31, plus 20 is 51.
INSTANTIATE_TEST_SUITE_P(
    Hands, EvaluateHandTest,
    ::testing::Values(
        HandCase{"wanpaku of one suit is not a flush",
                 {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {9, 1}}},
                 1,
                 151,
                 {1, 1, 1, 1, 1}},
        HandCase{"wanpaku of clubs", {{{9, 4}, {4, 4}, {3, 4}, {2, 4}, {1, 4}}}, 1, 166, {1, 1, 1, 1, 1}},
        HandCase{"wanpaku mixed", {{{1, 2}, {2, 3}, {3, 1}, {4, 4}, {9, 2}}}, 1, 158, {1, 1, 1, 1, 1}},
        HandCase{"touzai with a second king: leftmost king counts",
                 {{{13, 2}, {1, 1}, {11, 3}, {5, 4}, {13, 4}}},
                 2,
                 140,
                 {1, 1, 1, 1, 0}},
        HandCase{"touzai lowest", {{{1, 1}, {13, 1}, {11, 1}, {5, 1}, {8, 1}}}, 2, 134, {1, 1, 1, 1, 0}},
        HandCase{"girls with a ten", {{{4, 1}, {6, 2}, {9, 3}, {12, 4}, {10, 1}}}, 3, 124, {1, 1, 1, 1, 0}},
        HandCase{"girls with a second nine on the left",
                 {{{9, 1}, {4, 4}, {9, 4}, {6, 4}, {12, 4}}},
                 3,
                 127,
                 {1, 1, 0, 1, 1}},
        HandCase{"osananajimi beats the flush it also makes",
                 {{{13, 4}, {12, 4}, {11, 4}, {6, 4}, {2, 4}}},
                 4,
                 114,
                 {1, 1, 1, 1, 0}},
        HandCase{
            "osananajimi lowest", {{{2, 3}, {6, 1}, {11, 1}, {12, 1}, {13, 1}}}, 4, 102, {0, 1, 1, 1, 1}},
        HandCase{"a run is no hand", {{{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 1}}}, 0, 0, {0, 0, 0, 0, 0}},
        HandCase{"three kings and two queens: no full house",
                 {{{13, 1}, {12, 1}, {13, 2}, {12, 2}, {13, 4}}},
                 7,
                 79,
                 {1, 0, 1, 0, 1}},
        HandCase{"four aces", {{{1, 1}, {1, 2}, {5, 1}, {1, 3}, {1, 4}}}, 5, 98, {1, 1, 0, 1, 1}},
        HandCase{"four kings", {{{13, 1}, {13, 2}, {13, 3}, {13, 4}, {5, 1}}}, 5, 97, {1, 1, 1, 1, 0}},
        HandCase{"four twos", {{{7, 3}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}}, 5, 86, {0, 1, 1, 1, 1}},
        HandCase{"flush of clubs", {{{2, 4}, {5, 4}, {7, 4}, {8, 4}, {10, 4}}}, 6, 85, {1, 1, 1, 1, 1}},
        HandCase{"flush of spades", {{{2, 1}, {5, 1}, {7, 1}, {8, 1}, {10, 1}}}, 6, 82, {1, 1, 1, 1, 1}},
        HandCase{"three twos of suits 2, 3, 4",
                 {{{2, 2}, {8, 1}, {2, 3}, {2, 4}, {10, 1}}},
                 7,
                 66,
                 {1, 0, 1, 1, 0}},
        HandCase{"three aces of suits 1, 2, 3",
                 {{{1, 1}, {1, 2}, {1, 3}, {8, 1}, {10, 1}}},
                 7,
                 81,
                 {1, 1, 1, 0, 0}},
        HandCase{"pair of twos, spade on the left: 5.5 to 6, 9.5 to 10",
                 {{{2, 1}, {2, 3}, {5, 2}, {7, 3}, {8, 4}}},
                 9,
                 10,
                 {1, 1, 0, 0, 0}},
        HandCase{"pair of twos, diamond on the left: 4.5 to 4, 8.5 to 8",
                 {{{2, 3}, {2, 1}, {5, 2}, {7, 3}, {8, 4}}},
                 9,
                 8,
                 {1, 1, 0, 0, 0}},
        HandCase{"pair of twos, spade left of heart",
                 {{{2, 1}, {8, 3}, {2, 2}, {7, 3}, {5, 4}}},
                 9,
                 10,
                 {1, 0, 1, 0, 0}},
        HandCase{"pair of threes, spade left of diamond",
                 {{{3, 1}, {3, 3}, {5, 2}, {7, 3}, {8, 4}}},
                 9,
                 10,
                 {1, 1, 0, 0, 0}},
        HandCase{"pair of fours, diamond left of club: lower than the twos",
                 {{{4, 3}, {4, 4}, {5, 2}, {7, 3}, {8, 4}}},
                 9,
                 9,
                 {1, 1, 0, 0, 0}},
        HandCase{"pair of fours, club left of diamond",
                 {{{4, 4}, {4, 3}, {5, 2}, {7, 3}, {8, 4}}},
                 9,
                 10,
                 {1, 1, 0, 0, 0}},
        HandCase{"pair of aces, best", {{{1, 1}, {1, 2}, {5, 2}, {7, 3}, {8, 4}}}, 9, 22, {1, 1, 0, 0, 0}},
        HandCase{"two pair scored aces first, then upwards",
                 {{{2, 1}, {2, 4}, {1, 1}, {1, 2}, {7, 1}}},
                 8,
                 51,
                 {1, 1, 1, 1, 0}},
        HandCase{"two pair, best", {{{13, 1}, {1, 2}, {13, 2}, {1, 1}, {7, 1}}}, 8, 62, {1, 1, 1, 1, 0}},
        HandCase{"two pair, lowest", {{{2, 3}, {3, 3}, {2, 4}, {3, 4}, {7, 1}}}, 8, 35, {1, 1, 1, 1, 0}}));

// Guards SuitCount: refreshed for the opponent, left alone for the player and after a special hand.
TEST(EvaluateHand, SuitCountOnlyForTheOpponentAndNotAfterASpecialHand) {
    // Index 0 is fixed first so the five-entry comparison below does not rest on its starting
    // value.
    GameState s;
    s.SuitCount[0] = 0;
    testing::SetHand(s, kOpponentSide, {{2, 1}, {5, 1}, {7, 1}, {8, 2}, {10, 4}});
    testing::SetHand(s, kPlayerSide, {{2, 3}, {5, 3}, {7, 3}, {8, 3}, {10, 3}});
    // Opponent suits 1, 1, 1, 2 and 4 give counts 3, 1, 0 and 1 for suits 1 to 4.
    EvaluateHand(s, kOpponentSide);
    EXPECT_EQ(
        (std::array<int, 5>{s.SuitCount[0], s.SuitCount[1], s.SuitCount[2], s.SuitCount[3], s.SuitCount[4]}),
        (std::array<int, 5>{0, 3, 1, 0, 1}));

    // The player holds five of suit 3, so a write from the player's evaluation would make
    // SuitCount[3] read 5.
    EvaluateHand(s, kPlayerSide);
    EXPECT_EQ(s.SuitCount[3], 0) << "the player's evaluation must not touch SuitCount";

    // K, Q, J and 6 of suit 2 make code 4. Counting would give 0, 4, 1, 0, so the kept 3 and 1
    // show nothing was written.
    testing::SetHand(s, kOpponentSide, {{13, 2}, {12, 2}, {11, 2}, {6, 2}, {3, 3}});
    EvaluateHand(s, kOpponentSide);
    EXPECT_EQ(s.HandCode[kOpponentSide], 4);
    EXPECT_EQ(s.SuitCount[1], 3) << "a special hand leaves SuitCount as it was";
    EXPECT_EQ(s.SuitCount[2], 1);
}

// Guards the names the table shows, full-width plus and digit included.
TEST(HandNames, EveryCode) {
    // Indexed by code: code 0, no hand, has an empty name.
    const char* expected[] = {"",         "ワンパク団",   "東西コンビ＋１", "ガールズ",
                              "幼なじみ", "フォアカード", "フラッシュ",     "スリーカード",
                              "ツーペア", "ワンペア"};
    for (int code = 0; code <= 9; ++code)
        EXPECT_EQ(std::string(HandName(code)), expected[code]) << code;
    // Codes outside 0..9, on either side, must give an empty name.
    EXPECT_TRUE(HandName(10).empty());
    EXPECT_TRUE(HandName(-1).empty());
}

} // namespace
} // namespace varnok
