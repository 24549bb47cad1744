#pragma once
// Which hand five cards make, worked out step by step from the rules of the game in the plainest way,
// sharing nothing with core/HandEvaluation.cpp: the yardstick its tests hold the evaluation against.

#include "core/GameState.h"

namespace varnok::testing {

struct RulesHand {
    int code = 0;
    int score = 0;
    bool flagged[kSlots] = {};
    bool special = false;  // one of the four special hands (codes 1..4)
    int suitCount[5] = {}; // cards of each suit 1..4 (index 0 unused)
};

// `rank` 1..13 and `suit` 1..4 of the cards in slots 0..4.
RulesHand HandByRules(const int (&rank)[kSlots], const int (&suit)[kSlots]);

} // namespace varnok::testing
