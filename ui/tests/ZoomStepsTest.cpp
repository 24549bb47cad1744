// The zoom steps: stepping stops at both ends, a preference's text names a step or nothing, and a first
// start picks 1x on an ordinary screen and the largest step within 60 % of a tall one.
#include "ui/ZoomSteps.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(ZoomSteps, StepInAndOutStopAtTheEnds) {
    EXPECT_EQ(ZoomIn(1.0), 1.25);
    EXPECT_EQ(ZoomIn(2.0), 2.5);
    EXPECT_EQ(ZoomIn(3.0), 3.0);
    EXPECT_EQ(ZoomOut(1.0), 1.0);
    EXPECT_EQ(ZoomOut(2.5), 2.0);
    EXPECT_EQ(ZoomOut(1.6), 1.5); // off a step: to the next one down
}

TEST(ZoomSteps, TextNamesAStepOrNothing) {
    for (const double step : kZoomSteps)
        EXPECT_EQ(ZoomNamed(ZoomText(step)), step);
    EXPECT_EQ(ZoomText(1.0), "1");
    EXPECT_EQ(ZoomText(1.25), "1.25");
    for (const char* odd : {"", "0", "1.0", "1.3", "4", " 1.5", "1.5 ", "nan", "1,5"})
        EXPECT_EQ(ZoomNamed(odd), std::nullopt) << odd;
}

// The table is 493 pixels high at 1x.
TEST(ZoomSteps, FirstStartFitsTheScreen) {
    const struct {
        int available;
        double zoom;
    } cases[] = {
        {0, 1.0},    // no screen known
        {728, 1.0},  // 1366x768 with a panel
        {1050, 1.0}, // 1920x1080: 47 % at 1x
        {1232, 1.0}, // just at 40 %
        {1240, 1.5}, // just under 40 %: 1.5 takes 60 %
        {1400, 1.5}, // 2560x1440: 35 % at 1x; 1.75 would take 62 %
        {2120, 2.5}, // 3840x2160 at scale 1
        {4320, 3.0}, // larger than any step needs
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstZoom(493, c.available), c.zoom) << c.available;
}

} // namespace
} // namespace varnok
