// The reader takes back what the writer wrote, and nothing that is not a cue's file.

#include "sound/WavFile.h"

#include <gtest/gtest.h>

namespace varnok::sound {
namespace {

TEST(WavFile, ReadsBackWhatItWrote) {
    // The list includes both extremes that ToPcm can produce.
    const std::vector<std::int16_t> pcm = {0, 1, -1, 32767, -32767, 1234};
    std::string error;
    const auto read = ParseWav(WavBytes(pcm), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, pcm);
}

TEST(WavFile, RefusesWhatIsNoCueFile) {
    const std::vector<std::uint8_t> good = WavBytes({1, 2, 3, 4});
    struct Case {
        const char* what;
        std::size_t at; // byte changed
        std::uint8_t to;
        std::size_t keep; // bytes kept
    };
    const Case cases[] = {
        {"cut inside the header", 0, 'R', 20},   {"cut inside the samples", 0, 'R', good.size() - 1},
        {"no RIFF", 0, 'X', good.size()},        {"stereo", 22, 2, good.size()},
        {"another rate", 24, 0x45, good.size()}, {"8-bit", 34, 8, good.size()},
        {"compressed", 20, 3, good.size()},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(c.keep));
        // This guards against a change that lies beyond the kept bytes.
        if (c.at < bytes.size())
            bytes[c.at] = c.to;
        std::string error;
        EXPECT_FALSE(ParseWav(bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_FALSE(ReadWav("/nonexistent/deal.wav", error));
    EXPECT_EQ(error, "cannot be opened");
}

} // namespace
} // namespace varnok::sound
