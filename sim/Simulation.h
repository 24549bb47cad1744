#pragma once
// Many games per opponent, cut into blocks that run on threads of their own. Each block draws from
// its own generator, so the figures and the trace depend on the arguments alone, never on timing.

#include "sim/Options.h"
#include "sim/Tally.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace varnok::sim {

struct Block {
    std::uint64_t firstGame; // numbered from 1 for each opponent
    std::uint64_t games;
};

// Block `block` of `blocks` equal blocks; the last one takes the rest.
Block BlockOf(std::uint64_t games, int blocks, int block);

// Plays one block with money, policy and seed from `options`. With a `trace` file, writes the
// block's trace lines to it in game order. Adds to `done` as it goes.
Tally PlayBlock(const Options& options, int opponent, int block, std::FILE* trace,
                std::atomic<std::uint64_t>& done);

// Every chosen opponent in turn, `options.threads` blocks at a time; one tally per chosen opponent.
// `onProgress` is called from the calling thread every tenth of a second with the games done so far.
// Returns false when the trace could not be written.
bool Simulate(const Options& options, std::FILE* trace, const std::function<void(std::uint64_t)>& onProgress,
              std::vector<Tally>& tallies);

} // namespace varnok::sim
