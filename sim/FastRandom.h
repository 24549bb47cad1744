#pragma once
// The odds tool's source of chance: xoshiro256+, which makes its numbers in runs of a few hundred and
// lends them to Next, so that a number costs a few instructions and no call. The game itself keeps
// ClockRandom; the tool only needs numbers that are uniform and the same for the same seed.

#include "core/Random.h"
#include "sim/Seeds.h"

#include <array>
#include <bit>
#include <cstdint>

namespace varnok::sim {

class FastRandom final : public Random {
public:
    // The four words of state are splitmix64 steps from `seed`, as xoshiro's authors advise.
    explicit FastRandom(std::uint64_t seed) {
        for (std::uint64_t& word : state_) {
            word = SplitMix64(seed);
            seed += 0x9e3779b97f4a7c15ull;
        }
    }
    FastRandom(const FastRandom&) = delete; // it lends its own run
    FastRandom& operator=(const FastRandom&) = delete;

private:
    static constexpr int kRun = 256;

    double Refill() override {
        for (double& x : run_)
            x = UnitInterval(Step());
        Lend(run_.data() + 1, run_.data() + kRun);
        return run_[0];
    }

    // xoshiro256+: the top 53 bits, the ones a double takes, are its best.
    std::uint64_t Step() {
        const std::uint64_t result = state_[0] + state_[3];
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

    std::array<std::uint64_t, 4> state_;
    std::array<double, kRun> run_;
};

} // namespace varnok::sim
