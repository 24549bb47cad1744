#include "history/Journal.h"

#include "history/GameInsert.h"
#include "history/Schema.h"
#include "history/WaitingFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace varnok::history {
namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Makes every missing folder of `path`'s folder, private to the user as XDG data should be.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
}

// Whether the file, when there is one, starts as an SQLite database does. Looked at before SQLite
// opens it: on closing a connection to a file it could not read, SQLite deletes the -wal and -shm
// beside it, and those bytes must go aside with the file.
bool LooksLikeDatabase(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return true; // missing (made anew) or unreadable (SQLite will say why)
    unsigned char header[100];
    const std::size_t got = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    if (got == 0)
        return true; // an empty file is an empty database
    static constexpr char kMagic[] = "SQLite format 3";
    if (got < sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return false;
    const auto pageSize = static_cast<unsigned>(header[16] << 8 | header[17]);
    return pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The file made before SQLite makes it, private to the user (SQLite would make it 0644): its -wal
// and -shm take its mode.
void MakePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

// A -wal or -shm made while the file was read-only keeps that mode after the file is writable again,
// and then no connection can write. When the file itself can be written, its companions are given its
// mode; they are never deleted, since another game may have them open.
void MatchCompanionModes(const std::string& path) {
    struct stat db {};
    if (::stat(path.c_str(), &db) != 0 || ::access(path.c_str(), W_OK) != 0)
        return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path + suffix;
        struct stat st {};
        if (::stat(companion.c_str(), &st) == 0 && (st.st_mode & 07777) != (db.st_mode & 07777) &&
            st.st_uid == ::geteuid())
            ::chmod(companion.c_str(), db.st_mode & 07777);
    }
}

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

bool IsLock(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// One connection of the writer thread, with its statements.
class Connection {
public:
    ~Connection() { Close(); }

    void Close() {
        sqlite3_finalize(insertGame_);
        sqlite3_finalize(insertMoment_);
        sqlite3_finalize(insertVerdict_);
        sqlite3_finalize(insertChoice_);
        insertGame_ = insertMoment_ = insertVerdict_ = insertChoice_ = nullptr;
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* db() const { return db_; }
    bool readOnly = false;
    int systemErrno = 0; // of the last failure

    // The system's errno of the failure `rc` just returned, while the connection is still open.
    int Note(int rc) {
        if (rc != SQLITE_OK && db_)
            systemErrno = sqlite3_system_errno(db_);
        return rc;
    }

    // SQLITE_OK, or the failure. The caller moves a damaged file aside and tries again.
    int Open(const std::string& path, const JournalOptions& options, JournalStatus& status) {
        Close();
        readOnly = false;
        systemErrno = 0;
        MakeFolders(path);
        if (!LooksLikeDatabase(path))
            return SQLITE_NOTADB;
        MakePrivateFile(path);
        MatchCompanionModes(path);
        const char* vfs = options.vfs.empty() ? nullptr : options.vfs.c_str();
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
        if (rc != SQLITE_OK)
            return Fail(rc);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, options.busyMs);
        const int version = SchemaVersion(db_);
        if (version < 0)
            return Fail(sqlite3_extended_errcode(db_));
        if (version > kSchemaVersion) { // a later game's file: read it, never write it
            Close();
            rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, vfs);
            if (rc != SQLITE_OK)
                return Fail(rc);
            readOnly = true;
            return SQLITE_OK;
        }
        if (sqlite3_db_readonly(db_, "main") == 1)
            return Fail(SQLITE_READONLY);
        // WAL lets the window read while the table writes; some file systems cannot share its
        // memory, and SQLite then stays with (or we ask for) a rollback journal.
        std::string mode;
        rc = Text("PRAGMA journal_mode = WAL", mode);
        if (rc != SQLITE_OK)
            return Fail(rc);
        if (mode != "wal") {
            rc = Text("PRAGMA journal_mode = DELETE", mode);
            if (rc != SQLITE_OK)
                return Fail(rc);
        }
        status.rollbackJournal = mode != "wal";
        // In WAL a commit survives the process being killed without waiting for the disk.
        rc = sqlite3_exec(
            db_, status.rollbackJournal ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL",
            nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = Migrate(db_);
        if (rc != SQLITE_OK)
            return Fail(rc);
        return SQLITE_OK;
    }

    int Execute(const JournalOp& op, std::int64_t session) { return Note(Apply(op, session, true)); }

    // The rows of an earlier run kept in a waiting file, each block in one transaction with the note
    // of its token: a block already taken in (the file outlived that) is not taken in again. The rows
    // taken in, or -1 when the journal failed (the file stays for the next try).
    long long TakeIn(const std::string& file) {
        WaitingFile waiting(file);
        if (!waiting.Found())
            return 0;
        long long rows = 0;
        for (const WaitingBlock& block : waiting.Blocks()) {
            int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (Note(rc) != SQLITE_OK)
                return -1;
            const std::string seen = "SELECT COUNT(*) FROM moments WHERE kind = " +
                                     std::to_string(static_cast<int>(MomentKind::TakenIn)) +
                                     " AND session = " + std::to_string(block.token);
            std::string count;
            rc = Text(seen.c_str(), count);
            const bool already = rc == SQLITE_OK && count != "0";
            for (std::size_t k = 0; rc == SQLITE_OK && !already && k < block.ops.size(); ++k)
                rc = Apply(block.ops[k], block.session, false);
            if (rc == SQLITE_OK && !already) {
                JournalOp note;
                note.type = JournalOp::Type::Moment;
                note.kind = MomentKind::TakenIn;
                note.money = static_cast<Amount>(block.ops.size());
                note.at = static_cast<std::int64_t>(std::time(nullptr));
                rc = InsertMoment(note, static_cast<std::int64_t>(block.token));
            }
            if (Note(End(rc)) != SQLITE_OK)
                return -1;
            rows += already ? 0 : static_cast<long long>(block.ops.size());
        }
        waiting.Remove();
        return rows;
    }

private:
    // One op; `alone`: in a transaction of its own, else inside the caller's.
    int Apply(const JournalOp& op, std::int64_t session, bool alone) {
        switch (op.type) {
        case JournalOp::Type::Open:
            return SQLITE_OK;
        case JournalOp::Type::Game:
            return InsertGame(op, session, alone);
        case JournalOp::Type::Moment:
            return InsertMoment(op, session);
        case JournalOp::Type::Kept:
        case JournalOp::Type::Discarded: {
            int rc = alone ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
            if (rc != SQLITE_OK)
                return rc;
            const std::string mark =
                "UPDATE games SET kept = " + std::string(op.type == JournalOp::Type::Kept ? "1" : "2") +
                " WHERE kept = 0 AND session = " + std::to_string(session);
            rc = sqlite3_exec(db_, mark.c_str(), nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK)
                rc = InsertMoment(op, session);
            return alone ? End(rc) : rc;
        }
        case JournalOp::Type::Verdicts:
            return InsertLateVerdicts(op, alone);
        case JournalOp::Type::Forget: {
            int rc = alone ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
            if (rc != SQLITE_OK)
                return rc;
            rc = sqlite3_exec(
                db_,
                "DELETE FROM games; DELETE FROM moments; DELETE FROM figures; DELETE FROM verdicts;"
                " DELETE FROM review_figures; DELETE FROM review_blocks; DELETE FROM choices;"
                " DELETE FROM chart_blocks;",
                nullptr, nullptr, nullptr);
            if (!alone)
                return rc;
            rc = End(rc);
            // The space goes back: the emptied pages leave the file, and the -wal that held them is
            // cut to nothing. Neither is needed for the forgetting itself, so neither can fail it.
            if (rc == SQLITE_OK) {
                sqlite3_exec(db_, "VACUUM", nullptr, nullptr, nullptr);
                sqlite3_exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
            }
            return rc;
        }
        }
        return SQLITE_MISUSE;
    }

    int Fail(int rc) {
        Note(rc);
        if (db_ == nullptr && systemErrno == 0)
            systemErrno = errno;
        Close();
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }

    int Text(const char* sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(st, 0);
                out = text ? reinterpret_cast<const char*>(text) : "";
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(st);
        return rc;
    }

    int End(int rc) {
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }

    int Step(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // One statement, so one transaction of its own (with the summaries its triggers keep); with its
    // verdicts, one transaction for them all.
    int InsertGame(const JournalOp& op, std::int64_t session, bool alone) {
        if (!insertGame_) {
            const int rc =
                sqlite3_prepare_v3(db_, kInsertGame, -1, SQLITE_PREPARE_PERSISTENT, &insertGame_, nullptr);
            if (rc != SQLITE_OK)
                return rc;
        }
        // Without verdicts, what was seen goes in instead, for a later review.
        const bool seen = op.verdicts.empty() && !op.choices.empty();
        const bool together = alone && (!op.verdicts.empty() || seen);
        int rc = together ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
        if (rc != SQLITE_OK)
            return rc;
        BindGame(insertGame_, op.game, op.at, session, 0);
        rc = Step(insertGame_);
        if (rc == SQLITE_OK && !op.verdicts.empty())
            rc = InsertVerdicts(op.verdicts, sqlite3_last_insert_rowid(db_));
        if (rc == SQLITE_OK && seen)
            rc = InsertChoices(op.choices, sqlite3_last_insert_rowid(db_));
        return together ? End(rc) : rc;
    }

    int InsertChoices(const std::vector<GameVerdict>& choices, std::int64_t game) {
        if (!insertChoice_) {
            const int rc = sqlite3_prepare_v3(db_, kInsertChoice, -1, SQLITE_PREPARE_PERSISTENT,
                                              &insertChoice_, nullptr);
            if (rc != SQLITE_OK)
                return rc;
        }
        int rc = SQLITE_OK;
        for (std::size_t k = 0; rc == SQLITE_OK && k < choices.size(); ++k) {
            BindChoice(insertChoice_, choices[k], game, static_cast<int>(k));
            rc = Step(insertChoice_);
        }
        return rc;
    }

    int InsertVerdicts(const std::vector<GameVerdict>& verdicts, std::int64_t game) {
        if (!insertVerdict_) {
            const int rc = sqlite3_prepare_v3(db_, kInsertVerdict, -1, SQLITE_PREPARE_PERSISTENT,
                                              &insertVerdict_, nullptr);
            if (rc != SQLITE_OK)
                return rc;
        }
        int rc = SQLITE_OK;
        for (std::size_t k = 0; rc == SQLITE_OK && k < verdicts.size(); ++k) {
            BindVerdict(insertVerdict_, verdicts[k], game, static_cast<int>(k));
            rc = Step(insertVerdict_);
        }
        return rc;
    }

    // A later review of a game: its verdicts go in only while the game is there without any (it may
    // have been forgotten, or reviewed by another game meanwhile).
    int InsertLateVerdicts(const JournalOp& op, bool alone) {
        int rc = alone ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
        if (rc != SQLITE_OK)
            return rc;
        const std::string id = std::to_string(op.gameId);
        std::string open;
        rc = Text(("SELECT EXISTS (SELECT 1 FROM games WHERE id = " + id +
                   ") AND NOT EXISTS (SELECT 1 FROM verdicts WHERE game = " + id + ")")
                      .c_str(),
                  open);
        if (rc == SQLITE_OK && open == "1")
            rc = InsertVerdicts(op.verdicts, op.gameId);
        if (rc == SQLITE_OK && open == "1")
            rc = sqlite3_exec(db_, ("DELETE FROM choices WHERE game = " + id).c_str(), nullptr, nullptr,
                              nullptr);
        return alone ? End(rc) : rc;
    }

    int InsertMoment(const JournalOp& op, std::int64_t session) {
        if (!insertMoment_) {
            const int rc = sqlite3_prepare_v3(db_,
                                              "INSERT INTO moments (at, session, kind, opponent, money, game)"
                                              " VALUES (?,?,?,?,?,(SELECT MAX(id) FROM games))",
                                              -1, SQLITE_PREPARE_PERSISTENT, &insertMoment_, nullptr);
            if (rc != SQLITE_OK)
                return rc;
        }
        sqlite3_stmt* st = insertMoment_;
        sqlite3_bind_int64(st, 1, op.at);
        sqlite3_bind_int64(st, 2, session);
        sqlite3_bind_int(st, 3, static_cast<int>(op.kind));
        if (op.opponent >= 0)
            sqlite3_bind_int(st, 4, op.opponent);
        sqlite3_bind_int(st, 5, op.money);
        return Step(st);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insertGame_ = nullptr;
    sqlite3_stmt* insertMoment_ = nullptr;
    sqlite3_stmt* insertVerdict_ = nullptr;
    sqlite3_stmt* insertChoice_ = nullptr;
};

// The damaged file and its companions, moved aside byte for byte: history.sqlite.damaged (then
// .damaged2, ...), with -wal and -shm beside it. The returned name, or empty when it could not be.
std::string SetAside(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 2; Exists(aside) || Exists(aside + "-wal"); ++n)
        aside = path + ".damaged" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        return {};
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (Exists(path + suffix))
            std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    return aside;
}

// The rows in memory: the opening, which writes none, is not one.
std::size_t Waiting(const std::deque<JournalOp>& queue) {
    return queue.size() - (!queue.empty() && queue.front().type == JournalOp::Type::Open ? 1 : 0);
}

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

} // namespace

std::string JournalPath(const std::string& dataFolder) {
    return (dataFolder.empty() || dataFolder.back() != '/' ? dataFolder + '/' : dataFolder) +
           "varnok/history.sqlite";
}

Journal::Journal(std::string path, JournalOptions options)
    : path_(std::move(path)), options_(std::move(options)) {
    waitingFiles_.push_back(FolderOf(path_) + '/' + kWaitingName);
    for (const std::string& folder : options_.waitingFolders)
        if (!folder.empty())
            waitingFiles_.push_back((folder.back() == '/' ? folder : folder + '/') + kWaitingName);
    std::random_device device;
    session_ = static_cast<std::int64_t>(device() & 0x7fffffff) + 1;
    Op open;
    open.type = Op::Type::Open;
    queue_.push_back(open);
    writer_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

Journal::~Journal() {
    Finish();
}

JournalStatus Journal::Finish() {
    if (writer_.joinable()) {
        writer_.request_stop();
        wake_.notify_all();
        writer_.join();
    }
    return Status();
}

void Journal::Push(Op op) {
    op.at = Now();
    {
        const std::lock_guard lock(mutex_);
        if (status_.state == JournalState::NewerVersion || queue_.size() >= options_.maxWaiting) {
            ++status_.dropped;
            status_.droppedGames += op.type == Op::Type::Game ? 1 : 0;
            return;
        }
        queue_.push_back(std::move(op));
        status_.waiting = Waiting(queue_);
    }
    wake_.notify_all();
}

void Journal::AddGame(const EndedGame& game, GameReview review, std::vector<GameVerdict> choices) {
    Op op;
    op.type = Op::Type::Game;
    op.game = game;
    op.review = std::move(review);
    op.choices = std::move(choices);
    Push(std::move(op));
}

void Journal::AddMoment(MomentKind kind, int opponent, Amount money) {
    Op op;
    op.type = Op::Type::Moment;
    op.kind = kind;
    op.opponent = opponent;
    op.money = money;
    Push(op);
}

void Journal::MarkKept(Amount money) {
    Op op;
    op.type = Op::Type::Kept;
    op.kind = MomentKind::Save;
    op.money = money;
    Push(op);
}

void Journal::MarkDiscarded(MomentKind kind, Amount money) {
    Op op;
    op.type = Op::Type::Discarded;
    op.kind = kind;
    op.money = money;
    Push(op);
}

void Journal::AddVerdicts(std::int64_t game, std::vector<GameVerdict> verdicts) {
    Op op;
    op.type = Op::Type::Verdicts;
    op.gameId = game;
    op.verdicts = std::move(verdicts);
    Push(std::move(op));
}

void Journal::Forget() {
    Op op;
    op.type = Op::Type::Forget;
    Push(op);
}

bool Journal::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !busy_; });
}

JournalStatus Journal::Status() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

void Journal::KeepAside() {
    const std::size_t rows = Waiting(queue_);
    for (const std::string& file : waitingFiles_) {
        if (rows == 0)
            break;
        MakeFolders(file);
        if (AppendWaiting(file, session_, queue_)) {
            status_.keptAside += rows;
            status_.waitingFile = file;
            queue_.clear();
            return;
        }
    }
    status_.dropped += rows;
    for (const Op& op : queue_)
        status_.droppedGames += op.type == Op::Type::Game ? 1 : 0;
    queue_.clear();
}

void Journal::Run(const std::stop_token& stop) {
    Connection connection;
    bool retryLater = false;
    const auto notify = [this] {
        if (options_.changed)
            options_.changed();
    };
    for (;;) {
        Op op;
        {
            std::unique_lock lock(mutex_);
            if (retryLater && !stop.stop_requested())
                wake_.wait_for(lock, stop, options_.retry, [] { return false; });
            else
                wake_.wait(lock, stop, [this] { return !queue_.empty(); });
            if (queue_.empty()) {
                if (stop.stop_requested())
                    break;
                continue;
            }
            op = queue_.front();
            busy_ = true;
        }
        // On the way out each waiting row gets one more try, without waiting between tries.
        const bool last = stop.stop_requested();
        if (op.review) { // worked out once, before the first try: a retry writes the same verdicts
            if (!last)
                op.verdicts = op.review(stop);
            op.review = nullptr;
            const std::lock_guard lock(mutex_);
            queue_.front().review = nullptr;
            queue_.front().verdicts = op.verdicts;
        }
        int rc = SQLITE_OK;
        std::string setAside;
        if (!connection.IsOpen()) {
            JournalStatus opened;
            rc = connection.Open(path_, options_, opened);
            if (IsDamage(rc)) {
                setAside = SetAside(path_);
                if (!setAside.empty())
                    rc = connection.Open(path_, options_, opened);
            }
            // What earlier runs could not write comes first, before this run's rows.
            long long takenIn = 0;
            for (std::size_t k = 0; rc == SQLITE_OK && !connection.readOnly && k < waitingFiles_.size();
                 ++k) {
                const long long rows = connection.TakeIn(waitingFiles_[k]);
                if (rows < 0) {
                    rc = SQLITE_IOERR;
                    connection.Close();
                } else {
                    takenIn += rows;
                }
            }
            const std::lock_guard lock(mutex_);
            status_.rollbackJournal = opened.rollbackJournal;
            status_.takenIn += static_cast<std::uint64_t>(takenIn);
            if (!setAside.empty())
                status_.setAside = setAside;
        }
        bool done = false;
        if (rc == SQLITE_OK && connection.readOnly) {
            done = true; // a later version's file: nothing of ours goes in
        } else if (rc == SQLITE_OK) {
            rc = connection.Execute(op, session_);
            if (IsDamage(rc)) { // damage found while writing: start a new file, the row goes there
                connection.Close();
                setAside = SetAside(path_);
                const std::lock_guard lock(mutex_);
                if (!setAside.empty())
                    status_.setAside = setAside;
            } else if (rc != SQLITE_OK && !IsLock(rc)) {
                connection.Close(); // opened afresh at the next try: the folder may be back
            }
            done = rc == SQLITE_OK;
        }
        {
            const std::lock_guard lock(mutex_);
            if (connection.readOnly && connection.IsOpen()) {
                status_.state = JournalState::NewerVersion;
                for (const Op& dropped : queue_)
                    status_.dropped += dropped.type == Op::Type::Open ? 0 : 1;
                queue_.clear();
            } else if (done) {
                if (queue_.front().type != Op::Type::Open)
                    ++status_.written;
                queue_.pop_front();
                status_.state = JournalState::Ready;
                status_.errorCode = 0;
                status_.systemErrno = 0;
                status_.failure.clear();
                status_.cause = FailureCause::None;
                status_.atFault.clear();
            } else {
                status_.state = IsLock(rc) ? JournalState::Waiting : JournalState::Unavailable;
                status_.errorCode = rc;
                status_.systemErrno = connection.systemErrno;
                status_.failure = sqlite3_errstr(rc);
                status_.cause = CauseOf(rc, connection.systemErrno);
                status_.atFault = status_.cause == FailureCause::ReadOnly ? FileAtFault(path_) : path_;
                if (last) // the program is ending: what waits goes to a waiting file, or is given up
                    KeepAside();
            }
            status_.waiting = Waiting(queue_);
            busy_ = false;
            // A damaged file moved aside is tried again at once, in a new file.
            retryLater = !done && !(IsDamage(rc) && !setAside.empty());
        }
        idle_.notify_all();
        notify();
    }
    const std::lock_guard lock(mutex_);
    busy_ = false;
    idle_.notify_all();
}

} // namespace varnok::history
