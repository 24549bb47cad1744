// The journal in child processes under real faults from outside: a file-size limit, a full and a
// read-only file system, another game holding the write lock, and kills at random moments. In every
// case play goes on, and the record Vk.ini is byte for byte what the same games save without a journal.
#include "tests/support/HistoryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct ChildRun {
    int status = -1;
    std::string out;
};

// Runs `command`, with a file-size limit when `limit` >= 0, and gathers its standard output.
ChildRun RunCommand(const std::vector<std::string>& command, long limit = -1) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        if (limit >= 0) {
            const rlimit rl{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &rl);
        }
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    ChildRun run;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

constexpr int kGames = 12;
constexpr const char* kSeed = "20261213";

std::vector<std::string> Play(const std::string& config, const std::string& data, const char* journal,
                              int waitMs) {
    return {HISTORY_CHILD,          "play", config,  data,
            std::to_string(kGames), kSeed,  journal, std::to_string(waitMs)};
}

// What the same games save without a journal.
std::string ReferenceRecord() {
    const HistoryFolder folder;
    const ChildRun run = RunCommand(Play(folder.Path("config"), folder.Path("data"), "off", 0));
    EXPECT_EQ(run.status, 0);
    return HistoryFolder::Read(folder.Path("config/Vk/Vk.ini"));
}

int Field(const std::string& out, const std::string& name) {
    const std::size_t at = out.find(name + " ");
    return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + name.size() + 1);
}

// Runs `inner` (a shell script, $1 the data folder) in a private mount namespace, so that it can
// mount a small or read-only file system there. 77: this machine does not allow it.
std::vector<std::string> InNamespace(const std::string& script, const std::vector<std::string>& args) {
    std::vector<std::string> command{"unshare", "-m", "--propagation", "private", "sh", "-c", script, "sh"};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

} // namespace

// Guards against a journal fault ending the game, losing a row that could wait, or touching the
// record: each case plays twelve games and saves.
TEST(HistoryProcess, FaultsFromOutsideNeverStopPlayNorChangeTheRecord) {
    const std::string reference = ReferenceRecord();
    ASSERT_FALSE(reference.empty());
    struct Case {
        const char* name;
        bool needsRoot;                                    // mounts a file system of its own
        std::function<ChildRun(const HistoryFolder&)> run; // plays, faulted
        int state;                                         // the journal's state at the end
        bool allWritten;                                   // every game reached the file
    };
    const auto config = [](const HistoryFolder& f) { return f.Path("config"); };
    const auto data = [](const HistoryFolder& f) { return f.Path("data"); };
    const Case cases[] = {
        {"file-size limit", false,
         [&](const HistoryFolder& f) {
             // The record's file is small and fits; the journal's first pages do not.
             return RunCommand(Play(config(f), data(f), "on", 1500), 2048);
         },
         3, false},
        {"full file system", true,
         [&](const HistoryFolder& f) {
             std::filesystem::create_directories(data(f));
             return RunCommand(InNamespace(R"(mount -t tmpfs -o size=16k tmpfs "$1" || exit 77
                 dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null; shift; exec "$@")",
                                           [&] {
                                               std::vector<std::string> a{data(f)};
                                               for (auto& s : Play(config(f), data(f), "on", 1500))
                                                   a.push_back(s);
                                               return a;
                                           }()));
         },
         3, false},
        {"read-only file system", true,
         [&](const HistoryFolder& f) {
             std::filesystem::create_directories(data(f));
             return RunCommand(InNamespace(R"(mount -t tmpfs -o ro,size=64k tmpfs "$1" || exit 77
                 shift; exec "$@")",
                                           [&] {
                                               std::vector<std::string> a{data(f)};
                                               for (auto& s : Play(config(f), data(f), "on", 1500))
                                                   a.push_back(s);
                                               return a;
                                           }()));
         },
         3, false},
        {"another game holds the lock", false,
         [&](const HistoryFolder& f) {
             const std::string journal = f.Path("data/varnok/history.sqlite");
             EXPECT_EQ(RunCommand(Play(config(f) + "-first", data(f), "on", 5000)).status, 0);
             int fds[2];
             EXPECT_EQ(pipe(fds), 0);
             const pid_t holder = fork();
             if (holder == 0) {
                 dup2(fds[1], STDOUT_FILENO);
                 execl(HISTORY_CHILD, HISTORY_CHILD, "hold", journal.c_str(), "2500", nullptr);
                 _exit(127);
             }
             close(fds[1]);
             char held[8] = {};
             EXPECT_EQ(read(fds[0], held, 5), 5); // the lock is held from here on
             ChildRun run = RunCommand(Play(config(f), data(f), "on", 20000));
             int status = 0;
             waitpid(holder, &status, 0);
             close(fds[0]);
             return run;
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && geteuid() != 0) {
            std::printf("skipped (needs root to mount): %s\n", c.name);
            continue;
        }
        const HistoryFolder folder;
        const ChildRun run = c.run(folder);
        if (run.status == 77) {
            std::printf("skipped (no private mounts here): %s\n", c.name);
            continue;
        }
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(Field(run.out, "saved"), 1) << run.out;
        EXPECT_EQ(Field(run.out, "state"), c.state) << run.out;
        EXPECT_EQ(HistoryFolder::Read(folder.Path("config/Vk/Vk.ini")), reference);
        if (c.allWritten) {
            EXPECT_EQ(Field(run.out, "waiting"), 0) << run.out;
            // Both games' rows: none lost while the lock was held.
            EXPECT_EQ(HistoryFolder::Number(folder.Path("data/varnok/history.sqlite"),
                                            "SELECT COUNT(*) FROM games"),
                      2 * HistoryFolder::Number(folder.Path("data/varnok/history.sqlite"),
                                                "SELECT COUNT(*) FROM games WHERE session ="
                                                " (SELECT session FROM games ORDER BY id DESC LIMIT 1)"));
        } else {
            EXPECT_GT(Field(run.out, "waiting"), 0) << "the rows were not kept in memory: " << run.out;
        }
    }
}

// Guards against a kill losing games already written, or leaving a file that cannot be read: after
// each kill the file is sound and holds every row the killed game had seen written, or one more.
TEST(HistoryProcess, KillLosesAtMostTheGameBeingWritten) {
    const HistoryFolder folder;
    const std::string journal = folder.Path("data/varnok/history.sqlite");
    const std::string rows = "SELECT (SELECT COUNT(*) FROM games) + (SELECT COUNT(*) FROM moments)";
    std::mt19937 random(20261213);
    long long total = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            execl(HISTORY_CHILD, HISTORY_CHILD, "loop", folder.Path("data").c_str(), nullptr);
            _exit(127);
        }
        close(fds[1]);
        // Let it write a few rows, then kill it while it writes the next ones.
        std::string seen;
        char buffer[256];
        const int lines = 2 + static_cast<int>(random() % 20);
        while (std::count(seen.begin(), seen.end(), '\n') < lines) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            ASSERT_GT(n, 0);
            seen.append(buffer, static_cast<std::size_t>(n));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        ::kill(pid, SIGKILL);
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            seen.append(buffer, static_cast<std::size_t>(n));
        close(fds[0]);
        waitpid(pid, nullptr, 0);
        seen.erase(seen.find_last_of('\n') + 1); // a line cut by the kill does not count
        const long long reported = std::atoll(seen.c_str() + seen.find_last_of('\n', seen.size() - 2) + 1);
        const long long now = HistoryFolder::Number(journal, rows);
        EXPECT_GE(now - total, reported);
        EXPECT_LE(now - total, reported + 1);
        EXPECT_EQ(HistoryFolder::Number(journal, "SELECT COUNT(*) FROM pragma_integrity_check"
                                                 " WHERE integrity_check = 'ok'"),
                  1);
        EXPECT_EQ(HistoryFolder::Number(journal, "SELECT MAX(id) - COUNT(*) FROM games"), 0);
        total = now;
    }
}
