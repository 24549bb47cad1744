#pragma once
// A journal of many games, for the benchmark and the size test: played by a plain policy through the
// real flow (so the rows look like the game's own), written in large transactions, with stretches of
// games kept by SAVE and stretches let go at the title.

#include <cstdint>
#include <string>

namespace varnok::history {

// Appends `games` games to the journal at `path` (made when missing), `reviewed`: each with a review
// of three choices (made up, not the coach's). Empty, or what failed.
std::string GenerateHistory(const std::string& path, std::int64_t games, std::uint64_t seed,
                            bool reviewed = false);

} // namespace varnok::history
