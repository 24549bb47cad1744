#pragma once
// The journal of play: every game that ended and every moment that moved the money line, in an SQLite
// file beside the record (never a second record: the record's file is not touched). A writer thread
// of its own does the writing, so the table never waits for the disk or for another game's lock:
// rows wait in memory until the file takes them. No fault stops play; Status says what is wrong.

#include "core/EndedGame.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace varnok::history {

// Moments that change the money line outside a game (numbers as stored).
enum class MomentKind : int {
    New = 1,       // NEW on the title: a hundred yen
    Load = 2,      // LOAD on the title: the stored money
    Title = 3,     // back at the title: the stored money again, unsaved games let go
    Shortage = 4,  // the ante or the minimum stake could not be met
    Save = 5,      // SAVE kept the money
    TableLoad = 6, // LOAD at the table: the stored money again
    Clear = 7,     // CLEAR zeroed the statistics (the money line goes on)
};

enum class JournalState {
    Ready,        // everything written
    Waiting,      // another game holds the file: rows wait in memory
    NewerVersion, // a later version of the game made the file: read only, nothing written
    Unavailable,  // the file cannot be made or written (folder, permissions, space): rows wait
};

struct JournalStatus {
    JournalState state = JournalState::Ready;
    std::size_t waiting = 0;      // rows held in memory
    std::size_t dropped = 0;      // rows given up (newer file, or too many waiting)
    int errorCode = 0;            // SQLite's code of the last failure
    std::string failure;          // and its message
    std::string setAside;         // a damaged file was moved here, with its -wal and -shm
    bool rollbackJournal = false; // WAL was refused: a rollback journal is used
    std::uint64_t written = 0;    // rows written by this journal
};

struct JournalOptions {
    std::string vfs;                      // SQLite's VFS by name, empty for the default
    int busyMs = 200;                     // how long one write waits for another game's lock
    std::chrono::milliseconds retry{500}; // a locked or failing file is tried again after this
    std::size_t maxWaiting = 100000;
    // Called on the writer thread whenever rows landed or the state changed.
    std::function<void()> changed;
};

// One write the journal owes the file, in the order the table asked for it.
struct JournalOp {
    // Open: nothing to write; the file is opened (and brought up to date) before the first game.
    enum class Type { Open, Game, Moment, Kept, Discarded, Forget } type = Type::Game;
    EndedGame game;
    MomentKind kind = MomentKind::New;
    int opponent = -1; // -1: none
    Amount money = 0;
    std::int64_t at = 0; // seconds since 1970, when it was asked for
};

class Journal {
public:
    // `path`: the file as the file system spells it (bytes). Its folder is made when missing.
    explicit Journal(std::string path, JournalOptions options = {});
    // Tries once more to write what waits, then stops.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void AddGame(const EndedGame& game);
    void AddMoment(MomentKind kind, int opponent, Amount money);
    // SAVE kept this run's money: its undecided games are kept (and the moment noted).
    void MarkKept(Amount money);
    // The money went back to the stored one (title or LOAD): this run's undecided games are let go.
    void MarkDiscarded(MomentKind kind, Amount money);
    // Every row of every run, after the player confirmed it.
    void Forget();

    // Waits until nothing waits in memory (or the timeout); true when all was written.
    bool WaitIdle(std::chrono::milliseconds timeout);
    JournalStatus Status() const;
    const std::string& Path() const { return path_; }
    std::int64_t Session() const { return session_; }

private:
    using Op = JournalOp;
    void Push(Op op);
    void Run(const std::stop_token& stop);

    std::string path_;
    JournalOptions options_;
    std::int64_t session_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::deque<Op> queue_;
    bool busy_ = false; // the writer holds an op it took from the queue
    JournalStatus status_;
    std::jthread writer_;
};

// Where the program keeps it: <data folder>/varnok/history.sqlite.
std::string JournalPath(const std::string& dataFolder);

} // namespace varnok::history
