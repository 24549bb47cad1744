// Compares EvaluateHand with the reference on every ordered hand of five different cards
// (52 * 51 * 50 * 49 * 48 = 311,875,200), both sides. Too slow for every test run: run it by hand
// after a change to the evaluation (README). Exit status 0 when all agree.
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

// Every ordered hand whose first card is `first`.
Counts CheckFrom(int first, std::mutex& printing) {
    Counts counts;
    int cards[kSlots] = {first};
    std::uint64_t used = std::uint64_t{1} << first;
    for (cards[1] = 0; cards[1] < 52; ++cards[1]) {
        if (used >> cards[1] & 1)
            continue;
        used |= std::uint64_t{1} << cards[1];
        for (cards[2] = 0; cards[2] < 52; ++cards[2]) {
            if (used >> cards[2] & 1)
                continue;
            used |= std::uint64_t{1} << cards[2];
            for (cards[3] = 0; cards[3] < 52; ++cards[3]) {
                if (used >> cards[3] & 1)
                    continue;
                used |= std::uint64_t{1} << cards[3];
                for (cards[4] = 0; cards[4] < 52; ++cards[4]) {
                    if (used >> cards[4] & 1)
                        continue;
                    ++counts.hands;
                    const std::string difference = varnok::testing::CompareWithReference(cards);
                    if (!difference.empty() && ++counts.mismatches <= 5) {
                        const std::lock_guard lock(printing);
                        std::printf("%s\n", difference.c_str());
                    }
                }
                used &= ~(std::uint64_t{1} << cards[3]);
            }
            used &= ~(std::uint64_t{1} << cards[2]);
        }
        used &= ~(std::uint64_t{1} << cards[1]);
    }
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
