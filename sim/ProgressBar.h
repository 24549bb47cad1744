#pragma once
// A one-line progress bar on a terminal: games done, games per second, time left. It appears only
// once a run has lasted a second, so short runs print nothing.

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace varnok::sim {

class ProgressBar {
public:
    ProgressBar(std::FILE* out, std::uint64_t total);
    void Update(std::uint64_t done);
    void Finish(); // wipes the bar, if it was drawn

private:
    std::FILE* out_;
    std::uint64_t total_;
    std::chrono::steady_clock::time_point start_;
    bool drawn_ = false;
};

} // namespace varnok::sim
