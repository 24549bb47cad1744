// The boxes that tell the player what the settings store could not do.
#include "BoxWatcher.h"

#include "screens/StoreMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

using varnok::StoreNotice;

namespace {

// One inner list per expected box, in the order shown; an empty outer list means no box may
// appear.
struct NoticeCase {
    const char* name;
    StoreNotice notice;
    std::vector<std::vector<QString>> expectedTexts; // per box, pieces its text must hold
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kFile = QStringLiteral("/home/p/.config/Vk/Vk.ini");
const QString kKept = QStringLiteral("/home/p/.config/Vk/Vk.ini.bak2");

// Fields default to false or empty, so cases name only what they set, through designated
// initialisers.
struct Says {
    bool damaged = false;
    QString keptAs = {};
    bool unreadable = false;
    bool notSaved = false;
    bool clearing = false;
};

StoreNotice Notice(const Says& says) {
    StoreNotice notice(kFile);
    notice.damaged = says.damaged;
    notice.keptAs = says.keptAs;
    notice.unreadable = says.unreadable;
    notice.notSaved = says.notSaved;
    notice.clearing = says.clearing;
    // The two keys must appear joined as kKeys, "Money, Win_1".
    if (says.damaged)
        notice.unusableKeys = QStringList{QStringLiteral("Money"), QStringLiteral("Win_1")};
    // A write failure with ENOSPC is attached whenever the record is unreadable, a save failed, or
    // damage could not be kept aside. {.damaged = true, .keptAs = kKept} therefore carries no
    // failure, and no kFull is expected for it.
    if (says.unreadable || says.notSaved || (says.damaged && says.keptAs.isEmpty()))
        notice.failure = varnok::FileFailure{varnok::FileStep::Write, ENOSPC};
    return notice;
}

const QString kUnread = QStringLiteral("読めませんでした");
const QString kDamaged = QStringLiteral("壊れている部分");
const QString kKeys = QStringLiteral("Money, Win_1");
const QString kNothing = QStringLiteral("何も保存されていません");
const QString kRefused = QStringLiteral("保存できません");
const QString kFull = QStringLiteral("ディスクがいっぱいです");
const QString kOldCounters = QStringLiteral("前の成績が残っています");
const QString kNotWritten = QStringLiteral("書き込みませんでした");
const QString kNothingLost = QStringLiteral("何も失われていません");

class NoticeBoxes : public testing::TestWithParam<NoticeCase> {};

} // namespace

// Guards against a store failure that the player never hears of, a box that does not say where the
// kept copy is, the same failure told twice, or a failed SAVE or CLEAR told as a load ("loaded as 0").
TEST_P(NoticeBoxes, TellEachFailureOnceWithItsFile) {
    const NoticeCase& c = GetParam();
    const BoxWatcher watcher;
    varnok::ShowStoreNotice(nullptr, c.notice);
    // The box count must match exactly, so a failure told twice, or a notice that shows nothing,
    // fails here.
    ASSERT_EQ(watcher.Seen().size(), c.expectedTexts.size());
    for (std::size_t k = 0; k < c.expectedTexts.size(); ++k) {
        const SeenBox& box = watcher.Seen()[k];
        EXPECT_EQ(box.title, QStringLiteral("Varnok"));
        // A kept record or a trimmed file is news, not a fault.
        const StoreNotice& n = c.notice;
        // Only a notice with no damage, no read or save failure and no miscased keys counts as
        // news: PreviousKept and Trimmed, which is kept but not damaged, expect the Information
        // icon.
        const bool news = !n.damaged && !n.unreadable && !n.notSaved && n.miscasedKeys.isEmpty();
        EXPECT_EQ(box.icon, news ? QMessageBox::Information : QMessageBox::Warning);
        EXPECT_EQ(box.buttons.size(), 1);
        for (const QString& piece : c.expectedTexts[k])
            EXPECT_TRUE(box.text.contains(piece))
                << box.text.toStdString() << "\nlacks " << piece.toStdString();
        // Applies to a failed save with no copy kept aside, such as NotSaved and ClearNotSaved.
        if (c.notice.notSaved && c.notice.keptAs.isEmpty()) { // a write that kept nothing aside
            EXPECT_FALSE(box.text.contains(QStringLiteral("として読み込みました"))) << box.text.toStdString();
        }
    }
}

// DamageKeptThenNotSaved expects two boxes, the damage and then the failed save.
// DamageNeitherKeptNorSaved expects both told in a single box.
INSTANTIATE_TEST_SUITE_P(
    StoreMessages, NoticeBoxes,
    testing::Values(
        NoticeCase{"Nothing", Notice({}), {}},
        NoticeCase{"DamageKept", Notice({.damaged = true, .keptAs = kKept}), {{kDamaged, kKeys, kKept}}},
        NoticeCase{"NotSaved", Notice({.notSaved = true}), {{kNothing, kFull, kFile}}},
        NoticeCase{"DamageKeptThenNotSaved",
                   Notice({.damaged = true, .keptAs = kKept, .notSaved = true}),
                   {{kDamaged, kKept}, {kNothing, kFull}}},
        NoticeCase{"DamageNeitherKeptNorSaved",
                   Notice({.damaged = true, .notSaved = true}),
                   {{kDamaged, kNotWritten, kNothingLost, kFull, kFile}}},
        NoticeCase{"Unreadable", Notice({.unreadable = true}), {{kUnread, kRefused, kFull, kFile}}},
        NoticeCase{"UnreadableNotSaved",
                   Notice({.unreadable = true, .notSaved = true}),
                   {{kNotWritten, kNothingLost, kFull, kFile}}},
        NoticeCase{"ClearNotSaved",
                   Notice({.notSaved = true, .clearing = true}),
                   {{kOldCounters, kNothing, kFull, kFile}}}),
    [](const testing::TestParamInfo<NoticeCase>& test) { return test.param.name; });

namespace {

StoreNotice With(const Says& says, const std::function<void(StoreNotice&)>& change) {
    // change runs after Notice, so it can replace or clear the ENOSPC failure Notice attached.
    StoreNotice notice = Notice(says);
    change(notice);
    return notice;
}

} // namespace

// What lies around the record: a name that is no regular file, a link to nowhere, a lock another
// game holds, a kept record that could not be made, keys in the wrong case, a file beyond the cap.
INSTANTIATE_TEST_SUITE_P(
    StoreRecordSeams, NoticeBoxes,
    testing::Values(
        NoticeCase{
            "Fifo",
            With({.unreadable = true},
                 [](StoreNotice& n) {
                     // Read step with errno 0 and S_IFIFO as the third value; the text must name
                     // the file as not a regular file.
                     n.failure = varnok::FileFailure{varnok::FileStep::Read, 0, S_IFIFO};
                 }),
            {{kUnread, QStringLiteral("通常のファイルではありません（名前付きパイプ）"), kRefused, kFile}}},
        NoticeCase{"LinkToNowhere",
                   With({.unreadable = true},
                        [](StoreNotice& n) {
                            // ENOENT during the read; the expected text says the link's target
                            // file is missing.
                            n.failure = varnok::FileFailure{varnok::FileStep::Read, ENOENT};
                        }),
                   {{kUnread, QStringLiteral("リンク先のファイルがありません"), kFile}}},
        NoticeCase{"LockHeld",
                   With({.notSaved = true},
                        [](StoreNotice& n) {
                            // EWOULDBLOCK while taking the lock, told as another game not
                            // finishing its save.
                            n.failure = varnok::FileFailure{varnok::FileStep::Lock, EWOULDBLOCK};
                        }),
                   {{kNothing, QStringLiteral("別のゲームが保存を終えません"), kFile}}},
        NoticeCase{
            "PreviousNotKept",
            With({.notSaved = true, .clearing = true},
                 [](StoreNotice& n) {
                     // Replaces the ENOSPC from notSaved with a Keep-step EROFS, so the box must
                     // mention read-only.
                     n.previousNotKept = true;
                     n.failure = varnok::FileFailure{varnok::FileStep::Keep, EROFS};
                 }),
            {{kOldCounters, QStringLiteral("控えを作れませんでした"), QStringLiteral("読み取り専用")}}},
        NoticeCase{"Miscased",
                   With({},
                        [](StoreNotice& n) {
                            // Keys must be listed in the case they were found in, joined as
                            // "money, WIN_1".
                            n.miscasedKeys = {QStringLiteral("money"), QStringLiteral("WIN_1")};
                        }),
                   {{QStringLiteral("大文字と小文字"), QStringLiteral("money, WIN_1"), kFile}}},
        NoticeCase{"Oversize",
                   With({.damaged = true, .keptAs = kKept}, [](StoreNotice& n) { n.oversize = true; }),
                   {{kDamaged, QStringLiteral("1 MiB"), kKept}}},
        NoticeCase{"OversizeAtLoad",
                   With({.damaged = true},
                        [](StoreNotice& n) {
                            // Notice attached a write failure because damaged had no keptAs.
                            // Resetting it leaves only the note that a copy named Vk.ini.bak will
                            // be kept on the next save.
                            n.oversize = true;
                            n.keptOnSave = true;
                            n.failure.reset();
                        }),
                   {{kDamaged, QStringLiteral("次に保存するとき"), QStringLiteral("Vk.ini.bak"), kFile}}},
        NoticeCase{"LockIsAFolder",
                   With({.notSaved = true},
                        [](StoreNotice& n) {
                            // The failure carries the lock file's own path, and the box must show
                            // that path rather than only kFile.
                            n.failure = varnok::FileFailure{varnok::FileStep::Lock, EISDIR, 0,
                                                            "/home/p/.config/Vk/Vk.ini.lock"};
                        }),
                   {{kNothing, QStringLiteral("同じ名前のフォルダがあります"),
                     QStringLiteral("/home/p/.config/Vk/Vk.ini.lock")}}},
        NoticeCase{"FolderNotMade",
                   With({.notSaved = true},
                        [](StoreNotice& n) {
                            // The expected text holds the folder path on a line of its own,
                            // between newlines.
                            n.failure = varnok::FileFailure{varnok::FileStep::MakeFolder, EACCES, 0,
                                                            "/home/p/.config/Vk"};
                        }),
                   {{kNothing, QStringLiteral("フォルダの作成に失敗しました（アクセスが許可されていません）"),
                     QStringLiteral("\n/home/p/.config/Vk\n")}}},
        NoticeCase{"PreviousKept",
                   With({},
                        [](StoreNotice& n) {
                            // A full kept path is given, but only its file name and a pointer to
                            // the help's save-and-load section are required in the text.
                            n.keptPrevious =
                                QStringLiteral("/home/p/.local/share/varnok/Vk.ini.prev-20261213-071502-001");
                        }),
                   {{QStringLiteral("前の記録"), QStringLiteral("Vk.ini.prev-20261213-071502-001"),
                     QStringLiteral("ヘルプの「セーブとロード」")}}},
        NoticeCase{"Trimmed",
                   With({.keptAs = kKept}, [](StoreNotice& n) { n.trimmed = true; }),
                   {{QStringLiteral("所持金と成績の項目だけ"), kKept}}}),
    [](const testing::TestParamInfo<NoticeCase>& test) { return test.param.name; });
