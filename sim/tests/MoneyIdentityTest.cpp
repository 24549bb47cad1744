// A million headless games through the real flow, played by both of the tool's policies from money
// at both ends of the range, with a screen that checks the table after every step.
#include "sim/SimTable.h"
#include "flow/tests/TableWatch.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace varnok::sim {
namespace {

// Guards money made or lost on the table: within every game the table holds exactly twice what the
// player has put in and the stake all of it but the ante, whether the game ends in a showdown, a
// fold or a shortage, and however near the 32-bit ends the amounts come; and every game moves exactly
// what was paid in it, a win near the top of the range included.
TEST(MoneyIdentity, AMillionGamesKeepTheTableTwiceThePlayersPart) {
    constexpr Amount kStarts[] = {100, 1000000, 1000000000, 2100000000, std::numeric_limits<Amount>::max(),
                                  -50};
    constexpr Policy kPolicies[] = {Policy::Basic, Policy::Greedy};
    constexpr std::uint64_t kGames = 1000000;
    constexpr std::uint64_t kEach = kGames / (std::size(kStarts) * std::size(kPolicies) * 3) + 1;
    std::uint64_t games = 0, checks = 0, unconserved = 0;
    for (const Amount start : kStarts) {
        for (const Policy policy : kPolicies) {
            for (int opponent = 0; opponent < 3; ++opponent) {
                ClockRandom random(games + 1);
                testing::TableWatch* watch = nullptr;
                SimTableOn<Screen> table(random, opponent, policy, [&](GameState& s) {
                    auto screen = std::make_unique<testing::TableWatch>(s);
                    watch = screen.get();
                    return screen;
                });
                GameRecord record;
                for (std::uint64_t i = 0; i < kEach; ++i) {
                    table.Play(start, record);
                    unconserved += !Conserved(record);
                }
                games += kEach;
                checks += watch->checks;
                EXPECT_EQ(watch->faults, 0u)
                    << "money " << start << ", " << PolicyName(policy) << ", opponent " << opponent
                    << "; first at " << watch->firstFault;
            }
        }
    }
    EXPECT_GE(games, kGames);
    EXPECT_EQ(unconserved, 0u) << "games that made or lost money beyond their payments";
    EXPECT_GT(checks, 10 * kGames) << "the screen saw too few steps to prove anything";
}

} // namespace
} // namespace varnok::sim
