// SAVE and CLEAR against a file system whose every call, one at a time, fails with a real errno.
#include "FailingFileSystem.h"
#include "tests/support/StoreFolder.h"

#include "store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cerrno>

using varnok::GameState;
using varnok::StoreNotice;

namespace {

// One starting Vk.ini per case. The sound one has lines that are not ours: a comment, a [window]
// section and the unknown key Foo. The damaged one has an unusable Win_2 and a line without '='
// inside [setting], so replacing it needs a copy first.
struct Fixture {
    const char* name;
    QByteArray bytes; // Vk.ini before the write
};

const Fixture kFixtures[] = {
    {"sound", "; my notes\r\n[window]\r\nx=3\r\n[setting]\r\nMoney=500\r\nWin_2=4\r\nFoo=bar\r\n"},
    {"damaged", "[setting]\nMoney=500\nWin_2=-4\nno equals\n[other]\nk=v\n"},
};

// Differs from both fixtures in Money, a win counter and a yaku counter, so the checks below can
// tell the new record from the old one.
GameState NewState() {
    GameState s;
    s.Money = 123456;
    s.WinCount[2] = 9;
    s.YakuCount[9] = 77;
    return s;
}

// Loads through a store built without the failing file system, so the checks see what is really on
// disk.
GameState Load(const StoreFolder& folder) {
    GameState loaded;
    folder.Store().LoadData(loaded);
    return loaded;
}

} // namespace

// Guards against a failure at any step leaving a cut, empty or mixed file, a temporary file, a
// damaged file replaced without its copy, a failure reported as saved or a save reported as failed.
TEST(StoreFaults, EveryFailingCallLeavesTheOldFileOrTheCompleteNewOne) {
    // Counts runs in which the fault actually fired; the final check on it stops the loops from
    // passing while injecting nothing.
    int injected = 0;
    for (const Fixture& fixture : kFixtures) {
        for (const int error : {ENOSPC, EIO, EACCES, EXDEV}) {
            for (int c = 0; c < static_cast<int>(FileCall::Count); ++c) {
                const auto call = static_cast<FileCall>(c);
                for (const bool clearing : {false, true}) {
                    // Fails the nth call of this kind. The loop ends at the first nth that the
                    // write never reaches, which is when fs.Fired() stays false.
                    for (int nth = 1;; ++nth) {
                        SCOPED_TRACE(testing::Message() << fixture.name << ": " << FileCallName(call) << " #"
                                                        << nth << " fails with " << std::strerror(error)
                                                        << (clearing ? " in CLEAR" : " in SAVE"));
                        const StoreFolder folder;
                        folder.WriteIni(fixture.bytes);
                        // A real load gives the Money that CLEAR must keep. For the damaged
                        // fixture it also makes a copy, which is then removed and the file
                        // rewritten, so the faulty write must make that copy itself.
                        const GameState before = Load(folder);
                        for (const QString& name : folder.Entries()) // the copy of the damaged fixture
                            QFile::remove(folder.Path(QStringLiteral("Vk/") + name));
                        folder.WriteIni(fixture.bytes);

                        FailingFileSystem fs(call, nth, error);
                        const varnok::SettingsStore store = folder.Store(fs);
                        // The store's messages about the injected failure are captured and thrown
                        // away to keep the test output readable.
                        testing::internal::CaptureStderr();
                        const StoreNotice notice =
                            clearing ? store.SaveStatistics(GameState{}) : store.SaveData(NewState());
                        testing::internal::GetCapturedStderr();
                        if (!fs.Fired())
                            break;
                        ++injected;

                        // CLEAR writes zero counters but leaves Money as loaded, 500 in both
                        // fixtures. SAVE must write everything from NewState().
                        GameState expected = clearing ? GameState{} : NewState();
                        if (clearing)
                            expected.Money = before.Money;
                        if (notice.Saved()) {
                            EXPECT_EQ(Load(folder).Money, expected.Money);
                            EXPECT_EQ(Load(folder).WinCount[2], expected.WinCount[2]);
                            EXPECT_EQ(Load(folder).YakuCount[9], expected.YakuCount[9]);
                            // Lines that are not ours must survive: [other] from the damaged
                            // fixture or the leading comment and [window] from the sound one.
                            EXPECT_TRUE(folder.ReadIni().contains("[other]\nk=v\n") ||
                                        folder.ReadIni().contains("; my notes\r\n[window]\r\nx=3\r\n"));
                        } else {
                            // A failed write must leave every byte of the old file, and must
                            // report the injected errno rather than a later one.
                            EXPECT_EQ(folder.ReadIni(), fixture.bytes);
                            ASSERT_TRUE(notice.failure);
                            EXPECT_EQ(notice.failure->error, error);
                        }
                        QStringList expectedEntries{QStringLiteral("Vk.ini")};
                        // Vk.ini.bak is expected only when the notice says the damaged file was
                        // kept under that name.
                        if (notice.damaged && !notice.keptAs.isEmpty())
                            expectedEntries << QStringLiteral("Vk.ini.bak");
                        QStringList entries = folder.Entries();
                        // When removing the temporary fails, it may remain; the later SAVE below
                        // must still clean it up.
                        if (call == FileCall::Unlink) // a temporary left only when removing it failed
                            entries.removeIf([](const QString& n) { return n.startsWith("Vk.ini.tmp-"); });
                        EXPECT_EQ(entries, expectedEntries);
                        if (!notice.keptAs.isEmpty()) {
                            EXPECT_EQ(folder.Read(QStringLiteral("Vk/Vk.ini.bak")), fixture.bytes);
                        }
                        // The damaged fixture may be replaced only after its copy exists.
                        if (notice.Saved() && QByteArray(fixture.name) == "damaged") {
                            EXPECT_FALSE(notice.keptAs.isEmpty()) << "replaced without a copy";
                        }

                        // Nothing of the failure is carried on: a later SAVE works and cleans up.
                        ASSERT_TRUE(folder.Store().SaveData(NewState()).Saved());
                        // Checks that the later SAVE removed any temporary file the failed run
                        // left.
                        EXPECT_FALSE(folder.Entries().join(' ').contains(QStringLiteral(".tmp-")));
                        EXPECT_EQ(Load(folder).Money, NewState().Money);
                    }
                }
            }
        }
    }
    // 100 is a floor on the number of injected failures, well below the total that all the loop
    // combinations produce.
    EXPECT_GT(injected, 100);
}

// Guards against a failing read turning a sound file into zeros without a word, or a failing copy
// of a damaged file passing unnoticed.
TEST(StoreFaults, EveryFailingCallInALoadIsToldAndChangesNothing) {
    for (const Fixture& fixture : kFixtures) {
        for (int c = 0; c < static_cast<int>(FileCall::Count); ++c) {
            const auto call = static_cast<FileCall>(c);
            for (int nth = 1;; ++nth) {
                SCOPED_TRACE(testing::Message() << fixture.name << ": " << FileCallName(call) << " #" << nth);
                const StoreFolder folder;
                folder.WriteIni(fixture.bytes);
                // A load is tried with EIO only.
                FailingFileSystem fs(call, nth, EIO);
                GameState loaded;
                const StoreNotice notice = folder.Store(fs).LoadData(loaded);
                if (!fs.Fired())
                    break;
                // A load must never write the store file, whatever call failed.
                EXPECT_EQ(folder.ReadIni(), fixture.bytes);
                // An unreadable file loads as zeros. Otherwise both fixtures load Money 500, since
                // damage elsewhere leaves Money usable.
                if (notice.unreadable) {
                    EXPECT_EQ(loaded.Money, 0);
                } else {
                    EXPECT_EQ(loaded.Money, 500);
                    const bool damaged = QByteArray(fixture.name) == "damaged";
                    EXPECT_EQ(notice.damaged, damaged);
                    // A damaged file that was not copied must come with a failure to tell.
                    if (damaged && notice.keptAs.isEmpty()) {
                        EXPECT_TRUE(notice.failure);
                    }
                }
            }
        }
    }
}
