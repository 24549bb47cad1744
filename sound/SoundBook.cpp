#include "sound/SoundBook.h"

#include <cstdint>

namespace varnok::sound {
namespace {

// A card's edge on the cloth: a short band of noise with a little body under it.
Samples Tick(std::uint32_t seed) {
    Samples snap = Noise(0.05, seed);
    BandPass(snap, 3200, 1.4);
    Envelope(snap, 0.001, 0.04);
    Samples body = Tone(Wave::Sine, 900, 700, 0.05);
    Envelope(body, 0.001, 0.035);
    MixAt(snap, body, 0, 0.5);
    return snap;
}

// A card sliding: noise swept through a band pass, up or down.
Samples Slide(double from, double to, double seconds, std::uint32_t seed) {
    Samples slide;
    const int steps = 8;
    for (int k = 0; k < steps; ++k) {
        Samples part = Noise(seconds / steps + 0.01, seed + static_cast<std::uint32_t>(k));
        BandPass(part, from + (to - from) * k / (steps - 1), 2.0);
        Fade(part, 0.004, 0.004);
        MixAt(slide, part, seconds * k / steps);
    }
    Envelope(slide, seconds * 0.3, seconds * 0.8);
    return slide;
}

// A clay chip striking another: inharmonic partials, quickly gone.
Samples Chip(double pitch) {
    Samples chip =
        Partials({pitch, pitch * 1.47, pitch * 2.09, pitch * 2.76}, {1.0, 0.6, 0.4, 0.25}, 0.09, 0.03);
    Samples click = Noise(0.006, static_cast<std::uint32_t>(pitch));
    HighPass(click, 2000);
    MixAt(chip, click, 0, 0.4);
    Fade(chip, 0.0005, 0.01);
    return chip;
}

Samples Chips(const std::vector<double>& pitches, double spacing) {
    Samples out;
    for (std::size_t k = 0; k < pitches.size(); ++k)
        MixAt(out, Chip(pitches[k]), spacing * static_cast<double>(k), 1.0 - 0.08 * static_cast<double>(k));
    return out;
}

// A plucked note for the endings: a soft wave under a fast rise and a longer fall.
Samples Note(Wave wave, double pitch, double seconds) {
    Samples note = Tone(wave, pitch, pitch, seconds);
    if (wave != Wave::Sine)
        LowPass(note, pitch * 4);
    Envelope(note, 0.006, seconds * 0.9);
    return note;
}

Samples Notes(Wave wave, const std::vector<double>& pitches, double spacing, double each) {
    Samples out;
    for (std::size_t k = 0; k < pitches.size(); ++k)
        MixAt(out, Note(wave, pitches[k], each), spacing * static_cast<double>(k));
    return out;
}

Samples Draw(Cue cue) {
    switch (cue) {
    case Cue::Deal: {
        Samples out;
        for (int k = 0; k < kDealTicks; ++k)
            MixAt(out, Tick(100 + static_cast<std::uint32_t>(k)), kDealInterval * k);
        return out;
    }
    case Cue::CardUp: {
        Samples out = Slide(1500, 4000, 0.09, 200);
        MixAt(out, Note(Wave::Sine, 1320, 0.06), 0.05, 0.25);
        return out;
    }
    case Cue::CardDown: {
        Samples out = Slide(3500, 1200, 0.09, 300);
        Samples thud = Note(Wave::Sine, 220, 0.05);
        MixAt(out, thud, 0.07, 0.5);
        return out;
    }
    case Cue::Exchange: {
        // The riffle of a few cards going back and new ones coming.
        Samples out;
        for (int k = 0; k < 6; ++k)
            MixAt(out, Tick(400 + static_cast<std::uint32_t>(k)), 0.025 * k, 0.8);
        MixAt(out, Slide(1000, 2500, 0.26, 410), 0.17);
        return out;
    }
    case Cue::Ante:
        return Chips({2600, 2900}, 0.06);
    case Cue::Bet:
        return Chips({2400, 2700, 2500}, 0.045);
    case Cue::Raise: {
        Samples out = Chips({2200, 2450, 2700, 2950, 3250, 3550}, 0.04);
        MixAt(out, Note(Wave::Triangle, 660, 0.12), 0.0, 0.15);
        return out;
    }
    case Cue::Call:
        return Chips({1500, 1500}, 0.11);
    case Cue::Fold: {
        // The cards pushed away: a long slide downwards that dies low.
        Samples out = Slide(2500, 500, 0.3, 500);
        LowPass(out, 2500);
        return out;
    }
    case Cue::Showdown: {
        Samples out = Slide(1200, 3500, 0.07, 600);
        MixAt(out, Slide(1200, 3500, 0.07, 610), 0.12);
        MixAt(out, Note(Wave::Triangle, 392, 0.2), 0.12, 0.3);
        return out;
    }
    case Cue::Win: // rising major arpeggio
        return Notes(Wave::Triangle, {523.25, 659.25, 783.99, 1046.5}, 0.08, 0.3);
    case Cue::Loss: // falling minor, low
        return Notes(Wave::Sine, {392.0, 311.13, 261.63}, 0.14, 0.35);
    case Cue::Tie: // the same note twice, neither up nor down
        return Notes(Wave::Triangle, {440.0, 440.0}, 0.16, 0.2);
    case Cue::Broke: {
        Samples out = Tone(Wave::Square, 220, 98, 0.5);
        LowPass(out, 900);
        Envelope(out, 0.01, 0.5);
        return out;
    }
    case Cue::Line: {
        Samples out = Tone(Wave::Sine, 1046.5, 784, 0.12);
        Envelope(out, 0.008, 0.1);
        return out;
    }
    }
    return {};
}

} // namespace

Samples RenderCue(Cue cue) {
    Samples samples = Draw(cue);
    Fade(samples, 0.004, 0.008);
    ScaleToRms(samples, kCueRmsDb);
    return samples;
}

} // namespace varnok::sound
