// EvaluateHand against its yardstick, a plain classifier of the categories of ordinary poker (rank
// counts, a flush and a straight test, no scores, no flags), both on the same large pool of random
// hands so that branch prediction cannot learn the pool. The repetitions of the two are interleaved
// (5 of each unless told otherwise) and the median of the per-repetition ratios is printed last.
#include "core/Dealing.h"
#include "core/HandEvaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using varnok::Flag;
using varnok::kPlayerSide;

constexpr int kPool = 65536;

struct Hand {
    std::array<Flag, 5> rank, suit;
};

// Hands as the game deals them: five different cards, rank and suit drawn at random.
std::vector<Hand> MakePool() {
    varnok::ClockRandom random(20261212);
    varnok::Game game(random);
    std::vector<Hand> pool(kPool);
    for (Hand& hand : pool) {
        varnok::DealCards(game);
        std::copy_n(game.state.CardRank[kPlayerSide], 5, hand.rank.begin());
        std::copy_n(game.state.CardSuit[kPlayerSide], 5, hand.suit.begin());
    }
    return pool;
}

enum Category { HighCard, OnePair, TwoPair, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

// The yardstick: the category of ordinary poker. Out of line like EvaluateHand, which lives in
// another library.
[[gnu::noinline]] int PlainCategory(const Flag* rank, const Flag* suit) {
    std::uint64_t counts = 0; // four bits per rank
    unsigned present = 0;
    for (int slot = 0; slot < 5; ++slot) {
        counts += std::uint64_t{1} << (4 * rank[slot]);
        present |= 1u << rank[slot];
    }
    constexpr std::uint64_t kLowBits = 0x1111111111111111ull;
    const std::uint64_t bit0 = counts & kLowBits;
    const std::uint64_t bit1 = (counts >> 1) & kLowBits;
    if ((counts >> 2) & kLowBits)
        return Quads;
    const std::uint64_t threes = bit1 & bit0;
    const std::uint64_t pairs = bit1 & ~bit0;
    if (threes)
        return pairs ? FullHouse : Trips;
    if (pairs)
        return (pairs & (pairs - 1)) ? TwoPair : OnePair;
    const bool flush = suit[0] == suit[1] && suit[0] == suit[2] && suit[0] == suit[3] && suit[0] == suit[4];
    constexpr unsigned kAceHigh = (1u << 1) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 13);
    const bool straight = present / (present & -present) == 0x1F || present == kAceHigh;
    if (straight)
        return flush ? StraightFlush : Straight;
    return flush ? Flush : HighCard;
}

// Both benchmarks copy each hand into the game state first, as the game holds it, and fold what
// `evaluate` returns into a checksum; only the call differs.
template <typename Evaluate> void OverThePool(benchmark::State& bench, Evaluate evaluate) {
    const std::vector<Hand> pool = MakePool();
    varnok::GameState state;
    std::size_t i = 0;
    int checksum = 0;
    for (auto _ : bench) {
        const Hand& hand = pool[i];
        std::memcpy(state.CardRank[kPlayerSide], hand.rank.data(), sizeof hand.rank);
        std::memcpy(state.CardSuit[kPlayerSide], hand.suit.data(), sizeof hand.suit);
        checksum += evaluate(state);
        benchmark::DoNotOptimize(checksum);
        i = (i + 1) & (kPool - 1);
    }
    bench.SetItemsProcessed(bench.iterations());
}

void BM_EvaluateHand(benchmark::State& bench) {
    OverThePool(bench, [](varnok::GameState& state) {
        varnok::EvaluateHand(state, kPlayerSide);
        return state.HandScore[kPlayerSide] + state.YakuCard[kPlayerSide][0];
    });
}
BENCHMARK(BM_EvaluateHand);

void BM_PlainCategory(benchmark::State& bench) {
    OverThePool(bench, [](const varnok::GameState& state) {
        return PlainCategory(state.CardRank[kPlayerSide], state.CardSuit[kPlayerSide]);
    });
}
BENCHMARK(BM_PlainCategory);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The console report, and at its end the rate of each benchmark and their ratio, repetition by
// repetition: the two runs of one repetition were timed close together on an equally loaded machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end())
                rates_[run.run_name.function_name][run.repetition_index] = rate->second;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto& evaluate = rates_["BM_EvaluateHand"];
        const auto& plain = rates_["BM_PlainCategory"];
        std::vector<double> ratios, evaluateRates, plainRates;
        for (const auto& [repetition, rate] : evaluate) {
            const auto other = plain.find(repetition);
            if (other == plain.end())
                continue;
            ratios.push_back(rate / other->second);
            evaluateRates.push_back(rate);
            plainRates.push_back(other->second);
        }
        if (ratios.empty())
            return;
        std::printf("\nEvaluateHand %.1f M hands/s, plain classifier %.1f M hands/s (medians)\n"
                    "EvaluateHand / plain classifier: %.3f, median of %zu paired repetitions (",
                    Median(evaluateRates) / 1e6, Median(plainRates) / 1e6, Median(ratios), ratios.size());
        for (std::size_t i = 0; i < ratios.size(); ++i)
            std::printf(i ? " %.3f" : "%.3f", ratios[i]);
        std::printf(")\n");
    }

private:
    std::map<std::string, std::map<std::int64_t, double>> rates_;
};

} // namespace

int main(int argc, char** argv) {
    // Defaults first, so that the same flags on the command line win.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.push_back(repetitions.data());
    args.push_back(interleaving.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
