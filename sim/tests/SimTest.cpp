#include "core/HandEvaluation.h"
#include "sim/FastRandom.h"
#include "sim/Options.h"
#include "sim/Seeds.h"
#include "sim/SimTable.h"
#include "sim/Tally.h"
#include "sim/Tool.h"
#include "sim/TraceLine.h"
#include "sim/tests/AllocationCount.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace varnok::sim {
namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out, err;
};

// The tool's main logic in this process, with both output streams captured.
ToolRun RunWith(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    const int status = RunTool(views, out, err);
    std::fclose(out);
    std::fclose(err);
    ToolRun run{status, std::string(outText, outSize), std::string(errText, errSize)};
    std::free(outText);
    std::free(errText);
    return run;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The text right after `"name": ` in a trace line.
std::string_view After(std::string_view line, std::string_view name) {
    std::string key(1, '"');
    key.append(name).append("\": ");
    const std::size_t at = line.find(key);
    return at == std::string_view::npos ? std::string_view{} : line.substr(at + key.size());
}

long long IntegerField(std::string_view line, std::string_view name) {
    return std::strtoll(std::string(After(line, name).substr(0, 24)).c_str(), nullptr, 10);
}

std::vector<double> NumbersOf(std::string_view line) {
    std::string_view list = After(line, "numbers");
    list = list.substr(1, list.find(']') - 1);
    std::vector<double> numbers;
    const std::string text(list);
    for (const char* p = text.c_str(); *p;) {
        char* end = nullptr;
        numbers.push_back(std::strtod(p, &end));
        p = *end == ',' ? end + 1 : end;
    }
    return numbers;
}

struct Scratch : ::testing::Test {
    fs::path dir =
        fs::temp_directory_path() / ("varnok-sim-test-" + std::to_string(getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    std::string File(const char* name) const { return (dir / name).string(); }
};

using Determinism = Scratch;

// Guards reproducibility: a run depending on thread timing, on the clock, or a trace that loses the
// game order when blocks on several threads finish in any order.
TEST_F(Determinism, SameArgumentsGiveTheSameOutputAndTrace) {
    constexpr int kGames = 1001; // not a multiple of the thread counts: the last block takes the rest
    for (const char* threads : {"1", "2", "3"}) {
        SCOPED_TRACE(threads);
        const std::vector<std::string> args = {
            "--games", std::to_string(kGames), "--seed", "7", "--player", "greedy", "--threads", threads,
            "--trace"};
        std::vector<std::string> first = args, second = args;
        first.push_back(File("a.jsonl"));
        second.push_back(File("b.jsonl"));
        const ToolRun a = RunWith(first);
        const ToolRun b = RunWith(second);
        ASSERT_EQ(a.status, 0) << a.err;
        ASSERT_EQ(b.status, 0) << b.err;
        EXPECT_EQ(a.out, b.out);
        EXPECT_NE(a.out.find("opponent 2"), std::string::npos);
        EXPECT_EQ(a.out.find("games/s"), std::string::npos) << "timings belong on standard error";
        EXPECT_NE(a.err.find("games/s"), std::string::npos);

        const std::string trace = ReadFile(File("a.jsonl"));
        EXPECT_EQ(trace, ReadFile(File("b.jsonl")));
        const std::vector<std::string> lines = SplitLines(trace);
        ASSERT_EQ(lines.size(), 3u * kGames);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(IntegerField(lines[i], "opponent"), static_cast<long long>(i / kGames)) << i;
            ASSERT_EQ(IntegerField(lines[i], "game"), static_cast<long long>(i % kGames + 1)) << i;
        }
    }
    const ToolRun json = RunWith({"--games", "300", "--threads", "2", "--json"});
    EXPECT_EQ(json.out, RunWith({"--games", "300", "--threads", "2", "--json"}).out);
}

// Guards the trace: numbers printed too short to read back exactly, a number missing or out of
// order, or a line that does not hold everything needed to play its game again.
TEST_F(Scratch, TraceReadsBackAndReplaysEveryGame) {
    for (const auto& [opponent, policy] : {std::pair{1, Policy::Greedy}, std::pair{2, Policy::Basic}}) {
        const std::string path = File("trace.jsonl");
        const ToolRun run =
            RunWith({"--opponent", std::to_string(opponent), "--games", "400", "--seed", "11", "--money",
                     "300", "--player", std::string(PolicyName(policy)), "--trace", path});
        ASSERT_EQ(run.status, 0) << run.err;

        FastRandom stream(BlockSeed(11, opponent, 0));
        for (const std::string& line : SplitLines(ReadFile(path))) {
            const std::vector<double> numbers = NumbersOf(line);
            varnok::testing::ScriptedRandom replay;
            for (const double x : numbers) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(stream.Next()))
                    << line;
                replay.Add(x);
            }
            // A fresh table: what carries over from the previous game changes only the words spoken.
            SimTable table(replay, opponent, policy);
            GameRecord record;
            table.Play(300, record);
            std::string again;
            AppendTraceLine(again, static_cast<std::uint64_t>(IntegerField(line, "game")), opponent, record,
                            numbers);
            ASSERT_EQ(again, line + "\n");
            ASSERT_EQ(replay.left(), 0u);
        }
    }
}

struct MoneyCase {
    const char* what;
    int opponent;
    Amount money;
    Policy policy;
    Amount ante;
    Amount stake;         // the preset minimum the policy bets
    const char* outcomes; // every outcome code that must show up, and no other
};

std::ostream& operator<<(std::ostream& out, const MoneyCase& c) {
    return out << c.what;
}

class Money : public ::testing::TestWithParam<MoneyCase> {};

// Guards the settlement of every kind of ending as the tool sees it, and the two policies: a win
// paying ante plus stake, a draw keeping the ante, a fold returning only the opponent's raise, a
// refusal at the minimum stake keeping the ante, one at the ante moving nothing.
TEST_P(Money, EveryGameFollowsItsIdentity) {
    const MoneyCase& c = GetParam();
    ClockRandom random(99);
    SimTable table(random, c.opponent, c.policy);
    std::string seen;
    for (int i = 0; i < 2000; ++i) {
        GameRecord r;
        table.Play(c.money, r);
        const char code = static_cast<char>('0' + static_cast<int>(r.outcome));
        if (seen.find(code) == std::string::npos)
            seen += code;
        const std::int64_t s = std::int64_t{r.stake} + r.raise + r.playerRaise; // the final BetMoney
        const std::int64_t change = std::int64_t{r.moneyAfter} - r.moneyBefore;
        switch (r.outcome) {
        case Outcome::PlayerWon:
            ASSERT_EQ(change, c.ante + s) << i;
            break;
        case Outcome::OpponentWon:
            ASSERT_EQ(change, -(c.ante + s)) << i;
            break;
        case Outcome::Draw:
            ASSERT_EQ(change, -c.ante) << i;
            break;
        case Outcome::Fold:
            ASSERT_EQ(change, -(c.ante + s - r.raise)) << i;
            ASSERT_GT(r.raise, 0) << "only an opponent's raise can be folded";
            ASSERT_EQ(r.code[kPlayerSide], 0) << "greedy folds only without a hand";
            break;
        case Outcome::Shortage:
            ASSERT_EQ(change, r.dealt ? -c.ante : 0) << i;
            ASSERT_EQ(r.dealt, c.money >= c.ante);
            continue;
        }
        ASSERT_EQ(r.stake, c.stake);
        if (r.playerRaise != 0) {
            ASSERT_EQ(c.policy, Policy::Greedy);
            ASSERT_TRUE(r.code[kPlayerSide] >= 1 && r.code[kPlayerSide] <= 8) << r.code[kPlayerSide];
        }
        // The player exchanges exactly the cards outside the dealt hand (all five without one).
        GameState dealt;
        std::copy_n(&r.dealtCards.rank[0][0], 2 * kSlots, &dealt.CardRank[0][0]);
        std::copy_n(&r.dealtCards.suit[0][0], 2 * kSlots, &dealt.CardSuit[0][0]);
        EvaluateHand(dealt, kPlayerSide);
        for (int slot = 0; slot < kSlots; ++slot)
            ASSERT_EQ(r.marks[kPlayerSide][slot], dealt.YakuCard[kPlayerSide][slot] == 0 ? 1 : 0) << i;
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, c.outcomes);
}

INSTANTIATE_TEST_SUITE_P(
    Sim, Money,
    ::testing::Values(MoneyCase{"Miruha, basic", 0, 1000, Policy::Basic, 10, 90, "123"},
                      MoneyCase{"Taiga, greedy", 1, 1000, Policy::Greedy, 50, 90, "1234"},
                      MoneyCase{"Rion, greedy", 2, 1000, Policy::Greedy, 100, 90, "1234"},
                      // 1 yen left after the bet: a raise of 10 puts the player in debt, RAISE is off.
                      MoneyCase{"Miruha, 12 yen", 0, 12, Policy::Greedy, 1, 10, "1234"},
                      MoneyCase{"Miruha, 5 yen: no stake", 0, 5, Policy::Basic, 1, 0, "5"},
                      MoneyCase{"Rion, 10 yen: nothing left after the ante", 2, 10, Policy::Basic, 10, 0,
                                "5"},
                      MoneyCase{"Taiga, 4 yen: no ante", 1, 4, Policy::Basic, 5, 0, "5"},
                      MoneyCase{"Rion, in debt", 2, -500, Policy::Greedy, 10, 0, "5"}));

// Guards the opponents' appetite as the whole flow produces it: a raise decided on the hand before
// the draw, on the wrong number, or with the wrong chance. Chances are those of the opponents' rules.
TEST(RaiseRates, FollowTheHandAfterTheDraw) {
    constexpr double kNone = 0, kFifth = 1.0 / 5, kThird = 1.0 / 3, kTwoThirds = 2.0 / 3;
    // [opponent][no hand, one pair scoring 17 or less, any other hand]
    constexpr double kRate[3][3] = {
        {kNone, kFifth, kFifth}, {kThird, kTwoThirds, kTwoThirds}, {kFifth, kThird, kTwoThirds}};
    for (int opponent = 0; opponent < 3; ++opponent) {
        ClockRandom random(BlockSeed(3, opponent, 0));
        SimTable table(random, opponent, Policy::Basic);
        std::uint64_t games[3] = {}, raises[3] = {};
        for (int i = 0; i < 20000; ++i) {
            GameRecord r;
            table.Play(1000, r);
            const int code = r.code[kOpponentSide];
            const int hand = code == 0 ? 0 : code == 9 && r.score[kOpponentSide] <= 17 ? 1 : 2;
            ++games[hand];
            raises[hand] += r.raise != 0;
        }
        for (int hand = 0; hand < 3; ++hand) {
            const double p = kRate[opponent][hand];
            const auto n = static_cast<double>(games[hand]);
            ASSERT_GT(n, 1000) << "opponent " << opponent << " hand class " << hand;
            const double observed = static_cast<double>(raises[hand]) / n;
            EXPECT_NEAR(observed, p, 5 * std::sqrt(p * (1 - p) / n) + 1e-12)
                << "opponent " << opponent << " hand class " << hand;
        }
    }
}

// Guards the tool's generator: a number at or beyond 1 (a "one of n" past n), a run handed out twice
// or skipped at its end, seeds that give the same stream, "one of n" far from even.
TEST(FastRandomTest, DistinctNumbersInRangeAcrossRunsAndEvenOneOf) {
    FastRandom random(BlockSeed(1, 0, 0)), other(BlockSeed(1, 0, 1));
    std::vector<double> numbers;
    for (int i = 0; i < 10000; ++i) { // dozens of runs
        const double x = random.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        numbers.push_back(x);
    }
    std::vector<double> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a number came twice";
    int same = 0;
    for (const double x : numbers)
        same += x == other.Next();
    EXPECT_EQ(same, 0) << "two blocks drew the same numbers";

    constexpr int kDraws = 130000;
    int seen[14] = {};
    for (int i = 0; i < kDraws; ++i)
        ++seen[OneOf(random, 13)];
    EXPECT_EQ(seen[0], 0);
    for (int r = 1; r <= 13; ++r)
        EXPECT_NEAR(seen[r], kDraws / 13.0, 5 * std::sqrt(kDraws / 13.0)) << r; // five standard deviations
}

// Guards the confidence interval: a population instead of a sample deviation, or a missing root of n.
TEST(TallyTest, MeanAndIntervalOfKnownResults) {
    Tally tally;
    for (const Amount change : {10, -10, 30, -30, 50}) {
        GameRecord r{};
        r.moneyBefore = 1000;
        r.moneyAfter = 1000 + change;
        r.outcome = Outcome::Fold;
        tally.Add(r);
    }
    // mean 10; sample variance (0 + 400 + 400 + 1600 + 1600) / 4 = 1000
    EXPECT_DOUBLE_EQ(tally.Mean(), 10.0);
    EXPECT_NEAR(tally.HalfWidth(), 1.96 * std::sqrt(1000.0 / 5), 1e-9);
    EXPECT_EQ(tally.folds, 5u);
}

// Guards the empty run: no division by zero, no "nan" in the figures.
// The coach's games are reported beside the fixed policies' over the same seeds, in both forms.
TEST(CoachPlayer, ReportedBesideTheOthers) {
    const ToolRun text = RunWith({"--player", "coach", "--opponent", "1", "--games", "4"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("player coach"), std::string::npos);
    for (const char* row : {"1        basic", "1        greedy", "1        coach"})
        EXPECT_NE(text.out.find(row), std::string::npos) << row << "\n" << text.out;
    const ToolRun json = RunWith({"--player=coach", "--opponent=1", "--games=4", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"beside\": ["), std::string::npos);
    EXPECT_NE(json.out.find("\"player\": \"coach\", \"wins\""), std::string::npos);
    EXPECT_TRUE(json.out.ends_with("\n  ]\n}\n")) << json.out;
}

TEST(ZeroGames, ReportZeros) {
    for (const char* format : {"--json", "--player=basic"}) {
        const ToolRun run = RunWith({"--games", "0", format});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.find("nan"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(format[2] == 'j' ? "\"opponent\": 2" : "opponent 2"), std::string::npos)
            << run.out;
    }
}

using BadArguments = Scratch;

// Guards the refusals: a bad argument must stop the tool with status 2 and one line (even when the
// argument holds a line break), before it creates or truncates any file.
TEST_F(BadArguments, ExitTwoWithOneLineAndNoFile) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frobnicate"},          {"--games", "-1"},
        {"--games", "1.5"},        {"--games", "12x"},
        {"--games", ""},           {"--seed", "-3"},
        {"--opponent", "3"},       {"--opponent", "-1"},
        {"--threads", "0"},        {"--threads", "100000"},
        {"--money", "2147483648"}, {"--money", "-2147483649"},
        {"--player", "lazy"},      {"--games"},
        {"--games", "--json"},     {"--json=yes"},
        {"games", "10"},           {"--player", "lazy\nsecond line"},
        {"--fr\r\nobnicate"},      {"--opponent", "1\n"},
        {"--calibrate", "0"},      {"--calibrate", "many"},
    };
    const std::string fresh = File("fresh.jsonl");
    const std::string kept = File("kept.jsonl");
    std::ofstream(kept) << "earlier trace\n";
    for (const std::vector<std::string>& bad : cases) {
        for (const std::string& trace : {fresh, kept}) {
            std::vector<std::string> args = {"--trace", trace};
            args.insert(args.end(), bad.begin(), bad.end());
            const ToolRun run = RunWith(args);
            SCOPED_TRACE(bad[0] + (bad.size() > 1 ? " " + bad[1] : ""));
            EXPECT_EQ(run.status, 2);
            EXPECT_TRUE(run.out.empty());
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
            EXPECT_TRUE(run.err.starts_with("varnok-sim: ") && run.err.ends_with("\n")) << run.err;
            EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
        }
        EXPECT_FALSE(fs::exists(fresh));
        EXPECT_EQ(ReadFile(kept), "earlier trace\n");
    }
    EXPECT_EQ(RunWith({"--games", "0", "--money", "-2147483648", "--threads", "256"}).status, 0);
}

// Guards the speed of the untraced path: a game that allocates (a line's text built for nobody, a
// string grown per game, a new table per game) would cost more than the rest of the game.
TEST(NoAllocation, PerGame) {
    for (const Amount money : {1000, 12, 5, -1}) {
        for (int opponent = 0; opponent < 3; ++opponent) {
            for (const Policy policy : {Policy::Basic, Policy::Greedy}) {
                ClockRandom random(static_cast<std::uint64_t>(opponent) * 7 + 1);
                SimTable table(random, opponent, policy);
                Tally tally;
                GameRecord record;
                for (int i = 0; i < 50; ++i)
                    table.Play(money, record);
                const std::uint64_t before = testing::AllocationCount();
                for (int i = 0; i < 2000; ++i) {
                    table.Play(money, record);
                    tally.Add(record);
                }
                EXPECT_EQ(testing::AllocationCount() - before, 0u)
                    << "money " << money << " opponent " << opponent << " " << PolicyName(policy);
            }
        }
    }
}

} // namespace
} // namespace varnok::sim
