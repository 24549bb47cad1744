// The player's small choices beside the record: what reads as a value, and writes that fail for real
// (a read-only folder, a file-size limit) leaving the old choice, no temporary file and the record
// untouched. No Qt application here: the read-only case runs in a forked child that gives up root.
#include "store/PreferenceFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnok {
namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        std::string name = (fs::temp_directory_path() / "varnok-pref-XXXXXX").string();
        root_ = ::mkdtemp(name.data());
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(root_ / "Vk", fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string Config() const { return root_.string(); }
    std::string Path() const { return PreferencePath(Config(), "language"); }
    fs::path Vk() const { return root_ / "Vk"; }
    void Put(const std::string& name, const std::string& bytes) const {
        fs::create_directories(Vk());
        std::ofstream(Vk() / name, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(Vk() / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Every name in Vk/: what a write left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Vk()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path root_;
};

// Guards what a file's bytes read as: one short printable line is a value; anything else (garbage,
// two lines, too long, a folder under the name) is never taken as one.
TEST(PreferenceFile, ReadsOneShortLineAndNothingElse) {
    using State = PreferenceRead::State;
    const struct {
        const char* name;
        std::string bytes;
        State state;
        std::string value;
    } cases[] = {
        {"a line", "en\n", State::Read, "en"},
        {"no line break", "ja", State::Read, "ja"},
        {"CR LF", "en\r\n", State::Read, "en"},
        {"unknown but well formed", "fr\n", State::Read, "fr"},
        {"empty", "", State::Damaged, ""},
        {"two lines", "en\nja\n", State::Damaged, ""},
        {"garbage bytes", std::string("\xff\xfe\0e\x80n", 6), State::Damaged, ""},
        {"a space inside", "e n\n", State::Damaged, ""},
        {"longer than the cap", std::string(kPreferenceCap + 1, 'e'), State::Damaged, ""},
    };
    for (const auto& c : cases) {
        const Folder folder;
        folder.Put("language", c.bytes);
        const PreferenceRead read = ReadPreference(folder.Path());
        EXPECT_EQ(read.state, c.state) << c.name;
        EXPECT_EQ(read.value, c.value) << c.name;
        EXPECT_EQ(folder.Get("language"), c.bytes) << c.name << ": reading changed the file";
    }

    const Folder none;
    EXPECT_EQ(ReadPreference(none.Path()).state, State::Missing) << "no folder yet";
    EXPECT_EQ(ReadPreference("").state, State::Missing) << "no configuration folder at all";
    const Folder folder;
    fs::create_directories(folder.Vk() / "language");
    const PreferenceRead read = ReadPreference(folder.Path());
    EXPECT_EQ(read.state, State::Failed);
    EXPECT_EQ(read.failure.error, EISDIR);
}

// Guards the write: the folder made when missing, the value as one line, replaced whole, no
// temporary file left, and the record beside it untouched.
TEST(PreferenceFile, WritesTheWholeFileBesideTheRecord) {
    const Folder folder;
    EXPECT_EQ(WritePreference(folder.Path(), "en"), std::nullopt) << "the Vk folder is made";
    EXPECT_EQ(folder.Get("language"), "en\n");
    folder.Put("Vk.ini", "[Setting]\r\nMoney=5\r\n");
    EXPECT_EQ(WritePreference(folder.Path(), "ja"), std::nullopt);
    EXPECT_EQ(folder.Get("language"), "ja\n");
    EXPECT_EQ(folder.Get("Vk.ini"), "[Setting]\r\nMoney=5\r\n");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Vk.ini", "language"}));
    EXPECT_EQ(ReadPreference(folder.Path()).value, "ja");
}

// Guards a write under a file-size limit (as on a full disk): it fails with the real errno, the old
// choice stays whole and no temporary file is left.
TEST(PreferenceFile, AFileSizeLimitKeepsTheOldChoice) {
    const Folder folder;
    folder.Put("language", "ja\n");
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 1;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const std::optional<FileFailure> failure = WritePreference(folder.Path(), "en");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->step, FileStep::Write);
    EXPECT_EQ(failure->error, EFBIG);
    EXPECT_EQ(folder.Get("language"), "ja\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"language"});
}

// Guards a write into a read-only folder: refused with EACCES, the old choice kept. Root passes any
// permission, so the write runs in a child that gives root up first.
TEST(PreferenceFile, AReadOnlyFolderKeepsTheOldChoice) {
    const Folder folder;
    folder.Put("language", "ja\n");
    fs::permissions(fs::path(folder.Config()), fs::perms::all, fs::perm_options::add); // nobody walks in
    fs::permissions(folder.Vk(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        const std::optional<FileFailure> failure = WritePreference(folder.Path(), "en");
        if (!failure)
            ::_exit(91);
        ::_exit(failure->step == FileStep::Create && failure->error == EACCES ? 0 : 92);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "90: could not give up root, 91: written, 92: another failure";
    EXPECT_EQ(folder.Get("language"), "ja\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"language"});
}

} // namespace
} // namespace varnok
