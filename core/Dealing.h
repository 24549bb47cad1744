#pragma once
// Putting cards into the hands. There is no deck: each card is drawn at random (rank, then suit) and
// drawn again while it is already on the table.

#include "core/Game.h"

namespace varnok {

// Five fresh cards to the opponent, then five to the player; clears every exchange mark.
// Neither evaluates nor shows the hands.
void DealCards(Game& game);

// Replaces the cards of `side` whose mark is 1, evaluates that side again and runs the
// after-exchange hook. The marks stay as they are.
void ExchangeCards(Game& game, int side);

} // namespace varnok
