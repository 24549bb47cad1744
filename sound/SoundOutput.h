#pragma once
// What a screen asks of the sound: a cue, played at once over whatever is playing. The program gives
// the screens its player; tests and tools give none, and so stay silent.

#include "sound/Cue.h"

namespace varnok::sound {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Never waits: the cue is handed on and the caller goes on at once.
    virtual void Play(Cue cue) = 0;
};

// What the title's sound mark shows: sound on, turned off by the player, or no sound to be had
// (no server, no device, or the files missing).
enum class SoundState { On, Off, Unavailable };

} // namespace varnok::sound
