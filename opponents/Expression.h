#pragma once
// The face that follows the opponent's cards: what an attentive player can read from it.

#include "core/Game.h"
#include "opponents/FaceView.h"

namespace varnok {

// Picks a face from the opponent's current hand code and shows it; some cases keep the face on
// screen and draw no number.
void UpdateExpression(Game& game, FaceView& face);

} // namespace varnok
