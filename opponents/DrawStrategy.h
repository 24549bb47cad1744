#pragma once
// How each opponent exchanges its cards, and whether it raises afterwards.

#include "core/Game.h"

namespace varnok {

enum class TurnEnd {
    None,     // no opponent chosen: nothing happened
    HandBack, // the player's second bet follows
    Raise,    // the opponent raises
};

// Marks the opponent's cards by the chosen opponent's strategy, exchanges them and decides how the
// turn ends, drawing the decision's number last. Marks are only ever set, never cleared.
TurnEnd OpponentDraw(Game& game);
TurnEnd OpponentDraw0(Game& game);
TurnEnd OpponentDraw1(Game& game);
TurnEnd OpponentDraw2(Game& game);

} // namespace varnok
