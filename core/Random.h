#pragma once
// The game's one source of chance: a uniform number in [0, 1) for every "one of n" the rules draw.

#include <cstdint>
#include <random>

namespace varnok {

// A source may hand out its numbers one at a time (Refill returns each) or make a run of them at
// once and lend it through Lend: then Next costs no call until the run is used up. A source that
// lends must not be copied (the copy would read the original's run).
class Random {
public:
    virtual ~Random() = default;

    double Next() { // uniform in [0, 1)
        return next_ != end_ ? *next_++ : Refill();
    }

protected:
    // The next number once the lent run (if any) is used up.
    virtual double Refill() = 0;
    // Next hands out [first, last) before it asks Refill again; an empty run drops what is left.
    void Lend(const double* first, const double* last) {
        next_ = first;
        end_ = last;
    }

private:
    const double* next_ = nullptr;
    const double* end_ = nullptr;
};

// "One of n": 1 .. n, each with the chance 1/n.
inline int OneOf(Random& random, int n) {
    return static_cast<int>(random.Next() * n) + 1;
}

// 53 random bits give every double of the form k / 2^53: never 1.0.
inline double UnitInterval(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

class ClockRandom final : public Random {
public:
    ClockRandom(); // seeded from the clock
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    void SeedFromClock();
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

private:
    double Refill() override { return UnitInterval(engine_()); }

    std::mt19937_64 engine_;
};

} // namespace varnok
