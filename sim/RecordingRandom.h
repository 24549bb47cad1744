#pragma once
// A source of chance that passes another one's numbers through and keeps them, for the trace. Only
// traced runs pay for it.

#include "core/Random.h"

#include <vector>

namespace varnok::sim {

class RecordingRandom final : public Random {
public:
    explicit RecordingRandom(Random& source) : source_(source) {}

    const std::vector<double>& Numbers() const { return numbers_; }
    void Clear() { numbers_.clear(); } // keeps the capacity: no allocation once warmed up

private:
    double Refill() override { // one at a time: every number passes here
        const double x = source_.Next();
        numbers_.push_back(x);
        return x;
    }

    Random& source_;
    std::vector<double> numbers_;
};

} // namespace varnok::sim
