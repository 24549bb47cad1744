#pragma once
// The odds tool's source of chance: two xoshiro256+ generators side by side, stepped together in
// vector registers, which fill a run of numbers at a time and lend it to Next. A number then costs a
// few instructions and no call. The game itself keeps ClockRandom; the tool only needs numbers that
// are uniform and the same for the same seed.

#include "core/Random.h"
#include "sim/Seeds.h"

#include <cstdint>
#include <cstring>

namespace varnok::sim {

class FastRandom final : public Random {
public:
    // The eight words of state are consecutive splitmix64 outputs from `seed`, as xoshiro's authors
    // advise for seeding.
    explicit FastRandom(std::uint64_t seed) {
        for (Lanes* word : {&s0_, &s1_, &s2_, &s3_}) {
            for (int lane = 0; lane < kLanes; ++lane) {
                (*word)[lane] = SplitMix64(seed);
                seed += 0x9e3779b97f4a7c15ull;
            }
        }
    }
    FastRandom(const FastRandom&) = delete; // it lends its own run
    FastRandom& operator=(const FastRandom&) = delete;

private:
    static constexpr int kLanes = 2;
    static constexpr int kRun = 256; // numbers; lane k gives every other one, starting at k
    using Lanes = std::uint64_t __attribute__((vector_size(kLanes * 8)));
    using Reals = double __attribute__((vector_size(kLanes * 8)));

    double Refill() override {
        Lanes s0 = s0_, s1 = s1_, s2 = s2_, s3 = s3_; // in registers while the run is made
        for (int i = 0; i < kRun; i += kLanes) {
            // xoshiro256+; its top 52 bits, the best ones, become the fraction of a double in [1, 2).
            const Lanes result = s0 + s3;
            const Lanes t = s1 << 17;
            s2 ^= s0;
            s3 ^= s1;
            s1 ^= s2;
            s0 ^= s3;
            s2 ^= t;
            s3 = (s3 << 45) | (s3 >> 19);
            const Lanes oneToTwo = (result >> 12) | 0x3FF0000000000000ull;
            Reals x;
            std::memcpy(&x, &oneToTwo, sizeof x);
            x -= 1.0; // k / 2^52: never 1.0
            std::memcpy(&run_[i], &x, sizeof x);
        }
        s0_ = s0, s1_ = s1, s2_ = s2, s3_ = s3;
        Lend(run_ + 1, run_ + kRun);
        return run_[0];
    }

    Lanes s0_, s1_, s2_, s3_;
    double run_[kRun];
};

} // namespace varnok::sim
