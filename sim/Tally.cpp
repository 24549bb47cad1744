/*
 * Gathers game records into counts and exact integer sums through Add, and combines block tallies
 * through Merge. From the sum and the sum of squares of the money changes, it derives the mean
 * change per game and the half-width of a 95 % interval.
 */
#include "sim/Tally.h"

#include <algorithm>
#include <cmath>

namespace varnok::sim {

void Tally::Add(const GameRecord& record) {
    ++games;
    // Each outcome's count, in the order of its number.
    static constexpr std::uint64_t Tally::*kCounts[] = {&Tally::losses, &Tally::wins, &Tally::draws,
                                                        &Tally::folds, &Tally::shortages};
    // The table is indexed by outcome minus 1, so Outcome values 1 to 5 count as losses, wins,
    // draws, folds and shortages.
    ++(this->*kCounts[static_cast<std::size_t>(record.outcome) - 1]);
    // Only outcomes up to Draw reached a showdown, so only those record both sides' hand codes.
    if (record.outcome <= Outcome::Draw)
        for (int side = 0; side < 2; ++side)
            ++showdownHands[static_cast<std::size_t>(side)][static_cast<std::size_t>(record.code[side])];
    raises += record.raise != 0;
    unconserved += !Conserved(record);
    const std::int64_t delta = std::int64_t{record.moneyAfter} - record.moneyBefore;
    sum += delta;
    // The magnitude is squared in 128 bits, so the square of any 64-bit change fits.
    const auto magnitude = static_cast<std::uint64_t>(delta < 0 ? -delta : delta);
    sumOfSquares += static_cast<unsigned __int128>(magnitude) * magnitude;
}

void Tally::Merge(const Tally& other) {
    games += other.games;
    wins += other.wins;
    losses += other.losses;
    draws += other.draws;
    folds += other.folds;
    shortages += other.shortages;
    raises += other.raises;
    unconserved += other.unconserved;
    sum += other.sum;
    sumOfSquares += other.sumOfSquares;
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t code = 0; code < 10; ++code)
            showdownHands[side][code] += other.showdownHands[side][code];
}

double Tally::Mean() const {
    return games == 0 ? 0.0 : static_cast<double>(static_cast<long double>(sum) / games);
}

double Tally::HalfWidth() const {
    if (games < 2)
        return 0.0;
    const long double n = games;
    const long double total = static_cast<long double>(sum);
    // The variance is (Σx² − (Σx)²/n)/(n − 1). For changes of +10 and −10: the sum is 0 and the
    // squares total 200, so the variance is 200. The half-width is then 1.96 × √(200/2) = 19.6.
    const long double variance = (static_cast<long double>(sumOfSquares) - total * total / n) / (n - 1);
    // max keeps a slightly negative variance from rounding out of sqrt.
    return static_cast<double>(1.96L * std::sqrt(std::max(variance, 0.0L) / n));
}

} // namespace varnok::sim
