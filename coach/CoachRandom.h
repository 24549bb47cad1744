#pragma once
// The coach's own source of chance (xoshiro256**), seeded from what the table has shown. It never
// touches the game's generator, and it can be copied, so that one stretch of chance can be replayed.

#include "core/Random.h"

#include <cstdint>

namespace varnok::coach {

inline std::uint64_t Mix(std::uint64_t x) { // splitmix64
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

class CoachRandom final : public Random {
public:
    explicit CoachRandom(std::uint64_t seed) {
        for (std::uint64_t& word : s_) {
            seed += 0x9e3779b97f4a7c15ull;
            word = Mix(seed);
        }
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    double Refill() override {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return UnitInterval(result);
    }

    std::uint64_t s_[4];
};

} // namespace varnok::coach
