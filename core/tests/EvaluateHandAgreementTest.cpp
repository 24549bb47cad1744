#include "core/tests/HandAgreement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace varnok {
namespace {

// Holds the evaluation against the rules on every `stride`th set of five cards: code, score, flags
// (which depend on the order of the cards), SuitCount, and the other side left alone. Each set in
// ascending and descending order and in one of the 120 orders, which cycle with the sets.
void ExpectAgreementOnSets(std::uint64_t stride) {
    std::array<int, kSlots> order{0, 1, 2, 3, 4};
    std::uint64_t sets = 0;
    int failures = 0;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const int set[kSlots] = {a, b, c, d, e};
                        std::next_permutation(order.begin(), order.end()); // all 120, in turn
                        if (sets++ % stride != 0)
                            continue;
                        const int ascending[kSlots] = {a, b, c, d, e};
                        const int descending[kSlots] = {e, d, c, b, a};
                        const int cycled[kSlots] = {set[order[0]], set[order[1]], set[order[2]],
                                                    set[order[3]], set[order[4]]};
                        for (const auto* cards : {&ascending, &descending, &cycled}) {
                            const std::string difference = testing::CompareWithRules(*cards);
                            if (!difference.empty() && ++failures <= 10)
                                ADD_FAILURE() << difference;
                        }
                    }
    EXPECT_EQ(sets, 2598960u);
    EXPECT_EQ(failures, 0);
}

// The quick run's share; 37 and the 120 orders have no common factor, so every order still comes up.
TEST(EvaluateHandAgreement, EveryThirtySeventhSetInThreeOrders) {
    ExpectAgreementOnSets(37);
}

// All 2,598,960 sets: a test of its own (core_every_hand), left out of the quick run.
TEST(EvaluateHandAgreement, EverySetOfFiveCardsInThreeOrders) {
    ExpectAgreementOnSets(1);
}

} // namespace
} // namespace varnok
