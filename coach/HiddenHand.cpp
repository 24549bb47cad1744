#include "coach/HiddenHand.h"

#include "core/Game.h"
#include "core/HandEvaluation.h"
#include "opponents/Expression.h"

#include <algorithm>
#include <bit>

namespace varnok::coach {
namespace {

bool Strong(int code) {
    return code >= 1 && code <= 6;
}

// One number, over and over: the face rules draw at most one "one of n" per evaluation.
class FixedRandom final : public Random {
public:
    explicit FixedRandom(double x) : x_(x) {}

private:
    double Refill() override { return x_; }
    double x_;
};

struct FaceRecorder final : FaceView {
    Face face;
    void ShowFace(int, Face shown) override { face = shown; }
};

// The chance that the opponent's face rules show `face` for each hand code, the face before being the
// resting one. Sixty evenly spread numbers give every "one of n" with n dividing 60 its exact chance.
std::array<double, 10> FaceChances(int opponent, Face face) {
    constexpr int kSteps = 60;
    std::array<double, 10> chance{};
    for (int code = 0; code < 10; ++code) {
        int hits = 0;
        for (int k = 0; k < kSteps; ++k) {
            FixedRandom fixed((k + 0.5) / kSteps);
            Game game(fixed);
            game.state.Opponent = static_cast<Flag>(opponent);
            game.state.HandCode[kOpponentSide] = static_cast<Flag>(code);
            FaceRecorder shown;
            UpdateExpression(game, shown);
            hits += shown.face == face;
        }
        chance[static_cast<std::size_t>(code)] = static_cast<double>(hits) / kSteps;
    }
    return chance;
}

double Choose5(int n) {
    if (n < 5)
        return 0;
    double c = 1;
    for (int k = 0; k < 5; ++k)
        c = c * (n - k) / (k + 1);
    return c;
}

void PutCard(GameState& s, int slot, int card) {
    s.CardRank[kOpponentSide][slot] = static_cast<Flag>(card / 4 + 1);
    s.CardSuit[kOpponentSide][slot] = static_cast<Flag>(card % 4 + 1);
    s.CardUp[kOpponentSide][slot] = 0;
}

} // namespace

const std::vector<std::uint64_t>& StrongHands() {
    // A hand's code follows from its ranks and whether its five suits agree: each such pattern is
    // evaluated once, on the first hand that has it.
    static const std::vector<std::uint64_t> hands = [] {
        constexpr std::size_t kPatterns = std::size_t{13} * 13 * 13 * 13 * 13 * 2;
        std::vector<std::int8_t> known(kPatterns, -1);
        std::vector<std::uint64_t> strong;
        GameState s;
        int c[kSlots];
        for (c[0] = 0; c[0] < 52; ++c[0])
            for (c[1] = c[0] + 1; c[1] < 52; ++c[1])
                for (c[2] = c[1] + 1; c[2] < 52; ++c[2])
                    for (c[3] = c[2] + 1; c[3] < 52; ++c[3])
                        for (c[4] = c[3] + 1; c[4] < 52; ++c[4]) {
                            std::size_t key = 0;
                            bool flush = true;
                            std::uint64_t bits = 0;
                            for (int k = 0; k < kSlots; ++k) {
                                key = key * 13 + static_cast<std::size_t>(c[k] / 4);
                                flush = flush && c[k] % 4 == c[0] % 4;
                                bits |= std::uint64_t{1} << c[k];
                            }
                            std::int8_t& strong5 = known[key * 2 + (flush ? 1 : 0)];
                            if (strong5 < 0) {
                                for (int k = 0; k < kSlots; ++k)
                                    PutCard(s, k, c[k]);
                                EvaluateHand(s, kOpponentSide);
                                strong5 = Strong(s.HandCode[kOpponentSide]) ? 1 : 0;
                            }
                            if (strong5 == 1)
                                strong.push_back(bits);
                        }
        return strong;
    }();
    return hands;
}

HiddenHand::HiddenHand(int opponent, std::uint64_t excluded, Face face)
    : excluded_(excluded), chance_(FaceChances(opponent, face)) {
    for (const std::uint64_t hand : StrongHands())
        if ((hand & excluded) == 0)
            strong_.push_back(hand);
    double strongFace = 0; // the most any strong hand shows the face, and any other hand
    double otherFace = 0;
    for (int code = 0; code < 10; ++code)
        (Strong(code) ? strongFace : otherFace) =
            std::max(Strong(code) ? strongFace : otherFace, chance_[static_cast<std::size_t>(code)]);
    const double all = Choose5(52 - std::popcount(excluded));
    const double strong = static_cast<double>(strong_.size());
    if (strong == 0)
        strongFace = 0;
    // Rejection from a mixture: a hand from the strong list with the chance `fromList_`, otherwise any
    // hand. Relative to the chance of any hand, a strong hand is proposed (1 - b) + b x all / strong
    // times as often, any other (1 - b) times. It is kept with the chance of the face over that, scaled
    // by the largest such ratio, which leaves each hand drawn in proportion to the chance of the face.
    const double weightStrong = strong * strongFace;
    const double weightOther = (all - strong) * otherFace;
    possible_ = weightStrong + weightOther > 0;
    if (!possible_)
        return;
    fromList_ = weightStrong / (weightStrong + weightOther);
    const double otherProposed = 1 - fromList_;
    const double strongProposed = strong > 0 ? otherProposed + fromList_ * all / strong : 1;
    double bound = strongFace / strongProposed;
    if (otherFace > 0)
        bound = std::max(bound, otherFace / otherProposed);
    accept_[0] = otherFace > 0 ? 1 / (otherProposed * bound) : 0;
    accept_[1] = 1 / (strongProposed * bound);
}

std::uint64_t HiddenHand::Draw(Random& random, GameState& s) const {
    if (!possible_)
        return 0;
    for (std::uint64_t tries = 1;; ++tries) {
        if (random.Next() < fromList_) {
            std::uint64_t hand =
                strong_[static_cast<std::size_t>(random.Next() * static_cast<double>(strong_.size()))];
            int cards[kSlots];
            for (int& card : cards) {
                card = std::countr_zero(hand);
                hand &= hand - 1;
            }
            for (int k = kSlots - 1; k > 0; --k) // every order equally, as the deal lays them
                std::swap(cards[k], cards[OneOf(random, k + 1) - 1]);
            for (int slot = 0; slot < kSlots; ++slot)
                PutCard(s, slot, cards[slot]);
        } else {
            std::uint64_t taken = excluded_;
            for (int slot = 0; slot < kSlots; ++slot) {
                Flag rank, suit;
                do {
                    rank = static_cast<Flag>(OneOf(random, 13));
                    suit = static_cast<Flag>(OneOf(random, 4));
                } while (taken & CardBit(rank, suit));
                taken |= CardBit(rank, suit);
                s.CardRank[kOpponentSide][slot] = rank;
                s.CardSuit[kOpponentSide][slot] = suit;
                s.CardUp[kOpponentSide][slot] = 0;
            }
        }
        EvaluateHand(s, kOpponentSide);
        const int code = s.HandCode[kOpponentSide];
        const double keep = chance_[static_cast<std::size_t>(code)] * accept_[Strong(code) ? 1 : 0];
        if (random.Next() < keep)
            return tries;
    }
}

} // namespace varnok::coach
