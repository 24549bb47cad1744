// The settings store: its file, its values, and what happens when the file or the disk fails.
#include "FailingFileSystem.h"
#include "tests/support/StoreFolder.h"

#include "store/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/resource.h>

using varnok::Amount;
using varnok::Counter;
using varnok::GameState;
using varnok::StoreNotice;

namespace {

// Every stored field a distinct value, so that a value landing in the wrong field shows.
GameState DistinctState() {
    GameState s;
    s.Money = -50;
    Counter next = 1;
    for (int i = 1; i <= 3; ++i) {
        s.WinCount[i] = next++;
        s.LostCount[i] = next++;
        s.DrawCount[i] = next++;
    }
    for (int j = 1; j <= 9; ++j)
        s.YakuCount[j] = next++;
    s.YakuCount[9] = std::numeric_limits<Counter>::max();
    return s;
}

void ExpectStoredFieldsEqual(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.Money, b.Money);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.WinCount[i], b.WinCount[i]) << "Win_" << i;
        EXPECT_EQ(a.LostCount[i], b.LostCount[i]) << "Lost_" << i;
        EXPECT_EQ(a.DrawCount[i], b.DrawCount[i]) << "Draw_" << i;
    }
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(a.YakuCount[j], b.YakuCount[j]) << "Yaku_" << j;
}

// Index 0 of the counters is never loaded nor stored: mark it to see that it stays.
void MarkIndexZero(GameState& s, Counter mark) {
    s.WinCount[0] = s.LostCount[0] = s.DrawCount[0] = s.YakuCount[0] = mark;
}
void ExpectIndexZero(const GameState& s, Counter mark) {
    EXPECT_EQ(s.WinCount[0], mark);
    EXPECT_EQ(s.LostCount[0], mark);
    EXPECT_EQ(s.DrawCount[0], mark);
    EXPECT_EQ(s.YakuCount[0], mark);
}

GameState Junk() {
    GameState s = DistinctState();
    s.Money = 31337;
    for (Counter& c : s.WinCount)
        c = 99;
    return s;
}

// Writes to regular files fail beyond `bytes` while it lives, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int);
};

} // namespace

// Guards against wrong key texts, a wrong section, index 0 being stored, or values not in decimal.
TEST(SettingsStore, SaveWritesNineteenDecimalKeysUnderSetting) {
    const StoreFolder folder;
    GameState s;
    s.Money = 1234;
    s.WinCount[2] = 5;
    MarkIndexZero(s, 9);
    const StoreNotice notice = folder.Store().SaveData(s);
    EXPECT_TRUE(notice.IsEmpty());
    EXPECT_EQ(folder.ReadIni().toStdString(), "[setting]\n"
                                              "Money=1234\n"
                                              "Win_1=0\nLost_1=0\nDraw_1=0\n"
                                              "Win_2=5\nLost_2=0\nDraw_2=0\n"
                                              "Win_3=0\nLost_3=0\nDraw_3=0\n"
                                              "Yaku_1=0\nYaku_2=0\nYaku_3=0\nYaku_4=0\nYaku_5=0\n"
                                              "Yaku_6=0\nYaku_7=0\nYaku_8=0\nYaku_9=0\n");
}

// Guards against a value changing or moving to another field between SAVE and LOAD.
TEST(SettingsStore, SaveThenLoadRestoresEveryValue) {
    const StoreFolder folder;
    const GameState saved = DistinctState();
    ASSERT_TRUE(folder.Store().SaveData(saved).IsEmpty());
    EXPECT_TRUE(folder.ReadIni().contains("\nMoney=-50\n"));
    EXPECT_TRUE(folder.ReadIni().contains("\nYaku_9=18446744073709551615\n"));

    GameState loaded = Junk();
    MarkIndexZero(loaded, 77);
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    ExpectStoredFieldsEqual(loaded, saved);
    ExpectIndexZero(loaded, 77);
}

// Guards against an empty store keeping the old values, or a load creating the store.
TEST(SettingsStore, EmptyStoreLoadsZerosAndWritesNothing) {
    const StoreFolder folder;
    GameState loaded = Junk();
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    ExpectStoredFieldsEqual(loaded, GameState{});
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("Vk"))));
}

struct ValueCase {
    const char* stored; // the raw text after "=" in the file
    Amount money;
    Counter counter;
    bool moneyUsable = true;
    bool counterUsable = true;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << "stored \"" << c.stored << '"';
}

class StoredValue : public testing::TestWithParam<ValueCase> {};

// Guards against a value that is not a decimal integer of its type's range being half-read (or
// spoiling its neighbours) instead of loading as 0, as a missing key does, and against such a value
// going unreported.
TEST_P(StoredValue, LoadsAsItsDecimalValueOrElseZero) {
    const ValueCase& c = GetParam();
    const StoreFolder folder;
    folder.WriteIni(QByteArray("[setting]\nMoney=") + c.stored + "\nYaku_9=" + c.stored + "\nWin_1=3\n");
    GameState loaded = Junk();
    const StoreNotice notice = folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, c.money);
    EXPECT_EQ(loaded.YakuCount[9], c.counter);
    EXPECT_EQ(loaded.WinCount[1], 3u);
    EXPECT_EQ(loaded.LostCount[1], 0u);
    QStringList unusable;
    if (!c.moneyUsable)
        unusable << QStringLiteral("Money");
    if (!c.counterUsable)
        unusable << QStringLiteral("Yaku_9");
    EXPECT_EQ(notice.unusableKeys, unusable);
    EXPECT_EQ(notice.damaged, !unusable.isEmpty());
}

// Stored text, money, counter, and which of the two are usable.
INSTANTIATE_TEST_SUITE_P(
    SettingsStore, StoredValue,
    testing::Values(ValueCase{"1234", 1234, 1234}, ValueCase{"-50", -50, 0, true, false},
                    ValueCase{"0", 0, 0}, ValueCase{"007", 7, 7}, ValueCase{"-0", 0, 0},
                    ValueCase{"12x", 0, 0, false, false}, ValueCase{"1e3", 0, 0, false, false},
                    ValueCase{"\" 7\"", 0, 0, false, false}, ValueCase{"\"7 \"", 0, 0, false, false},
                    ValueCase{"+5", 0, 0, false, false}, ValueCase{"0x10", 0, 0, false, false},
                    ValueCase{"1.5", 0, 0, false, false}, ValueCase{"-", 0, 0, false, false},
                    ValueCase{"", 0, 0, false, false},
                    ValueCase{"\xef\xbc\x91\xef\xbc\x92", 0, 0, false, false}, // full-width digits
                    ValueCase{"1, 2", 0, 0, false, false}, ValueCase{"1,234", 0, 0, false, false},
                    ValueCase{"@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)", 0, 0, false, false},
                    ValueCase{"2147483647", 2147483647, 2147483647},
                    ValueCase{"-2147483648", std::numeric_limits<Amount>::min(), 0, true, false},
                    ValueCase{"2147483648", 0, 2147483648u, false, true},
                    ValueCase{"99999999999", 0, 99999999999u, false, true},
                    ValueCase{"-1", -1, 0, true, false},
                    ValueCase{"18446744073709551615", 0, std::numeric_limits<Counter>::max(), false, true},
                    ValueCase{"18446744073709551616", 0, 0, false, false},
                    ValueCase{"99999999999999999999999", 0, 0, false, false}));

struct DamageCase {
    const char* name;
    QByteArray bytes; // the damaged Vk.ini
    Amount money;     // what loads from it
    QStringList unusable;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedStore : public testing::TestWithParam<DamageCase> {};

// Guards against damage handled two ways: a damaged file must load what is usable, be copied byte
// for byte before anything writes, stay in place, and be told once, naming the copy and the keys;
// the next SAVE must neither copy it again nor lose the copy.
TEST_P(DamagedStore, LoadsWhatIsUsableKeepsACopyAndTellsOnce) {
    const DamageCase& c = GetParam();
    const StoreFolder folder;
    folder.WriteIni(c.bytes);

    GameState loaded = Junk();
    const StoreNotice notice = folder.Store().LoadData(loaded);
    EXPECT_TRUE(notice.damaged);
    EXPECT_FALSE(notice.unreadable);
    EXPECT_EQ(notice.keptAs, folder.IniFile() + QStringLiteral(".bak"));
    EXPECT_EQ(notice.unusableKeys, c.unusable);
    EXPECT_EQ(loaded.Money, c.money);
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), c.bytes);
    EXPECT_EQ(folder.ReadIni(), c.bytes) << "the file must stay until a SAVE succeeds";

    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty()) << "told a second time";
    const StoreNotice saved = folder.Store().SaveData(DistinctState());
    EXPECT_TRUE(saved.Saved());
    EXPECT_FALSE(saved.damaged) << "copied or told again by SAVE";
    EXPECT_EQ(folder.Entries(), QStringList({QStringLiteral("Vk.ini"), QStringLiteral("Vk.ini.bak")}));
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), c.bytes);
    GameState reloaded;
    EXPECT_TRUE(folder.Store().LoadData(reloaded).IsEmpty()) << "SAVE left damage behind";
    ExpectStoredFieldsEqual(reloaded, DistinctState());
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, DamagedStore,
    testing::Values(
        DamageCase{"LineWithoutEquals", "[setting]\nMoney=5000\nWin_1 5\n", 5000, {}},
        DamageCase{"UnclosedSection", "[setting\nMoney=5000\n", 0, {}},
        DamageCase{"BinaryGarbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17), 0, {}},
        DamageCase{"MoneyOutOfRange", "[setting]\nMoney=2147483648\nWin_1=3\n", 0, {QStringLiteral("Money")}},
        DamageCase{"NegativeCounterAndGrouping",
                   "\xEF\xBB\xBF[setting]\r\nMoney=70\r\nWin_1=-5\r\nYaku_2=1,234\r\n",
                   70,
                   {QStringLiteral("Win_1"), QStringLiteral("Yaku_2")}}),
    [](const testing::TestParamInfo<DamageCase>& test) { return test.param.name; });

// Guards against a file with a byte-order mark or CRLF line ends being taken for damage.
TEST(SettingsStore, ByteOrderMarkAndCrlfAreSound) {
    const StoreFolder folder;
    folder.WriteIni("\xEF\xBB\xBF[setting]\r\nMoney=70\r\nWin_1=5\r\n");
    GameState loaded;
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    EXPECT_EQ(loaded.Money, 70);
    EXPECT_EQ(loaded.WinCount[1], 5u);
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
}

// Guards against a file that cannot be read being taken for a new player, or replaced by a SAVE or
// CLEAR while it holds the record that could not be read.
TEST(SettingsStore, UnreadableFileLoadsZerosAndIsNotReplaced) {
    const StoreFolder folder;
    folder.WriteIni("[setting]\nMoney=5000\n");
    struct Fault {
        FileCall call;
        int error;
    };
    for (const Fault fault : {Fault{FileCall::Open, EACCES}, Fault{FileCall::Read, EIO}}) {
        SCOPED_TRACE(FileCallName(fault.call));
        FailingFileSystem fs(fault.call, 1, fault.error, true);
        GameState loaded = Junk();
        const StoreNotice notice = folder.Store(fs).LoadData(loaded);
        EXPECT_TRUE(notice.unreadable);
        ASSERT_TRUE(notice.failure);
        EXPECT_EQ(notice.failure->error, fault.error);
        ExpectStoredFieldsEqual(loaded, GameState{});
        for (const StoreNotice& refused :
             {folder.Store(fs).SaveData(DistinctState()), folder.Store(fs).SaveStatistics(GameState{})}) {
            EXPECT_TRUE(refused.notSaved);
            EXPECT_TRUE(refused.unreadable);
        }
        EXPECT_EQ(folder.ReadIni(), "[setting]\nMoney=5000\n");
        EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
    }
    // A folder in the file's place cannot be read either.
    const StoreFolder other;
    ASSERT_TRUE(QDir().mkpath(other.IniFile()));
    GameState loaded = Junk();
    EXPECT_TRUE(other.Store().LoadData(loaded).unreadable);
    ExpectStoredFieldsEqual(loaded, GameState{});
    EXPECT_TRUE(other.Store().SaveData(DistinctState()).notSaved);
    EXPECT_TRUE(QFileInfo(other.IniFile()).isDir());
}

// Guards against a damaged file being replaced when no copy of it could be made.
TEST(SettingsStore, DamagedFileThatCannotBeCopiedIsNotReplaced) {
    const StoreFolder folder;
    const QByteArray damaged = "[setting]\nMoney=5000\nWin_1 5\n";
    folder.WriteIni(damaged);
    FailingFileSystem fs(FileCall::Link, 1, EACCES, true);
    GameState loaded;
    const StoreNotice notice = folder.Store(fs).LoadData(loaded);
    EXPECT_TRUE(notice.damaged);
    EXPECT_TRUE(notice.keptAs.isEmpty());
    EXPECT_EQ(loaded.Money, 5000);
    const StoreNotice refused = folder.Store(fs).SaveData(DistinctState());
    EXPECT_TRUE(refused.notSaved);
    EXPECT_TRUE(refused.damaged) << "told again: it is still not kept";
    EXPECT_EQ(folder.ReadIni(), damaged);
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
}

// Guards against a temporary file left by a killed SAVE staying for good.
TEST(SettingsStore, NextSaveRemovesTemporaryFilesLeftByAKill) {
    const StoreFolder folder;
    folder.Write(QStringLiteral("Vk/Vk.ini.tmp-4242"), "[setting]\nMoney=1\nWin");
    folder.Write(QStringLiteral("Vk/Vk.ini.tmp-1"), "");
    ASSERT_TRUE(folder.Store().SaveData(DistinctState()).IsEmpty());
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
}

// Guards against a failed SAVE or CLEAR being carried into later loads and writes: the next LOAD
// must read the intact file as it is, set nothing aside, and a later CLEAR must keep its Money.
TEST(SettingsStore, FailedWritesDoNotPoisonLaterLoads) {
    const StoreFolder folder;
    const QByteArray stored = "[setting]\nMoney=500\nWin_2=4\n";
    folder.WriteIni(stored);
    {
        const FileSizeLimit fullDisk(16);
        EXPECT_TRUE(folder.Store().SaveData(DistinctState()).notSaved);
        EXPECT_TRUE(folder.Store().SaveStatistics(GameState{}).notSaved);
    }
    EXPECT_EQ(folder.ReadIni(), stored);
    for (int k = 0; k < 2; ++k) {
        GameState loaded = Junk();
        EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
        EXPECT_EQ(loaded.Money, 500);
        EXPECT_EQ(loaded.WinCount[2], 4u);
        EXPECT_EQ(loaded.WinCount[1], 0u);
    }
    EXPECT_EQ(folder.Entries(), QStringList{QStringLiteral("Vk.ini")});
    ASSERT_TRUE(folder.Store().SaveStatistics(GameState{}).Saved()); // and tells of the kept record
    GameState loaded;
    folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, 500);
    EXPECT_EQ(loaded.WinCount[2], 0u);
}

// Guards against a folder that could not be synced after the rename counting as not saved, or
// passing without a word.
TEST(SettingsStore, UnsyncedFolderStillCountsAsSaved) {
    const StoreFolder folder;
    folder.WriteIni("[setting]\nMoney=1\n");
    FailingFileSystem fs(FileCall::Sync, 2, EIO); // the first is the new file's, the second its folder's
    testing::internal::CaptureStderr();
    const StoreNotice notice = folder.Store(fs).SaveData(DistinctState());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs.Fired());
    EXPECT_TRUE(notice.IsEmpty());
    EXPECT_NE(said.find("could not be synced"), std::string::npos) << said;
    GameState loaded;
    folder.Store().LoadData(loaded);
    ExpectStoredFieldsEqual(loaded, DistinctState());
}

// Guards against a later damaged file replacing an earlier kept copy.
TEST(SettingsStore, EveryDamagedFileIsKeptUnderTheNextFreeName) {
    const StoreFolder folder;
    folder.Write(QStringLiteral("Vk/Vk.ini.bak3"), "someone else's copy");
    const QByteArray damages[] = {"[first\n", "[second\n", "[third\n"};
    const char* const expectedNames[] = {"Vk/Vk.ini.bak", "Vk/Vk.ini.bak2", "Vk/Vk.ini.bak4"};
    for (int k = 0; k < 3; ++k) {
        folder.WriteIni(damages[k]);
        GameState loaded;
        const StoreNotice notice = folder.Store().LoadData(loaded);
        EXPECT_EQ(notice.keptAs, folder.Path(QLatin1String(expectedNames[k])));
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(folder.Read(QLatin1String(expectedNames[k])), damages[k]);
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak3")), "someone else's copy");
}

// Guards against SAVE over a file damaged since the last load dropping the damage without a copy,
// or dropping lines that are not ours.
TEST(SettingsStore, SaveOverADamagedFileKeepsACopyFirst) {
    const StoreFolder folder;
    const QByteArray damaged = "[setting]\nMoney=5000\nnot a setting\n[notes]\nfree text\n";
    folder.WriteIni(damaged);
    const StoreNotice notice = folder.Store().SaveData(DistinctState());
    EXPECT_TRUE(notice.damaged);
    EXPECT_TRUE(notice.Saved());
    EXPECT_EQ(notice.keptAs, folder.IniFile() + QStringLiteral(".bak"));
    EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), damaged);
    EXPECT_TRUE(folder.ReadIni().endsWith("\n[notes]\nfree text\n"));
    GameState loaded;
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    ExpectStoredFieldsEqual(loaded, DistinctState());
}

// Guards against a SAVE or CLEAR that cannot be carried out failing silently.
TEST(SettingsStore, WriteThroughARegularFileReportsNothingSaved) {
    const StoreFolder folder;
    folder.Write(QStringLiteral("blocker"), "a file, not a folder");
    const varnok::SettingsStore store(folder.Path(QStringLiteral("blocker")));
    const StoreNotice save = store.SaveData(DistinctState());
    const StoreNotice clear = store.SaveStatistics(DistinctState());
    for (const StoreNotice& notice : {save, clear}) {
        EXPECT_TRUE(notice.notSaved);
        EXPECT_FALSE(notice.unreadable);
        EXPECT_EQ(notice.storeFile, store.FilePath());
        ASSERT_TRUE(notice.failure);
        EXPECT_EQ(notice.failure->error, ENOTDIR);
    }
    EXPECT_FALSE(save.clearing);
    EXPECT_TRUE(clear.clearing) << "a failed CLEAR must say that the file keeps the old counters";
    EXPECT_EQ(folder.Read(QStringLiteral("blocker")), "a file, not a folder");
}

// Guards against a write on a full disk leaving the file half written, or QSettings keeping the
// unsaved values in memory: a LOAD would read them, and the next CLEAR would write them.
TEST(SettingsStore, FailedWriteLeavesTheStoredValuesEverywhere) {
    const StoreFolder folder;
    GameState stored;
    stored.Money = 500;
    stored.WinCount[1] = 2;
    ASSERT_TRUE(folder.Store().SaveData(stored).IsEmpty());
    const QByteArray before = folder.ReadIni();

    GameState unsaved = DistinctState();
    unsaved.Money = 999999;
    {
        const FileSizeLimit fullDisk(16);
        EXPECT_TRUE(folder.Store().SaveData(unsaved).notSaved);
    }
    EXPECT_EQ(folder.ReadIni(), before);
    const QDir vk(folder.Path(QStringLiteral("Vk")));
    EXPECT_EQ(vk.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Vk.ini")}) << "leftovers";

    GameState loaded;
    EXPECT_TRUE(folder.Store().LoadData(loaded).IsEmpty());
    ExpectStoredFieldsEqual(loaded, stored);

    ASSERT_TRUE(folder.Store().SaveStatistics(GameState{}).Saved()); // and tells of the kept record
    EXPECT_TRUE(folder.ReadIni().contains("\nMoney=500\n"));
}

// Guards against CLEAR's write touching Money or missing a counter.
TEST(SettingsStore, SaveStatisticsWritesTheEighteenCountersOnly) {
    const StoreFolder folder;
    GameState stored = DistinctState();
    stored.Money = 777;
    ASSERT_TRUE(folder.Store().SaveData(stored).IsEmpty());

    GameState cleared;
    cleared.Money = 5;
    MarkIndexZero(cleared, 4);
    ASSERT_TRUE(folder.Store().SaveStatistics(cleared).Saved()); // and tells of the kept record
    GameState loaded;
    folder.Store().LoadData(loaded);
    EXPECT_EQ(loaded.Money, 777);
    cleared.Money = 777;
    ExpectStoredFieldsEqual(loaded, cleared);
    EXPECT_FALSE(folder.ReadIni().contains("_0="));
}

// Guards against the store ignoring the user's configuration folder.
TEST(SettingsStore, DefaultStoreLivesInXdgConfigHome) {
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const StoreFolder folder;
    qputenv("XDG_CONFIG_HOME", folder.Path(QStringLiteral("config")).toLocal8Bit());
    EXPECT_EQ(varnok::SettingsStore().FilePath(), folder.Path(QStringLiteral("config/Vk/Vk.ini")));
    EXPECT_TRUE(varnok::SaveData(DistinctState()).IsEmpty());
    GameState loaded;
    EXPECT_TRUE(varnok::LoadData(loaded).IsEmpty());
    ExpectStoredFieldsEqual(loaded, DistinctState());
    EXPECT_TRUE(QFileInfo::exists(folder.Path(QStringLiteral("config/Vk/Vk.ini"))));
    qputenv("XDG_CONFIG_HOME", previous);
}
