/*
 * Draws a progress line for a run whose total is fixed at construction; Update redraws it in place
 * and Finish wipes it.
 */
#include "sim/ProgressBar.h"

#include <cinttypes>
#include <string>

namespace varnok::sim {

ProgressBar::ProgressBar(std::FILE* out, std::uint64_t total)
    : out_(out), total_(total), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Update(std::uint64_t done) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // Nothing is drawn in the first second, and a zero total would divide by zero below.
    if (seconds < 1.0 || total_ == 0)
        return;
    constexpr int kWidth = 30;
    const double share = static_cast<double>(done) / static_cast<double>(total_);
    // Rounds down: 500 of 1000 fills 15 of the 30 cells.
    const int filled = static_cast<int>(share * kWidth);
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(kWidth - filled), '.');
    const double rate = static_cast<double>(done) / seconds;
    // For example, 2000 of 10000 after 4 s gives 500 games/s and 16 s left.
    const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0.0;
    // \r returns to the start of the line, and \033[K erases whatever a longer earlier line left.
    std::fprintf(out_, "\r[%s] %" PRIu64 "/%" PRIu64 " games  %.0f games/s  %.1f s left \033[K", bar.c_str(),
                 done, total_, rate, left);
    std::fflush(out_);
    drawn_ = true;
}

void ProgressBar::Finish() {
    // Only a drawn bar is erased, so a short run leaves the terminal untouched.
    if (drawn_)
        std::fprintf(out_, "\r\033[K");
}

} // namespace varnok::sim
