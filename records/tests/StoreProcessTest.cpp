// The real saving code in child processes under real faults: every file-size limit up to the
// file's size, a full file system, and kills at random moments.
#include "NumberedRecord.h"
#include "StoreFolder.h"

#include "records/SettingsStore.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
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
