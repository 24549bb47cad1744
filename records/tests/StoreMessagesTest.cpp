// The boxes that tell the player what the settings store could not do.
#include "BoxWatcher.h"

#include "records/StoreMessages.h"

#include <gtest/gtest.h>

#include <cerrno>

using varnok::StoreNotice;

namespace {

// One case: a name for gtest, the notice to show, and, per box in the order shown, the text pieces
// it must contain; an empty outer list means no box may appear.
struct NoticeCase {
    const char* name;
    StoreNotice notice;
    std::vector<std::vector<QString>> expectedTexts; // per box, pieces its text must hold
};

// gtest prints a failing parameter through this, so the report gives the case's name rather than
// the struct's bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) {
    *os << c.name;
}

// kFile is a prefix of kKept, so a box naming the kept copy would also pass a check for kFile; the
// cases check kFile only where nothing was kept.
const QString kFile = QStringLiteral("/home/p/.config/Vk/Vk.ini");
const QString kKept = QStringLiteral("/home/p/.config/Vk/Vk.ini.bak2");

// Flags for one case, set by designated initializers; those left out stay false or empty.
struct Says {
    bool damaged = false;
    QString keptAs = {};
    bool unreadable = false;
    bool notSaved = false;
    bool clearing = false;
};

// Every notice is about kFile; damage comes with two unusable keys, and an ENOSPC failure at the
// write step is attached when the notice is unreadable, not saved, or damaged with nothing kept.
StoreNotice Notice(const Says& says) {
    StoreNotice notice(kFile);
    notice.damaged = says.damaged;
    notice.keptAs = says.keptAs;
    notice.unreadable = says.unreadable;
    notice.notSaved = says.notSaved;
    notice.clearing = says.clearing;
    if (says.damaged)
        notice.unusableKeys = QStringList{QStringLiteral("Money"), QStringLiteral("Win_1")};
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

class NoticeBoxes : public testing::TestWithParam<NoticeCase> {};

} // namespace

// Guards against a store failure that the player never hears of, a box that does not say where the
// kept copy is, or the same failure told twice.
TEST_P(NoticeBoxes, TellEachFailureOnceWithItsFile) {
    const NoticeCase& c = GetParam();
    const BoxWatcher watcher;
    varnok::ShowStoreNotice(nullptr, c.notice);
    // The count is checked first, and fatally, so the loop never reads past the boxes seen; a
    // failure told twice shows as one box too many.
    ASSERT_EQ(watcher.Seen().size(), c.expectedTexts.size());
    for (std::size_t k = 0; k < c.expectedTexts.size(); ++k) {
        const SeenBox& box = watcher.Seen()[k];
        EXPECT_EQ(box.title, QStringLiteral("Varnok"));
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.buttons.size(), 1);
        for (const QString& piece : c.expectedTexts[k])
            EXPECT_TRUE(box.text.contains(piece))
                << box.text.toStdString() << "\nlacks " << piece.toStdString();
    }
}

// The name lambda turns each case's name into its test name, so names must stay unique and hold
// only letters, digits or underscores.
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
                   {{kDamaged, kRefused, kFull, kFile}}},
        NoticeCase{"Unreadable", Notice({.unreadable = true}), {{kUnread, kRefused, kFull, kFile}}},
        NoticeCase{"UnreadableNotSaved",
                   Notice({.unreadable = true, .notSaved = true}),
                   {{kUnread, kRefused, kFile}}},
        NoticeCase{"ClearNotSaved",
                   Notice({.notSaved = true, .clearing = true}),
                   {{kOldCounters, kNothing, kFull, kFile}}}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });
