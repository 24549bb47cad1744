#pragma once
// A source of chance that hands out exactly the numbers a test scripted, and tells how many were drawn.

#include "core/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnok::testing {

class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> numbers) : numbers_(numbers) {}

    ScriptedRandom& Add(double x) {
        numbers_.push_back(x);
        return *this;
    }
    // The numbers that make "one of n" come out as r.
    ScriptedRandom& OneOf(int n, int r) { return Add((r - 0.5) / n); }
    // The two numbers that draw this card.
    ScriptedRandom& Card(int rank, int suit) { return OneOf(13, rank).OneOf(4, suit); }

    std::size_t drawn() const { return next_; }
    std::size_t left() const { return numbers_.size() - next_; }

private:
    double Refill() override {
        // Running past the script would send a rejection loop spinning: stop the test instead.
        if (next_ >= numbers_.size())
            throw std::runtime_error("drew number " + std::to_string(next_ + 1) + " but only " +
                                     std::to_string(numbers_.size()) + " were scripted");
        return numbers_[next_++];
    }

    std::vector<double> numbers_;
    std::size_t next_ = 0;
};

// Sets one side's five cards directly.
struct CardSpec {
    int rank, suit;
};
inline void SetHand(GameState& s, int side, std::initializer_list<CardSpec> cards) {
    int slot = 0;
    for (const CardSpec& c : cards) {
        s.CardRank[side][slot] = static_cast<Flag>(c.rank);
        s.CardSuit[side][slot] = static_cast<Flag>(c.suit);
        ++slot;
    }
}

} // namespace varnok::testing
