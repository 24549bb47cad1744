#pragma once
// The history window's reading thread: one for the window's life. It keeps its connection to the file
// and what it read (CountCache) from one reading to the next, so that a game added costs a short read
// however long the history; the window's thread only shows what it hands back. Asked again while it
// reads, it answers only the latest question. Asked so on opening, it answers twice when the review's
// sums are all to be read (that takes longer): the money and the figures first, then the review's strip.

#include "history/HistoryReader.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace varnok::history {

struct CountQuestion {
    std::uint64_t generation = 0; // handed back with the answer
    int columns = 0;              // the chart's
    int opponent = -1;            // the last games' filter
    bool lastGames = false;       // read the last games too
    bool afresh = false;          // open the file again and read all of it (it was forgotten)
    bool reviewLater = false;     // nothing shown yet: the review's strip may follow in a second answer
};

struct CountAnswer {
    std::uint64_t generation = 0;
    std::vector<Figures> figures;
    Chart chart;
    std::optional<std::vector<GameRow>> lastGames;
    // How the file could be read (HistoryReader's Ok, Error, Cause and ReadAside).
    std::string error;
    FailureCause cause = FailureCause::None;
    bool readAside = false;
};

class CountingThread {
public:
    // `answered` runs on the reading thread, once per question answered.
    CountingThread(std::string path, int shownGames, std::function<void(CountAnswer)> answered);
    // Ends a reading under way at once, and the thread.
    ~CountingThread();
    CountingThread(const CountingThread&) = delete;
    CountingThread& operator=(const CountingThread&) = delete;

    // Replaces a question not yet taken up.
    void Ask(const CountQuestion& question);

private:
    void Run(const std::stop_token& stop);
    // With `reviewLater`, the review's sums are left for a second answer when they would all be read.
    CountAnswer Answer(const CountQuestion& question, bool reviewLater);
    // Hands an answer over, unless the thread is ending; whether it did.
    bool HandOver(const std::stop_token& stop, CountAnswer answer);

    std::string path_;
    int shownGames_;
    std::function<void(CountAnswer)> answered_;
    // The reading thread's own: the connection, which file it reads, and what it read.
    std::optional<HistoryReader> reader_;
    std::pair<std::uint64_t, std::uint64_t> file_{}; // device and inode
    CountCache cache_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<CountQuestion> next_;
    bool afresh_ = false;              // a question replaced unanswered asked for a fresh reading
    HistoryReader* reading_ = nullptr; // to interrupt it
    std::jthread thread_;              // last: it starts when all above is there
};

} // namespace varnok::history
