#pragma once
// The game's sounds through the desktop's sound server (PulseAudio, or PipeWire in its place), on a
// thread of the client library's own: every cue is uploaded into the server's sample cache as soon
// as the server is reached, before the first deal, and then played by name, so that a play is one
// short message and cues that overlap are mixed by the server. No call here waits for the server.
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

    // `datFolder` holds the cues' files.
    PulseSound(std::string datFolder, Listener listener);
    ~PulseSound() override;
    PulseSound(const PulseSound&) = delete;
    PulseSound& operator=(const PulseSound&) = delete;

    // Reads the files and reaches for the server, on the client's thread.
    void Start();
    void Play(sound::Cue cue) override;
    void SetMuted(bool muted);
    // 0..100, as the player sets it.
    void SetVolume(int percent);
    // The samples kept for uploading them again to a server that comes back, in bytes.
    std::size_t SampleBytes() const;

private:
    struct Client;
    std::unique_ptr<Client> client_;
};

} // namespace varnok
