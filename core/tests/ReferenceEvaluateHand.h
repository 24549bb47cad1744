#pragma once
// The evaluation as it stood before it was rewritten for speed, kept unchanged so that the fast one
// can be compared with it on every hand.

#include "core/GameState.h"

namespace varnok::reference {

void ReferenceEvaluateHand(GameState& state, int side);

} // namespace varnok::reference
