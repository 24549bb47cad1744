// Games are never lost without a word, under real faults: a file made read-only for a moment, a
// read-only folder across a restart, no folder to keep waiting games in, a full file system, a file
// that cannot be read. Modes are faulted as the user `nobody` (root would write anyway); file systems
// are mounted in a private mount namespace of a child process.
#include "tests/support/HistoryFolder.h"

#include "history/HistoryReader.h"
#include "history/Journal.h"
#include "history/WaitingFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace varnok;
using namespace varnok::history;
using namespace std::chrono_literals;

namespace {

constexpr uid_t kNobody = 65534;

EndedGame AGame(int n) {
    EndedGame g;
    g.opponent = n % 3;
    for (std::size_t k = 0; k < g.hand.size(); ++k) {
        g.dealt[k] = {static_cast<Flag>(k + 1), 1};
        g.hand[k] = {static_cast<Flag>(k + 2), 2};
    }
    g.code = 9;
    g.score = 12;
    g.ante = 1;
    g.stake = 10;
    g.before = 1000 + n;
    g.after = 1001 + n;
    g.ending = Ending::PlayerWon;
    return g;
}

long long Games(const std::string& path) {
    return HistoryFolder::Number(path, "SELECT COUNT(*) FROM games");
}

unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Plays `games` games into a journal at `path` and ends it; what its end said. Each game comes with
// what was seen at its one choice, for a later review.
JournalStatus Play(const std::string& path, int games, std::vector<std::string> waitingFolders = {}) {
    JournalOptions options;
    options.retry = 20ms;
    options.waitingFolders = std::move(waitingFolders);
    Journal journal(path, options);
    GameVerdict seen;
    seen.money = 90;
    seen.faceAfterDeal = 23;
    seen.raiseFace = 11;
    for (int n = 0; n < games; ++n)
        journal.AddGame(AGame(n), {}, {seen});
    journal.WaitIdle(1s);
    return journal.Finish();
}

// Runs `body` in a child process: in a mount namespace of its own when `mounts`, then as nobody when
// `asNobody` (the folder given to nobody first). Its answer: empty when all held, else what did not.
std::string InChild(const std::string& folder, bool mounts, bool asNobody,
                    const std::function<std::string()>& body) {
    if (asNobody && ::chown(folder.c_str(), kNobody, kNobody) != 0)
        return "cannot give the folder to nobody";
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const bool mounted = !mounts || (::unshare(CLONE_NEWNS) == 0 &&
                                         ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0);
        const bool become =
            !asNobody || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
        const std::string answer = mounted && become ? body() : "skip";
        (void)!::write(fds[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status))
        return "the child died: " + std::to_string(status);
    return answer;
}

// Collects what did not hold, as a test's expectations would, inside the child.
class Checks {
public:
    template <typename A, typename B> void Equal(const A& actual, const B& expected, const char* what) {
        if (!(actual == expected)) {
            std::ostringstream line;
            line << what << ": " << actual << " where " << expected << " was expected\n";
            failed_ += line.str();
        }
    }
    void True(bool holds, const char* what) {
        if (!holds)
            failed_ += std::string(what) + "\n";
    }
    std::string Failed() const { return failed_; }

private:
    std::string failed_;
};

// A journal with `games` games still in its -wal (another connection kept it from being checkpointed),
// and no -shm when `withoutShm`.
void GamesInWal(const std::string& path, int games, bool withoutShm) {
    (void)Play(path, 0);
    sqlite3* holder = nullptr;
    sqlite3_open(path.c_str(), &holder);
    sqlite3_exec(holder, "SELECT COUNT(*) FROM games", nullptr, nullptr, nullptr);
    {
        Journal journal(path);
        for (int n = 0; n < games; ++n)
            journal.AddGame(AGame(n));
        journal.WaitIdle(5s);
    }
    sqlite3_db_config(holder, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(holder);
    if (withoutShm)
        ::unlink((path + "-shm").c_str());
}

} // namespace

// Guards against games lost in silence, or a file that stays unwritable after its fault is gone.
TEST(NothingLost, FaultsOfModesAndFoldersAsNobody) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    struct Case {
        const char* name;
        std::function<std::string(const HistoryFolder&)> body; // run as nobody
    };
    const Case cases[] = {
        {"new files are private",
         [](const HistoryFolder& f) {
             Checks c;
             ::umask(022);
             JournalOptions options;
             Journal journal(f.Journal(), options);
             journal.AddGame(AGame(0));
             c.True(journal.WaitIdle(5s), "written");
             for (const char* suffix : {"", "-wal", "-shm"})
                 c.Equal(Mode(f.Journal() + suffix), 0600u, (std::string("mode of ") + suffix).c_str());
             return c.Failed();
         }},
        {"read-only for a moment, then writable again",
         [](const HistoryFolder& f) {
             Checks c;
             const std::string path = f.Journal();
             c.Equal(Play(path, 1).written, 1u, "first run");
             ::chmod(path.c_str(), 0400);
             const JournalStatus moment = Play(path, 1);
             c.Equal(static_cast<int>(moment.cause), static_cast<int>(FailureCause::ReadOnly), "cause");
             c.Equal(moment.atFault, path, "file at fault");
             c.Equal(moment.keptAside, 1u, "kept aside beside the journal");
             c.True(!Exists(path + "-shm") || Mode(path + "-shm") == 0400, "the fault: a read-only -shm");
             ::chmod(path.c_str(), 0600);
             // Mended, never deleted: another game may hold it.
             struct stat before {};
             ::stat((path + "-shm").c_str(), &before);
             const JournalStatus after = Play(path, 1);
             struct stat now {};
             ::stat((path + "-shm").c_str(), &now);
             c.True(!Exists(path + "-shm") || before.st_ino == now.st_ino, "the same -shm");
             c.Equal(after.written, 1u, "written again");
             c.Equal(after.takenIn, 1u, "the moment's game taken in");
             c.Equal(Games(path), 3, "games");
             c.Equal(Mode(path + "-shm"), 0600u, "-shm mode");
             return c.Failed();
         }},
        {"read-only folder across a restart, each game once",
         [](const HistoryFolder& f) {
             Checks c;
             const std::string path = f.Journal();
             const std::string state = f.Path("state/varnok");
             c.Equal(Play(path, 1, {state}).written, 1u, "first run");
             ::chmod(f.Path("varnok").c_str(), 0500);
             const JournalStatus closed = Play(path, 2, {state});
             c.Equal(closed.keptAside, 2u, "kept aside");
             c.Equal(closed.dropped, 0u, "dropped");
             c.Equal(closed.atFault, f.Path("varnok"), "the folder at fault");
             c.Equal(closed.waitingFile, state + "/" + kWaitingName, "waiting file");
             c.Equal(Mode(closed.waitingFile), 0600u, "waiting file's mode");
             const std::string copy = HistoryFolder::Read(closed.waitingFile);
             ::chmod(f.Path("varnok").c_str(), 0700);
             c.Equal(Play(path, 0, {state}).takenIn, 2u, "taken in at the next start");
             c.True(!Exists(closed.waitingFile), "waiting file removed");
             // The file outlived its taking in (the program died between): not taken in twice.
             HistoryFolder::Write(closed.waitingFile, copy);
             c.Equal(Play(path, 0, {state}).takenIn, 0u, "taken in again");
             c.Equal(Games(path), 3, "games");
             // What was seen at their choices came with them: they can be reviewed later.
             c.Equal(HistoryFolder::Number(path,
                                           "SELECT COUNT(*) FROM choices WHERE money = 90 AND face_deal = 23"
                                           " AND face_exchange IS NULL AND raise_face = 11"),
                     3LL, "choices kept");
             return c.Failed();
         }},
        {"no folder can keep them: said at the end",
         [](const HistoryFolder& f) {
             Checks c;
             const std::string path = f.Journal();
             c.Equal(Play(path, 1).written, 1u, "first run");
             std::filesystem::create_directories(f.Path("state/varnok"));
             std::filesystem::create_directories(f.Path("cache"));
             for (const char* folder : {"varnok", "state/varnok", "cache"})
                 ::chmod(f.Path(folder).c_str(), 0500);
             const JournalStatus end = Play(path, 2, {f.Path("state/varnok"), f.Path("cache/varnok")});
             c.Equal(end.keptAside, 0u, "kept aside");
             c.Equal(end.droppedGames, 2u, "told as given up");
             return c.Failed();
         }},
        {"export: all rows, 0600, or an error and no file",
         [](const HistoryFolder& f) {
             Checks c;
             const std::string path = f.Journal();
             c.Equal(Play(path, 13).written, 13u, "written");
             const std::string csv = f.Path("out.csv");
             {
                 HistoryReader reader(path);
                 c.Equal(reader.ExportCsv(csv, -1).detail, std::string(), "export");
                 const std::string text = HistoryFolder::Read(csv);
                 c.Equal(std::count(text.begin(), text.end(), '\n'), 14, "lines");
                 c.Equal(Mode(csv), 0600u, "mode");
             }
             ::unlink(csv.c_str());
             ::chmod(path.c_str(), 0);
             HistoryReader unreadable(path);
             const auto failure = unreadable.ExportCsv(csv, -1);
             c.Equal(static_cast<int>(failure.cause), static_cast<int>(FailureCause::ReadOnly), "cause");
             c.True(!Exists(csv), "no file");
             c.True(std::filesystem::is_empty(f.Folder()) ||
                        std::distance(std::filesystem::directory_iterator(f.Folder()), {}) == 1,
                    "nothing left beside");
             return c.Failed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFolder folder;
        const std::string failed = InChild(folder.Folder(), false, true, [&] { return c.body(folder); });
        if (failed == "skip")
            GTEST_SKIP() << "cannot become nobody here";
        EXPECT_EQ(failed, "");
    }
}

// Guards against a history hidden where the file can be read but not written: every game shows,
// those still in the -wal too, and the file is left byte for byte as it was.
TEST(NothingLost, ReadWhereWritingCannot) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    struct Case {
        const char* name;
        bool inWal;
        bool withoutShm;
    };
    const Case cases[] = {
        {"games in the -wal, no -shm", true, true},
        {"games in the -wal and a -shm", true, false},
        {"no -wal", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HistoryFolder folder;
        const std::string path = folder.Journal();
        const std::string failed = InChild(folder.Folder(), false, true, [&] {
            Checks checks;
            if (c.inWal)
                GamesInWal(path, 7, c.withoutShm);
            else
                checks.Equal(Play(path, 7).written, 7u, "written");
            checks.True(Exists(path + "-wal") == c.inWal, "the -wal as the case wants");
            const std::string bytes = HistoryFolder::Read(path);
            ::chmod(folder.Path("varnok").c_str(), 0500);
            {
                HistoryReader reader(path);
                checks.True(reader.Ok(), reader.Error().c_str());
                checks.Equal(reader.GameCount(), 7, "games");
                checks.Equal(reader.LastGames(-1, 100).size(), 7u, "last games");
            }
            checks.True(HistoryFolder::Read(path) == bytes, "the file unchanged");
            ::chmod(folder.Path("varnok").c_str(), 0700);
            return checks.Failed();
        });
        EXPECT_EQ(failed, "");
    }
}

// Guards against a full disk losing games or leaving half an export, and against its message being
// SQLite's: the cause is a full disk, the games wait in another folder and come back later.
TEST(NothingLost, FullFileSystem) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount";
    const HistoryFolder folder;
    const std::string failed = InChild(folder.Folder(), true, false, [&] {
        Checks c;
        const std::string full = folder.Path("full");
        std::filesystem::create_directories(full);
        if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=256k") != 0)
            return std::string("skip");
        const std::string path = full + "/varnok/history.sqlite";
        c.Equal(Play(path, 3).written, 3u, "written before the disk filled");
        GamesInWal(path, 2, true); // and two still in the -wal, with no -shm to read them through
        HistoryFolder::Write(full + "/fill", std::string(std::size_t{512} * 1024, 'x')); // as much as fits
        const JournalStatus end = Play(path, 2, {folder.Path("state")});
        c.Equal(static_cast<int>(end.cause), static_cast<int>(FailureCause::Full), "cause");
        c.Equal(end.keptAside, 2u, "kept aside");
        {
            HistoryReader reader(path);
            c.True(reader.Ok(), reader.Error().c_str());
            c.Equal(reader.GameCount(), 5, "games read on a full disk");
            const auto failure = reader.ExportCsv(full + "/out.csv", -1);
            c.Equal(static_cast<int>(failure.cause), static_cast<int>(FailureCause::Full), "export's cause");
        }
        c.Equal(std::distance(std::filesystem::directory_iterator(full), {}), 2, "no export left behind");
        ::unlink((full + "/fill").c_str());
        c.Equal(Play(path, 0, {folder.Path("state")}).takenIn, 2u, "taken in once there is space");
        c.Equal(Games(path), 7, "games");
        return c.Failed();
    });
    if (failed == "skip")
        GTEST_SKIP() << "no private mounts here";
    EXPECT_EQ(failed, "");
}

// Guards against an edited or damaged row reading outside the card tables: a hand that is NULL or
// not a hand exports as nothing, never as a stray byte.
TEST(NothingLost, HandThatIsNotOneExportsAsNothing) {
    const HistoryFolder folder;
    const std::string path = folder.Journal();
    ASSERT_EQ(Play(path, 2).written, 2u);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE games SET dealt = NULL, hand = 999999999999 WHERE id = 1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    HistoryReader reader(path);
    ASSERT_EQ(reader.ExportCsv(folder.Path("out.csv"), -1).detail, "");
    const std::string text = HistoryFolder::Read(folder.Path("out.csv"));
    EXPECT_NE(text.find("\r\n1,"), std::string::npos) << text;
    EXPECT_NE(text.find(",0,,0,,9,12,"), std::string::npos) << text;
}
