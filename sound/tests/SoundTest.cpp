// The drawn sounds: the bytes the build wrote are the bytes the recipes give, and every cue is short,
// free of clicks, at the game's one loudness and unlike every other.

#include "sound/SoundBook.h"
#include "sound/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

namespace varnok::sound {
namespace {

std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes, so the comparison below fails instead of
    // throwing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string CuePath(std::size_t i) {
    return std::string(VARNOK_DAT_DIR) + "/" + std::string(kCueNames[i]) + ".wav";
}

// What an ear tells sounds apart by, coarsely: how long, how bright (zero crossings a second), and
// how the loudness moves (dB in 20 ms frames, floored at -60).
struct Features {
    double seconds = 0;
    double crossings = 0;
    std::vector<double> loudness;
};

// Cuts the sound into 20 ms frames, the last possibly shorter. Each frame's crossings per second
// are weighted by its power, so quiet frames and tails barely move the brightness figure.
Features Measure(const Samples& samples) {
    Features f;
    f.seconds = static_cast<double>(samples.size()) / kSampleRate;
    double weighted = 0, weight = 0;
    const std::size_t frame = SampleCount(0.02);
    for (std::size_t start = 0; start < samples.size(); start += frame) {
        const Samples part(samples.begin() + static_cast<std::ptrdiff_t>(start),
                           samples.begin() +
                               static_cast<std::ptrdiff_t>(std::min(samples.size(), start + frame)));
        int crossings = 0;
        for (std::size_t i = 1; i < part.size(); ++i)
            crossings += (part[i - 1] < 0) != (part[i] < 0);
        double power = 0;
        for (const double s : part)
            power += s * s;
        weighted += power * crossings / (static_cast<double>(part.size()) / kSampleRate);
        weight += power;
        // Frame loudness is floored at -60 dB, so silent frames compare as -60 rather than the
        // -200 that RmsDb gives.
        f.loudness.push_back(std::max(-60.0, RmsDb(part)));
    }
    f.crossings = weighted / weight;
    return f;
}

double LoudnessDistance(const Features& a, const Features& b) {
    // This is the mean absolute dB gap, frame by frame. The shorter sound is padded with -60 dB
    // frames, so a 5-frame sound and a 3-frame sound are compared over 5 frames.
    const std::size_t n = std::max(a.loudness.size(), b.loudness.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += std::abs((i < a.loudness.size() ? a.loudness[i] : -60.0) -
                        (i < b.loudness.size() ? b.loudness[i] : -60.0));
    return sum / static_cast<double>(n);
}

TEST(Sounds, TheBuildsFilesAreTheRecipesBytesEveryTime) {
    for (std::size_t i = 0; i < kCueCount; ++i) {
        const auto cue = static_cast<Cue>(i);
        // Rendering twice must give the same bytes, and those bytes must match the file on disk
        // exactly.
        const std::vector<std::uint8_t> drawn = WavBytes(ToPcm(RenderCue(cue)));
        EXPECT_EQ(drawn, WavBytes(ToPcm(RenderCue(cue)))) << kCueNames[i] << " drawn twice";
        EXPECT_EQ(FileBytes(CuePath(i)), drawn) << CuePath(i);
    }
}

TEST(Sounds, ShortCleanAndOfOneLoudness) {
    // These are the starting values for the running minimum and maximum of RmsDb.
    double quietest = 0, loudest = -200;
    for (std::size_t i = 0; i < kCueCount; ++i) {
        SCOPED_TRACE(kCueNames[i]);
        std::string error;
        const auto pcm = ReadWav(CuePath(i), error);
        ASSERT_TRUE(pcm) << error;
        Samples samples;
        for (const std::int16_t s : *pcm)
            samples.push_back(s / 32768.0);
        EXPECT_GE(samples.size(), SampleCount(0.05));
        EXPECT_LE(samples.size(), SampleCount(0.7));
        // This is the same ceiling as kCuePeakCeilingDb.
        EXPECT_LE(PeakDb(samples), -1.0);
        // No step at either end: it rises from silence and dies into it.
        const std::size_t ms = SampleCount(0.001);
        // The first millisecond must sit 15 dB below the peak, and the last millisecond 30 dB
        // below it.
        EXPECT_LT(PeakDb(Samples(samples.begin(), samples.begin() + ms)), PeakDb(samples) - 15.0);
        EXPECT_LT(PeakDb(Samples(samples.end() - ms, samples.end())), PeakDb(samples) - 30.0);
        // Fade's raised cosine zeroes the first and last samples, and a zero survives both scaling
        // and ToPcm.
        EXPECT_EQ(pcm->front(), 0);
        EXPECT_EQ(pcm->back(), 0);
        quietest = std::min(quietest, RmsDb(samples));
        loudest = std::max(loudest, RmsDb(samples));
    }
    // The RMS levels of all cues must lie within 3 dB of one another.
    EXPECT_LE(loudest - quietest, 3.0);
}

TEST(Sounds, EveryCueDiffersFromEveryOther) {
    std::array<Features, kCueCount> features;
    for (std::size_t i = 0; i < kCueCount; ++i)
        features[i] = Measure(RenderCue(static_cast<Cue>(i)));
    for (std::size_t a = 0; a < kCueCount; ++a)
        for (std::size_t b = a + 1; b < kCueCount; ++b) {
            const Features& x = features[a];
            const Features& y = features[b];
            // Any one of the three tests separates a pair. For example, 0.3 s against 0.2 s
            // differs by 0.1 s, which is more than 0.2 × 0.3 = 0.06, so length alone is enough.
            const bool length = std::abs(x.seconds - y.seconds) > 0.2 * std::max(x.seconds, y.seconds);
            const bool brightness =
                std::abs(x.crossings - y.crossings) > 0.25 * std::max(x.crossings, y.crossings);
            // An average gap above 6 dB per 20 ms frame counts as a different loudness shape.
            const bool shape = LoudnessDistance(x, y) > 6.0;
            EXPECT_TRUE(length || brightness || shape)
                << kCueNames[a] << " and " << kCueNames[b] << ": " << x.seconds << " s / " << y.seconds
                << " s, " << x.crossings << " / " << y.crossings << " crossings a second, loudness "
                << LoudnessDistance(x, y) << " dB apart";
        }
}

TEST(Sounds, TheDealTicksFiveTimesAtItsInterval) {
    const Samples deal = RenderCue(Cue::Deal);
    // Onsets: a 2 ms frame more than 20 dB above the frame before it.
    const std::size_t frame = SampleCount(0.002);
    std::vector<double> onsets;
    // Starting at -200 lets a loud first frame count as an onset.
    double before = -200;
    for (std::size_t start = 0; start + frame <= deal.size(); start += frame) {
        const double level = RmsDb(Samples(deal.begin() + static_cast<std::ptrdiff_t>(start),
                                           deal.begin() + static_cast<std::ptrdiff_t>(start + frame)));
        // A frame counts as an onset only if it jumps 20 dB over the frame before and is louder
        // than -40 dB, so steady or falling frames are not counted.
        if (level > before + 20 && level > -40)
            onsets.push_back(static_cast<double>(start) / kSampleRate);
        before = level;
    }
    ASSERT_EQ(onsets.size(), static_cast<std::size_t>(kDealTicks));
    for (std::size_t k = 1; k < onsets.size(); ++k)
        EXPECT_NEAR(onsets[k] - onsets[k - 1], kDealInterval, 0.004);
}

} // namespace
} // namespace varnok::sound
