#pragma once
// The command line of varnok-sim, read into one set of options or refused with a one-line reason.

#include "core/GameState.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::sim {

enum class Policy { Basic, Greedy, Coach };

struct Options {
    std::vector<int> opponents{0, 1, 2}; // in the order they are played and reported
    std::uint64_t games = 100000;        // per opponent
    std::uint64_t seed = 1;
    Amount money = 1000;
    Policy policy = Policy::Basic;
    int threads = 1;
    std::string tracePath; // empty: no trace
    bool json = false;
    std::uint64_t calibrate = 0; // decisions per opponent for the coach's calibration; 0: play games
    bool help = false;
};

inline constexpr int kMaxThreads = 256;

// The arguments after the program name. On a refusal `error` holds one line without a newline.
std::optional<Options> ParseOptions(std::span<const std::string_view> args, std::string& error);

std::string_view PolicyName(Policy policy);

// The usage text, several lines ending in a newline.
std::string_view Usage();

} // namespace varnok::sim
