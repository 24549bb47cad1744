#pragma once
// Whether the evaluation agrees with the reference on one ordered hand, for both sides.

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

// Evaluates the five cards, in slot order, with EvaluateHand and with the reference, each side in turn,
// starting from the same stale state. Returns an empty text when every written value agrees, else
// what differs.
std::string CompareWithReference(const int (&cards)[kSlots]);

} // namespace varnok::testing
