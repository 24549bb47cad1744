#include "app/PulseSound.h"

#include "sound/WavFile.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

namespace varnok {
namespace {

using sound::kCueCount;

constexpr pa_usec_t kRetryEvery = 2 * PA_USEC_PER_SEC;
constexpr pa_sample_spec kSpec{PA_SAMPLE_S16LE, sound::kSampleRate, 1};

// The server's own words for what went wrong, said as the server's.
std::string ServerError(pa_context* context) {
    return std::string("PulseAudio: ") + pa_strerror(pa_context_errno(context));
}

std::string SampleName(std::size_t cue) {
    return "varnok-" + std::string(sound::kCueNames[cue]);
}

// Holds the thread's lock for a scope.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Locked() { pa_threaded_mainloop_unlock(loop_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

} // namespace

struct PulseSound::Client {
    struct Sending { // one cue on its way into the cache
        Client* client;
        std::size_t cue;
        bool refused; // the server took the stream but not its samples
    };
    std::array<Sending, kCueCount> uploads{};
    std::string folder;
    Listener listener;
    pa_threaded_mainloop* loop = nullptr;
    pa_mainloop_api* api = nullptr;
    pa_context* context = nullptr;
    pa_time_event* retry = nullptr;
    std::optional<std::array<std::vector<std::int16_t>, kCueCount>> samples; // read once
    std::string filesFault;                                                  // why they cannot be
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

    bool ReadFiles() {
        if (samples)
            return true;
        std::array<std::vector<std::int16_t>, kCueCount> read;
        for (std::size_t i = 0; i < kCueCount; ++i) {
            const std::string path = folder + "/" + std::string(sound::kCueNames[i]) + ".wav";
            std::string error;
            std::optional<std::vector<std::int16_t>> pcm = sound::ReadWav(path, error);
            if (!pcm) {
                filesFault = path;
                filesFault += ": ";
                filesFault += error;
                return false;
            }
            read[i] = std::move(*pcm);
        }
        samples = std::move(read);
        return true;
    }

    void Connect() {
        if (!ReadFiles()) {
            Tell(false, filesFault); // no server brings the files back: no further tries
            return;
        }
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Varnok");
        pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, VARNOK_APP_ID);
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        context = pa_context_new_with_proplist(api, "Varnok", properties);
        pa_proplist_free(properties);
        if (!context) {
            Lost("the sound client could not be made");
            return;
        }
        pa_context_set_state_callback(context, &Client::StateChanged, this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            Lost(ServerError(context));
    }

    // The server cannot be had, or has gone: silent until the next try finds it.
    void Lost(const std::string& reason) {
        ready = false;
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
            context = nullptr;
        }
        Tell(false, reason);
        timeval when{};
        pa_timeval_add(pa_gettimeofday(&when), kRetryEvery);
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
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            client->Upload();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            client->Lost(ServerError(context));
            break;
        default:
            break;
        }
    }

    // Every cue into the server's sample cache, each through an upload stream of its own.
    void Upload() {
        uploaded = 0;
        for (std::size_t i = 0; i < kCueCount; ++i) {
            pa_stream* stream = pa_stream_new(context, SampleName(i).c_str(), &kSpec, nullptr);
            if (!stream) {
                Lost(ServerError(context));
                return;
            }
            uploads[i] = {this, i, false};
            pa_stream_set_state_callback(stream, &Client::UploadChanged, &uploads[i]);
            if (pa_stream_connect_upload(stream, (*samples)[i].size() * sizeof(std::int16_t)) < 0) {
                pa_stream_unref(stream);
                Lost(ServerError(context));
                return;
            }
        }
    }

    static void UploadChanged(pa_stream* stream, void* self) {
        auto* upload = static_cast<Sending*>(self);
        Client* client = upload->client;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY: { // the whole sample at once, and the upload is done
            const std::vector<std::int16_t>& pcm = (*client->samples)[upload->cue];
            if (pa_stream_write(stream, pcm.data(), pcm.size() * sizeof(std::int16_t), nullptr, 0,
                                PA_SEEK_RELATIVE) < 0 ||
                pa_stream_finish_upload(stream) < 0) {
                upload->refused = true;
                pa_stream_disconnect(stream);
            }
            break;
        }
        case PA_STREAM_TERMINATED: // the sample is in the cache, unless it was refused
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            if (upload->refused) {
                client->Lost("the server refused a sound");
            } else if (++client->uploaded == kCueCount) {
                client->ready = true;
                client->Tell(true, {});
            }
            break;
        case PA_STREAM_FAILED:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            if (client->context)
                client->Lost(ServerError(client->context));
            break;
        default:
            break;
        }
    }
};

PulseSound::PulseSound(std::string datFolder, Listener listener) : client_(std::make_unique<Client>()) {
    client_->folder = std::move(datFolder);
    client_->listener = std::move(listener);
}

PulseSound::~PulseSound() {
    if (!client_->loop)
        return;
    {
        const Locked locked(client_->loop);
        if (client_->context) {
            pa_context_set_state_callback(client_->context, nullptr, nullptr);
            pa_context_disconnect(client_->context);
            pa_context_unref(client_->context);
            client_->context = nullptr;
        }
        if (client_->retry)
            client_->api->time_free(client_->retry);
    }
    pa_threaded_mainloop_stop(client_->loop);
    pa_threaded_mainloop_free(client_->loop);
}

void PulseSound::Start() {
    if (client_->loop)
        return;
    client_->loop = pa_threaded_mainloop_new();
    if (!client_->loop) {
        client_->Tell(false, "the sound client's thread could not be made");
        return;
    }
    pa_threaded_mainloop_set_name(client_->loop, "varnok-sound");
    client_->api = pa_threaded_mainloop_get_api(client_->loop);
    if (pa_threaded_mainloop_start(client_->loop) < 0) {
        pa_threaded_mainloop_free(client_->loop);
        client_->loop = nullptr;
        client_->Tell(false, "the sound client's thread could not be started");
        return;
    }
    // The files are read and the server reached on the client's thread, at once.
    const Locked locked(client_->loop);
    timeval now{};
    client_->retry =
        client_->api->time_new(client_->api, pa_gettimeofday(&now), &Client::RetryDue, client_.get());
}

void PulseSound::Play(sound::Cue cue) {
    if (client_->muted || !client_->ready)
        return;
    const Locked locked(client_->loop);
    if (!client_->ready || !client_->context)
        return;
    const auto index = static_cast<std::size_t>(cue);
    if (pa_operation* played = pa_context_play_sample(client_->context, SampleName(index).c_str(), nullptr,
                                                      client_->volume, nullptr, nullptr))
        pa_operation_unref(played);
}

void PulseSound::SetMuted(bool muted) {
    client_->muted = muted;
}

void PulseSound::SetVolume(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    client_->volume = static_cast<pa_volume_t>(static_cast<long long>(PA_VOLUME_NORM) * clamped / 100);
}

std::size_t PulseSound::SampleBytes() const {
    std::size_t bytes = 0;
    if (client_->loop) {
        const Locked locked(client_->loop);
        if (client_->samples)
            for (const auto& pcm : *client_->samples)
                bytes += pcm.capacity() * sizeof(std::int16_t);
    }
    return bytes;
}

} // namespace varnok
