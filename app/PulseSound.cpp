#include "app/PulseSound.h"

#include "app/PulseLibrary.h"
#include "sound/WavFile.h"

#include <pulse/volume.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

namespace varnok {
namespace {

using sound::kCueCount;

constexpr pa_usec_t kRetryEvery = 2 * PA_USEC_PER_SEC;
constexpr pa_sample_spec kSpec{PA_SAMPLE_S16LE, sound::kSampleRate, 1};

// The server's own words for what went wrong, said as the server's.
std::string ServerError(const PulseLibrary& pa, pa_context* context) {
    return std::string("PulseAudio: ") + pa.strerror(pa.context_errno(context));
}

std::string SampleName(std::size_t cue) {
    return "varnok-" + std::string(sound::kCueNames[cue]);
}

// Holds the thread's lock for a scope.
class Locked {
public:
    Locked(const PulseLibrary& pa, pa_threaded_mainloop* loop) : pa_(pa), loop_(loop) {
        pa_.threaded_mainloop_lock(loop_);
    }
    ~Locked() { pa_.threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    const PulseLibrary& pa_;
    pa_threaded_mainloop* loop_;
};

} // namespace

struct PulseSound::Client {
    struct Sending { // one cue on its way into the cache
        Client* client;
        std::size_t cue;
        std::vector<std::int16_t> pcm; // read for this upload, let go once written
        bool refused;                  // the server took the stream but not its samples
    };
    std::array<Sending, kCueCount> uploads{};
    std::string folder;
    Listener listener;
    std::string libraryFile;
    PulseLibrary pa; // loaded by Start
    bool started = false;
    pa_threaded_mainloop* loop = nullptr;
    pa_mainloop_api* api = nullptr;
    pa_context* context = nullptr;
    pa_time_event* retry = nullptr;
    bool filesChecked = false; // every file read once, and let go
    std::string filesFault;    // why one cannot be read
    std::size_t uploaded = 0;
    std::optional<bool> told; // what the listener last heard
    std::atomic<bool> ready{false};
    std::atomic<bool> muted{false};
    std::atomic<pa_volume_t> volume{PA_VOLUME_NORM};

    // Everything below runs on the client's thread, or under its lock.
    void Tell(bool available, const std::string& reason) {
        if (told == available)
            return;
        told = available;
        if (listener)
            listener(available, reason);
    }

    // One cue's samples from its file; without them `filesFault` says which file and why.
    std::optional<std::vector<std::int16_t>> ReadCue(std::size_t cue) {
        const std::string path = folder + "/" + std::string(sound::kCueNames[cue]) + ".wav";
        std::string error;
        std::optional<std::vector<std::int16_t>> pcm = sound::ReadWav(path, error);
        if (!pcm)
            filesFault = path + ": " + error;
        return pcm;
    }

    // The files are read before the server is sought, so that a fault of theirs is the one told; the
    // samples are not kept: the server holds them once uploaded, and an upload reads them again.
    bool CheckFiles() {
        for (std::size_t i = 0; i < kCueCount && !filesChecked; ++i)
            if (!ReadCue(i))
                return false;
        filesChecked = true;
        return true;
    }

    void Connect() {
        if (!CheckFiles()) {
            Tell(false, filesFault); // no server brings the files back: no further tries
            return;
        }
        pa_proplist* properties = pa.proplist_new();
        pa.proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Varnok");
        pa.proplist_sets(properties, PA_PROP_APPLICATION_ID, VARNOK_APP_ID);
        pa.proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        context = pa.context_new_with_proplist(api, "Varnok", properties);
        pa.proplist_free(properties);
        if (!context) {
            Lost("the sound client could not be made");
            return;
        }
        pa.context_set_state_callback(context, &Client::StateChanged, this);
        if (pa.context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Lost(ServerError(pa, context));
    }

    // The server cannot be had, or has gone: silent until the next try finds it.
    void Lost(const std::string& reason) {
        ready = false;
        if (context) {
            pa.context_set_state_callback(context, nullptr, nullptr);
            pa.context_disconnect(context);
            pa.context_unref(context);
            context = nullptr;
        }
        Tell(false, reason);
        timeval when{};
        pa.timeval_add(pa.gettimeofday(&when), kRetryEvery);
        if (retry)
            api->time_restart(retry, &when);
        else
            retry = api->time_new(api, &when, &Client::RetryDue, this);
    }

    static void RetryDue(pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        static_cast<Client*>(self)->Connect();
    }

    static void StateChanged(pa_context* context, void* self) {
        auto* client = static_cast<Client*>(self);
        switch (client->pa.context_get_state(context)) {
        case PA_CONTEXT_READY:
            client->Upload();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            client->Lost(ServerError(client->pa, context));
            break;
        default:
            break;
        }
    }

    // Every cue into the server's sample cache, each through an upload stream of its own.
    void Upload() {
        uploaded = 0;
        for (std::size_t i = 0; i < kCueCount; ++i) {
            std::optional<std::vector<std::int16_t>> pcm = ReadCue(i);
            if (!pcm) {
                Lost(filesFault);
                return;
            }
            pa_stream* stream = pa.stream_new(context, SampleName(i).c_str(), &kSpec, nullptr);
            if (!stream) {
                Lost(ServerError(pa, context));
                return;
            }
            uploads[i] = {this, i, std::move(*pcm), false};
            pa.stream_set_state_callback(stream, &Client::UploadChanged, &uploads[i]);
            if (pa.stream_connect_upload(stream, uploads[i].pcm.size() * sizeof(std::int16_t)) < 0) {
                pa.stream_unref(stream);
                Lost(ServerError(pa, context));
                return;
            }
        }
    }

    static void UploadChanged(pa_stream* stream, void* self) {
        auto* upload = static_cast<Sending*>(self);
        Client* client = upload->client;
        switch (client->pa.stream_get_state(stream)) {
        case PA_STREAM_READY: { // the whole sample at once, and the upload is done
            // Without a function to free them, the library copies the samples: they go at once.
            const std::vector<std::int16_t> pcm = std::exchange(upload->pcm, {});
            if (client->pa.stream_write(stream, pcm.data(), pcm.size() * sizeof(std::int16_t), nullptr, 0,
                                        PA_SEEK_RELATIVE) < 0 ||
                client->pa.stream_finish_upload(stream) < 0) {
                upload->refused = true;
                client->pa.stream_disconnect(stream);
            }
            break;
        }
        case PA_STREAM_TERMINATED: // the sample is in the cache, unless it was refused
            client->pa.stream_set_state_callback(stream, nullptr, nullptr);
            client->pa.stream_unref(stream);
            if (upload->refused) {
                client->Lost("the server refused a sound");
            } else if (++client->uploaded == kCueCount) {
                client->ready = true;
                client->Tell(true, {});
            }
            break;
        case PA_STREAM_FAILED:
            upload->pcm = {};
            client->pa.stream_set_state_callback(stream, nullptr, nullptr);
            client->pa.stream_unref(stream);
            if (client->context)
                client->Lost(ServerError(client->pa, client->context));
            break;
        default:
            break;
        }
    }
};

PulseSound::PulseSound(std::string datFolder, Listener listener, std::string libraryFile)
    : client_(std::make_unique<Client>()) {
    client_->folder = std::move(datFolder);
    client_->listener = std::move(listener);
    client_->libraryFile = std::move(libraryFile);
}

PulseSound::~PulseSound() {
    if (!client_->loop)
        return;
    {
        const Locked locked(client_->pa, client_->loop);
        if (client_->context) {
            client_->pa.context_set_state_callback(client_->context, nullptr, nullptr);
            client_->pa.context_disconnect(client_->context);
            client_->pa.context_unref(client_->context);
            client_->context = nullptr;
        }
        if (client_->retry)
            client_->api->time_free(client_->retry);
    }
    client_->pa.threaded_mainloop_stop(client_->loop);
    client_->pa.threaded_mainloop_free(client_->loop);
}

void PulseSound::Start() {
    if (std::exchange(client_->started, true))
        return;
    // The library first, here on the caller's thread: without it there is nothing to try again with.
    std::string error;
    std::optional<PulseLibrary> library = LoadPulseLibrary(client_->libraryFile, error);
    if (!library) {
        client_->Tell(false, error);
        return;
    }
    client_->pa = *library;
    client_->loop = client_->pa.threaded_mainloop_new();
    if (!client_->loop) {
        client_->Tell(false, "the sound client's thread could not be made");
        return;
    }
    client_->pa.threaded_mainloop_set_name(client_->loop, "varnok-sound");
    client_->api = client_->pa.threaded_mainloop_get_api(client_->loop);
    if (client_->pa.threaded_mainloop_start(client_->loop) < 0) {
        client_->pa.threaded_mainloop_free(client_->loop);
        client_->loop = nullptr;
        client_->Tell(false, "the sound client's thread could not be started");
        return;
    }
    // The files are read and the server reached on the client's thread, at once.
    const Locked locked(client_->pa, client_->loop);
    timeval now{};
    client_->retry = client_->api->time_new(client_->api, client_->pa.gettimeofday(&now), &Client::RetryDue,
                                            client_.get());
}

void PulseSound::Play(sound::Cue cue) {
    if (client_->muted || !client_->ready)
        return;
    const Locked locked(client_->pa, client_->loop);
    if (!client_->ready || !client_->context)
        return;
    const auto index = static_cast<std::size_t>(cue);
    if (pa_operation* played = client_->pa.context_play_sample(client_->context, SampleName(index).c_str(),
                                                               nullptr, client_->volume, nullptr, nullptr))
        client_->pa.operation_unref(played);
}

void PulseSound::SetMuted(bool muted) {
    client_->muted = muted;
}

void PulseSound::SetVolume(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    client_->volume = static_cast<pa_volume_t>(static_cast<long long>(PA_VOLUME_NORM) * clamped / 100);
}

} // namespace varnok
