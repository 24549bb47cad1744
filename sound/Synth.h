#pragma once
// A small synthesiser: a sound is a buffer of samples in [-1, 1] at the cues' rate, built from
// oscillators and noise, shaped by envelopes and filters, and mixed at offsets. Everything is
// computed in doubles from fixed seeds, so the same recipe gives the same samples on every build.

#include <cstdint>
#include <vector>

namespace varnok::sound {

using Samples = std::vector<double>;

// Samples in `seconds` at the cues' rate.
std::size_t SampleCount(double seconds);

// Oscillators. The frequency glides exponentially from `from` to `to` Hz over the sound.
enum class Wave { Sine, Triangle, Square };
Samples Tone(Wave wave, double from, double to, double seconds);
// A bell or a chip: partials at these frequencies with their own levels, the higher dying faster.
Samples Partials(const std::vector<double>& frequencies, const std::vector<double>& levels, double seconds,
                 double decay);

// White noise from a seed of its own (a xorshift generator: the same seed, the same noise).
Samples Noise(double seconds, std::uint32_t seed);

// Envelopes: a linear rise over `attack` seconds, then an exponential fall to about -60 dB after
// `release` more; what lies past them is silence.
void Envelope(Samples& samples, double attack, double release);
// A raised-cosine fade in and out at the two ends, so that no sound starts or stops on a step.
void Fade(Samples& samples, double in, double out);

// Filters, one pole (6 dB an octave) and a resonant band pass (a biquad with quality `q`).
void LowPass(Samples& samples, double cutoff);
void HighPass(Samples& samples, double cutoff);
void BandPass(Samples& samples, double centre, double q);

// Adds `part` times `gain` into `into` from `at` seconds, growing `into` as needed.
void MixAt(Samples& into, const Samples& part, double at, double gain = 1.0);

// Levels in decibels against full scale: of the loudest sample, and of the whole sound's power.
double PeakDb(const Samples& samples);
double RmsDb(const Samples& samples);
// Scales the sound to `rmsDb` of power.
void ScaleToRms(Samples& samples, double rmsDb);

// 16-bit samples, rounded and held within range.
std::vector<std::int16_t> ToPcm(const Samples& samples);

} // namespace varnok::sound
