#pragma once
// How much the opponent raises after its draw, and the face it puts on while it says so.

#include "core/Game.h"
#include "opponents/FaceView.h"

namespace varnok {

struct RaisePlan {
    Amount amount; // a multiple of 10, never below 10
    Face face;
};

// Draws the multiplier and then, where the opponent's manner leaves a choice, the face.
RaisePlan PlanRaise(Game& game);

} // namespace varnok
