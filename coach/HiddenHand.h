#pragma once
// The opponent's hand as dealt, drawn from the hands that show the face the player saw after the
// deal, each with its true chance. A face that only strong hands show (a special hand, four of a kind
// or a flush: a few deals in a hundred) is drawn as directly as a common one, from a list of those
// hands, so that every face gets its deals at the same cost.

#include "core/GameState.h"
#include "core/Random.h"
#include "opponents/FaceView.h"

#include <array>
#include <cstdint>
#include <vector>

namespace varnok::coach {

// A card's bit in a set of cards: rank 1..13, suit 1..4.
inline std::uint64_t CardBit(Flag rank, Flag suit) {
    return std::uint64_t{1} << ((rank - 1) * 4 + (suit - 1));
}

// Every set of five cards that makes a special hand, four of a kind or a flush, one bit per card.
const std::vector<std::uint64_t>& StrongHands();

class HiddenHand {
public:
    // The hands the opponent `opponent` can hold beside the cards in `excluded`, weighed by how often
    // each would show `face` after the deal.
    HiddenHand(int opponent, std::uint64_t excluded, Face face);

    // Whether any hand shows the face.
    bool Possible() const { return possible_; }

    // Deals the opponent's five cards into `s` (in a random order, as the deal would, evaluated) and
    // says how many hands were tried.
    std::uint64_t Draw(Random& random, GameState& s) const;

private:
    std::uint64_t excluded_;
    std::array<double, 10> chance_{};   // of the face, by the opponent's hand code
    std::vector<std::uint64_t> strong_; // the strong hands free of `excluded`
    double fromList_ = 0;               // how often a hand is drawn from `strong_`
    std::array<double, 2> accept_{};    // the chance of the face over the bound, per source (any, strong)
    bool possible_ = false;
};

} // namespace varnok::coach
