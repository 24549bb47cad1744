/*
 * Runs the games. Simulate takes the opponents one after another and starts options.threads
 * threads, each playing one block through PlayBlock. It waits for them while reporting progress
 * from the calling thread, then merges their tallies and trace files in block order. PlayBlock
 * seeds a FastRandom from BlockSeed and builds the table for the policy. With a trace, it wraps
 * the generator in a RecordingRandom so each game's drawn numbers go into its trace line. The
 * shared done counter is the only value written by several threads at once.
 */
#include "sim/Simulation.h"

#include "sim/CoachTable.h"
#include "sim/FastRandom.h"
#include "sim/RecordingRandom.h"
#include "sim/Seeds.h"
#include "sim/SimTable.h"
#include "sim/TraceLine.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace varnok::sim {
namespace {

constexpr std::uint64_t kProgressStep = 4096; // games between two updates of the shared count
// Trace text is buffered in memory up to about 1 MiB before it is written to the file.
constexpr std::size_t kTraceFlushAt = 1 << 20;

struct FileCloser {
    // Deleter for the temporary spill files; the C library removes a tmpfile when it is closed.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TempFile = std::unique_ptr<std::FILE, FileCloser>;

bool Write(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

// Copies the whole of from onto the end of to, reading in 64 KiB chunks from the start of from. A
// short write returns false.
bool Append(std::FILE* from, std::FILE* to) {
    if (std::fflush(from) != 0 || std::ferror(from))
        return false; // checked first: rewinding clears the error
    std::rewind(from);
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, from)) > 0)
        if (std::fwrite(buffer, 1, n, to) != n)
            return false;
    return !std::ferror(from);
}

template <class Table>
Tally PlayUntraced(Table& table, Amount money, std::uint64_t games, std::atomic<std::uint64_t>& done) {
    Tally tally;
    GameRecord record;
    std::uint64_t sinceReport = 0;
    for (std::uint64_t i = 0; i < games; ++i) {
        table.Play(money, record);
        tally.Add(record);
        // The counter is bumped once per kProgressStep games to keep atomic traffic low; the
        // remainder is added after the loop.
        if (++sinceReport == kProgressStep) {
            done.fetch_add(sinceReport, std::memory_order_relaxed);
            sinceReport = 0;
        }
    }
    done.fetch_add(sinceReport, std::memory_order_relaxed);
    return tally;
}

// A block played at the table that `make(random)` sets up on the block's generator (or its recorder).
template <class Make>
Tally PlayBlockAt(const Options& options, int opponent, int block, std::FILE* trace,
                  std::atomic<std::uint64_t>& done, const Make& make) {
    // The block's game range decides both how many games to play and the game numbers in the
    // trace.
    const Block range = BlockOf(options.games, options.threads, block);
    FastRandom random(BlockSeed(options.seed, opponent, block));
    if (!trace) {
        auto table = make(random);
        return PlayUntraced(*table, options.money, range.games, done);
    }

    RecordingRandom recorder(random);
    auto table = make(recorder);
    Tally tally;
    GameRecord record;
    std::string text;
    for (std::uint64_t i = 0; i < range.games; ++i) {
        // Clearing before each game leaves only that game's draws in Numbers.
        recorder.Clear();
        table->Play(options.money, record);
        tally.Add(record);
        AppendTraceLine(text, range.firstGame + i, opponent, record, recorder.Numbers());
        if (text.size() >= kTraceFlushAt) {
            Write(trace, text);
            text.clear();
        }
        // Progress is added in whole steps, and the remainder once at the end: 10000 games add
        // 4096 twice, then 1808.
        if ((i + 1) % kProgressStep == 0)
            done.fetch_add(kProgressStep, std::memory_order_relaxed);
    }
    Write(trace, text);
    done.fetch_add(range.games % kProgressStep, std::memory_order_relaxed);
    return tally;
}

} // namespace

// For example, 10 games in 3 blocks gives a size of 3, so the blocks start at games 1, 4 and 7.
// The last block takes 10 - 6 = 4 games.
Block BlockOf(std::uint64_t games, int blocks, int block) {
    const std::uint64_t size = games / static_cast<std::uint64_t>(blocks);
    const std::uint64_t first = size * static_cast<std::uint64_t>(block);
    return {first + 1, block == blocks - 1 ? games - first : size};
}

Tally PlayBlock(const Options& options, int opponent, int block, std::FILE* trace,
                std::atomic<std::uint64_t>& done) {
    // The coach is played at CoachTable with the quick precision; any other policy uses SimTable.
    if (options.policy == Policy::Coach)
        return PlayBlockAt(options, opponent, block, trace, done, [&](Random& random) {
            return std::make_unique<CoachTable>(random, opponent, coach::kQuickPrecision);
        });
    return PlayBlockAt(options, opponent, block, trace, done, [&](Random& random) {
        return std::make_unique<SimTable>(random, opponent, options.policy);
    });
}

bool Simulate(const Options& options, std::FILE* trace, const std::function<void(std::uint64_t)>& onProgress,
              std::vector<Tally>& tallies) {
    // Tallies are reset to one empty tally per chosen opponent.
    tallies.assign(options.opponents.size(), Tally{});
    std::atomic<std::uint64_t> done{0};
    bool written = true;
    for (std::size_t o = 0; o < options.opponents.size(); ++o) {
        const int opponent = options.opponents[o];
        const auto blocks = static_cast<std::size_t>(options.threads);
        // The first block writes straight into the trace; the others into files of their own, which
        // are appended in block order once all are done.
        std::vector<TempFile> spill(blocks);
        std::vector<Tally> results(blocks);
        std::mutex mutex;
        std::condition_variable finishedOne;
        std::size_t finished = 0;
        std::vector<std::thread> threads;
        threads.reserve(blocks);
        // Temporary files are made only when tracing, and only for blocks after the first. Block 0
        // writes straight into the trace, so its lines come first. A file that cannot be made
        // returns false before any thread for this opponent starts.
        for (std::size_t b = 1; trace && b < blocks; ++b) {
            spill[b].reset(std::tmpfile());
            if (!spill[b])
                return false;
        }
        for (std::size_t b = 0; b < blocks; ++b) {
            std::FILE* file = spill[b] ? spill[b].get() : trace;
            // Each thread writes only its own results slot, and counts itself finished under the
            // mutex.
            threads.emplace_back([&, b, file] {
                results[b] = PlayBlock(options, opponent, static_cast<int>(b), file, done);
                const std::lock_guard lock(mutex);
                ++finished;
                finishedOne.notify_one();
            });
        }
        {
            std::unique_lock lock(mutex);
            // wait_for returns false after each 100 ms timeout while blocks are still running. The
            // lock is released around the callback so that finishing threads are not held up by
            // it.
            while (!finishedOne.wait_for(lock, std::chrono::milliseconds(100),
                                         [&] { return finished == blocks; })) {
                lock.unlock();
                if (onProgress)
                    onProgress(done.load(std::memory_order_relaxed));
                lock.lock();
            }
        }
        for (std::thread& thread : threads)
            thread.join();
        // Merging and appending in block order keeps the trace in game order. Once an append
        // fails, written stays false, but the remaining blocks are still appended.
        for (std::size_t b = 0; b < blocks; ++b) {
            tallies[o].Merge(results[b]);
            if (spill[b])
                written = Append(spill[b].get(), trace) && written;
        }
    }
    // The result also checks the trace's own error flag, which covers the direct writes of block
    // 0.
    return written && (!trace || !std::ferror(trace));
}

} // namespace varnok::sim
