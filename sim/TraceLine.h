#pragma once
// One game of the trace as one line of JSON (the format is in the manual page, varnok-sim.6).

#include "sim/GameRecord.h"

#include <cstdint>
#include <span>
#include <string>

namespace varnok::sim {

// Appends the line, newline included. `numbers` are the uniform numbers the game drew, in order.
void AppendTraceLine(std::string& out, std::uint64_t game, int opponent, const GameRecord& record,
                     std::span<const double> numbers);

} // namespace varnok::sim
