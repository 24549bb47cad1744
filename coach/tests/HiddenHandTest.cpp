// The opponent's hidden hand drawn from the face the player saw: with the chance a plain deal gives
// it, and as many deals for a rare face as for a common one.
#include "coach/HiddenHand.h"
#include "coach/Coach.h"
#include "coach/CoachRandom.h"
#include "core/Game.h"
#include "core/HandEvaluation.h"
#include "opponents/Expression.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace varnok::coach {
namespace {

struct FaceRecorder final : FaceView {
    Face face;
    void ShowFace(int, Face shown) override { face = shown; }
};

// Every face each opponent's rules can show after the deal, the rare ones included.
struct FaceCase {
    int opponent;
    Face face;
};
const FaceCase kFaces[] = {
    {0, {3, 3}}, {0, {2, 1}},              // she shows her hand
    {1, {3, 3}}, {1, {1, 1}}, {1, {2, 1}}, // (2, 1) only on a strong hand
    {2, {2, 1}}, {2, {3, 3}}, {2, {1, 1}},
};

const Card kPlayer[kSlots] = {{2, 1}, {5, 2}, {7, 3}, {8, 4}, {10, 1}};

std::uint64_t PlayerBits() {
    std::uint64_t bits = 0;
    for (const Card& c : kPlayer)
        bits |= CardBit(c.rank, c.suit);
    return bits;
}

// How often each hand code turns up: drawn by the sampler, and dealt plainly and kept when the
// opponent's own face rules show the face. The two must agree within the noise of the counts.
TEST(HiddenHandTest, DrawsHandsWithTheChanceOfAPlainDeal) {
    constexpr int kDraws = 40000;
    for (const FaceCase& c : kFaces) {
        const HiddenHand hidden(c.opponent, PlayerBits(), c.face);
        ASSERT_TRUE(hidden.Possible());
        CoachRandom random(11);
        Game game(random);
        game.state.Opponent = static_cast<Flag>(c.opponent);
        double drawn[10] = {};
        for (int i = 0; i < kDraws; ++i) {
            hidden.Draw(random, game.state);
            std::uint64_t cards = PlayerBits();
            for (int slot = 0; slot < kSlots; ++slot) {
                const std::uint64_t bit = CardBit(game.state.CardRank[kOpponentSide][slot],
                                                  game.state.CardSuit[kOpponentSide][slot]);
                ASSERT_EQ(cards & bit, 0u) << "a card dealt twice";
                cards |= bit;
            }
            ++drawn[game.state.HandCode[kOpponentSide]];
        }
        double dealt[10] = {};
        for (int kept = 0; kept < kDraws;) {
            std::uint64_t taken = PlayerBits();
            for (int slot = 0; slot < kSlots; ++slot) {
                Flag rank, suit;
                do {
                    rank = static_cast<Flag>(OneOf(random, 13));
                    suit = static_cast<Flag>(OneOf(random, 4));
                } while (taken & CardBit(rank, suit));
                taken |= CardBit(rank, suit);
                game.state.CardRank[kOpponentSide][slot] = rank;
                game.state.CardSuit[kOpponentSide][slot] = suit;
            }
            EvaluateHand(game.state, kOpponentSide);
            FaceRecorder shown;
            UpdateExpression(game, shown);
            if (shown.face == c.face) {
                ++dealt[game.state.HandCode[kOpponentSide]];
                ++kept;
            }
        }
        for (int code = 0; code < 10; ++code) {
            const double p = (drawn[code] + dealt[code]) / (2.0 * kDraws);
            const double sigma = std::sqrt(2 * p * (1 - p) / kDraws) + 1e-9;
            EXPECT_LT(std::abs(drawn[code] - dealt[code]) / kDraws, 5 * sigma)
                << "opponent " << c.opponent << " face (" << c.face.eye << ", " << c.face.mouth << ") code "
                << code << ": " << drawn[code] << " drawn, " << dealt[code] << " dealt";
        }
    }
}

// Guards a rare face starving the sampler: every face the rules can show after the deal gets the
// promised deals for every exchange and, after the opponent's turn, for the call.
TEST(HiddenHandTest, EveryFaceGetsThePromisedDeals) {
    const Precision promised;
    for (const FaceCase& c : kFaces) {
        Seen seen;
        seen.phase = Phase::Draw;
        seen.opponent = c.opponent;
        seen.money = 900;
        seen.ante = 10;
        seen.stake = 10;
        for (int slot = 0; slot < kSlots; ++slot)
            seen.dealt[slot] = seen.cards[slot] = kPlayer[slot];
        seen.afterDeal = c.face;
        const Advice draw = Advise(seen, promised);
        for (int m = 0; m < kExchanges; ++m)
            EXPECT_EQ(draw.exchanges[m].deals, promised.samples)
                << "opponent " << c.opponent << " face (" << c.face.eye << ", " << c.face.mouth << ")";
        seen.phase = Phase::SecondBet;
        seen.sawAfterExchange = true;
        // a strong hand stays strong through their exchange, and shows again
        seen.afterExchange = c.opponent == 0 || c.face == Face{2, 1} ? Face{2, 1} : Face{1, 1};
        const Advice later = Advise(seen, promised);
        EXPECT_EQ(later.call.deals, promised.later)
            << "opponent " << c.opponent << " face (" << c.face.eye << ", " << c.face.mouth << ")";
    }
}

} // namespace
} // namespace varnok::coach
