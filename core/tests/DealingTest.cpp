#include "core/Dealing.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace varnok {
namespace {

using testing::ScriptedRandom;
using testing::SetHand;

std::pair<int, int> CardAt(const GameState& s, int side, int slot) {
    return {s.CardRank[side][slot], s.CardSuit[side][slot]};
}

// Guards the deal's order (opponent first, rank before suit) and its exact rejections: only cards of
// this deal count, the opponent's five for the player, and earlier slots of the same hand.
TEST(DealCards, DrawsInOrderAndRejectsOnlyCardsOfThisDeal) {
    ScriptedRandom random;
    Game game(random);
    GameState& s = game.state;
    // The previous deal's cards must play no part.
    SetHand(s, kOpponentSide, {{9, 4}, {2, 1}, {9, 4}, {9, 4}, {9, 4}});
    SetHand(s, kPlayerSide, {{9, 4}, {9, 4}, {9, 4}, {9, 4}, {7, 1}});
    for (auto& side : s.CardUp)
        for (auto& up : side)
            up = 1;

    random.Card(1, 1).Card(1, 1).Card(2, 1).Card(3, 1).Card(4, 1).Card(5, 1); // opponent, one redraw
    random.Card(1, 1).Card(6, 1).Card(7, 1).Card(6, 1).Card(8, 1).Card(9, 1).Card(10, 1);
    DealCards(game);

    EXPECT_EQ(random.left(), 0u);
    const std::pair<int, int> opponent[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    const std::pair<int, int> player[] = {{6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}};
    for (int slot = 0; slot < kSlots; ++slot) {
        EXPECT_EQ(CardAt(s, kOpponentSide, slot), opponent[slot]) << slot;
        EXPECT_EQ(CardAt(s, kPlayerSide, slot), player[slot]) << slot;
        EXPECT_EQ(s.CardUp[kOpponentSide][slot], 0);
        EXPECT_EQ(s.CardUp[kPlayerSide][slot], 0);
    }
    EXPECT_EQ(s.HandCode[kPlayerSide], 0) << "the deal does not evaluate";
}

struct ExchangeFixture : ::testing::Test {
    ScriptedRandom random;
    Game game{random};
    GameState& s = game.state;
    int hookCalls = 0;
    void SetUp() override {
        game.afterExchange = [this] { ++hookCalls; };
        SetHand(s, kOpponentSide, {{10, 2}, {11, 2}, {12, 2}, {13, 2}, {1, 2}});
        SetHand(s, kPlayerSide, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}});
    }
};

// Guards the three comparisons of an exchange: the other side, own earlier slots as they now stand,
// own later slots still holding old cards; the card being replaced may come straight back.
TEST_F(ExchangeFixture, RejectsExactlyTheCardsOnTheTable) {
    s.CardUp[kPlayerSide][1] = 1;
    s.CardUp[kPlayerSide][3] = 1;
    random
        .Card(11, 2) // the opponent holds it
        .Card(5, 1)  // own slot 3, about to be replaced itself
        .Card(2, 1)  // own slot 0
        .Card(3, 1); // the card being replaced: allowed back
    random
        .Card(3, 1) // slot 1 as it now stands
        .Card(6, 1) // own later slot 4
        .Card(9, 3);
    ExchangeCards(game, kPlayerSide);

    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(CardAt(s, kPlayerSide, 1), std::make_pair(3, 1));
    EXPECT_EQ(CardAt(s, kPlayerSide, 3), std::make_pair(9, 3));
    EXPECT_EQ(CardAt(s, kPlayerSide, 0), std::make_pair(2, 1));
    EXPECT_EQ(s.CardUp[kPlayerSide][1], 1) << "marks stay set";
    EXPECT_EQ(s.CardUp[kPlayerSide][3], 1);
    EXPECT_EQ(hookCalls, 1);
}

// Guards that a card discarded earlier in the same exchange may come back into a later slot.
TEST_F(ExchangeFixture, AllFiveMarkedCanGiveBackADiscard) {
    for (auto& up : s.CardUp[kPlayerSide])
        up = 1;
    random.Card(7, 3).Card(8, 3).Card(9, 3).Card(10, 3).Card(2, 1);
    ExchangeCards(game, kPlayerSide);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(CardAt(s, kPlayerSide, 4), std::make_pair(2, 1));
}

// Guards that an exchange without marks still evaluates and runs the hook, drawing nothing; and that
// only a mark of exactly 1 counts.
TEST_F(ExchangeFixture, NothingMarkedStillEvaluatesAndRunsTheHook) {
    SetHand(s, kPlayerSide, {{2, 1}, {2, 3}, {4, 1}, {5, 1}, {6, 1}});
    s.CardUp[kPlayerSide][2] = -1;
    ExchangeCards(game, kPlayerSide);
    EXPECT_EQ(random.drawn(), 0u);
    EXPECT_EQ(s.HandCode[kPlayerSide], 9);
    EXPECT_EQ(s.HandScore[kPlayerSide], 10);
    EXPECT_EQ(hookCalls, 1);
}

// Guards the opponent's side of an exchange: evaluated as side 0 (SuitCount refreshed), compared
// with the player's cards; a second exchange with the same marks replaces the same slots again.
TEST_F(ExchangeFixture, OpponentExchangeTwiceReplacesTheSameSlots) {
    s.CardUp[kOpponentSide][4] = 1;
    random.Card(6, 1).Card(9, 2);
    ExchangeCards(game, kOpponentSide);
    EXPECT_EQ(CardAt(s, kOpponentSide, 4), std::make_pair(9, 2));
    EXPECT_EQ(s.HandCode[kOpponentSide], 6);
    EXPECT_EQ(s.SuitCount[2], 5);
    random.Card(10, 2).Card(8, 1); // own slot 0, then a free card
    ExchangeCards(game, kOpponentSide);
    EXPECT_EQ(CardAt(s, kOpponentSide, 4), std::make_pair(8, 1));
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(hookCalls, 2);
}

// Guards the invariant over many random deals and exchanges: ten different cards on the table.
TEST(DealCards, TenDifferentCardsAfterEveryDealAndExchange) {
    ClockRandom random(12345);
    Game game(random);
    GameState& s = game.state;
    for (int round = 0; round < 20000; ++round) {
        DealCards(game);
        for (int side : {0, 1})
            for (int slot = 0; slot < kSlots; ++slot)
                s.CardUp[side][slot] = static_cast<Flag>(OneOf(random, 2) - 1);
        ExchangeCards(game, kPlayerSide);
        ExchangeCards(game, kOpponentSide);
        std::set<std::pair<int, int>> cards;
        for (int side : {0, 1}) {
            for (int slot = 0; slot < kSlots; ++slot) {
                const auto card = CardAt(s, side, slot);
                ASSERT_GE(card.first, 1);
                ASSERT_LE(card.first, 13);
                ASSERT_GE(card.second, 1);
                ASSERT_LE(card.second, 4);
                cards.insert(card);
            }
        }
        ASSERT_EQ(cards.size(), 10u) << "round " << round;
    }
}

} // namespace
} // namespace varnok
