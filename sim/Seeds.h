#pragma once
// Where each block of games gets its chance from: one generator per (seed, opponent, block), so the
// games of a block come out the same whichever thread plays them and whenever.

#include <cstdint>

namespace varnok::sim {

// The splitmix64 step: a bijective mix in which every input bit reaches every output bit.
constexpr std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

constexpr std::uint64_t BlockSeed(std::uint64_t seed, int opponent, int block) {
    return SplitMix64(SplitMix64(SplitMix64(seed) ^ static_cast<std::uint64_t>(opponent)) ^
                      static_cast<std::uint64_t>(block));
}

} // namespace varnok::sim
