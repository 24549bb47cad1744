// The real saving code in child processes under real faults: every file-size limit up to the
// file's size, a full file system, and kills at random moments.
#include "NumberedRecord.h"
#include "tests/support/StoreFolder.h"

#include "store/SettingsStore.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using varnok::GameState;

namespace {

// Runs `program args...` and returns its exit status, or 128 + the signal that ended it.
int RunCommand(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> Child(const std::vector<std::string>& args) {
    std::vector<std::string> command{STORE_CHILD};
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

std::string Folder(const StoreFolder& folder) {
    return folder.Folder().toStdString();
}

// What record n looks like on disk after a save over `before`.
QByteArray SavedBytes(const QByteArray& before, varnok::Amount n) {
    const StoreFolder scratch;
    if (!before.isNull())
        scratch.WriteIni(before);
    EXPECT_EQ(RunCommand(Child({"save", Folder(scratch), std::to_string(n)})), 0);
    return scratch.ReadIni();
}

} // namespace

// Guards against a size limit ending the game, a cut or empty file reported as saved, or the old
// record lost: at every limit from 0 to the new file's size, SAVE puts the complete new file in
// place or leaves the old one byte for byte, with no temporary file left.
TEST(StoreProcess, EveryFileSizeLimitSavesAllOrNothing) {
    const QByteArray old = "; kept\n[setting]\nMoney=7\nWin_1=1\n";
    const QByteArray saved = SavedBytes(old, 2000000000);
    ASSERT_GT(saved.size(), 300);
    for (qsizetype limit = 0; limit <= saved.size(); ++limit) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << " of " << saved.size() << " bytes");
        const StoreFolder folder;
        folder.WriteIni(old);
        const int status = RunCommand(Child({"save", Folder(folder), "2000000000", std::to_string(limit)}));
        EXPECT_EQ(status, limit < saved.size() ? 1 : 0);
        EXPECT_EQ(folder.ReadIni(), limit < saved.size() ? old : saved);
        EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
    }
}

// Guards against a full disk leaving an empty or cut file behind a SAVE or CLEAR that seemed to
// work, as the next load would give 0 yen.
TEST(StoreProcess, FullFileSystemSavesNothingAndSaysSo) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system in a private mount namespace needs root";
    const StoreFolder mount; // the tmpfs is mounted here, seen only inside the namespace
    const StoreFolder out;   // what the script found, for the checks here
    const std::string script = R"(
        set -u
        mount -t tmpfs -o size=64k tmpfs "$1" || exit 77
        "$3" save "$1" 1 || exit 3
        cp "$1/Vk/Vk.ini" "$2/before"
        dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null
        "$3" save "$1" 2; echo $? > "$2/save"
        "$3" clear "$1"; echo $? > "$2/clear"
        cp "$1/Vk/Vk.ini" "$2/after"
        ls -A "$1/Vk" > "$2/entries"
        rm "$1/fill"
        "$3" save "$1" 2; echo $? > "$2/later"
        cp "$1/Vk/Vk.ini" "$2/final"
    )";
    const int status = RunCommand({"unshare", "-m", "--propagation", "private", "sh", "-c", script, "sh",
                                   Folder(mount), Folder(out), STORE_CHILD});
    if (status == 77)
        GTEST_SKIP() << "this machine does not allow mounting a tmpfs in a private mount namespace";
    ASSERT_EQ(status, 0);
    const auto read = [&](const char* name) { return out.Read(QLatin1String(name)); };
    EXPECT_EQ(read("save"), "1\n") << "a SAVE on a full disk counted as saved";
    EXPECT_EQ(read("clear"), "1\n") << "a CLEAR on a full disk counted as saved";
    EXPECT_EQ(read("after"), read("before"));
    EXPECT_EQ(read("entries"), "Vk.ini\n");
    EXPECT_EQ(read("later"), "0\n");
    out.Write(QStringLiteral("Vk/Vk.ini"), read("final"));
    GameState loaded;
    EXPECT_TRUE(out.Store().LoadData(loaded).IsEmpty());
    EXPECT_EQ(loaded.Money, 2);
    EXPECT_TRUE(IsNumberedRecord(loaded));
}

// Guards against a kill during SAVE leaving a mix of two records, an empty file, or a temporary
// file for good: after each kill the store loads as one complete record, never an older one, and
// the next SAVE leaves nothing else behind.
TEST(StoreProcess, KillAtAnyMomentLeavesOneCompleteRecord) {
    const StoreFolder folder;
    ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "1"})), 0);
    std::mt19937 random(20261212);
    varnok::Amount last = 1;
    int tempsLeft = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(pipeFds[1], STDOUT_FILENO);
            close(pipeFds[0]);
            const std::string folderText = Folder(folder);
            execl(STORE_CHILD, STORE_CHILD, "loop", folderText.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeFds[1]);
        char ready[6] = {};
        ASSERT_EQ(read(pipeFds[0], ready, sizeof ready), 6) << "the child did not start";
        close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        GameState loaded;
        ASSERT_TRUE(folder.Store().LoadData(loaded).IsEmpty()) << "damage after a kill";
        ASSERT_TRUE(IsNumberedRecord(loaded)) << "a mix of records, Money " << loaded.Money;
        ASSERT_GE(loaded.Money, last) << "an older record than before";
        last = loaded.Money;
        if (folder.Entries().size() > 1)
            ++tempsLeft;
        ASSERT_TRUE(folder.Store().SaveData(loaded).IsEmpty());
        ASSERT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
    }
    std::printf("200 kills: records up to %d saved, %d kills left a temporary file\n", last, tempsLeft);
}

namespace {

// A child with its standard input and output on pipes, for a game that waits to be told when to save.
class Game {
public:
    Game(const std::vector<std::string>& command, const std::vector<std::string>& environment = {}) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[1]);
            close(out[0]);
            for (const std::string& setting : environment)
                putenv(const_cast<char*>(setting.c_str()));
            std::vector<char*> argv;
            argv.reserve(command.size() + 1);
            for (const std::string& arg : command)
                argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Game() {
        if (to_ != nullptr)
            fclose(to_);
        fclose(from_);
        if (pid_ > 0)
            Wait();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::string Line() {
        char line[128] = {};
        return fgets(line, sizeof line, from_) != nullptr ? std::string(line) : std::string();
    }
    void Say(const char* line) {
        fputs(line, to_);
        fflush(to_);
    }
    int Wait() {
        if (to_ != nullptr) {
            fclose(to_);
            to_ = nullptr;
        }
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

std::string Games(varnok::Amount n) { // the wins, losses and draws of record n
    const GameState s = NumberedRecord(n);
    varnok::Counter games = 0;
    for (int i = 1; i <= 3; ++i)
        games += s.WinCount[i] + s.LostCount[i] + s.DrawCount[i];
    return std::to_string(games);
}

} // namespace

// Guards against two games saving at once failing each other's saves (each SAVE removed the other's
// live temporary file: 71 of 300 failed): under the lock every save of both succeeds, and what is
// left is one complete record and nothing else.
TEST(StoreProcess, TwoGamesSavingAtOnceBothSucceed) {
    const StoreFolder folder;
    Game a(Child({"saves", Folder(folder), "1", "150"}));
    Game b(Child({"saves", Folder(folder), "1001", "150"}));
    EXPECT_EQ(a.Line(), "0 failed\n");
    EXPECT_EQ(b.Line(), "0 failed\n");
    EXPECT_EQ(a.Wait(), 0);
    EXPECT_EQ(b.Wait(), 0);
    GameState loaded;
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    EXPECT_TRUE(IsNumberedRecord(loaded));
    EXPECT_TRUE(loaded.Money == 150 || loaded.Money == 1150) << loaded.Money;
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
}

// Guards against a game that loaded before another saved two games replacing them without a word:
// its SAVE names the other record's money and games and writes nothing; only when told to replace
// does it write, and then the other record is kept.
TEST(StoreProcess, AnotherGamesSaveIsNeverLostSilently) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "cancel");
        const StoreFolder folder;
        ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "1"})), 0);
        Game b(Child({"game", Folder(folder), "2"})); // loads record 1, then waits
        ASSERT_EQ(b.Line(), "ready\n");
        ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "30"})), 0); // game A: two games
        ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "31"})), 0);
        const QByteArray theirs = folder.ReadIni();
        b.Say("save\n");
        EXPECT_EQ(b.Line(), "changed 31 " + Games(31) + "\n");
        EXPECT_EQ(folder.ReadIni(), theirs) << "written before the player answered";
        b.Say(replace ? "replace\n" : "cancel\n");
        EXPECT_EQ(b.Wait(), replace ? 0 : 3);
        GameState loaded;
        folder.Store().LoadData(loaded);
        EXPECT_EQ(loaded.Money, replace ? 2 : 31);
        const QDir kept(folder.Path(QStringLiteral("varnok")));
        const QStringList previous = kept.entryList(QDir::Files);
        ASSERT_EQ(previous.size(), replace ? 1 : 0);
        if (replace) {
            EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + previous[0]), theirs);
        }
    }
}

// Guards against every SAVE being refused where hard links are refused (FAT, exFAT): the copies of
// a damaged record and of a replaced one are made by a rename that replaces nothing. The links are
// refused by a preloaded library, in a child process.
TEST(StoreProcess, CopiesAreMadeWhereHardLinksAreRefused) {
    std::string sanitizer = "ASAN_OPTIONS=verify_asan_link_order=0";
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        sanitizer += std::string(":") + options;
    const std::vector<std::string> environment = {"LD_PRELOAD=" LINK_REFUSED, sanitizer};
    const auto run = [&](const std::vector<std::string>& args) {
        Game child(Child(args), environment);
        return child.Wait();
    };
    const StoreFolder folder;
    folder.Write(QStringLiteral("a"), "");
    ASSERT_EQ(run({"link", folder.Path(QStringLiteral("a")).toStdString(),
                   folder.Path(QStringLiteral("b")).toStdString()}),
              EPERM)
        << "the preloaded library did not refuse link()";

    const QByteArray damaged = "[setting]\nMoney=5\nWin_1=9\nWin_2 5\n";
    folder.WriteIni(damaged);
    EXPECT_EQ(run({"load", Folder(folder)}), 0) << "a damaged record was not copied";
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), damaged);
    EXPECT_EQ(folder.ReadIni(), damaged);
    EXPECT_EQ(run({"save", Folder(folder), "2"}), 0) << "SAVE over a damaged record refused";
    EXPECT_EQ(folder.Entries(), QStringList({QStringLiteral("Vk.ini"), QStringLiteral("Vk.ini.bak")}));
    const QByteArray record2 = folder.ReadIni();
    EXPECT_EQ(run({"save", Folder(folder), "1"}), 0) << "SAVE that lowers the counters refused";
    const QStringList previous = QDir(folder.Path(QStringLiteral("varnok"))).entryList(QDir::Files);
    ASSERT_EQ(previous.size(), 1);
    EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + previous[0]), record2);
}

// Guards against "Replace" overwriting a record the player was never shown: while game B's question
// about game A's record is open, a third game saves; B's "Replace" then asks about that record
// instead of overwriting it, and only a second "Replace" writes.
TEST(StoreProcess, ReplaceAsksAgainWhenAThirdGameSaved) {
    const StoreFolder folder;
    ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "1"})), 0);
    Game b(Child({"game", Folder(folder), "2"}));
    ASSERT_EQ(b.Line(), "ready\n");
    ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "40"})), 0); // game A
    b.Say("save\n");
    EXPECT_EQ(b.Line(), "changed 40 " + Games(40) + "\n");
    ASSERT_EQ(RunCommand(Child({"save", Folder(folder), "900"})), 0); // game C, while B asks
    b.Say("replace\n");
    EXPECT_EQ(b.Line(), "changed 900 " + Games(900) + "\n") << "replaced a record never shown";
    GameState loaded;
    folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, 900);
    b.Say("replace\n");
    EXPECT_EQ(b.Wait(), 0);
    folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, 2);
}

// Guards against a record beyond the cap being moved away by a load where hard links are refused
// (the next title showed 0 yen), and against a SAVE replacing it when its copy cannot be made (under
// a file-size limit): loads leave it where it is, a refused SAVE leaves it whole, and the SAVE that
// can copy it makes a copy of its own. The links are refused by the preloaded library.
TEST(StoreProcess, OversizeRecordStaysUntilASaveHasCopiedIt) {
    std::string sanitizer = "ASAN_OPTIONS=verify_asan_link_order=0";
    if (const char* options = std::getenv("ASAN_OPTIONS"))
        sanitizer += std::string(":") + options;
    const std::vector<std::string> environment = {"LD_PRELOAD=" LINK_REFUSED, sanitizer};
    const auto run = [&](const std::vector<std::string>& args) {
        Game child(Child(args), environment);
        return child.Wait();
    };
    const StoreFolder folder;
    QByteArray bytes = "[setting]\nMoney=4321\nWin_1=8\n";
    bytes.append(qsizetype{2} * 1024 * 1024, ';');
    folder.WriteIni(bytes);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(run({"load", Folder(folder)}), 0);
        EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")}) << "a load moved or copied";
    }
    GameState loaded;
    folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, 4321) << "the next title shows 0 yen";

    EXPECT_EQ(run({"save", Folder(folder), "2", std::to_string(1024 * 1024)}), 1)
        << "saved without a copy of the record";
    EXPECT_EQ(folder.ReadIni(), bytes);
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});

    EXPECT_EQ(run({"save", Folder(folder), "2"}), 0);
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), bytes);
    folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, 2);
    // The copy is a file of its own: emptying the record's name leaves it whole.
    folder.WriteIni("");
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), bytes);
}
