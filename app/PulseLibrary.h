#pragma once
// The sound server's client library (libpulse), loaded by the program itself when the sound starts,
// as the player first heads for a table, rather than by the dynamic loader ahead of main: with the
// libraries it brings (its common part, libsndfile and the codecs behind it) it would otherwise be
// loaded and linked before the first window. Only the functions the game calls are looked up; their
// types come from the library's headers. Where the library is missing there is no sound, and the game
// plays on.

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <optional>
#include <string>

namespace varnok {

// Every function of the library the game calls, each by its name without `pa_`.
#define VARNOK_PULSE_CALLS(CALL)                                                                             \
    CALL(context_connect)                                                                                    \
    CALL(context_disconnect)                                                                                 \
    CALL(context_errno)                                                                                      \
    CALL(context_get_state)                                                                                  \
    CALL(context_new_with_proplist)                                                                          \
    CALL(context_play_sample)                                                                                \
    CALL(context_set_state_callback)                                                                         \
    CALL(context_unref)                                                                                      \
    CALL(gettimeofday)                                                                                       \
    CALL(operation_unref)                                                                                    \
    CALL(proplist_free)                                                                                      \
    CALL(proplist_new)                                                                                       \
    CALL(proplist_sets)                                                                                      \
    CALL(stream_connect_upload)                                                                              \
    CALL(stream_disconnect)                                                                                  \
    CALL(stream_finish_upload)                                                                               \
    CALL(stream_get_state)                                                                                   \
    CALL(stream_new)                                                                                         \
    CALL(stream_set_state_callback)                                                                          \
    CALL(stream_unref)                                                                                       \
    CALL(stream_write)                                                                                       \
    CALL(strerror)                                                                                           \
    CALL(threaded_mainloop_free)                                                                             \
    CALL(threaded_mainloop_get_api)                                                                          \
    CALL(threaded_mainloop_lock)                                                                             \
    CALL(threaded_mainloop_new)                                                                              \
    CALL(threaded_mainloop_set_name)                                                                         \
    CALL(threaded_mainloop_start)                                                                            \
    CALL(threaded_mainloop_stop)                                                                             \
    CALL(threaded_mainloop_unlock)                                                                           \
    CALL(timeval_add)

struct PulseLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a member's name, not an expression
#define VARNOK_PULSE_POINTER(name) decltype(&::pa_##name) name = nullptr;
    VARNOK_PULSE_CALLS(VARNOK_PULSE_POINTER)
#undef VARNOK_PULSE_POINTER
};

// Loads `file` (a name the dynamic loader searches for, or a path) and finds every function above in
// it. Once loaded the library stays for the rest of the process: its threads leave per-thread data
// whose cleanup lives in its code. Without it, or without one of the functions, nothing; `error` then
// says why in the loader's words.
std::optional<PulseLibrary> LoadPulseLibrary(const std::string& file, std::string& error);

} // namespace varnok
