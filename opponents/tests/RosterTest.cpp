#include "opponents/Roster.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnok {
namespace {

struct AnteCase {
    std::int32_t money;
    std::int32_t ante[3];
};

// Guards the antes: whole hundreds of the money, each opponent's minimum when that gives less
// (negative money included, so debt never pays), and no overflow at the ends of the range.
TEST(Roster, AnteByOpponentAndMoney) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const AnteCase cases[] = {
        {150, {1, 5, 10}},  {99, {1, 5, 10}},          {1000, {10, 50, 100}},
        {4, {1, 5, 10}},    {0, {1, 5, 10}},           {-1, {1, 5, 10}},
        {-150, {1, 5, 10}}, {kMin, {1, 5, 10}},        {199, {1, 5, 10}},
        {200, {2, 10, 20}}, {12345, {123, 615, 1230}}, {kMax, {21474836, 107374180, 214748360}},
    };
    for (const AnteCase& c : cases)
        for (int opponent = 0; opponent < 3; ++opponent)
            EXPECT_EQ(Ante(opponent, c.money), c.ante[opponent])
                << "money " << c.money << " opponent " << opponent;
}

// Guards the per-opponent constants that the screens and the raise rely on.
TEST(Roster, ConstantsOfTheThreeOpponents) {
    EXPECT_EQ(kRoster[0].name, "ミルハ");
    EXPECT_EQ(kRoster[1].name, "タイガ");
    EXPECT_EQ(kRoster[2].name, "リオン");
    EXPECT_EQ(kRoster[1].raiseDivisor, 80);
    EXPECT_EQ(kRoster[0].raiseDivisor, 100);
}

} // namespace
} // namespace varnok
