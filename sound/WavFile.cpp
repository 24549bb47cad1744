/*
 * Writes and reads one fixed WAVE layout: a 44-byte header of RIFF, fmt and data chunks, followed
 * by little-endian 16-bit samples. WavBytes builds it with the Put helpers. ParseWav checks each
 * header field the writer sets before decoding with the Get helpers. ReadWav only loads a file's
 * bytes, capped in size, and hands them to ParseWav.
 */
#include "sound/WavFile.h"

#include "sound/Cue.h"

#include <cstring>
#include <fstream>

namespace varnok::sound {
namespace {

constexpr std::uint32_t kHeaderSize = 44;
// 16 << 20 bytes is 16 MiB.
constexpr std::size_t kLargest = 16u << 20; // far beyond any cue: what is larger is no file of ours

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t Get32(const std::uint8_t* p) {
    // Little-endian: bytes 01 02 00 00 read as 0x201 = 513. The top byte is widened first, so
    // shifting it by 24 stays unsigned.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& pcm) {
    const auto dataSize = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size counts everything after the first 8 bytes: 4 for WAVE, 24 for the fmt chunk
    // and 8 for the data chunk's header, plus the samples.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // one channel
    Put32(out, kSampleRate);
    // These are the bytes per second and the bytes per frame, for one channel of two-byte samples.
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (const std::int16_t sample : pcm)
        Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::optional<std::vector<std::int16_t>> ParseWav(const std::vector<std::uint8_t>& bytes,
                                                  std::string& error) {
    const std::uint8_t* p = bytes.data();
    // Chunks are looked for only at fixed offsets, so a file with any other chunk before data is
    // refused.
    if (bytes.size() < kHeaderSize || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0 ||
        std::memcmp(p + 12, "fmt ", 4) != 0 || std::memcmp(p + 36, "data", 4) != 0) {
        error = "not a WAVE file of the game's";
        return std::nullopt;
    }
    if (Get32(p + 16) != 16 || Get16(p + 20) != 1 || Get16(p + 22) != 1 || Get32(p + 24) != kSampleRate ||
        Get16(p + 34) != 16) {
        error = "not 16-bit mono PCM at 48000 Hz";
        return std::nullopt;
    }
    const std::uint32_t dataSize = Get32(p + 40);
    // Four samples make dataSize 8 and a 52-byte file. A trailing extra byte or a cut sample fails
    // here.
    if (dataSize % 2 != 0 || dataSize != bytes.size() - kHeaderSize) {
        error = "its length does not match its header";
        return std::nullopt;
    }
    std::vector<std::int16_t> pcm(dataSize / 2);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(Get16(p + kHeaderSize + 2 * i));
    return pcm;
}

std::optional<std::vector<std::int16_t>> ReadWav(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char buffer[8192];
    // The last, partial read fails yet still sets gcount, so its bytes are appended before the
    // loop ends.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        if (bytes.size() > kLargest) {
            error = "too large";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return ParseWav(bytes, error);
}

} // namespace varnok::sound
