#pragma once
// The game's one source of chance: a uniform number in [0, 1) for every "one of n" the rules draw.

#include <cstdint>
#include <random>

namespace varnok {

class Random {
public:
    virtual ~Random() = default;
    virtual double Next() = 0; // uniform in [0, 1)
};

// "One of n": 1 .. n, each with the chance 1/n.
inline int OneOf(Random& random, int n) {
    return static_cast<int>(random.Next() * n) + 1;
}

class ClockRandom final : public Random {
public:
    ClockRandom(); // seeded from the clock
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    void SeedFromClock();
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    double Next() override {
        // 53 random bits give every double of the form k / 2^53: never 1.0.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace varnok
