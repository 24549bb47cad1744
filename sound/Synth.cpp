/*
 * Makes and reshapes mono sound buffers of doubles. Tone, Partials and Noise return new buffers;
 * Envelope, Fade and the filters change one in place; MixAt lays one buffer into another at a time
 * offset. Every length and offset goes through SampleCount, so times round to whole samples at the
 * cue rate. RmsDb and ScaleToRms set the loudness, and ToPcm turns the finished buffer into 16-bit
 * samples.
 */
#include "sound/Synth.h"

#include "sound/Cue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnok::sound {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kRate = kSampleRate;
constexpr double kSilentDb = -200.0;

double WaveAt(Wave wave, double phase) {
    const double cycle = phase - std::floor(phase); // 0..1
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * cycle);
    case Wave::Triangle:
        // The triangle runs from -1 at the cycle's start up to 1 at its middle and back again:
        // cycle 0.25 gives 0 and cycle 0.5 gives 1.
        return cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle;
    case Wave::Square:
        // Softened: the first three odd partials, so that the wave carries no aliasing edges.
        return std::sin(kTwoPi * cycle) + std::sin(3 * kTwoPi * cycle) / 3 + std::sin(5 * kTwoPi * cycle) / 5;
    }
    return 0.0;
}

} // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate));
}

Samples Tone(Wave wave, double from, double to, double seconds) {
    Samples out(SampleCount(seconds));
    double phase = 0.0;
    const double n = static_cast<double>(std::max<std::size_t>(out.size(), 1));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The glide is exponential. At i/n = 0.5, a glide from 220 to 98 Hz sits at 220 ·
        // sqrt(98/220) ≈ 147 Hz. The last sample stays one step short of `to`.
        const double frequency = from * std::pow(to / from, static_cast<double>(i) / n);
        out[i] = WaveAt(wave, phase);
        // The phase advances in cycles per sample, so a changing frequency bends the wave without
        // any jump between samples.
        phase += frequency / kRate;
    }
    return out;
}

Samples Partials(const std::vector<double>& frequencies, const std::vector<double>& levels, double seconds,
                 double decay) {
    Samples out(SampleCount(seconds));
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        // A partial twice as high dies in half the time: struck metal and clay ring so.
        const double rate = frequencies[k] / frequencies[0] / decay;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[i] += levels[k] * std::exp(-rate * t) * std::sin(kTwoPi * frequencies[k] * t);
        }
    }
    return out;
}

Samples Noise(double seconds, std::uint32_t seed) {
    Samples out(SampleCount(seconds));
    // A zero state would stay zero for ever under xorshift, so seed 0 is run as seed 1.
    std::uint32_t state = seed ? seed : 1u;
    for (double& sample : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        sample = static_cast<double>(state) / 2147483648.0 - 1.0;
    }
    return out;
}

void Envelope(Samples& samples, double attack, double release) {
    const double attackSamples = std::max(1.0, attack * kRate);
    // exp(-fall · release samples) comes to 1/1000, which is -60 dB. The max(1, …) guards keep a
    // zero attack or release from dividing by zero; with zero attack, only the first sample is
    // silenced.
    const double fall = std::log(1000.0) / std::max(1.0, release * kRate); // -60 dB at the release's end
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = static_cast<double>(i);
        samples[i] *= x < attackSamples ? x / attackSamples : std::exp(-fall * (x - attackSamples));
    }
}

void Fade(Samples& samples, double in, double out) {
    const std::size_t count = samples.size();
    const std::size_t inCount = std::min(count, SampleCount(in));
    const std::size_t outCount = std::min(count, SampleCount(out));
    // The factor is 0 at i = 0, so the first and last samples become exactly zero. An in or out
    // longer than the buffer is cut to its length, and an in and out that overlap multiply.
    for (std::size_t i = 0; i < inCount; ++i)
        samples[i] *=
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(inCount));
    for (std::size_t i = 0; i < outCount; ++i)
        samples[count - 1 - i] *=
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(outCount));
}

void LowPass(Samples& samples, double cutoff) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    double y = 0.0;
    for (double& sample : samples)
        sample = y += a * (sample - y);
}

void HighPass(Samples& samples, double cutoff) {
    // LowPass works in place, so the low band is taken from a copy and subtracted from the
    // untouched input.
    Samples low = samples;
    LowPass(low, cutoff);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] -= low[i];
}

void BandPass(Samples& samples, double centre, double q) {
    // The constant-peak band pass of the audio cookbook's biquads.
    const double w = kTwoPi * centre / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    // The middle input coefficient is zero for this band pass, so the sum below uses only the
    // current input and the one two samples back.
    const double b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0;
    const double a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& sample : samples) {
        const double y = b0 * sample + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = y;
    }
}

void MixAt(Samples& into, const Samples& part, double at, double gain) {
    // The offset rounds to a whole sample, and a negative offset clamps to the start. `into` grows
    // with zeros, so the part is never cut off.
    const std::size_t start = SampleCount(at);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[start + i] += gain * part[i];
}

double PeakDb(const Samples& samples) {
    double peak = 0.0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak > 0.0 ? 20.0 * std::log10(peak) : kSilentDb;
}

double RmsDb(const Samples& samples) {
    double power = 0.0;
    for (const double sample : samples)
        power += sample * sample;
    if (samples.empty() || power <= 0.0)
        return kSilentDb;
    return 10.0 * std::log10(power / static_cast<double>(samples.size()));
}

void ScaleToRms(Samples& samples, double rmsDb) {
    const double now = RmsDb(samples);
    if (now <= kSilentDb)
        return;
    // The amplitude gain comes from the dB difference: going from -17 dB to -23 dB gives 10^(-0.3)
    // ≈ 0.50.
    const double gain = std::pow(10.0, (rmsDb - now) / 20.0);
    for (double& sample : samples)
        sample *= gain;
}

std::vector<std::int16_t> ToPcm(const Samples& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * 32767.0), -32767L, 32767L));
    return pcm;
}

} // namespace varnok::sound
