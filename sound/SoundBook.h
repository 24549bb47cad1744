#pragma once
// The recipe of every cue: what the synthesiser draws for it. All cues leave here at one loudness
// (the same power) and free of clicks at both ends.

#include "sound/Cue.h"
#include "sound/Synth.h"

namespace varnok::sound {

// The power every cue is brought to, and the ceiling no sample may pass.
inline constexpr double kCueRmsDb = -23.0;
inline constexpr double kCuePeakCeilingDb = -1.0;

Samples RenderCue(Cue cue);

} // namespace varnok::sound
