#pragma once
// Which hand five cards make, and one score that orders every hand for the showdown.

#include "core/GameState.h"

namespace varnok {

// Writes HandCode, HandScore and YakuCard of `side`; for the opponent (side 0) also SuitCount,
// except when a special hand matched.
void EvaluateHand(GameState& state, int side);

} // namespace varnok
