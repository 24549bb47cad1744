#pragma once
// What the table has shown the player, and nothing more: the coach's only input. The opponent's
// cards, the deck and how many cards the opponent exchanged (its row stays five backs until the
// showdown) stay out of it, so that advice cannot depend on them.

#include "core/GameState.h"
#include "opponents/FaceView.h"

#include <cstdint>

namespace varnok::coach {

enum class Phase { Bet, Draw, SecondBet, AnswerRaise };

struct Card {
    Flag rank = 0; // 1..13
    Flag suit = 0; // 1..4
};

using Face = varnok::Face;

struct Seen {
    Phase phase = Phase::Bet;
    int opponent = 0;
    Amount money = 0; // the player's money now
    Amount ante = 0;
    Amount stake = 0;   // what the player has put in beyond the ante (the opponent's raise included)
    Card dealt[kSlots]; // the player's cards as dealt
    Card cards[kSlots]; // the player's cards now (the dealt ones before the draw)
    Face afterDeal;     // the opponent's face while the first bet was made
    bool sawAfterExchange = false; // its face after the exchange stayed on show (no raise)
    Face afterExchange;
    Amount raise = 0; // the opponent's raise, 0 when it did not raise
    Face raiseFace;   // the face it put on while it raised
};

// A number made from every field of `seen` alone: the seed of the coach's own generator.
std::uint64_t SeedOf(const Seen& seen);

} // namespace varnok::coach
