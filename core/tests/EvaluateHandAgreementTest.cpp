#include "core/tests/HandAgreement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace varnok {
namespace {

// Guards the fast evaluation against any hand on which it parts from the reference: code, score,
// flags (which depend on the order of the cards), SuitCount. Every set of five cards, in ascending
// and descending order and in one of the 120 orders that cycles with the set.
TEST(EvaluateHandAgreement, EverySetOfFiveCardsInSeveralOrders) {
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
                        const int ascending[kSlots] = {a, b, c, d, e};
                        const int descending[kSlots] = {e, d, c, b, a};
                        const int cycled[kSlots] = {set[order[0]], set[order[1]], set[order[2]],
                                                    set[order[3]], set[order[4]]};
                        for (const auto* cards : {&ascending, &descending, &cycled}) {
                            const std::string difference = testing::CompareWithReference(*cards);
                            if (!difference.empty() && ++failures <= 10)
                                ADD_FAILURE() << difference;
                        }
                        ++sets;
                    }
    EXPECT_EQ(sets, 2598960u);
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace varnok
