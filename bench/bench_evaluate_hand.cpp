// EvaluateHand on a large pool of random hands, so that branch prediction cannot learn the pool.
#include "core/Dealing.h"
#include "core/HandEvaluation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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

void BM_EvaluateHand(benchmark::State& bench) {
    const std::vector<Hand> pool = MakePool();
    varnok::GameState state;
    std::size_t i = 0;
    int checksum = 0;
    for (auto _ : bench) {
        const Hand& hand = pool[i];
        std::copy_n(hand.rank.begin(), 5, state.CardRank[kPlayerSide]);
        std::copy_n(hand.suit.begin(), 5, state.CardSuit[kPlayerSide]);
        varnok::EvaluateHand(state, kPlayerSide);
        checksum += state.HandScore[kPlayerSide] + state.YakuCard[kPlayerSide][0];
        benchmark::DoNotOptimize(checksum);
        i = (i + 1) & (kPool - 1);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_EvaluateHand);

} // namespace

BENCHMARK_MAIN();
