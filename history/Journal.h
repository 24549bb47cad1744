#pragma once
// The journal of play: every game that ended and every moment that moved the money line, in an SQLite
// file beside the record (never a second record: the record's file is not touched). A writer thread
// of its own does the writing, so the table never waits for the disk or for another game's lock:
// rows wait in memory until the file takes them. No fault stops play; Status says what is wrong.

#include "core/EndedGame.h"
#include "history/Failure.h"
#include "history/GameVerdict.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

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
    // Not a moment of play: the rows of an earlier run, kept in the waiting file, were taken in
    // (its session is the block's token, its money the number of rows).
    TakenIn = 8,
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
    std::size_t droppedGames = 0; // of them, games
    int errorCode = 0;            // SQLite's code of the last failure
    int systemErrno = 0;          // the system's errno of it
    std::string failure;          // and SQLite's message
    FailureCause cause = FailureCause::None;
    std::string atFault;          // the file (or folder) that could not be written
    std::string setAside;         // a damaged file was moved here, with its -wal and -shm
    bool rollbackJournal = false; // WAL was refused: a rollback journal is used
    std::uint64_t written = 0;    // rows written by this journal
    std::uint64_t takenIn = 0;    // rows of earlier runs taken in from a waiting file
    // At the end (Finish): the rows that still waited, kept in this waiting file for a later run,
    // or, when no folder could take them, counted in `dropped`.
    std::size_t keptAside = 0;
    std::string waitingFile;
};

struct JournalOptions {
    std::string vfs;                      // SQLite's VFS by name, empty for the default
    int busyMs = 200;                     // how long one write waits for another game's lock
    std::chrono::milliseconds retry{500}; // a locked or failing file is tried again after this
    std::size_t maxWaiting = 100000;
    // Where rows still waiting at the end are kept, after the journal's own folder: the first that
    // can be written (the user's state and cache folders). A later run takes them in from any.
    std::vector<std::string> waitingFolders;
    // Called on the writer thread whenever rows landed or the state changed.
    std::function<void()> changed;
};

// Works out a game's verdicts: called on the journal's writer thread just before the game is written,
// so that the table never waits for it; verdicts and game go in together. `stop` is asked when the
// journal finishes: the review then gives up at once (none), so that the program's end never waits.
using GameReview = std::function<std::vector<GameVerdict>(std::stop_token stop)>;

// One write the journal owes the file, in the order the table asked for it.
struct JournalOp {
    // Open: nothing to write; the file is opened (and brought up to date) before the first game.
    enum class Type { Open, Game, Moment, Kept, Discarded, Forget, Verdicts } type = Type::Game;
    EndedGame game;
    std::int64_t gameId = 0; // Verdicts: the game (its row id) they judge
    GameReview review;       // none once worked out (or for a game without one)
    std::vector<GameVerdict> verdicts;
    // What was seen at each choice (the yen fields unused): kept with the game when it goes in
    // without verdicts, so that it can be reviewed later.
    std::vector<GameVerdict> choices;
    MomentKind kind = MomentKind::New;
    int opponent = -1; // -1: none
    Amount money = 0;
    std::int64_t at = 0; // seconds since 1970, when it was asked for
};

class Journal {
public:
    // `path`: the file as the file system spells it (bytes). Its folder is made when missing.
    explicit Journal(std::string path, JournalOptions options = {});
    // Finish(), if it has not run.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // `review`, when given, is worked out on the writer thread (not on the way out, and not for a game
    // kept aside in a waiting file: those are kept without verdicts, with `choices`, what was seen at
    // each choice, for a later review).
    void AddGame(const EndedGame& game, GameReview review = {}, std::vector<GameVerdict> choices = {});
    void AddMoment(MomentKind kind, int opponent, Amount money);
    // SAVE kept this run's money: its undecided games are kept (and the moment noted).
    void MarkKept(Amount money);
    // The money went back to the stored one (title or LOAD): this run's undecided games are let go.
    void MarkDiscarded(MomentKind kind, Amount money);
    // The verdicts of a game written before without any (a review made later): written when the game
    // is still there and has none yet, else let go. Never kept aside in a waiting file.
    void AddVerdicts(std::int64_t game, std::vector<GameVerdict> verdicts);
    // Every row of every run, after the player confirmed it; the file then gives its space back.
    void Forget();
    // Tries once more to write what waits, keeps what still cannot be written in a waiting file, and
    // stops the writer. What it says is final: the program tells the player of rows given up.
    JournalStatus Finish();

    // Waits until nothing waits in memory (or the timeout); true when all was written.
    bool WaitIdle(std::chrono::milliseconds timeout);
    JournalStatus Status() const;
    const std::string& Path() const { return path_; }
    std::int64_t Session() const { return session_; }

private:
    using Op = JournalOp;
    void Push(Op op);
    void Run(const std::stop_token& stop);
    // At the end, with the lock held: the queue's rows to the first waiting file that takes them.
    void KeepAside();

    std::string path_;
    JournalOptions options_;
    std::vector<std::string> waitingFiles_; // the journal's folder's, then the options' folders'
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
