#pragma once
// Whether the evaluation agrees with the rules on one ordered hand, for both sides.

#include "core/GameState.h"

#include <string>

namespace varnok::testing {

// A card 0..51 as the game holds it: rank 1..13, suit 1..4.
inline Flag RankOf(int card) {
    return static_cast<Flag>(card / 4 + 1);
}
inline Flag SuitOf(int card) {
    return static_cast<Flag>(card % 4 + 1);
}

// Evaluates the five cards, in slot order, with EvaluateHand, each side in turn from a stale state, and
// holds the result against what the rules make of them (HandByRules), other side and flags included.
// Returns an empty text when every value agrees, else what differs.
std::string CompareWithRules(const int (&cards)[kSlots]);

} // namespace varnok::testing
