#pragma once
// The cues' files: RIFF WAVE, 16-bit PCM, one channel at the cues' rate. The writer makes exactly
// that; the reader takes nothing else, so a damaged or foreign file is refused rather than played.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varnok::sound {

std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& pcm);

// The samples of a file in the cues' format; nullopt, with `error` set, for anything else.
std::optional<std::vector<std::int16_t>> ReadWav(const std::string& path, std::string& error);
std::optional<std::vector<std::int16_t>> ParseWav(const std::vector<std::uint8_t>& bytes, std::string& error);

} // namespace varnok::sound
