#pragma once
// The game's sounds through the desktop's sound server (PulseAudio, or PipeWire in its place), on a
// thread of the client library's own: every cue is uploaded into the server's sample cache as soon
// as the server is reached, before the first deal, and then played by name, so that a play is one
// short message and cues that overlap are mixed by the server. The program keeps no copy of them: a
// server that comes back has them read from their files again. No call here waits for the server.
// A server is never started for us. Without one, or when it goes away, sound is unavailable and a
// new connection is tried every few seconds; the cues come back with it.

#include "sound/SoundOutput.h"

#include <functional>
#include <memory>
#include <string>

namespace varnok {

class PulseSound final : public sound::SoundOutput {
public:
    // Hears, on the client's thread, each change between sound to be had and none, with the reason
    // (the server's or the files') when there is none.
    using Listener = std::function<void(bool available, const std::string& reason)>;

    // The client library's file as the dynamic loader finds it, the name its package gives it.
    static constexpr const char* kLibraryFile = "libpulse.so.0";

    // `datFolder` holds the cues' files; `libraryFile` is the client library, loaded by Start.
    PulseSound(std::string datFolder, Listener listener, std::string libraryFile = kLibraryFile);
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Loads the client library, then reads the files and reaches for the server on the client's thread.
    // Without the library, or without one of its functions, sound is unavailable for this run.
    void Start();
    void Play(sound::Cue cue) override;
    void SetMuted(bool muted);
    // 0..100, as the player sets it.
    void SetVolume(int percent);

private:
    struct Client;
    std::unique_ptr<Client> client_;
};

} // namespace varnok
