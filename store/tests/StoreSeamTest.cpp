// The store against what lies around the record: the folders named by the environment (in any
// encoding), names that are not regular files, links, permissions, another game's saves, and
// counters that would go down.
#include "FailingFileSystem.h"
#include "tests/support/StoreFolder.h"

#include "store/SettingsStore.h"
#include "store/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using varnok::GameState;
using varnok::SettingsStore;
using varnok::StoreNotice;
using varnok::WriteMode;

namespace {

// Sets (or with nullopt unsets) an environment variable while it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string Bytes(const StoreFolder& folder, const char* relative = "") {
    return QFile::encodeName(folder.Folder()).toStdString() + relative;
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(n));
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

// The names in a folder, as bytes, whatever their kind.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

GameState Career() {
    GameState s;
    s.Money = 987654;
    for (int i = 1; i <= 3; ++i)
        s.WinCount[i] = s.LostCount[i] = s.DrawCount[i] = 20;
    s.YakuCount[9] = 70;
    return s;
}

GameState NewGame() {
    GameState s;
    s.Money = 100;
    return s;
}

// The names in the folder of replaced records.
QStringList Previous(const StoreFolder& folder) {
    return QDir(folder.Path(QStringLiteral("varnok"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

struct FolderCase {
    const char* name;
    std::optional<std::string> home;   // relative to the temporary folder; nullopt: unset
    std::optional<std::string> config; // XDG_CONFIG_HOME, "@" standing for the temporary folder
    std::optional<std::string> data;   // XDG_DATA_HOME
    std::string expectConfig;          // "~" standing for the home
    std::string expectData;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class UserFolders : public testing::TestWithParam<FolderCase> {};

// Guards against a relative or empty XDG folder taken from wherever the game was started, and an
// unset HOME giving "//.config": the base-directory rules and the password database decide.
TEST_P(UserFolders, FollowTheBaseDirectoryRules) {
    const FolderCase& c = GetParam();
    const StoreFolder folder;
    const auto expand = [&](const std::string& text) {
        return text.starts_with('@') ? Bytes(folder) + text.substr(1) : text;
    };
    const EnvironmentVariable home("HOME", c.home ? std::optional(expand(*c.home)) : std::nullopt);
    const EnvironmentVariable config("XDG_CONFIG_HOME",
                                     c.config ? std::optional(expand(*c.config)) : std::nullopt);
    const EnvironmentVariable data("XDG_DATA_HOME", c.data ? std::optional(expand(*c.data)) : std::nullopt);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string homeFolder = c.home && !c.home->empty() ? expand(*c.home) : std::string(user->pw_dir);
    const auto expected = [&](const std::string& text) {
        return text.starts_with('~') ? homeFolder + text.substr(1) : expand(text);
    };
    EXPECT_EQ(varnok::HomeFolder(), homeFolder);
    EXPECT_EQ(varnok::ConfigFolder(), expected(c.expectConfig));
    EXPECT_EQ(varnok::DataFolder(), expected(c.expectData));
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, UserFolders,
    testing::Values(FolderCase{"Absolute", "@/home", "@/config", "@/data", "@/config", "@/data"},
                    FolderCase{"Unset", "@/home", std::nullopt, std::nullopt, "~/.config", "~/.local/share"},
                    FolderCase{"Relative", "@/home", "config", "./data", "~/.config", "~/.local/share"},
                    FolderCase{"Empty", "@/home", "", "", "~/.config", "~/.local/share"},
                    FolderCase{"HomeUnset", std::nullopt, std::nullopt, "rel", "~/.config", "~/.local/share"},
                    FolderCase{"HomeEmpty", "", std::nullopt, std::nullopt, "~/.config", "~/.local/share"},
                    FolderCase{"EucJpHome", "@/\xA4\xDB\xA1\xBC\xA4\xE0", std::nullopt, "@/\xC7\xA1",
                               "~/.config", "@/\xC7\xA1"}),
    [](const testing::TestParamInfo<FolderCase>& test) { return test.param.name; });

// Guards against a home named in EUC-JP loading 0 yen without a word and SAVE writing a new record
// into a folder named with U+FFFD: the record is found again by its own bytes.
TEST(SettingsStore, HomeNamedInAnotherEncodingIsReachedByItsBytes) {
    const StoreFolder folder;
    const std::string home = Bytes(folder, "/\xA5\xD7\xA5\xEC\xA5\xA4\xA5\xE4\xA1\xBC"); // プレイヤー
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    const EnvironmentVariable homeVariable("HOME", home);
    const EnvironmentVariable config("XDG_CONFIG_HOME", std::nullopt);
    const EnvironmentVariable data("XDG_DATA_HOME", std::nullopt);
    const SettingsStore store;
    EXPECT_EQ(store.FileBytes(), home + "/.config/Vk/Vk.ini");
    EXPECT_TRUE(store.FilePath().startsWith(folder.Folder() + QStringLiteral("/\\xA5")));
    EXPECT_TRUE(store.FilePath().endsWith(QStringLiteral("/.config/Vk/Vk.ini")));
    ASSERT_TRUE(store.SaveData(Career()).IsEmpty());
    EXPECT_TRUE(ReadBytes(home + "/.config/Vk/Vk.ini").starts_with("[setting]\nMoney=987654\n"));
    GameState loaded;
    EXPECT_TRUE(SettingsStore().LoadData(loaded).IsEmpty());
    EXPECT_EQ(loaded.Money, 987654);
    EXPECT_EQ(loaded.YakuCount[9], 70u);
    // SAVE after NEW keeps the career beside the home's data, by bytes too.
    ASSERT_TRUE(SettingsStore().SaveData(NewGame()).Saved());
    const std::vector<std::string> kept = Names(home + "/.local/share/varnok");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(ReadBytes(home + "/.local/share/varnok/" + kept[0]).starts_with("[setting]\nMoney=987654\n"));
    // Nothing was made beside the home under a decoded name.
    EXPECT_EQ(Names(Bytes(folder)), std::vector<std::string>{home.substr(home.rfind('/') + 1)});
}

struct KindCase {
    const char* name;
    std::function<void(const std::string& path)> make; // puts something that is not a record there
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class NotARegularFile : public testing::TestWithParam<KindCase> {};

// Guards against a pipe named Vk.ini hanging the game before any window, a link to /dev/zero
// growing until the memory is gone, and any of them being replaced or copied: they load as zeros
// with a message naming the kind, and SAVE and CLEAR refuse, saying why.
TEST_P(NotARegularFile, LoadsZerosIsNeverReadToItsEndAndIsNotReplaced) {
    const StoreFolder folder;
    folder.WriteIni("");
    const std::string path = Bytes(folder, "/Vk/Vk.ini");
    ASSERT_EQ(::unlink(path.c_str()), 0);
    GetParam().make(path);
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);

    GameState loaded = Career();
    const StoreNotice notice = folder.Store().LoadData(loaded);
    EXPECT_TRUE(notice.unreadable);
    ASSERT_TRUE(notice.failure);
    EXPECT_NE(notice.failure->kind, 0u);
    EXPECT_EQ(loaded.Money, 0);
    EXPECT_EQ(loaded.WinCount[1], 0u);
    for (const StoreNotice& refused :
         {folder.Store().SaveData(Career()), folder.Store().SaveStatistics(GameState{})}) {
        EXPECT_TRUE(refused.notSaved);
        EXPECT_TRUE(refused.unreadable);
        ASSERT_TRUE(refused.failure);
        EXPECT_NE(refused.failure->kind, 0u);
    }
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Names(Bytes(folder, "/Vk")), std::vector<std::string>{"Vk.ini"});
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, NotARegularFile,
    testing::Values(KindCase{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
                    KindCase{"LinkToDevZero",
                             [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
                    KindCase{"Socket",
                             [](const std::string& p) {
                                 const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                 sockaddr_un address{};
                                 address.sun_family = AF_UNIX;
                                 ASSERT_LT(p.size(), sizeof address.sun_path);
                                 p.copy(address.sun_path, p.size());
                                 ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address),
                                           0);
                                 ::close(fd);
                             }}),
    [](const testing::TestParamInfo<KindCase>& test) { return test.param.name; });

// Guards against a load removing another game's live temporary file: only a SAVE or CLEAR, under
// the lock, takes them for stale.
TEST(SettingsStore, LoadingRemovesNoTemporaryFile) {
    const StoreFolder folder;
    folder.WriteIni("[setting]\nMoney=5\nWin_1 5\n"); // damaged: the load makes a copy
    folder.Write(QStringLiteral("Vk/Vk.ini.tmp-4242"), "another game's, half written");
    GameState loaded;
    EXPECT_TRUE(folder.Store().LoadData(loaded).damaged);
    EXPECT_EQ(folder.Entries(), QStringList({QStringLiteral("Vk.ini"), QStringLiteral("Vk.ini.bak"),
                                             QStringLiteral("Vk.ini.tmp-4242")}));
}

// Guards against a file far larger than any record being read whole (10 MB of newlines took 1.3 GB),
// against a load moving it away (the next title showed 0 yen), and against its copy being a hard
// link that `> Vk.ini` empties too: the usable values of its first part load, a line cut at the cap
// does not, the load tells once and leaves the file alone, and the SAVE that replaces it first
// copies it whole into a file of its own.
TEST(SettingsStore, OversizeFileIsToldAtLoadAndCopiedWholeBySave) {
    const StoreFolder folder;
    std::string bytes = "[setting]\nMoney=4321\nWin_1=8\n";
    bytes.append(varnok::kStoreFileCap - bytes.size() - 6, '\n');
    bytes += "Win_2=123456789\n"; // crosses the cap: must not load as 1 or 12
    bytes.append(3 * varnok::kStoreFileCap, '\n');
    folder.WriteIni(QByteArray::fromStdString(bytes));
    const std::string record = Bytes(folder, "/Vk/Vk.ini");
    struct stat before {};
    ASSERT_EQ(::stat(record.c_str(), &before), 0);
    const SettingsStore store = folder.Store();
    GameState loaded = Career();
    const StoreNotice notice = store.LoadData(loaded);
    EXPECT_TRUE(notice.damaged);
    EXPECT_TRUE(notice.oversize);
    EXPECT_TRUE(notice.keptOnSave);
    EXPECT_TRUE(notice.keptAs.isEmpty());
    EXPECT_EQ(loaded.Money, 4321);
    EXPECT_EQ(loaded.WinCount[1], 8u);
    EXPECT_EQ(loaded.WinCount[2], 0u);
    EXPECT_TRUE(store.LoadData(loaded).IsEmpty()) << "told a second time";
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")}) << "a load made or moved a file";
    struct stat after {};
    ASSERT_EQ(::stat(record.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 1u);

    const StoreNotice saved = store.SaveData(loaded);
    ASSERT_TRUE(saved.Saved());
    EXPECT_TRUE(saved.damaged) << "the SAVE names the copy it made";
    EXPECT_EQ(saved.keptAs, folder.IniFile() + QStringLiteral(".bak"));
    const std::string copy = Bytes(folder, "/Vk/Vk.ini.bak");
    struct stat copied {};
    ASSERT_EQ(::stat(copy.c_str(), &copied), 0);
    EXPECT_EQ(copied.st_nlink, 1u) << "the copy is a link of another name";
    EXPECT_NE(copied.st_ino, before.st_ino);
    EXPECT_EQ(ReadBytes(copy), bytes);
    EXPECT_LT(folder.ReadIni().size(), 1000);
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    EXPECT_EQ(loaded.Money, 4321);
}

// Guards against an oversize record replaced with no copy when the copy fails: the SAVE refuses and
// the record stays as it was, with nothing left beside it.
TEST(SettingsStore, OversizeFileNotCopiedIsNotReplaced) {
    const StoreFolder folder;
    std::string bytes = "[setting]\nMoney=4321\n";
    bytes.append(2 * varnok::kStoreFileCap, ';');
    folder.WriteIni(QByteArray::fromStdString(bytes));
    FailingFileSystem full(FileCall::Write, 1, ENOSPC, true);
    const StoreNotice refused = folder.Store(full).SaveData(Career());
    EXPECT_TRUE(full.Fired());
    EXPECT_TRUE(refused.notSaved);
    EXPECT_TRUE(refused.keptAs.isEmpty());
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(refused.failure->error, ENOSPC);
    EXPECT_EQ(ReadBytes(Bytes(folder, "/Vk/Vk.ini")), bytes);
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
}

struct TrimCase {
    const char* name;
    std::size_t size; // of the record, padded with a comment
    bool trimmed;
};

void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveNearTheCap : public testing::TestWithParam<TrimCase> {};

// Guards against a SAVE writing a file the next load calls too big (1,048,575 bytes in, 1,048,759
// out, then set aside as damage): what a SAVE writes always loads back whole; when the lines it
// keeps would pass the cap, the old file is copied first and the new one holds our keys alone.
TEST_P(SaveNearTheCap, WritesWhatLoadsBack) {
    const TrimCase& c = GetParam();
    const StoreFolder folder;
    std::string bytes = "[setting]\nMoney=5\n; ";
    bytes.append(c.size - bytes.size() - 1, 'x');
    bytes += '\n';
    ASSERT_EQ(bytes.size(), c.size);
    folder.WriteIni(QByteArray::fromStdString(bytes));
    const SettingsStore store = folder.Store();
    GameState state;
    ASSERT_TRUE(store.LoadData(state).IsEmpty());
    const StoreNotice notice = store.SaveData(Career());
    ASSERT_TRUE(notice.Saved());
    EXPECT_EQ(notice.trimmed, c.trimmed);
    const QByteArray written = folder.ReadIni();
    EXPECT_LE(static_cast<std::size_t>(written.size()), varnok::kStoreFileCap);
    if (c.trimmed) {
        EXPECT_EQ(notice.keptAs, folder.IniFile() + QStringLiteral(".bak"));
        EXPECT_EQ(ReadBytes(Bytes(folder, "/Vk/Vk.ini.bak")), bytes);
        EXPECT_TRUE(written.startsWith("[setting]\nMoney=987654\n"));
        EXPECT_EQ(written.count('\n'), 20);
    }
    GameState loaded;
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty()) << "the saved file loads as damage";
    EXPECT_EQ(loaded.Money, 987654);
    EXPECT_EQ(loaded.YakuCount[9], 70u);
}

INSTANTIATE_TEST_SUITE_P(SettingsStore, SaveNearTheCap,
                         testing::Values(TrimCase{"OneByteUnderTheCap", varnok::kStoreFileCap - 1, true},
                                         TrimCase{"RoomToSpare", varnok::kStoreFileCap - 4096, false}),
                         [](const testing::TestParamInfo<TrimCase>& test) { return test.param.name; });

// Guards against a symlinked record (dotfile managers) being replaced by a plain file while the
// link's target keeps the old values, and against a link to nowhere counting as a new player.
TEST(SettingsStore, LinkedRecordIsSavedThroughTheLink) {
    const StoreFolder folder;
    folder.Write(QStringLiteral("dotfiles/game/Vk.ini"), "; mine\n[setting]\nMoney=5\n");
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Vk"))));
    const std::string link = Bytes(folder, "/Vk/Vk.ini");
    const std::string target = Bytes(folder, "/dotfiles/game/Vk.ini");
    ASSERT_EQ(::symlink("../dotfiles/game/Vk.ini", link.c_str()), 0);
    GameState loaded;
    ASSERT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    EXPECT_EQ(loaded.Money, 5);
    ASSERT_TRUE(folder.Store().SaveData(Career()).IsEmpty());
    struct stat status {};
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link was replaced by a file";
    EXPECT_TRUE(ReadBytes(target).starts_with("; mine\n[setting]\nMoney=987654\n"));
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
    EXPECT_EQ(QDir(folder.Path(QStringLiteral("dotfiles/game"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Vk.ini")});

    // A link to nowhere: the record is somewhere this game cannot reach.
    ASSERT_EQ(::unlink(target.c_str()), 0);
    GameState nowhere = Career();
    const StoreNotice notice = folder.Store().LoadData(nowhere);
    EXPECT_TRUE(notice.unreadable);
    EXPECT_EQ(nowhere.Money, 0);
    EXPECT_TRUE(folder.Store().SaveData(NewGame()).notSaved);
    EXPECT_FALSE(Exists(target));
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

// Guards against a private record (600) becoming readable by all (644) after SAVE, and its copies.
TEST(SettingsStore, SaveKeepsTheRecordsModeOnItAndItsCopies) {
    const StoreFolder folder;
    const ::mode_t mask = ::umask(022);
    for (const ::mode_t mode : {0600, 0640, 0664}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        folder.WriteIni("[setting]\nMoney=5\nWin_1=9\nWin_2=oops\n");
        for (const QString& name : folder.Entries()) {
            if (name != QStringLiteral("Vk.ini"))
                QFile::remove(folder.Path(QStringLiteral("Vk/") + name));
        }
        ASSERT_EQ(::chmod(Bytes(folder, "/Vk/Vk.ini").c_str(), mode), 0);
        const StoreNotice notice = folder.Store().SaveData(NewGame()); // damaged, and lowers Win_1
        ASSERT_TRUE(notice.Saved());
        EXPECT_EQ(Mode(Bytes(folder, "/Vk/Vk.ini")), mode);
        EXPECT_EQ(Mode(Bytes(folder, "/Vk/Vk.ini.bak")), mode);
        EXPECT_EQ(Mode(QFile::encodeName(notice.keptPrevious).toStdString()), mode);
    }
    ::umask(mask);
    // The owner too, where the game may set it (as root here: a record a dotfile tool owns).
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(Bytes(folder, "/Vk/Vk.ini").c_str(), 4321, 4322), 0);
        ASSERT_TRUE(folder.Store().SaveData(Career()).Saved());
        struct stat status {};
        ASSERT_EQ(::stat(Bytes(folder, "/Vk/Vk.ini").c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, 4321u);
        EXPECT_EQ(status.st_gid, 4322u);
    }
}

// Guards against Return, Return (NEW) and a SAVE, or a CLEAR, wiping a career with no way back:
// a write that lowers any counter keeps the record it replaces under a new name, never replacing
// one kept before; a write that lowers none keeps nothing.
TEST(SettingsStore, WriteThatLowersACounterKeepsTheReplacedRecord) {
    const StoreFolder folder;
    ASSERT_TRUE(folder.Store().SaveData(Career()).IsEmpty());
    const QByteArray career = folder.ReadIni();

    GameState better = Career();
    better.Money = 5; // money may go down; only counters count
    better.WinCount[1] += 1;
    ASSERT_TRUE(folder.Store().SaveData(better).IsEmpty());
    EXPECT_TRUE(Previous(folder).isEmpty());
    const StoreNotice lowered = folder.Store().SaveData(Career());
    ASSERT_TRUE(lowered.Saved());
    ASSERT_EQ(Previous(folder).size(), 1) << "Win_1 went down by one";
    EXPECT_EQ(lowered.keptPrevious, folder.Path(QStringLiteral("varnok/") + Previous(folder)[0]))
        << "the player is not told of the copy";
    const QByteArray replacedFirst = folder.Read(QStringLiteral("varnok/") + Previous(folder)[0]);

    const StoreNotice newGame = folder.Store().SaveData(NewGame());
    ASSERT_TRUE(newGame.Saved());
    const StoreNotice cleared = folder.Store().SaveStatistics(GameState{});
    ASSERT_TRUE(cleared.IsEmpty());
    const QStringList kept = Previous(folder);
    ASSERT_EQ(kept.size(), 2) << kept.join(' ').toStdString() << " (the second write lowered nothing)";
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("Vk.ini.prev-2")));
    EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + kept[1]), career) << "NEW's SAVE kept the career";
    EXPECT_EQ(newGame.keptPrevious, folder.Path(QStringLiteral("varnok/") + kept[1]));
    EXPECT_TRUE(cleared.keptPrevious.isEmpty()) << "CLEAR over zeros lowers nothing";
    EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + kept[0]), replacedFirst) << "an earlier copy replaced";
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});

    // Where no copy can be made, nothing is replaced.
    const StoreFolder blocked;
    ASSERT_TRUE(blocked.Store().SaveData(Career()).IsEmpty());
    blocked.Write(QStringLiteral("varnok"), "a file where the folder should be");
    const StoreNotice refused = blocked.Store().SaveData(NewGame());
    EXPECT_TRUE(refused.notSaved);
    EXPECT_TRUE(refused.previousNotKept);
    EXPECT_EQ(blocked.ReadIni(), career);
}

// Guards against one game silently replacing what another saved after it loaded: the write asks
// (naming the other record's money and games) and writes nothing until told to replace.
TEST(SettingsStore, RecordChangedByAnotherGameIsNotReplacedWithoutAsking) {
    struct Case {
        const char* name;
        bool savedFirst; // this game saved (rather than only loaded) before the other game wrote
        bool clearing;
    };
    for (const Case c : {Case{"loaded, SAVE", false, false}, Case{"saved, SAVE", true, false},
                         Case{"loaded, CLEAR", false, true}, Case{"none on disk, SAVE", false, false}}) {
        SCOPED_TRACE(c.name);
        const StoreFolder folder;
        const bool none = std::string(c.name).starts_with("none");
        if (!none)
            folder.WriteIni("[setting]\nMoney=50\n");
        const SettingsStore mine = folder.Store(); // this game: its copies share what it has seen
        GameState state;
        mine.LoadData(state);
        state.WinCount[1] = 1;
        if (c.savedFirst) {
            ASSERT_TRUE(mine.SaveData(state).IsEmpty());
        }
        GameState other = Career(); // another game saves 180 games and 987654 yen
        ASSERT_TRUE(folder.Store().SaveData(other).IsEmpty());
        const QByteArray theirs = folder.ReadIni();

        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
        const SettingsStore copy = mine; // as the results screen holds it
        const StoreNotice asked = c.clearing ? copy.SaveStatistics(GameState{}) : copy.SaveData(state);
        EXPECT_TRUE(asked.changedElsewhere);
        EXPECT_TRUE(asked.notSaved);
        EXPECT_EQ(asked.otherMoney, 987654);
        EXPECT_EQ(asked.otherGames, 180u);
        EXPECT_EQ(folder.ReadIni(), theirs);
        const StoreNotice replaced = c.clearing ? copy.SaveStatistics(GameState{}, WriteMode::Replace)
                                                : copy.SaveData(state, WriteMode::Replace);
        EXPECT_TRUE(replaced.Saved());
        EXPECT_FALSE(replaced.keptPrevious.isEmpty()) << "their games went down: kept";
        EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + Previous(folder).value(0)), theirs);
        EXPECT_TRUE(mine.SaveData(state).IsEmpty()) << "asked again after replacing";
    }
}

struct MiscasedCase {
    const char* name;
    QByteArray bytes;
    varnok::Amount money;
    QStringList told;
};

void PrintTo(const MiscasedCase& c, std::ostream* os) {
    *os << c.name;
}

class MiscasedKeys : public testing::TestWithParam<MiscasedCase> {};

// Guards against money=5000 loading 0 without a word: a key that differs from ours only in case is
// not loaded, is named once for the same lines, and stays in the file through a SAVE.
TEST_P(MiscasedKeys, AreNamedOnceNotLoadedAndKept) {
    const MiscasedCase& c = GetParam();
    const StoreFolder folder;
    folder.WriteIni(c.bytes);
    const SettingsStore store = folder.Store();
    GameState loaded;
    const StoreNotice notice = store.LoadData(loaded);
    EXPECT_EQ(notice.miscasedKeys, c.told);
    EXPECT_FALSE(notice.damaged);
    EXPECT_EQ(loaded.Money, c.money);
    EXPECT_TRUE(store.LoadData(loaded).miscasedKeys.isEmpty()) << "told twice";
    ASSERT_TRUE(store.SaveData(loaded).Saved());
    for (const QString& key : c.told)
        EXPECT_TRUE(folder.ReadIni().contains("\n" + key.toUtf8() + "=")) << key.toStdString();
    EXPECT_TRUE(store.LoadData(loaded).miscasedKeys.isEmpty()) << "told again after SAVE";
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, MiscasedKeys,
    testing::Values(MiscasedCase{"LowerMoney", "[setting]\nmoney=5000\n", 0, {QStringLiteral("money")}},
                    MiscasedCase{"BesideOurs",
                                 "[setting]\nMONEY=1\nMoney=7\nwin_1=3\nWIN_1=4\n",
                                 7,
                                 {QStringLiteral("MONEY"), QStringLiteral("win_1"), QStringLiteral("WIN_1")}},
                    MiscasedCase{"OtherSection", "[Setting]\nmoney=5\n[setting]\nMoney=2\n", 2, {}},
                    MiscasedCase{"NotOurs", "[setting]\nMoneys=5\nMoney=3\n", 3, {}}),
    [](const testing::TestParamInfo<MiscasedCase>& test) { return test.param.name; });

namespace {

GameState Cleared() { // what CLEAR leaves of a career: its money, every counter 0
    GameState s;
    s.Money = 987654;
    return s;
}

GameState Money(varnok::Amount money) {
    GameState s;
    s.Money = money;
    return s;
}

} // namespace

// Guards against a career of 987,654 yen with its counters cleared being replaced by NEW's 100 yen
// with no copy: the first SAVE after NEW over a richer record keeps it; a SAVE that only loses money
// in play, or comes after a load, keeps nothing.
TEST(SettingsStore, FirstSaveAfterNewKeepsARicherRecord) {
    struct Case {
        const char* name;
        GameState record;
        bool newGame; // NEW was chosen after the load
        bool reload;  // LOAD on the table after NEW
        GameState save;
        bool kept;
    };
    for (const Case& c : {Case{"cleared career, NEW", Cleared(), true, false, NewGame(), true},
                          Case{"cleared career, played on", Cleared(), false, false, Money(500), false},
                          Case{"poorer record, NEW", Money(50), true, false, NewGame(), false},
                          Case{"NEW, then LOAD", Cleared(), true, true, Money(500), false}}) {
        SCOPED_TRACE(c.name);
        const StoreFolder folder;
        ASSERT_TRUE(folder.Store().SaveData(c.record).Saved());
        const QByteArray record = folder.ReadIni();
        const SettingsStore store = folder.Store();
        GameState state;
        store.LoadData(state);
        if (c.newGame)
            store.NewGameStarted();
        if (c.reload)
            store.LoadData(state);
        const StoreNotice notice = store.SaveData(c.save);
        ASSERT_TRUE(notice.Saved());
        ASSERT_EQ(Previous(folder).size(), c.kept ? 1 : 0);
        EXPECT_EQ(notice.keptPrevious.isEmpty(), !c.kept);
        if (c.kept) {
            EXPECT_EQ(folder.Read(QStringLiteral("varnok/") + Previous(folder)[0]), record);
            // The second SAVE of the new game keeps nothing more.
            ASSERT_TRUE(store.SaveData(Money(90)).IsEmpty());
            EXPECT_EQ(Previous(folder).size(), 1);
        }
    }
}

// Guards against kept records piling up without bound and "-10" sorting before "-2": after a new
// copy is verified, the newest 20 stay, with the richest and the longest record however old; a name
// not exactly of the pattern, or not a regular file, is never removed; and when the copy fails,
// nothing is.
TEST(SettingsStore, KeptRecordsArePrunedToTheNewestAndTheBest) {
    for (const bool copyFails : {false, true}) {
        SCOPED_TRACE(copyFails ? "copy fails" : "copy made");
        const StoreFolder folder;
        const QString kept = QStringLiteral("varnok/Vk.ini.prev-");
        const QByteArray plain = "[setting]\nMoney=10\nWin_1=1\n";
        folder.Write(kept + QStringLiteral("20261130-000000"), "[setting]\nMoney=5000000\n");    // richest
        folder.Write(kept + QStringLiteral("20261130-000001-001"), "[setting]\nWin_3=100000\n"); // longest
        for (const char* n : {"", "-2", "-10"})
            folder.Write(kept + QStringLiteral("20261201-090000") + QLatin1String(n), plain);
        for (int i = 0; i < 18; ++i)
            folder.Write(kept + QStringLiteral("20261201-1000%1").arg(i, 2, 10, QLatin1Char('0')), plain);
        const QStringList strangers = {QStringLiteral("Vk.ini.prev-20261101-000000.txt"),
                                       QStringLiteral("Vk.ini.prev-latest"), QStringLiteral("notes"),
                                       QStringLiteral("Vk.ini.prev-20261101-000000-1234567")};
        for (const QString& name : strangers)
            folder.Write(QStringLiteral("varnok/") + name, plain);
        const std::string link = Bytes(folder, "/varnok/Vk.ini.prev-20261101-000001");
        ASSERT_EQ(::symlink("notes", link.c_str()), 0);
        const QStringList before = Previous(folder);

        ASSERT_TRUE(folder.Store().SaveData(Career()).Saved());
        FailingFileSystem refused(FileCall::Open, 2, EROFS); // the copy's file, after the record's read
        const StoreNotice notice =
            copyFails ? folder.Store(refused).SaveData(NewGame()) : folder.Store().SaveData(NewGame());
        EXPECT_EQ(notice.Saved(), !copyFails);
        const QStringList after = Previous(folder);
        if (copyFails) {
            EXPECT_EQ(after, before);
            continue;
        }
        QStringList expected = before;
        expected.removeOne(QStringLiteral("Vk.ini.prev-20261201-090000"));
        expected.removeOne(QStringLiteral("Vk.ini.prev-20261201-090000-2"));
        expected.append(QFileInfo(notice.keptPrevious).fileName());
        expected.sort();
        EXPECT_EQ(after, expected);
        EXPECT_TRUE(QFileInfo(notice.keptPrevious)
                        .fileName()
                        .contains(QRegularExpression(QStringLiteral("^Vk\\.ini\\.prev-\\d{8}-\\d{6}-001$"))));
        EXPECT_TRUE(Exists(link));
    }
}

// Guards against "Replace" overwriting a record the player was never shown: a third game that saves
// while the question is open is asked about in turn.
TEST(SettingsStore, ReplaceReplacesOnlyTheRecordNamed) {
    const StoreFolder folder;
    ASSERT_TRUE(folder.Store().SaveData(Money(10)).Saved());
    const SettingsStore mine = folder.Store();
    GameState state;
    mine.LoadData(state);
    ASSERT_TRUE(folder.Store().SaveData(Money(40)).Saved()); // a second game
    const StoreNotice asked = mine.SaveData(Money(70));
    ASSERT_TRUE(asked.changedElsewhere);
    EXPECT_EQ(asked.otherMoney, 40);
    ASSERT_TRUE(folder.Store().SaveData(Money(900)).Saved()); // a third game, while the box is open
    const StoreNotice again = mine.SaveData(Money(70), WriteMode::Replace);
    EXPECT_TRUE(again.changedElsewhere);
    EXPECT_TRUE(again.notSaved);
    EXPECT_EQ(again.otherMoney, 900);
    folder.Store().LoadData(state);
    EXPECT_EQ(state.Money, 900);
    ASSERT_TRUE(mine.SaveData(Money(70), WriteMode::Replace).Saved());
    folder.Store().LoadData(state);
    EXPECT_EQ(state.Money, 70);
}

// Guards against a temporary file of a killed copy of a replaced record staying in the data folder
// for good: a SAVE cleans it under the lock; a load does not.
TEST(SettingsStore, SaveRemovesATemporaryFileOfAKeptRecordsCopy) {
    const StoreFolder folder;
    folder.WriteIni("[setting]\nMoney=5\n");
    folder.Write(QStringLiteral("varnok/Vk.ini.tmp-4242"), "half a copy");
    GameState state;
    folder.Store().LoadData(state);
    EXPECT_EQ(Previous(folder), QStringList{QStringLiteral("Vk.ini.tmp-4242")});
    ASSERT_TRUE(folder.Store().SaveData(Money(6)).Saved());
    EXPECT_TRUE(Previous(folder).isEmpty());
}

struct PlaceCase {
    const char* name;
    std::function<void(const std::string& config)> make; // config: the configuration folder
    varnok::FileStep step;
    int error;
    const char* path; // the file or folder the failure names, under the configuration folder
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class LockAndFolderFaults : public testing::TestWithParam<PlaceCase> {};

// Guards against a lock file that is a folder, a lock owned by root, or a folder that cannot be made
// being told as a fault of Vk.ini or "no folder": the failure names the file or folder at fault and
// its errno. The SAVE runs as nobody, where root would pass every permission.
TEST_P(LockAndFolderFaults, NameTheFileAtFault) {
    const PlaceCase& c = GetParam();
    const StoreFolder folder;
    const std::string config = Bytes(folder);
    ASSERT_EQ(::chmod(config.c_str(), 0755), 0);
    c.make(config);
    if (IsSkipped())
        return;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        const StoreNotice notice = SettingsStore(config, config + "/data").SaveData(Career());
        std::string report = notice.failure
                                 ? std::to_string(static_cast<int>(notice.failure->step)) + " " +
                                       std::to_string(notice.failure->error) + " " + notice.failure->path
                                 : std::string("saved");
        (void)!::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string report(4096, '\0');
    const ssize_t n = ::read(pipeFds[0], report.data(), report.size());
    report.resize(static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "could not give up root";
    EXPECT_EQ(report, std::to_string(static_cast<int>(c.step)) + " " + std::to_string(c.error) + " " +
                          config + c.path);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, LockAndFolderFaults,
    testing::Values(PlaceCase{"LockIsAFolder",
                              [](const std::string& config) {
                                  ASSERT_EQ(::mkdir((config + "/Vk").c_str(), 0777), 0);
                                  ASSERT_EQ(::chmod((config + "/Vk").c_str(), 0777), 0);
                                  ASSERT_EQ(::mkdir((config + "/Vk/Vk.ini.lock").c_str(), 0755), 0);
                              },
                              varnok::FileStep::Lock, EISDIR, "/Vk/Vk.ini.lock"},
                    PlaceCase{"LockOwnedByRoot",
                              [](const std::string& config) {
                                  ASSERT_EQ(::mkdir((config + "/Vk").c_str(), 0777), 0);
                                  ASSERT_EQ(::chmod((config + "/Vk").c_str(), 0777), 0);
                                  const int fd =
                                      ::open((config + "/Vk/Vk.ini.lock").c_str(), O_CREAT | O_WRONLY, 0600);
                                  ASSERT_GE(fd, 0);
                                  ::close(fd);
                                  if (::geteuid() != 0)
                                      GTEST_SKIP() << "needs root to make a lock nobody may open";
                              },
                              varnok::FileStep::Lock, EACCES, "/Vk/Vk.ini.lock"},
                    PlaceCase{"FolderNotAllowed",
                              [](const std::string&) {
                                  if (::geteuid() != 0)
                                      GTEST_SKIP() << "needs root to give the folder away";
                              },
                              varnok::FileStep::MakeFolder, EACCES, "/Vk"},
                    PlaceCase{"FileWhereTheFolderGoes",
                              [](const std::string& config) {
                                  const int fd = ::open((config + "/Vk").c_str(), O_CREAT | O_WRONLY, 0644);
                                  ASSERT_GE(fd, 0);
                                  ::close(fd);
                              },
                              varnok::FileStep::MakeFolder, ENOTDIR, "/Vk"}),
    [](const testing::TestParamInfo<PlaceCase>& test) { return test.param.name; });
