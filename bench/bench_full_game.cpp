// One whole game on the headless table, as varnok-sim plays it: ante, deal, bet, both draws, the
// opponent's raise, the second bet and the showdown, with the real flow and no screen.
#include "sim/FastRandom.h"
#include "sim/SimTable.h"

#include <benchmark/benchmark.h>

namespace {

using varnok::sim::Policy;

// Arguments: the opponent 0..2, and the player's policy (0 basic, 1 greedy).
void BM_FullGame(benchmark::State& bench) {
    const int opponent = static_cast<int>(bench.range(0));
    const Policy policy = bench.range(1) == 0 ? Policy::Basic : Policy::Greedy;
    varnok::sim::FastRandom random(20261212); // the tool's own generator
    varnok::sim::SimTable table(random, opponent, policy);
    varnok::sim::GameRecord record;
    for (auto _ : bench) {
        table.Play(1000, record);
        benchmark::DoNotOptimize(record);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_FullGame)->ArgsProduct({{0, 1, 2}, {0, 1}});

} // namespace

BENCHMARK_MAIN();
