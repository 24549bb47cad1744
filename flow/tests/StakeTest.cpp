#include "flow/Controller.h"
#include "flow/Lines.h"
#include "flow/StakeNumber.h"

#include "opponents/Roster.h"

#include "flow/tests/RecordingScreen.h"
#include "tests/support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <optional>
#include <string>
#include <vector>

namespace varnok {
namespace {

// Guards what counts as a number in the stake box: plain decimals only, blanks around allowed; the
// full-width digits, minus, point and space of an input method read as their plain forms.
TEST(ParseStake, PlainDecimalsOnly) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"5", 5},
        {" 12 ", 12},
        {"+3", 3},
        {"-2.5", -2.5},
        {"4.5", 4.5},
        {"5.", 5},
        {".5", 0.5},
        {"007", 7},
        {"\t9\t", 9},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"１２", 12},
        {"－１２．５", -12.5},
        {"\u3000３０\u3000", 30},
        {"1０", 10},
        {"＋１", std::nullopt},
        {"１，０００", std::nullopt},
        {"\xEF\xBC", std::nullopt},
        {"\xEF\xBC\x9A", std::nullopt},
        {"\u3000", std::nullopt},
        {"12円", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseStake(c.text), c.value) << '"' << c.text << '"';
    EXPECT_FALSE(ParseStake(std::string(400, '9')).has_value()) << "too large for any amount";
}

// Guards numbers written back: the shortest plain decimal that reads back the same, never "-0" or
// an exponent.
TEST(FormatStake, ShortestPlainDecimal) {
    EXPECT_EQ(FormatStake(5), "5");
    EXPECT_EQ(FormatStake(12), "12");
    EXPECT_EQ(FormatStake(4.5), "4.5");
    EXPECT_EQ(FormatStake(-1), "-1");
    EXPECT_EQ(FormatStake(-0.0), "0");
    EXPECT_EQ(FormatStake(0.1 + 1), "1.1");
    EXPECT_EQ(FormatStake(1e20), "100000000000000000000");
    for (double x : {0.1 + 1, 3.5 - 1, 1e-7, 123456789.125})
        EXPECT_EQ(ParseStake(FormatStake(x)), x);
}

// Guards binary noise in the box: at most 15 significant digits, trailing zeros dropped, no exponent.
TEST(FormatStake, FifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {4.1 - 1, "3.1"},
        {0.1 + 0.2, "0.3"},
        {-(2.55 - 1), "-1.55"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3 * 1e6, "666666.666666667"},
        {123456789012345678.0, "123456789012346000"},
        {1e-20, "0.00000000000000000001"},
        {999999999999999.9, "1000000000000000"},
        {0.000123, "0.000123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatStake(c.value), c.text) << c.text;
}

// A fraction below the smallest double is still a number of the box's grammar: it reads as zero,
// where only a number beyond the largest double is refused.
TEST(ParseStake, FractionsBelowTheSmallestDoubleReadAsZero) {
    const std::string tiny = std::string(400, '0') + "2";
    for (const std::string& text : {"0." + tiny, "." + tiny, "-." + tiny}) {
        const std::optional<double> value = ParseStake(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(*value, 0.0);
        EXPECT_EQ(std::signbit(*value), text.front() == '-');
    }
    EXPECT_FALSE(ParseStake("1" + std::string(400, '0')));
}

// Fifteen digits of the largest doubles round past the range: the box would show a number it refuses.
TEST(FormatStake, LargestDoublesReadBack) {
    for (const double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                               std::nextafter(std::numeric_limits<double>::max(), 0.0)}) {
        const std::optional<double> back = ParseStake(FormatStake(value));
        ASSERT_TRUE(back) << value;
        EXPECT_EQ(*back, value);
        EXPECT_EQ(FormatStake(*back), FormatStake(value));
    }
}

struct StakeStep {
    Amount money;                    // the player's money when the Bet panel opens
    const char* box;                 // typed into the box first ("" keeps the preset)
    char press;                      // '-', '+' or 0
    std::vector<std::string> writes; // every call the press (or the typing) makes, in order
};

// Guards "-", "+" and typing in the stake box: each write validated exactly once, the minimum and
// the maximum, BET disabled for text that is not a number, above the money, or negative.
TEST(StakeBox, StepsAndValidation) {
    const StakeStep steps[] = {
        {950, "", '-', {"stake 0 8", "enabled 0 1", "stake 0 9", "enabled 0 1"}},
        {950, "95", '+', {"stake 0 96", "enabled 0 0", "stake 0 95", "enabled 0 1"}},
        {950, "96", 0, {"enabled 0 0"}},
        {950, "95", 0, {"enabled 0 1"}},
        {35, "3", '+', {"stake 0 4", "enabled 0 0", "stake 0 3", "enabled 0 1"}},
        {510, "4.5", '-', {"stake 0 3.5", "enabled 0 1", "stake 0 5", "enabled 0 1"}},
        {510, "5.5", '-', {"stake 0 4.5", "enabled 0 1"}},
        {950, "", 0, {"enabled 0 0"}},
        {950, "-1", 0, {"enabled 0 0"}},
        {950, "0", 0, {"enabled 0 1"}},
        {950, "0.5", 0, {"enabled 0 1"}},
        {950, "abc", 0, {"enabled 0 0"}},
        {950, "abc", '+', {}},
        {950, "1e1", '-', {}},
    };
    for (const StakeStep& step : steps) {
        testing::ScriptedRandom random;
        Game game(random);
        testing::RecordingScreen screen(game.state);
        Controller flow(game, screen);
        game.state.Opponent = 0;
        // Find the money that leaves exactly step.money after opponent 0's ante.
        Amount money = step.money;
        while (money - Ante(0, money) != step.money)
            ++money;
        game.state.Money = money;
        flow.Load();
        for (int i = 0; i < 10; ++i)
            random.OneOf(13, i + 1).OneOf(4, 3); // ten different cards
        flow.Start();
        ASSERT_EQ(flow.VisiblePanel(), Panel::Bet);
        if (*step.box || step.press == 0)
            flow.StakeChanged(Panel::Bet, step.box);
        screen.calls.clear();
        if (step.press == '-')
            flow.Minus(Panel::Bet);
        else if (step.press == '+')
            flow.Plus(Panel::Bet);
        else
            flow.StakeChanged(Panel::Bet, step.box);
        EXPECT_EQ(screen.calls, step.writes) << step.money << " '" << step.box << "' " << step.press;
    }
}

// Guards BET paying the number behind the box rather than the one it shows: 2.55 - 1 is
// 1.5499999999999998 (15 yen); the box shows "1.55", which pays 16.
TEST(StakeBox, BetPaysWhatTheBoxShows) {
    testing::ScriptedRandom random;
    Game game(random);
    testing::RecordingScreen screen(game.state);
    Controller flow(game, screen);
    game.state.Opponent = 0;
    game.state.Money = 151; // 150 after the ante of 1
    flow.Load();
    for (int i = 0; i < 10; ++i)
        random.OneOf(13, i + 1).OneOf(4, 3);
    flow.Start();
    flow.StakeChanged(Panel::Bet, "2.55");
    flow.Minus(Panel::Bet);
    EXPECT_EQ(flow.StakeText(Panel::Bet), "1.55");
    flow.Bet();
    EXPECT_EQ(game.state.BetMoney, 16);
    EXPECT_EQ(game.state.Money, 150 - 16);
}

// Guards money lost at the top of its range (a win clamped at 2,147,483,647 took 181-522 million
// yen): the stake box stops where a win still fits and says why; RAISE beyond it is disabled; an
// opponent whose ante alone would not fit declines the deal in its own words, taking nothing.
TEST(StakeBox, StopsWhereAWinStillFits) {
    struct Case {
        const char* name;
        int opponent;
        Amount money;
        bool declined;
    };
    for (const Case& c : {Case{"ミルハ at 2,100,000,000", 0, 2100000000, false},
                          Case{"リオン at 2,100,000,000", 2, 2100000000, true},
                          Case{"ミルハ with room for 10 yen after the ante", 0, 2126221423, false},
                          Case{"ミルハ one yen short of that", 0, 2126221424, true}}) {
        SCOPED_TRACE(c.name);
        testing::ScriptedRandom random;
        Game game(random);
        testing::RecordingScreen screen(game.state);
        Controller flow(game, screen);
        game.state.Opponent = static_cast<Flag>(c.opponent);
        game.state.Money = c.money;
        flow.Load();
        for (int i = 0; i < 10; ++i)
            random.OneOf(13, i + 1).OneOf(4, 3);
        screen.calls.clear();
        flow.Start();
        if (c.declined) {
            EXPECT_TRUE(flow.Finished());
            EXPECT_EQ(game.state.Money, c.money) << "the ante was taken";
            EXPECT_NE(std::find(screen.calls.begin(), screen.calls.end(),
                                "msg " + LineText({LineId::AnteDeclined, static_cast<Flag>(c.opponent)})),
                      screen.calls.end());
            continue;
        }
        ASSERT_EQ(flow.VisiblePanel(), Panel::Bet);
        const std::int64_t room = Headroom(game.state);
        const Amount highest = static_cast<Amount>(room / 10);
        EXPECT_EQ(flow.StakeText(Panel::Bet), std::to_string(highest)) << "the minimum itself does not fit";
        const std::string capHint = "panel 0 " + LineText({LineId::StakeCap, 0, 0, false, highest * 10});
        EXPECT_NE(std::find(screen.calls.begin(), screen.calls.end(), capHint), screen.calls.end());
        screen.calls.clear();
        flow.Plus(Panel::Bet);
        EXPECT_EQ(screen.calls,
                  (std::vector<std::string>{"stake 0 " + std::to_string(highest + 1), "enabled 0 0",
                                            "stake 0 " + std::to_string(highest), "enabled 0 1", capHint}));
        flow.StakeChanged(Panel::Bet, std::to_string(highest + 1));
        EXPECT_FALSE(flow.ActionEnabled(Panel::Bet));
        flow.StakeChanged(Panel::Bet, std::to_string(highest));
        ASSERT_TRUE(flow.ActionEnabled(Panel::Bet));
        const Amount before = c.money;
        flow.Bet();
        // What the player has put in, and would get back twice over: never past the top.
        EXPECT_LE(std::int64_t{game.state.Money} + game.state.TableMoney,
                  std::int64_t{std::numeric_limits<Amount>::max()});
        EXPECT_EQ(std::int64_t{before} - game.state.Money, game.state.TableMoney / 2);
    }
}

} // namespace
} // namespace varnok
