// Compares EvaluateHand with the rules on every ordered hand of five different cards
// (52 * 51 * 50 * 49 * 48 = 311,875,200), both sides. Too slow for every test run: run it by hand
// after a change to the evaluation (docs/testing.md). Exit status 0 when all agree.
#include "core/tests/HandAgreement.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using varnok::kSlots;

struct Counts {
    std::uint64_t hands = 0;
    std::uint64_t mismatches = 0;
};

// Every ordered hand that continues cards[0 .. filled - 1], whose cards are the bits of `used`.
void Extend(int (&cards)[kSlots], int filled, std::uint64_t used, Counts& counts, std::mutex& printing) {
    if (filled == kSlots) {
        ++counts.hands;
        const std::string difference = varnok::testing::CompareWithRules(cards);
        if (!difference.empty() && ++counts.mismatches <= 5) {
            const std::lock_guard lock(printing);
            std::printf("%s\n", difference.c_str());
        }
        return;
    }
    for (int card = 0; card < 52; ++card) {
        if (used >> card & 1)
            continue;
        cards[filled] = card;
        Extend(cards, filled + 1, used | std::uint64_t{1} << card, counts, printing);
    }
}

// Every ordered hand whose first card is `first`.
Counts CheckFrom(int first, std::mutex& printing) {
    Counts counts;
    int cards[kSlots] = {first};
    Extend(cards, 1, std::uint64_t{1} << first, counts, printing);
    return counts;
}

} // namespace

int main() {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<int> nextFirst{0};
    std::mutex printing;
    std::vector<Counts> results(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int first; (first = nextFirst.fetch_add(1)) < 52;) {
                const Counts c = CheckFrom(first, printing);
                results[t].hands += c.hands;
                results[t].mismatches += c.mismatches;
            }
        });
    Counts total;
    for (unsigned t = 0; t < threads; ++t) {
        workers[t].join();
        total.hands += results[t].hands;
        total.mismatches += results[t].mismatches;
    }
    std::printf("%" PRIu64 " ordered hands compared on both sides, %" PRIu64 " differ\n", total.hands,
                total.mismatches);
    return total.hands == 311875200u && total.mismatches == 0 ? 0 : 1;
}
