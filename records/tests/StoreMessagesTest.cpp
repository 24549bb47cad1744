// The boxes that tell the player what the settings store could not do.
#include "BoxWatcher.h"

#include "records/StoreMessages.h"

#include <gtest/gtest.h>

using varnok::StoreNotice;

namespace {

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
StoreNotice Notice(bool unreadable, const QString& keptAs, bool notSaved) {
    StoreNotice notice(kFile);
    notice.unreadable = unreadable;
    notice.keptAs = keptAs;
    notice.notSaved = notSaved;
    return notice;
}

const QString kUnread = QStringLiteral("読めませんでした");
const QString kNothing = QStringLiteral("何も保存されていません");

class NoticeBoxes : public testing::TestWithParam<NoticeCase> {};

} // namespace

// Guards against a store failure that the player never hears of, a box that does not say where the
// kept copy is, or the same failure told twice.
TEST_P(NoticeBoxes, TellEachFailureOnceWithItsFile) {
    const NoticeCase& c = GetParam();
    const BoxWatcher watcher;
    varnok::ShowStoreNotice(nullptr, c.notice);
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

INSTANTIATE_TEST_SUITE_P(
    StoreMessages, NoticeBoxes,
    testing::Values(NoticeCase{"Nothing", Notice(false, {}, false), {}},
                    NoticeCase{"SetAside", Notice(true, kKept, false), {{kUnread, kKept}}},
                    NoticeCase{"NotSaved", Notice(false, {}, true), {{kNothing, kFile}}},
                    NoticeCase{
                        "SetAsideThenNotSaved", Notice(true, kKept, true), {{kUnread, kKept}, {kNothing}}},
                    NoticeCase{"NeitherKeptNorSaved", Notice(true, {}, true), {{kUnread, kFile}}}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });
