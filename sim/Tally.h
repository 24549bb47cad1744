#pragma once
// The counts of one opponent's games, and the player's mean result with its confidence interval.
// Sums are exact integers, so blocks merge to the same figures in any grouping.

#include "sim/GameRecord.h"

#include <array>
#include <cstdint>

namespace varnok::sim {

struct Tally {
    std::uint64_t games = 0;
    std::uint64_t wins = 0;
    std::uint64_t losses = 0;
    std::uint64_t draws = 0;
    std::uint64_t folds = 0;
    std::uint64_t shortages = 0;
    std::uint64_t raises = 0;      // games in which the opponent raised
    std::uint64_t unconserved = 0; // games that made or lost money beyond their payments
    __int128 sum = 0;              // of money_after - money_before
    unsigned __int128 sumOfSquares = 0;
    std::array<std::array<std::uint64_t, 10>, 2> showdownHands{}; // [side][hand code]

    void Add(const GameRecord& record);
    void Merge(const Tally& other);

    // Games that reached the opponent's draw: the ones in which it could raise.
    std::uint64_t Turns() const { return games - shortages; }
    std::uint64_t Showdowns() const { return wins + losses + draws; }
    double Mean() const; // 0 without games
    // 1.96 standard errors (sample standard deviation); 0 with fewer than two games.
    double HalfWidth() const;
};

} // namespace varnok::sim
