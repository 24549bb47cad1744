// The coach's chance to win against what happens, over about 2,000 decisions per opponent with a
// cheaper sampler. Long: run in the development build only.

#include "sim/Calibration.h"

#include <gtest/gtest.h>

namespace varnok::sim {
namespace {

constexpr coach::Precision kCheap{150, 600, 300'000, 600};

class CalibrationTest : public ::testing::TestWithParam<int> {};

TEST_P(CalibrationTest, PredictedChancesComeTrue) {
    const Calibration c = Calibrate(GetParam(), 2000, 11, 1000, kCheap);
    EXPECT_TRUE(c.all.Holds()) << CalibrationReport({c}, 20);
    int tested = 0;
    for (const CalibrationBin& bin : c.Rebinned(20)) {
        if (bin.decisions < 200)
            continue;
        ++tested;
        EXPECT_TRUE(bin.Holds()) << "bin at " << bin.MeanPredicted() << "\n" << CalibrationReport({c}, 20);
    }
    EXPECT_GE(tested, 2) << CalibrationReport({c}, 20);
}

INSTANTIATE_TEST_SUITE_P(EachOpponent, CalibrationTest, ::testing::Values(0, 1, 2));

} // namespace
} // namespace varnok::sim
